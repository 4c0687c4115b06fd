#pragma once

#include <string>

#include "engine/runtime/UnhandledException.h"

namespace Engine {
template <typename>
class TypeBuilder;
} // namespace Engine

namespace Kestrune {

/// Listens to the process's unhandled-exception event while it lives (from construction to
/// Dispose() or destruction); the process's own handling of the exception goes on unchanged.
class UnhandledExceptionHandler {
public:
    static void Reflect(Engine::TypeBuilder<UnhandledExceptionHandler>& builder);

    /// "Unhandled Exception Handler".
    static inline const std::string logCategory = "Unhandled Exception Handler";

    /// Subscribes to the event.
    UnhandledExceptionHandler();
    UnhandledExceptionHandler(const UnhandledExceptionHandler&) = delete;
    UnhandledExceptionHandler& operator=(const UnhandledExceptionHandler&) = delete;
    /// Unsubscribes when Dispose has not.
    ~UnhandledExceptionHandler();

    /// Unsubscribes from the event; later calls do nothing.
    void Dispose();

private:
    void HandleUnhandledException(const Engine::Object* sender, const Engine::UnhandledExceptionEventArgs& arguments);

    bool subscribed_ = false;
};

} // namespace Kestrune
