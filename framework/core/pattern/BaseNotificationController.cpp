/*
 * Ties a notification object to an initialisation wrapper that decides when its start-up counts as
 * complete. Setup creates the wrapper, SetIsInitialised drives it, and on a later pass the wrapper
 * calls back into OnInitialised, which informs the subclass and then the subscribers.
 */
#include "framework/core/pattern/BaseNotificationController.h"

#include <utility>

namespace Kestrune::Pattern {

BaseNotificationController<>::BaseNotificationController() = default;
BaseNotificationController<>::~BaseNotificationController() = default;

void BaseNotificationController<>::Setup(const Engine::Ref<IInitialiser>& initialiser) {
    BaseNotificationObject::Setup(initialiser);
    // A repeated Setup replaces the wrapper: the new one starts Uninitialised, and the old one's
    // destructor cancels its pending completion.
    initialisationWrapper = std::make_shared<ControllerInitialisationWrapper<BaseNotificationController>>(
        this, GetAsynchronousExecutors(), Engine::Action<BaseNotificationController*>(this, &BaseNotificationController::OnInitialised));
}

void BaseNotificationController<>::Dispose() {
    if (initialisationWrapper) {
        initialisationWrapper->Dispose();
        initialisationWrapper = nullptr;
    }
    onInitialisationComplete.Clear();
    BaseNotificationObject::Dispose();
}

bool BaseNotificationController<>::isInitialised() const { return initialisationWrapper && initialisationWrapper->isInitialised(); }

void BaseNotificationController<>::AddOnInitialisationComplete(CompletionAction handler) { onInitialisationComplete.Add(std::move(handler)); }

void BaseNotificationController<>::RemoveOnInitialisationComplete(const CompletionAction& handler) {
    onInitialisationComplete.Remove(handler);
}

void BaseNotificationController<>::Reset() { BaseNotificationObject::Reset(); }

// The wrapper starts a completion only from Uninitialised, so a second true changes nothing.
// Running the initialisation again takes false first, then true.
void BaseNotificationController<>::SetIsInitialised(bool initialised) {
    if (!initialisationWrapper) throw Engine::NullReferenceException();
    initialisationWrapper->SetIsInitialised(initialised);
}

// The wrapper is already Initialised here, so isInitialised() is true for the subclass hook and
// the handlers.
void BaseNotificationController<>::OnInitialised(BaseNotificationController* controller) {
    OnInitialisationComplete();
    onInitialisationComplete.Raise(controller);
}

} // namespace Kestrune::Pattern
