/*
 * Keeps the list of colliders that count as part of a touchable object, and tells whether a given
 * collider is among them. The list exists twice: the reflected array, filled from authored data,
 * and a working list that the queries and edits go through. Colliders() turns the first into the
 * second when first needed, so code here must reach the working list through it.
 */
#include "framework/services/touch/TouchableObject.h"

#include <algorithm>

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace Kestrune {

// Only authored settings are reflected. The working collider list and the last interaction time
// are left out, as they are run-time state.
void TouchableObject::Reflect(Engine::TypeBuilder<TouchableObject>& builder) {
    builder.Field("linkedBehaviour", &TouchableObject::linkedBehaviour);
    builder.Field("touchLayerMask", &TouchableObject::touchLayerMask);
    builder.Field("colliders", &TouchableObject::colliders);
    builder.Field("validTouchPhase", &TouchableObject::validTouchPhase);
    builder.Field("requiresDoubleTap", &TouchableObject::requiresDoubleTap);
    builder.Field("doesNotRequireSingleTapAndLift", &TouchableObject::doesNotRequireSingleTapAndLift);
    builder.Field("touchMode", &TouchableObject::touchMode);
    builder.Field("pressureTouchPhase", &TouchableObject::pressureTouchPhase);
    builder.Field("castEventToParentClass", &TouchableObject::castEventToParentClass);
    builder.Field("parentClassName", &TouchableObject::parentClassName);
}

// A working list that exists but is empty still counts as built, so the authored array is not read
// again by this method.
std::vector<Engine::Ref<Engine::Collider>>& TouchableObject::Colliders() {
    if (!colliderList) {
        colliderList = colliders;
        colliders.clear();
    }
    return *colliderList;
}

bool TouchableObject::IsLinkedToCollider(const Engine::Ref<Engine::Collider>& collider) {
    if (!collider) return false;
    const auto& list = Colliders();
    return std::any_of(list.begin(), list.end(), [&collider](const Engine::Ref<Engine::Collider>& entry) { return entry && entry == collider; });
}

void TouchableObject::AddColliderLink(const Engine::Ref<Engine::Collider>& collider) {
    if (!IsLinkedToCollider(collider)) Colliders().push_back(collider);
}

// Going through Colliders() builds the list before emptying it, so authored colliders cannot
// return on the next call.
void TouchableObject::RemoveAllColliderLinks() { Colliders().clear(); }

void TouchableObject::SetColliders(const std::vector<Engine::Ref<Engine::Collider>>& array) {
    colliders = array;
    colliderList = array;
}

void TouchableObject::SyncInspectorColliders() { colliderList = colliders; }

// Example: this object has a child A with a collider, and a child B with a collider and its own
// TouchableObject. A's collider is taken, while B's is left to B.
void TouchableObject::CacheAllChildColliders() {
    std::vector<Engine::Ref<Engine::Collider>> found;
    for (const Engine::Ref<Engine::Collider>& collider : sceneObject()->GetComponentsInChildren<Engine::Collider>(true)) {
        // The nearest touchable object at or above the collider's object.
        Engine::Ref<TouchableObject> nearest;
        // The walk starts at the collider's own object and stops at the first touchable object
        // found, or past the root.
        for (Engine::Ref<Engine::Transform> at = collider->sceneObject()->transform(); at && !nearest; at = at->parent())
            nearest = at->sceneObject()->GetComponent<TouchableObject>();
        if (nearest.TryGet() == this) found.push_back(collider);
    }
    colliderList = found;
    colliders = found;
}

void TouchableObject::EnableColliders(bool enable) {
    // Entries may be absent, so each is tested before use.
    for (const Engine::Ref<Engine::Collider>& collider : Colliders())
        if (collider) collider->SetEnabled(enable);
}

} // namespace Kestrune
