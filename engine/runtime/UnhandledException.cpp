#include "engine/runtime/UnhandledException.h"

#include <utility>

namespace Engine {

Event<const Object*, const UnhandledExceptionEventArgs&>& UnhandledException::Raised() {
    static Event<const Object*, const UnhandledExceptionEventArgs&> event;
    return event;
}

void UnhandledException::Raise(const Object* sender, std::exception_ptr exception) noexcept {
    Event<const Object*, const UnhandledExceptionEventArgs&>& event = Raised();
    if (!event) return;
    const UnhandledExceptionEventArgs arguments{std::move(exception), false};
    try {
        event.Raise(sender, arguments);
    } catch (...) {
        // A handler must not take the frame down, nor report itself again.
    }
}

} // namespace Engine
