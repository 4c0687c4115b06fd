/*
 * Holds the out-of-line half of the 3D vector, including the spherical interpolation, signed angle
 * about an axis and projections. Lerp and Slerp limit t and then defer to their unclamped forms,
 * and SlerpUnclamped itself falls back to LerpUnclamped when an end has almost no length. Nothing
 * is stored between calls except the velocity that SmoothDamp updates through its reference, which
 * the caller must pass back on the next step. Near-zero lengths are caught before they become
 * divisors.
 */
#include "engine/math/Vector3.h"

#include "engine/lang/Exception.h"
#include "engine/math/Components.h"

namespace Engine {

float& Vector3::operator[](int index) {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: throw IndexOutOfRangeException("Invalid Vector3 index!");
    }
}

// Reuses the mutable overload's range check; the reference is read at once and never written
// through.
float Vector3::operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

std::int32_t Vector3::GetHashCode() const { return Detail::ComponentHashCode({x, y, z}); }

std::string Vector3::ToString() const { return ToString("F2"); }

std::string Vector3::ToString(std::string_view format) const { return Detail::ComponentText({x, y, z}, format); }

Vector3 Vector3::Normalize(const Vector3& value) {
    const float mag = value.magnitude();
    // Tiny lengths are rejected because dividing by them would magnify rounding noise into an
    // arbitrary direction.
    if (mag > 0.00001f) return value / mag;
    return zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // The clamp keeps rounding from taking the arc cosine outside its domain, which would return
    // NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float unsignedAngle = Angle(from, to);
    // The cross product is perpendicular to both vectors, and its side relative to axis gives the
    // sign. From forward to right about up, it is (0, 1, 0), so the result is +90; with axis down
    // it is -90.
    const float sign = Mathf::Sign(Dot(axis, Cross(from, to)));
    return unsignedAngle * sign;
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

// Turns a's direction towards b's by the fraction t of the angle between them, then scales by the
// interpolated length. For (2, 0, 0) and (0, 4, 0) at t = 0.5, the direction is 45 degrees between
// them and the length 3, giving about (2.12, 2.12, 0).
Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    // Without a direction at one end there is no arc to follow.
    if (lengthA <= 0.00001f || lengthB <= 0.00001f) return LerpUnclamped(a, b, t);

    const Vector3 fromDir = a / lengthA;
    const Vector3 toDir = b / lengthB;
    const float dot = Mathf::Clamp(Dot(fromDir, toDir), -1.0f, 1.0f);
    // In radians, as Cos and Sin below expect, unlike the degrees that Angle returns.
    const float theta = Mathf::Acos(dot) * t;

    // Unit direction in the plane of both, perpendicular to fromDir.
    Vector3 relative = toDir - fromDir * dot;
    if (relative.magnitude() <= 0.00001f) {
        // Parallel: theta is 0 and any perpendicular works; opposite: any half-turn plane is as short.
        relative = Cross(fromDir, Vector3::up());
        // The first cross product vanishes when fromDir itself lies along up. It cannot be
        // parallel to right as well, so this second one has a usable length.
        if (relative.magnitude() <= 0.00001f) relative = Cross(fromDir, Vector3::right());
    }
    // Must be unit length before the combination below: removing the fromDir part leaves a length
    // equal to the sine of the angle, which would distort the arc.
    relative.Normalize();

    const Vector3 direction = fromDir * Mathf::Cos(theta) + relative * Mathf::Sin(theta);
    return direction * (lengthA + (lengthB - lengthA) * t);
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const float toX = target.x - current.x;
    const float toY = target.y - current.y;
    const float toZ = target.z - current.z;
    const float sqDist = toX * toX + toY * toY + toZ * toZ;
    // Returning target itself makes arrival exact, so repeated calls end on it without creeping or
    // dividing by zero.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    const float dist = Mathf::Sqrt(sqDist);
    return {current.x + toX / dist * maxDistanceDelta, current.y + toY / dist * maxDistanceDelta,
            current.z + toZ / dist * maxDistanceDelta};
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector3 change = current - target;
    const Vector3 originalTo = target;

    const float maxChange = maxSpeed * smoothTime;
    const float sqDist = change.sqrMagnitude();
    // Limits how far away the target may appear: maxSpeed 10 with smoothTime 0.5 caps the offset
    // at 5.
    if (sqDist > maxChange * maxChange) {
        const float mag = Mathf::Sqrt(sqDist);
        change = change / mag * maxChange;
    }
    // The spring aims at this point, which differs from target only when the offset was capped.
    const Vector3 movedTarget = current - change;

    // Must be computed before currentVelocity is overwritten, because both the new velocity and
    // the output use the old one.
    const Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * exp;
    Vector3 output = movedTarget + (change + temp) * exp;

    // No overshoot: past the target, stop on it.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        // Without this the spring would keep pushing beyond the target on the next step.
        currentVelocity = zero();
    }
    return output;
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    // The factor 2 removes the part along the normal and adds it back reversed, which is exact
    // only for a unit normal.
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y,
            factor * inNormal.z + inDirection.z};
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    // Prevents division by zero for a normal without direction.
    if (sqrMag < Mathf::Epsilon) return zero();
    const float dot = Dot(vector, onNormal);
    // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) onto (2, 0, 0) has
    // dot 6 and sqrMag 4, giving (3, 0, 0).
    return {onNormal.x * dot / sqrMag, onNormal.y * dot / sqrMag, onNormal.z * dot / sqrMag};
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    const float sqrMag = Dot(planeNormal, planeNormal);
    // Matches Project returning zero for such a normal, so the two results still add up to vector.
    if (sqrMag < Mathf::Epsilon) return vector;
    const float dot = Dot(vector, planeNormal);
    // For (3, 4, 0) and normal (0, 2, 0), y becomes 4 - 2 * 8 / 4 = 0, leaving (3, 0, 0).
    return {vector.x - planeNormal.x * dot / sqrMag, vector.y - planeNormal.y * dot / sqrMag,
            vector.z - planeNormal.z * dot / sqrMag};
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    // Comparing squares spares the root for vectors already short enough, which are returned
    // unchanged.
    if (sqrMag > maxLength * maxLength) {
        const float mag = Mathf::Sqrt(sqrMag);
        return {vector.x / mag * maxLength, vector.y / mag * maxLength, vector.z / mag * maxLength};
    }
    return vector;
}

} // namespace Engine
