#pragma once
// The logging configuration data asset. Activation installs the category filter (see
// DebugLogging), switches plain lines of "<Uncategorised>" off and applies the three authored
// lists; with logToFile it first rotates "Kestrune/DebugLogging.log" under the persistent data
// folder to ".old" and puts itself behind the filter, copying every passing line into the file
// (made owner-only). Its destruction takes it out of the chain again: whoever passes lines to it,
// the filter or a configuration embedded later, passes them to its successor instead.

#include <atomic>
#include <exception>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/ILogHandler.h"
#include "engine/object/DataObject.h"
#include "framework/core/logging/DebugLogging.h"

namespace Kestrune {

/// The authored set-up of category-filtered logging, and the optional log file behind the filter.
class DebugLoggingConfiguration : public Engine::DataObject, public Engine::ILogHandler {
    ENGINE_REFLECTED(DebugLoggingConfiguration, Engine::DataObject)

public:
    /// Takes the configuration out of the handler chain if it is still in it.
    ~DebugLoggingConfiguration() override;

    /// Applies the configuration (see the top of this header); the file is rotated only at the first activation.
    void Activate();

    /// Appends "<kind>: <formatted text>" to the log file (when it has a format and arguments), then passes the call on.
    void LogFormat(Engine::LogType logType, const Engine::Reflected* context, std::string_view format,
                   std::span<const Engine::Value> args) override;
    /// Appends "Exception: <message>" to the log file, then passes the exception on.
    void LogException(const std::exception_ptr& exception, const Engine::Reflected* context) override;

    /// Categories whose plain log lines pass.
    std::vector<std::string> logEnabledCategoryList;
    /// Categories whose warnings are blocked.
    std::vector<std::string> warningDisabledCategoryList;
    /// Categories whose errors are blocked.
    std::vector<std::string> errorDisabledCategoryList;
    /// Whether passing lines are copied into the log file.
    bool logToFile = false;

protected:
    /// Takes the configuration out of the handler chain, then the DataObject step.
    void DestructionStep() override;

private:
    static void Reflect(Engine::TypeBuilder<DebugLoggingConfiguration>& builder);
    void AppendLine(const std::string& line);
    /// Hands whoever passes lines to this configuration its successor instead.
    void Withdraw();

    // The handler lines go on to; set when the configuration embeds itself. Read by any thread that logs.
    std::atomic<Engine::ILogHandler*> defaultLogHandler = nullptr;
    // The filter this configuration was embedded behind (filters live for the run); null when not in the chain.
    DebugLogging::Handler* filter_ = nullptr;
    std::string logFilePath;
    // Lines may come from any thread that logs.
    std::mutex fileMutex_;
};

} // namespace Kestrune
