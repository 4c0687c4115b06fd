#pragma once
// A box collider: a box of `size` around the local point `center`, turned and scaled with its
// transform.

#include "engine/world/physics/Collider.h"

namespace Engine {

/// A box-shaped collider.
class BoxCollider : public Collider {
    ENGINE_COMPONENT(BoxCollider, Collider)
    static void Reflect(::Engine::TypeBuilder<BoxCollider>& builder);

public:
    BoxCollider() = default;

    /// The box's centre in local space.
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    /// The box's full size in local space (1, 1, 1 by default); negative sizes count as positive.
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& size);

protected:
    Detail::ColliderShape ShapeFor(const Vector3& position, const Quaternion& rotation, const Vector3& scale) const override;

private:
    Vector3 center_ = Vector3::zero();
    Vector3 size_ = Vector3::one();
};

} // namespace Engine
