#pragma once

#include <string>

#include "engine/lang/Reflected.h"
#include "framework/core/async/IError.h"

namespace Kestrune {
class IDebugLogType;
}

namespace Kestrune::Error {

/// An error described by a log category and a message.
class LogError : public Engine::Reflected, public IError {
    ENGINE_REFLECTED(LogError, Engine::Reflected)
    ENGINE_INTERFACES(IError);

public:
    LogError(std::string logCategory, std::string message);
    /// Takes the category of `logObject` (its class's full name).
    LogError(const IDebugLogType& logObject, std::string message);

    /// Writes nothing.
    void Log() override;

    std::string logCategory;
    std::string message;

private:
    static void Reflect(Engine::TypeBuilder<LogError>& builder);

};

} // namespace Kestrune::Error
