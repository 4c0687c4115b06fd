/*
 * Maps the manager's advert records and generic events onto typed calls of the analytics SDK.
 * LogCustomEvent compares the event name with five known names and hands the dictionary to the
 * matching private method, which reads its parameters through the GetEventData helpers and makes
 * one SDK call, or none when a required parameter is missing or of the wrong kind. The activated
 * flag guards the submission switch alone: the logging methods do not test it and rely on the
 * manager to hold records back before activation.
 */
#include "services/analytics/GameAnalyticsController.h"

#include <vector>

#include "engine/platform/AnalyticsSdk.h"

namespace Kestrune::Analytics {

namespace {

using Sdk = Engine::AnalyticsSdk;

// The colon depends on the text so far, not on the position: {"Session", "3"} gives "Session:3",
// and an empty leading part adds no colon.
std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        if (!joined.empty()) joined += ":";
        joined += part;
    }
    return joined;
}

/// The design event's optional value: present only for a float, and only when it is finite once saturated.
std::optional<float> OptionalValue(const EventData& data) {
    float value = 0.0f;
    // An integer or a double under this key counts as no value; the event still goes out, just
    // without one.
    if (!GameAnalyticsController::GetEventDataFloat(data, AnalyticsManager::ValueParameterKey, value)) return std::nullopt;
    return FiniteFloat(value);
}

} // namespace

void GameAnalyticsController::SetupController(AnalyticsManager&, int) {}
void GameAnalyticsController::SetPlayerId(const std::string& id) { Sdk::SetCustomId(id); }
void GameAnalyticsController::SetExperiment(const std::string& experiment) { Sdk::SetCustomDimension01(experiment); }
void GameAnalyticsController::SetSegment(const std::string& segment) { Sdk::SetCustomDimension02(segment); }

void GameAnalyticsController::Activate() {
    // The flag makes repeated calls harmless, so the SDK is told only about real changes.
    if (activated) return;
    Sdk::SetEnabledEventSubmission(true);
    activated = true;
}

void GameAnalyticsController::Deactivate() {
    if (!activated) return;
    Sdk::SetEnabledEventSubmission(false);
    activated = false;
}

// Revenue is not passed to this SDK; the empty body is there because the interface requires the
// method.
void GameAnalyticsController::LogAdvertRevenue(const AnalyticsManager::RevenueData&) {}

void GameAnalyticsController::LogAdvert(AnalyticsManager::AdvertType type, AnalyticsManager::AdvertMode mode,
                                        const std::string& provider, const std::string& placement) {
    // Converted by name, so neither enum may be cast to the other. A value outside the listed
    // cases goes out as Undefined.
    Sdk::AdAction action = Sdk::AdAction::Undefined;
    switch (mode) {
    case AnalyticsManager::AdvertMode::Shown: action = Sdk::AdAction::Show; break;
    case AnalyticsManager::AdvertMode::Failure: action = Sdk::AdAction::FailedShow; break;
    case AnalyticsManager::AdvertMode::Clicked: action = Sdk::AdAction::Clicked; break;
    case AnalyticsManager::AdvertMode::Reward: action = Sdk::AdAction::RewardReceived; break;
    }
    Sdk::AdType kind = Sdk::AdType::Undefined;
    switch (type) {
    case AnalyticsManager::AdvertType::Banner: kind = Sdk::AdType::Banner; break;
    case AnalyticsManager::AdvertType::Interstitial: kind = Sdk::AdType::Interstitial; break;
    case AnalyticsManager::AdvertType::VideoReward: kind = Sdk::AdType::RewardedVideo; break;
    case AnalyticsManager::AdvertType::OfferWall: kind = Sdk::AdType::OfferWall; break;
    }
    Sdk::AddAdEvent(action, kind, provider, placement);
}

void GameAnalyticsController::LogCustomEvent(const std::string& eventName, const EventDataPointer& data) {
    // Lets a null dictionary take the same path as an empty one: a null "Progression" is dropped
    // for want of First, while a null "Monetisation" is still sent under its bare name.
    static const EventData empty;
    const EventData& parameters = data ? *data : empty;
    if (eventName == AnalyticsManager::ProgressionEventName) LogProgression(parameters);
    else if (eventName == AnalyticsManager::ResourceEventName) LogResource(parameters);
    else if (eventName == AnalyticsManager::DesignEventName) LogDesign(parameters);
    else if (eventName == AnalyticsManager::MonetisationEventName) LogMonetisation(parameters);
    else if (eventName == AnalyticsManager::DebugEventName) LogDebug(parameters);
}

// A value that is neither a number nor a string gives true with the optional reset, so a caller
// that needs text must test both the result and the optional. On false the optional is left as it
// was.
bool GameAnalyticsController::GetEventDataString(const EventData& data, const std::string& key, std::optional<std::string>& value) {
    const auto entry = data.find(key);
    if (entry == data.end() || entry->second.IsNumber()) return false;
    if (entry->second.GetKind() == Engine::Value::Kind::String) value = entry->second.AsString();
    else value.reset();
    return true;
}

// On false the output is untouched, so the caller's starting value stands. The narrowing cast
// loses nothing because the kind was checked first.
bool GameAnalyticsController::GetEventDataInteger(const EventData& data, const std::string& key, int& value) {
    const auto entry = data.find(key);
    if (entry == data.end() || entry->second.GetKind() != Engine::Value::Kind::Int32) return false;
    value = static_cast<int>(entry->second.AsInt64());
    return true;
}

