#pragma once
// The process's unhandled-exception event: raised for every exception that escaped a step, a
// routine or a callback to the frame loop, after the loop has recorded it (Application::Errors())
// and logged it. The sender is the object whose step or routine it escaped (null for callbacks of
// no object). Raising it changes nothing of the loop's own handling: the frame goes on. A handler's
// exception is dropped. Main thread only.

#include <exception>

#include "engine/lang/Event.h"

namespace Engine {

class Object;

/// What the unhandled-exception event carries.
struct UnhandledExceptionEventArgs {
    /// The exception itself.
    std::exception_ptr ExceptionObject;
    /// Whether the process ends because of it (never so for exceptions the frame loop caught).
    bool IsTerminating = false;
};

/// The unhandled-exception event (see the top of this header).
class UnhandledException {
public:
    UnhandledException() = delete;

    /// The event's handler type: the sender and the arguments.
    using Handler = Action<const Object*, const UnhandledExceptionEventArgs&>;

    /// The event; add and remove handlers here.
    static Event<const Object*, const UnhandledExceptionEventArgs&>& Raised();
    /// Raises the event (the frame loop's error sink calls this).
    static void Raise(const Object* sender, std::exception_ptr exception) noexcept;
};

} // namespace Engine
