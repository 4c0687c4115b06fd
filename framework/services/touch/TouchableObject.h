#pragma once
// Marks colliders of a scene object as touchable and names the behaviour that reacts when a touch
// hits one of them. Owned by the touch manager, which registers it from loaded asset scenes and
// runs its hit test when a single touch begins, continues and lifts (TouchManager.h). It reacts
// through ITouchableBehaviourExtended or ITouchableBehaviour on the linked behaviour, else through
// the touched notification made for the behaviour's class (NotificationTouchableObjectInteraction.h).

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/TouchPhase.h"
#include "engine/object/Ref.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/LayerMask.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "framework/core/managers/ManagedBehaviour.h"
#include "framework/services/touch/TouchManager.h"

namespace Kestrune {

/// A touchable object (see the top of this header).
class TouchableObject : public ManagedBehaviour<TouchManager> {
    ENGINE_COMPONENT(TouchableObject, ManagedBehaviour<TouchManager>)
    static void Reflect(Engine::TypeBuilder<TouchableObject>& builder);

public:
    enum class TouchMode { NonPressure = 0, Pressure = 1, Both = 2 };
    enum class PressureTouchPhase { Began = 0, Ended = 1 };

    /// The behaviour that reacts.
    const Engine::Ref<EngineWrapper::EngineBehaviour>& LinkedBehaviour() const { return linkedBehaviour; }
    void SetLinkedBehaviour(const Engine::Ref<EngineWrapper::EngineBehaviour>& behaviour) { linkedBehaviour = behaviour; }
    Engine::LayerMask TouchLayerMask() const { return touchLayerMask; }
    void SetTouchLayerMask(Engine::LayerMask mask) { touchLayerMask = mask; }
    Engine::TouchPhase ValidTouchPhase() const { return validTouchPhase; }
    void SetValidTouchPhase(Engine::TouchPhase phase) { validTouchPhase = phase; }
    void ChangeValidTouchPhase(Engine::TouchPhase phase) { validTouchPhase = phase; }
    bool RequiresDoubleTap() const { return requiresDoubleTap; }
    /// The scaled time of the last first tap of a double tap; negative infinity before any tap.
    float LastValidInteractionTime() const { return lastValidInteractionTime_; }
    void SetLastValidInteractionTime(float time) { lastValidInteractionTime_ = time; }
    bool DoesNotRequireSingleTapAndLift() const { return doesNotRequireSingleTapAndLift; }
    void SetDoesNotRequireSingleTapAndLift(bool value) { doesNotRequireSingleTapAndLift = value; }
    TouchMode ValidTouchMode() const { return touchMode; }
    PressureTouchPhase ValidPressureTouchPhase() const { return pressureTouchPhase; }
    bool CastEventToParentClass() const { return castEventToParentClass; }
    const std::string& ParentClassName() const { return parentClassName; }

    /// The working list; built from the authored array on first use, which is then dropped.
    std::vector<Engine::Ref<Engine::Collider>>& Colliders();
    /// False for an absent collider; else whether a present entry of Colliders is that collider.
    bool IsLinkedToCollider(const Engine::Ref<Engine::Collider>& collider);
    /// Appends the collider unless already linked.
    void AddColliderLink(const Engine::Ref<Engine::Collider>& collider);
    void RemoveAllColliderLinks();
    /// The array becomes the authored array and, copied, the working list.
    void SetColliders(const std::vector<Engine::Ref<Engine::Collider>>& array);
    /// The working list becomes a copy of the authored array.
    void SyncInspectorColliders();
    /// The working list becomes the colliders of this object and its children, inactive ones
    /// included, whose nearest touchable object (own object or closest ancestor) is this one; the
    /// authored array becomes a copy of it.
    void CacheAllChildColliders();
    /// Enables or disables every collider of Colliders.
    void EnableColliders(bool enable);

    /// Authored, in data-file order.
    Engine::Ref<EngineWrapper::EngineBehaviour> linkedBehaviour;
    Engine::LayerMask touchLayerMask{-1};
    std::vector<Engine::Ref<Engine::Collider>> colliders;
    Engine::TouchPhase validTouchPhase = Engine::TouchPhase::Ended;
    bool requiresDoubleTap = false;
    bool doesNotRequireSingleTapAndLift = false;
    TouchMode touchMode = TouchMode::NonPressure;
    PressureTouchPhase pressureTouchPhase = PressureTouchPhase::Began;
    bool castEventToParentClass = false;
    std::string parentClassName;

private:
    // No tap yet: a first tap early in the run must not read as the second of a double tap.
    float lastValidInteractionTime_ = -std::numeric_limits<float>::infinity();
    std::optional<std::vector<Engine::Ref<Engine::Collider>>> colliderList;
};

} // namespace Kestrune
