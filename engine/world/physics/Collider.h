#pragma once
// Base of the colliders: a shape on a scene object's transform (position, rotation and lossy scale)
// that ray casts hit and that takes part in trigger contacts (ITriggerListener). A collider is in
// the physics world while it is enabled and its object is active in the hierarchy; the world keeps
// its shape as of the last synchronisation (Physics.h says when that happens). The queries on the
// collider itself (bounds, ClosestPoint, ContainsPoint, Raycast) read the transform as it is now.

#include <cstdint>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/world/physics/ColliderShape.h"

namespace Engine {

class Rigidbody;
struct RaycastHit;

namespace Detail {
class PhysicsWorld;
} // namespace Detail

/// A shape that ray casts and trigger contacts see (see the top of this header).
class Collider : public Component {
    ENGINE_COMPONENT(Collider, Component)
    static void Reflect(::Engine::TypeBuilder<Collider>& builder);

public:
    /// Whether the collider takes part (true by default).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// A trigger reports contacts; ray casts hit it unless told to ignore triggers.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);
    /// The rigid body on this object or the nearest ancestor, or empty.
    Ref<Rigidbody> attachedRigidbody() const;

    /// The world-aligned box around the shape; an empty box at the origin while the collider is
    /// disabled or its object inactive.
    Bounds bounds() const;
    /// The collider's point nearest to `position` (the position itself when it lies inside).
    Vector3 ClosestPoint(const Vector3& position) const;
    /// Whether the point lies inside or on the shape.
    bool ContainsPoint(const Vector3& point) const;
    /// A ray cast against this collider alone (disabled or inactive: never hits). A ray that starts
    /// inside the shape does not hit it.
    bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;

    /// The shape in world space for the transform as it is now.
    Detail::ColliderShape WorldShape() const;

protected:
    Collider() = default;

    /// The shape for a transform of this position, rotation and scale.
    virtual Detail::ColliderShape ShapeFor(const Vector3& position, const Quaternion& rotation, const Vector3& scale) const = 0;
    /// A subclass changed its shape's parameters.
    void ShapeChanged();

private:
    friend class Detail::PhysicsWorld;

    void Attached(const Detail::ComponentTraits& traits) override;
    void ObjectActivityChanged() override;
    void BeginDestruction() override;
    /// Enters or leaves the physics world to match the flags.
    void SyncMembership();
    bool Live() const;

    bool enabled_ = true;
    bool isTrigger_ = false;
    bool destroying_ = false;
    /// The place in the physics world, -1 when not in it.
    std::int32_t worldIndex_ = -1;
};

} // namespace Engine
