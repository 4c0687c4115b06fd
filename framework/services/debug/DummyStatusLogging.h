#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/lang/Value.h"
#include "framework/core/logging/IDebugLogType.h"
#include "framework/services/debug/IStatusLogging.h"

namespace Kestrune {

/// The status-logging service of this build: keeps what it is given in memory and writes nothing.
class DummyStatusLogging : public Engine::Reflected, public IStatusLogging, public IDebugLogType {
    ENGINE_REFLECTED(DummyStatusLogging, Engine::Reflected)
    ENGINE_INTERFACES(IStatusLogging, IDebugLogType);

public:
    /// Stores the value's text under the key (replacing an earlier one); null removes the key.
    void SetKeyValue(const std::string& key, const Engine::Value& value) override;
    /// No effect.
    void Log(const std::string& message) override;
    /// Kept in memory only.
    void SetUserIdentifier(const std::optional<std::string>& userId) override;
    /// Kept in memory only.
    void SetUsername(const std::optional<std::string>& username) override;
    /// Kept in memory only.
    void SetUserEmailAddress(const std::optional<std::string>& emailAddress) override;

    /// Visits every stored pair; there is nowhere to show them.
    void Dump() const;

private:
    static void Reflect(Engine::TypeBuilder<DummyStatusLogging>& builder);

    std::map<std::string, std::string> valuesByKey;
    std::optional<std::string> userIdentifier;
    std::optional<std::string> username;
    std::optional<std::string> userEmailAddress;
};

} // namespace Kestrune
