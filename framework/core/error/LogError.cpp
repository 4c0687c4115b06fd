#include "framework/core/error/LogError.h"

#include <utility>

#include "engine/lang/Registry.h"
#include "framework/core/logging/DebugLogging.h"
#include "framework/core/logging/IDebugLogType.h"

namespace Kestrune::Error {

LogError::LogError(std::string logCategory, std::string message)
    : logCategory(std::move(logCategory)), message(std::move(message)) {}

LogError::LogError(const IDebugLogType& logObject, std::string message)
    : logCategory(DebugLogging::GetLogCategory(logObject)), message(std::move(message)) {}

void LogError::Log() {}

void LogError::Reflect(Engine::TypeBuilder<LogError>& builder) {
    builder.Field("logCategory", &LogError::logCategory);
    builder.Field("message", &LogError::message);
}

} // namespace Kestrune::Error
