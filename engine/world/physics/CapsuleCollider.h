#pragma once
// A capsule collider: a cylinder with half-sphere ends around the local point `center`, `height`
// long from end to end along the local axis `direction` (0 x, 1 y, 2 z) and `radius` wide. The
// height grows with the scale along that axis, the radius with the larger of the other two; a
// capsule no taller than its width is a sphere.

#include <cstdint>

#include "engine/world/physics/Collider.h"

namespace Engine {

/// A capsule-shaped collider.
class CapsuleCollider : public Collider {
    ENGINE_COMPONENT(CapsuleCollider, Collider)
    static void Reflect(::Engine::TypeBuilder<CapsuleCollider>& builder);

public:
    CapsuleCollider() = default;

    /// The centre in local space.
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    /// The radius (0.5 by default); a negative radius counts as positive.
    float radius() const { return radius_; }
    void SetRadius(float radius);
    /// The length from end to end (2 by default).
    float height() const { return height_; }
    void SetHeight(float height);
    /// The local axis: 0 x, 1 y (the default), 2 z; ArgumentOutOfRangeException otherwise.
    std::int32_t direction() const { return direction_; }
    void SetDirection(std::int32_t direction);

protected:
    Detail::ColliderShape ShapeFor(const Vector3& position, const Quaternion& rotation, const Vector3& scale) const override;

private:
    Vector3 center_ = Vector3::zero();
    float radius_ = 0.5f;
    float height_ = 2.0f;
    std::int32_t direction_ = 1;
};

} // namespace Engine
