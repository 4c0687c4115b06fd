/*
 * Defines the debug-line style once on the non-generic base, so all interpolator instantiations
 * share it.
 */
#include "framework/services/maths/BaseInterpolator.h"

#include "engine/math/Colour.h"

namespace Kestrune::Maths {

const DebugHelper::LineAttributes BaseInterpolator<>::resultDebugLineAttributes(Engine::Colour::magenta(), 10.0f);

} // namespace Kestrune::Maths
