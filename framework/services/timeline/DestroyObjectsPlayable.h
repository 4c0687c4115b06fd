#pragma once

#include <optional>
#include <vector>

#include "engine/animation/timeline/PlayableBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace Kestrune::Timeline {

/// Destroys scene objects when the clip starts, each once; then asks for unused assets to be unloaded.
class DestroyObjectsPlayable : public Engine::PlayableBehaviour {
public:
    void Setup(std::vector<Engine::Ref<Engine::SceneObject>> objects) { objectsToDestroy = std::move(objects); }
    void OnClipStart(const Engine::ClipFrameInfo& info) override;

    std::optional<std::vector<Engine::Ref<Engine::SceneObject>>> objectsToDestroy;
    /// How often the unloading was asked for.
    int unloadRequests = 0;
};

} // namespace Kestrune::Timeline
