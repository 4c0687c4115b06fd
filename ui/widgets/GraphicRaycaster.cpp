/*
 * Adds a result filter and panel membership to the engine's raycaster. Both Raycast overloads end
 * in the same filtered path, and the creation and destruction steps pair joining a panel with
 * leaving it.
 */
#include "ui/widgets/GraphicRaycaster.h"

#include <string>

#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "ui/widgets/UiPanel.h"

namespace Kestrune::Ui {

void GraphicRaycaster::Raycast(const Engine::UI::PointerEventData& eventData, std::vector<Engine::UI::RaycastResult>& resultAppendList) {
    Engine::UI::GraphicRaycaster::Raycast(eventData, resultAppendList);
    // The filter gets the caller's whole list, including entries that were in it before this
    // raycast.
    if (filterRaycastArrayDelegate) filterRaycastArrayDelegate(resultAppendList);
}

void GraphicRaycaster::Raycast(const Engine::Vector2& position, const Engine::Ref<Engine::UI::EventSystem>& eventSystem,
                               std::vector<Engine::UI::RaycastResult>& results) {
    static_cast<void>(eventSystem); // the pointer event carries no more than its position here
    Engine::UI::PointerEventData eventData;
    eventData.position = position;
    Raycast(eventData, results);
}

void GraphicRaycaster::CreationStep() {
    Engine::UI::GraphicRaycaster::CreationStep();
    UiPanel* panel = uiPanel.TryGet();
    if (panel == nullptr) {
        const Engine::Ref<Engine::SceneObject> object = sceneObject();
        Engine::Debug::LogWarning("GraphicRaycaster has no uiPanel: " + (object ? object->name() : std::string()), this);
        return;
    }
    // Remembered apart from uiPanel, which may be reassigned later, so that destruction leaves the
    // panel that was joined.
    joinedPanel = uiPanel;
    panel->OnRaycasterAdded(Engine::Ref<GraphicRaycaster>(this));
}

void GraphicRaycaster::DestructionStep() {
    // Nothing is removed when no panel was joined. The panel is told before the engine's own
    // destruction step runs.
    if (UiPanel* panel = joinedPanel.TryGet()) panel->OnRaycasterRemoved(Engine::Ref<GraphicRaycaster>(this));
    joinedPanel = nullptr;
    Engine::UI::GraphicRaycaster::DestructionStep();
}

void GraphicRaycaster::Reflect(Engine::TypeBuilder<GraphicRaycaster>& builder) { builder.Field("uiPanel", &GraphicRaycaster::uiPanel); }

} // namespace Kestrune::Ui
