/*
 * Records calls to the attribution service as names with text arguments, and passes links to the
 * registered handlers. Calls and handlers live in a shared state, while the live component is a
 * separate reference for the main thread. Creating a component makes it the live one and may start
 * the service from its fields. Of the recorded calls only InitializeSingularSDK needs that
 * component; the others are recorded whether or not the service has started.
 */
#include "engine/platform/AttributionSdk.h"

#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "engine/lang/Registry.h"
#include "engine/platform/StandInState.h"

namespace Engine {

namespace {

struct State {
    bool initialized = false;
    std::vector<AttributionSdk::Call> calls;
    // Both handlers are weak, so registering one does not keep it alive; its owner must.
    std::weak_ptr<AttributionSdk::IDeferredDeepLinkHandler> deferredHandler;
    std::weak_ptr<AttributionSdk::ILinkHandler> linkHandler;
};

StandInState<State>& Shared() {
    static StandInState<State> state;
    return state;
}

/// The live component; main thread only.
Ref<AttributionSdk>& Live() {
    static Ref<AttributionSdk> live;
    return live;
}

void Record(std::string name, std::vector<std::string> arguments = {}) {
    Shared().With([&](State& state) { state.calls.push_back({std::move(name), std::move(arguments)}); });
}

} // namespace

void AttributionSdk::Reflect(TypeBuilder<AttributionSdk>& builder) {
    builder.Field("apiKey", &AttributionSdk::apiKey);
    builder.Field("apiSecret", &AttributionSdk::apiSecret);
    builder.Field("sessionTimeoutSec", &AttributionSdk::sessionTimeoutSec);
    builder.Field("initializeOnAwake", &AttributionSdk::initializeOnAwake);
}

void AttributionSdk::CreationStep() {
    Behaviour::CreationStep();
    // Must come before the start below, which reads the key, secret and time-out through Live()
    // and not through this object.
    Live() = Ref<AttributionSdk>(this);
    if (initializeOnAwake) InitializeSingularSDK();
}

void AttributionSdk::DestructionStep() {
    // Clears the reference only if it still points here: when A and then B are created, destroying
    // A leaves B live.
    if (Live().TryGet() == this) Live() = Ref<AttributionSdk>();
    Behaviour::DestructionStep();
}

void AttributionSdk::InitializeSingularSDK() {
    AttributionSdk* component = Live().TryGet();
    if (component == nullptr) throw InvalidOperationException("The attribution component does not exist");
    // Only whether the key and secret are set is kept. An empty key, a set secret and a time-out
    // of 60 give "no key", "secret", "60".
    const std::vector<std::string> arguments{component->apiKey.empty() ? "no key" : "key",
                                             component->apiSecret.empty() ? "no secret" : "secret",
                                             Text::ToString(component->sessionTimeoutSec)};
    // The flag and the record change in one step, so a thread that sees the service started also
    // finds the start among the calls. A repeated start is recorded again.
    Shared().With([&](State& state) {
        state.initialized = true;
        state.calls.push_back({"InitializeSingularSDK", arguments});
    });
}

bool AttributionSdk::Initialized() { return Shared().Get(&State::initialized); }
void AttributionSdk::SetCustomUserId(const std::string& id) { Record("SetCustomUserId", {id}); }
void AttributionSdk::TrackingOptIn() { Record("TrackingOptIn"); }
void AttributionSdk::ResumeAllTracking() { Record("ResumeAllTracking"); }
void AttributionSdk::StopAllTracking() { Record("StopAllTracking"); }
void AttributionSdk::Event(const std::string& name) { Record("Event", {name}); }

void AttributionSdk::Event(const std::string& name, const std::string& attributeKey, const std::string& attributeValue) {
    Record("Event", {name, attributeKey, attributeValue});
}

void AttributionSdk::AdRevenueEvent(const AdRevenue& record) {
    std::vector<std::string> arguments{record.adPlatform, record.currency, Text::ToString(record.revenue)};
    // The order of this table fixes the order of the optional arguments, which follow the three
    // positional ones: platform, currency and revenue.
    const std::pair<const char*, const std::optional<std::string>*> optionals[] = {
        {"adGroupId", &record.adGroupId},     {"adGroupName", &record.adGroupName},
        {"adGroupType", &record.adGroupType}, {"adPlacementName", &record.adPlacementName},
        {"adType", &record.adType},           {"adUnitId", &record.adUnitId},
        {"adUnitName", &record.adUnitName},   {"impressionId", &record.impressionId},
        {"networkName", &record.networkName}, {"placementId", &record.placementId},
        {"precision", &record.precision}};
    for (const auto& [name, value] : optionals)
        if (value->has_value()) arguments.push_back(std::string(name) + "=" + **value);
    Record("AdRevenue", std::move(arguments));
}

void AttributionSdk::SetDeferredDeepLinkHandler(std::weak_ptr<IDeferredDeepLinkHandler> handler) {
    // Replaces any earlier handler; an empty pointer unregisters it, after which
    // FireDeferredDeepLink returns false.
    Shared().Set(&State::deferredHandler, std::move(handler));
    Record("SetDeferredDeepLinkHandler");
}

void AttributionSdk::SetSingularLinkHandler(std::weak_ptr<ILinkHandler> handler) {
    Shared().Set(&State::linkHandler, std::move(handler));
    Record("SetSingularLinkHandler");
}

bool AttributionSdk::FireDeferredDeepLink(const std::string& deepLink) {
    // The shared pointer keeps the handler alive until its call returns, even if the owner lets go
    // meanwhile. The call is made after Get has returned, so the handler may itself use the
    // recorded calls.
    const std::shared_ptr<IDeferredDeepLinkHandler> handler = Shared().Get(&State::deferredHandler).lock();
    if (!handler) return false;
    handler->OnDeferredDeepLink(deepLink);
    return true;
}

bool AttributionSdk::FireResolvedLink(const LinkParams& linkParams) {
    const std::shared_ptr<ILinkHandler> handler = Shared().Get(&State::linkHandler).lock();
    if (!handler) return false;
    handler->OnSingularLinkResolved(linkParams);
    return true;
}

std::vector<AttributionSdk::Call> AttributionSdk::Calls() { return Shared().Get(&State::calls); }
Ref<AttributionSdk> AttributionSdk::Instance() { return Live(); }

void AttributionSdk::ResetToDefaults() {
    Shared().Reset();
    // The live reference is not part of State, so it is cleared separately. A component that still
    // exists is then no longer live, and InitializeSingularSDK throws until another is created.
    Live() = Ref<AttributionSdk>();
}

} // namespace Engine
