#include "framework/core/managers/Manager.h"

#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/notifications/NotificationManager.h"

namespace Kestrune {

using NotificationManagement::INotification;
using NotificationManagement::INotificationListener;
using NotificationManagement::INotificationTrigger;
using NotificationManagement::NotificationManager;

Manager::Manager() = default;
Manager::~Manager() = default;

Engine::Ref<NotificationManager> Manager::notificationManager() const {
    const Kestrune::Initialiser* initialiser = Initialiser().TryGet();
    return initialiser != nullptr ? initialiser->NotificationManager() : Engine::Ref<NotificationManager>();
}

NotificationManager& Manager::Notifications() const { return *notificationManager(); }

bool Manager::IsListeningForType(std::type_index notificationType, INotificationListener* listener) {
    return Notifications().IsListeningForType(notificationType, listener);
}

void Manager::StopListenerForType(std::type_index notificationType, INotificationListener* listener) {
    Notifications().StopListenerForType(notificationType, listener);
}

void Manager::ListenForType(std::type_index notificationType, INotificationListener* listener,
                            std::shared_ptr<INotificationTrigger<>> trigger) {
    Notifications().ListenForType(notificationType, listener, std::move(trigger));
}

void Manager::StopListenerForAllTypes(INotificationListener* listener) { Notifications().StopListenerForAllTypes(listener); }

void Manager::TriggerNotification(INotification& notification) { Notifications().TriggerNotification(notification); }

void Manager::OnShutdown() {
    // A manager whose initialiser is gone has nothing left to unregister from.
    if (notificationManager()) StopListener(this);
    BaseManager::OnShutdown();
}

} // namespace Kestrune
