/*
 * Creates loaders that fetch a scene or asset from resources or a bundle, or that stand for a
 * group, and reports their outcome to the caller's asynchronous operation. The manager chooses the
 * loader type, links the parent, attaches the callbacks and only then starts the load. Completion,
 * failure, exception and cancellation all pass through Deliver, which lets just the first one
 * through. Loaders are reference counted: a child holds a reference on its parent, and a loader
 * whose count reaches zero runs its finalise action, finalises its parent and is released by the
 * manager.
 */
#include "framework/services/assetmanagement/AssetManager.h"

#include "engine/resources/ResourceRequest.h"
#include "framework/core/error/LogError.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/scenemanagement/SceneManager.h"

namespace Kestrune::AssetManagement {

// ---- AssetManager ----

AssetManager::AssetManager() = default;
AssetManager::~AssetManager() = default;

void AssetManager::OnInitialise() {
    Manager::OnInitialise();
    sceneManager_ = Initialiser()->GetManager<Kestrune::SceneManager>();
}

void AssetManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    // The bundle manager is optional, so the result of the lookup is ignored. While the reference
    // is empty, IsAssetBundleAsset answers false and names go to the resource loader.
    Initialiser()->TryGetManager(assetBundleManager);
}

// The answer can change over time: a name gets a resource loader until the bundle manager is
// ready, and a bundle loader afterwards if a bundle contains it.
bool AssetManager::IsAssetBundleAsset(const std::string& assetName) const {
    AssetBundleManager* bundles = assetBundleManager.TryGet();
    return bundles != nullptr && bundles->Ready() && bundles->ContainsAsset(assetName);
}

void AssetManager::RequireOperation(const void* asynchronousOperation) {
    if (asynchronousOperation == nullptr) throw Engine::ArgumentNullException("asynchronousOperation");
}

// Turns a caller's handle back into a loader. Null means no parent; a handle that is not a loader,
// or whose loader belongs to another manager, is refused with InvalidCastException.
std::shared_ptr<AssetManager::AssetLoader> AssetManager::ParentLoader(const std::shared_ptr<IHandle>& parentHandle) const {
    if (!parentHandle) return nullptr;
    std::shared_ptr<AssetLoader> loader = std::dynamic_pointer_cast<AssetLoader>(parentHandle);
    if (!loader || !(loader->Owner() == this)) throw Engine::InvalidCastException();
    return loader;
}

std::shared_ptr<AssetManager::AssetLoader> AssetManager::CreateAssetLoader(const std::string& name,
                                                                           const std::shared_ptr<IAsynchronousOperationFailure>& asynchronousOperation,
                                                                           const std::shared_ptr<IHandle>& parentHandle,
                                                                           Engine::Action<> finaliseAction, bool persistDeactivate) {
    if (name.empty())
        throw Engine::InvalidOperationException("Cannot pass a null or empty file name to Load/Clone. Use CreateAssetLoadGroup if a handle is required");
    std::shared_ptr<AssetLoader> loader;
    if (IsAssetBundleAsset(name))
        loader = CreateManagedObject<AssetManager, BundleAssetLoader>(*this, assetBundleManager);
    else
        loader = CreateManagedObject<AssetManager, ResourceAssetLoader>(*this);
    if (persistDeactivate) PersistManagedObject(loader.get());
    loader->asset = name;
    // A refused parent leaves the loader registered; the manager disposes it with the others.
    loader->SetParent(ParentLoader(parentHandle));
    // Attached only once the parent is accepted, so a refused loader has no callback to run when
    // it is disposed. The operation is not checked for null here: callers must do that first, as
    // LoadAssetScene does with RequireOperation.
    loader->SetCancelledAction(Engine::Action<>([asynchronousOperation] { asynchronousOperation->OnCancel(); }));
    loader->SetExceptionAction(Engine::Action<std::exception_ptr>(
        [asynchronousOperation](std::exception_ptr exception) { asynchronousOperation->OnException(std::move(exception)); }));
    loader->SetFinaliseAction(std::move(finaliseAction));
    return loader;
}

