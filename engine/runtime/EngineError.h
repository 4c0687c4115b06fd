#pragma once
// What the engine caught: an exception that escaped a step, a routine or a callback. The frame
// loop reports it (Application::Errors(), and the engine log) and goes on with the frame.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/object/Object.h"

namespace Engine {

/// One caught exception, with where it came from.
struct EngineError {
    /// The exception itself.
    std::exception_ptr exception;
    /// Its message (what()), or "Unknown exception" for one that is not a std::exception.
    std::string message;
    /// The step, routine or callback it escaped ("FrameStep", "Routine", "Completed", ...).
    std::string step;
    /// The object whose step it was (empty for callbacks of no object; may be dead by now).
    Ref<Object> object;
    /// The object's name when the error was reported.
    std::string objectName;
};

namespace Detail {

/// Records a caught exception (Application::Errors()) and writes it to the engine log.
void ReportError(std::exception_ptr exception, const Object* object, std::string_view step);

/// Calls `call`, reporting whatever escapes it.
template <typename Call>
void Guarded(const Object* object, std::string_view step, Call&& call) {
    try {
        std::forward<Call>(call)();
    } catch (...) {
        ReportError(std::current_exception(), object, step);
    }
}

} // namespace Detail
} // namespace Engine
