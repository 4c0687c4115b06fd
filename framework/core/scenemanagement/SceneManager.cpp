/*
 * Runs main scene changes, additive scene loads and scenes created at run time, and tracks each
 * through a Scene object that also serves as the caller's load handle. A main change loads the new
 * scene beside the old one, waits until OnActivate reports the takeover, unloads the old scene and
 * then runs the optional prepare and load steps. Additive loads run one at a time from a queue,
 * and each finished, failed or cancelled load starts the next. currentState guards main changes
 * only, while loadingSceneMap lets OnSceneLoaded tell the manager's own loads from foreign ones.
 */
#include "framework/core/scenemanagement/SceneManager.h"

#include <algorithm>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/scene/SceneRegistry.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/scenemanagement/NotificationBeforeLoadSceneAssets.h"
#include "framework/core/scenemanagement/NotificationLoadSceneAssetsComplete.h"
#include "framework/core/scenemanagement/NotificationSceneTransitionComplete.h"
#include "framework/core/scenemanagement/SceneLoadedNotification.h"
#include "framework/core/utilities/PerformanceCounterHelper.h"

namespace Kestrune {

namespace {

// Gives LoadScene a readable state for its exception text; a value outside the enum falls through
// to "Unknown".
std::string ManagerStateName(SceneManager::State state) {
    switch (state) {
    case SceneManager::State::Idle: return "Idle";
    case SceneManager::State::LoadingScene: return "LoadingScene";
    case SceneManager::State::WaitingForActivation: return "WaitingForActivation";
    case SceneManager::State::Activated: return "Activated";
    case SceneManager::State::PreparingLoad: return "PreparingLoad";
    case SceneManager::State::LoadingAssets: return "LoadingAssets";
    }
    return "Unknown";
}

} // namespace

// ---- SceneManager ----

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() = default;

// Accepted only while the initialiser is in its initialise phase, and only when the slot is empty.
// EnterLoadingAssets empties the slot when it uses the step, so the next scene's initialiser can
// assign its own.
void SceneManager::SetPrepareLoadAssetsAction(Engine::Action<Engine::Action<bool>> action) {
    const Kestrune::Initialiser* initialiser = Initialiser().TryGet();
    if (initialiser == nullptr || !initialiser->InInitialise())
        throw Engine::InvalidOperationException("PrepareLoadAssetsAction can only be assigned from Initialiser.OnInitialise");
    if (prepareLoadAssets) throw Engine::InvalidOperationException("PrepareLoadAssets action has already been assigned");
    prepareLoadAssets = std::move(action);
}

// Same rules as for the prepare step. The slot is emptied when the step runs and also when
// preparation reports false, so a leftover step cannot block the next assignment.
void SceneManager::SetLoadAssetsAction(Engine::Action<Engine::Action<>> action) {
    const Kestrune::Initialiser* initialiser = Initialiser().TryGet();
    if (initialiser == nullptr || !initialiser->InInitialise())
        throw Engine::InvalidOperationException("LoadAssetsAction can only be assigned from Initialiser.OnInitialise");
    if (loadAssets) throw Engine::InvalidOperationException("LoadAssets action has already been assigned");
    loadAssets = std::move(action);
}

// The first scene did not come through LoadScene, so its loading steps are started from here, with
// the engine's active scene taken as the current one. The returned routine is empty because
// nothing is left to wait for.
Engine::Routine SceneManager::FirstFrameStep() {
    static_cast<void>(Manager::FirstFrameStep());
    currentScene = Engine::SceneRegistry::GetActiveScene();
    firstSceneName_ = currentScene.name();
    EnterLoadingAssets(firstSceneName_);
    return Engine::Routine();
}

void SceneManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    ProcessUnloadSceneList();
    // WaitForSceneLoad polls for this value before it unloads the old scene. LoadScene refuses
    // further changes until the loading steps bring the state back to Idle.
    currentState = State::Activated;
}

