#pragma once

#include <exception>
#include <span>
#include <string_view>

#include "engine/lang/Value.h"
#include "engine/log/LogType.h"

namespace Engine {

/// Receives the engine's log lines. A format names its arguments as C# does ("{0}: {1}").
class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    /// One formatted line of a kind; `context` is the object it is about (may be null).
    virtual void LogFormat(LogType logType, const Reflected* context, std::string_view format, std::span<const Value> args) = 0;
    /// One exception; `context` is the object it is about (may be null).
    virtual void LogException(const std::exception_ptr& exception, const Reflected* context) = 0;
};

} // namespace Engine
