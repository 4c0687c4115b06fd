/*
 * Runs the loading of a scene as a chain of callbacks handed to the scene manager, each of which
 * finds the initialiser again through a Ref and so copes with its destruction. OnInitialise must
 * come first, since it acquires the managers that LoadAssets and the arrival step use. LoadAssets
 * then starts one parent load, and its callbacks lead to AssetSceneArrived or AssetSceneFailed and
 * finally to FinishLoading. The member assetScene_ links these steps: arrival sets it, and
 * FinishLoading and OnDeactivate test it. InitialiserScene is a thin view that forwards to the
 * engine scene holding the initialiser.
 */
#include "framework/services/initialisation/SceneInitialiser.h"

#include <exception>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneRegistry.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/error/ExceptionError.h"
#include "framework/core/error/LogError.h"
#include "framework/core/hierarchy/HierarchyHelper.h"
#include "framework/core/scenemanagement/SceneManager.h"
#include "framework/services/assetmanagement/AssetManager.h"
#include "framework/services/debug/DebugManager.h"
#include "framework/services/initialisation/NotificationAssetSceneLoaded.h"
#include "framework/services/initialisation/NotificationAssetSceneUnloaded.h"
#include "framework/services/initialisation/NotificationLoadSceneAssets.h"

namespace Kestrune {

namespace {

using SceneOperation = DefaultAsynchronousOperation<std::shared_ptr<SceneManagement::IScene>>;

/// The exception that stands for a failed asset-scene load in OnInitialisationException.
std::exception_ptr AsException(const std::shared_ptr<IError>& error, const std::string& sceneName) {
    // An exception carried by the error is passed on as it is, so its type survives. A null error
    // makes both casts yield null and falls through to the last line, as does an ExceptionError
    // without an exception; for a scene named Harbour the text is then "Failed to load scene:
    // 'Harbour'."
    if (const auto* exceptionError = dynamic_cast<const Error::ExceptionError*>(error.get()))
        if (exceptionError->exception) return exceptionError->exception;
    if (const auto* logError = dynamic_cast<const Error::LogError*>(error.get()))
        return std::make_exception_ptr(Engine::InvalidOperationException(logError->message));
    return std::make_exception_ptr(Engine::InvalidOperationException("Failed to load scene: '" + sceneName + "'."));
}

} // namespace

// ---- SceneInitialiser ----

SceneInitialiser::SceneInitialiser() = default;
SceneInitialiser::~SceneInitialiser() = default;

void SceneInitialiser::Reflect(Engine::TypeBuilder<SceneInitialiser>& builder) {
    // Both settings are read late: assetSceneName when LoadAssets runs, makeAssetSceneActive only
    // when the asset scene arrives. A change made before that moment still takes effect.
    builder.Field("assetSceneName", &SceneInitialiser::assetSceneName).Protected().Stored();
    builder.Field("makeAssetSceneActive", &SceneInitialiser::makeAssetSceneActive).Protected().Stored();
}

void SceneInitialiser::CreationStep() {
    Initialiser::CreationStep();
    // The view copies the scene handle out of the scene object while it is constructed, so it
    // needs the scene object to be in its scene by now.
    scene_ = std::make_shared<InitialiserScene>(*this);
}

void SceneInitialiser::OnInitialise() {
    Initialiser::OnInitialise();
    // The scene manager is needed a few lines below to take the two steps. The order of these
    // calls also decides the order in which the three managers hear of loading, because the hooks
    // walk AcquiredManagers in acquisition order.
    sceneManager_ = AcquireManager<Kestrune::SceneManager>();
    assetManager_ = AcquireManager<AssetManagement::AssetManager>();
    debugManager_ = AcquireManager<Kestrune::DebugManager>();

    // The scene manager may outlive this initialiser: a step of a destroyed one skips the loading.
    const Engine::Ref<SceneInitialiser> self(this);
    sceneManager_->SetPrepareLoadAssetsAction(Engine::Action<Engine::Action<bool>>([self](Engine::Action<bool> completionAction) {
        // A destroyed initialiser still answers, with false, so that the scene manager is not left
        // waiting for the prepare step.
        if (SceneInitialiser* initialiser = self.TryGet())
            initialiser->PrepareLoadAssets(std::move(completionAction));
        else if (completionAction)
            completionAction(false);
    }));
    sceneManager_->SetLoadAssetsAction(Engine::Action<Engine::Action<>>([self](Engine::Action<> completionAction) {
        if (SceneInitialiser* initialiser = self.TryGet()) initialiser->LoadAssets(std::move(completionAction));
    }));
}

void SceneInitialiser::OnDeactivate() {
    // Without an arrived asset scene nothing is sent, so listeners get no unload for a scene they
    // were never told about. The notification goes out before the base class deactivates.
    if (assetScene_)
        if (NotificationManagement::NotificationManager* notifications = NotificationManager().TryGet())
            notifications->Trigger(NotificationAssetSceneUnloaded(assetScene_));
    Initialiser::OnDeactivate();
}

void SceneInitialiser::PrepareLoadAssets(Engine::Action<bool> completionAction) { completionAction(true); }

void SceneInitialiser::LoadAssets(Engine::Action<> completionAction) {
    const Engine::Ref<SceneInitialiser> self(this);
    std::shared_ptr<AssetManagement::IAssetManagerHandle> parent;
    if (assetSceneName.empty()) {
        parent = assetManager_->CreateAssetLoadGroup(std::make_shared<DefaultAsynchronousOperation<>>(), nullptr,
                                                     Engine::Action<>([self, completionAction] {
                                                         // The scene manager's end-of-loading step has to run
                                                         // even when the initialiser has been destroyed
                                                         // during the load; only the hooks are dropped then.
                                                         if (SceneInitialiser* initialiser = self.TryGet())
                                                             initialiser->FinishLoading(completionAction, false);
                                                         else
                                                             completionAction();
                                                     }),
                                                     false);
    } else {
        // The completion needs the parent, which exists only once the load has started; no callback
        // runs inside that call. Held weakly: the loader holds the operation.
        const auto parentHolder = std::make_shared<std::weak_ptr<AssetManagement::IAssetManagerHandle>>();
        // The operation reports on the asset scene alone, while the finalise action given to
        // LoadAssetScene reports the end of the whole parent. That is why arrival and
        // FinishLoading are separate steps: managers can add further loads under the parent in
        // between.
        auto operation = std::make_shared<SceneOperation>(
            SceneOperation::CompletionAction([self, parentHolder](const std::shared_ptr<SceneManagement::IScene>& scene) {
                // Locking gives the managers a shared handle for the length of this call, or null
                // when the parent no longer exists.
                if (SceneInitialiser* initialiser = self.TryGet()) initialiser->AssetSceneArrived(scene, parentHolder->lock());
            }));
        // Without these the failure would only be logged, and the scene would carry on as if loaded.
        operation->failedAction += Engine::Action<std::shared_ptr<IError>>([self](std::shared_ptr<IError> error) {
            if (SceneInitialiser* initialiser = self.TryGet()) initialiser->AssetSceneFailed(error);
        });
        operation->exceptionAction += Engine::Action<std::exception_ptr>([self](std::exception_ptr exception) {
            if (SceneInitialiser* initialiser = self.TryGet()) initialiser->InitialisationException(exception);
        });
        parent = assetManager_->LoadAssetScene(assetSceneName, operation, nullptr, Engine::Action<>([self, completionAction] {
                                                   if (SceneInitialiser* initialiser = self.TryGet())
                                                       initialiser->FinishLoading(completionAction, true);
                                                   else
                                                       completionAction();
                                               }),
                                               false);
        *parentHolder = parent;
    }

    // An exception from a hook or a manager is reported and then thrown on unchanged, so
    // NotificationLoadSceneAssets is not sent for a round of loads that was only partly added.
    try {
        OnLoadSceneAssets(parent);
    } catch (...) {
        InitialisationException(std::current_exception());
        throw;
    }
    if (NotificationManagement::NotificationManager* notifications = NotificationManager().TryGet())
        notifications->Trigger(NotificationLoadSceneAssets(parent));
}

void SceneInitialiser::AssetSceneArrived(const std::shared_ptr<SceneManagement::IScene>& scene,
                                         const std::shared_ptr<AssetManagement::IAssetManagerHandle>& parentHandle) {
    // Set before the hook runs, so that overrides and managers can already read AssetScene. It
    // stays set when the hook throws, whereas the notification below is then skipped.
    assetScene_ = scene;
    // No report here: this runs as the asset loader's completion, which reports what it throws to
    // InitialisationException and throws it on (a second report would show one failure twice).
    OnAssetSceneLoaded(assetScene_, parentHandle);
    if (NotificationManagement::NotificationManager* notifications = NotificationManager().TryGet())
        notifications->Trigger(NotificationAssetSceneLoaded(assetScene_));
}

void SceneInitialiser::AssetSceneFailed(const std::shared_ptr<IError>& error) {
    // A null error is not logged but is still reported, with the general message from AsException.
    if (error) error->Log();
    InitialisationException(AsException(error, assetSceneName));
}

void SceneInitialiser::FinishLoading(const Engine::Action<>& completionAction, bool withAssetScene) {
    // Comes first so that a hook that throws cannot keep the scene manager in its loading state,
    // and so that the hooks find it finished.
    completionAction();
    // An asset scene that never arrived (failed or cancelled) leaves nothing to hand on.
    if (withAssetScene && !assetScene_) return;
    // With an empty assetSceneName, withAssetScene is false and only OnLoadingComplete runs. With
    // an asset scene both run in this order, and an exception from the first skips the second.
    try {
        if (withAssetScene) OnAssetLoadingComplete(assetScene_);
        OnLoadingComplete();
    } catch (...) {
        InitialisationException(std::current_exception());
        throw;
    }
}

void SceneInitialiser::OnLoadSceneAssets(const std::shared_ptr<AssetManagement::IAssetManagerHandle>& parentHandle) {
    // A manager destroyed since it was acquired is skipped. One that throws ends the loop, so
    // those after it add no loads, and LoadAssets reports the exception. An override that leaves
    // out this base call keeps the managers from adding anything.
    for (const Engine::Ref<BaseManager>& manager : AcquiredManagers())
        if (BaseManager* live = manager.TryGet()) ManagerOnLoadSceneAssets(*live, parentHandle);
}

void SceneInitialiser::OnAssetSceneLoaded(const std::shared_ptr<SceneManagement::IScene>& scene,
                                          const std::shared_ptr<AssetManagement::IAssetManagerHandle>& parentHandle) {
    // Done before the managers are told, because the hierarchy helper places new objects in the
    // active scene: what a manager creates through it while handling the arrival then lands in the
    // asset scene.
    if (makeAssetSceneActive) sceneManager_->SetActiveScene(scene);
    for (const Engine::Ref<BaseManager>& manager : AcquiredManagers())
        if (BaseManager* live = manager.TryGet()) ManagerOnAssetSceneLoaded(*live, scene, parentHandle);
}

void SceneInitialiser::OnAssetLoadingComplete(const std::shared_ptr<SceneManagement::IScene>& scene) {
    for (const Engine::Ref<BaseManager>& manager : AcquiredManagers())
        if (BaseManager* live = manager.TryGet()) ManagerOnAssetLoadingComplete(*live, scene);
}

void SceneInitialiser::OnLoadingComplete() {}

// ---- InitialiserScene ----

SceneInitialiser::InitialiserScene::InitialiserScene(const SceneInitialiser& initialiser) : scene(initialiser.sceneObject()->scene()) {}

std::string SceneInitialiser::InitialiserScene::Name() const { return scene.name(); }

std::vector<Engine::Ref<Engine::SceneObject>> SceneInitialiser::InitialiserScene::RootSceneObjectList() const {
    return scene.GetRootSceneObjects();
}

void SceneInitialiser::InitialiserScene::TransferRootSceneObjects(const std::vector<Engine::Ref<Engine::SceneObject>>& rootSceneObjectList) {
    for (const Engine::Ref<Engine::SceneObject>& root : rootSceneObjectList) Engine::SceneRegistry::MoveSceneObjectToScene(root, scene);
}

Engine::Ref<Engine::SceneObject> SceneInitialiser::InitialiserScene::CreateSceneObject() { return CreateSceneObject("Game Object"); }

// With the asset scene active, a call for "Lamp" first makes Lamp under that scene's "Game
// Objects", then detaches it, then moves it into the initialiser's scene.
Engine::Ref<Engine::SceneObject> SceneInitialiser::InitialiserScene::CreateSceneObject(const std::string& name) {
    // The hierarchy helper places a new object under "Game Objects" of the active scene; only root
    // objects move between scenes, so it is made a root object before it moves here.
    const Engine::Ref<Engine::SceneObject> sceneObject = Hierarchy::HierarchyHelper::CreateSceneObject(name);
    sceneObject->transform()->SetParent(nullptr, false);
    TransferRootSceneObjects({sceneObject});
    return sceneObject;
}

// Throws for either value of the flag, before any object is touched.
void SceneInitialiser::InitialiserScene::Unload(bool destroySceneObjects) {
    static_cast<void>(destroySceneObjects);
    throw Engine::InvalidOperationException("Cannot manually unload an initialiser scene");
}

void SceneInitialiser::InitialiserScene::Persist() { throw Engine::NotImplementedException("Persist not implemented on initialiser scene"); }

void SceneInitialiser::InitialiserScene::SetActive(bool active) {
    static_cast<void>(active);
    throw Engine::NotImplementedException("Enable not implemented on initialiser scene");
}

} // namespace Kestrune
