#pragma once
// Three angles about the x, y and z axes. As a rotation they apply z first, then x, then y (the
// engine's convention).

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/core/maths/Angle.h"

namespace Engine {
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Kestrune::Maths {

/// Rotations about the x, y and z axes, each an Angle.
class EulerAngles {
public:
    /// Three zero angles (a default value type).
    constexpr EulerAngles() = default;
    /// The three angles as given.
    constexpr EulerAngles(Angle x, Angle y, Angle z) : x_(x), y_(y), z_(z) {}

    /// Three Angle::zero.
    static const EulerAngles zero;

    /// The rotation about x.
    constexpr Angle x() const { return x_; }
    constexpr void SetX(Angle value) { x_ = value; }
    /// The rotation about y.
    constexpr Angle y() const { return y_; }
    constexpr void SetY(Angle value) { y_ = value; }
    /// The rotation about z.
    constexpr Angle z() const { return z_; }
    constexpr void SetZ(Angle value) { z_ = value; }

    /// The three angles as given.
    static constexpr EulerAngles FromAngles(Angle x, Angle y, Angle z) { return EulerAngles(x, y, z); }
    /// Angles of the given radians.
    static constexpr EulerAngles FromRadians(float x, float y, float z) { return EulerAngles(x, y, z, false); }
    /// Angles of the vector's components in radians.
    static constexpr EulerAngles FromRadians(const Engine::Vector3& radians) {
        return EulerAngles(radians.x, radians.y, radians.z, false);
    }
    /// Angles of the given degrees.
    static constexpr EulerAngles FromDegrees(float x, float y, float z) { return EulerAngles(x, y, z, true); }
    /// Angles of the vector's components in degrees (despite the parameter's name).
    static constexpr EulerAngles FromDegrees(const Engine::Vector3& radians) {
        return EulerAngles(radians.x, radians.y, radians.z, true);
    }

    /// The three angles in radians.
    constexpr Engine::Vector3 ToRadians() const { return {x_.ToRadians(), y_.ToRadians(), z_.ToRadians()}; }
    /// The three angles in degrees.
    constexpr Engine::Vector3 ToDegrees() const { return {x_.ToDegrees(), y_.ToDegrees(), z_.ToDegrees()}; }
    /// The rotation: z about the z axis, then x about the x axis, then y about the y axis.
    Engine::Quaternion ToQuaternion() const;

    /// "{x, y, z}" of the angles' texts, separated by ", ".
    std::string ToString() const;

    /// Each angle scaled.
    friend constexpr EulerAngles operator*(const EulerAngles& angles, float scale) {
        return {angles.x_ * scale, angles.y_ * scale, angles.z_ * scale};
    }
    friend constexpr EulerAngles operator/(const EulerAngles& angles, float divisor) {
        return {angles.x_ / divisor, angles.y_ / divisor, angles.z_ / divisor};
    }
    /// Per-axis sums and differences.
    friend constexpr EulerAngles operator+(const EulerAngles& lhs, const EulerAngles& rhs) {
        return {lhs.x_ + rhs.x_, lhs.y_ + rhs.y_, lhs.z_ + rhs.z_};
    }
    friend constexpr EulerAngles operator-(const EulerAngles& lhs, const EulerAngles& rhs) {
        return {lhs.x_ - rhs.x_, lhs.y_ - rhs.y_, lhs.z_ - rhs.z_};
    }

    /// Compound forms, as C# derives them from the operators above.
    constexpr EulerAngles& operator+=(const EulerAngles& other) { return *this = *this + other; }
    constexpr EulerAngles& operator-=(const EulerAngles& other) { return *this = *this - other; }
    constexpr EulerAngles& operator*=(float scale) { return *this = *this * scale; }
    constexpr EulerAngles& operator/=(float divisor) { return *this = *this / divisor; }

private:
    template <typename>
    friend class Engine::TypeBuilder;

    constexpr EulerAngles(float x, float y, float z, bool inDegrees)
        : x_(inDegrees ? Angle::FromDegrees(x) : Angle::FromRadians(x)),
          y_(inDegrees ? Angle::FromDegrees(y) : Angle::FromRadians(y)),
          z_(inDegrees ? Angle::FromDegrees(z) : Angle::FromRadians(z)) {}

    static void Reflect(Engine::TypeBuilder<EulerAngles>& builder);

    Angle x_;
    Angle y_;
    Angle z_;
};

inline constexpr EulerAngles EulerAngles::zero = EulerAngles(Angle::zero, Angle::zero, Angle::zero);

} // namespace Kestrune::Maths
