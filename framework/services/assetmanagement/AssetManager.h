#pragma once
// The one service through which assets and additive scenes are loaded at run time. Every load is
// asynchronous, reports to an asynchronous operation and returns a loader as its handle.
//
// How the pieces fit:
//   AssetLoader          a managed object of the manager and the handle of one load. It counts one
//                        reference for its own load and one for each child (a load started with it
//                        as parent) that has not finalised; at 0 its finalise action runs, then its
//                        parent is told, then the manager releases it. So a parent finalises only
//                        once its own load and every load under it have ended.
//   ResourceAssetLoader  assets from the engine's resources (a routine on the manager's object
//                        waits for the request) and scenes through the scene manager.
//   GroupAssetLoader     no asset of its own: completes one frame later.
//   BundleAssetLoader    assets from the asset bundle manager, when one is acquired, ready and maps
//                        the name.
// No callback runs inside the call that starts a load. A load delivers exactly one outcome
// (complete, failed, exception or cancel): once a callback has been called, a later cancel (the
// manager's disposal included) or a late result does nothing. A callback that throws is reported to
// the initialiser and thrown on; its loader then never finalises, and neither do its parents.
// Main thread only.

#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/lang/Delegate.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "engine/lang/Type.h"
#include "engine/lang/TypeOf.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "framework/core/assetmanagement/IAssetManagerHandle.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/async/IAsynchronousOperation.h"
#include "framework/core/async/IError.h"
#include "framework/core/async/IHandle.h"
#include "framework/core/managers/ManagedObject.h"
#include "framework/core/managers/Manager.h"
#include "framework/core/scenemanagement/IScene.h"
#include "framework/core/scenemanagement/ISceneLoadHandle.h"

namespace Engine {
class ResourceRequest;
} // namespace Engine

namespace Kestrune {
class SceneManager;
} // namespace Kestrune

namespace Kestrune::AssetManagement {

class AssetBundleManager;

/// The asset manager (see the top of this header).
class AssetManager : public Manager {
    ENGINE_COMPONENT(AssetManager, Manager)
    static void Reflect(::Engine::TypeBuilder<AssetManager>& builder);

public:
    /// The handle of a load: cancellable, and the parent of further loads.
    using IHandle = IAssetManagerHandle;
    /// The base of every loader (defined below).
    class AssetLoader;
    /// Loads from the engine's resources and scenes through the scene manager (defined below).
    class ResourceAssetLoader;
    /// A handle with no asset of its own (defined below).
    class GroupAssetLoader;
    /// Loads from the asset bundle manager (defined below).
    class BundleAssetLoader;

    /// What a clone of a loaded TAsset is: a new scene object for an object template, else a TAsset.
    template <typename TAsset>
    using CloneOf = std::conditional_t<std::is_same_v<TAsset, Engine::SceneObjectTemplate>, Engine::SceneObject, TAsset>;

    /// The log category of the errors the manager's loads report.
    static inline const std::string LogCategory = "Kestrune.AssetManagement.AssetManager";

    AssetManager();
    ~AssetManager() override;

    /// The scene manager, taken from the initialiser in OnInitialise (empty when none was acquired).
    Engine::Ref<Kestrune::SceneManager> SceneManager() const { return sceneManager_; }

