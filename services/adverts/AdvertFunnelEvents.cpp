/*
 * Reports each stage of an advert's life, from request through load, start, serving, click and
 * reward, to analytics. The request, load and failure calls maintain two sets and a start time per
 * advert kind, and GetAdvertRequestDuration turns these into a duration or a warning on later
 * events. Stages are therefore expected in order, though a missing request yields a warning rather
 * than a failure. Interstitials and rewarded videos additionally produce design, debug and
 * monetisation events under the short names FS and RV.
 */
#include "services/adverts/AdvertFunnelEvents.h"

#include <cctype>
#include <cmath>

#include "engine/lang/Exception.h"
#include "services/adverts/AdvertAnalytics.h"

namespace Template {

using Kestrune::Analytics::EventData;
using Kestrune::Analytics::ParseAdvertType;
using AdvertMode = Kestrune::Analytics::AnalyticsManager::AdvertMode;
using AnalyticsAdvertType = Kestrune::Analytics::AnalyticsManager::AdvertType;
using Kestrune::Utilities::Adverts::AdTypeName;

namespace {

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char may hold.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// These keys form the middle of the event names, as in "kr_ad_rewarded_loaded", and need not match
// the enumerator names. A value outside the enumeration throws.
std::string AdvertFunnelEvents::GetAdvertTypeKey(AdType type) {
    switch (type) {
    case AdType::Interstitial: return "interstitial";
    case AdType::OfferWall: return "offerwall";
    case AdType::VideoReward: return "rewarded";
    case AdType::Banner: return "banner";
    }
    throw Engine::NotImplementedException("Advert type has no key: " + std::to_string(static_cast<int>(type)));
}

// An empty result for offer walls and banners is what keeps them out of the design, debug and
// monetisation events.
std::optional<std::string> AdvertFunnelEvents::GetVideoAdvertShortName(AdType type) {
    if (type == AdType::Interstitial) return "FS";
    if (type == AdType::VideoReward) return "RV";
    return std::nullopt;
}

// The unavailable reason matters only for the Default status: None gives "shown", Unavailable
// gives "not_loaded", and other reasons give their own name in lower case.
std::string AdvertFunnelEvents::GetAdvertStatusKey(AdvertServedStatus status, AdvertUnavailableReason unavailableReason) {
    switch (status) {
    case AdvertServedStatus::Error: return "failed";
    case AdvertServedStatus::Cancelled: return "closed";
    case AdvertServedStatus::Default:
        if (unavailableReason == AdvertUnavailableReason::None) return "shown";
        if (unavailableReason == AdvertUnavailableReason::Unavailable) return "not_loaded";
        return Lower(AdvertUnavailableReasonName(unavailableReason));
    }
    throw Engine::NotImplementedException("Advert served status has no key: " + std::to_string(static_cast<int>(status)));
}

// Adds "time_taken" in whole milliseconds, cut off rather than rounded: 2.3456 seconds become
// 2345. A kind that was not requested, or whose request failed, also gets a "warning". With remove
// set, a completed request is forgotten so that the next one starts afresh.
void AdvertFunnelEvents::GetAdvertRequestDuration(AdType type, EventData& data, bool remove) {
    auto time = advertRequestTime.find(type);
    if (time != advertRequestTime.end())
        data["time_taken"] = static_cast<std::int32_t>(std::trunc((analytics.ProcessTime() - time->second) * 1000.0));
    if (!advertRequestedSet.contains(type)) {
        data["warning"] = advertFailedSet.contains(type) ? "Advert was not requested after failure" : "Advert was not requested";
        return;
    }
    if (advertFailedSet.contains(type)) {
        data["warning"] = "Advert request failed";
        // The start time is kept on purpose of the retry rule in LogAdvertRequestedVerbose: a
        // request after a failure goes on counting from the first attempt.
        if (remove) advertRequestedSet.erase(type);
        return;
    }
    if (remove) {
        advertRequestTime.erase(type);
        advertRequestedSet.erase(type);
    }
}

void AdvertFunnelEvents::LogAdvertRequestedVerbose(AdType type) {
    analytics.LogCustomEvent("kr_ad_" + GetAdvertTypeKey(type) + "_requested", nullptr, true);
    advertRequestedSet.insert(type);
    // A retry after a failure keeps the first start time. Requested at 10 s, failed at 12 s,
    // requested again at 15 s and loaded at 18 s, the advert reports 8000 ms, not 3000.
    if (!advertFailedSet.contains(type)) advertRequestTime[type] = analytics.ProcessTime();
}

void AdvertFunnelEvents::LogAdvertLoadedVerbose(AdType type) {
    // Cleared before the duration is computed, or a successful retry would still carry the failure
    // warning.
    advertFailedSet.erase(type);
    auto data = std::make_shared<EventData>();
    GetAdvertRequestDuration(type, *data, false);
    auto taken = data->find("time_taken");
    // Read out before the data is handed to LogCustomEvent, which receives the same shared object.
    // Without a recorded start time there is no value, and the design event below is left out.
    const std::optional<std::string> milliseconds =
        taken == data->end() ? std::nullopt : std::optional<std::string>(std::to_string(taken->second.AsInt64()));
    analytics.LogCustomEvent("kr_ad_" + GetAdvertTypeKey(type) + "_loaded", data, true);
    if (milliseconds)
        if (std::optional<std::string> shortName = GetVideoAdvertShortName(type))
            analytics.LogDesignEvent({*shortName + "_Loaded", *milliseconds});
}

void AdvertFunnelEvents::LogAdvertRequestFailedVerbose(AdType type, const std::string& message) {
    auto data = std::make_shared<EventData>();
    if (!message.empty()) (*data)["message"] = message;
    // Marked as failed before the duration is computed, so that this event already carries the
    // failure warning.
    advertFailedSet.insert(type);
    GetAdvertRequestDuration(type, *data, false);
    analytics.LogCustomEvent("kr_ad_" + GetAdvertTypeKey(type) + "_request_failed", data, true);
    if (std::optional<std::string> shortName = GetVideoAdvertShortName(type)) analytics.LogDebugEvent(*shortName + " request error: " + message);
}

void AdvertFunnelEvents::LogAdvertStartedVerbose(AdType type, AdvertServedReason, const std::string& placement) {
    auto data = std::make_shared<EventData>();
    // The request is kept, because LogAdvertServed still reads its duration afterwards.
    GetAdvertRequestDuration(type, *data, false);
    if (!placement.empty()) (*data)["placement"] = placement;
    analytics.LogCustomEvent("kr_ad_" + GetAdvertTypeKey(type) + "_started", data, true);
}

void AdvertFunnelEvents::LogAdvertServed(AdType type, AdvertServedReason reason, AdvertServedStatus status,
                                         AdvertUnavailableReason unavailableReason, const std::string& message, const std::string& placement) {
    // A kind with no analytics counterpart skips LogAdvert but still gets the events further down.
    if (std::optional<AnalyticsAdvertType> advertType = ParseAdvertType(AdTypeName(type))) {
        if (status == AdvertServedStatus::Default || status == AdvertServedStatus::Cancelled)
            analytics.LogAdvert(*advertType, AdvertMode::Shown, placement);
        else if (status == AdvertServedStatus::Error)
            analytics.LogAdvert(*advertType, AdvertMode::Failure, placement);
    }
    // A status without a key throws here, before the ads_enabled flag or the request state has
    // changed.
    const std::string outcome = GetAdvertStatusKey(status, unavailableReason);
    // Sent once, at the first serving that was either shown or merely not loaded; other
    // unavailable reasons do not count as adverts being enabled.
    if (status == AdvertServedStatus::Default &&
        (unavailableReason == AdvertUnavailableReason::None || unavailableReason == AdvertUnavailableReason::Unavailable) &&
        !loggedAdvertsEnabledVerbose) {
        loggedAdvertsEnabledVerbose = true;
        analytics.LogCustomEvent("ads_enabled", std::make_shared<EventData>(EventData{{"parameter", "1"}}), true);
    }
    auto data = std::make_shared<EventData>();
    // The request is used up only when no unavailable reason is given; an advert that could not be
    // served keeps its request and start time.
    GetAdvertRequestDuration(type, *data, unavailableReason == AdvertUnavailableReason::None);
    if (!message.empty()) (*data)["message"] = message;
    if (!placement.empty()) (*data)["placement"] = placement;
    analytics.LogCustomEvent("kr_ad_" + GetAdvertTypeKey(type) + "_" + outcome, data, true);
    if (type != AdType::Banner) analytics.LogCustomEvent("kr_full_screen_ad_served", nullptr, true);
    const std::optional<std::string> shortName = GetVideoAdvertShortName(type);
    if (!shortName) return;
    // Only an advert that was really shown counts towards monetisation; closed, failed and
    // unavailable ones stop short of it.
    if (status == AdvertServedStatus::Default && unavailableReason == AdvertUnavailableReason::None) {
        analytics.LogDesignEvent({*shortName, AdvertServedReasonName(reason), placement});
        LogShownMonetisation(type, *shortName);
    }
    if (status == AdvertServedStatus::Error) analytics.LogDebugEvent(*shortName + " display error: " + message);
}

void AdvertFunnelEvents::LogMonetisation(const std::string& name, const std::optional<std::pair<std::string, double>>& revenue) {
    if (revenue)
        analytics.LogMonetisationEvent(static_cast<float>(revenue->second), name, revenue->first);
    else
        analytics.LogMonetisationEvent(name);
}

// One showing can produce several events: the fifth rewarded video within the first day logs "RV",
// "RV_x5" and "RV_24", all with the same revenue. If analytics knows no revenue, they are sent
// without an amount.
void AdvertFunnelEvents::LogShownMonetisation(AdType type, const std::string& shortName) {
    std::optional<std::pair<std::string, double>> revenue;
    if (std::optional<AnalyticsAdvertType> advertType = ParseAdvertType(AdTypeName(type))) {
        std::string currency;
        double amount = 0.0;
        if (analytics.GetPrimaryAdvertRevenue(*advertType, currency, amount)) revenue.emplace(currency, amount);
    }
    LogMonetisation(shortName, revenue);
    if (type == AdType::Interstitial) {
        const std::int32_t count = analytics.MonetisationInterstitialCount() + 1;
        // The new count is stored through analytics before the milestone test. Testing for
        // equality logs a milestone when the count lands on it, not for every later showing.
        analytics.SetMonetisationInterstitialCount(count);
        if (count == 20) LogMonetisation("FS_x" + std::to_string(count), revenue);
    } else if (type == AdType::VideoReward) {
        const std::int32_t count = analytics.MonetisationVideoRewardCount() + 1;
        analytics.SetMonetisationVideoRewardCount(count);
        for (const std::int32_t milestone : {1, 5, 10, 20, 25, 50, 100})
            if (count == milestone) LogMonetisation("RV_x" + std::to_string(count), revenue);
    }
    if (analytics.SecondsSinceFirstLaunch() < OneDaySeconds) LogMonetisation(shortName + "_24", revenue);
}

void AdvertFunnelEvents::LogAdvertClicked(AdType type, const std::string& placement) {
    if (std::optional<AnalyticsAdvertType> advertType = ParseAdvertType(AdTypeName(type)))
        analytics.LogAdvert(*advertType, AdvertMode::Clicked, placement);
    analytics.LogCustomEvent("kr_ad_" + GetAdvertTypeKey(type) + "_clicked", nullptr, true);
    if (std::optional<std::string> shortName = GetVideoAdvertShortName(type)) {
        analytics.LogDesignEvent({*shortName + "_Clicked"});
        analytics.LogMonetisationEvent(*shortName + "_Clicked");
        // The first-day variant comes in addition to the general click event, and ends exactly at
        // OneDaySeconds.
        if (analytics.SecondsSinceFirstLaunch() < OneDaySeconds) analytics.LogMonetisationEvent(*shortName + "_24_Clicked");
    }
}

void AdvertFunnelEvents::LogAdvertRewardGiven(AdType type, const std::string& reward, double amount, const std::string& placement) {
    // Other kinds skip the reward count but still send the custom event below.
    if (type == AdType::VideoReward) analytics.LogAdvert(AnalyticsAdvertType::VideoReward, AdvertMode::Reward, placement);
    auto data = std::make_shared<EventData>();
    if (!reward.empty()) (*data)["reward"] = reward;
    (*data)["amount"] = amount;
    analytics.LogCustomEvent("kr_ad_" + GetAdvertTypeKey(type) + "_reward", data, true);
}

void AdvertFunnelEvents::LogRewardedAdvertButtonDelay(const std::string& placement, float delay) {
    // Only delays above 3 seconds are reported: 3.0 logs nothing, 3.5 logs the delay with its
    // placement.
    if (delay > 3.0f) analytics.LogDesignEvent(delay, {"RV_Delayed", placement});
}

void AdvertFunnelEvents::LogInterstitialBlocker(bool shown) {
    analytics.LogCustomEvent(std::string("kr_ad_interstitial_blocker_") + (shown ? "shown" : "closed"), nullptr, true);
}

} // namespace Template
