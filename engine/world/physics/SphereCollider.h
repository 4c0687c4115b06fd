#pragma once
// A sphere collider: a sphere of `radius` around the local point `center`; the radius grows with
// the largest axis of the transform's scale.

#include "engine/world/physics/Collider.h"

namespace Engine {

/// A sphere-shaped collider.
class SphereCollider : public Collider {
    ENGINE_COMPONENT(SphereCollider, Collider)
    static void Reflect(::Engine::TypeBuilder<SphereCollider>& builder);

public:
    SphereCollider() = default;

    /// The centre in local space.
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    /// The radius in local units (0.5 by default); a negative radius counts as positive.
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    Detail::ColliderShape ShapeFor(const Vector3& position, const Quaternion& rotation, const Vector3& scale) const override;

private:
    Vector3 center_ = Vector3::zero();
    float radius_ = 0.5f;
};

} // namespace Engine
