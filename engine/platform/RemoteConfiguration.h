#pragma once
// The analytics service's remote configuration: key-value settings that the service downloads for
// the player. Only the service can answer, so this stand-in answers as scripted: a ready flag, an
// event raised when a configuration has arrived, the whole configuration as the text of one JSON
// object, and the text of one key (a JSON string as its characters, any other JSON value as its JSON
// text, "" for a key that is absent or when the configuration is not a JSON object).
//
// Tests script it (Arrive, SetReady, SetConfigurationText) and read what was asked (QueryCount,
// KeysAsked); ResetToDefaults goes back to "not ready, empty configuration, no listeners". The
// updated event is raised on the caller's thread; scripting and reading are safe from any thread.

#include <string>
#include <vector>

#include "engine/lang/Event.h"

namespace Engine {

/// The analytics service's remote configuration (see the top of this header).
class RemoteConfiguration {
public:
    RemoteConfiguration() = delete;

    /// Whether a configuration has arrived.
    static bool IsReady();
    /// Raised each time a configuration has arrived.
    static Event<>& Updated();
    /// The whole configuration as JSON text ("{}" until one has arrived).
    static std::string GetConfigurationText();
    /// The text of one key (see the top of this header).
    static std::string GetValue(const std::string& key);

    /// Test: `configurationText` arrives: it becomes the configuration, the flag is set and Updated is raised.
    static void Arrive(const std::string& configurationText);
    /// Test: the ready flag alone.
    static void SetReady(bool ready);
    /// Test: the configuration text alone.
    static void SetConfigurationText(const std::string& configurationText);
    /// How many times IsReady, GetConfigurationText and GetValue were called since the last reset.
    static int QueryCount();
    /// The keys GetValue was asked for since the last reset, in order.
    static std::vector<std::string> KeysAsked();
    /// Not ready, "{}", no listeners, nothing recorded.
    static void ResetToDefaults();
};

} // namespace Engine