std::shared_ptr<AssetManager::IHandle> AssetManager::LoadAssetScene(
    const std::string& sceneName, std::shared_ptr<IAsynchronousOperation<std::shared_ptr<SceneManagement::IScene>>> asynchronousOperation,
    const std::shared_ptr<IHandle>& parentHandle, Engine::Action<> finaliseAction, bool persistDeactivate) {
    RequireOperation(asynchronousOperation.get());
    const std::shared_ptr<AssetLoader> loader =
        CreateAssetLoader(sceneName, asynchronousOperation, parentHandle, std::move(finaliseAction), persistDeactivate);
    loader->SetCompletionAction<SceneManagement::IScene>(Engine::Action<const std::shared_ptr<SceneManagement::IScene>&>(
        [asynchronousOperation](const std::shared_ptr<SceneManagement::IScene>& scene) { asynchronousOperation->OnComplete(scene); }));
    loader->SetFailedAction(Engine::Action<std::shared_ptr<IError>>(
        [asynchronousOperation](std::shared_ptr<IError> error) { asynchronousOperation->OnFailed(std::move(error)); }));
    loader->SetExceptionAction(Engine::Action<std::exception_ptr>(
        [asynchronousOperation](std::exception_ptr exception) { asynchronousOperation->OnException(std::move(exception)); }));
    // Started last because an outcome that arrives before its callback is set would count as
    // delivered without anyone hearing it.
    loader->LoadScene(sceneName);
    return loader;
}

std::shared_ptr<AssetManager::IHandle> AssetManager::CreateAssetLoadGroup(std::shared_ptr<IAsynchronousOperation<>> asynchronousOperation,
                                                                          const std::shared_ptr<IHandle>& parentHandle,
                                                                          Engine::Action<> finaliseAction, bool persistDeactivate) {
    RequireOperation(asynchronousOperation.get());
    const std::shared_ptr<GroupAssetLoader> loader = CreateManagedObject<AssetManager, GroupAssetLoader>(*this);
    if (persistDeactivate) PersistManagedObject(loader.get());
    // The parent before the callbacks: a group whose parent is refused completes unheard.
    loader->SetParent(ParentLoader(parentHandle));
    loader->completionAction = Engine::Action<const AssetLoader::Loaded&>([asynchronousOperation](const AssetLoader::Loaded&) { asynchronousOperation->OnComplete(); });
    loader->SetCancelledAction(Engine::Action<>([asynchronousOperation] { asynchronousOperation->OnCancel(); }));
    loader->SetFinaliseAction(std::move(finaliseAction));
    return loader;
}

// ---- AssetLoader ----

AssetManager::AssetLoader::AssetLoader(AssetManager& ownerManager) : owner(&ownerManager) {}

AssetManager::AssetLoader::~AssetLoader() = default;

void AssetManager::AssetLoader::OnShutdown() {
    // Already true when Finalise asked for the release, and then there is nothing left to cancel.
    // Otherwise it is set before Cancel, so that the Finalise reached from there does not ask the
    // manager to release a loader that is already shutting down.
    if (!released) {
        released = true;
        const std::shared_ptr<AssetLoader> self = SelfAs<AssetLoader>();
        try {
            Cancel();
        } catch (...) {
            // A cancel callback that throws still leaves the loader disposed.
            ManagedObject::OnShutdown();
            throw;
        }
    }
    ManagedObject::OnShutdown();
}

bool AssetManager::AssetLoader::Finalised() const { return referenceCount_ == 0; }

void AssetManager::AssetLoader::SetParent(const std::shared_ptr<AssetLoader>& value) {
    if (parent) throw Engine::InvalidOperationException("Parent has already been set");
    if (!value) return;
    // A finalised parent has already run its finalise action, so a new child could no longer hold
    // it back.
    if (value->referenceCount_ == 0) throw Engine::InvalidOperationException("Parent has already finalised");
    // Given back by the parent->Finalise() call when this loader finalises itself.
    ++value->referenceCount_;
    parent = value;
}

void AssetManager::AssetLoader::ReportToInitialiser(const std::exception_ptr& exception) const {
    // Without an initialiser nothing is reported here, but Deliver still rethrows the exception.
    if (Kestrune::Initialiser* initialiser = Initialiser().TryGet()) initialiser->InitialisationException(exception);
}

