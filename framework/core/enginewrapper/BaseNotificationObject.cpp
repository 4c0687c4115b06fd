#include "framework/core/enginewrapper/BaseNotificationObject.h"

#include <utility>

#include "framework/core/notifications/NotificationManager.h"

namespace Kestrune::EngineWrapper {

using NotificationManagement::INotification;
using NotificationManagement::INotificationListener;
using NotificationManagement::INotificationTrigger;
using NotificationManagement::NotificationManager;

BaseNotificationObject<>::BaseNotificationObject() = default;
BaseNotificationObject<>::~BaseNotificationObject() = default;

void BaseNotificationObject<>::Reset() {
    EngineDataObject::Reset();
    StopListeningToAll();
}

void BaseNotificationObject<>::Dispose() {
    StopListeningToAll();
    EngineDataObject::Dispose();
}

bool BaseNotificationObject<>::IsListeningForType(std::type_index notificationType, INotificationListener* listener) {
    return notificationManager->IsListeningForType(notificationType, listener);
}

void BaseNotificationObject<>::StopListenerForType(std::type_index notificationType, INotificationListener* listener) {
    notificationManager->StopListenerForType(notificationType, listener);
}

void BaseNotificationObject<>::ListenForType(std::type_index notificationType, INotificationListener* listener,
                                             std::shared_ptr<INotificationTrigger<>> trigger) {
    notificationManager->ListenForType(notificationType, listener, std::move(trigger));
}

void BaseNotificationObject<>::StopListenerForAllTypes(INotificationListener* listener) {
    notificationManager->StopListenerForAllTypes(listener);
}

void BaseNotificationObject<>::TriggerNotification(INotification& notification) { notificationManager->TriggerNotification(notification); }

void BaseNotificationObject<>::Setup(const Engine::Ref<IInitialiser>& setInitialiser) {
    initialiser_ = setInitialiser;
    notificationManager = setInitialiser->GetManager<NotificationManager>();
}

void BaseNotificationObject<>::DestructionStep() {
    // The manager keys registrations by this object's address: none may outlive it.
    StopListeningToAll();
    EngineDataObject::DestructionStep();
}

void BaseNotificationObject<>::StopListeningToAll() {
    // Before Setup there is nothing to end; once the manager is gone, nothing is left to end.
    if (notificationManager) StopListener(this);
}

} // namespace Kestrune::EngineWrapper
