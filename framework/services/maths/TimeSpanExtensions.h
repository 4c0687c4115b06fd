#pragma once

#include "engine/lang/TimeSpan.h"

namespace Kestrune::Maths {

/// Durations as parameters (static).
class TimeSpanExtensions {
public:
    TimeSpanExtensions() = delete;

    /// The two durations' seconds, each as a float, divided; DivideByZeroException ("maxDurationInSeconds
    /// is zero") when the second is 0 as a float.
    static float CalculateParametric(Engine::TimeSpan duration, Engine::TimeSpan maxDuration);
};

} // namespace Kestrune::Maths
