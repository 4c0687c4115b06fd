#pragma once
// A capsule collider: a cylinder with half-sphere ends around the local point `center`, `height`
// long from end to end along the local axis `direction` (X 0, Y 1, Z 2) and `radius` wide. The
// height grows with the scale along that axis, the radius with the larger of the other two; a
// capsule no taller than its width is a sphere.

#include <cstdint>

#include "engine/world/physics/Collider.h"

namespace Engine {

/// The local axis a capsule runs along.
enum class CapsuleDirection : std::int32_t { X = 0, Y = 1, Z = 2 };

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
    /// The local axis (Y by default); ArgumentOutOfRangeException for a value that is no axis.
    CapsuleDirection direction() const { return direction_; }
    void SetDirection(CapsuleDirection direction);

protected:
    Detail::ColliderShape ShapeFor(const Vector3& position, const Quaternion& rotation, const Vector3& scale) const override;

private:
    Vector3 center_ = Vector3::zero();
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CapsuleDirection direction_ = CapsuleDirection::Y;
};

} // namespace Engine
