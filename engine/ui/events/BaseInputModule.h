#pragma once
// The base of the input modules: turns the platform's input into events on the objects under the
// pointers, when its event system (on the same object) is current and runs it (Process).
// It holds the shared steps: the first hit of a raycast, and sending exit and enter events as a
// pointer moves from one object to another (exits from the old object up to the objects both share,
// then enters from the shared ones down to the new object).

#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/ui/events/RaycastResult.h"

namespace Engine::UI {

class BaseEventData;
class EventSystem;
class PointerEventData;

/// The base of the input modules (see the top of this header).
class BaseInputModule : public Behaviour {
    ENGINE_COMPONENT(BaseInputModule, Behaviour)

public:
    /// Turns this frame's input into events.
    virtual void Process() = 0;
    /// Whether the pointer is over an object that takes pointer events.
    virtual bool IsPointerOverGameObject(std::int32_t pointerId) const = 0;

    /// The event system on this object (empty without one).
    Ref<EventSystem> eventSystem() const;

    /// The first valid hit (an empty result without one).
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
    /// The nearest object that both are at or under (empty when none).
    static Ref<SceneObject> FindCommonRoot(const Ref<SceneObject>& first, const Ref<SceneObject>& second);

protected:
    BaseInputModule() = default;

    /// Exit and enter events for a pointer that is now over `newEnterTarget` (see the top of this header).
    void HandlePointerExitAndEnter(PointerEventData& currentPointerData, const Ref<SceneObject>& newEnterTarget);

    /// A scratch list for raycasts (one module raycasts once per pointer and frame).
    std::vector<RaycastResult> m_RaycastResultCache;
};

} // namespace Engine::UI
