#pragma once
// A data object owned by one manager of class TManager (a Manager), registered through the
// manager's RegisterManagedDataObject; it listens and notifies through its owner. Disposing it
// ends its ownership and then disposes its update-registry wrapper. When the engine destroys it
// while it is still owned, its destruction step releases it from its owner first.

#include <memory>
#include <typeindex>
#include <utility>

#include "engine/object/Ref.h"
#include "framework/core/enginewrapper/EngineDataObject.h"
#include "framework/core/managers/IManaged.h"
#include "framework/core/notifications/IListenAndNotify.h"

namespace Kestrune {

class Initialiser;

/// A managed data object (see the top of this header).
template <typename TManager>
class ManagedDataObject : public EngineWrapper::EngineDataObject, public IManaged<TManager>, public NotificationManagement::IListenAndNotify {
    ENGINE_REFLECTED(ManagedDataObject, EngineWrapper::EngineDataObject)

public:
    /// The owner; empty before OnInitialise, after OnShutdown and once the engine destroyed it.
    Engine::Ref<TManager> Manager() const override { return manager_; }
    /// Records the owner. InvalidOperationException ("Object has already been registered with a
    /// manager") when a live owner is set.
    void OnInitialise(TManager* ownerManager) override {
        if (manager_) throw Engine::InvalidOperationException("Object has already been registered with a manager");
        manager_ = Engine::Ref<TManager>(ownerManager);
    }
    /// Removes the object's registrations and forgets the owner.
    void OnShutdown() override {
        if (manager_ && manager_->notificationManager()) this->StopListener(this);
        manager_ = nullptr;
    }
    /// The owner's initialiser, or empty.
    Engine::Ref<Kestrune::Initialiser> Initialiser() const override {
        return manager_ ? manager_->Initialiser() : Engine::Ref<Kestrune::Initialiser>();
    }
    /// The shutdown steps, then the EngineDataObject disposal.
    void Dispose() override {
        OnShutdown();
        EngineDataObject::Dispose();
    }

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
    /// Released from a live owner (which disposes it), then the data object's destruction step.
    void DestructionStep() override {
        if (TManager* owner = manager_.TryGet()) owner->ReleaseManagedObject(this);
        EngineDataObject::DestructionStep();
    }

private:
    /// The field `Manager`: the owner.
    Engine::Ref<TManager> manager_;
};

} // namespace Kestrune
