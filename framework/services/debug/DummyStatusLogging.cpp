/*
 * A status logging service that holds key values and user details in member fields and discards
 * messages, so code that reports status can run without any output.
 */
#include "framework/services/debug/DummyStatusLogging.h"

#include "engine/lang/Registry.h"

namespace Kestrune {

void DummyStatusLogging::Reflect(Engine::TypeBuilder<DummyStatusLogging>& builder) {
    builder.Field("valuesByKey", &DummyStatusLogging::valuesByKey).Private();
    builder.Field("userIdentifier", &DummyStatusLogging::userIdentifier).Private();
    builder.Field("username", &DummyStatusLogging::username).Private();
    builder.Field("userEmailAddress", &DummyStatusLogging::userEmailAddress).Private();
}

void DummyStatusLogging::SetKeyValue(const std::string& key, const Engine::Value& value) {
    if (value.IsNull()) {
        // Erasing a key that was never stored does nothing, so passing null is fine for unknown
        // keys too.
        valuesByKey.erase(key);
        return;
    }
    // Only the text is kept, not the typed value; a second call with the same key overwrites the
    // first.
    valuesByKey[key] = value.ToString();
}

void DummyStatusLogging::Log(const std::string& message) { static_cast<void>(message); }

// An empty optional clears the identifier set earlier; the name and email setters work likewise.
void DummyStatusLogging::SetUserIdentifier(const std::optional<std::string>& userId) { userIdentifier = userId; }

void DummyStatusLogging::SetUsername(const std::optional<std::string>& newUsername) { username = newUsername; }

void DummyStatusLogging::SetUserEmailAddress(const std::optional<std::string>& emailAddress) { userEmailAddress = emailAddress; }

void DummyStatusLogging::Dump() const {
    for (const auto& [key, value] : valuesByKey) {
        static_cast<void>(key);
        static_cast<void>(value);
    }
}

} // namespace Kestrune
