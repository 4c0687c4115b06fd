#pragma once
// Panel scenes: scenes whose roots are canvases, loaded beside the running scenes. A panel authored
// with its own event system brings it along; the first enabled event system stays current (see
// EventSystem), and the extra ones stay findable here until the UI manager destroys them. UI made at
// run time goes into an empty scene made for it.

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Scene.h"

namespace Engine {
class AsyncOperation;
}

namespace Engine::UI {

class Canvas;
class EventSystem;

/// Loading and making UI scenes (see the top of this header).
class PanelScenes {
public:
    PanelScenes() = delete;

    /// Loads a panel scene beside the loaded ones.
    static std::shared_ptr<AsyncOperation> LoadPanelSceneAsync(const std::string& name);
    /// A new, empty, loaded scene for UI made at run time. ArgumentException for an empty name or
    /// the name of a loaded scene.
    static Scene CreateEmptyScene(const std::string& name);
    /// The event systems a scene brought (inactive and disabled ones too), in hierarchy order.
    static std::vector<Ref<EventSystem>> EventSystemsOf(const Scene& scene);
    /// The canvases on a scene's root objects, in root order.
    static std::vector<Ref<Canvas>> RootCanvasesOf(const Scene& scene);
};

} // namespace Engine::UI
