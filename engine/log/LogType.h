#pragma once

#include <string_view>

namespace Engine {

/// The engine's log kinds, with the platform's values.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// The kind's name as log lines show it ("Error", "Assert", "Warning", "Log", "Exception").
constexpr std::string_view LogTypeName(LogType type) {
    switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
    }
    return "Log";
}

} // namespace Engine