// Runs one outcome callback, then gives up one reference through Finalise. Because delivered is
// set before the call, an outcome raised inside the callback, such as a Cancel from a completion
// handler, returns false and does nothing. If the callback throws, Finalise is not reached and
// later outcomes are still turned away.
template <typename TCallback>
bool AssetManager::AssetLoader::Deliver(TCallback&& callback, bool report) {
    if (finished || delivered) return false;
    // The callback may release the loader, or drop the last handle to it.
    const std::shared_ptr<AssetLoader> self = SelfAs<AssetLoader>();
    delivered = true;
    try {
        callback();
    } catch (...) {
        if (report) ReportToInitialiser(std::current_exception());
        throw;
    }
    finished = true;
    Finalise();
    return true;
}

void AssetManager::AssetLoader::OnComplete(const Loaded& loaded) {
    Deliver(
        [this, &loaded] {
            if (completionAction) completionAction(loaded);
        },
        true);
}

void AssetManager::AssetLoader::OnFail(std::shared_ptr<IError> error) {
    Deliver(
        [this, &error] {
            // Moving out of the captured error is fine, since Deliver calls this at most once.
            if (FailedAction_) FailedAction_(std::move(error));
        },
        true);
}

// Passes false for report: an exception thrown by this callback is rethrown but not sent to the
// initialiser.
void AssetManager::AssetLoader::OnException(std::exception_ptr exception) {
    Deliver(
        [this, &exception] {
            if (ExceptionAction_) ExceptionAction_(std::move(exception));
        },
        false);
}

// True only when this call delivered the cancellation; after any earlier outcome it returns false
// and calls nothing.
bool AssetManager::AssetLoader::Cancel() {
    return Deliver(
        [this] {
            if (CancelledAction_) CancelledAction_();
        },
        true);
}

// Called once by Deliver and once by each child that finalises. From a count of 3, the loader's
// own outcome and two finalising children bring it to 0, in whatever order they come, and only the
// last call goes past the early return.
void AssetManager::AssetLoader::Finalise() {
    if (referenceCount_ == 0) throw Engine::InvalidOperationException("Reference count error");
    if (--referenceCount_ > 0) return;
    // Keeps the loader alive to the end of the method, as the finalise action or the release may
    // drop the last other pointer to it.
    const std::shared_ptr<AssetLoader> self = SelfAs<AssetLoader>();
    if (FinaliseAction_) FinaliseAction_();
    if (parent) parent->Finalise();
    if (released) return;
    // Set before the release so that an OnShutdown it leads to skips the cancel.
    released = true;
    if (AssetManager* manager = Manager().TryGet()) manager->ReleaseManagedObject(this);
}

// ---- ResourceAssetLoader ----

AssetManager::ResourceAssetLoader::ResourceAssetLoader(AssetManager& ownerManager) : AssetLoader(ownerManager) {}

void AssetManager::ResourceAssetLoader::Load(const std::string& assetName, const AssetType& assetType) {
    if (assetName.empty()) throw Engine::ArgumentException("Loading an empty asset is not supported");
    std::shared_ptr<Engine::ResourceRequest> request = Engine::Resources::LoadAsync(assetName, *assetType.type);
    // The routine holds its own pointer to the loader, so the load goes on even if the caller
    // drops the handle.
    Owner()->StartRoutine(WaitForRequest(SelfAs<ResourceAssetLoader>(), std::move(request)));
}

Engine::Routine AssetManager::ResourceAssetLoader::WaitForRequest(std::shared_ptr<ResourceAssetLoader> loader,
                                                                  std::shared_ptr<Engine::ResourceRequest> request) {
    co_yield request;
    // Cancel does not stop the resource request itself; its result is dropped here.
    if (loader->cancelled) co_return;
    const Engine::Ref<Engine::Object> loaded = request->asset();
    if (!loaded)
        loader->OnFail(std::make_shared<Error::LogError>(AssetManager::LogCategory, "Failed to load asset: '" + loader->asset + "'."));
    else
        loader->OnComplete(Loaded(loaded));
}

