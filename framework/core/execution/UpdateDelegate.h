#pragma once

#include "engine/lang/Delegate.h"
#include "framework/core/execution/UpdateState.h"

namespace Kestrune::Execution {

/// A per-frame call. Delegates bound to the same (object, member function) are equal, which is how
/// an executor takes its own entry out of a pass with a freshly made delegate.
using UpdateDelegate = Engine::Delegate<UpdateState()>;

} // namespace Kestrune::Execution
