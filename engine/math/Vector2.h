#pragma once
// 2D vector of floats. `==` is approximate (squared distance below 1e-10), as scripts expect of
// the engine; `Equals` and the std::hash / std::equal_to specialisations are exact, so hashed
// containers keep their invariants.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Mathf.h"

namespace Engine {

template <typename>
class TypeBuilder;

/// A 2D vector or point (x right, y up).
struct Vector2 {
    /// Its stored members, for the type registry.
    static void Reflect(TypeBuilder<Vector2>& builder);
    float x = 0.0f;
    float y = 0.0f;

    /// The zero vector.
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    /// (0, 0).
    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    /// (1, 1).
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    /// (0, 1).
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    /// (0, -1).
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    /// (-1, 0).
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    /// (1, 0).
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    /// Both components +infinity.
    static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    /// Both components -infinity.
    static constexpr Vector2 negativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

    /// Component by index 0..1; other indices throw IndexOutOfRangeException.
    float& operator[](int index);
    /// Component by index 0..1; other indices throw IndexOutOfRangeException.
    float operator[](int index) const;

    /// Sets both components.
    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    /// Length.
    float magnitude() const { return Mathf::Sqrt(x * x + y * y); }
    /// Squared length.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    /// This vector with length 1, or zero when its length is 1e-5 or less.
    Vector2 normalized() const;
    /// Makes this vector unit length, or zero when its length is 1e-5 or less.
    void Normalize() { *this = normalized(); }

    /// Exact component comparison (NaN equals NaN).
    bool Equals(const Vector2& other) const {
        return Detail::FloatEquals(x, other.x) && Detail::FloatEquals(y, other.y);
    }
    /// Hash consistent with Equals.
    std::int32_t GetHashCode() const;

    /// "(x, y)" with each component in "F2".
    std::string ToString() const;
    /// "(x, y)" with each component in the given number format.
    std::string ToString(std::string_view format) const;

    /// Dot product.
    static constexpr float Dot(const Vector2& lhs, const Vector2& rhs) { return lhs.x * rhs.x + lhs.y * rhs.y; }
    /// Length of a vector.
    static float Magnitude(const Vector2& v) { return v.magnitude(); }
    /// Squared length of a vector.
    static constexpr float SqrMagnitude(const Vector2& v) { return v.sqrMagnitude(); }
    /// Distance between two points.
    static float Distance(const Vector2& a, const Vector2& b);
    /// Unsigned angle in degrees between two vectors (0 when either is nearly zero).
    static float Angle(const Vector2& from, const Vector2& to);
    /// Angle in degrees from one vector to another, positive counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    /// Linear interpolation with t limited to 0..1.
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    /// Linear interpolation for any t.
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    /// current moved towards target by at most maxDistanceDelta.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    /// Component-wise product.
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    /// The direction reflected off the line with the given normal.
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
    /// The vector turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& inDirection) { return {-inDirection.y, inDirection.x}; }
    /// The vector shortened to at most maxLength.
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
    /// Component-wise minimum.
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    /// Component-wise maximum.
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    /// Critically damped spring towards target (see Mathf::SmoothDamp); maxSpeed limits the step's length.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);

    /// Component-wise compound arithmetic.
    constexpr Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float d) {
        x *= d;
        y *= d;
        return *this;
    }
    constexpr Vector2& operator/=(float d) {
        x /= d;
        y /= d;
        return *this;
    }
};

/// Component-wise arithmetic; scalars multiply or divide every component.
constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
/// Component-wise product.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
/// Component-wise quotient.
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
/// Approximate: the squared distance is below 1e-10.
constexpr bool operator==(const Vector2& lhs, const Vector2& rhs) {
    const float dx = lhs.x - rhs.x;
    const float dy = lhs.y - rhs.y;
    return dx * dx + dy * dy < 1e-10f;
}
constexpr bool operator!=(const Vector2& lhs, const Vector2& rhs) { return !(lhs == rhs); }

} // namespace Engine

/// Hashes the exact components.
template <>
struct std::hash<Engine::Vector2> {
    std::size_t operator()(const Engine::Vector2& v) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(v.GetHashCode()));
    }
};

/// Hashed containers compare keys exactly, like the engine's dictionaries (Equals, not ==).
template <>
struct std::equal_to<Engine::Vector2> {
    bool operator()(const Engine::Vector2& a, const Engine::Vector2& b) const noexcept { return a.Equals(b); }
};
