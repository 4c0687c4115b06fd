/*
 * Describes the physics types to the reflection system: each Reflect binds a type's members under
 * a name, and RegisterPhysicsTypes enters the types in the registry. The colliders and the body
 * are bound through getter and setter pairs, so a value set by name takes the same path as a call
 * from code. LayerMask and TagsAndLayers bind their public fields directly.
 */
#include "engine/world/physics/PhysicsTypes.h"

#include "engine/lang/Registry.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/CapsuleCollider.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/LayerMask.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/physics/Rigidbody.h"
#include "engine/world/physics/SphereCollider.h"
#include "engine/world/physics/TagsAndLayers.h"

namespace Engine {

void LayerMask::Reflect(TypeBuilder<LayerMask>& builder) { builder.Field("value", &LayerMask::value); }

void TagsAndLayers::Reflect(TypeBuilder<TagsAndLayers>& builder) {
    // Both lists are plain fields, so nothing is checked when they are filled; the rules are
    // applied by Validate, which Current calls after loading.
    builder.Field("tags", &TagsAndLayers::tags).Stored();
    builder.Field("layers", &TagsAndLayers::layers).Stored();
}

void Collider::Reflect(TypeBuilder<Collider>& builder) {
    builder.Property("enabled", &Collider::enabled, &Collider::SetEnabled).Stored();
    builder.Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger).Stored();
}

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& builder) {
    builder.Property("center", &BoxCollider::center, &BoxCollider::SetCenter).Stored();
    builder.Property("size", &BoxCollider::size, &BoxCollider::SetSize).Stored();
}

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& builder) {
    // Each setter here ends in ShapeChanged, which a direct write to the field would skip.
    builder.Property("center", &SphereCollider::center, &SphereCollider::SetCenter).Stored();
    builder.Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius).Stored();
}

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& builder) {
    builder.Property("center", &CapsuleCollider::center, &CapsuleCollider::SetCenter).Stored();
    builder.Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius).Stored();
    builder.Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight).Stored();
    builder.Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection).Stored();
}

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& builder) {
    builder.Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic).Stored();
}

// Collider is registered ahead of SphereCollider, which derives from it, and CapsuleDirection
// directly ahead of CapsuleCollider.
void RegisterPhysicsTypes(Registry& registry) {
    registry.Struct<LayerMask>();
    registry.Enum<QueryTriggerInteraction>(ENGINE_ENUM_NAMES(UseGlobal, Ignore, Collide));
    registry.Class<TagsAndLayers>();
    registry.Class<Collider>();
    registry.Class<BoxCollider>();
    registry.Class<SphereCollider>();
    registry.Enum<CapsuleDirection>(ENGINE_ENUM_NAMES(X, Y, Z));
    registry.Class<CapsuleCollider>();
    registry.Class<Rigidbody>();
}

} // namespace Engine