void AssetManager::ResourceAssetLoader::LoadScene(const std::string& sceneName) {
    // Captured by the scene callback, which keeps the loader alive until the scene manager lets go
    // of that callback.
    const std::shared_ptr<ResourceAssetLoader> self = SelfAs<ResourceAssetLoader>();
    sceneLoadHandle = Owner()->SceneManager()->LoadSceneAdditive(
        sceneName, Engine::Action<std::shared_ptr<SceneManagement::IScene>>([self, sceneName](std::shared_ptr<SceneManagement::IScene> scene) {
            if (scene)
                self->OnComplete(Loaded(std::move(scene)));
            else
                self->OnFail(std::make_shared<Error::LogError>(AssetManager::LogCategory, "Failed to load scene: '" + sceneName + "'."));
        }));
}

bool AssetManager::ResourceAssetLoader::Cancel() {
    // Set even when the base call below returns false because an outcome was already delivered.
    cancelled = true;
    // A scene that still arrives is unloaded again by the scene manager.
    if (sceneLoadHandle) sceneLoadHandle->Cancel();
    return AssetLoader::Cancel();
}

// ---- GroupAssetLoader ----

AssetManager::GroupAssetLoader::GroupAssetLoader(AssetManager& ownerManager) : AssetLoader(ownerManager) {}

void AssetManager::GroupAssetLoader::OnInitialise(AssetManager* ownerManager) {
    AssetLoader::OnInitialise(ownerManager);
    // Runs while the group is being initialised, before CreateAssetLoadGroup has set any callback;
    // the yield in the routine leaves time for that.
    ownerManager->StartRoutine(CompleteNextFrame(SelfAs<GroupAssetLoader>()));
}

Engine::Routine AssetManager::GroupAssetLoader::CompleteNextFrame(std::shared_ptr<GroupAssetLoader> loader) {
    // This wait also lets the creator attach children. Each adds a reference, so the group's
    // completion can be reported while its finalise action still waits for the last child.
    co_yield nullptr;
    if (!loader->cancelled) loader->OnComplete(Loaded());
}

// A group only counts its children and reports completion, so both load methods refuse.
void AssetManager::GroupAssetLoader::LoadScene(const std::string& sceneName) {
    static_cast<void>(sceneName);
    throw Engine::InvalidOperationException("Group asset loaders cannot load assets themselves");
}

void AssetManager::GroupAssetLoader::Load(const std::string& assetName, const AssetType& assetType) {
    static_cast<void>(assetName);
    static_cast<void>(assetType);
    throw Engine::InvalidOperationException("Group asset loaders cannot load assets themselves");
}

bool AssetManager::GroupAssetLoader::Cancel() {
    // The waiting routine cannot be withdrawn, so it checks this flag when it resumes.
    cancelled = true;
    return AssetLoader::Cancel();
}

// ---- BundleAssetLoader ----

AssetManager::BundleAssetLoader::BundleAssetLoader(AssetManager& ownerManager, Engine::Ref<AssetBundleManager> bundleManager)
    : AssetLoader(ownerManager), assetBundleManager(std::move(bundleManager)) {}

void AssetManager::BundleAssetLoader::LoadScene(const std::string& sceneName) {
    static_cast<void>(sceneName);
    if (handle) throw Engine::InvalidOperationException("Cannot load two assets with the same AssetLoader");
    throw Engine::NotImplementedException("Asset bundle loading is not yet implemented");
}

void AssetManager::BundleAssetLoader::Load(const std::string& assetName, const AssetType& assetType) {
    if (handle) throw Engine::InvalidOperationException("Cannot load two assets with the same AssetLoader");
    // The loader passes itself along to receive the outcome. The stored handle serves Cancel and
    // also marks the loader as used: a second Load finds it set and throws.
    handle = assetType.loadFromBundle(*assetBundleManager, assetName, SelfAs<BundleAssetLoader>());
}

bool AssetManager::BundleAssetLoader::Cancel() {
    // The cancellation is delivered first, so an outcome the bundle side reports while its handle
    // is being cancelled is ignored by Deliver. The result is true only if the bundle handle also
    // accepts the cancel; before Load there is no handle, so the callback runs but the result is
    // false.
    if (!AssetLoader::Cancel()) return false;
    return handle && handle->Cancel();
}

} // namespace Kestrune::AssetManagement
