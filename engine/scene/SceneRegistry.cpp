/*
 * Keeps the scene records, the active scene and the scene events, and carries out loading and
 * unloading. Requests are checked at once, but the work is queued, and the returned operation
 * reports its end; refusals are reported through the queue too. All functions share one State.
 * Destruction steps, loaders and event listeners can call back into the registry, so code that
 * runs them holds handles and looks the record up again afterwards.
 */
#include "engine/scene/SceneRegistry.h"

#include <algorithm>

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/EngineError.h"
#include "engine/runtime/OperationQueue.h"
#include "engine/scene/ISceneLoader.h"
#include "engine/scene/SceneData.h"

namespace Engine {

namespace {

// Handles are never reused, not even across resets, so a stale Scene never names a new scene.
std::int32_t nextHandle = 1;

// Owns the scene records, with the kept scene apart from the rest so that listing, counting and
// unloading loaded scenes pass over it.
struct State {
    std::vector<std::unique_ptr<Detail::SceneData>> scenes;
    std::unique_ptr<Detail::SceneData> kept;
    // The handle of the active scene, or 0 after the last loaded scene has been removed.
    std::int32_t activeHandle = 0;
    // Not owned; it has to stay alive while it is installed.
    ISceneLoader* loader = nullptr;
    Event<Scene, LoadSceneMode> loaded;
    Event<Scene> unloaded;
    Event<Scene, Scene> activeChanged;

    State() { AddFirstScene(); }