    /// Loads the TAsset named `assetName`; the operation hears exactly one of OnComplete(asset),
    /// OnFailed, OnException and OnCancel, never inside this call. InvalidOperationException for an
    /// empty name; InvalidCastException for a parent that is not a loader of this manager;
    /// InvalidOperationException for a parent that has finalised.
    template <typename TAsset>
    std::shared_ptr<IHandle> LoadAsset(const std::string& assetName,
                                       std::shared_ptr<IAsynchronousOperation<Engine::Ref<TAsset>>> asynchronousOperation,
                                       const std::shared_ptr<IHandle>& parentHandle = nullptr, Engine::Action<> finaliseAction = nullptr,
                                       bool persistDeactivate = false);
    /// LoadAsset, but OnComplete receives a new copy of the loaded object (for an object template,
    /// a new scene object); the loaded asset itself is never handed out.
    template <typename TAsset>
    std::shared_ptr<IHandle> CloneAsset(const std::string& assetName,
                                        std::shared_ptr<IAsynchronousOperation<Engine::Ref<CloneOf<TAsset>>>> asynchronousOperation,
                                        const std::shared_ptr<IHandle>& parentHandle = nullptr, Engine::Action<> finaliseAction = nullptr,
                                        bool persistDeactivate = false);
    /// Loads the named scene additively; OnComplete receives the scene as the scene manager owns it.
    /// The same errors as LoadAsset.
    std::shared_ptr<IHandle> LoadAssetScene(const std::string& sceneName,
                                            std::shared_ptr<IAsynchronousOperation<std::shared_ptr<SceneManagement::IScene>>> asynchronousOperation,
                                            const std::shared_ptr<IHandle>& parentHandle = nullptr, Engine::Action<> finaliseAction = nullptr,
                                            bool persistDeactivate = false);
    /// A handle with no asset of its own, to gather loads under: OnComplete one frame later, or
    /// OnCancel; it never fails. The same parent errors as LoadAsset.
    std::shared_ptr<IHandle> CreateAssetLoadGroup(std::shared_ptr<IAsynchronousOperation<>> asynchronousOperation,
                                                  const std::shared_ptr<IHandle>& parentHandle = nullptr,
                                                  Engine::Action<> finaliseAction = nullptr, bool persistDeactivate = false);

protected:
    /// Takes the scene manager from the initialiser.
    void OnInitialise() override;
    /// The manager's activation, then looks up an acquired asset bundle manager.
    void OnActivate(bool firstActivation) override;

private:
    /// Whether an asset bundle manager is present, ready and maps the name.
    bool IsAssetBundleAsset(const std::string& assetName) const;
    /// A registered loader for a named asset or scene with the operation's failure callbacks, its
    /// parent and its finalise action set; the caller sets the completion and starts the load.
    std::shared_ptr<AssetLoader> CreateAssetLoader(const std::string& name,
                                                   const std::shared_ptr<IAsynchronousOperationFailure>& asynchronousOperation,
                                                   const std::shared_ptr<IHandle>& parentHandle, Engine::Action<> finaliseAction,
                                                   bool persistDeactivate);
    /// The loader behind a parent handle: null for none; InvalidCastException for a handle that is
    /// not a loader of this manager.
    std::shared_ptr<AssetLoader> ParentLoader(const std::shared_ptr<IHandle>& parentHandle) const;
    static void RequireOperation(const void* asynchronousOperation);

    Engine::Ref<Kestrune::SceneManager> sceneManager_;
    Engine::Ref<AssetBundleManager> assetBundleManager;
};

/// The base of every loader: a managed object of the asset manager and the handle of one load
/// (see the top of this header for how references and finalising work).
class AssetManager::AssetLoader : public ManagedObject<AssetManager>, public AssetManager::IHandle {
    ENGINE_REFLECTED(AssetLoader, ManagedObject<AssetManager>)
    ENGINE_INTERFACES(AssetManager::IHandle);

public:
    /// What a typed load hands to a loader: the engine type asked for, and how to ask the asset
    /// bundle manager for one.
    struct AssetType {
        const Engine::Type* type = nullptr;
        std::shared_ptr<Kestrune::IHandle> (*loadFromBundle)(AssetBundleManager& assetBundleManager, const std::string& assetName,
                                                             const std::shared_ptr<BundleAssetLoader>& loader) = nullptr;
    };

    /// A loader of `owner`, holding the reference of its own load.
    explicit AssetLoader(AssetManager& owner);
    ~AssetLoader() override;

    /// Disposal by the manager: an unreleased loader is marked released and cancelled (a running
    /// load reports OnCancel); then the managed object's shutdown.
    void OnShutdown() override;
    /// The reference count has reached 0.
    bool Finalised() const override;
    /// Ends the load early: OnCancel, then finalising. False (and nothing called) when the load had
    /// already ended or delivered its outcome.
    bool Cancel() override;
    /// Starts the load of an additive scene.
    virtual void LoadScene(const std::string& sceneName) = 0;
    /// Starts the load of an asset of `assetType`.
    virtual void Load(const std::string& assetName, const AssetType& assetType) = 0;
    /// Starts the load of a TAsset.
    template <typename TAsset>
    void Load(const std::string& assetName);