// The queue is drained on both sides of the base shutdown: first for scenes queued earlier, then
// for those the base call adds.
void SceneManager::OnShutdown() {
    ProcessUnloadSceneList();
    Manager::OnShutdown();
    // The persistent scenes were queued by their disposal just now; they go with the manager.
    ProcessUnloadSceneList();
}

// Starts the loading steps of a scene that is in place. Without a prepare step the scene counts as
// prepared and control goes straight on. The timing handle travels through the callbacks and is
// ended either on refusal or in CompleteSceneTransition.
void SceneManager::EnterLoadingAssets(const std::string& loadedSceneName) {
    const std::shared_ptr<IPerformanceCounterHandle> timing = PerformanceCounterHelper::BeginTiming("EnterLoadingAssets." + loadedSceneName);
    if (!prepareLoadAssets) {
        OnPrepareLoadAssetsDone(loadedSceneName, true, timing);
        return;
    }
    currentState = State::PreparingLoad;
    // Taken out before the call, so the step belongs to this scene only even when it answers at once.
    const Engine::Action<Engine::Action<bool>> prepare = std::move(prepareLoadAssets);
    // Moving from the action does not promise an empty source, and SetPrepareLoadAssetsAction
    // tests this slot for emptiness.
    prepareLoadAssets = nullptr;
    // The answer may come much later, so the callback looks the manager up again through the
    // reference and does nothing if it has gone.
    const Engine::Ref<SceneManager> self(this);
    prepare(Engine::Action<bool>([self, loadedSceneName, timing](bool prepared) {
        if (SceneManager* manager = self.TryGet()) manager->OnPrepareLoadAssetsDone(loadedSceneName, prepared, timing);
    }));
}

void SceneManager::OnPrepareLoadAssetsDone(const std::string& loadedSceneName, bool prepared,
                                           const std::shared_ptr<IPerformanceCounterHandle>& timing) {
    // A refusal ends the change without a transition notification, and previousSceneName keeps its
    // old value. The unused load step is dropped with it.
    if (!prepared) {
        loadAssets = nullptr;
        currentState = State::Idle;
        PerformanceCounterHelper::EndTiming(timing);
        return;
    }
    // With no load step there is nothing to wait for; passing false suppresses the assets-complete
    // notification but still reports the transition.
    if (!loadAssets) {
        CompleteSceneTransition(loadedSceneName, false, timing);
        return;
    }
    currentState = State::LoadingAssets;
    // Sent before the step is taken out and run, so listeners hear of the load before any of its
    // work begins.
    Trigger(NotificationBeforeLoadSceneAssets());
    const Engine::Action<Engine::Action<>> load = std::move(loadAssets);
    loadAssets = nullptr;
    const Engine::Ref<SceneManager> self(this);
    load(Engine::Action<>([self, loadedSceneName, timing] {
        if (SceneManager* manager = self.TryGet()) manager->CompleteSceneTransition(loadedSceneName, true, timing);
    }));
}

void SceneManager::CompleteSceneTransition(const std::string& loadedSceneName, bool assetsLoaded,
                                           const std::shared_ptr<IPerformanceCounterHandle>& timing) {
    // Stores the new name and yields the old one in one go. After "Menu" and then "Level" finish,
    // the second call reports "Menu" as previous and "Level" as loaded.
    const std::string previous = std::exchange(previousSceneName, loadedSceneName);
    // Idle is set ahead of the notifications, so a listener that responds by calling LoadScene is
    // not turned away by the state check.
    currentState = State::Idle;
    PerformanceCounterHelper::EndTiming(timing);
    if (assetsLoaded) Trigger(NotificationLoadSceneAssetsComplete());
    Trigger(NotificationSceneTransitionComplete(previous, loadedSceneName));
}

