/*
 * Links a configuration object into the engine's chain of log handlers, where it can copy lines to
 * a file before passing each call on. Activate prepares the file, embeds the object and then sets
 * the category switches. From then on LogFormat and LogException write through AppendLine and
 * forward to defaultLogHandler, the successor that embedding returned. Withdraw, reached from both
 * the destruction step and the destructor, starts at filter_, finds whoever points at this object
 * and gives it that same successor.
 */
#include "framework/core/logging/DebugLoggingConfiguration.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/lang/CompositeFormat.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/log/LogType.h"
#include "engine/log/Logger.h"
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

// An exception_ptr gives no direct access to its object, so it is rethrown and caught here. A null
// pointer or a thrown value outside std::exception yields an empty text, and the caller then
// writes a bare "Exception: " line.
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
    // A non-null successor marks the object as embedded already, so a repeated Activate leaves the
    // file and the chain alone and only applies the category switches again.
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
        // The previous backup makes room first. Removing a file that does not exist is not an
        // error for std::filesystem, so a first run passes.
        fs::remove(old, error);
        if (error) ThrowIo(error, old);
        fs::rename(file, old, error);
        // A missing log file only means there is nothing to rotate. Any other failure throws
        // before the embedding below, so the handler chain stays as it was.
        if (error && error != std::errc::no_such_file_or_directory) ThrowIo(error, file);

        defaultLogHandler = DebugLogging::EmbedHandler(this);
        // Embedding installed the filter in front of the engine's handler, if it was not there yet.
        filter_ = dynamic_cast<DebugLogging::Handler*>(&Engine::Logger::Default().LogHandler());
    }

    // This default comes before the lists, so an authored "<Uncategorised>" entry in
    // logEnabledCategoryList is applied after it and has the last word.
    DebugLogging::EnableCategory("<Uncategorised>", Engine::LogType::Log, false);
    for (const std::string& category : logEnabledCategoryList) DebugLogging::EnableCategory(category, Engine::LogType::Log, true);
    for (const std::string& category : warningDisabledCategoryList)
        DebugLogging::EnableCategory(category, Engine::LogType::Warning, false);
    for (const std::string& category : errorDisabledCategoryList) DebugLogging::EnableCategory(category, Engine::LogType::Error, false);
}

void DebugLoggingConfiguration::LogFormat(Engine::LogType logType, const Engine::Reflected* context, std::string_view format,
                                          std::span<const Engine::Value> args) {
    // A message without arguments goes to the next handler but not to the file. The format "Loaded
    // {0}" with the argument 3 is appended as the type's name, a colon and "Loaded 3".
    if (!format.empty() && !args.empty())
        AppendLine(std::string(Engine::LogTypeName(logType)) + ": " + FormattedText(format, args));
    // The pointer is loaded once, so the null test and the call use the same handler even if
    // another thread replaces it in between.
    if (Engine::ILogHandler* next = defaultLogHandler.load()) next->LogFormat(logType, context, format, args);
}

void DebugLoggingConfiguration::LogException(const std::exception_ptr& exception, const Engine::Reflected* context) {
    AppendLine("Exception: " + ExceptionMessage(exception));
    if (Engine::ILogHandler* next = defaultLogHandler.load()) next->LogException(exception, context);
}

// A line that cannot be written is lost: failing here would fail the code that logged it.
void DebugLoggingConfiguration::AppendLine(const std::string& line) {
    if (logFilePath.empty()) return;
    // Held until the file is closed, so a line that needs several writes is not mixed with one
    // from another thread.
    const std::lock_guard lock(fileMutex_);
    // Log lines may carry what only the device's owner should read.
    const int fd = ::open(logFilePath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const std::string text = line + '\n';
    std::size_t written = 0;
    // A write may accept fewer bytes than asked: if 6 of 10 go out, the next call starts at offset
    // 6 with the remaining 4. An interrupted call is repeated; any other error, or a count of
    // zero, drops the rest of the line.
    while (written < text.size()) {
        const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        written += static_cast<std::size_t>(count);
    }
    static_cast<void>(::close(fd));
}

// Covers an object whose destruction step never ran. After one that did, filter_ is already null
// and the call returns at once.
DebugLoggingConfiguration::~DebugLoggingConfiguration() { Withdraw(); }

void DebugLoggingConfiguration::DestructionStep() {
    Withdraw();
    DataObject::DestructionStep();
}

// Redirects the link that points here. With filter, then a later configuration B, then this
// object, the first pass moves on to B and the second replaces B's successor with next.
void DebugLoggingConfiguration::Withdraw() {
    DebugLogging::Handler* filter = std::exchange(filter_, nullptr);
    Engine::ILogHandler* const next = defaultLogHandler.load();
    if (filter == nullptr || next == nullptr) return;
    // Walk the chain behind the filter as far as its links are known: filters and configurations.
    Engine::ILogHandler* link = filter;
    while (link != nullptr && link != this) {
        if (auto* passing = dynamic_cast<DebugLogging::Handler*>(link)) {
            if (passing->DefaultHandler() == this) {
                passing->Embed(next);
                return;
            }
            link = passing->DefaultHandler();
        } else if (auto* configuration = dynamic_cast<DebugLoggingConfiguration*>(link)) {
            // The swap happens only while the configuration still points here. Otherwise expected
            // receives its actual successor, which is the next link to examine.
            Engine::ILogHandler* expected = this;
            if (configuration->defaultLogHandler.compare_exchange_strong(expected, next)) return;
            link = expected;
        } else {
            return;
        }
    }
}

} // namespace Kestrune
