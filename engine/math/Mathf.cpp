/*
 * Implements the scalar maths that the vector, colour and matrix code builds on. The
 * transcendental functions widen to double and narrow once at the end. Conversions to int pass
 * through `ToInt`, and the angle functions rest on `Repeat`, which brings a difference into one
 * turn before the shorter way is chosen. No state is kept between calls; the spring's velocity
 * belongs to the caller.
 */
#include "engine/math/Mathf.h"

#include <bit>
#include <cmath>

#include "engine/lang/Exception.h"

namespace Engine {

namespace {
// Converts an integral float to int the way x86 does for unrepresentable values.
int ToInt(float integral) {
    // The upper bound is exclusive because 2147483648 is one above the largest int, and that int
    // has no exact float. The negation sends NaN down this path as well.
    if (!(integral >= -2147483648.0f && integral < 2147483648.0f)) return std::numeric_limits<int>::min();
    return static_cast<int>(integral);
}
} // namespace

float Mathf::Sin(float f) { return static_cast<float>(std::sin(static_cast<double>(f))); }
float Mathf::Cos(float f) { return static_cast<float>(std::cos(static_cast<double>(f))); }
float Mathf::Tan(float f) { return static_cast<float>(std::tan(static_cast<double>(f))); }
float Mathf::Asin(float f) { return static_cast<float>(std::asin(static_cast<double>(f))); }
float Mathf::Acos(float f) { return static_cast<float>(std::acos(static_cast<double>(f))); }
float Mathf::Atan(float f) { return static_cast<float>(std::atan(static_cast<double>(f))); }
float Mathf::Atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}
float Mathf::Sqrt(float f) { return static_cast<float>(std::sqrt(static_cast<double>(f))); }
float Mathf::Pow(float f, float p) {
    return static_cast<float>(std::pow(static_cast<double>(f), static_cast<double>(p)));
}
float Mathf::Exp(float f) { return static_cast<float>(std::exp(static_cast<double>(f))); }
float Mathf::Log(float f) { return static_cast<float>(std::log(static_cast<double>(f))); }
float Mathf::Log(float f, float p) {
    // C#'s Math.Log(a, newBase) rules for the odd bases.
    const double a = f;
    const double base = p;
    if (std::isnan(a)) return static_cast<float>(a);
    if (std::isnan(base)) return static_cast<float>(base);
    // The logarithm of 1 is 0, so the division below would give an infinity or NaN depending on a.
    if (base == 1.0) return std::numeric_limits<float>::quiet_NaN();
    // A value of 1 is let through, since its logarithm of 0 divided by an infinite one is still
    // zero.
    if (a != 1.0 && (base == 0.0 || std::isinf(base))) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(std::log(a) / std::log(base));
}
float Mathf::Log10(float f) { return static_cast<float>(std::log10(static_cast<double>(f))); }

int Mathf::Abs(int value) {
    // Negating this value would overflow, as the int range reaches one further below zero than
    // above.
    if (value == std::numeric_limits<int>::min())
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return value < 0 ? -value : value;
}

float Mathf::Min(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    // Starting from the first element lets a list of only positive numbers work. A NaN in first
    // place stays, since no comparison with it is true, while a later NaN is passed over.
    float result = *values.begin();
    for (float v : values)
        if (v < result) result = v;
    return result;
}

float Mathf::Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float result = *values.begin();
    for (float v : values)
        if (v > result) result = v;
    return result;
}

float Mathf::Floor(float f) { return std::floor(f); }
float Mathf::Ceil(float f) { return std::ceil(f); }
// nearbyint in the default rounding mode rounds halves to even, as C#'s Math.Round does.
float Mathf::Round(float f) { return std::nearbyint(f); }
int Mathf::FloorToInt(float f) { return ToInt(std::floor(f)); }
int Mathf::CeilToInt(float f) { return ToInt(std::ceil(f)); }
int Mathf::RoundToInt(float f) { return ToInt(std::nearbyint(f)); }

float Mathf::LerpAngle(float a, float b, float t) {
    // From 350 to 10 the difference of -340 repeats to 20, so t = 0.5 gives 360. The result is not
    // wrapped back into one turn.
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic 3t² - 2t³ is flat at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude: about 0.001 for values near 1000. The second
    // term is needed near zero, where the first vanishes and the strict comparison would reject
    // even 0 against 0.
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself prevents overshoot and rounding drift. A negative maxDelta can
    // never pass this test, so the step below then leads away.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float deltaAngle = DeltaAngle(current, target);
    if (-maxDelta < deltaAngle && deltaAngle < maxDelta) return target;
    // Restates the target next to current so that the plain version takes the short way: 350
    // towards 10 by 5 aims at 370 and gives 355.
    target = current + deltaAngle;
    return MoveTowards(current, target, maxDelta);
}

// The critically damped spring of Game Programming Gems 4, ch. 1.10: exp(-x) by its Pade-like
// polynomial, the change limited by maxSpeed, and no overshoot past the target.
float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // The floor keeps the division for omega finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // The spring aims at a nearer target when the change was limited, which is why the real one is
    // kept in originalTo for the overshoot test.
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the output has passed the real target from either side; it then lands exactly
    // there and stops.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    // The result stays continuous with current and may leave 0..360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

// Floor, unlike truncation, handles negatives: -30 over 360 gives 330. The clamp catches rounding
// at the edges, so length itself can be returned.
float Mathf::Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 lies 1 past the peak and gives 2.
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the repeated difference 340 becomes -20. Exactly half a turn stays +180.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0) return 0;
    // The next power, 2^31, does not fit in an int; the value returned has its bit pattern.
    if (value > (1 << 30)) return std::numeric_limits<int>::min();
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(value)));
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 1) return 1;
    const unsigned u = static_cast<unsigned>(value);
    const unsigned below = std::bit_floor(u);
    if (below == u) return value;
    if (below == (1u << 30)) return 1 << 30;
    const unsigned above = below << 1;
    // A tie goes up: 6 is 2 away from both 4 and 8 and gives 8.
    return static_cast<int>(u - below < above - u ? below : above);
}

namespace Detail {
std::int32_t FloatHashCode(float value) {
    // Negative zero equals zero but has its sign bit set, so it needs this early return to hash
    // alike.
    if (value == 0.0f) return 0;
    if (std::isnan(value)) value = std::numeric_limits<float>::quiet_NaN();
    return std::bit_cast<std::int32_t>(value);
}
} // namespace Detail

} // namespace Engine
