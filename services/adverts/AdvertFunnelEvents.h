#pragma once
// The template's report of every step of an advert's life, from request to reward: a verbose event
// "kr_ad_" + kind key + "_" + step (with the time since the request where it is known), and for
// interstitials and rewarded videos also design, monetisation and debug events and the milestones that
// count shown adverts across the player's life, with the advert revenue of the dominant currency.
//
// The template's analytics manager owns one AdvertFunnelEvents and forwards its advert operations to
// it; it supplies the events' road, the counters and the revenue through IAdvertFunnelAnalytics.
//
// Request bookkeeping: requested (time recorded) -> loaded (failed mark cleared) -> shown (both
// removed by the served report with reason None). A failed request stays requested and failed; the
// next request keeps the first request time.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/adverts/AdvertEnums.h"
#include "services/analytics/AnalyticsEventData.h"
#include "services/analytics/AnalyticsManager.h"
#include "template/idle/AdvertServedTypes.h"

namespace Template {

/// What the advert funnel needs of the analytics manager; the template's analytics manager answers
/// each with its own operation of the same name.
class IAdvertFunnelAnalytics {
public:
    using AdvertType = Kestrune::Analytics::AnalyticsManager::AdvertType;
    using AdvertMode = Kestrune::Analytics::AnalyticsManager::AdvertMode;

    virtual ~IAdvertFunnelAnalytics() = default;
    /// A named event; `addCommonParameters` adds the manager's common parameters.
    virtual void LogCustomEvent(const std::string& eventName, Kestrune::Analytics::EventDataPointer data, bool addCommonParameters) = 0;
    /// "Design" with the non-empty parts.
    virtual void LogDesignEvent(const std::vector<std::string>& parts) = 0;
    /// "Design" with the non-empty parts and the value.
    virtual void LogDesignEvent(float value, const std::vector<std::string>& parts) = 0;
    /// "Monetisation" with "First" = name.
    virtual void LogMonetisationEvent(const std::string& name) = 0;
    /// "Monetisation" with "Value", "First" and "Currency".
    virtual void LogMonetisationEvent(float value, const std::string& name, const std::string& currency) = 0;
    /// "Debug" with "Value" = message.
    virtual void LogDebugEvent(const std::string& message) = 0;
    /// An advert record.
    virtual void LogAdvert(AdvertType type, AdvertMode mode, const std::string& placement) = 0;
    /// The currency with the largest accumulated revenue of that type, and the amount.
    virtual bool GetPrimaryAdvertRevenue(AdvertType type, std::string& currency, double& value) = 0;
    virtual int MonetisationInterstitialCount() = 0;
    virtual void SetMonetisationInterstitialCount(int value) = 0;
    virtual int MonetisationVideoRewardCount() = 0;
    virtual void SetMonetisationVideoRewardCount(int value) = 0;
    virtual std::int64_t SecondsSinceFirstLaunch() = 0;
    /// Seconds since the process started, unaffected by the game's time scale.
    virtual double ProcessTime() = 0;
};

/// Where the template advert manager sends advert clicks and revenue (the template's analytics manager).
class IAdvertAnalyticsSink {
public:
    virtual ~IAdvertAnalyticsSink() = default;
    virtual void LogAdvertClicked(Kestrune::Utilities::Adverts::AdType type, const std::string& placement) = 0;
    virtual void LogAdvertRevenue(const Kestrune::Analytics::AnalyticsManager::RevenueData& data) = 0;
};

/// The advert funnel's events and request bookkeeping (see the top of this header).
class AdvertFunnelEvents {
public:
    using AdType = Kestrune::Utilities::Adverts::AdType;

    /// The sink is not owned; its owner keeps it alive as long as this object.
    explicit AdvertFunnelEvents(IAdvertFunnelAnalytics& analytics) : analytics(analytics) {}

    /// "interstitial", "offerwall", "rewarded", "banner"; NotImplementedException for another value.
    static std::string GetAdvertTypeKey(AdType type);
    /// "FS", "RV", or none.
    static std::optional<std::string> GetVideoAdvertShortName(AdType type);
    /// "failed", "closed", "shown", "not_loaded" or the reason's lower-case name.
    static std::string GetAdvertStatusKey(AdvertServedStatus status, AdvertUnavailableReason unavailableReason);

    void LogAdvertRequested(AdType type) { LogAdvertRequestedVerbose(type); }
    void LogAdvertLoaded(AdType type) { LogAdvertLoadedVerbose(type); }
    void LogAdvertRequestFailed(AdType type, const std::string& message) { LogAdvertRequestFailedVerbose(type, message); }
    void LogAdvertStarted(AdType type, AdvertServedReason reason, const std::string& placement) {
        LogAdvertStartedVerbose(type, reason, placement);
    }
    void LogAdvertRequestedVerbose(AdType type);
    void LogAdvertLoadedVerbose(AdType type);
    void LogAdvertRequestFailedVerbose(AdType type, const std::string& message);
    void LogAdvertStartedVerbose(AdType type, AdvertServedReason reason, const std::string& placement);
    void LogAdvertServed(AdType type, AdvertServedReason reason, AdvertServedStatus status, AdvertUnavailableReason unavailableReason,
                         const std::string& message, const std::string& placement);
    void LogAdvertClicked(AdType type, const std::string& placement);
    void LogAdvertRewardGiven(AdType type, const std::string& reward, double amount, const std::string& placement);
    void LogRewardedAdvertButtonDelay(const std::string& placement, float delay);
    void LogInterstitialBlocker(bool shown);

    /// Adds "time_taken" and "warning" as the bookkeeping says; `remove` settles a shown advert.
    void GetAdvertRequestDuration(AdType type, Kestrune::Analytics::EventData& data, bool remove);

    static constexpr std::int64_t OneDaySeconds = 86400;

private:
    void LogShownMonetisation(AdType type, const std::string& shortName);
    void LogMonetisation(const std::string& name, const std::optional<std::pair<std::string, double>>& revenue);

    IAdvertFunnelAnalytics& analytics;
    std::map<AdType, double> advertRequestTime;
    std::set<AdType> advertRequestedSet;
    std::set<AdType> advertFailedSet;
    bool loggedAdvertsEnabledVerbose = false;
};

} // namespace Template
