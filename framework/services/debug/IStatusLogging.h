#pragma once

#include <optional>
#include <string>

#include "engine/lang/Value.h"

namespace Kestrune {

/// A service that receives status information: key-value pairs, log messages and the user's identity.
class IStatusLogging {
public:
    virtual ~IStatusLogging() = default;

    /// Records `value` under `key`; a null value removes the key.
    virtual void SetKeyValue(const std::string& key, const Engine::Value& value) = 0;
    /// Records a log message.
    virtual void Log(const std::string& message) = 0;
    /// Records the user's identifier.
    virtual void SetUserIdentifier(const std::optional<std::string>& userId) = 0;
    /// Records the user's name.
    virtual void SetUsername(const std::optional<std::string>& username) = 0;
    /// Records the user's email address.
    virtual void SetUserEmailAddress(const std::optional<std::string>& emailAddress) = 0;
};

} // namespace Kestrune
