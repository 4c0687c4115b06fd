#pragma once
// The base of every manager: a behaviour on its own scene object, acquired by an initialiser and
// driven by it through the lifecycle hooks (via a BaseManager::Activation):
//   created -> OnInitialise (first acquisition only) -> OnRegister -> OnActivate(firstActivation)
//   -> at the next scene change OnDeactivate -> either OnRegister, OnActivate(false) under the next
//   initialiser, or OnShutdown (then the component is disabled and Initialiser cleared).
//
// Pause rules: OnPause fires only on a change of state. The application's pause and resume, its
// quit (a pause), deactivation (a pause) and activation (a resume) feed one flag,
// previousePauseState.
//
// Managed objects: a manager owns two insertion-ordered sets of IManaged objects. Non-persistent
// ones are disposed at OnDeactivate (every scene change), persistent ones at OnShutdown. A set keeps
// a plain object alive through its shared owner (when it has one); an engine object only by Ref,
// since the engine owns it: once destroyed it drops out of the sets. Identity is the object's address.

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/lang/DateTime.h"
#include "engine/lang/Delegate.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "framework/core/managers/IManaged.h"
#include "framework/core/notifications/INotificationListener.h"

namespace Kestrune {

class Initialiser;
class Manager;

namespace AssetManagement {
/// The asset manager's load handle (AssetManager::IHandle); defined with the asset manager.
class IAssetManagerHandle;
} // namespace AssetManagement

namespace SceneManagement {
/// A scene seen through the scene manager (SceneManager::IScene); defined with the scene manager.
class IScene;
} // namespace SceneManagement

/// Base of every manager (see the top of this header).
class BaseManager : public EngineWrapper::EngineBehaviour, public virtual NotificationManagement::INotificationListener {
    ENGINE_COMPONENT(BaseManager, EngineWrapper::EngineBehaviour)
    ENGINE_INTERFACES(NotificationManagement::INotificationListener);

public:
    /// The one-shot handle through which an initialiser drives a manager's hooks while it sets it up.
    class Activation {
    public:
        /// Becomes the manager's activation; InvalidOperationException ("Manager is already being
        /// activated") when the manager has one already.
        explicit Activation(BaseManager& ownerManager);
        Activation(const Activation&) = delete;
        Activation& operator=(const Activation&) = delete;

        /// Sets the manager's Initialiser; a new manager (`initial`) gets OnInitialise now.
        void InitialiseInitialiser(Kestrune::Initialiser& ownerInitialiser, bool initial);
        /// OnRegister.
        void RegisterInitialiser();
        /// OnActivate(firstActivation).
        void ActivateInitialiser(bool firstActivation);
        /// OnDeactivate.
        void DeactivateInitialiser();
        /// OnShutdown, then the manager's component is disabled and its Initialiser cleared.
        void ShutdownInitialiser();
        /// Ends the activation: the manager may be activated again.
        void Complete();

    private:
        BaseManager& Manager() const;

        /// The manager being driven; empty after Complete.
        Engine::Ref<BaseManager> manager;
    };

    /// Receives failures a user must see, with an optional recovery action. Nothing implements it here.
    class IErrorHandler {
    public:
        virtual ~IErrorHandler() = default;
        /// A failure with a message.
        virtual void OnError(Kestrune::Manager* manager, const std::string& message, Engine::Action<> recoveryAction) = 0;
        /// A failure with a title, a message and the text of the confirming button.
        virtual void OnError(Kestrune::Manager* manager, const std::string& title, const std::string& message,
                             const std::string& confirm, Engine::Action<> recoveryAction) = 0;
    };

    BaseManager();
    ~BaseManager() override;

    /// The initialiser that acquired the manager; empty before acquisition and after shutdown.
    Engine::Ref<Kestrune::Initialiser> Initialiser() const { return initialiser_; }
    /// The short class name in lower case.
    std::string AssetFilename() const;
    /// The initialiser's epoch, 1970-01-01 00:00:00 UTC. NullReferenceException without an initialiser.
    Engine::DateTime Epoch() const;
    /// RealEpochSeconds as a 32-bit integer (see TruncateEpochSeconds).
    std::int32_t EpochSeconds() const;
    /// The initialiser's RealEpochSeconds. NullReferenceException without an initialiser.
    double RealEpochSeconds() const;
    /// Seconds truncated toward zero to 32 bits. A clock beyond the 32-bit range (after 2038-01-19
    /// or before 1901-12-13) saturates at the nearest limit instead of wrapping; NaN gives 0.
    static std::int32_t TruncateEpochSeconds(double seconds);

