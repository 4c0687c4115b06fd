/*
 * Stores a sphere's local centre and radius, reporting each change through ShapeChanged, and
 * builds its world shape from a given pose.
 */
#include "engine/world/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void SphereCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

Detail::ColliderShape SphereCollider::ShapeFor(const Vector3& position, const Quaternion& rotation, const Vector3& scale) const {
    Detail::ColliderShape shape;
    shape.kind = Detail::ColliderShape::Kind::Sphere;
    shape.center = position + rotation * Vector3::Scale(center_, scale);
    shape.rotation = rotation;
    // Scale (1, -3, 2) gives 3, so a radius of 0.5 becomes 1.5 in the world.
    const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    shape.radius = std::fabs(radius_) * largest;
    return shape;
}

} // namespace Engine