    void AddFirstScene() {
        auto first = std::make_unique<Detail::SceneData>();
        first->handle = nextHandle++;
        first->name = std::string(SceneRegistry::kFirstSceneName);
        first->loaded = true;
        activeHandle = first->handle;
        scenes.push_back(std::move(first));
    }
};

// Built on first use, so there is a loaded, active scene before any caller asks for one.
State& S() {
    static State state;
    return state;
}

// Leaves out scenes still being filled and the kept scene. The pointers are good only until a
// scene is removed.
std::vector<Detail::SceneData*> LoadedScenes() {
    std::vector<Detail::SceneData*> loaded;
    for (const auto& scene : S().scenes)
        if (scene->loaded) loaded.push_back(scene.get());
    return loaded;
}

Detail::SceneData& EnsureKeptScene() {
    State& state = S();
    if (!state.kept) {
        state.kept = std::make_unique<Detail::SceneData>();
        state.kept->handle = nextHandle++;
        state.kept->name = std::string(SceneRegistry::kKeptSceneName);
        state.kept->loaded = true;
        state.kept->keptAcrossLoads = true;
    }
    return *state.kept;
}

// The failure is queued, so the caller holds the operation before it fails and handles a refusal
// like any other failed load or unload.
std::shared_ptr<AsyncOperation> FailLater(std::string error) {
    auto operation = std::make_shared<AsyncOperation>();
    Detail::OperationQueue::Enqueue([operation, error = std::move(error)] { operation->Fail(error); });
    return operation;
}

// Destroys the scene's objects (with their steps) and removes the scene.
void DestroySceneNow(std::int32_t handle) {
    State& state = S();
    Detail::SceneData* data = Detail::FindScene(handle);
    if (data == nullptr || data->keptAcrossLoads) return;
    // New objects made by the destruction steps must not land in the scene being removed.
    if (state.activeHandle == handle) {
        for (Detail::SceneData* other : LoadedScenes()) {
            if (other->handle != handle) {
                SceneRegistry::SetActiveScene(Scene::FromHandle(other->handle));
                break;
            }
        }
    }
    // Destruction steps may create new roots here, so passes repeat until none are left. Each pass
    // walks a copy because destroying a root changes the list, and the record is looked up again
    // because a step may have removed the scene itself.
    while (!data->roots.empty()) {
        const std::vector<Ref<SceneObject>> roots(data->roots.begin(), data->roots.end());
        for (const Ref<SceneObject>& root : roots) Object::DestroyImmediate(root);
        data = Detail::FindScene(handle);
        if (data == nullptr) return;
    }
    const std::shared_ptr<AsyncOperation> operation = std::move(data->unloadOperation);
    const auto it = std::find_if(state.scenes.begin(), state.scenes.end(), [&](const auto& s) { return s.get() == data; });
    // Taken out of the list but kept alive to the end of the function, as its loaded flag is still
    // needed below. From here on the handle finds nothing.
    std::unique_ptr<Detail::SceneData> removed = std::move(*it);
    state.scenes.erase(it);
    // Still active when there was no other loaded scene to switch to above, or when a step made it
    // active again. With no loaded scene left the handle becomes 0, no event is raised, and
    // ActiveScene picks a scene when next asked.
    if (state.activeHandle == handle) {
        const std::vector<Detail::SceneData*> loaded = LoadedScenes();
        state.activeHandle = loaded.empty() ? 0 : loaded.front()->handle;
        if (state.activeHandle != 0)
            Detail::Guarded(nullptr, "activeSceneChanged", [&] {
                state.activeChanged.Raise(Scene::FromHandle(handle), Scene::FromHandle(state.activeHandle));
            });
    }
    // A scene removed because its load failed was never marked loaded, so listeners hear nothing
    // of it.
    if (removed->loaded) Detail::Guarded(nullptr, "sceneUnloaded", [&] { state.unloaded.Raise(Scene::FromHandle(handle)); });
    // Completed last, so whoever waits for the unload finds the scene gone and the listeners
    // already told.
    if (operation) operation->Complete();
}

// Runs from the queue: fills a new scene, marks it loaded, replaces the others in Single mode,
// then raises the event and completes the operation.
void LoadNow(const std::string& name, LoadSceneMode mode, const std::shared_ptr<AsyncOperation>& operation) {
    State& state = S();
    // Read again here, since the loader may have been changed between the request and this step.
    ISceneLoader* loader = state.loader;
    if (loader == nullptr) {
        operation->Fail("The scene '" + name + "' cannot be loaded: no scene loader is installed.");
        return;
    }
    auto data = std::make_unique<Detail::SceneData>();
    data->handle = nextHandle++;
    data->name = name;
    const std::int32_t handle = data->handle;
    // Registered before it is filled, because the loader creates its objects through the handle.
    // The record stays unloaded meanwhile, so it is neither listed nor able to become active.
    state.scenes.push_back(std::move(data));
    const Scene scene = Scene::FromHandle(handle);
    operation->SetProgress(0.5f);
    std::string failure;
    try {
        loader->Populate(name, scene);
    } catch (const std::exception& caught) {
        failure = caught.what();
        // An empty string means success below, so an exception without a message needs a text of
        // its own.
        if (failure.empty()) failure = "The scene '" + name + "' could not be loaded.";
    } catch (...) {
        failure = "The scene '" + name + "' could not be loaded.";
    }
    if (!failure.empty()) {
        // Removes the objects created before the failure along with the scene.
        DestroySceneNow(handle);
        operation->Fail(failure);
        return;
    }
    // Looked up again, as code run while filling the scene may have removed it.
    Detail::SceneData* loaded = Detail::FindScene(handle);
    if (loaded == nullptr) {
        operation->Fail("The scene '" + name + "' was removed while it was loading.");
        return;
    }
    // Must come before SetActiveScene, which refuses a scene that is not loaded.
    loaded->loaded = true;
    if (mode == LoadSceneMode::Single) {
        // The new scene becomes active before the old ones go. With 1 and 2 loaded and 3 arriving,
        // 3 is made active, then 1 and 2 are destroyed, then sceneLoaded is raised.
        SceneRegistry::SetActiveScene(scene);
        // Handles are gathered first because each removal changes the scene list; one that is
        // already gone by its turn is skipped by DestroySceneNow.
        std::vector<std::int32_t> others;
        for (Detail::SceneData* other : LoadedScenes())
            if (other->handle != handle) others.push_back(other->handle);
        for (const std::int32_t other : others) DestroySceneNow(other);
    }
    Detail::Guarded(nullptr, "sceneLoaded", [&] { state.loaded.Raise(scene, mode); });
    operation->Complete();
}

} // namespace

namespace Detail {

// Also finds scenes still being filled and the kept scene; callers that must exclude them check
// the flags. Handle 0 is the invalid scene.
SceneData* FindScene(std::int32_t handle) {
    if (handle == 0) return nullptr;
    State& state = S();
    for (const auto& scene : state.scenes)
        if (scene->handle == handle) return scene.get();
    if (state.kept && state.kept->handle == handle) return state.kept.get();
    return nullptr;
}

SceneData& ActiveScene() {
    State& state = S();
    if (SceneData* active = FindScene(state.activeHandle)) return *active;
    // Only reachable when every scene was removed: start again with an empty one.
    if (state.scenes.empty()) state.AddFirstScene();
    state.activeHandle = state.scenes.front()->handle;
    return *state.scenes.front();
}

std::vector<SceneData*> WorldScenes() {
    std::vector<SceneData*> scenes = LoadedScenes();
    if (S().kept) scenes.push_back(S().kept.get());
    return scenes;
}

} // namespace Detail

std::int32_t SceneRegistry::sceneCount() { return static_cast<std::int32_t>(LoadedScenes().size()); }

Scene SceneRegistry::GetSceneAt(std::int32_t index) {
    const std::vector<Detail::SceneData*> loaded = LoadedScenes();
    if (index < 0 || index >= static_cast<std::int32_t>(loaded.size()))
        throw ArgumentOutOfRangeException("index", "The scene index must be from 0 to sceneCount - 1.");
    return Scene(loaded[static_cast<std::size_t>(index)]->handle);
}

// Names need not be unique, since the same scene can be loaded twice in Additive mode; the
// earliest in the list is returned.
Scene SceneRegistry::GetSceneByName(std::string_view name) {
    for (Detail::SceneData* scene : LoadedScenes())
        if (scene->name == name) return Scene(scene->handle);
    return Scene();
}

Scene SceneRegistry::GetActiveScene() { return Scene(Detail::ActiveScene().handle); }

bool SceneRegistry::SetActiveScene(const Scene& scene) {
    State& state = S();
    Detail::SceneData* target = Detail::FindScene(scene.handle());
    if (target == nullptr || !target->loaded || target->keptAcrossLoads) return false;
    // Choosing the scene that is already active succeeds without raising the event.
    if (target->handle == state.activeHandle) return true;
    const Scene previous(state.activeHandle);
    // Set before the event, so listeners that ask for the active scene get the new one.
    state.activeHandle = target->handle;
    const Scene current(target->handle);
    Detail::Guarded(nullptr, "activeSceneChanged", [&] { state.activeChanged.Raise(previous, current); });
    return true;
}

// Adds an empty scene that counts as loaded at once; the active scene stays and sceneLoaded is not
// raised. Scenes still being filled also block their name.
Scene SceneRegistry::CreateScene(const std::string& name) {
    if (name.empty()) throw ArgumentException("The scene name cannot be empty.", "sceneName");
    for (const auto& scene : S().scenes)
        if (scene->name == name) throw ArgumentException("A scene named '" + name + "' already exists.", "sceneName");
    auto data = std::make_unique<Detail::SceneData>();
    data->handle = nextHandle++;
    data->name = name;
    data->loaded = true;
    const std::int32_t handle = data->handle;
    S().scenes.push_back(std::move(data));
    return Scene(handle);
}

// Accepts any existing scene as target, including the kept one and one still being filled.
void SceneRegistry::MoveSceneObjectToScene(const Ref<SceneObject>& sceneObject, const Scene& scene) {
    SceneObject* object = sceneObject.TryGet();
    if (object == nullptr) throw ArgumentNullException("sceneObject");
    if (object->Parent() != nullptr)
        throw ArgumentException("Only root scene objects can be moved to another scene.", "sceneObject");
    Detail::SceneData* target = Detail::FindScene(scene.handle());
    if (target == nullptr) throw ArgumentException("The scene is not valid.", "scene");
    if (object->destroying_)
        throw InvalidOperationException("The hierarchy of a scene object that is being destroyed cannot change.");
    Detail::SceneData* source = Detail::FindScene(object->sceneHandle_);
    if (source == target) return;
    // The root leaves the old list and joins the end of the new one, and its hierarchy takes the
    // new handle, so lists and handles keep agreeing.
    if (source != nullptr) std::erase(source->roots, object);
    target->roots.push_back(object);
    object->SetSceneRecursive(target->handle);
}

Scene SceneRegistry::KeptAcrossLoadsScene() { return Scene(EnsureKeptScene().handle); }

void SceneRegistry::KeepAcrossLoads(SceneObject& root) {
    // Returns quietly, whereas the move below would throw for an object being destroyed.
    if (root.destroying_) return;
    MoveSceneObjectToScene(Ref<SceneObject>(&root), Scene(EnsureKeptScene().handle));
}

std::shared_ptr<AsyncOperation> SceneRegistry::UnloadSceneAsync(const Scene& scene) {
    Detail::SceneData* data = Detail::FindScene(scene.handle());
    if (data == nullptr || !data->loaded) return FailLater("The scene cannot be unloaded because it is not loaded.");
    if (data->keptAcrossLoads) return FailLater("The DontDestroyOnLoad scene cannot be unloaded.");
    // A repeated request shares the first one's operation, so the scene is queued for removal
    // once.
    if (data->unloadOperation) return data->unloadOperation;
    // Counts loaded scenes with no unload queued, this one included, so that one remains. With A,
    // B and C loaded, unloading A sees 3 and B sees 2, but C then sees 1 and is refused.
    std::size_t staying = 0;
    for (Detail::SceneData* loaded : LoadedScenes())
        if (!loaded->unloadOperation) ++staying;
    if (staying <= 1) return FailLater("Unloading the last loaded scene is not supported.");
    data->unloadOperation = std::make_shared<AsyncOperation>();
    const std::int32_t handle = data->handle;
    // Captures the handle, not the record, since the scene may be gone before the queue gets here.
    Detail::OperationQueue::Enqueue([handle] { DestroySceneNow(handle); });
    return data->unloadOperation;
}

std::shared_ptr<AsyncOperation> SceneRegistry::UnloadSceneAsync(std::string_view name) {
    const Scene scene = GetSceneByName(name);
    if (!scene.IsValid()) return FailLater("The scene '" + std::string(name) + "' cannot be unloaded because it is not loaded.");
    return UnloadSceneAsync(scene);
}

std::shared_ptr<AsyncOperation> SceneRegistry::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (name.empty()) return FailLater("The scene cannot be loaded: its name is empty.");
    ISceneLoader* loader = S().loader;
    // An unknown name fails before a scene record is made for it.
    if (loader == nullptr || !loader->HasScene(name))
        return FailLater("The scene '" + name + "' cannot be loaded: there is no scene of that name.");
    auto operation = std::make_shared<AsyncOperation>();
    Detail::OperationQueue::Enqueue([operation, name, mode] { LoadNow(name, mode, operation); });
    return operation;
}

void SceneRegistry::SetSceneLoader(ISceneLoader* loader) { S().loader = loader; }

ISceneLoader* SceneRegistry::SceneLoader() { return S().loader; }

Event<Scene, LoadSceneMode>& SceneRegistry::sceneLoaded() { return S().loaded; }
Event<Scene>& SceneRegistry::sceneUnloaded() { return S().unloaded; }
Event<Scene, Scene>& SceneRegistry::activeSceneChanged() { return S().activeChanged; }

// Drops the records directly, without the destruction steps or events of an unload. The loader and
// all listeners go too and must be installed again. The new first scene gets a fresh handle.
void SceneRegistry::Reset() {
    State& state = S();
    state.scenes.clear();
    state.kept.reset();
    state.loader = nullptr;
    state.loaded.Clear();
    state.unloaded.Clear();
    state.activeChanged.Clear();
    state.AddFirstScene();
}

} // namespace Engine
