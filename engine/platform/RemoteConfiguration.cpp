/*
 * Answers configuration queries from one locked state and counts them as they come in. Arrive
 * stores text and ready flag together and then raises the event, while the single setters change
 * one field and raise nothing. The text is kept unparsed, so GetValue parses it afresh on each
 * call.
 */
#include "engine/platform/RemoteConfiguration.h"

#include <nlohmann/json.hpp>

#include "engine/platform/StandInState.h"

namespace Engine {

namespace {

struct State {
    bool ready = false;
    std::string configurationText = "{}";
    int queries = 0;
    std::vector<std::string> keysAsked;
};

StandInState<State>& Shared() {
    static StandInState<State> state;
    return state;
}

Event<>& UpdatedEvent() {
    static Event<> event;
    return event;
}

} // namespace

bool RemoteConfiguration::IsReady() {
    return Shared().With([](State& state) {
        ++state.queries;
        return state.ready;
    });
}

Event<>& RemoteConfiguration::Updated() { return UpdatedEvent(); }

std::string RemoteConfiguration::GetConfigurationText() {
    return Shared().With([](State& state) {
        ++state.queries;
        return state.configurationText;
    });
}

std::string RemoteConfiguration::GetValue(const std::string& key) {
    // The key is recorded even when the lookup then finds nothing. The text is copied out so that
    // parsing runs without the lock.
    const std::string text = Shared().With([&key](State& state) {
        ++state.queries;
        state.keysAsked.push_back(key);
        return state.configurationText;
    });
    // The false turns exceptions off: malformed text gives a discarded value, which is not an
    // object and so ends in the empty string.
    const nlohmann::json configuration = nlohmann::json::parse(text, nullptr, false);
    if (!configuration.is_object()) return {};
    const auto found = configuration.find(key);
    if (found == configuration.end()) return {};
    // With {"a":"x","b":5}, a gives x and b gives 5; dump alone would leave the quotes around x.
    return found->is_string() ? found->get<std::string>() : found->dump();
}

void RemoteConfiguration::Arrive(const std::string& configurationText) {
    Shared().With([&configurationText](State& state) {
        state.configurationText = configurationText;
        state.ready = true;
    });
    // Raised after the lock is released, because a listener that calls GetValue takes the same
    // non-recursive mutex.
    UpdatedEvent().Raise();
}

void RemoteConfiguration::SetReady(bool ready) { Shared().Set(&State::ready, ready); }

void RemoteConfiguration::SetConfigurationText(const std::string& configurationText) {
    Shared().Set(&State::configurationText, configurationText);
}

int RemoteConfiguration::QueryCount() { return Shared().Get(&State::queries); }

std::vector<std::string> RemoteConfiguration::KeysAsked() { return Shared().Get(&State::keysAsked); }

void RemoteConfiguration::ResetToDefaults() {
    Shared().Reset();
    // The event lives outside the locked state, so Reset does not touch its listeners.
    UpdatedEvent().Clear();
}

} // namespace Engine
