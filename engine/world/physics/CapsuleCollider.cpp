/*
 * Stores a local capsule and converts it to a world segment with a radius. Each setter reports its
 * change through ShapeChanged.
 */
#include "engine/world/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/lang/Exception.h"

namespace Engine {

void CapsuleCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    const auto axis = static_cast<std::int32_t>(direction);
    // An enum can hold a cast integer outside its names; such a value would later index past a
    // vector's three components.
    if (axis < 0 || axis > 2) throw ArgumentOutOfRangeException("direction", "The capsule's axis is X (0), Y (1) or Z (2).");
    direction_ = direction;
    ShapeChanged();
}

Detail::ColliderShape CapsuleCollider::ShapeFor(const Vector3& position, const Quaternion& rotation, const Vector3& scale) const {
    Detail::ColliderShape shape;
    shape.kind = Detail::ColliderShape::Kind::Capsule;
    shape.center = position + rotation * Vector3::Scale(center_, scale);
    shape.rotation = rotation;
    const Vector3 magnitude(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z));
    const int a = static_cast<int>(direction_);
    // For axis Y this compares z and x. Scale (2, 3, 1) with radius 0.5 and height 2 gives radius
    // 1 and half segment 3 - 1 = 2.
    const float across = std::max(magnitude[(a + 1) % 3], magnitude[(a + 2) % 3]);
    shape.radius = std::fabs(radius_) * across;
    // The caps are part of the height, so the radius is taken off; at 0 both segment ends meet at
    // the centre.
    const float halfSegment = std::max(0.0f, std::fabs(height_) * magnitude[a] * 0.5f - shape.radius);
    Vector3 axis = Vector3::zero();
    axis[a] = 1.0f;
    const Vector3 worldAxis = rotation * axis;
    shape.segmentStart = shape.center - worldAxis * halfSegment;
    shape.segmentEnd = shape.center + worldAxis * halfSegment;
    return shape;
}

} // namespace Engine