    /// What the own load completes with: an engine asset, or a scene (a group completes with an empty Ref).
    using Loaded = std::variant<Engine::Ref<Engine::Object>, std::shared_ptr<SceneManagement::IScene>>;
    /// How a loaded TAsset is handed on: an engine asset as a Ref, anything else (a scene) as a shared pointer.
    template <typename TAsset>
    using AssetValue = std::conditional_t<std::is_base_of_v<Engine::Object, TAsset>, Engine::Ref<TAsset>, std::shared_ptr<TAsset>>;
    /// The completion: the loaded object as a TAsset goes to `action` (nothing for an empty one);
    /// an object of another type raises InvalidCastException.
    template <typename TAsset>
    void SetCompletionAction(Engine::Action<const AssetValue<TAsset>&> action);

    /// The references held: 1 for the own load until it ends, plus one per unfinalised child.
    int ReferenceCount() const { return referenceCount_; }
    /// Names the parent, which then counts this loader. InvalidOperationException ("Parent has
    /// already been set") for a second parent and ("Parent has already finalised") for a finalised
    /// one; an empty value changes nothing.
    void SetParent(const std::shared_ptr<AssetLoader>& value);
    /// Called when the load is cancelled.
    void SetCancelledAction(Engine::Action<> value) { CancelledAction_ = std::move(value); }
    /// Called when the load fails.
    void SetFailedAction(Engine::Action<std::shared_ptr<IError>> value) { FailedAction_ = std::move(value); }
    /// Called when the load ends by an exception.
    void SetExceptionAction(Engine::Action<std::exception_ptr> value) { ExceptionAction_ = std::move(value); }
    /// Called once the loader has finalised, before its parent is told.
    void SetFinaliseAction(Engine::Action<> value) { FinaliseAction_ = std::move(value); }

    /// The asset or scene name being loaded; empty for a group.
    std::string asset;

protected:
    /// Drops one reference; at 0 the finalise action runs, the parent is told, and the manager
    /// releases the loader (unless it is releasing or disposing it already). InvalidOperationException
    /// ("Reference count error") at 0.
    virtual void Finalise();

    /// The own load completed with `loaded`.
    void OnComplete(const Loaded& loaded);
    /// The own load failed.
    void OnFail(std::shared_ptr<IError> error);
    /// The own load ended by an exception.
    void OnException(std::exception_ptr exception);

    /// This loader as its shared owner keeps it (it may be released during a call).
    template <typename TLoader>
    std::shared_ptr<TLoader> SelfAs() {
        return std::dynamic_pointer_cast<TLoader>(weak_from_this().lock());
    }
    /// The manager that made the loader (kept after its disposal).
    Engine::Ref<AssetManager> Owner() const { return owner; }

private:
    friend class AssetManager;

    /// Delivers the outcome through `callback` unless one was delivered already; then finalises.
    /// A callback that throws is reported to the initialiser (unless `report` is false) and thrown on.
    template <typename TCallback>
    bool Deliver(TCallback&& callback, bool report);
    void ReportToInitialiser(const std::exception_ptr& exception) const;

    Engine::Action<const Loaded&> completionAction;
    std::shared_ptr<AssetLoader> parent;
    bool released = false;
    bool finished = false;
    /// An outcome callback has been called (set before it runs, so a callback that throws never
    /// leads to a second outcome).
    bool delivered = false;
    int referenceCount_ = 1;
    Engine::Action<> CancelledAction_;
    Engine::Action<std::shared_ptr<IError>> FailedAction_;
    Engine::Action<std::exception_ptr> ExceptionAction_;
    Engine::Action<> FinaliseAction_;
    Engine::Ref<AssetManager> owner;
};

/// Loads assets from the engine's resources and additive scenes through the scene manager.
class AssetManager::ResourceAssetLoader : public AssetManager::AssetLoader {
    ENGINE_REFLECTED(ResourceAssetLoader, AssetManager::AssetLoader)

public:
    explicit ResourceAssetLoader(AssetManager& owner);

    using AssetLoader::Load;
    /// Queues the additive load with the scene manager; a scene that does not arrive fails the load
    /// ("Failed to load scene: '<name>'.").
    void LoadScene(const std::string& sceneName) override;
    /// Starts the engine's resource request; no asset fails the load ("Failed to load asset:
    /// '<name>'."). ArgumentException ("Loading an empty asset is not supported") for an empty name.
    void Load(const std::string& assetName, const AssetType& assetType) override;
    /// Marks the loader cancelled (a late result is dropped), gives up the scene load, then the base cancel.
    bool Cancel() override;

private:
    static Engine::Routine WaitForRequest(std::shared_ptr<ResourceAssetLoader> loader, std::shared_ptr<Engine::ResourceRequest> request);

