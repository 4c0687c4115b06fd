/*
 * Loads, creates and searches panel scenes by forwarding to the scene registry and the event
 * system; it keeps no state of its own.
 */
#include "engine/ui/events/PanelScenes.h"

#include "engine/runtime/AsyncOperation.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine::UI {

std::shared_ptr<AsyncOperation> PanelScenes::LoadPanelSceneAsync(const std::string& name) {
    // Additive, so the scenes already running stay loaded.
    return SceneRegistry::LoadSceneAsync(name, LoadSceneMode::Additive);
}

Scene PanelScenes::CreateEmptyScene(const std::string& name) { return SceneRegistry::CreateScene(name); }

std::vector<Ref<EventSystem>> PanelScenes::EventSystemsOf(const Scene& scene) { return EventSystem::FindInScene(scene); }

std::vector<Ref<Canvas>> PanelScenes::RootCanvasesOf(const Scene& scene) {
    std::vector<Ref<Canvas>> canvases;
    // Looks at the root objects alone: a canvas deeper in the hierarchy is not returned, and a
    // root without one is skipped.
    for (const Ref<SceneObject>& root : scene.GetRootSceneObjects())
        if (const Ref<Canvas> canvas = root->GetComponent<Canvas>()) canvases.push_back(canvas);
    return canvases;
}

} // namespace Engine::UI
