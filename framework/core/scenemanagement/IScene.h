#pragma once

#include <string>
#include <vector>

#include "engine/object/Ref.h"

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Kestrune::SceneManagement {

/// A scene seen through the scene manager (SceneManager::IScene): its name and root objects,
/// moving root objects in, making objects in it, unloading, persisting, showing and hiding it.
class IScene {
public:
    virtual ~IScene() = default;

    /// The scene's name.
    virtual std::string Name() const = 0;
    /// The scene's root objects in order.
    virtual std::vector<Engine::Ref<Engine::SceneObject>> RootSceneObjectList() const = 0;
    /// Moves each given root object (with its descendants) into the scene.
    virtual void TransferRootSceneObjects(const std::vector<Engine::Ref<Engine::SceneObject>>& rootSceneObjectList) = 0;
    /// A new root object named "Game Object" in the scene.
    virtual Engine::Ref<Engine::SceneObject> CreateSceneObject() = 0;
    /// A new root object of that name in the scene.
    virtual Engine::Ref<Engine::SceneObject> CreateSceneObject(const std::string& name) = 0;
    /// Unloads the scene, destroying its root objects first when asked to.
    virtual void Unload(bool destroySceneObjects) = 0;
    /// Keeps the scene across scene changes.
    virtual void Persist() = 0;
    /// Hides (false) or shows again (true) the scene's root objects.
    virtual void SetActive(bool active) = 0;
};

} // namespace Kestrune::SceneManagement
