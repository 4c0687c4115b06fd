#include "framework/core/logging/DebugLoggingConfiguration.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/lang/CompositeFormat.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/log/LogType.h"
#include "engine/resources/ApplicationFolders.h"
#include "framework/core/logging/DebugLogging.h"

namespace Kestrune {

namespace {

// A line that cannot be formatted still reaches the file, as its format.
std::string FormattedText(std::string_view format, std::span<const Engine::Value> args) {
    try {
        return Engine::Text::FormatComposite(format, args);
    } catch (const Engine::FormatException&) {
        return std::string(format);
    }
}

std::string ExceptionMessage(const std::exception_ptr& exception) {
    if (!exception) return std::string();
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return std::string();
    }
}

[[noreturn]] void ThrowIo(const std::error_code& error, const std::filesystem::path& path) {
    throw Engine::IOException(error.message() + ": " + path.string());
}

} // namespace

void DebugLoggingConfiguration::Reflect(Engine::TypeBuilder<DebugLoggingConfiguration>& builder) {
    builder.Field("logEnabledCategoryList", &DebugLoggingConfiguration::logEnabledCategoryList);
    builder.Field("warningDisabledCategoryList", &DebugLoggingConfiguration::warningDisabledCategoryList);
    builder.Field("errorDisabledCategoryList", &DebugLoggingConfiguration::errorDisabledCategoryList);
    builder.Field("logToFile", &DebugLoggingConfiguration::logToFile);
    builder.Field("logFilePath", &DebugLoggingConfiguration::logFilePath).Private();
}

void DebugLoggingConfiguration::Activate() {
    if (logToFile && defaultLogHandler.load() == nullptr) {
        namespace fs = std::filesystem;
        const fs::path folder = fs::path(Engine::ApplicationFolders::PersistentDataPath()) / "Kestrune";
        const fs::path file = folder / "DebugLogging.log";
        fs::path old = file;
        old += ".old";
        {
            const std::lock_guard lock(fileMutex_);
            logFilePath = file.string();
        }

        std::error_code error;
        fs::create_directories(folder, error);
        if (error) ThrowIo(error, folder);
        fs::remove(old, error);
        if (error) ThrowIo(error, old);
        fs::rename(file, old, error);
        if (error && error != std::errc::no_such_file_or_directory) ThrowIo(error, file);

        defaultLogHandler = DebugLogging::EmbedHandler(this);
    }

    DebugLogging::EnableCategory("<Uncategorised>", Engine::LogType::Log, false);
    for (const std::string& category : logEnabledCategoryList) DebugLogging::EnableCategory(category, Engine::LogType::Log, true);
    for (const std::string& category : warningDisabledCategoryList)
        DebugLogging::EnableCategory(category, Engine::LogType::Warning, false);
    for (const std::string& category : errorDisabledCategoryList) DebugLogging::EnableCategory(category, Engine::LogType::Error, false);
}

void DebugLoggingConfiguration::LogFormat(Engine::LogType logType, const Engine::Reflected* context, std::string_view format,
                                          std::span<const Engine::Value> args) {
    if (!format.empty() && !args.empty())
        AppendLine(std::string(Engine::LogTypeName(logType)) + ": " + FormattedText(format, args));
    if (Engine::ILogHandler* next = defaultLogHandler.load()) next->LogFormat(logType, context, format, args);
}

void DebugLoggingConfiguration::LogException(const std::exception_ptr& exception, const Engine::Reflected* context) {
    AppendLine("Exception: " + ExceptionMessage(exception));
    if (Engine::ILogHandler* next = defaultLogHandler.load()) next->LogException(exception, context);
}

// A line that cannot be written is lost: failing here would fail the code that logged it.
void DebugLoggingConfiguration::AppendLine(const std::string& line) {
    if (logFilePath.empty()) return;
    const std::lock_guard lock(fileMutex_);
    std::ofstream out(logFilePath, std::ios::binary | std::ios::app);
    out << line << '\n';
}

} // namespace Kestrune
