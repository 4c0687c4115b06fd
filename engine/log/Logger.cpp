/*
 * Filters log calls, hands those that pass to a replaceable handler, and turns lines and
 * exceptions into text. The Debug shortcuts go to the one process-wide logger, whose message and
 * format calls check the switch and kind filter before reaching the handler. The built-in handler
 * formats through the logger's static text functions, then writes to standard error under its own
 * mutex. That mutex covers the write alone, not the switch, filter or handler pointer.
 */
#include "engine/log/Logger.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <typeinfo>

#include "engine/lang/CompositeFormat.h"
#include "engine/lang/Exception.h"

namespace Engine {
namespace {

/// The readable name of a C++ type ("std::runtime_error").
std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : type.name();
    // __cxa_demangle returns a malloc'd buffer that the caller must free; on failure it is null,
    // which free accepts, and the raw type name is used instead.
    std::free(name);
    return text;
}

/// Writes each line with one call, so lines from several threads never interleave.
class StandardErrorLogHandler final : public ILogHandler {
public:
    void LogFormat(LogType logType, const Reflected*, std::string_view format, std::span<const Value> args) override {
        Write(Logger::LineText(logType, format, args));
    }

    void LogException(const std::exception_ptr& exception, const Reflected*) override {
        Write(Logger::ExceptionText(exception));
    }

private:
    void Write(std::string line) {
        line.push_back('\n');
        // The text is complete before the lock is taken, so formatting an argument that itself
        // logs cannot block on this non-recursive mutex.
        const std::lock_guard lock(mutex_);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }

    std::mutex mutex_;
};

} // namespace

Logger::Logger() : defaultHandler_(std::make_unique<StandardErrorLogHandler>()) {}

Logger& Logger::Default() {
    // Built on first use; C++ makes that initialisation happen once even when several threads
    // arrive together.
    static Logger logger;
    return logger;
}

bool Logger::IsLogTypeAllowed(LogType type) const {
    if (!logEnabled_) return false;
    if (type == LogType::Exception) return true;
    // A lower value is more severe: with the filter at Warning (2), Error (0) and Assert (1) pass
    // while Log (3) is dropped.
    return static_cast<int>(type) <= static_cast<int>(filterLogType_);
}

ILogHandler& Logger::LogHandler() const { return handler_ ? *handler_ : *defaultHandler_; }

void Logger::SetLogHandler(ILogHandler* handler) { handler_ = handler; }

ILogHandler& Logger::DefaultHandler() const { return *defaultHandler_; }

void Logger::Log(LogType type, std::string_view message, const Reflected* context) {
    if (!IsLogTypeAllowed(type)) return;
    // The message travels as an argument, not as the format, so braces in it stay plain text. The
    // array lives only until this call returns, so a handler must not keep the span.
    const Value args[] = {Value(std::string(message))};
    LogHandler().LogFormat(type, context, "{0}", args);
}

void Logger::Log(LogType type, std::string_view tag, std::string_view message, const Reflected* context) {
    if (!IsLogTypeAllowed(type)) return;
    const Value args[] = {Value(std::string(tag)), Value(std::string(message))};
    LogHandler().LogFormat(type, context, "{0}: {1}", args);
}

void Logger::LogFormat(LogType type, const Reflected* context, std::string_view format, std::span<const Value> args) {
    if (!IsLogTypeAllowed(type)) return;
    LogHandler().LogFormat(type, context, format, args);
}

void Logger::LogException(const std::exception_ptr& exception, const Reflected* context) {
    // Only the switch is tested, since the kind filter never drops exceptions.
    if (!logEnabled_) return;
    LogHandler().LogException(exception, context);
}

std::string Logger::LineText(LogType type, std::string_view format, std::span<const Value> args) {
    std::string line(LogTypeName(type));
    line += ": ";
    line += Text::FormatComposite(format, args);
    return line;
}

std::string Logger::ExceptionText(const std::exception_ptr& exception) {
    // Rethrowing a null exception_ptr is undefined, so it is answered first.
    if (!exception) return "Exception: (no exception)";
    try {
        // Rethrowing is how the stored exception's type is recovered. The engine's own Exception
        // is caught first to use its KindName(); for the standard ones typeid gives the run-time
        // type, as in "std::runtime_error: text".
        std::rethrow_exception(exception);
    } catch (const Exception& e) {
        return std::string(e.KindName()) + ": " + e.what();
    } catch (const std::exception& e) {
        return DemangledName(typeid(e)) + ": " + e.what();
    } catch (...) {
        // Covers thrown values outside both hierarchies: throwing 42 yields "int: (no message)".
        const std::type_info* type = abi::__cxa_current_exception_type();
        return (type ? DemangledName(*type) : std::string("Exception")) + ": (no message)";
    }
}

void Debug::Log(std::string_view message, const Reflected* context) {
    Logger::Default().Log(LogType::Log, message, context);
}

void Debug::LogWarning(std::string_view message, const Reflected* context) {
    Logger::Default().Log(LogType::Warning, message, context);
}

void Debug::LogError(std::string_view message, const Reflected* context) {
    Logger::Default().Log(LogType::Error, message, context);
}

void Debug::LogException(const std::exception_ptr& exception, const Reflected* context) {
    Logger::Default().LogException(exception, context);
}

void Debug::Assert(bool condition, std::string_view message, const Reflected* context) {
    if (condition) return;
    Logger::Default().Log(LogType::Assert, message.empty() ? std::string_view("Assertion failed") : message, context);
}

} // namespace Engine