// Starts a main scene change and returns its handle at once; WaitForSceneLoad does the rest.
// Throws unless the manager is Idle, and also when the name is that of the current scene.
std::shared_ptr<SceneManager::ISceneLoadHandle> SceneManager::LoadScene(const std::string& sceneName) {
    if (currentState != State::Idle)
        throw Engine::InvalidOperationException("Cannot load a scene when SceneManager is in state " + ManagerStateName(currentState));
    if (sceneName == currentScene.name())
        throw Engine::ArgumentException("Cannot load into a scene from within itself (" + sceneName + ")");

    // Remembered now because WaitForSceneLoad overwrites currentScene before it gets to unloading
    // the old one.
    const Engine::Scene sceneToUnload = currentScene;
    loadingSceneMap.push_back(sceneName);
    // Additive mode keeps the old scene, and whatever lives in it, loaded until the new one has
    // been activated.
    std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneRegistry::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Additive);
    currentState = State::LoadingScene;
    std::shared_ptr<Scene> scene = CreateManagedObject<SceneManager, Scene>();
    StartRoutine(WaitForSceneLoad(sceneName, sceneToUnload, std::move(operation), scene));
    return scene;
}

// The parameters are taken by value because the routine goes on after LoadScene has returned;
// references to the caller's arguments would dangle at the first suspension.
Engine::Routine SceneManager::WaitForSceneLoad(std::string sceneName, Engine::Scene sceneToUnload,
                                               std::shared_ptr<Engine::AsyncOperation> loadingSceneOperation,
                                               std::shared_ptr<Scene> scene) {
    const std::shared_ptr<IPerformanceCounterHandle> timing = PerformanceCounterHelper::BeginTiming("WaiForSceneLoad." + sceneName);
    std::shared_ptr<IPerformanceCounterHandle> stage = PerformanceCounterHelper::BeginTiming(timing, "loadingSceneOperation");
    co_yield loadingSceneOperation;
    PerformanceCounterHelper::EndTiming(stage);
    RemoveLoadingSceneName(sceneName);

    // Both a failed operation and a scene that cannot be found end up as an invalid scene, so one
    // check below covers them.
    const Engine::Scene loaded = loadingSceneOperation->failed() ? Engine::Scene() : FindLoadedScene(sceneName);
    if (!loaded.IsValid()) {
        // Nothing arrived, so no initialiser will take over: the change ends here and the old scene stays.
        scene->state_ = Scene::State::Failed;
        scene->cancelAction = nullptr;
        currentState = State::Idle;
        PerformanceCounterHelper::EndTiming(timing);
        co_return;
    }
    // From here the new scene is the main one for LoadScene's same-name check, although the old
    // scene is still loaded.
    currentScene = loaded;
    Engine::SceneRegistry::SetActiveScene(loaded);
    scene->SetEngineScene(loaded);
    scene->cancelAction = nullptr;
    Trigger(SceneManagement::SceneLoadedNotification(scene));

    // The new initialiser deactivates the old managers, takes this one over and activates it.
    stage = PerformanceCounterHelper::BeginTiming(timing, "Activation");
    while (currentState != State::Activated) co_yield nullptr;
    PerformanceCounterHelper::EndTiming(stage);

    stage = PerformanceCounterHelper::BeginTiming(timing, "UnloadUnusedAssets");
    // Unloading waits for activation so that the takeover happens while both scenes exist. Unused
    // assets are released afterwards, when the old scene no longer holds on to its own.
    co_yield Engine::SceneRegistry::UnloadSceneAsync(sceneToUnload);
    co_yield Engine::Resources::UnloadUnusedAssets();
    PerformanceCounterHelper::EndTiming(stage);
    PerformanceCounterHelper::EndTiming(timing);

    // The state has stayed Activated during the unloading, so no other main change could slip in
    // before these steps.
    EnterLoadingAssets(sceneName);
}

