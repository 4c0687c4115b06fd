#pragma once
// The engine's record of one scene, shared by the scene registry and the object model.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AsyncOperation;
class SceneObject;

namespace Detail {

/// One scene container.
struct SceneData {
    std::int32_t handle = 0;
    std::string name;
    bool loaded = false;
    bool keptAcrossLoads = false;
    /// The root objects in order.
    std::vector<SceneObject*> roots;
    /// Set while an unload is queued.
    std::shared_ptr<AsyncOperation> unloadOperation;
};

/// The scene of a handle, or null when there is none (any more).
SceneData* FindScene(std::int32_t handle);
/// The active scene.
SceneData& ActiveScene();
/// Every scene whose objects are in the world, in order: the loaded scenes, then the kept one.
std::vector<SceneData*> WorldScenes();

} // namespace Detail
} // namespace Engine
