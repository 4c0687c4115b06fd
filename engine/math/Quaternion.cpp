/*
 * Builds rotations from angles, axes and directions, reads them back, and blends between them.
 * LookRotation assembles three perpendicular axes for FromBasis, and falls back on FromToRotation
 * when forward and upwards are parallel. RotateTowards measures the turn with Angle and takes a
 * share of it through SlerpUnclamped, which passes nearly equal inputs on to LerpUnclamped. Both
 * blends finish in Normalize, so rounding does not build up over repeated steps.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/lang/Exception.h"
#include "engine/math/Components.h"

namespace Engine {

namespace {

Quaternion Scaled(const Quaternion& q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
Quaternion Sum(const Quaternion& a, const Quaternion& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
Quaternion Negated(const Quaternion& q) { return {-q.x, -q.y, -q.z, -q.w}; }

// Rotation from the columns of an orthonormal matrix (Shepperd's method: the largest of the four
// candidates under the root keeps the division well conditioned).
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    // For a unit quaternion the trace is 4w² - 1, so a positive trace means |w| is above 0.5 and
    // can be divided by. In each branch s is four times the chosen component. Identity: trace 3, s
    // = 4, w = 1.
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        // A half turn about x has diagonal (1, -1, -1) and trace -1, so w is 0 and x leads: s = 4,
        // x = 1.
        const float s = Mathf::Sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = Mathf::Sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = Mathf::Sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

// Degrees wrapped into 0..360 (a value a hair below 0 becomes 0, not 360).
float WrapDegrees(double radians) {
    float degrees = static_cast<float>(radians * (180.0 / 3.14159265358979323846));
    // atan2 gives -180..180, so one added turn is enough. Adding 360 to a tiny negative float can
    // round to exactly 360, so the upper test must come second.
    if (degrees < 0.0f) degrees += 360.0f;
    if (degrees >= 360.0f) degrees -= 360.0f;
    return degrees;
}

} // namespace

float& Quaternion::operator[](int index) {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw IndexOutOfRangeException("Invalid Quaternion index!");
    }
}

// The cast only reuses the checked lookup above; the element is read, not written.
float Quaternion::operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

// For R = Ry * Rx * Rz: m12 = -sin(x), (m02, m22) = cos(x) (sin(y), cos(y)), (m10, m11) = cos(x)
// (sin(z), cos(z)). At cos(x) = 0 only y - z (or y + z) is defined, and z is taken as 0.
Vector3 Quaternion::eulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    // Dividing by the length lets a quaternion that is not unit length give the same angles as its
    // unit form.
    const double norm = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (norm == 0.0) return Vector3::zero();
    qx /= norm;
    qy /= norm;
    qz /= norm;
    qw /= norm;
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    // hypot is never negative, so x stays within -90..90 before wrapping. Another triple for the
    // same rotation may come back: Euler(100, 0, 0) reads as about (80, 180, 180).
    const double cosX = std::hypot(m02, m22);
    const double ex = std::atan2(-m12, cosX);
    double ey;
    double ez;
    if (cosX > 1e-6) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Here m02, m22, m10 and m11 are all close to 0 and carry no direction, so y comes from
        // the first column. Euler(90, 30, 10) reads as about (90, 20, 0).
        ey = std::atan2(-m20, m00);
        ez = 0.0;
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = std::fabs(w) > 1.0f ? Normalize(*this) : *this;
    // A negative w gives an angle above 180: w = -0.5 reads as 240 degrees.
    angle = 2.0f * Mathf::Acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    // This is the sine of the half angle, the length of (x, y, z) in a unit quaternion. Near 0 it
    // cannot be divided by, so a fixed axis is used.
    const float s = Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
    if (s < 0.000001f) axis = Vector3::right();
    else axis = Vector3(q.x / s, q.y / s, q.z / s);
}

std::int32_t Quaternion::GetHashCode() const { return Detail::ComponentHashCode({x, y, z, w}); }

std::string Quaternion::ToString() const { return ToString("F5"); }

std::string Quaternion::ToString(std::string_view format) const { return Detail::ComponentText({x, y, z, w}, format); }

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are one rotation: the sign of the dot product does not matter, here or in the
    // threshold, which keeps float error from reporting a few hundredths of a degree between them.
    const float dot = Mathf::Abs(Dot(a, b));
    // The cutoff is a turn of about 0.16 degrees; smaller ones read as exactly 0, which
    // RotateTowards tests for.
    if (dot > 0.999999f) return 0.0f;
    return Mathf::Acos(Mathf::Min(dot, 1.0f)) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx(Mathf::Sin(hx), 0.0f, 0.0f, Mathf::Cos(hx));
    const Quaternion qy(0.0f, Mathf::Sin(hy), 0.0f, Mathf::Cos(hy));
    const Quaternion qz(0.0f, 0.0f, Mathf::Sin(hz), Mathf::Cos(hz));
    // The rightmost factor acts first. eulerAngles assumes this same order, so the two must change
    // together.
    return qy * qx * qz;
}

Quaternion Quaternion::Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const float mag = axis.magnitude();
    if (mag <= 0.00001f) return identity();
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    // Dividing by the axis length lets callers pass an axis of other lengths: 180 degrees about
    // (0, 2, 0) gives s = 0.5 and y = 1.
    const float s = Mathf::Sin(half) / mag;
    return {axis.x * s, axis.y * s, axis.z * s, Mathf::Cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = Vector3::Normalize(forward);
    if (f.sqrMagnitude() == 0.0f) return identity();
    // The operand order matters: up (y) cross forward (z) gives right (x), and swapping them would
    // mirror the basis. The cross product shortens as the two directions near each other, hence
    // the Normalize.
    const Vector3 r = Vector3::Normalize(Vector3::Cross(upwards, f));
    // No up direction is defined across a forward along upwards; turn the least that reaches forward.
    if (r.sqrMagnitude() == 0.0f) return FromToRotation(Vector3::forward(), f);
    // f and r are perpendicular unit vectors, so u is already unit length. It replaces upwards,
    // which need not be perpendicular to forward.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    const Vector3 from = Vector3::Normalize(fromDirection);
    const Vector3 to = Vector3::Normalize(toDirection);
    if (from.sqrMagnitude() == 0.0f || to.sqrMagnitude() == 0.0f) return identity();
    const float dot = Vector3::Dot(from, to);
    if (dot >= 1.0f - 0.000001f) return identity();
    if (dot <= -1.0f + 0.000001f) {
        // Opposite: a half turn about any axis perpendicular to from is a shortest rotation.
        Vector3 axis = Vector3::Cross(Vector3::right(), from);
        // When from lies along x, the cross product with right vanishes, so up is used instead.
        if (axis.sqrMagnitude() < 0.000001f) axis = Vector3::Cross(Vector3::up(), from);
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(from, to);
    // c has length sin(angle) and w is 1 + cos(angle), which is the half-angle quaternion times
    // 2cos(angle / 2); Normalize removes that factor. From (1, 0, 0) to (0, 1, 0): (0, 0, 1, 1)
    // becomes (0, 0, 0.707, 0.707). For opposite directions all four would be 0, hence the branch
    // above.
    return Normalize(Quaternion(c.x, c.y, c.z, 1.0f + dot));
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float mag = Mathf::Sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float dot = Dot(a, b);
    Quaternion end = b;
    // Negating b keeps its rotation but brings it to the near side of a, so the blend turns at
    // most 180 degrees.
    if (dot < 0.0f) {
        dot = -dot;
        end = Negated(b);
    }
    // Nearly the same rotation: sin(theta) is too small to divide by, and the chord is the arc.
    if (dot > 0.9995f) return LerpUnclamped(a, end, t);
    const float theta = Mathf::Acos(dot);
    const float sinTheta = Mathf::Sin(theta);
    // The weights are 1 and 0 at t = 0, and 0 and 1 at t = 1. For a 90 degree turn theta is 45
    // degrees, and t = 0.5 gives both about 0.541.
    const float weightA = Mathf::Sin((1.0f - t) * theta) / sinTheta;
    const float weightB = Mathf::Sin(t * theta) / sinTheta;
    return Normalize(Sum(Scaled(a, weightA), Scaled(end, weightB)));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion end = Dot(a, b) < 0.0f ? Negated(b) : b;
    // The straight blend cuts inside the unit sphere: halfway through a 90 degree turn its length
    // is about 0.924 until normalised.
    return Normalize(Quaternion(a.x + (end.x - a.x) * t, a.y + (end.y - a.y) * t, a.z + (end.z - a.z) * t,
                                a.w + (end.w - a.w) * t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Returning early also avoids dividing by 0 below.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. The cap at 1 prevents overshoot; a
    // negative limit turns away from to.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

} // namespace Engine
