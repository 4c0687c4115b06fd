#pragma once
// Scalar helpers for single-precision maths, with the results scripts expect of the engine:
// trigonometry and powers are evaluated in double and rounded once to float, rounding to the
// nearest integer goes half to even, and conversions to int never invoke undefined behaviour.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace Engine {

/// Single-precision maths functions and constants of the engine.
class Mathf {
public:
    /// The float nearest to pi.
    static constexpr float PI = 3.14159265358979f;
    /// Positive infinity.
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    /// Negative infinity.
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    /// Degrees to radians (multiply by it).
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    /// Radians to degrees (multiply by it).
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    /// The smallest positive float (a subnormal), the engine's "float epsilon".
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    /// Sine of an angle in radians.
    static float Sin(float f);
    /// Cosine of an angle in radians.
    static float Cos(float f);
    /// Tangent of an angle in radians.
    static float Tan(float f);
    /// Arc sine in radians.
    static float Asin(float f);
    /// Arc cosine in radians.
    static float Acos(float f);
    /// Arc tangent in radians.
    static float Atan(float f);
    /// Full-circle arc tangent of y over x, in radians.
    static float Atan2(float y, float x);
    /// Square root.
    static float Sqrt(float f);
    /// f raised to the power p.
    static float Pow(float f, float p);
    /// e raised to the power f.
    static float Exp(float f);
    /// Natural logarithm.
    static float Log(float f);
    /// Logarithm of f in base p.
    static float Log(float f, float p);
    /// Base-10 logarithm.
    static float Log10(float f);

    /// Absolute value.
    static float Abs(float f) { return std::fabs(f); }
    /// Absolute value of an integer; INT_MIN has none and throws OverflowException.
    static int Abs(int value);
    /// The smaller of two floats (a < b ? a : b).
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    /// The smallest of a list of floats; 0 for an empty list.
    static float Min(std::initializer_list<float> values);
    /// The smaller of two integers.
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    /// The larger of two floats (a > b ? a : b).
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    /// The largest of a list of floats; 0 for an empty list.
    static float Max(std::initializer_list<float> values);
    /// The larger of two integers.
    static constexpr int Max(int a, int b) { return a > b ? a : b; }

    /// 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    /// The value limited to min..max (below min gives min, else above max gives max).
    static constexpr float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    /// The integer limited to min..max.
    static constexpr int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    /// The value limited to 0..1.
    static constexpr float Clamp01(float value) {
        if (value < 0.0f) return 0.0f;
        if (value > 1.0f) return 1.0f;
        return value;
    }

    /// Largest integral value not above f.
    static float Floor(float f);
    /// Smallest integral value not below f.
    static float Ceil(float f);
    /// Nearest integral value, halves to the even neighbour.
    static float Round(float f);
    /// Floor as an integer; NaN and values outside int range give INT_MIN.
    static int FloorToInt(float f);
    /// Ceil as an integer; NaN and values outside int range give INT_MIN.
    static int CeilToInt(float f);
    /// Round as an integer; NaN and values outside int range give INT_MIN.
    static int RoundToInt(float f);

    /// a + (b - a) * t with t limited to 0..1.
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    /// a + (b - a) * t for any t.
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Lerp of angles in degrees that takes the shorter way round.
    static float LerpAngle(float a, float b, float t);
    /// Where value lies between a and b, limited to 0..1; 0 when a equals b.
    static constexpr float InverseLerp(float a, float b, float value) {
        if (a != b) return Clamp01((value - a) / (b - a));
        return 0.0f;
    }
    /// Hermite interpolation from..to with t limited to 0..1 (ease in and out).
    static float SmoothStep(float from, float to, float t);

    /// Whether two floats are equal within their magnitude's rounding (or within 8 subnormals near 0).
    static bool Approximately(float a, float b);

    /// current moved towards target by at most maxDelta (a negative maxDelta moves away).
    static float MoveTowards(float current, float target, float maxDelta);
    /// MoveTowards for angles in degrees, taking the shorter way round.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    /// Critically damped spring towards target; currentVelocity carries over between calls.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    /// SmoothDamp for angles in degrees, taking the shorter way round.
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);

    /// t wrapped into 0..length (never negative).
    static float Repeat(float t, float length);
    /// t bouncing back and forth between 0 and length.
    static float PingPong(float t, float length);
    /// The shortest signed difference from current to target in degrees, in -180..180.
    static float DeltaAngle(float current, float target);

    /// Whether the value is a power of two.
    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    /// The smallest power of two not below value (0 for values of 0 or less).
    static int NextPowerOfTwo(int value);
    /// The power of two nearest to value (1 for values of 1 or less).
    static int ClosestPowerOfTwo(int value);
};

namespace Detail {
/// C#'s float hash: the bit pattern, with both zeros and every NaN hashing alike.
std::int32_t FloatHashCode(float value);
/// C#'s float.Equals: exact, except that NaN equals NaN.
constexpr bool FloatEquals(float a, float b) { return a == b || (a != a && b != b); }
} // namespace Detail

} // namespace Engine
