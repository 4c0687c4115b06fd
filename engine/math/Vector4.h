#pragma once
// 4D vector of floats. `==` is approximate (squared distance below 1e-10), as scripts expect of
// the engine; `Equals` and the std::hash / std::equal_to specialisations are exact.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

template <typename>
class TypeBuilder;

/// A 4D vector (homogeneous points, matrix rows and columns, colours as vectors).
struct Vector4 {
    /// Its stored members, for the type registry.
    static void Reflect(TypeBuilder<Vector4>& builder);
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    /// The zero vector.
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    /// (x, y, z, 0).
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    /// (x, y, 0, 0).
    constexpr Vector4(float x_, float y_) : x(x_), y(y_), z(0.0f), w(0.0f) {}
    /// A 3D vector widened with w = 0.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    /// A 2D vector widened with z = w = 0.
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    /// The x, y and z components (w dropped).
    constexpr operator Vector3() const { return {x, y, z}; }
    /// The x and y components.
    constexpr operator Vector2() const { return {x, y}; }

    /// (0, 0, 0, 0).
    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    /// (1, 1, 1, 1).
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    /// All components +infinity.
    static constexpr Vector4 positiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    /// All components -infinity.
    static constexpr Vector4 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    /// Component by index 0..3; other indices throw IndexOutOfRangeException.
    float& operator[](int index);
    /// Component by index 0..3; other indices throw IndexOutOfRangeException.
    float operator[](int index) const;

    /// Sets the four components.
    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    /// Length.
    float magnitude() const { return Mathf::Sqrt(x * x + y * y + z * z + w * w); }
    /// Squared length.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    /// This vector with length 1, or zero when its length is 1e-5 or less.
    Vector4 normalized() const { return Normalize(*this); }
    /// Makes this vector unit length, or zero when its length is 1e-5 or less.
    void Normalize() { *this = Normalize(*this); }

    /// Exact component comparison (NaN equals NaN).
    bool Equals(const Vector4& other) const {
        return Detail::FloatEquals(x, other.x) && Detail::FloatEquals(y, other.y) &&
               Detail::FloatEquals(z, other.z) && Detail::FloatEquals(w, other.w);
    }
    /// Hash consistent with Equals.
    std::int32_t GetHashCode() const;

    /// "(x, y, z, w)" with each component in "F2".
    std::string ToString() const;
    /// "(x, y, z, w)" with each component in the given number format.
    std::string ToString(std::string_view format) const;

    /// The vector with length 1, or zero when its length is 1e-5 or less.
    static Vector4 Normalize(const Vector4& value);
    /// Dot product.
    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Length of a vector.
    static float Magnitude(const Vector4& v) { return v.magnitude(); }
    /// Squared length of a vector.
    static constexpr float SqrMagnitude(const Vector4& v) { return v.sqrMagnitude(); }
    /// Distance between two points.
    static float Distance(const Vector4& a, const Vector4& b);
    /// The part of a along b (zero when b is zero).
    static Vector4 Project(const Vector4& a, const Vector4& b);
    /// Linear interpolation with t limited to 0..1.
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    /// Linear interpolation for any t.
    static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t);
    /// current moved towards target by at most maxDistanceDelta.
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    /// Component-wise product.
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    /// Component-wise minimum.
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    /// Component-wise maximum.
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }

    /// Component-wise compound arithmetic.
    constexpr Vector4& operator+=(const Vector4& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    constexpr Vector4& operator-=(const Vector4& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    constexpr Vector4& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        w *= d;
        return *this;
    }
    constexpr Vector4& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        w /= d;
        return *this;
    }
};

/// Component-wise arithmetic; scalars multiply or divide every component.
constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(const Vector4& a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator*(float d, const Vector4& a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator/(const Vector4& a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
/// Approximate: the squared distance is below 1e-10.
constexpr bool operator==(const Vector4& lhs, const Vector4& rhs) {
    const float dx = lhs.x - rhs.x;
    const float dy = lhs.y - rhs.y;
    const float dz = lhs.z - rhs.z;
    const float dw = lhs.w - rhs.w;
    return dx * dx + dy * dy + dz * dz + dw * dw < 1e-10f;
}
constexpr bool operator!=(const Vector4& lhs, const Vector4& rhs) { return !(lhs == rhs); }

} // namespace Engine

/// Hashes the exact components.
template <>
struct std::hash<Engine::Vector4> {
    std::size_t operator()(const Engine::Vector4& v) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(v.GetHashCode()));
    }
};

/// Hashed containers compare keys exactly, like the engine's dictionaries (Equals, not ==).
template <>
struct std::equal_to<Engine::Vector4> {
    bool operator()(const Engine::Vector4& a, const Engine::Vector4& b) const noexcept { return a.Equals(b); }
};
