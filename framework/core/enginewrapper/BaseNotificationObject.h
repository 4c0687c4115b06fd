#pragma once
// A data object that is not a manager but still takes part in notifications: once set up with an
// initialiser it listens and triggers through that initialiser's NotificationManager, under
// itself as the listener. `BaseNotificationObject<>` is the plain one; `BaseNotificationObject<T>`
// also holds the proxy it acts for (an engine object, or an interface engine objects implement),
// and is made and set up only together with that proxy.
//
// Reset, Dispose and the engine's destruction end the object's registrations, so the manager never
// keeps a listener that is gone. Main thread only.

#include <memory>
#include <type_traits>
#include <typeindex>

#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "engine/object/DataObject.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "framework/core/enginewrapper/EngineDataObject.h"
#include "framework/core/initialisation/IInitialiser.h"
#include "framework/core/notifications/ListenAndNotifyForwarder.h"

namespace Kestrune::NotificationManagement {
class NotificationManager;
} // namespace Kestrune::NotificationManagement

namespace Kestrune::EngineWrapper {

/// `BaseNotificationObject<>`: the notification object; `BaseNotificationObject<T>`: one with a proxy.
template <typename T = void>
class BaseNotificationObject;

/// The notification object (see the top of this header).
template <>
class BaseNotificationObject<void> : public EngineDataObject,
                                     public NotificationManagement::ListenAndNotifyForwarder<BaseNotificationObject<void>> {
    ENGINE_REFLECTED(BaseNotificationObject, EngineDataObject)
    ENGINE_INTERFACES(NotificationManagement::IListenAndNotify);

public:
    /// A new run-time instance of TController, set up with the initialiser (its most derived Setup).
    /// When that Setup throws, the instance is destroyed and the exception passes on.
    template <typename TController>
    static Engine::Ref<TController> Create(const Engine::Ref<IInitialiser>& initialiser) {
        static_assert(std::is_base_of_v<BaseNotificationObject<>, TController>, "TController derives from BaseNotificationObject");
        Engine::Ref<TController> created = Engine::DataObject::CreateInstance<TController>();
        try {
            static_cast<BaseNotificationObject<>&>(*created).Setup(initialiser);
        } catch (...) {
            // Nobody can reach an object whose Setup failed: it must not live on in the engine.
            Engine::Object::DestroyImmediate(created);
            throw;
        }
        return created;
    }

    BaseNotificationObject();
    ~BaseNotificationObject() override;

    /// The initialiser the object was set up with; empty before Setup.
    Engine::Ref<IInitialiser> initialiser() const { return initialiser_; }
    void SetInitialiser(Engine::Ref<IInitialiser> initialiser) { initialiser_ = std::move(initialiser); }

    /// The EngineDataObject reset (its executors are cancelled), then all of this object's
    /// registrations end.
    void Reset() override;
    /// All of this object's registrations end, then the EngineDataObject disposal.
    void Dispose() override;

    /// Stores the initialiser and takes its NotificationManager.
    virtual void Setup(const Engine::Ref<IInitialiser>& initialiser);

protected:
    /// The object's registrations end, then the data object's destruction step.
    void DestructionStep() override;

    /// The initialiser's notification manager, taken at Setup.
    Engine::Ref<NotificationManagement::NotificationManager> notificationManager;

private:
    friend class NotificationManagement::ListenAndNotifyForwarder<BaseNotificationObject<void>>;

    /// The notification manager taken at Setup, to which listening and triggering go
    /// (NullReferenceException before Setup and once that manager is gone).
    NotificationManagement::IListenAndNotify& ListenAndNotifyTarget() const;
    /// Ends this object's registrations while its notification manager lives.
    void StopListeningToAll();

    Engine::Ref<IInitialiser> initialiser_;
};

/// The notification object with the proxy it acts for (see the top of this header).
template <typename T>
class BaseNotificationObject : public BaseNotificationObject<> {
    ENGINE_REFLECTED(BaseNotificationObject, BaseNotificationObject<>)

public:
    /// Refused: a proxied object needs its proxy ("Call Create(initialiser, proxy) instead.").
    template <typename TController>
    static Engine::Ref<TController> Create(const Engine::Ref<IInitialiser>&) {
        throw Engine::InvalidOperationException("Call Create(initialiser, proxy) instead.");
    }
    /// A new run-time instance of TConcrete, set up with the initialiser and the proxy (its most
    /// derived Setup(initialiser, proxy)); destroyed again when that Setup throws.
    template <typename TConcrete>
    static Engine::Ref<TConcrete> Create(const Engine::Ref<IInitialiser>& initialiser, const Engine::Ref<T>& proxy) {
        static_assert(std::is_base_of_v<BaseNotificationObject<T>, TConcrete>, "TConcrete derives from BaseNotificationObject<T>");
        Engine::Ref<TConcrete> created = Engine::DataObject::CreateInstance<TConcrete>();
        try {
            static_cast<BaseNotificationObject<T>&>(*created).Setup(initialiser, proxy);
        } catch (...) {
            Engine::Object::DestroyImmediate(created);
            throw;
        }
        return created;
    }

    /// Refused: InvalidOperationException "Incorrect version of Setup() called.".
    void Setup(const Engine::Ref<IInitialiser>&) final {
        throw Engine::InvalidOperationException("Incorrect version of Setup() called.");
    }
    /// Clears the proxy, then the base disposal (which ends the object's registrations).
    void Dispose() override {
        proxy_ = nullptr;
        BaseNotificationObject<>::Dispose();
    }

protected:
    /// The base Setup(initialiser), then records the proxy.
    virtual void Setup(const Engine::Ref<IInitialiser>& initialiser, const Engine::Ref<T>& proxy) {
        BaseNotificationObject<>::Setup(initialiser);
        proxy_ = proxy;
    }

    /// The object this one acts for; empty before Setup and after Dispose.
    const Engine::Ref<T>& proxy() const { return proxy_; }

private:
    Engine::Ref<T> proxy_;
};

} // namespace Kestrune::EngineWrapper
