#pragma once
// The engine's logger: an on/off switch, a kind filter and a replaceable handler that receives
// every line. The default handler writes to standard error. Tests and the framework's category
// filter install their own handler in front.

#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/log/ILogHandler.h"

namespace Engine {

/// The engine's logger (one per process, see Default()).
class Logger {
public:
    /// The process's logger.
    static Logger& Default();

    /// The switch: while off, nothing reaches the handler.
    bool LogEnabled() const { return logEnabled_; }
    void SetLogEnabled(bool enabled) { logEnabled_ = enabled; }
    /// Lines of a kind above this one (in the order Error, Assert, Warning, Log, Exception) are dropped;
    /// exceptions always pass while enabled.
    LogType FilterLogType() const { return filterLogType_; }
    void SetFilterLogType(LogType type) { filterLogType_ = type; }
    bool IsLogTypeAllowed(LogType type) const;

    /// The handler that receives lines; never null.
    ILogHandler& LogHandler() const;
    /// Installs a handler (not owned; it must outlive its installation). Null restores the default.
    void SetLogHandler(ILogHandler* handler);
    /// The built-in handler that writes to standard error.
    ILogHandler& DefaultHandler() const;

    /// One line: `LogFormat(type, context, "{0}", [message])`.
    void Log(LogType type, std::string_view message, const Reflected* context = nullptr);
    /// One tagged line: `LogFormat(type, context, "{0}: {1}", [tag, message])`.
    void Log(LogType type, std::string_view tag, std::string_view message, const Reflected* context);
    void LogFormat(LogType type, const Reflected* context, std::string_view format, std::span<const Value> args);
    void LogException(const std::exception_ptr& exception, const Reflected* context = nullptr);

    /// The line the default handler writes for a formatted call: the kind, ": " and the text.
    static std::string LineText(LogType type, std::string_view format, std::span<const Value> args);
    /// The line the default handler writes for an exception: its kind's name, ": " and its message.
    static std::string ExceptionText(const std::exception_ptr& exception);

    /// The crash reporter's log buffer size (kept, nothing reads it here).
    int CrashReportLogBufferSize() const { return crashReportLogBufferSize_; }
    void SetCrashReportLogBufferSize(int size) { crashReportLogBufferSize_ = size; }

private:
    Logger();
    bool logEnabled_ = true;
    LogType filterLogType_ = LogType::Exception;
    ILogHandler* handler_ = nullptr;
    std::unique_ptr<ILogHandler> defaultHandler_;
    int crashReportLogBufferSize_ = 0;
};

/// C#-style static shortcuts onto the default logger.
class Debug {
public:
    static void Log(std::string_view message, const Reflected* context = nullptr);
    static void LogWarning(std::string_view message, const Reflected* context = nullptr);
    static void LogError(std::string_view message, const Reflected* context = nullptr);
    static void LogException(const std::exception_ptr& exception, const Reflected* context = nullptr);
    /// Logs "Assertion failed" (or the message) as an Assert line when the condition is false.
    static void Assert(bool condition, std::string_view message = {}, const Reflected* context = nullptr);
};

} // namespace Engine
