#pragma once
// Initialisers switch the engine's logger off and change its crash buffer; a fixture holding one of
// these hands the next test the logger as it found it.

#include "engine/log/Logger.h"

namespace TestSupport {

/// Keeps the engine logger's switch and crash buffer size across a test (initialisers change them).
class LoggerStateGuard {
public:
    LoggerStateGuard()
        : enabled_(Engine::Logger::Default().LogEnabled()), bufferSize_(Engine::Logger::Default().CrashReportLogBufferSize()) {}
    ~LoggerStateGuard() {
        Engine::Logger::Default().SetLogEnabled(enabled_);
        Engine::Logger::Default().SetCrashReportLogBufferSize(bufferSize_);
    }
    LoggerStateGuard(const LoggerStateGuard&) = delete;
    LoggerStateGuard& operator=(const LoggerStateGuard&) = delete;

private:
    bool enabled_;
    int bufferSize_;
};

} // namespace TestSupport
