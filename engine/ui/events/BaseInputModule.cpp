/*
 * Gives input modules the steps that turn a raycast hit into hover events. A module picks the
 * first valid hit and passes its object to HandlePointerExitAndEnter, which compares it with the
 * object entered before. The pointer's event data carries the state between calls: `pointerEnter`
 * is the innermost object and `hovered` lists the objects that were sent an enter and not yet an
 * exit.
 */
#include "engine/ui/events/BaseInputModule.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine::UI {

Ref<EventSystem> BaseInputModule::eventSystem() const { return GetComponent<EventSystem>(); }

// Does no sorting, so the order of the candidates decides.
RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
    for (const RaycastResult& candidate : candidates)
        if (candidate.gameObject) return candidate;
    return RaycastResult();
}

// Climbs from `first` outwards and tests each step against the whole chain of `second`, so the
// first match is the nearest. If one object is above the other, it is itself the result.
Ref<SceneObject> BaseInputModule::FindCommonRoot(const Ref<SceneObject>& first, const Ref<SceneObject>& second) {
    if (!first || !second) return {};
    for (Ref<Transform> a = first->transform(); a; a = a->parent())
        for (Ref<Transform> b = second->transform(); b; b = b->parent())
            if (a == b) return a->sceneObject();
    return {};
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& currentPointerData, const Ref<SceneObject>& newEnterTarget) {
    // Nothing entered now, or nothing before: every hovered object is left.
    if (!newEnterTarget || !currentPointerData.pointerEnter) {
        // A copy, because the handlers receive the event data that owns the list.
        const std::vector<Ref<SceneObject>> hovered = currentPointerData.hovered;
        for (const Ref<SceneObject>& object : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(currentPointerData); });
        currentPointerData.hovered.clear();
        if (!newEnterTarget) {
            currentPointerData.pointerEnter = {};
            return;
        }
    }
    if (currentPointerData.pointerEnter == newEnterTarget) return;

    // Empty when nothing was entered before or the objects share no ancestor; both climbs then run
    // up to the root.
    const Ref<SceneObject> commonRoot = FindCommonRoot(currentPointerData.pointerEnter, newEnterTarget);
    if (currentPointerData.pointerEnter) {
        for (Ref<Transform> at = currentPointerData.pointerEnter->transform(); at; at = at->parent()) {
            const Ref<SceneObject> object = at->sceneObject();
            // Shared objects stay hovered and hear nothing. Moving from button A to button B in
            // one panel sends an exit to A and an enter to B, but none to the panel.
            if (commonRoot && object == commonRoot) break;
            ExecuteEvents::Execute<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(currentPointerData); });
            auto& hovered = currentPointerData.hovered;
            hovered.erase(std::remove(hovered.begin(), hovered.end(), object), hovered.end());
        }
    }
    // Changed between the two climbs, so exit handlers still see the old object and enter handlers
    // see the new one.
    currentPointerData.pointerEnter = newEnterTarget;
    for (Ref<Transform> at = newEnterTarget->transform(); at; at = at->parent()) {
        const Ref<SceneObject> object = at->sceneObject();
        // When the pointer moves from a child to its parent, the parent is the common root, so
        // this ends at once without a second enter.
        if (commonRoot && object == commonRoot) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(currentPointerData); });
        currentPointerData.hovered.push_back(object);
    }
}

} // namespace Engine::UI
