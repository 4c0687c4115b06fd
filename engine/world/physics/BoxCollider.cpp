/*
 * Stores a local box and converts it to a world shape for a given pose; both setters report the
 * change through ShapeChanged.
 */
#include "engine/world/physics/BoxCollider.h"

#include <cmath>

namespace Engine {

void BoxCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

Detail::ColliderShape BoxCollider::ShapeFor(const Vector3& position, const Quaternion& rotation, const Vector3& scale) const {
    Detail::ColliderShape shape;
    shape.kind = Detail::ColliderShape::Kind::Box;
    shape.center = position + rotation * Vector3::Scale(center_, scale);
    shape.rotation = rotation;
    const Vector3 scaled = Vector3::Scale(size_, scale) * 0.5f;
    // Size (2, 4, 6) at scale (1, -1, 0.5) gives half extents (1, 2, 1.5).
    shape.halfExtents = Vector3(std::fabs(scaled.x), std::fabs(scaled.y), std::fabs(scaled.z));
    return shape;
}

} // namespace Engine
