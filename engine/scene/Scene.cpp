/*
 * Answers questions about a scene by looking its handle up in the engine's records on every call.
 * Nothing is cached, so a handle whose scene is gone yields false, zero or an empty result.
 */
#include "engine/scene/Scene.h"

#include "engine/object/SceneObject.h"
#include "engine/scene/SceneData.h"

namespace Engine {

bool Scene::IsValid() const { return Detail::FindScene(handle_) != nullptr; }

std::string Scene::name() const {
    const Detail::SceneData* data = Detail::FindScene(handle_);
    return data != nullptr ? data->name : std::string();
}

bool Scene::isLoaded() const {
    const Detail::SceneData* data = Detail::FindScene(handle_);
    return data != nullptr && data->loaded;
}

std::int32_t Scene::rootCount() const {
    const Detail::SceneData* data = Detail::FindScene(handle_);
    return data != nullptr ? static_cast<std::int32_t>(data->roots.size()) : 0;
}

std::vector<Ref<SceneObject>> Scene::GetRootSceneObjects() const {
    const Detail::SceneData* data = Detail::FindScene(handle_);
    if (data == nullptr) return {};
    // A snapshot: later changes to the scene's root list do not reach it.
    return std::vector<Ref<SceneObject>>(data->roots.begin(), data->roots.end());
}

} // namespace Engine
