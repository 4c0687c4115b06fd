#pragma once
// A log handler for tests: keeps every call it receives, and can stand in for the default
// logger's handler for a scope. Safe to receive lines from several threads.
//
//     TestSupport::RecordingLogHandler log;
//     auto installed = log.Install();         // on Engine::Logger::Default(), logging switched on
//     ...
//     EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Error: broken"}));

#include <exception>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lang/Value.h"
#include "engine/log/ILogHandler.h"
#include "engine/log/Logger.h"

namespace TestSupport {

/// Records the log calls it receives; Texts() gives them as the default handler would write them.
class RecordingLogHandler : public Engine::ILogHandler {
public:
    /// One received call: a formatted line, or an exception (then `exception` is set).
    struct Entry {
        Engine::LogType type = Engine::LogType::Log;
        const Engine::Reflected* context = nullptr;
        std::string format;
        std::vector<Engine::Value> args;
        std::exception_ptr exception;
        /// The line as the default handler writes it ("Warning: text", "InvalidOperationException: message").
        std::string text;
    };

    /// Installs a handler on a logger for its lifetime and restores the logger's handler, switch and
    /// filter afterwards.
    class Installation {
    public:
        Installation(Engine::Logger& logger, Engine::ILogHandler& handler)
            : logger_(&logger),
              previous_(&logger.LogHandler()),
              wasDefault_(&logger.LogHandler() == &logger.DefaultHandler()),
              enabled_(logger.LogEnabled()),
              filter_(logger.FilterLogType()) {
            logger.SetLogHandler(&handler);
            logger.SetLogEnabled(true);
            logger.SetFilterLogType(Engine::LogType::Exception);
        }
        ~Installation() {
            logger_->SetLogHandler(wasDefault_ ? nullptr : previous_);
            logger_->SetLogEnabled(enabled_);
            logger_->SetFilterLogType(filter_);
        }
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;

    private:
        Engine::Logger* logger_;
        Engine::ILogHandler* previous_;
        bool wasDefault_;
        bool enabled_;
        Engine::LogType filter_;
    };

    /// Becomes the logger's handler (the default logger unless given) until the result goes out of scope.
    [[nodiscard]] Installation Install(Engine::Logger& logger = Engine::Logger::Default()) { return {logger, *this}; }

    void LogFormat(Engine::LogType logType, const Engine::Reflected* context, std::string_view format,
                   std::span<const Engine::Value> args) override {
        Entry entry;
        entry.type = logType;
        entry.context = context;
        entry.format = std::string(format);
        entry.args.assign(args.begin(), args.end());
        entry.text = Engine::Logger::LineText(logType, format, args);
        Add(std::move(entry));
    }

    void LogException(const std::exception_ptr& exception, const Engine::Reflected* context) override {
        Entry entry;
        entry.type = Engine::LogType::Exception;
        entry.context = context;
        entry.exception = exception;
        entry.text = Engine::Logger::ExceptionText(exception);
        Add(std::move(entry));
    }

    /// A copy of every call received so far, in order.
    std::vector<Entry> Entries() const {
        const std::lock_guard lock(mutex_);
        return entries_;
    }

    /// The text of every call received so far, in order.
    std::vector<std::string> Texts() const {
        const std::lock_guard lock(mutex_);
        std::vector<std::string> texts;
        texts.reserve(entries_.size());
        for (const Entry& entry : entries_) texts.push_back(entry.text);
        return texts;
    }

    /// The texts of the calls of one kind.
    std::vector<std::string> Texts(Engine::LogType type) const {
        const std::lock_guard lock(mutex_);
        std::vector<std::string> texts;
        for (const Entry& entry : entries_) {
            if (entry.type == type) texts.push_back(entry.text);
        }
        return texts;
    }

    std::size_t Count() const {
        const std::lock_guard lock(mutex_);
        return entries_.size();
    }

    void Clear() {
        const std::lock_guard lock(mutex_);
        entries_.clear();
    }

private:
    void Add(Entry entry) {
        const std::lock_guard lock(mutex_);
        entries_.push_back(std::move(entry));
    }

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

} // namespace TestSupport
