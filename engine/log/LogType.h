#pragma once

namespace Engine {

/// The engine's log kinds, with the platform's values.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

} // namespace Engine
