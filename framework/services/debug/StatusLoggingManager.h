#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/lang/Value.h"
#include "framework/core/managers/Manager.h"
#include "framework/services/debug/IStatusLogging.h"

namespace Kestrune {

/// Forwards status information to the status-logging service, which it makes at its first activation;
/// before that every call fails with NullReferenceException.
class StatusLoggingManager : public Manager, public IStatusLogging {
    ENGINE_COMPONENT(StatusLoggingManager, Manager)
    ENGINE_INTERFACES(IStatusLogging);

public:
    /// Forwarded to the service.
    void SetKeyValue(const std::string& key, const Engine::Value& value) override;
    /// Forwarded to the service.
    void Log(const std::string& message) override;
    /// Forwarded to the service.
    void SetUserIdentifier(const std::optional<std::string>& userId) override;
    /// Forwarded to the service.
    void SetUsername(const std::optional<std::string>& username) override;
    /// Forwarded to the service.
    void SetUserEmailAddress(const std::optional<std::string>& emailAddress) override;

protected:
    /// The base activation; the first one also makes the service, which later ones keep.
    void OnActivate(bool firstActivation) override;

private:
    static void Reflect(Engine::TypeBuilder<StatusLoggingManager>& builder);

    IStatusLogging& Handler() const;

    std::shared_ptr<IStatusLogging> handler;
};

} // namespace Kestrune
