#pragma once
// A scene as a value handle: it names a scene container of the engine by handle and knows when
// that scene is gone (IsValid turns false once the scene has been unloaded). Copy it freely.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Object.h"

namespace Engine {

class SceneObject;

/// A handle to a scene container (loaded, being loaded, or the kept-across-loads scene).
class Scene {
public:
    static void Reflect(TypeBuilder<Scene>& builder);

    /// The invalid scene.
    Scene() = default;

    /// The scene of a handle (the invalid scene when there is none).
    static Scene FromHandle(std::int32_t handle) { return Scene(handle); }

    /// Whether the handle names an existing scene (loaded or being loaded).
    bool IsValid() const;
    /// The scene's name; empty when invalid.
    std::string name() const;
    /// The engine's number for the scene, unique in the run; 0 for the invalid scene.
    std::int32_t handle() const { return handle_; }
    /// Whether the scene has finished loading and is not yet unloaded.
    bool isLoaded() const;
    /// The number of root objects.
    std::int32_t rootCount() const;
    /// The root objects in order.
    std::vector<Ref<SceneObject>> GetRootSceneObjects() const;

    friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }

private:
    friend class SceneRegistry;
    friend class SceneObject;
    explicit Scene(std::int32_t handle) : handle_(handle) {}

    std::int32_t handle_ = 0;
};

} // namespace Engine
