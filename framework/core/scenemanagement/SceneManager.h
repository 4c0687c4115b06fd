#pragma once
// The framework's scene manager (not the engine's SceneRegistry): it changes the main scene, queues
// additive scene loads and owns every scene it loads or creates, as a managed Scene.
//
// A scene change (LoadScene) loads the next scene additively and waits until that scene's initialiser
// has taken this manager over and activated it; then it unloads the old scene, releases assets that
// nothing references any more and runs the new initialiser's loading steps (EnterLoadingAssets):
// the prepare step, then the load step, then NotificationSceneTransitionComplete. A name that does
// not load ends the change at once: the handle ends Failed and the manager is Idle again.
//
// Additive loads run one at a time in request order. A load ends for the queue once nothing of it
// can arrive any more: after its completion (with the scene, or with null when it failed, e.g. an
// empty or unknown name), or, when cancelled while running, after the scene that still arrived has
// been unloaded again. A request cancelled while it waits leaves the queue at once.
//
// Non-persistent scenes are disposed at every scene change (a loaded one is then unloaded when the
// manager is activated again), persistent ones at the manager's shutdown.

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/Scene.h"
#include "framework/core/managers/ManagedObject.h"
#include "framework/core/managers/Manager.h"
#include "framework/core/scenemanagement/IScene.h"
#include "framework/core/scenemanagement/ISceneLoadHandle.h"
#include "framework/core/utilities/IPerformanceCounterHandle.h"

namespace Engine {
class AsyncOperation;
class SceneObject;
} // namespace Engine

namespace Kestrune {

/// The framework's scene manager (see the top of this header).
class SceneManager : public Manager {
    ENGINE_COMPONENT(SceneManager, Manager)
    static void Reflect(::Engine::TypeBuilder<SceneManager>& builder);

public:
    /// Where the manager is in a scene change. WaitingForActivation is never entered.
    enum class State {
        Idle = 0,
        LoadingScene = 1,
        WaitingForActivation = 2,
        Activated = 3,
        PreparingLoad = 4,
        LoadingAssets = 5,
    };

    /// A scene seen through the scene manager.
    using IScene = SceneManagement::IScene;
    /// The handle of a scene load.
    using ISceneLoadHandle = SceneManagement::ISceneLoadHandle;
    /// A scene owned by the manager (defined below).
    class Scene;
    /// One queued additive load (defined below).
    class AdditiveSceneLoader;

    /// The log category of the class.
    static inline const std::string LogCategory = "Kestrune.SceneManager";

    SceneManager();
    ~SceneManager() override;

    /// Whether a scene change or its loading steps are under way (the state is not Idle).
    bool Busy() const { return currentState != State::Idle; }
    /// The current initialiser's prepare step, run once when its scene is in place; it must call its
    /// callback once (false skips the load step). InvalidOperationException outside the initialiser's
    /// OnInitialise and when one is already set.
    void SetPrepareLoadAssetsAction(Engine::Action<Engine::Action<bool>> action);
    /// The current initialiser's load step, run once after the prepare step; it calls its callback
    /// when everything has loaded. The same rules as SetPrepareLoadAssetsAction.
    void SetLoadAssetsAction(Engine::Action<Engine::Action<>> action);
    /// The scene that was active when the manager first ran.
    const std::string& FirstSceneName() const { return firstSceneName_; }

    /// Changes the main scene to `sceneName` (see the top of this header); the handle is the new
    /// scene's managed Scene. InvalidOperationException unless Idle; ArgumentException for the
    /// current scene's name.
    std::shared_ptr<ISceneLoadHandle> LoadScene(const std::string& sceneName);
    /// Queues an additive load; `completionAction` gets the scene, or null when it did not load;
    /// `cancelAction` runs when the load is cancelled. The handle is the new managed Scene.
    /// ArgumentException when a load of that name is already waiting.
    std::shared_ptr<ISceneLoadHandle> LoadSceneAdditive(const std::string& sceneName,
                                                        Engine::Action<std::shared_ptr<IScene>> completionAction = nullptr,
                                                        Engine::Action<> cancelAction = nullptr);
    /// A new empty scene of that name as a loaded managed Scene, kept across scene changes when
    /// `persistent`, with the given root objects moved into it.
    std::shared_ptr<IScene> CreateScene(const std::string& name, bool persistent,
                                        const std::vector<Engine::Ref<Engine::SceneObject>>& transferObjectList = {});
    /// Makes a managed Scene the engine's active scene. ArgumentNullException for null,
    /// InvalidCastException for a scene that is not a SceneManager::Scene.
    void SetActiveScene(const std::shared_ptr<IScene>& scene);
    /// Whether a load of that name by this manager is in progress.
    bool IsManagedSceneLoad(const std::string& sceneName) const;
    /// For a scene the engine loaded without this manager: makes it the current scene and runs its
    /// loading steps as soon as its initialiser has set a load step.
    void OnSceneLoaded(const Engine::Scene& scene, Engine::LoadSceneMode mode);

protected:
    /// Runs the first scene's loading steps.
    Engine::Routine FirstFrameStep() override;
    /// The BaseManager activation, then the unload of the scenes disposed meanwhile; state Activated.
    void OnActivate(bool firstActivation) override;
    /// Unloads the scenes disposed so far, shuts down as a Manager (disposing the persistent scenes)
    /// and unloads those too.
    void OnShutdown() override;

private:
    /// The prepare step (when set), then the load step (when set), then the transition's end.
    void EnterLoadingAssets(const std::string& loadedSceneName);
    void OnPrepareLoadAssetsDone(const std::string& loadedSceneName, bool prepared,
                                 const std::shared_ptr<IPerformanceCounterHandle>& timing);
    void CompleteSceneTransition(const std::string& loadedSceneName, bool assetsLoaded,
                                 const std::shared_ptr<IPerformanceCounterHandle>& timing);
    /// The scene-change routine of LoadScene.
    Engine::Routine WaitForSceneLoad(std::string sceneName, Engine::Scene sceneToUnload,
                                     std::shared_ptr<Engine::AsyncOperation> loadingSceneOperation, std::shared_ptr<Scene> scene);
    /// Waits for a load step, then runs the loading steps of a scene loaded without this manager.
    Engine::Routine EnterLoadingAssetsWhenReady(Engine::Scene scene);
    /// The next waiting additive load becomes the running one; none running when nothing waits.
    void StartNextAdditiveSceneLoad();
    /// A cancelled request that is still waiting leaves the queue (a running one ends by itself).
    void RemoveCancelledAdditiveSceneLoad(const Scene* scene);
    /// Forgets one entry of that name in loadingSceneMap.
    void RemoveLoadingSceneName(const std::string& sceneName);
    /// Runs the unload steps of every scene queued for unloading, then empties the queue.
    void ProcessUnloadSceneList();
    /// The most recently loaded engine scene of that name, or the invalid scene.
    static Engine::Scene FindLoadedScene(const std::string& sceneName);

