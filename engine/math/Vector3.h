#pragma once
// 3D vector of floats, axes x right, y up, z forward (left-handed). `==` is approximate (squared
// distance below 1e-10), as scripts expect of the engine; `Equals` and the std::hash /
// std::equal_to specialisations are exact, so hashed containers keep their invariants.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Engine {

template <typename>
class TypeBuilder;

/// A 3D vector, point or direction.
struct Vector3 {
    /// Its stored members, for the type registry.
    static void Reflect(TypeBuilder<Vector3>& builder);
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    /// The zero vector.
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    /// (x, y, 0).
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    /// A 2D vector widened with z = 0.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
    /// The x and y components (z dropped).
    constexpr operator Vector2() const { return {x, y}; }

    /// (0, 0, 0).
    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    /// (1, 1, 1).
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    /// (0, 0, 1).
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    /// (0, 0, -1).
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    /// (0, 1, 0).
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    /// (0, -1, 0).
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    /// (-1, 0, 0).
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    /// (1, 0, 0).
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    /// All components +infinity.
    static constexpr Vector3 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity}; }
    /// All components -infinity.
    static constexpr Vector3 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    /// Component by index 0..2; other indices throw IndexOutOfRangeException.
    float& operator[](int index);
    /// Component by index 0..2; other indices throw IndexOutOfRangeException.
    float operator[](int index) const;

    /// Sets the three components.
    void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    /// Length.
    float magnitude() const { return Mathf::Sqrt(x * x + y * y + z * z); }
    /// Squared length.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    /// This vector with length 1, or zero when its length is 1e-5 or less.
    Vector3 normalized() const { return Normalize(*this); }
    /// Makes this vector unit length, or zero when its length is 1e-5 or less.
    void Normalize() { *this = Normalize(*this); }

    /// Exact component comparison (NaN equals NaN).
    bool Equals(const Vector3& other) const {
        return Detail::FloatEquals(x, other.x) && Detail::FloatEquals(y, other.y) && Detail::FloatEquals(z, other.z);
    }
    /// Hash consistent with Equals.
    std::int32_t GetHashCode() const;

    /// "(x, y, z)" with each component in "F2".
    std::string ToString() const;
    /// "(x, y, z)" with each component in the given number format.
    std::string ToString(std::string_view format) const;

    /// The vector with length 1, or zero when its length is 1e-5 or less.
    static Vector3 Normalize(const Vector3& value);
    /// Dot product.
    static constexpr float Dot(const Vector3& lhs, const Vector3& rhs) {
        return lhs.x * rhs.x + lhs.y * rhs.y + lhs.z * rhs.z;
    }
    /// Cross product (left-handed axes: Cross(right, up) is forward).
    static constexpr Vector3 Cross(const Vector3& lhs, const Vector3& rhs) {
        return {lhs.y * rhs.z - lhs.z * rhs.y, lhs.z * rhs.x - lhs.x * rhs.z, lhs.x * rhs.y - lhs.y * rhs.x};
    }
    /// Length of a vector.
    static float Magnitude(const Vector3& v) { return v.magnitude(); }
    /// Squared length of a vector.
    static constexpr float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
    /// Distance between two points.
    static float Distance(const Vector3& a, const Vector3& b);
    /// Unsigned angle in degrees between two vectors (0 when either is nearly zero).
    static float Angle(const Vector3& from, const Vector3& to);
    /// Angle in degrees from one vector to another, signed by the turn's sense about axis.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    /// Linear interpolation with t limited to 0..1.
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    /// Linear interpolation for any t.
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    /// Spherical interpolation of directions (lengths interpolated linearly), t limited to 0..1.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    /// Spherical interpolation for any t.
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    /// current moved towards target by at most maxDistanceDelta.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    /// Critically damped spring towards target (see Mathf::SmoothDamp); maxSpeed limits the step's length.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    /// Component-wise product.
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// The direction reflected off the plane with the given normal.
    static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
    /// The part of vector along onNormal (zero when onNormal is zero).
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    /// The vector minus its part along planeNormal (unchanged when planeNormal is zero).
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    /// The vector shortened to at most maxLength.
    static Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
    /// Component-wise minimum.
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    /// Component-wise maximum.
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }

    /// Component-wise compound arithmetic.
    constexpr Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        return *this;
    }
    constexpr Vector3& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        return *this;
    }
};

/// Component-wise arithmetic; scalars multiply or divide every component.
constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(const Vector3& a, float d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator*(float d, const Vector3& a) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator/(const Vector3& a, float d) { return {a.x / d, a.y / d, a.z / d}; }
/// Approximate: the squared distance is below 1e-10.
constexpr bool operator==(const Vector3& lhs, const Vector3& rhs) {
    const float dx = lhs.x - rhs.x;
    const float dy = lhs.y - rhs.y;
    const float dz = lhs.z - rhs.z;
    return dx * dx + dy * dy + dz * dz < 1e-10f;
}
constexpr bool operator!=(const Vector3& lhs, const Vector3& rhs) { return !(lhs == rhs); }

} // namespace Engine

/// Hashes the exact components.
template <>
struct std::hash<Engine::Vector3> {
    std::size_t operator()(const Engine::Vector3& v) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(v.GetHashCode()));
    }
};

/// Hashed containers compare keys exactly, like the engine's dictionaries (Equals, not ==).
template <>
struct std::equal_to<Engine::Vector3> {
    bool operator()(const Engine::Vector3& a, const Engine::Vector3& b) const noexcept { return a.Equals(b); }
};