// Queues an additive load, or starts it if none is running. The completion receives the scene, or
// null if the load failed; a cancelled load calls cancelAction instead. A name may be waiting only
// once, but it may wait while a load of the same name is running.
std::shared_ptr<SceneManager::ISceneLoadHandle> SceneManager::LoadSceneAdditive(const std::string& sceneName,
                                                                                Engine::Action<std::shared_ptr<IScene>> completionAction,
                                                                                Engine::Action<> cancelAction) {
    // Refused before anything is recorded, so a refused request leaves no trace in the queue.
    for (const std::shared_ptr<AdditiveSceneLoader>& waiting : additiveSceneLoadersBySceneName)
        if (waiting->sceneName == sceneName)
            throw Engine::ArgumentException("An item with the same key has already been added. Key: " + sceneName);

    const Engine::Ref<SceneManager> self(this);
    Engine::Action<std::shared_ptr<IScene>> wrappedCompletion([self, sceneName, completionAction](std::shared_ptr<IScene> scene) {
        // The queue goes on even when the caller's completion throws.
        const auto next = [&] {
            if (SceneManager* manager = self.TryGet()) {
                manager->RemoveLoadingSceneName(sceneName);
                manager->StartNextAdditiveSceneLoad();
            }
        };
        try {
            // A caller's exception still leaves through BeginLoad after the queue has moved on, so
            // SceneLoadedNotification is not sent for that scene.
            if (completionAction) completionAction(std::move(scene));
        } catch (...) {
            next();
            throw;
        }
        next();
    });

    std::shared_ptr<Scene> scene = CreateManagedObject<SceneManager, Scene>();
    // A raw pointer, used just for comparison. A shared one would make the scene own itself
    // through its own cancel action.
    const Scene* requested = scene.get();
    Engine::Action<> wrappedCancel([self, requested, cancelAction] {
        if (SceneManager* manager = self.TryGet()) manager->RemoveCancelledAdditiveSceneLoad(requested);
        if (cancelAction) cancelAction();
    });
    auto loader = std::make_shared<AdditiveSceneLoader>(sceneName, scene, self, std::move(wrappedCompletion), std::move(wrappedCancel));
    // Recorded for waiting loads too. With "Hud" running and another "Hud" waiting the list holds
    // the name twice, and each finished load removes one entry.
    loadingSceneMap.push_back(sceneName);
    if (currentAdditiveSceneLoader) {
        additiveSceneLoadersBySceneName.push_back(std::move(loader));
    } else {
        currentAdditiveSceneLoader = loader;
        StartRoutine(loader->BeginLoad());
    }
    return scene;
}

// Called when the running load is over. Clearing the current loader on an empty queue is what lets
// LoadSceneAdditive start its next request directly.
void SceneManager::StartNextAdditiveSceneLoad() {
    if (additiveSceneLoadersBySceneName.empty()) {
        currentAdditiveSceneLoader = nullptr;
        return;
    }
    currentAdditiveSceneLoader = additiveSceneLoadersBySceneName.front();
    additiveSceneLoadersBySceneName.erase(additiveSceneLoadersBySceneName.begin());
    StartRoutine(currentAdditiveSceneLoader->BeginLoad());
}

void SceneManager::RemoveCancelledAdditiveSceneLoad(const Scene* scene) {
    // The running load is not touched: its scene may still arrive and is unloaded again then, and
    // only after that does the next load start.
    const auto waiting = std::find_if(additiveSceneLoadersBySceneName.begin(), additiveSceneLoadersBySceneName.end(),
                                      [scene](const std::shared_ptr<AdditiveSceneLoader>& loader) { return loader->scene.get() == scene; });
    // The running loader was taken out of the queue when it started, so cancelling it ends here
    // and BeginLoad cleans up.
    if (waiting == additiveSceneLoadersBySceneName.end()) return;
    // Copied before the erase, which may destroy the loader that owns the string.
    const std::string sceneName = (*waiting)->sceneName;
    additiveSceneLoadersBySceneName.erase(waiting);
    RemoveLoadingSceneName(sceneName);
}

void SceneManager::RemoveLoadingSceneName(const std::string& sceneName) {
    const auto found = std::find(loadingSceneMap.begin(), loadingSceneMap.end(), sceneName);
    // Erases a single entry, so another pending load of the same name stays marked as managed. An
    // unlisted name is ignored.
    if (found != loadingSceneMap.end()) loadingSceneMap.erase(found);
}

