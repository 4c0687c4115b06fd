#pragma once

#include "engine/lang/Reflected.h"
#include "framework/core/async/IAsynchronousOperation.h"
#include "framework/core/async/IHandle.h"

namespace Kestrune::Execution {

/// A running piece of framework work (an update registration, a deferred action, a routine):
/// ends exactly once through one of its four end calls; Cancel() (IHandle) cancels it.
class IAsyncExecutor : public IAsynchronousOperation<>, public IHandle {
    ENGINE_INTERFACES(IAsynchronousOperation<>, IHandle);

public:
    /// Whether it has begun or may begin and has not ended.
    virtual bool IsExecuting() const = 0;
};

} // namespace Kestrune::Execution
