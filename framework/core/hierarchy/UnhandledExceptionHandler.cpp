/*
 * Ties a subscription to the unhandled-exception event to an object's lifetime, with subscribed_
 * ensuring one removal per subscription.
 */
#include "framework/core/hierarchy/UnhandledExceptionHandler.h"

namespace Kestrune {

UnhandledExceptionHandler::UnhandledExceptionHandler() {
    Engine::UnhandledException::Raised().Add(
        Engine::UnhandledException::Handler(this, &UnhandledExceptionHandler::HandleUnhandledException));
    subscribed_ = true;
}

UnhandledExceptionHandler::~UnhandledExceptionHandler() { Dispose(); }

void UnhandledExceptionHandler::Dispose() {
    // KestruneRoot disposes the handler before dropping its pointer, so the destructor arrives
    // here a second time and must find nothing to do.
    if (!subscribed_) return;
    subscribed_ = false;
    Engine::UnhandledException::Raised().Remove(
        Engine::UnhandledException::Handler(this, &UnhandledExceptionHandler::HandleUnhandledException));
}

void UnhandledExceptionHandler::HandleUnhandledException(const Engine::Object*, const Engine::UnhandledExceptionEventArgs&) {}

} // namespace Kestrune
