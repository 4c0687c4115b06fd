#include "framework/core/enginewrapper/BaseNotificationObject.h"

#include "framework/core/notifications/NotificationManager.h"

namespace Kestrune::EngineWrapper {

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

void BaseNotificationObject<>::Setup(const Engine::Ref<IInitialiser>& setInitialiser) {
    initialiser_ = setInitialiser;
    notificationManager = setInitialiser->GetManager<NotificationManager>();
}

void BaseNotificationObject<>::DestructionStep() {
    // The manager keys registrations by this object's address: none may outlive it.
    StopListeningToAll();
    EngineDataObject::DestructionStep();
}

NotificationManagement::IListenAndNotify& BaseNotificationObject<>::ListenAndNotifyTarget() const { return *notificationManager; }

void BaseNotificationObject<>::StopListeningToAll() {
    // Before Setup there is nothing to end; once the manager is gone, nothing is left to end.
    if (notificationManager) StopListener(this);
}

} // namespace Kestrune::EngineWrapper
