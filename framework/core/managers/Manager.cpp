/*
 * Finds the notification manager through the initialiser on every call and keeps no copy, so a
 * lost initialiser shows up at once as an empty reference.
 */
#include "framework/core/managers/Manager.h"

#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/notifications/NotificationManager.h"

namespace Kestrune {

using NotificationManagement::NotificationManager;

Manager::Manager() = default;
Manager::~Manager() = default;

Engine::Ref<NotificationManager> Manager::notificationManager() const {
    const Kestrune::Initialiser* initialiser = Initialiser().TryGet();
    return initialiser != nullptr ? initialiser->NotificationManager() : Engine::Ref<NotificationManager>();
}

// Dereferences without a check, which is why the shutdown below tests the lookup before it calls
// StopListener.
NotificationManagement::IListenAndNotify& Manager::ListenAndNotifyTarget() const { return *notificationManager(); }

void Manager::OnShutdown() {
    // A manager whose initialiser is gone has nothing left to unregister from.
    if (notificationManager()) StopListener(this);
    BaseManager::OnShutdown();
}

} // namespace Kestrune
