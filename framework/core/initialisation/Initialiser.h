#pragma once
// The scene's initialiser: the only route by which managers come into being, and the place where
// components find them. On its first frame its start routine runs SetupManagers:
//   1. The previous initialiser (the first other Initialiser on a root object of the loaded scenes,
//      scenes in index order) hands over: each of its managers gets OnDeactivate, then it does.
//   2. OnInitialise acquires this scene's managers (AcquireManager). A manager of a type the
//      previous initialiser had is taken over (OnRegister only); any other is made from the one
//      manager template of its class in the resources folder "Managers", or on a new scene object
//      named after its class, and gets OnInitialise, then OnRegister. Because a manager enters the
//      map after its OnInitialise, one acquired inside another's OnInitialise comes first.
//   3. Every manager of the map, in acquisition order, gets OnActivate(first activation).
//   4. The previous initialiser's managers nobody took over get OnShutdown; then the previous
//      initialiser gets OnShutdown.
// Then OnActivate raises InitialiserHasActivated.

#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/lang/DateTime.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/lang/TypeOf.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Routine.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "framework/core/execution/ExecutionManager.h"
#include "framework/core/initialisation/IInitialiser.h"
#include "framework/core/managers/BaseManager.h"
#include "framework/core/notifications/INotificationListener.h"
#include "framework/core/notifications/NotificationManager.h"

namespace Kestrune {

/// The scene's initialiser (see the top of this header).
class Initialiser : public EngineWrapper::EngineBehaviour, public virtual NotificationManagement::INotificationListener, public IInitialiser {
    ENGINE_COMPONENT(Initialiser, EngineWrapper::EngineBehaviour)
    ENGINE_INTERFACES(NotificationManagement::INotificationListener, IInitialiser);

public:
    Initialiser();
    ~Initialiser() override;

    /// The manager acquired under exactly TManager: the one already in the map, the previous
    /// scene's one taken over, or a new one. InvalidOperationException outside OnInitialise
    /// ("RegisterManager may only be called from the OnInitialise method") and when the folder
    /// "Managers" holds several templates with a TManager ("There are N manager archetypes for X.
    /// There must be one only in the project").
    template <typename TManager>
    Engine::Ref<TManager> AcquireManager() {
        static_assert(std::is_base_of_v<BaseManager, TManager> && !std::is_abstract_v<TManager>,
                      "AcquireManager needs a concrete manager class");
        return AcquireManagerOfType(typeid(TManager), Engine::TypeOf<TManager>(), &CreateManager<TManager>).template As<TManager>();
    }
    /// The manager acquired under exactly that type, or empty.
    Engine::Ref<BaseManager> GetManagerOfType(std::type_index managerType) const override;
    /// The acquired managers that implement TInterface, in acquisition order. Built at the first
    /// request for TInterface and kept: managers acquired later are not in it.
    template <typename TInterface>
    std::vector<Engine::Ref<TInterface>> GetManagerImplementerList() {
        auto found = implementerManagerMap.find(typeid(TInterface));
        if (found == implementerManagerMap.end()) {
            std::vector<Engine::Ref<BaseManager>> implementers;
            for (const Engine::Ref<BaseManager>& manager : managerMap->Values())
                if (manager.template As<TInterface>()) implementers.push_back(manager);
            found = implementerManagerMap.emplace(typeid(TInterface), std::move(implementers)).first;
        }
        std::vector<Engine::Ref<TInterface>> list;
        list.reserve(found->second.size());
        // A manager destroyed since the list was built stays in it as an empty Ref.
        for (const Engine::Ref<BaseManager>& manager : found->second) list.push_back(manager.template As<TInterface>());
        return list;
    }

    /// Seconds (with fraction) from Epoch to now by the device's UTC clock.
    virtual double RealEpochSeconds() const;
    /// 1970-01-01 00:00:00 UTC.
    Engine::DateTime Epoch() const { return Engine::DateTime::UnixEpoch; }

    /// Raised by OnActivate; a handler that throws ends the raising and its exception is dropped.
    Engine::Event<>& InitialiserHasActivated() { return initialiserHasActivated; }
    /// Raised by OnDeactivate, with the same rule.
    Engine::Event<>& InitialiserHasDeactivated() { return initialiserHasDeactivated; }

    /// The execution manager, acquired by OnInitialise.
    Engine::Ref<Execution::ExecutionManager> ExecutionManager() const { return executionManager_; }
    /// The notification manager, acquired by OnInitialise.
    Engine::Ref<NotificationManagement::NotificationManager> NotificationManager() const { return notificationManager_; }
    /// True while OnInitialise runs (the only time managers may be acquired).
    bool InInitialise() const { return inInitialise_; }
    /// A flag for subclasses; the framework does not use it.
    bool Activated() const { return activatedProperty_; }
    void SetActivated(bool activated) { activatedProperty_ = activated; }
    /// A label of the start-up stage, handed to OnInitialisationException (empty: none).
    const std::string& InitialisationMarker() const { return initialisationMarker_; }
    void SetInitialisationMarker(std::string marker) { initialisationMarker_ = std::move(marker); }
    /// Reports a start-up failure to OnInitialisationException with the current marker; the
    /// caller rethrows it afterwards.
    void InitialisationException(const std::exception_ptr& exception);

protected:
    /// Switches the engine's logger off and its crash reporter's log buffer to 0, then the
    /// EngineBehaviour creation step.
    void CreationStep() override;
    /// The EngineBehaviour quit step, then OnPause(true) unless already paused (activated or not).
    void QuitStep() override;
    /// On a change of state: OnPause(paused) when activated; the state is recorded in either case.
    void PauseStep(bool paused) override;
    /// Starts the start routine.
    Engine::Routine FirstFrameStep() override;

