#pragma once
// The event system: the one current hub of UI input. Several may exist (a panel scene brings its
// own); the first enabled one is current until it is disabled or destroyed, and only the current one
// runs its input module (the first enabled BaseInputModule on its object) in its frame step. It keeps
// the selected object (deselect, then select events), raycasts all enabled raycasters under a pointer
// and sorts the hits front to back (RaycastComparer), and answers whether a pointer is over an object.

#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/ui/events/RaycastResult.h"

namespace Engine {
class Scene;
}

namespace Engine::UI {

class BaseEventData;
class BaseInputModule;
class PointerEventData;

/// The hub of UI input (see the top of this header).
class EventSystem : public Behaviour {
    ENGINE_COMPONENT(EventSystem, Behaviour)
    static void Reflect(::Engine::TypeBuilder<EventSystem>& builder);

public:
    EventSystem() = default;

    /// The current event system (empty without an enabled one).
    static Ref<EventSystem> current();
    /// Makes an enabled event system current. ArgumentException for one that is not enabled.
    static void SetCurrent(const Ref<EventSystem>& eventSystem);
    /// The enabled event systems, the current first.
    static std::vector<Ref<EventSystem>> enabledEventSystems();
    /// Every event system in a scene, inactive or disabled ones too, in hierarchy order.
    static std::vector<Ref<EventSystem>> FindInScene(const Scene& scene);

    /// Front to back: event camera depth, sort order priority, render order priority (each only
    /// between different raycasters), sorting layer, sorting order, depth, distance, index.
    static bool RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs);

    /// Clears the list, appends the hits of every enabled raycaster and sorts them front to back.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) const;

    Ref<SceneObject> currentSelectedGameObject() const { return selected_; }
    Ref<SceneObject> firstSelectedGameObject() const { return m_FirstSelected; }
    void SetFirstSelectedGameObject(const Ref<SceneObject>& value) { m_FirstSelected = value; }
    /// Sends deselect to the old object and select to the new one. InvalidOperationException when
    /// called from a select or deselect handler.
    void SetSelectedGameObject(const Ref<SceneObject>& selected, BaseEventData& eventData);
    void SetSelectedGameObject(const Ref<SceneObject>& selected);
    /// Whether a select or deselect is being sent.
    bool alreadySelecting() const { return selecting_; }

    /// Pixels a pointer must move from its press before a drag begins.
    std::int32_t pixelDragThreshold() const { return m_DragThreshold; }
    /// ArgumentOutOfRangeException for a negative value.
    void SetPixelDragThreshold(std::int32_t value);
    bool sendNavigationEvents() const { return m_sendNavigationEvents; }
    void SetSendNavigationEvents(bool value) { m_sendNavigationEvents = value; }

    /// The input module the system runs (the first enabled one on its object).
    Ref<BaseInputModule> currentInputModule() const;
    /// Whether the pointer (-1 the left mouse button, else a finger id) is over an object that takes
    /// pointer events.
    bool IsPointerOverGameObject(std::int32_t pointerId = -1) const;

protected:
    void EnableStep() override;
    void DisableStep() override;
    void FrameStep() override;

private:
    Ref<SceneObject> m_FirstSelected;
    bool m_sendNavigationEvents = true;
    std::int32_t m_DragThreshold = 10;

    Ref<SceneObject> selected_;
    bool selecting_ = false;
    bool firstSelectionDone_ = false;
};

} // namespace Engine::UI