bool GameAnalyticsController::GetEventDataFloat(const EventData& data, const std::string& key, float& value) {
    const auto entry = data.find(key);
    if (entry == data.end() || entry->second.GetKind() != Engine::Value::Kind::Single) return false;
    value = static_cast<float>(entry->second.AsDouble());
    return true;
}

void GameAnalyticsController::LogProgression(const EventData& data) {
    // An absent or unknown status does not drop the event, which then goes out as Undefined; a
    // missing First does drop it.
    Sdk::ProgressionStatus status = Sdk::ProgressionStatus::Undefined;
    if (!GetEventDataEnumeration<Sdk::ProgressionStatus>(data, AnalyticsManager::StatusParameterKey,
                                                         {{"Undefined", Sdk::ProgressionStatus::Undefined},
                                                          {"Start", Sdk::ProgressionStatus::Start},
                                                          {"Complete", Sdk::ProgressionStatus::Complete},
                                                          {"Fail", Sdk::ProgressionStatus::Fail}},
                                                         status))
        status = Sdk::ProgressionStatus::Undefined;
    std::optional<std::string> first, second, third;
    if (!GetEventDataString(data, AnalyticsManager::FirstParameterKey, first) || !first) return;
    if (!GetEventDataString(data, AnalyticsManager::SecondParameterKey, second)) second.reset();
    // The levels may have no gap: First "game" and Third "x" without a Second are sent as "game"
    // alone.
    if (!GetEventDataString(data, AnalyticsManager::ThirdParameterKey, third) || !second) third.reset();
    std::optional<int> score;
    // Stays empty unless a 32-bit integer is present, so a missing score is not mistaken for a
    // score of 0.
    if (int value = 0; GetEventDataInteger(data, AnalyticsManager::ScoreParameterKey, value)) score = value;
    Sdk::AddProgressionEvent(status, *first, second, third, score);
}

void GameAnalyticsController::LogResource(const EventData& data) {
    Sdk::ResourceFlowType flow = Sdk::ResourceFlowType::Undefined;
    std::optional<std::string> itemType, itemId, currency;
    float amount = 0.0f;
    // All five parameters are required, and here an unknown flow name drops the event. The amount
    // must be stored as a float: an integer 5 is refused.
    if (!GetEventDataEnumeration<Sdk::ResourceFlowType>(data, AnalyticsManager::FlowTypeParameterKey,
                                                        {{"Undefined", Sdk::ResourceFlowType::Undefined},
                                                         {"Source", Sdk::ResourceFlowType::Source},
                                                         {"Sink", Sdk::ResourceFlowType::Sink}},
                                                        flow) ||
        !GetEventDataString(data, AnalyticsManager::ItemTypeParameterKey, itemType) || !itemType ||
        !GetEventDataString(data, AnalyticsManager::ItemIdParameterKey, itemId) || !itemId ||
        !GetEventDataFloat(data, AnalyticsManager::AmountParameterKey, amount) ||
        !GetEventDataString(data, AnalyticsManager::CurrencyParameterKey, currency) || !currency)
        return;
    // An amount that is not a number has no meaning to send; one beyond the float range saturates.
    const std::optional<float> finite = FiniteFloat(amount);
    if (!finite) return;
    Sdk::AddResourceEvent(flow, *currency, *finite, *itemType, *itemId);
}

void GameAnalyticsController::LogDesign(const EventData& data) {
    std::vector<std::string> parts;
    // Walks the keys "0", "1", "2" and stops at the first one absent, so writers must number
    // without gaps: "0", "1", "3" yields two parts. A number stored under a key is skipped without
    // ending the walk.
    for (int index = 0;; ++index) {
        const std::string key = std::to_string(index);
        if (!data.contains(key)) break;
        std::optional<std::string> part;
        if (GetEventDataString(data, key, part) && part) parts.push_back(*part);
    }
    if (parts.empty()) return;
    Sdk::AddDesignEvent(Join(parts), OptionalValue(data));
}

void GameAnalyticsController::LogMonetisation(const EventData& data) {
    // Starting with the event name means the list is never empty, so this event is sent whatever
    // is missing. Absent parts close up: First "pack" and Currency "EUR" without Second give
    // "Monetisation:pack:EUR".
    std::vector<std::string> parts{AnalyticsManager::MonetisationEventName};
    for (const std::string* key :
         {&AnalyticsManager::FirstParameterKey, &AnalyticsManager::SecondParameterKey, &AnalyticsManager::CurrencyParameterKey}) {
        std::optional<std::string> part;
        if (GetEventDataString(data, *key, part) && part) parts.push_back(*part);
    }
    Sdk::AddDesignEvent(Join(parts), OptionalValue(data));
}

void GameAnalyticsController::LogDebug(const EventData& data) {
    const auto entry = data.find(AnalyticsManager::ValueParameterKey);
    if (entry == data.end()) return;
    // A value of whatever kind is turned into text, unlike the typed reads above.
    Sdk::AddErrorEvent(Sdk::ErrorSeverity::Debug, entry->second.ToString());
}

} // namespace Kestrune::Analytics
