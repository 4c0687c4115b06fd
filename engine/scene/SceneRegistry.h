#pragma once
// The engine's scene services: the loaded scenes in index order, the active scene (new root
// objects go there), empty scenes made at run time, moving root objects between scenes, the
// kept-across-loads scene, and loads and unloads as operations.
//
// Operations complete in the operations pass of a later frame (see Application), never inside
// the call that starts them, so callers can always attach their handlers first:
// - UnloadSceneAsync: the scene's objects are destroyed (disable and destruction steps), the scene
//   is removed, and the operation completes; when it was active, the first remaining scene becomes
//   active. Unloading an invalid or unloaded scene, the kept-across-loads scene or the last loaded
//   scene fails the operation. A second unload of a scene already being unloaded gets the first
//   operation.
// - LoadSceneAsync: asks the installed ISceneLoader (the data-file reader). An empty name, a name
//   the loader does not know or a missing loader fails the operation; a file that does not fit
//   fails it with the loader's message. Single mode unloads every other loaded scene after the new
//   one has loaded and makes the new one active.
//
// The kept-across-loads scene ("DontDestroyOnLoad") holds the objects given to
// Object::DontDestroyOnLoad. It is not counted among the loaded scenes, is never active, and no
// load or unload touches it. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/lang/Event.h"
#include "engine/object/Object.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/Scene.h"

namespace Engine {

class AsyncOperation;
class ISceneLoader;
class SceneObject;

/// The engine's scene services (see the top of this header).
class SceneRegistry {
public:
    /// The name of the kept-across-loads scene.
    static constexpr std::string_view kKeptSceneName = "DontDestroyOnLoad";
    /// The name of the empty scene the engine starts with.
    static constexpr std::string_view kFirstSceneName = "Untitled";

    /// The number of loaded scenes.
    static std::int32_t sceneCount();
    /// The loaded scene at an index; ArgumentOutOfRangeException outside 0..sceneCount-1.
    static Scene GetSceneAt(std::int32_t index);
    /// The first loaded scene of that exact name, or the invalid scene.
    static Scene GetSceneByName(std::string_view name);
    /// The scene that new root objects join.
    static Scene GetActiveScene();
    /// Makes a loaded scene active; false (and no change) for any other scene.
    static bool SetActiveScene(const Scene& scene);
    /// A new, empty, loaded scene at the end of the list. ArgumentException for an empty name or the
    /// name of a loaded scene.
    static Scene CreateScene(const std::string& name);
    /// Moves a root object (with its descendants) into a loaded scene or one being loaded.
    /// ArgumentException when the object is not a root object or the scene is not valid.
    static void MoveSceneObjectToScene(const Ref<SceneObject>& sceneObject, const Scene& scene);
    /// The kept-across-loads scene.
    static Scene KeptAcrossLoadsScene();

    /// Unloads a scene (see the top of this header).
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const Scene& scene);
    /// Unloads the first loaded scene of that name.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    /// Loads a scene by name through the installed loader (see the top of this header).
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);

    /// Installs the loader that fills scenes from files (not owned; null removes it).
    static void SetSceneLoader(ISceneLoader* loader);
    static ISceneLoader* SceneLoader();

    /// Raised when a load has filled its scene, before its operation completes.
    static Event<Scene, LoadSceneMode>& sceneLoaded();
    /// Raised when a scene has been unloaded (the handle is then no longer valid).
    static Event<Scene>& sceneUnloaded();
    /// Raised when the active scene changes: the previous and the new scene.
    static Event<Scene, Scene>& activeSceneChanged();

private:
    friend class Application;
    friend class Object;
    /// Removes every scene and starts again with one empty active scene (engine reset; no steps run).
    static void Reset();
    /// Moves a root object into the kept-across-loads scene.
    static void KeepAcrossLoads(SceneObject& root);
};

} // namespace Engine
