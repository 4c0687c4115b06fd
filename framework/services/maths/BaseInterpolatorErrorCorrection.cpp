/*
 * Defines the two debug-line styles once on the non-generic base, so corrections of all time and
 * data types share them.
 */
#include "framework/services/maths/BaseInterpolatorErrorCorrection.h"

#include "engine/math/Colour.h"

namespace Kestrune::Maths {

const DebugHelper::LineAttributes BaseInterpolatorErrorCorrection<>::initialErrorDebugLineAttributes(Engine::Colour::red(), 10.0f);
const DebugHelper::LineAttributes BaseInterpolatorErrorCorrection<>::currentErrorDebugLineAttributes(Engine::Colour::blue(), 10.0f);

} // namespace Kestrune::Maths