std::shared_ptr<SceneManager::IScene> SceneManager::CreateScene(const std::string& name, bool persistent,
                                                                const std::vector<Engine::Ref<Engine::SceneObject>>& transferObjectList) {
    // The engine scene first: a refused name then leaves no managed scene behind.
    const Engine::Scene engineScene = Engine::SceneRegistry::CreateScene(name);
    std::shared_ptr<Scene> scene = CreateManagedObject<SceneManager, Scene>();
    if (persistent) PersistManagedObject(scene.get());
    // Has to come before the transfer, which moves the objects into whatever engine scene is set
    // here.
    scene->SetEngineScene(engineScene);
    scene->TransferRootSceneObjects(transferObjectList);
    scene->state_ = Scene::State::Loaded;
    return scene;
}

// Accepts only the manager's own Scene objects, since the engine scene is read from them.
// currentScene is left alone, so the next LoadScene still unloads the main scene.
void SceneManager::SetActiveScene(const std::shared_ptr<IScene>& scene) {
    if (!scene) throw Engine::ArgumentNullException("scene");
    const Scene* managed = dynamic_cast<const Scene*>(scene.get());
    if (managed == nullptr) throw Engine::InvalidCastException();
    Engine::SceneRegistry::SetActiveScene(managed->engineScene);
}

bool SceneManager::IsManagedSceneLoad(const std::string& sceneName) const {
    return std::find(loadingSceneMap.begin(), loadingSceneMap.end(), sceneName) != loadingSceneMap.end();
}

void SceneManager::OnSceneLoaded(const Engine::Scene& scene, Engine::LoadSceneMode mode) {
    static_cast<void>(mode);
    // Loads the manager started are followed by their own routines; only scenes loaded by other
    // means continue below.
    if (IsManagedSceneLoad(scene.name())) return;
    StartRoutine(EnterLoadingAssetsWhenReady(scene));
}

// Holds back until a load step has been assigned, then runs the same steps as for a scene loaded
// through the manager.
Engine::Routine SceneManager::EnterLoadingAssetsWhenReady(Engine::Scene scene) {
    const std::string sceneName = scene.name();
    currentScene = scene;
    while (!loadAssets) co_yield nullptr;
    EnterLoadingAssets(sceneName);
}

void SceneManager::ProcessUnloadSceneList() {
    // The list is emptied before the walk, so a scene queued meanwhile lands in the fresh list
    // instead of disturbing the loop. UnloadSteps skips a scene that is no longer Loaded, which
    // makes a double entry harmless.
    const std::vector<std::shared_ptr<Scene>> scenes = std::exchange(unloadSceneList, {});
    for (const std::shared_ptr<Scene>& scene : scenes) scene->UnloadSteps(false);
}

// Yields an invalid scene when no name matches. With Menu, Hud, Hud loaded, a search for "Hud"
// starts at index 2 and returns that one.
Engine::Scene SceneManager::FindLoadedScene(const std::string& sceneName) {
    // Newest first: a scene just loaded joins the end, also when an older one has the same name.
    for (std::int32_t index = Engine::SceneRegistry::sceneCount() - 1; index >= 0; --index) {
        const Engine::Scene scene = Engine::SceneRegistry::GetSceneAt(index);
        if (scene.name() == sceneName) return scene;
    }
    return Engine::Scene();
}

// ---- Scene ----

std::string SceneManager::Scene::StateName(State state) {
    switch (state) {
    case State::Loading: return "Loading";
    case State::Loaded: return "Loaded";
    case State::Unloaded: return "Unloaded";
    case State::Cancelled: return "Cancelled";
    case State::Failed: return "Failed";
    }
    return "Unknown";
}

std::string SceneManager::Scene::ToString() const { return "[Scene: name=" + Name() + ", state=" + StateName(state_) + "]"; }

