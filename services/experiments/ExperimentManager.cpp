/*
 * Turns the remote configuration's text into a set of top-level keys and drives the experiments
 * from the difference between two such sets. OnInitialise subscribes to the update event, and
 * OnRemoteConfigsUpdatedEvent checks the text and stores its keys in keySet. A stored key set and
 * a call of Initialise may come in either order, and whichever comes second triggers
 * SetupExperiments. Later updates go through RefreshExperiments.
 */
#include "services/experiments/ExperimentManager.h"

#include <nlohmann/json.hpp>

#include "engine/lang/Delegate.h"
#include "engine/log/Logger.h"
#include "engine/platform/RemoteConfiguration.h"

namespace Kestrune::Experiments {

namespace {

// The subscription is not stored: OnInitialise and OnShutdown both rebuild it here, so that Add
// and Remove name the same method and object.
Engine::Delegate<void()> UpdatedHandler(ExperimentManager* manager) {
    return Engine::Delegate<void()>::Bind<&ExperimentManager::OnRemoteConfigsUpdatedEvent>(manager);
}

} // namespace

void ExperimentManager::OnInitialise() {
    Manager::OnInitialise();
    Engine::RemoteConfiguration::Updated().Add(UpdatedHandler(this));
    if (Engine::RemoteConfiguration::IsReady()) OnRemoteConfigsUpdatedEvent();
}

void ExperimentManager::OnShutdown() {
    Engine::RemoteConfiguration::Updated().Remove(UpdatedHandler(this));
    Manager::OnShutdown();
}

std::optional<std::set<std::string>> ExperimentManager::ReadKeySet(const std::string& configurationText) {
    if (configurationText.size() > MaximumConfigurationLength) return std::nullopt;
    bool tooDeep = false;
    const nlohmann::json::parser_callback_t limitDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // Returning false only drops the value at hand while parsing goes on, so the root object
        // could survive with a piece missing. The flag remembers the breach, so that the whole
        // text is refused.
        if (static_cast<std::size_t>(depth) > MaximumConfigurationDepth) tooDeep = true;
        return !tooDeep;
    };
    // The final false makes parse return a discarded value instead of throwing, and is_object is
    // false for that as well.
    const nlohmann::json configuration = nlohmann::json::parse(configurationText, limitDepth, false);
    if (tooDeep || !configuration.is_object()) return std::nullopt;
    std::set<std::string> keys;
    for (const auto& [key, value] : configuration.items()) keys.insert(key);
    return keys;
}

std::set<std::string> ExperimentManager::KeySet() const {
    return ReadKeySet(Engine::RemoteConfiguration::GetConfigurationText()).value_or(std::set<std::string>());
}

void ExperimentManager::OnRemoteConfigsUpdatedEvent() {
    if (!Engine::RemoteConfiguration::IsReady()) return;
    const std::string configurationText = Engine::RemoteConfiguration::GetConfigurationText();
    std::optional<std::set<std::string>> keys = ReadKeySet(configurationText);
    if (!keys) {
        // Not applied at all: clearing every experiment for a damaged download would lose the overrides.
        if (refusedConfigurationText != configurationText) {
            refusedConfigurationText = configurationText;
            Engine::Logger::Default().Log(Engine::LogType::Warning, LogCategory,
                                          "The remote configuration is not a JSON object within " +
                                              std::to_string(MaximumConfigurationLength) + " bytes and " +
                                              std::to_string(MaximumConfigurationDepth) +
                                              " levels; the experiments keep their values",
                                          this);
        }
        return;
    }
    // An accepted text ends the run of refusals, so the same bad text is logged again if it
    // returns later.
    refusedConfigurationText.reset();
    std::optional<std::set<std::string>> previous = std::move(keySet);
    keySet = std::move(keys);
    if (!initialised) return;
    if (!previous) {
        SetupExperiments();
        return;
    }
    // What stays in previous are the removed keys: with {a, b} before and {b, c} now, only a is
    // left to be cleared.
    for (const std::string& key : *keySet) previous->erase(key);
    RefreshExperiments(*previous);
}

void ExperimentManager::Initialise() {
    initialised = true;
    if (keySet) SetupExperiments();
}

void ExperimentManager::SetupExperiments() {
    for (const std::string& experiment : ExperimentSet()) ClearExperimentVariant(experiment);
    // The loop runs over a copy, so an override of SetExperimentVariant that leads to a new keySet
    // cannot disturb it.
    const std::set<std::string> keys = keySet.value_or(std::set<std::string>());
    for (const std::string& key : keys) SetExperimentVariant(key, GetRemoteConfigValue(key));
}

void ExperimentManager::RefreshExperiments(const std::set<std::string>& removedSet) {
    const std::set<std::string> keys = keySet.value_or(std::set<std::string>());
    // Keys that were there before are applied again too, because the sets compare names only and a
    // key's text may have changed.
    for (const std::string& key : keys) SetExperimentVariant(key, GetRemoteConfigValue(key));
    for (const std::string& key : removedSet) ClearExperimentVariant(key);
}

std::string ExperimentManager::GetRemoteConfigValue(const std::string& key) const {
    return Engine::RemoteConfiguration::GetValue(key);
}

} // namespace Kestrune::Experiments
