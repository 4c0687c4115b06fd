#pragma once
// Rotations as unit quaternions (x, y, z, w), with the engine's conventions: left-handed axes
// (x right, y up, z forward), angles in degrees, Euler angles applied z first, then x, then y
// (q = qy * qx * qz), and `==` meaning "the same rotation within float error" (dot above
// 0.999999). `Equals` and the std::hash / std::equal_to specialisations are exact.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace Engine {

template <typename>
class TypeBuilder;

/// A rotation (or, when not unit length, the raw four components of a quaternion).
struct Quaternion {
    /// Its stored members, for the type registry.
    static void Reflect(TypeBuilder<Quaternion>& builder);
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    /// All components 0 (not a rotation; use identity()).
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    /// The rotation that leaves everything as it is: (0, 0, 0, 1).
    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    /// Component by index 0..3 (x, y, z, w); other indices throw IndexOutOfRangeException.
    float& operator[](int index);
    /// Component by index 0..3 (x, y, z, w); other indices throw IndexOutOfRangeException.
    float operator[](int index) const;

    /// Sets the four components.
    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    /// The rotation as Euler angles in degrees, each in 0..360 (z, then x, then y).
    Vector3 eulerAngles() const;
    /// Becomes the rotation of the given Euler angles in degrees.
    void SetEulerAngles(const Vector3& value) { *this = Euler(value); }
    /// This quaternion scaled to unit length (identity when it is nearly zero).
    Quaternion normalized() const { return Normalize(*this); }
    /// Scales this quaternion to unit length (identity when it is nearly zero).
    void Normalize() { *this = Normalize(*this); }
    /// The rotation's angle in degrees and its unit axis (axis (1, 0, 0) for no rotation).
    void ToAngleAxis(float& angle, Vector3& axis) const;
    /// Becomes LookRotation(view, up).
    void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::up()) { *this = LookRotation(view, up); }
    /// Becomes FromToRotation(fromDirection, toDirection).
    void SetFromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
        *this = FromToRotation(fromDirection, toDirection);
    }

    /// Exact component comparison (NaN equals NaN).
    bool Equals(const Quaternion& other) const {
        return Detail::FloatEquals(x, other.x) && Detail::FloatEquals(y, other.y) &&
               Detail::FloatEquals(z, other.z) && Detail::FloatEquals(w, other.w);
    }
    /// Hash consistent with Equals.
    std::int32_t GetHashCode() const;

    /// "(x, y, z, w)" with each component in "F5".
    std::string ToString() const;
    /// "(x, y, z, w)" with each component in the given number format.
    std::string ToString(std::string_view format) const;

    /// Four-component dot product.
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// The angle in degrees between two rotations, 0..180 (0 for q and -q, which are one rotation).
    static float Angle(const Quaternion& a, const Quaternion& b);
    /// Rotation by z degrees about z, then x about x, then y about y.
    static Quaternion Euler(float x, float y, float z);
    /// Euler(euler.x, euler.y, euler.z).
    static Quaternion Euler(const Vector3& euler);
    /// Rotation of angle degrees about axis (identity for a zero axis).
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    /// Rotation whose forward (z) axis is along forward and whose up (y) axis is as close to upwards as
    /// possible; identity for a zero forward; the shortest turn from (0, 0, 1) when forward is parallel to upwards.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
    /// The shortest rotation turning fromDirection onto toDirection.
    static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection);
    /// The inverse rotation (the conjugate; the input is taken to be unit length).
    static constexpr Quaternion Inverse(const Quaternion& rotation) {
        return {-rotation.x, -rotation.y, -rotation.z, rotation.w};
    }
    /// The quaternion scaled to unit length (identity when it is nearly zero).
    static Quaternion Normalize(const Quaternion& q);
    /// Spherical interpolation along the shorter arc, t limited to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    /// Spherical interpolation along the shorter arc for any t.
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Normalised linear interpolation along the shorter arc, t limited to 0..1.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    /// Normalised linear interpolation along the shorter arc for any t.
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// from turned towards to by at most maxDegreesDelta.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
};

/// Composition: rotating by the result is rotating by rhs, then by lhs.
constexpr Quaternion operator*(const Quaternion& lhs, const Quaternion& rhs) {
    return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
            lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
            lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
            lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
}

/// The point rotated by the rotation.
constexpr Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
    const float x2 = rotation.x * 2.0f;
    const float y2 = rotation.y * 2.0f;
    const float z2 = rotation.z * 2.0f;
    const float xx = rotation.x * x2;
    const float yy = rotation.y * y2;
    const float zz = rotation.z * z2;
    const float xy = rotation.x * y2;
    const float xz = rotation.x * z2;
    const float yz = rotation.y * z2;
    const float wx = rotation.w * x2;
    const float wy = rotation.w * y2;
    const float wz = rotation.w * z2;
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

/// The same rotation within float error: dot product above 0.999999 (q and -q are not ==).
constexpr bool operator==(const Quaternion& lhs, const Quaternion& rhs) {
    return Quaternion::Dot(lhs, rhs) > 0.999999f;
}
constexpr bool operator!=(const Quaternion& lhs, const Quaternion& rhs) { return !(lhs == rhs); }

} // namespace Engine

/// Hashes the exact components.
template <>
struct std::hash<Engine::Quaternion> {
    std::size_t operator()(const Engine::Quaternion& q) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(q.GetHashCode()));
    }
};

/// Hashed containers compare keys exactly, like the engine's dictionaries (Equals, not ==).
template <>
struct std::equal_to<Engine::Quaternion> {
    bool operator()(const Engine::Quaternion& a, const Engine::Quaternion& b) const noexcept { return a.Equals(b); }
};
