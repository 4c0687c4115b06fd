#pragma once
// A behaviour owned by one manager of class TManager (a Manager), registered through the manager's
// RegisterManagedBehaviour; it listens and notifies through its owner. Its shutdown destroys the
// component (not its scene object). When the engine destroys it while it is still owned (its
// scene was unloaded), its destruction step releases it from its owner first, so the owner keeps
// no registration or entry of a destroyed component.

#include <memory>
#include <typeindex>
#include <utility>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "framework/core/managers/IManaged.h"
#include "framework/core/notifications/IListenAndNotify.h"

namespace Kestrune {

class Initialiser;

/// A managed behaviour (see the top of this header).
template <typename TManager>
class ManagedBehaviour : public EngineWrapper::EngineBehaviour, public IManaged<TManager>, public NotificationManagement::IListenAndNotify {
    ENGINE_COMPONENT(ManagedBehaviour, EngineWrapper::EngineBehaviour)

public:
    /// The owner; empty before OnInitialise, after OnShutdown and once the engine destroyed it.
    Engine::Ref<TManager> Manager() const override { return manager_; }
    /// Records the owner. InvalidOperationException ("Object has already been registered with a
    /// manager") when a live owner is set.
    void OnInitialise(TManager* ownerManager) override {
        if (manager_) throw Engine::InvalidOperationException("Object has already been registered with a manager");
        manager_ = Engine::Ref<TManager>(ownerManager);
    }
    /// Removes the behaviour's registrations, destroys this component and forgets the owner.
    void OnShutdown() override {
        if (manager_ && manager_->notificationManager()) this->StopListener(this);
        Engine::Object::Destroy(this);
        manager_ = nullptr;
    }
    /// The owner's initialiser, or empty.
    Engine::Ref<Kestrune::Initialiser> Initialiser() const override {
        return manager_ ? manager_->Initialiser() : Engine::Ref<Kestrune::Initialiser>();
    }
    /// OnShutdown.
    void Dispose() override { OnShutdown(); }

    /// Forwarded to the owner (NullReferenceException without one).
    bool IsListeningForType(std::type_index notificationType, NotificationManagement::INotificationListener* listener) override {
        return manager_->IsListeningForType(notificationType, listener);
    }
    void StopListenerForType(std::type_index notificationType, NotificationManagement::INotificationListener* listener) override {
        manager_->StopListenerForType(notificationType, listener);
    }
    void ListenForType(std::type_index notificationType, NotificationManagement::INotificationListener* listener,
                       std::shared_ptr<NotificationManagement::INotificationTrigger<>> trigger) override {
        manager_->ListenForType(notificationType, listener, std::move(trigger));
    }
    void StopListenerForAllTypes(NotificationManagement::INotificationListener* listener) override {
        manager_->StopListenerForAllTypes(listener);
    }
    void TriggerNotification(NotificationManagement::INotification& notification) override { manager_->TriggerNotification(notification); }

protected:
    /// Released from a live owner (which disposes it), then the EngineBehaviour destruction step.
    void DestructionStep() override {
        if (TManager* owner = manager_.TryGet()) owner->ReleaseManagedObject(this);
        EngineBehaviour::DestructionStep();
    }

private:
    /// The field `Manager`: the owner.
    Engine::Ref<TManager> manager_;
};

} // namespace Kestrune