// A scene still loading is cancelled, while a loaded one is queued for the manager to unload in
// ProcessUnloadSceneList. One already unloaded, cancelled or failed needs neither.
void SceneManager::Scene::OnShutdown() {
    if (state_ == State::Loading) {
        state_ = State::Cancelled;
        RunCancelAction();
    }
    if (state_ == State::Loaded)
        if (SceneManager* manager = Manager().TryGet()) manager->unloadSceneList.push_back(Self());
    ManagedObject::OnShutdown();
}

// The stored name takes over once the engine scene is no longer valid, so logs can still tell
// which scene it was.
std::string SceneManager::Scene::Name() const { return engineScene.IsValid() ? engineScene.name() : engineSceneName_; }

std::vector<Engine::Ref<Engine::SceneObject>> SceneManager::Scene::RootSceneObjectList() const { return engineScene.GetRootSceneObjects(); }

void SceneManager::Scene::TransferRootSceneObjects(const std::vector<Engine::Ref<Engine::SceneObject>>& rootSceneObjectList) {
    for (const Engine::Ref<Engine::SceneObject>& root : rootSceneObjectList) Engine::SceneRegistry::MoveSceneObjectToScene(root, engineScene);
}

Engine::Ref<Engine::SceneObject> SceneManager::Scene::CreateSceneObject() { return CreateSceneObject("Game Object"); }

Engine::Ref<Engine::SceneObject> SceneManager::Scene::CreateSceneObject(const std::string& name) {
    return Engine::SceneObject::Create(name, engineScene);
}

void SceneManager::Scene::Unload(bool destroySceneObjects) {
    if (state_ != State::Loaded) return;
    // Releasing may drop the manager's reference, the last one when the caller holds none.
    const std::shared_ptr<Scene> keepAlive = Self();
    UnloadSteps(destroySceneObjects);
    // The state is already Unloaded here, so a shutdown of this object during the release does not
    // queue it again.
    if (SceneManager* manager = Manager().TryGet()) manager->ReleaseManagedObject(this);
}

// Shared by Unload and the manager's queue. Acting on Loaded alone means a scene is unloaded at
// most once.
void SceneManager::Scene::UnloadSteps(bool destroySceneObjects) {
    if (state_ != State::Loaded) return;
    if (destroySceneObjects) {
        // Works on a list fetched once: every root is switched off before the first is destroyed,
        // and roots that have vanished meanwhile are skipped.
        const std::vector<Engine::Ref<Engine::SceneObject>> roots = engineScene.GetRootSceneObjects();
        for (const Engine::Ref<Engine::SceneObject>& root : roots)
            if (root) root->SetActive(false);
        for (const Engine::Ref<Engine::SceneObject>& root : roots) Engine::Object::Destroy(root);
    }
    // The scene itself, not the first one of its name: another scene may share the name.
    Engine::SceneRegistry::UnloadSceneAsync(engineScene);
    state_ = State::Unloaded;
}

void SceneManager::Scene::Persist() { Manager()->PersistManagedObject(this); }

void SceneManager::Scene::SetActive(bool active) {
    if (active == isActive) return;
    isActive = active;
    if (!active) {
        for (const Engine::Ref<Engine::SceneObject>& root : engineScene.GetRootSceneObjects()) {
            // Roots that are already off are not recorded. If A is on and B is off, hiding records
            // just A, and showing again turns on A and leaves B off.
            if (!root || !root->activeSelf()) continue;
            disabledRootSceneObject.push_back(root);
            root->SetActive(false);
        }
        return;
    }
    for (const Engine::Ref<Engine::SceneObject>& root : disabledRootSceneObject)
        if (root) root->SetActive(true);
    disabledRootSceneObject.clear();
}

// Returns false once the load has finished, failed or been cancelled. The state changes before the
// action runs, so the callback already sees Cancelled.
bool SceneManager::Scene::Cancel() {
    if (state_ != State::Loading) return false;
    state_ = State::Cancelled;
    RunCancelAction();
    return true;
}

