/*
 * Looks up a hit's transform and rigid body through its collider at the time of the call, so both
 * are empty once the collider is gone.
 */
#include "engine/world/physics/RaycastHit.h"

#include "engine/object/Transform.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/Rigidbody.h"

namespace Engine {

Ref<Transform> RaycastHit::transform() const {
    const Collider* hit = collider.TryGet();
    return hit == nullptr ? Ref<Transform>() : hit->transform();
}

Ref<Rigidbody> RaycastHit::rigidbody() const {
    const Collider* hit = collider.TryGet();
    return hit == nullptr ? Ref<Rigidbody>() : hit->attachedRigidbody();
}

} // namespace Engine
