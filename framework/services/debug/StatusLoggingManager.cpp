/*
 * Passes status calls on to one handler, made as a DummyStatusLogging when the manager is first
 * activated. The public methods reach it through Handler(), which throws until that activation has
 * run, so activation has to come before the first status call.
 */
#include "framework/services/debug/StatusLoggingManager.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "framework/services/debug/DummyStatusLogging.h"

namespace Kestrune {

void StatusLoggingManager::Reflect(Engine::TypeBuilder<StatusLoggingManager>& builder) {
    builder.Field("handler", &StatusLoggingManager::handler).Private();
}

void StatusLoggingManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    // Later activations skip this line, so the same handler object stays in use. Making a new one
    // each time would drop whatever the old one had been given.
    if (firstActivation) handler = std::make_shared<DummyStatusLogging>();
}

IStatusLogging& StatusLoggingManager::Handler() const {
    // A call before the first activation must fail as an error the caller can catch, not a null access.
    if (!handler) throw Engine::NullReferenceException();
    return *handler;
}

void StatusLoggingManager::SetKeyValue(const std::string& key, const Engine::Value& value) { Handler().SetKeyValue(key, value); }

void StatusLoggingManager::Log(const std::string& message) { Handler().Log(message); }

void StatusLoggingManager::SetUserIdentifier(const std::optional<std::string>& userId) { Handler().SetUserIdentifier(userId); }

void StatusLoggingManager::SetUsername(const std::optional<std::string>& username) { Handler().SetUsername(username); }

void StatusLoggingManager::SetUserEmailAddress(const std::optional<std::string>& emailAddress) {
    Handler().SetUserEmailAddress(emailAddress);
}

} // namespace Kestrune
