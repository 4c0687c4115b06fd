/*
 * Holds the out-of-line half of the 2D vector: checked indexing, normalising, angles,
 * interpolation, stepping and damping. The methods are stateless; the one value carried between
 * calls is the velocity that SmoothDamp reads and writes back through its reference, so a caller
 * must keep one per moving value. Limits are tested on squared lengths, and a square root is taken
 * once a length is needed. Divisions by a length are guarded so that zero vectors give a defined
 * result.
 */
#include "engine/math/Vector2.h"

#include "engine/lang/Exception.h"
#include "engine/math/Components.h"

namespace Engine {

float& Vector2::operator[](int index) {
    switch (index) {
    case 0: return x;
    case 1: return y;
    default: throw IndexOutOfRangeException("Invalid Vector2 index!");
    }
}

// The cast lets both overloads share one switch and one range check. Nothing is written through
// it, so it also holds for const objects.
float Vector2::operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

Vector2 Vector2::normalized() const {
    const float mag = magnitude();
    // A NaN length fails this comparison too and so yields zero.
    if (mag > 0.00001f) return *this / mag;
    return zero();
}

std::int32_t Vector2::GetHashCode() const { return Detail::ComponentHashCode({x, y}); }

std::string Vector2::ToString() const { return ToString("F2"); }

std::string Vector2::ToString(std::string_view format) const { return Detail::ComponentText({x, y}, format); }

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    // One root of the product replaces two separate lengths.
    const float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient of parallel vectors slightly past 1, where the arc cosine
    // would be NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    const float unsignedAngle = Angle(from, to);
    // The z of the 3D cross product: from (1, 0) to (0, 1) it is 1, giving +90.
    const float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return unsignedAngle * sign;
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    // At t = 1 this computes a + (b - a), which rounding can leave slightly off b.
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const float toX = target.x - current.x;
    const float toY = target.y - current.y;
    const float sqDist = toX * toX + toY * toY;
    // The zero test prevents 0 / 0 below. A negative maxDistanceDelta skips the arrival test, so
    // the point moves away from target.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    const float dist = Mathf::Sqrt(sqDist);
    // From (0, 0) to (3, 4) with a delta of 2, dist is 5 and the result is (1.2, 1.6).
    return {current.x + toX / dist * maxDistanceDelta, current.y + toY / dist * maxDistanceDelta};
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    // Assumes a unit normal: (1, -1) off (0, 1) has factor 2 and gives (1, 1).
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) {
        const float mag = Mathf::Sqrt(sqrMag);
        return {vector.x / mag * maxLength, vector.y / mag * maxLength};
    }
    return vector;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Polynomial approximation of e^-x, the spring's decay over this step. With deltaTime 0 it is
    // 1, and position and velocity stay unchanged.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    float changeX = current.x - target.x;
    float changeY = current.y - target.y;
    const Vector2 originalTo = target;

    const float maxChange = maxSpeed * smoothTime;
    const float maxChangeSq = maxChange * maxChange;
    const float sqDist = changeX * changeX + changeY * changeY;
    // The offset is capped as a vector, not per axis, so its direction survives. An infinite
    // maxSpeed never triggers this.
    if (sqDist > maxChangeSq) {
        const float mag = Mathf::Sqrt(sqDist);
        changeX = changeX / mag * maxChange;
        changeY = changeY / mag * maxChange;
    }
    // Equals the real target unless the offset was capped; then it is a nearer point on the same
    // line.
    const float targetX = current.x - changeX;
    const float targetY = current.y - changeY;

    const float tempX = (currentVelocity.x + omega * changeX) * deltaTime;
    const float tempY = (currentVelocity.y + omega * changeY) * deltaTime;
    currentVelocity.x = (currentVelocity.x - omega * tempX) * exp;
    currentVelocity.y = (currentVelocity.y - omega * tempY) * exp;

    float outputX = targetX + (changeX + tempX) * exp;
    float outputY = targetY + (changeY + tempY) * exp;

    // No overshoot: past the target, stop on it.
    const float origMinusCurrentX = originalTo.x - current.x;
    const float origMinusCurrentY = originalTo.y - current.y;
    const float outMinusOrigX = outputX - originalTo.x;
    const float outMinusOrigY = outputY - originalTo.y;
    // A positive dot product means the output lies beyond the target as seen from current.
    if (origMinusCurrentX * outMinusOrigX + origMinusCurrentY * outMinusOrigY > 0.0f) {
        outputX = originalTo.x;
        outputY = originalTo.y;
        // Leftover velocity would carry the next call past the target again.
        currentVelocity = zero();
    }
    return {outputX, outputY};
}

} // namespace Engine
