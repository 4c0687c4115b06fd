#pragma once
// Axis-aligned box held as a centre and extents (half the size). Its tests include the faces: a
// point on a face is contained, and boxes that only touch intersect. `==` compares centre and
// extents with Vector3's approximate `==`.

#include <string>
#include <string_view>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace Engine {

template <typename>
class TypeBuilder;

/// An axis-aligned bounding box.
class Bounds {
public:
    /// Its stored members, for the type registry.
    static void Reflect(TypeBuilder<Bounds>& builder);
    constexpr Bounds() = default;
    /// The box around center of the given full size.
    constexpr Bounds(const Vector3& center, const Vector3& size) : center_(center), extents_(size * 0.5f) {}

    /// The centre.
    constexpr const Vector3& center() const { return center_; }
    /// Moves the box, keeping its size.
    void SetCenter(const Vector3& value) { center_ = value; }
    /// Half the size.
    constexpr const Vector3& extents() const { return extents_; }
    /// Sets half the size, keeping the centre.
    void SetExtents(const Vector3& value) { extents_ = value; }
    /// The full size (extents * 2).
    constexpr Vector3 size() const { return extents_ * 2.0f; }
    /// Sets the full size, keeping the centre.
    void SetSize(const Vector3& value) { extents_ = value * 0.5f; }
    /// The lowest corner (center - extents).
    constexpr Vector3 min() const { return center_ - extents_; }
    /// Moves the lowest corner, keeping max.
    void SetMin(const Vector3& value) { SetMinMax(value, max()); }
    /// The highest corner (center + extents).
    constexpr Vector3 max() const { return center_ + extents_; }
    /// Moves the highest corner, keeping min.
    void SetMax(const Vector3& value) { SetMinMax(min(), value); }
    /// Sets the box from its two corners.
    void SetMinMax(const Vector3& min, const Vector3& max);

    /// Grows the box to include point.
    void Encapsulate(const Vector3& point);
    /// Grows the box to include another box.
    void Encapsulate(const Bounds& bounds);
    /// Grows the size by amount along every axis (extents by half of it).
    void Expand(float amount);
    /// Grows the size by amount per axis (extents by half of it).
    void Expand(const Vector3& amount);

    /// Whether point lies inside or on the box.
    bool Contains(const Vector3& point) const;
    /// Whether the two boxes share a point (touching faces count).
    bool Intersects(const Bounds& bounds) const;
    /// The point of the box nearest to point (point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;
    /// Squared distance from point to the box (0 when inside).
    float SqrDistance(const Vector3& point) const;
    /// Whether the ray meets the box.
    bool IntersectRay(const Ray& ray) const;
    /// Whether the ray meets the box; distance is where it enters along the ray, negative when the
    /// origin lies inside (then the ray leaves the box at a positive distance).
    bool IntersectRay(const Ray& ray, float& distance) const;

    /// Exact comparison (NaN equals NaN).
    bool Equals(const Bounds& other) const { return center_.Equals(other.center_) && extents_.Equals(other.extents_); }

    /// "Center: (x, y, z), Extents: (x, y, z)" with the numbers in "F2".
    std::string ToString() const;
    /// The same form with the numbers in the given number format.
    std::string ToString(std::string_view format) const;

private:
    Vector3 center_;
    Vector3 extents_;
};

/// Centre and extents approximately equal (Vector3 `==`).
constexpr bool operator==(const Bounds& lhs, const Bounds& rhs) {
    return lhs.center() == rhs.center() && lhs.extents() == rhs.extents();
}
constexpr bool operator!=(const Bounds& lhs, const Bounds& rhs) { return !(lhs == rhs); }

} // namespace Engine
