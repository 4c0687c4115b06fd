/*
 * Keeps one shared list of enabled event systems, whose first entry is the current one, and lets
 * only that one drive UI input. EnableStep appends to the list, DisableStep removes from it and
 * SetCurrent reorders it, so when the current system is disabled the next in line takes over. In
 * its frame step the current system makes its one-time first selection, then lets its input module
 * process. RaycastAll gathers hits from the raycasters and orders them with RaycastComparer, while
 * selection changes go through SetSelectedGameObject, which refuses nested calls.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/events/BaseInputModule.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/world/camera/Camera.h"

namespace Engine::UI {

namespace {

/// The enabled event systems in the order they became current candidates; the first is current.
std::vector<Ref<EventSystem>>& Enabled() {
    static std::vector<Ref<EventSystem>> list;
    // Purged on every access, so a destroyed system at the front cannot make current() answer
    // empty while a live one waits behind it.
    std::erase_if(list, [](const Ref<EventSystem>& system) { return !system; });
    return list;
}

} // namespace

void EventSystem::Reflect(TypeBuilder<EventSystem>& builder) {
    builder.Field("m_FirstSelected", &EventSystem::m_FirstSelected).Stored();
    builder.Field("m_sendNavigationEvents", &EventSystem::m_sendNavigationEvents).Stored();
    builder.Field("m_DragThreshold", &EventSystem::m_DragThreshold).Stored();
}

Ref<EventSystem> EventSystem::current() {
    auto& list = Enabled();
    return list.empty() ? Ref<EventSystem>() : list.front();
}

void EventSystem::SetCurrent(const Ref<EventSystem>& eventSystem) {
    auto& list = Enabled();
    const auto found = std::find(list.begin(), list.end(), eventSystem);
    if (!eventSystem || found == list.end())
        throw ArgumentException("Only an enabled event system can become current.", "eventSystem");
    // Moves the one entry to the front and keeps the order of the rest: with A, B, C and C chosen,
    // the list becomes C, A, B. The check above must come first, since found + 1 is invalid at the
    // end of the list.
    std::rotate(list.begin(), found, found + 1);
}

std::vector<Ref<EventSystem>> EventSystem::enabledEventSystems() { return Enabled(); }

std::vector<Ref<EventSystem>> EventSystem::FindInScene(const Scene& scene) {
    std::vector<Ref<EventSystem>> found;
    for (const Ref<SceneObject>& root : scene.GetRootSceneObjects())
        for (const Ref<EventSystem>& system : root->GetComponentsInChildren<EventSystem>(true)) found.push_back(system);
    return found;
}

bool EventSystem::RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs) {
    if (lhs.module != rhs.module) {
        const Ref<Camera> lhsCamera = lhs.module ? lhs.module->eventCamera() : Ref<Camera>();
        const Ref<Camera> rhsCamera = rhs.module ? rhs.module->eventCamera() : Ref<Camera>();
        if (lhsCamera && rhsCamera && lhsCamera != rhsCamera && lhsCamera->depth != rhsCamera->depth)
            return lhsCamera->depth > rhsCamera->depth;
        // Reached when either side has no camera or the depths are equal. An overlay canvas with
        // sorting order 0 beats a raycaster that keeps the base priority, the lowest int32, so its
        // hits come first. A hit without a module counts as 0.
        const std::int32_t lhsSort = lhs.module ? lhs.module->sortOrderPriority() : 0;
        const std::int32_t rhsSort = rhs.module ? rhs.module->sortOrderPriority() : 0;
        if (lhsSort != rhsSort) return lhsSort > rhsSort;
        const std::int32_t lhsRender = lhs.module ? lhs.module->renderOrderPriority() : 0;
        const std::int32_t rhsRender = rhs.module ? rhs.module->renderOrderPriority() : 0;
        if (lhsRender != rhsRender) return lhsRender > rhsRender;
    }
    if (lhs.sortingLayer != rhs.sortingLayer) return lhs.sortingLayer > rhs.sortingLayer;
    if (lhs.sortingOrder != rhs.sortingOrder) return lhs.sortingOrder > rhs.sortingOrder;
    // Depth is compared only between hits of the same raycaster; hits of different ones go on to
    // distance, nearer first.
    if (lhs.depth != rhs.depth && lhs.module == rhs.module) return lhs.depth > rhs.depth;
    if (lhs.distance != rhs.distance) return lhs.distance < rhs.distance;
    return lhs.index < rhs.index;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) const {
    raycastResults.clear();
    // A snapshot: a raycast may enable or disable raycasters.
    const std::vector<Ref<BaseRaycaster>> raycasters = BaseRaycaster::raycasters();
    // Checked again here because an earlier raycast in this loop may have disabled or destroyed a
    // raycaster in the snapshot.
    for (const Ref<BaseRaycaster>& raycaster : raycasters)
        if (raycaster && raycaster->isActiveAndEnabled()) raycaster->Raycast(eventData, raycastResults);
    // Stable, so hits that compare equal stay in the order they were appended.
    std::stable_sort(raycastResults.begin(), raycastResults.end(), &EventSystem::RaycastComparer);
}

void EventSystem::SetSelectedGameObject(const Ref<SceneObject>& selected, BaseEventData& eventData) {
    if (selecting_) throw InvalidOperationException("Attempting to select " + (selected ? selected->name() : std::string("nothing")) +
                                                    " while already selecting an object.");
    selecting_ = true;
    // Clears the flag on every way out, including the early return below and an exception from a
    // handler; otherwise all later selections would throw.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{selecting_};
    if (selected == selected_) return;
    const Ref<SceneObject> previous = selected_;
    ExecuteEvents::Execute<IDeselectHandler>(previous, [&](IDeselectHandler& handler) { handler.OnDeselect(eventData); });
    // Assigned between the two events: OnDeselect handlers still see the old object as selected,
    // OnSelect handlers the new one. If a deselect handler throws, the old selection stays.
    selected_ = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& handler) { handler.OnSelect(eventData); });
}

void EventSystem::SetSelectedGameObject(const Ref<SceneObject>& selected) {
    BaseEventData data;
    // The event data carries the object selected before the change, and the same data goes to both
    // the deselect and the select handlers.
    data.selectedObject = selected_;
    SetSelectedGameObject(selected, data);
}

void EventSystem::SetPixelDragThreshold(std::int32_t value) {
    if (value < 0) throw ArgumentOutOfRangeException("value", "The drag threshold cannot be negative.");
    m_DragThreshold = value;
}

// Looked up anew on each call, so enabling or disabling a module takes effect at the next call
// without any notice to the event system.
Ref<BaseInputModule> EventSystem::currentInputModule() const {
    for (const Ref<BaseInputModule>& module : GetComponents<BaseInputModule>())
        if (module && module->isActiveAndEnabled()) return module;
    return {};
}

bool EventSystem::IsPointerOverGameObject(std::int32_t pointerId) const {
    const Ref<BaseInputModule> module = currentInputModule();
    return module && module->IsPointerOverGameObject(pointerId);
}

void EventSystem::EnableStep() {
    Behaviour::EnableStep();
    // Added at the end, so a system enabled later does not displace the current one.
    Enabled().push_back(Ref<EventSystem>(this));
}

void EventSystem::DisableStep() {
    auto& list = Enabled();
    const Ref<EventSystem> self(this);
    list.erase(std::remove(list.begin(), list.end(), self), list.end());
    Behaviour::DisableStep();
}

void EventSystem::FrameStep() {
    Behaviour::FrameStep();
    if (current() != Ref<EventSystem>(this)) return;
    if (!firstSelectionDone_) {
        // Set before selecting, so the first selection is tried once even if a handler throws. It
        // is also set when m_FirstSelected is empty: a value assigned after this frame is not
        // selected by itself.
        firstSelectionDone_ = true;
        if (m_FirstSelected) SetSelectedGameObject(m_FirstSelected);
    }
    if (const Ref<BaseInputModule> module = currentInputModule()) module->Process();
}

} // namespace Engine::UI
