/*
 * Expresses a duration as a fraction of a maximum one. The result is not limited to 0..1: 3 s
 * against 2 s gives 1.5.
 */
#include "framework/services/maths/TimeSpanExtensions.h"

#include "framework/services/maths/DivideByZeroException.h"

namespace Kestrune::Maths {

float TimeSpanExtensions::CalculateParametric(Engine::TimeSpan duration, Engine::TimeSpan maxDuration) {
    const float durationInSeconds = static_cast<float>(duration.TotalSeconds());
    const float maxDurationInSeconds = static_cast<float>(maxDuration.TotalSeconds());
    // Tested after the narrowing to float, on the very value that divides.
    if (maxDurationInSeconds == 0.0f) throw DivideByZeroException("maxDurationInSeconds is zero");
    return durationInSeconds / maxDurationInSeconds;
}

} // namespace Kestrune::Maths
