/*
 * Narrows amounts to finite floats, with FiniteFloat dropping NaN before it relies on
 * SaturateToFloat.
 */
#include "services/analytics/AnalyticsEventData.h"

#include <cmath>
#include <limits>

namespace Kestrune::Analytics {

float SaturateToFloat(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
    // Converting a double beyond the float range is undefined in C++, so 1e300 returns here as
    // about 3.4e38.
    if (value > largest) return std::numeric_limits<float>::max();
    if (value < -largest) return std::numeric_limits<float>::lowest();
    return static_cast<float>(value);
}

std::optional<float> FiniteFloat(float value) {
    if (std::isnan(value)) return std::nullopt;
    return SaturateToFloat(value);
}

} // namespace Kestrune::Analytics