    /// Disposes the object, then removes it from both sets. InvalidOperationException when the
    /// manager did not own it ("Object is not owned by this manager. Ensure <class>.Create/
    /// RegisterManagedObject was called") or owned it twice ("Managed object was both persistent
    /// and non-persistent"). ArgumentNullException for null.
    void ReleaseManagedObject(IManaged<>* managed);

protected:
    /// The EngineBehaviour creation step.
    void CreationStep() override;
    /// The EngineBehaviour quit step, then OnPause(true) unless already paused.
    void QuitStep() override;
    /// OnPause(paused) when it differs from the last delivered state.
    void PauseStep(bool paused) override;

    /// First acquisition: acquire the managers this one depends on and set up state. Empty here.
    virtual void OnInitialise();
    /// Each registration with an initialiser (first acquisition and every take-over). Empty here.
    virtual void OnRegister();
    /// Activation; false for a manager taken over from the previous scene. Resumes a recorded pause.
    virtual void OnActivate(bool firstActivation);
    /// Scene hand-over: pauses (when not paused), then disposes the non-persistent managed objects.
    virtual void OnDeactivate();
    /// Not taken over: disposes the persistent managed objects and cancels the manager's executors.
    virtual void OnShutdown();
    /// The scene's asset loads are being added under `parentHandle`. Empty here.
    virtual void OnLoadSceneAssets(const std::shared_ptr<AssetManagement::IAssetManagerHandle>& parentHandle);
    /// The scene's asset scene has loaded. Empty here.
    virtual void OnAssetSceneLoaded(const std::shared_ptr<SceneManagement::IScene>& scene,
                                    const std::shared_ptr<AssetManagement::IAssetManagerHandle>& parentHandle);
    /// Every load of the scene has ended. Empty here.
    virtual void OnAssetLoadingComplete(const std::shared_ptr<SceneManagement::IScene>& scene);
    /// The pause state changed (see the top of this header). Empty here.
    virtual void OnPause(bool paused);

    /// A new TObject made with the constructor that takes `arguments`, registered as non-persistent.
    template <typename TManager, typename TObject, typename... Args>
    std::shared_ptr<TObject> CreateManagedObject(Args&&... arguments) {
        std::shared_ptr<TObject> managed = std::make_shared<TObject>(std::forward<Args>(arguments)...);
        RegisterManagedObject<TManager, TObject>(managed);
        return managed;
    }
    /// Registers a plain managed object as non-persistent (nothing for null).
    template <typename TManager, typename TObject>
    void RegisterManagedObject(const std::shared_ptr<TObject>& managed) {
        RegisterManaged<TManager>(static_cast<IManaged<TManager>*>(managed.get()));
    }
    /// Registers a managed behaviour as non-persistent (nothing for an empty or dead Ref).
    template <typename TManager, typename TBehaviour>
    void RegisterManagedBehaviour(const Engine::Ref<TBehaviour>& managed) {
        RegisterManaged<TManager>(static_cast<IManaged<TManager>*>(managed.TryGet()));
    }
    /// Registers a managed data object as non-persistent (nothing for an empty or dead Ref).
    template <typename TManager, typename TDataObject>
    void RegisterManagedDataObject(const Engine::Ref<TDataObject>& managed) {
        RegisterManaged<TManager>(static_cast<IManaged<TManager>*>(managed.TryGet()));
    }
    /// Moves the object from the non-persistent to the persistent set. Silent when it is already
    /// persistent; InvalidOperationException "Managed object cannot be found. Ensure that it is
    /// created with CreateManaged*Object()?" when it was never registered (it stays persistent).
    void PersistManagedObject(IManaged<>* managed);
    /// The managed objects that are TManaged: non-persistent ones first, each set in its order.
    /// The pointers are for the current call (an engine object among them may be destroyed later).
    template <typename TManaged>
    std::vector<TManaged*> GetManagedObjects() const {
        std::vector<TManaged*> found;
        for (const ManagedSet* set : {&managedObjectMap, &persistentManagedObjectMap})
            for (IManaged<>* managed : set->Items())
                if (auto* typed = dynamic_cast<TManaged*>(managed)) found.push_back(typed);
        return found;
    }
    /// Calls the action for every non-persistent, then every persistent managed object.
    void ForEachManaged(const Engine::Action<IManaged<>*>& action) const;
    /// InvalidOperationException ("Manager has been shut down and cannot be used at this point in
    /// time") when the manager has no initialiser.
    void ValidateManager() const;
    /// The number of managed objects in both sets.
    int ManagedCount() const;

private:
    friend class Kestrune::Initialiser;