void SceneManager::Scene::SetEngineScene(const Engine::Scene& scene) {
    engineScene = scene;
    // Kept for Name(), which has to answer after the engine scene is gone.
    engineSceneName_ = scene.name();
}

void SceneManager::Scene::RunCancelAction() {
    // Emptied before the call, so the action cannot run a second time even if it leads back here.
    const Engine::Action<> action = std::exchange(cancelAction, nullptr);
    if (action) action();
}

// Gives null if no shared pointer owns this object any more.
std::shared_ptr<SceneManager::Scene> SceneManager::Scene::Self() { return std::dynamic_pointer_cast<Scene>(weak_from_this().lock()); }

// ---- AdditiveSceneLoader ----

SceneManager::AdditiveSceneLoader::AdditiveSceneLoader(std::string sceneName, std::shared_ptr<Scene> scene,
                                                       Engine::Ref<SceneManager> manager,
                                                       Engine::Action<std::shared_ptr<IScene>> completionAction,
                                                       Engine::Action<> cancelAction)
    : sceneName(std::move(sceneName)), scene(std::move(scene)), Manager(std::move(manager)), completionAction(std::move(completionAction)) {
    // Needs this-> because the parameter of the same name has been moved from and is empty by now.
    this->scene->cancelAction = std::move(cancelAction);
}

// Loads one scene and ends in one of three ways: arrived, failed or cancelled. The first two move
// the queue on through the completion, the last does so at the end of this routine.
Engine::Routine SceneManager::AdditiveSceneLoader::BeginLoad() {
    // The manager lets go of the running loader inside the completion, before this routine ends.
    const std::shared_ptr<AdditiveSceneLoader> keepAlive = shared_from_this();
    const std::shared_ptr<IPerformanceCounterHandle> timing = PerformanceCounterHelper::BeginTiming("AdditiveSceneLoader(" + sceneName + ")");
    std::shared_ptr<IPerformanceCounterHandle> stage = PerformanceCounterHelper::BeginTiming(timing, "loadingSceneOperation");
    // An empty or unknown name fails the operation on a later frame, like any load that did not work.
    const std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneRegistry::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Additive);
    co_yield operation;
    PerformanceCounterHelper::EndTiming(stage);

    const Engine::Scene loaded = operation->failed() ? Engine::Scene() : FindLoadedScene(sceneName);
    // Read after the wait, since Cancel may have been called at any time while the scene was
    // arriving.
    const bool cancelled = scene->state_ == Scene::State::Cancelled;
    if (loaded.IsValid() && cancelled) {
        stage = PerformanceCounterHelper::BeginTiming(timing, "UnloadSceneDueToCancel");
        co_yield Engine::SceneRegistry::UnloadSceneAsync(loaded);
        PerformanceCounterHelper::EndTiming(stage);
    } else if (loaded.IsValid()) {
        scene->SetEngineScene(loaded);
        // Set before the completion runs, so that a caller who unloads the scene from there is not
        // ignored.
        scene->state_ = Scene::State::Loaded;
        scene->cancelAction = nullptr;
        stage = PerformanceCounterHelper::BeginTiming(timing, "CompletionAction");
        completionAction(scene);
        PerformanceCounterHelper::EndTiming(stage);
        // Sent after the completion, by which time the next queued load has already been started.
        if (SceneManager* manager = Manager.TryGet()) manager->Trigger(SceneManagement::SceneLoadedNotification(scene));
    } else if (!cancelled) {
        scene->state_ = Scene::State::Failed;
        scene->cancelAction = nullptr;
        completionAction(nullptr);
    }
    if (cancelled) {
        // Nothing of the cancelled load can arrive any more: the next one may start.
        if (SceneManager* manager = Manager.TryGet()) {
            manager->RemoveLoadingSceneName(sceneName);
            manager->StartNextAdditiveSceneLoad();
        }
    }
    PerformanceCounterHelper::EndTiming(timing);
}

} // namespace Kestrune