    State currentState = State::Idle;
    Engine::Scene currentScene;
    Engine::Action<Engine::Action<bool>> prepareLoadAssets;
    Engine::Action<Engine::Action<>> loadAssets;
    std::vector<std::shared_ptr<Scene>> unloadSceneList;
    std::string previousSceneName;
    std::vector<std::string> loadingSceneMap;
    std::string firstSceneName_;
    /// The waiting additive loads, in request order (their names are unique).
    std::vector<std::shared_ptr<AdditiveSceneLoader>> additiveSceneLoadersBySceneName;
    std::shared_ptr<AdditiveSceneLoader> currentAdditiveSceneLoader;
};

/// A scene loaded or created by the scene manager, owned by it, and the handle of its load.
class SceneManager::Scene : public ManagedObject<SceneManager>, public SceneManagement::IScene, public SceneManagement::ISceneLoadHandle {
    ENGINE_REFLECTED(Scene, ManagedObject<SceneManager>)
    ENGINE_INTERFACES(SceneManagement::IScene, SceneManagement::ISceneLoadHandle);

public:
    /// Where the scene is: arriving, arrived, unloaded, given up while arriving, or not arrived.
    enum class State {
        Loading = 0,
        Loaded = 1,
        Unloaded = 2,
        Cancelled = 3,
        Failed = 4,
    };

    /// A scene still loading; the manager fills it in.
    Scene() = default;

    /// The scene's state.
    State state() const { return state_; }

    /// "[Scene: name=<name>, state=<state>]".
    std::string ToString() const override;
    /// Disposal by the manager: a loading scene is cancelled; a loaded one is queued for unloading.
    void OnShutdown() override;

    /// The engine scene's name (kept once the engine scene is gone); empty before it arrived.
    std::string Name() const override;
    /// The engine scene's root objects.
    std::vector<Engine::Ref<Engine::SceneObject>> RootSceneObjectList() const override;
    /// Moves each given root object into the scene.
    void TransferRootSceneObjects(const std::vector<Engine::Ref<Engine::SceneObject>>& rootSceneObjectList) override;
    /// CreateSceneObject("Game Object").
    Engine::Ref<Engine::SceneObject> CreateSceneObject() override;
    /// A new root object of that name in the scene.
    Engine::Ref<Engine::SceneObject> CreateSceneObject(const std::string& name) override;
    /// Only when loaded: the unload steps, then the manager releases the scene.
    void Unload(bool destroySceneObjects) override;
    /// Moves the scene to the manager's persistent objects.
    void Persist() override;
    /// On a change only: hides the root objects that are active, or shows again those it hid and that
    /// still exist.
    void SetActive(bool active) override;
    /// While loading: state Cancelled and the cancel action runs once; true. Otherwise false.
    bool Cancel() override;

    /// The name of a state ("Loading", "Loaded", ...).
    static std::string StateName(State state);

private:
    friend class SceneManager;

    /// Sets the engine scene (and remembers its name).
    void SetEngineScene(const Engine::Scene& scene);
    /// Runs the cancel action once and clears it.
    void RunCancelAction();
    /// Only when loaded: destroys the root objects when asked (all deactivated first), asks the engine
    /// to unload the scene, state Unloaded.
    void UnloadSteps(bool destroySceneObjects);
    /// The scene as its shared owner keeps it.
    std::shared_ptr<Scene> Self();

    std::vector<Engine::Ref<Engine::SceneObject>> disabledRootSceneObject;
    bool isActive = true;
    Engine::Scene engineScene;
    State state_ = State::Loading;
    Engine::Action<> cancelAction;
    std::string engineSceneName_;
};

/// One queued additive load: the routine that loads the scene and hands it to its Scene.
class SceneManager::AdditiveSceneLoader : public std::enable_shared_from_this<AdditiveSceneLoader> {
public:
    /// A load of `sceneName` into `scene`, whose cancel action becomes `cancelAction`.
    AdditiveSceneLoader(std::string sceneName, std::shared_ptr<Scene> scene, Engine::Ref<SceneManager> manager,
                        Engine::Action<std::shared_ptr<IScene>> completionAction, Engine::Action<> cancelAction);

    /// The load routine (run by the manager); the loader keeps itself alive while it runs.
    Engine::Routine BeginLoad();

private:
    friend class SceneManager;

    std::string sceneName;
    std::shared_ptr<Scene> scene;
    Engine::Ref<SceneManager> Manager;
    Engine::Action<std::shared_ptr<IScene>> completionAction;
};

} // namespace Kestrune
