/*
 * Finds the axis-aligned world box of a transformed local box. All eight corners are needed,
 * because under rotation the transformed minimum and maximum alone need not span it.
 */
#include "engine/render/WorldBounds.h"

#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"

namespace Engine {

namespace Detail {

Bounds WorldBounds(const Bounds& local, const Transform& transform) {
    const Vector3 low = local.min();
    const Vector3 high = local.max();
    Bounds world(transform.TransformPoint(low), Vector3::zero());
    // Bits 1, 2 and 4 choose high x, y and z; corner 5 is (high.x, low.y, high.z). Corner 0
    // already seeded the box.
    for (int corner = 1; corner < 8; ++corner)
        world.Encapsulate(transform.TransformPoint(Vector3((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                                                           (corner & 4) ? high.z : low.z)));
    return world;
}

} // namespace Detail

} // namespace Engine