    /// Acquires the execution manager, then the notification manager; overrides acquire theirs.
    virtual void OnInitialise();
    /// Removes the initialiser's own notification registrations (called by the next initialiser).
    virtual void OnShutdown();
    /// Marks the initialiser activated and raises InitialiserHasActivated.
    virtual void OnActivate();
    /// Marks it deactivated and raises InitialiserHasDeactivated (called by the next initialiser).
    virtual void OnDeactivate();
    /// The start routine: SetupManagers, then OnActivate, within the first frame. An override may
    /// wait for its own work and then run this one as a nested routine.
    virtual Engine::Routine Start();
    /// The application paused or resumed while activated. Empty here.
    virtual void OnPause(bool paused);
    /// A failure while setting up or loading the scene's assets; the caller rethrows it. Empty here.
    virtual void OnInitialisationException(const std::exception_ptr& exception, const std::string& marker);

    /// The acquired managers in acquisition order.
    std::vector<Engine::Ref<BaseManager>> AcquiredManagers() const { return managerMap->Values(); }

    /// The asset stages of a manager, for initialisers that load scene assets.
    static void ManagerOnLoadSceneAssets(BaseManager& manager, const std::shared_ptr<AssetManagement::IAssetManagerHandle>& parentHandle) {
        manager.OnLoadSceneAssets(parentHandle);
    }
    static void ManagerOnAssetSceneLoaded(BaseManager& manager, const std::shared_ptr<SceneManagement::IScene>& scene,
                                          const std::shared_ptr<AssetManagement::IAssetManagerHandle>& parentHandle) {
        manager.OnAssetSceneLoaded(scene, parentHandle);
    }
    static void ManagerOnAssetLoadingComplete(BaseManager& manager, const std::shared_ptr<SceneManagement::IScene>& scene) {
        manager.OnAssetLoadingComplete(scene);
    }

private:
    /// Managers by the type they were acquired under, in acquisition order.
    class ManagerMap {
    public:
        /// The live manager of that type, or empty.
        Engine::Ref<BaseManager> Find(std::type_index type) const {
            const auto found = byType_.find(type);
            return found != byType_.end() ? found->second : Engine::Ref<BaseManager>();
        }
        bool Contains(std::type_index type) const { return byType_.contains(type); }
        void Add(std::type_index type, const Engine::Ref<BaseManager>& manager) {
            if (byType_.emplace(type, manager).second) order_.push_back(type);
        }
        void Remove(std::type_index type) {
            if (byType_.erase(type) == 0) return;
            std::erase(order_, type);
        }
        /// The managers in acquisition order.
        std::vector<Engine::Ref<BaseManager>> Values() const {
            std::vector<Engine::Ref<BaseManager>> values;
            values.reserve(order_.size());
            for (const std::type_index& type : order_) values.push_back(byType_.at(type));
            return values;
        }

    private:
        std::unordered_map<std::type_index, Engine::Ref<BaseManager>> byType_;
        std::vector<std::type_index> order_;
    };

    using ManagerCreator = Engine::Ref<BaseManager> (*)(const std::string& name);

    template <typename TManager>
    static Engine::Ref<BaseManager> CreateManager(const std::string& name) {
        return Engine::SceneObject::Create(name)->AddComponent<TManager>();
    }
    Engine::Ref<BaseManager> AcquireManagerOfType(std::type_index key, const Engine::Type& type, ManagerCreator create);
    /// The activation of the current set-up for that manager, or null.
    std::shared_ptr<BaseManager::Activation> FindActivation(const Engine::Ref<BaseManager>& manager) const;
    std::shared_ptr<BaseManager::Activation> AddActivation(const Engine::Ref<BaseManager>& manager);
    void SetupManagers();
    Engine::Ref<Initialiser> FindPreviousInitialiser() const;
    /// Raises the event; a handler that throws ends the raising, and the exception is dropped.
    static void RaiseDroppingExceptions(const Engine::Event<>& event);

    std::shared_ptr<ManagerMap> managerMap;
    std::shared_ptr<ManagerMap> transferedManagerMap;
    std::vector<std::pair<Engine::Ref<BaseManager>, std::shared_ptr<BaseManager::Activation>>> activationMap;
    std::unordered_set<Engine::Ref<BaseManager>> transferredManagerSet;
    /// Per interface, the managers that implement it, in acquisition order.
    std::unordered_map<std::type_index, std::vector<Engine::Ref<BaseManager>>> implementerManagerMap;
    bool activated = false;
    bool previousePauseState = false;
    bool inInitialise_ = false;
    bool activatedProperty_ = false;
    std::string initialisationMarker_;
    Engine::Ref<Execution::ExecutionManager> executionManager_;
    Engine::Ref<NotificationManagement::NotificationManager> notificationManager_;
    Engine::Event<> initialiserHasActivated;
    Engine::Event<> initialiserHasDeactivated;
};

} // namespace Kestrune
