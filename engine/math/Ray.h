#pragma once
// A half-line: an origin and a unit direction. The direction is normalised whenever it is set,
// so a zero (or 1e-5 short) direction reads as the zero vector.

#include <string>
#include <string_view>

#include "engine/math/Vector3.h"

namespace Engine {

/// A ray for casts and intersection tests.
class Ray {
public:
    constexpr Ray() = default;
    /// A ray from origin along direction (normalised).
    Ray(const Vector3& origin, const Vector3& direction) : origin_(origin), direction_(direction.normalized()) {}

    /// The starting point.
    constexpr const Vector3& origin() const { return origin_; }
    /// Moves the starting point.
    void SetOrigin(const Vector3& value) { origin_ = value; }
    /// The unit direction.
    constexpr const Vector3& direction() const { return direction_; }
    /// Sets the direction (normalised).
    void SetDirection(const Vector3& value) { direction_ = value.normalized(); }

    /// The point distance units along the ray.
    constexpr Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

    /// "Origin: (x, y, z), Dir: (x, y, z)" with the numbers in "F2".
    std::string ToString() const;
    /// The same form with the numbers in the given number format.
    std::string ToString(std::string_view format) const;

private:
    Vector3 origin_;
    Vector3 direction_;
};

} // namespace Engine
