#pragma once
// The initialiser of scenes that load assets. Besides the execution and notification managers it
// acquires the scene manager, the asset manager and the debug manager, and hands the scene manager
// a prepare step and a load step, which it runs once the scene is in place.
//
// The load step makes one parent handle for the scene: a load group when no asset scene is named,
// else the additive load of the asset scene. Every manager then adds its loads under that parent
// (OnLoadSceneAssets), and NotificationLoadSceneAssets follows.
//   - Asset scene: when it arrives, AssetScene is set, the managers get OnAssetSceneLoaded and
//     NotificationAssetSceneLoaded follows. When it and every load under the parent have ended, the
//     scene manager's end-of-loading step runs (it is Idle again), then the managers get
//     OnAssetLoadingComplete, then OnLoadingComplete runs.
//   - No asset scene: the group ends one frame later (or after the managers' loads); then the
//     end-of-loading step and OnLoadingComplete. The managers hear only OnLoadSceneAssets.
// An asset scene that does not arrive is reported to OnInitialisationException; the end-of-loading
// step still runs, so the scene manager returns to Idle, but OnAssetLoadingComplete and
// OnLoadingComplete do not: there is no scene to hand on.

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/scene/Scene.h"
#include "framework/core/assetmanagement/IAssetManagerHandle.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/scenemanagement/IScene.h"

namespace Kestrune {

class DebugManager;
class SaveGameManager;
class SceneManager;
class IError;

namespace AssetManagement {
class AssetManager;
} // namespace AssetManagement

/// The initialiser of scenes that load assets (see the top of this header).
class SceneInitialiser : public Initialiser {
    ENGINE_COMPONENT(SceneInitialiser, Initialiser)

public:
    /// The initialiser's own scene as the scene manager presents scenes (defined below).
    class InitialiserScene;

    SceneInitialiser();
    ~SceneInitialiser() override;

    /// The initialiser's own scene; made by the creation step.
    const std::shared_ptr<SceneManagement::IScene>& Scene() const { return scene_; }
    /// The loaded asset scene; null until it has arrived, kept after it is unloaded.
    const std::shared_ptr<SceneManagement::IScene>& AssetScene() const { return assetScene_; }
    /// The scene manager, acquired by OnInitialise.
    Engine::Ref<Kestrune::SceneManager> SceneManager() const { return sceneManager_; }
    /// The asset manager, acquired by OnInitialise.
    Engine::Ref<AssetManagement::AssetManager> AssetManager() const { return assetManager_; }
    /// The debug manager, acquired by OnInitialise.
    Engine::Ref<Kestrune::DebugManager> DebugManager() const { return debugManager_; }

    /// The scene's key-value save game.
    virtual Engine::Ref<Kestrune::SaveGameManager> SaveGameManager() const = 0;

protected:
    /// The Initialiser creation step, then Scene becomes an InitialiserScene of this initialiser.
    void CreationStep() override;
    /// The Initialiser steps, then acquires the scene, asset and debug managers and hands the scene
    /// manager this initialiser's prepare and load steps.
    void OnInitialise() override;
    /// Sends NotificationAssetSceneUnloaded when an asset scene has arrived, then the Initialiser deactivation.
    void OnDeactivate() override;

    /// Runs before the load step; calls `completionAction` exactly once, false to skip the load
    /// step. Here at once with true.
    virtual void PrepareLoadAssets(Engine::Action<bool> completionAction);
    /// Every acquired manager, in acquisition order, adds its loads under `parentHandle`.
    virtual void OnLoadSceneAssets(const std::shared_ptr<AssetManagement::IAssetManagerHandle>& parentHandle);
    /// The asset scene has arrived: it becomes the active scene when makeAssetSceneActive, then every
    /// acquired manager hears of it, in acquisition order.
    virtual void OnAssetSceneLoaded(const std::shared_ptr<SceneManagement::IScene>& scene,
                                    const std::shared_ptr<AssetManagement::IAssetManagerHandle>& parentHandle);
    /// Every load of the scene has ended: every acquired manager hears of it, in acquisition order.
    virtual void OnAssetLoadingComplete(const std::shared_ptr<SceneManagement::IScene>& scene);
    /// Runs last, once everything of the scene has loaded. Empty here.
    virtual void OnLoadingComplete();

    /// The scene loaded additively as the asset scene; empty for none.
    std::string assetSceneName;
    /// Whether the asset scene becomes the engine's active scene once it has arrived.
    bool makeAssetSceneActive = true;

private:
    static void Reflect(Engine::TypeBuilder<SceneInitialiser>& builder);

    /// The scene manager's load step (see the top of this header); `completionAction` is its
    /// end-of-loading step.
    void LoadAssets(Engine::Action<> completionAction);
    /// The asset scene's completion: AssetScene, OnAssetSceneLoaded, NotificationAssetSceneLoaded.
    void AssetSceneArrived(const std::shared_ptr<SceneManagement::IScene>& scene,
                           const std::shared_ptr<AssetManagement::IAssetManagerHandle>& parentHandle);
    /// The parent's finalise action: the end-of-loading step, then (with an asset scene, only when it
    /// arrived) OnAssetLoadingComplete, then OnLoadingComplete.
    void FinishLoading(const Engine::Action<>& completionAction, bool withAssetScene);
    /// Reports an asset scene that did not arrive to OnInitialisationException.
    void AssetSceneFailed(const std::shared_ptr<IError>& error);

    std::shared_ptr<SceneManagement::IScene> scene_;
    std::shared_ptr<SceneManagement::IScene> assetScene_;
    Engine::Ref<Kestrune::SceneManager> sceneManager_;
    Engine::Ref<AssetManagement::AssetManager> assetManager_;
    Engine::Ref<Kestrune::DebugManager> debugManager_;
};

/// The initialiser's own scene. It cannot be unloaded, persisted or hidden through this view.
class SceneInitialiser::InitialiserScene : public SceneManagement::IScene {
    ENGINE_INTERFACES(SceneManagement::IScene);

public:
    /// The scene that holds `initialiser`'s scene object at this moment.
    explicit InitialiserScene(const SceneInitialiser& initialiser);

    /// The scene's name.
    std::string Name() const override;
    /// The scene's root objects in order.
    std::vector<Engine::Ref<Engine::SceneObject>> RootSceneObjectList() const override;
    /// Moves each given root object (with its descendants) into the scene.
    void TransferRootSceneObjects(const std::vector<Engine::Ref<Engine::SceneObject>>& rootSceneObjectList) override;
    /// CreateSceneObject("Game Object").
    Engine::Ref<Engine::SceneObject> CreateSceneObject() override;
    /// A new root object of that name in the scene.
    Engine::Ref<Engine::SceneObject> CreateSceneObject(const std::string& name) override;
    /// InvalidOperationException ("Cannot manually unload an initialiser scene").
    void Unload(bool destroySceneObjects) override;
    /// NotImplementedException ("Persist not implemented on initialiser scene").
    void Persist() override;
    /// NotImplementedException ("Enable not implemented on initialiser scene").
    void SetActive(bool active) override;

private:
    Engine::Scene scene;
};

} // namespace Kestrune
