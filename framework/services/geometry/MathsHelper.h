#pragma once

namespace Kestrune::Helper {

/// Scalar helpers in single and double precision (static).
class MathsHelper {
public:
    MathsHelper() = delete;

    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr double Max(double a, double b) { return a > b ? a : b; }
    static constexpr double Min(double a, double b) { return a < b ? a : b; }
    static constexpr double Abs(double d) { return d < 0.0 ? -d : d; }
    /// Below 0 gives 0, above 1 gives 1.
    static constexpr double Clamp01(double value) { return value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value); }
    /// a + (b - a) * t, with t limited to 0..1 first.
    static constexpr double Lerp(double a, double b, double t) { return a + (b - a) * Clamp01(t); }
};

} // namespace Kestrune::Helper