    bool cancelled = false;
    std::shared_ptr<SceneManagement::ISceneLoadHandle> sceneLoadHandle;
};

/// A handle with no asset of its own: completes one frame after it was made, unless cancelled.
class AssetManager::GroupAssetLoader : public AssetManager::AssetLoader {
    ENGINE_REFLECTED(GroupAssetLoader, AssetManager::AssetLoader)

public:
    explicit GroupAssetLoader(AssetManager& owner);

    /// The managed object's initialisation, then the one-frame routine on the manager's object.
    void OnInitialise(AssetManager* ownerManager) override;
    using AssetLoader::Load;
    /// InvalidOperationException ("Group asset loaders cannot load assets themselves").
    void LoadScene(const std::string& sceneName) override;
    /// InvalidOperationException ("Group asset loaders cannot load assets themselves").
    void Load(const std::string& assetName, const AssetType& assetType) override;
    /// Marks the group cancelled, then the base cancel.
    bool Cancel() override;

private:
    static Engine::Routine CompleteNextFrame(std::shared_ptr<GroupAssetLoader> loader);

    bool cancelled = false;
};

/// Loads assets from the asset bundle manager; scenes are never loaded from bundles.
class AssetManager::BundleAssetLoader : public AssetManager::AssetLoader {
    ENGINE_REFLECTED(BundleAssetLoader, AssetManager::AssetLoader)

public:
    /// The receiver of the bundle manager's answer, handing it on to the loader.
    template <typename TAsset>
    class Operation final : public IAsynchronousOperation<Engine::Ref<TAsset>> {
    public:
        explicit Operation(const std::shared_ptr<BundleAssetLoader>& loader) : Loader(loader) {}

        void OnComplete(const Engine::Ref<TAsset>& loaded) override {
            if (const std::shared_ptr<BundleAssetLoader> target = Loader.lock()) target->OnComplete(Loaded(Engine::Ref<Engine::Object>(loaded)));
        }
        void OnFailed(std::shared_ptr<IError> error) override {
            if (const std::shared_ptr<BundleAssetLoader> target = Loader.lock()) target->OnFail(std::move(error));
        }
        void OnException(std::exception_ptr exception) override {
            if (const std::shared_ptr<BundleAssetLoader> target = Loader.lock()) target->OnException(std::move(exception));
        }
        void OnCancel() override {
            if (const std::shared_ptr<BundleAssetLoader> target = Loader.lock()) target->Cancel();
        }

        /// The loader (not kept alive: it holds the bundle manager's handle, which holds this).
        std::weak_ptr<BundleAssetLoader> Loader;
    };

    BundleAssetLoader(AssetManager& owner, Engine::Ref<AssetBundleManager> bundleManager);

    using AssetLoader::Load;
    /// InvalidOperationException ("Cannot load two assets with the same AssetLoader") once loading,
    /// otherwise NotImplementedException ("Asset bundle loading is not yet implemented").
    void LoadScene(const std::string& sceneName) override;
    /// Asks the asset bundle manager. InvalidOperationException ("Cannot load two assets with the
    /// same AssetLoader") once loading.
    void Load(const std::string& assetName, const AssetType& assetType) override;
    /// The base cancel; when it took effect, the bundle manager's handle is cancelled too and its
    /// answer returned.
    bool Cancel() override;

    /// The bundle load of a TAsset, for AssetType.
    template <typename TAsset>
    static std::shared_ptr<Kestrune::IHandle> LoadFromBundle(AssetBundleManager& bundleManager, const std::string& assetName,
                                                             const std::shared_ptr<BundleAssetLoader>& loader);

private:
    Engine::Ref<AssetBundleManager> assetBundleManager;
    std::shared_ptr<Kestrune::IHandle> handle;
};

} // namespace Kestrune::AssetManagement

// ---- templates ----

#include "framework/services/assetmanagement/AssetBundleManager.h"