    /// One member of a managed set: the object, and what keeps it (see the top of this header).
    struct ManagedEntry {
        IManaged<>* object = nullptr;
        /// A plain object's shared owner; empty for engine objects and for plain objects nobody shares.
        std::shared_ptr<IManaged<>> keeper;
        /// An engine object, which reads as dead once the engine destroyed it.
        Engine::Ref<Engine::Object> engineObject;
        bool isEngineObject = false;

        /// The entry for an object; an engine object is recognised by its root.
        static ManagedEntry Of(IManaged<>* managed);
        /// False once the engine destroyed the object (its address may then name another object).
        bool Live() const { return !isEngineObject || static_cast<bool>(engineObject); }
        explicit operator bool() const { return object != nullptr; }
    };

    /// An insertion-ordered set of managed objects keyed by address. An entry whose engine object
    /// has been destroyed counts as absent and is dropped when met.
    class ManagedSet {
    public:
        /// False (and no change) when the object is already in the set.
        bool Add(ManagedEntry managed);
        /// Takes the object out; an empty entry when it was not in the set.
        ManagedEntry Take(IManaged<>* managed);
        /// Takes the first live object out; an empty entry when there is none.
        ManagedEntry TakeFirst();
        bool Contains(IManaged<>* managed) const;
        /// The number of live objects.
        int Count() const;
        /// The live objects in order.
        std::vector<IManaged<>*> Items() const;
        /// The live entries in order, with their keepers.
        std::vector<ManagedEntry> Entries() const;

    private:
        std::list<ManagedEntry> items_;
        std::unordered_map<IManaged<>*, std::list<ManagedEntry>::iterator> index_;
    };

    /// Adds the object to the non-persistent set and initialises it with this manager. Nothing for
    /// null. A manager that is not a TManager (InvalidCastException) or an object that refuses its
    /// OnInitialise leaves the set as it was, so no object stays in it without this owner.
    template <typename TManager>
    void RegisterManaged(IManaged<TManager>* managed) {
        if (managed == nullptr) return;
        const bool added = managedObjectMap.Add(ManagedEntry::Of(managed));
        TManager* owner = dynamic_cast<TManager*>(this);
        if (owner == nullptr) {
            if (added) managedObjectMap.Take(managed);
            throw Engine::InvalidCastException();
        }
        // Kept after a failure only when the failing OnInitialise made this manager its owner.
        const bool ownedBefore = managed->Manager() == owner;
        try {
            managed->OnInitialise(owner);
        } catch (...) {
            if (added && (ownedBefore || !(managed->Manager() == owner))) managedObjectMap.Take(managed);
            throw;
        }
    }
    /// Disposes the objects of the set in order until it is empty; each leaves before its disposal.
    static void DisposeAll(ManagedSet& set);
    /// OnPause(paused) when it differs from previousePauseState, which then records it.
    void DeliverPause(bool paused);

    /// The activation in progress (owned by the initialiser), or null.
    Activation* activation = nullptr;
    Engine::Ref<Kestrune::Initialiser> initialiser_;
    ManagedSet managedObjectMap;
    ManagedSet persistentManagedObjectMap;
    bool previousePauseState = false;
};

} // namespace Kestrune
