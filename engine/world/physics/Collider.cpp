/*
 * Keeps a collider's place in the physics world in line with its enabled flag, its destruction and
 * its object's activity. Events that can change one of these end in SyncMembership, which compares
 * Live() with worldIndex_ and calls Enter or Leave only when they disagree. The geometric queries
 * build a fresh world-space shape from the transform and leave the arithmetic to ColliderShape.
 */
#include "engine/world/physics/Collider.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/world/physics/PhysicsWorld.h"
#include "engine/world/physics/RaycastHit.h"
#include "engine/world/physics/Rigidbody.h"

namespace Engine {

void Collider::SetEnabled(bool enabled) {
    enabled_ = enabled;
    SyncMembership();
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger_ == isTrigger) return;
    isTrigger_ = isTrigger;
    // A collider outside the world has index -1 and nothing to refresh there.
    if (worldIndex_ >= 0) Detail::PhysicsWorld::Changed(*this);
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
    if (!sceneObject()) return {};
    return GetComponentInParent<Rigidbody>(true);
}

Detail::ColliderShape Collider::WorldShape() const {
    const Ref<Transform> own = transform();
    return ShapeFor(own->position(), own->rotation(), own->lossyScale());
}

Bounds Collider::bounds() const { return Live() ? WorldShape().WorldBounds() : Bounds(); }

Vector3 Collider::ClosestPoint(const Vector3& position) const { return WorldShape().ClosestPoint(position); }

bool Collider::ContainsPoint(const Vector3& point) const { return WorldShape().Contains(point); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    if (!Live()) return false;
    float distance = 0.0f;
    Vector3 normal;
    if (!WorldShape().Raycast(ray, maxDistance, distance, normal)) return false;
    // hitInfo is filled only from here on, so a miss leaves the caller's values as they were.
    hitInfo.point = ray.GetPoint(distance);
    hitInfo.normal = normal;
    hitInfo.distance = distance;
    hitInfo.collider = Ref<Collider>(const_cast<Collider*>(this));
    return true;
}

void Collider::ShapeChanged() {
    if (worldIndex_ >= 0) Detail::PhysicsWorld::Changed(*this);
}

void Collider::Attached(const Detail::ComponentTraits&) { SyncMembership(); }

void Collider::ObjectActivityChanged() { SyncMembership(); }

void Collider::BeginDestruction() {
    // Must be set before the sync: it makes Live() false even if the collider is still enabled on
    // an active object, so the world lets go of it.
    destroying_ = true;
    SyncMembership();
}

bool Collider::Live() const {
    if (!enabled_ || destroying_) return false;
    const SceneObject* object = sceneObject().TryGet();
    return object != nullptr && object->activeInHierarchy();
}

void Collider::SyncMembership() {
    const bool live = Live();
    if (live && worldIndex_ < 0) Detail::PhysicsWorld::Enter(*this);
    else if (!live && worldIndex_ >= 0) Detail::PhysicsWorld::Leave(*this);
}

} // namespace Engine
