#pragma once

#include <memory>
#include <typeindex>

#include "engine/object/Ref.h"
#include "framework/core/managers/BaseManager.h"
#include "framework/core/notifications/IListenAndNotify.h"

namespace Kestrune {

namespace NotificationManagement {
class NotificationManager;
} // namespace NotificationManagement

/// The base of nearly every manager: a BaseManager whose listening and triggering forward to its
/// initialiser's NotificationManager (which exists from the start of the initialiser's OnInitialise).
class Manager : public BaseManager, public NotificationManagement::IListenAndNotify {
    ENGINE_COMPONENT(Manager, BaseManager)

public:
    /// Made by the engine when the component is added.
    Manager();
    ~Manager() override;

    /// The initialiser's notification manager; empty without an initialiser.
    Engine::Ref<NotificationManagement::NotificationManager> notificationManager() const;

    /// Forwarded to the notification manager (NullReferenceException without one).
    bool IsListeningForType(std::type_index notificationType, NotificationManagement::INotificationListener* listener) override;
    void StopListenerForType(std::type_index notificationType, NotificationManagement::INotificationListener* listener) override;
    void ListenForType(std::type_index notificationType, NotificationManagement::INotificationListener* listener,
                       std::shared_ptr<NotificationManagement::INotificationTrigger<>> trigger) override;
    void StopListenerForAllTypes(NotificationManagement::INotificationListener* listener) override;
    void TriggerNotification(NotificationManagement::INotification& notification) override;

protected:
    /// Removes the manager's own registrations, then the BaseManager shutdown.
    void OnShutdown() override;

private:
    NotificationManagement::NotificationManager& Notifications() const;
};

} // namespace Kestrune
