#pragma once
// The exact geometry behind the colliders: a shape in world space (an oriented box, a sphere or a
// capsule given by its segment and radius) with its ray test, closest point, containment and the
// overlap test between two shapes. Surfaces count as inside, so shapes that only touch overlap.
// A ray whose origin lies inside a shape does not hit it (it never meets the surface from outside).

#include <cstdint>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace Engine::Detail {

/// A collider's shape in world space.
struct ColliderShape {
    enum class Kind : std::uint8_t { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    /// Box: centre, rotation and half size. Sphere: centre and radius.
    Vector3 center;
    Quaternion rotation = Quaternion::identity();
    Vector3 halfExtents;
    float radius = 0.0f;
    /// Capsule: the ends of its inner segment (equal for a capsule no taller than its width).
    Vector3 segmentStart;
    Vector3 segmentEnd;

    /// The world-aligned box around the shape.
    Bounds WorldBounds() const;
    /// The shape's point nearest to `point` (the point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;
    /// Whether the point lies inside or on the shape.
    bool Contains(const Vector3& point) const;
    /// The nearest entry of the ray within maxDistance: its distance along the ray and the surface
    /// normal there. False when the ray misses, starts inside, or its direction is zero.
    bool Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const;

    /// Whether the two shapes share a point.
    static bool Overlap(const ColliderShape& a, const ColliderShape& b);
};

} // namespace Engine::Detail
