#pragma once
// RGBA colour of floats, nominally 0..1 (values outside are kept). `==` is approximate like
// Vector4's (squared distance below 1e-10); `Equals` is exact.

#include <string>
#include <string_view>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace Engine {

template <typename>
class TypeBuilder;

/// A colour with alpha, in float components.
struct Colour {
    /// Its stored members, for the type registry.
    static void Reflect(TypeBuilder<Colour>& builder);
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    /// Transparent black (0, 0, 0, 0).
    constexpr Colour() = default;
    constexpr Colour(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    /// An opaque colour (alpha 1).
    constexpr Colour(float r_, float g_, float b_) : r(r_), g(g_), b(b_), a(1.0f) {}
    /// The colour of a vector's (x, y, z, w) as (r, g, b, a).
    constexpr Colour(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    /// The colour as a vector (x, y, z, w) = (r, g, b, a).
    constexpr operator Vector4() const { return {r, g, b, a}; }

    /// (1, 0, 0, 1).
    static constexpr Colour red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    /// (0, 1, 0, 1).
    static constexpr Colour green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    /// (0, 0, 1, 1).
    static constexpr Colour blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    /// (1, 1, 1, 1).
    static constexpr Colour white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    /// (0, 0, 0, 1).
    static constexpr Colour black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    /// The engine's warm yellow (1, 235/255, 4/255, 1).
    static constexpr Colour yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    /// (0, 1, 1, 1).
    static constexpr Colour cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    /// (1, 0, 1, 1).
    static constexpr Colour magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    /// (0.5, 0.5, 0.5, 1).
    static constexpr Colour grey() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    /// Same as grey().
    static constexpr Colour gray() { return grey(); }
    /// Fully transparent black (0, 0, 0, 0).
    static constexpr Colour clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// Component by index 0..3 (r, g, b, a); other indices throw IndexOutOfRangeException.
    float& operator[](int index);
    /// Component by index 0..3 (r, g, b, a); other indices throw IndexOutOfRangeException.
    float operator[](int index) const;

    /// Linear interpolation of all four components with t limited to 0..1.
    static Colour Lerp(const Colour& a, const Colour& b, float t);
    /// Linear interpolation of all four components for any t.
    static Colour LerpUnclamped(const Colour& a, const Colour& b, float t);

    /// Exact component comparison (NaN equals NaN).
    bool Equals(const Colour& other) const {
        return Detail::FloatEquals(r, other.r) && Detail::FloatEquals(g, other.g) &&
               Detail::FloatEquals(b, other.b) && Detail::FloatEquals(a, other.a);
    }

    /// "RGBA(r, g, b, a)" with each component in "F2".
    std::string ToString() const;
    /// "RGBA(r, g, b, a)" with each component in the given number format.
    std::string ToString(std::string_view format) const;
};

/// Component-wise arithmetic on all four components (no clamping).
constexpr Colour operator+(const Colour& x, const Colour& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Colour operator-(const Colour& x, const Colour& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
/// Component-wise product (tinting).
constexpr Colour operator*(const Colour& x, const Colour& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Colour operator*(const Colour& x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
constexpr Colour operator*(float d, const Colour& x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
constexpr Colour operator/(const Colour& x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
/// Approximate, as Vector4's `==`.
constexpr bool operator==(const Colour& lhs, const Colour& rhs) {
    return static_cast<Vector4>(lhs) == static_cast<Vector4>(rhs);
}
constexpr bool operator!=(const Colour& lhs, const Colour& rhs) { return !(lhs == rhs); }

} // namespace Engine
