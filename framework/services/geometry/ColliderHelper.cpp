/*
 * Reduces a box collider to eight corner points and tests two boxes by moving the corners of one
 * into the local space of the other, where that other box is a plain axis-aligned Bounds.
 * BoxCollidersIntersect first compares the world bounds, then runs CheckBoundsIntersection with
 * each box in turn as the Bounds. The corner order set by GetBoxColliderWorldCorners is relied on
 * by GetBoxColliderRays, which picks its edges by index.
 */
#include "framework/services/geometry/ColliderHelper.h"

#include "engine/object/Transform.h"
#include "engine/world/physics/BoxCollider.h"

namespace Kestrune {

// The length is kept beside the ray because a ray has no end. A corner index outside 0..7 makes
// `at` throw.
ColliderHelper::EdgeRay::EdgeRay(const Corners& cornerList, int startVertex, int endVertex)
    : Ray(cornerList.at(static_cast<std::size_t>(startVertex)),
          cornerList.at(static_cast<std::size_t>(endVertex)) - cornerList.at(static_cast<std::size_t>(startVertex))),
      Distance((cornerList.at(static_cast<std::size_t>(endVertex)) - cornerList.at(static_cast<std::size_t>(startVertex))).magnitude()) {}

ColliderHelper::EdgeRay::EdgeRay(const Engine::Ray& edgeRay, float edgeLength) : Ray(edgeRay), Distance(edgeLength) {}

ColliderHelper::Corners ColliderHelper::GetBoxColliderWorldCorners(const Engine::BoxCollider& boxCollider) {
    const Engine::Vector3 c = boxCollider.center();
    // Half sizes: centre (0,0,0) and size (2,4,6) give corner 0 at (1,2,3) and corner 6 at
    // (-1,-2,-3), before the transform is applied.
    const Engine::Vector3 h = boxCollider.size() * 0.5f;
    const Corners local = {
        Engine::Vector3(c.x + h.x, c.y + h.y, c.z + h.z), Engine::Vector3(c.x - h.x, c.y + h.y, c.z + h.z),
        Engine::Vector3(c.x - h.x, c.y - h.y, c.z + h.z), Engine::Vector3(c.x + h.x, c.y - h.y, c.z + h.z),
        Engine::Vector3(c.x + h.x, c.y + h.y, c.z - h.z), Engine::Vector3(c.x - h.x, c.y + h.y, c.z - h.z),
        Engine::Vector3(c.x - h.x, c.y - h.y, c.z - h.z), Engine::Vector3(c.x + h.x, c.y - h.y, c.z - h.z),
    };
    const Engine::Ref<Engine::Transform> transform = boxCollider.transform();
    Corners world{};
    for (std::size_t index = 0; index < local.size(); ++index) world[index] = transform->TransformPoint(local[index]);
    return world;
}

ColliderHelper::Corners ColliderHelper::GetBoxColliderRelativeCorners(const Engine::BoxCollider& boxCollider,
                                                                      const Engine::Transform& relativeTransform) {
    Corners corners = GetBoxColliderWorldCorners(boxCollider);
    for (Engine::Vector3& corner : corners) corner = relativeTransform.InverseTransformPoint(corner);
    return corners;
}

std::array<ColliderHelper::EdgeRay, 6> ColliderHelper::GetBoxColliderRays(const Corners& corners) {
    // Each pair differs in one sign, so it is an edge: 0 to 1 runs along x, 0 to 4 along z, 0 to 3
    // along y. Corner 6 is opposite corner 0, so no edge appears twice.
    return {EdgeRay(corners, 0, 1), EdgeRay(corners, 0, 4), EdgeRay(corners, 0, 3),
            EdgeRay(corners, 6, 2), EdgeRay(corners, 6, 7), EdgeRay(corners, 6, 5)};
}

bool ColliderHelper::CheckBoundsIntersection(const Engine::Bounds& bounds, const Corners& corners) {
    for (const Engine::Vector3& corner : corners)
        if (bounds.Contains(corner)) return true;
    for (const EdgeRay& edge : GetBoxColliderRays(corners)) {
        float distance = 0.0f;
        // The ray runs on past the end corner, so a hit farther away than the edge's length does
        // not count.
        if (bounds.IntersectRay(edge.Ray, distance) && distance <= edge.Distance) return true;
    }
    return false;
}

bool ColliderHelper::BoxCollidersIntersect(const Engine::BoxCollider& boxCollider, const Engine::BoxCollider& otherBoxCollider) {
    // A cheap way out: boxes whose world bounds are apart cannot overlap.
    if (!boxCollider.bounds().Intersects(otherBoxCollider.bounds())) return false;
    const Engine::Bounds local(boxCollider.center(), boxCollider.size());
    if (CheckBoundsIntersection(local, GetBoxColliderRelativeCorners(otherBoxCollider, *boxCollider.transform()))) return true;
    const Engine::Bounds otherLocal(otherBoxCollider.center(), otherBoxCollider.size());
    // The swapped test is needed when this box lies wholly inside the other: no corner or edge of
    // the other reaches it, but its own corners are inside.
    return CheckBoundsIntersection(otherLocal, GetBoxColliderRelativeCorners(boxCollider, *otherBoxCollider.transform()));
}

} // namespace Kestrune