namespace Kestrune::AssetManagement {

template <typename TAsset>
std::shared_ptr<Kestrune::IHandle> AssetManager::BundleAssetLoader::LoadFromBundle(AssetBundleManager& bundleManager,
                                                                                    const std::string& assetName,
                                                                                    const std::shared_ptr<BundleAssetLoader>& loader) {
    return bundleManager.LoadAsset<TAsset>(assetName, std::make_shared<Operation<TAsset>>(loader));
}

template <typename TAsset>
void AssetManager::AssetLoader::Load(const std::string& assetName) {
    static_assert(std::is_base_of_v<Engine::Object, TAsset>, "assets are engine objects");
    Load(assetName, AssetType{&Engine::TypeOf<TAsset>(), &BundleAssetLoader::LoadFromBundle<TAsset>});
}

template <typename TAsset>
void AssetManager::AssetLoader::SetCompletionAction(Engine::Action<const AssetValue<TAsset>&> action) {
    static_assert(std::is_base_of_v<Engine::Object, TAsset> || std::is_same_v<TAsset, SceneManagement::IScene>,
                  "a load completes with an engine asset or a scene");
    if (!action) {
        completionAction = Engine::Action<const Loaded&>([](const Loaded&) {});
        return;
    }
    completionAction = Engine::Action<const Loaded&>([action = std::move(action)](const Loaded& loaded) {
        if constexpr (std::is_base_of_v<Engine::Object, TAsset>) {
            const Engine::Ref<Engine::Object>* object = std::get_if<Engine::Ref<Engine::Object>>(&loaded);
            if (object == nullptr) throw Engine::InvalidCastException();
            const Engine::Ref<TAsset> typed = object->template As<TAsset>();
            if (!typed && *object) throw Engine::InvalidCastException();
            action(typed);
        } else {
            const std::shared_ptr<TAsset>* typed = std::get_if<std::shared_ptr<TAsset>>(&loaded);
            if (typed == nullptr) throw Engine::InvalidCastException();
            action(*typed);
        }
    });
}

template <typename TAsset>
std::shared_ptr<AssetManager::IHandle> AssetManager::LoadAsset(const std::string& assetName,
                                                               std::shared_ptr<IAsynchronousOperation<Engine::Ref<TAsset>>> asynchronousOperation,
                                                               const std::shared_ptr<IHandle>& parentHandle, Engine::Action<> finaliseAction,
                                                               bool persistDeactivate) {
    static_assert(std::is_base_of_v<Engine::Object, TAsset>, "assets are engine objects");
    RequireOperation(asynchronousOperation.get());
    const std::shared_ptr<AssetLoader> loader =
        CreateAssetLoader(assetName, asynchronousOperation, parentHandle, std::move(finaliseAction), persistDeactivate);
    loader->template SetCompletionAction<TAsset>(Engine::Action<const Engine::Ref<TAsset>&>(
        [asynchronousOperation](const Engine::Ref<TAsset>& loaded) { asynchronousOperation->OnComplete(loaded); }));
    loader->SetFailedAction(Engine::Action<std::shared_ptr<IError>>(
        [asynchronousOperation](std::shared_ptr<IError> error) { asynchronousOperation->OnFailed(std::move(error)); }));
    loader->SetExceptionAction(Engine::Action<std::exception_ptr>(
        [asynchronousOperation](std::exception_ptr exception) { asynchronousOperation->OnException(std::move(exception)); }));
    loader->template Load<TAsset>(assetName);
    return loader;
}

template <typename TAsset>
std::shared_ptr<AssetManager::IHandle> AssetManager::CloneAsset(
    const std::string& assetName, std::shared_ptr<IAsynchronousOperation<Engine::Ref<CloneOf<TAsset>>>> asynchronousOperation,
    const std::shared_ptr<IHandle>& parentHandle, Engine::Action<> finaliseAction, bool persistDeactivate) {
    static_assert(std::is_same_v<TAsset, Engine::SceneObjectTemplate> || std::is_same_v<TAsset, Engine::SceneObject>,
                  "the engine copies object templates and scene objects only");
    RequireOperation(asynchronousOperation.get());
    // The copy is made in the completion; failure, exception and cancel are the caller's own.
    auto cloning = std::make_shared<DefaultAsynchronousOperation<Engine::Ref<TAsset>>>(
        typename DefaultAsynchronousOperation<Engine::Ref<TAsset>>::CompletionAction([asynchronousOperation](const Engine::Ref<TAsset>& loaded) {
            asynchronousOperation->OnComplete(Engine::Resources::Instantiate(loaded));
        }),
        std::shared_ptr<IAsynchronousOperationFailure>(asynchronousOperation));
    return LoadAsset<TAsset>(assetName, std::move(cloning), parentHandle, std::move(finaliseAction), persistDeactivate);
}

} // namespace Kestrune::AssetManagement
