#pragma once
// Box colliders as eight world corners and an intersection test between two turned boxes. The
// test traces only the six edges that start at corners 0 and 6, so two boxes that cross only
// along one of the other edges, with no corner inside the other box, count as apart.

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace Engine {
class BoxCollider;
class Transform;
} // namespace Engine

namespace Kestrune {

/// Box-collider geometry (static; see the top of this header).
class ColliderHelper {
public:
    ColliderHelper() = delete;

    using Corners = std::array<Engine::Vector3, 8>;

    /// One edge of a box: a ray from its start corner along the edge, and the edge's length.
    class EdgeRay {
    public:
        /// The edge from corner `startVertex` to corner `endVertex`.
        EdgeRay(const Corners& cornerList, int startVertex, int endVertex);
        /// The ray and length as given.
        EdgeRay(const Engine::Ray& edgeRay, float edgeLength);

        Engine::Ray Ray;
        float Distance = 0.0f;
    };

    /// The corners of the box in world space, in the order (+,+,+), (-,+,+), (-,-,+), (+,-,+),
    /// (+,+,-), (-,+,-), (-,-,-), (+,-,-) of the half sizes around the centre.
    static Corners GetBoxColliderWorldCorners(const Engine::BoxCollider& boxCollider);
    /// The world corners in `relativeTransform`'s local space.
    static Corners GetBoxColliderRelativeCorners(const Engine::BoxCollider& boxCollider, const Engine::Transform& relativeTransform);
    /// Whether the two boxes overlap (see the top of this header).
    static bool BoxCollidersIntersect(const Engine::BoxCollider& boxCollider, const Engine::BoxCollider& otherBoxCollider);

private:
    static std::array<EdgeRay, 6> GetBoxColliderRays(const Corners& corners);
    static bool CheckBoundsIntersection(const Engine::Bounds& bounds, const Corners& corners);
};

} // namespace Kestrune
