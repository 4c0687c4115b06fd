#pragma once
// An angle held in radians. Nothing ever wraps it: negative angles and angles beyond a full turn
// keep their value, and interpolation runs over the numbers, not the shorter arc.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
struct Vector2;
struct Vector3;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Kestrune::Maths {

class Normal;

/// One angle, in radians, with conversions, trigonometry and arithmetic.
class Angle {
public:
    /// The zero angle (a default value type).
    constexpr Angle() = default;

    /// 0.
    static const Angle zero;
    /// 0 (same value as radians0).
    static const Angle degrees0;
    /// A quarter turn (same value as radiansPiOver2).
    static const Angle degrees90;
    /// A half turn (same value as radiansPi).
    static const Angle degrees180;
    /// Three quarter turns (same value as radians3PiOver2).
    static const Angle degrees270;
    /// A full turn (same value as radians2Pi).
    static const Angle degrees360;
    /// 0.
    static const Angle radians0;
    /// Pi / 2.
    static const Angle radiansPiOver2;
    /// Pi.
    static const Angle radiansPi;
    /// 3 Pi / 2.
    static const Angle radians3PiOver2;
    /// 2 Pi.
    static const Angle radians2Pi;

    /// An angle of the given radians.
    static constexpr Angle FromRadians(float radians) { return Angle(radians); }
    /// An angle of the given degrees (times 0.017453292).
    static constexpr Angle FromDegrees(float degrees) { return Angle(degrees * 0.017453292f); }

    /// The angle in radians.
    constexpr float ToRadians() const { return radians; }
    /// The angle in degrees (radians times 57.29578).
    constexpr float ToDegrees() const { return radians * 57.29578f; }

    /// The angle with the absolute value of its radians.
    Angle Abs() const;
    /// The angle limited to min..max (below min gives min, else above max gives max).
    constexpr Angle Clamp(Angle min, Angle max) const {
        if (radians < min.radians) return min;
        if (radians > max.radians) return max;
        return *this;
    }
    /// This angle as a fraction of unit (radians over radians); with clamp limited to -1..1.
    float Normalise(Angle unit, bool clamp) const;

    /// Cosine of the angle.
    float Cos() const;
    /// Sine of the angle.
    float Sin() const;
    /// Tangent of the angle.
    float Tan() const;

    /// The angle whose cosine is value.
    static Angle Acos(float value);
    /// The angle whose sine is value.
    static Angle Asin(float value);
    /// The angle whose tangent is value.
    static Angle Atan(float value);
    /// The full-circle arc tangent of y over x.
    static Angle Atan(float y, float x);

    /// from + (to - from) * t over the radians, t limited to 0..1.
    static Angle Lerp(Angle from, Angle to, float t);
    /// from + (to - from) * t over the radians, for any t.
    static constexpr Angle LerpUnclamped(Angle from, Angle to, float t) {
        return Angle(from.radians + (to.radians - from.radians) * t);
    }

    /// The arc cosine of the two normals' dot product (limited to -1..1 against rounding).
    static Angle CalculateAngleBetween(const Normal& normal1, const Normal& normal2);
    /// The angle between a 3D vector and a 2D vector taken with z = 0, both normalised first.
    static Angle CalculateAngleBetween(const Engine::Vector3& vector1, const Engine::Vector2& vector2);

    /// Exactly the same radians (C# float equality: NaN equals NaN).
    bool Equals(const Angle& other) const;
    /// Hash of the radians, consistent with Equals.
    std::int32_t GetHashCode() const;

    /// The degrees in number format "N1" followed by "°" (a right angle gives "90.0°").
    std::string ToString() const;

    /// Exact comparisons of the radians.
    friend constexpr bool operator==(Angle lhs, Angle rhs) { return lhs.radians == rhs.radians; }
    friend constexpr bool operator!=(Angle lhs, Angle rhs) { return lhs.radians != rhs.radians; }
    friend constexpr bool operator<(Angle lhs, Angle rhs) { return lhs.radians < rhs.radians; }
    friend constexpr bool operator<=(Angle lhs, Angle rhs) { return lhs.radians <= rhs.radians; }
    friend constexpr bool operator>(Angle lhs, Angle rhs) { return lhs.radians > rhs.radians; }
    friend constexpr bool operator>=(Angle lhs, Angle rhs) { return lhs.radians >= rhs.radians; }

    /// The radians scaled.
    friend constexpr Angle operator*(Angle angle, float scale) { return Angle(angle.radians * scale); }
    friend constexpr Angle operator/(Angle angle, float divisor) { return Angle(angle.radians / divisor); }
    /// The ratio of the two angles' radians.
    friend constexpr float operator/(Angle lhs, Angle rhs) { return lhs.radians / rhs.radians; }
    /// Sums and differences of the radians.
    friend constexpr Angle operator+(Angle lhs, Angle rhs) { return Angle(lhs.radians + rhs.radians); }
    friend constexpr Angle operator-(Angle lhs, Angle rhs) { return Angle(lhs.radians - rhs.radians); }
    friend constexpr Angle operator-(Angle angle) { return Angle(-angle.radians); }

    /// Compound forms, as C# derives them from the operators above.
    constexpr Angle& operator+=(Angle other) { return *this = *this + other; }
    constexpr Angle& operator-=(Angle other) { return *this = *this - other; }
    constexpr Angle& operator*=(float scale) { return *this = *this * scale; }
    constexpr Angle& operator/=(float divisor) { return *this = *this / divisor; }

private:
    template <typename>
    friend class Engine::TypeBuilder;

    constexpr explicit Angle(float radians_) : radians(radians_) {}

    static void Reflect(Engine::TypeBuilder<Angle>& builder);

    float radians = 0.0f;
};

inline constexpr Angle Angle::zero = Angle(0.0f);
inline constexpr Angle Angle::degrees0 = Angle(0.0f);
inline constexpr Angle Angle::degrees90 = Angle(1.5707964f);
inline constexpr Angle Angle::degrees180 = Angle(3.1415927f);
inline constexpr Angle Angle::degrees270 = Angle(4.712389f);
inline constexpr Angle Angle::degrees360 = Angle(6.2831855f);
inline constexpr Angle Angle::radians0 = Angle(0.0f);
inline constexpr Angle Angle::radiansPiOver2 = Angle(1.5707964f);
inline constexpr Angle Angle::radiansPi = Angle(3.1415927f);
inline constexpr Angle Angle::radians3PiOver2 = Angle(4.712389f);
inline constexpr Angle Angle::radians2Pi = Angle(6.2831855f);

} // namespace Kestrune::Maths

/// Hashes the radians like Equals compares them (both zeros alike, every NaN alike).
template <>
struct std::hash<Kestrune::Maths::Angle> {
    std::size_t operator()(const Kestrune::Maths::Angle& angle) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(angle.GetHashCode()));
    }
};

/// Hashed containers compare keys by Equals, so a NaN key can be found again.
template <>
struct std::equal_to<Kestrune::Maths::Angle> {
    bool operator()(const Kestrune::Maths::Angle& a, const Kestrune::Maths::Angle& b) const noexcept {
        return a.Equals(b);
    }
};
