/*
 * Setup fetches the notification manager through which the state listens, and Exit and Dispose
 * share one helper that ends those listenings.
 */
#include "framework/core/statemanagement/BaseNotificationState.h"

namespace Kestrune::StateManagement {

BaseNotificationState::BaseNotificationState(const Engine::Ref<IInitialiser>& initialiser) { BaseNotificationState::Setup(initialiser); }

void BaseNotificationState::Setup(const Engine::Ref<IInitialiser>& initialiser) {
    // Thrown before either field changes, so a null initialiser leaves an earlier setup intact.
    if (!initialiser) throw Engine::ArgumentNullException("initialiser");
    notificationManager = initialiser->GetManager<NotificationManagement::NotificationManager>();
    this->initialiser = initialiser;
}

void BaseNotificationState::Exit() {
    StopListeningToAll();
    BaseState::Exit();
}

// BaseState::Dispose is pure virtual, so no base call follows.
void BaseNotificationState::Dispose() { StopListeningToAll(); }

void BaseNotificationState::StopListeningToAll() {
    // Once the manager is gone (its scene ended), nothing is left to end.
    if (notificationManager) StopListener(this);
}

} // namespace Kestrune::StateManagement
