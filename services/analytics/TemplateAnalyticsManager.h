#pragma once
// The analytics manager that the template's initialiser acquires: the framework's analytics hub with
// the template's knowledge.
//
// Sessions. A session begins at every start of the process and at every resume after more than
// SessionTimeout (60 s) in the background (process time, which the game's time scale does not
// touch). Each is reported as the design event ("Session", number) with the time away, while the
// number is below 250. A session that followed one longer than 1 s is a monetisation session; the
// tenth reports the average length of the earlier ones as "avgsession_" + the first length group
// below it. The counters, the first launch and the session times live in the template save game.
//
// Events. Every event logged with common parameters carries "Session_Count". The catalogue builds
// the generic events ("Design", "Progression", "Resource", "Monetisation", "Debug") that the
// controllers type, and the template's and game's named events; doubles are sent as floats that
// saturate at the float range. Deep links arrive through the initialiser's registration (OnDeepLink
// hands one over; LogDeepLink reports each). Main thread only.
//
// Adverts. The manager owns the advert funnel (AdvertFunnelEvents) and forwards its LogAdvert*
// operations to it, answering the funnel's needs (IAdvertFunnelAnalytics) with its own events,
// counters and revenue; the template advert manager hands it clicks and revenue (IAdvertAnalyticsSink).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/services/plugins/InstallReferrer.h"
#include "services/adverts/AdvertFunnelEvents.h"
#include "services/analytics/AnalyticsManager.h"
#include "template/level/TemplateGameManager.h"

namespace Kestrune {
class SaveGameManager;
}

namespace Template {

class BaseTemplateInitialiser;
class DeepLinkUri;

/// The template's analytics manager (see the top of this header).
class TemplateAnalyticsManager : public Kestrune::Analytics::AnalyticsManager, public IAdvertFunnelAnalytics, public IAdvertAnalyticsSink {
    ENGINE_COMPONENT(TemplateAnalyticsManager, Kestrune::Analytics::AnalyticsManager)

public:
    using EventData = Kestrune::Analytics::EventData;
    using EventDataPointer = Kestrune::Analytics::EventDataPointer;
    using AdvertType = Kestrune::Analytics::AnalyticsManager::AdvertType;
    using AdvertMode = Kestrune::Analytics::AnalyticsManager::AdvertMode;
    using AdType = Kestrune::Utilities::Adverts::AdType;

    enum class Flow { Sink, Source };
    enum class ContinueState { Offered, Claimed };
    enum class ContinueReason { Interval, Score, IntervalAndScore };
    enum class PromotionState { Served, Clicked };

    static inline const std::string FirstLaunchKey = "Analytics_First_Launch";
    static inline const std::string SessionCountKey = "Analytics_Session_Count";
    static inline const std::string MonetisationSessionCountKey = "Analytics_Monetisation_Session_Count";
    static inline const std::string SessionStartTimeKey = "SessionStartTime";
    static inline const std::string SessionEndTimeKey = "SessionEndTime";
    static inline const std::string SessionTotalDurationKey = "SessionTotalDuration";
    static inline const std::string InterstitialCountKey = "Analytics_Interstitial_Count";
    static inline const std::string VideoRewardCountKey = "Analytics_VideoReward_Count";
    static inline const std::string AchievementCountKey = "Analytics_Achievement_Count";
    static inline const std::string CurrentChapterKey = "Analytics_CurrentChapter";
    static inline const std::string AdvertRevenueKeyPrefix = "Analytics_AdvertRevenue_";
    /// Session lengths in seconds, longest first, of the average-session milestone.
    static inline const std::vector<int> MonetisationSessionLengthGroupList{3600, 1800, 600, 300, 180, 120, 90, 60, 45, 30, 15, 0};

    TemplateAnalyticsManager();
    ~TemplateAnalyticsManager() override;

    int SessionTimeout() const override { return 60; }
    /// The initialiser's DeviceId; empty without a template initialiser.
    std::string GetPlayerId() override;

    // Saved state.
    int SessionCount();
    void SetSessionCount(int value);
    int MonetisationSessionCount();
    void SetMonetisationSessionCount(int value);
    double SessionStartTime();
    void SetSessionStartTime(double value);
    double SessionEndTime();
    void SetSessionEndTime(double value);
    double SessionTotalDuration();
    void SetSessionTotalDuration(double value);
    int MonetisationInterstitialCount() override;
    void SetMonetisationInterstitialCount(int value) override;
    int MonetisationVideoRewardCount() override;
    void SetMonetisationVideoRewardCount(int value) override;
    int MonetisationAchievementsClaimedCount();
    void SetMonetisationAchievementsClaimedCount(int value);
    std::string CurrentChapter();
    void SetCurrentChapter(const std::string& value);
    /// SessionCount is 1.
    bool FirstSession();
    /// Epoch seconds since the first launch; 0 before one is stored.
    std::int64_t SecondsSinceFirstLaunch() override;
    std::int64_t DaysSinceFirstLaunch() { return SecondsSinceFirstLaunch() / 86400; }
    /// Games started in this session.
    int SessionGameCount() const { return sessionGameCount; }
    /// Raised when a resume begins a new session, before it is reported.
    Engine::Event<>& sessionEndedEvent() { return sessionEnded; }

    // General events.
    void LogSession(int session, double timeAway, double previousLength);
    void LogFirstLaunch();
    /// The event name + "_" + value; a value of at most 10 letters or digits is also kept for the
    /// game-start and game-end events.
    void LogExperiment(const std::string& name, const std::string& value);
    void LogExperimentLegacy(const std::string& name, const std::string& value);
    void LogDeepLink(const DeepLinkUri& uri, bool first);
    /// The custom event "Install_Referrer": "Referrer" (the referrer text) and, when the campaign data
    /// was decoded, "Campaign" (its campaign name). Nothing for no result.
    void LogInstallReferrer(const std::shared_ptr<Kestrune::InstallReferrer::Result>& result);
    /// Hands the address to the initialiser's RegisterDeepLink. Main thread only.
    void OnDeepLink(const std::string& deepLink);
    /// The kept experiment values by name.
    const std::map<std::string, std::string>& SafeExperiments() const { return safeExperimentMap; }

    // Advert revenue.
    std::shared_ptr<std::map<std::string, double>> GetAdvertRevenue(AdvertType type);
    /// The currency with the largest amount (strictly larger than every earlier one, from 0).
    bool GetPrimaryAdvertRevenue(AdvertType type, std::string& currency, double& value) override;

    // The base's events and advert records, also as the advert funnel's.
    using AnalyticsManager::LogAdvert;
    using AnalyticsManager::LogAdvertClicked;
    void LogCustomEvent(const std::string& eventName, EventDataPointer data, bool addCommonParameters) override {
        AnalyticsManager::LogCustomEvent(eventName, std::move(data), addCommonParameters);
    }
    void LogAdvert(AdvertType type, AdvertMode mode, const std::string& placement) override {
        AnalyticsManager::LogAdvert(type, mode, placement);
    }
    void LogAdvertRevenue(const RevenueData& data) override { AnalyticsManager::LogAdvertRevenue(data); }

    // Advert funnel events, from request to reward.
    AdvertFunnelEvents& AdvertFunnel() { return *advertFunnel; }
    void LogAdvertRequested(AdType type) { advertFunnel->LogAdvertRequested(type); }
    void LogAdvertLoaded(AdType type) { advertFunnel->LogAdvertLoaded(type); }
    void LogAdvertRequestFailed(AdType type, const std::string& message) { advertFunnel->LogAdvertRequestFailed(type, message); }
    void LogAdvertStarted(AdType type, AdvertServedReason reason, const std::string& placement) {
        advertFunnel->LogAdvertStarted(type, reason, placement);
    }
    void LogAdvertRequestedVerbose(AdType type) { advertFunnel->LogAdvertRequestedVerbose(type); }
    void LogAdvertLoadedVerbose(AdType type) { advertFunnel->LogAdvertLoadedVerbose(type); }
    void LogAdvertRequestFailedVerbose(AdType type, const std::string& message) {
        advertFunnel->LogAdvertRequestFailedVerbose(type, message);
    }
    void LogAdvertStartedVerbose(AdType type, AdvertServedReason reason, const std::string& placement) {
        advertFunnel->LogAdvertStartedVerbose(type, reason, placement);
    }
    void LogAdvertServed(AdType type, AdvertServedReason reason, AdvertServedStatus status, AdvertUnavailableReason unavailableReason,
                         const std::string& message, const std::string& placement) {
        advertFunnel->LogAdvertServed(type, reason, status, unavailableReason, message, placement);
    }
    void LogAdvertClicked(AdType type, const std::string& placement) override { advertFunnel->LogAdvertClicked(type, placement); }
    void LogAdvertRewardGiven(AdType type, const std::string& reward, double amount, const std::string& placement) {
        advertFunnel->LogAdvertRewardGiven(type, reward, amount, placement);
    }
    void LogRewardedAdvertButtonDelay(const std::string& placement, float delay) {
        advertFunnel->LogRewardedAdvertButtonDelay(placement, delay);
    }
    void LogInterstitialBlocker(bool shown) { advertFunnel->LogInterstitialBlocker(shown); }
    /// Seconds since the process started, unaffected by the game's time scale.
    double ProcessTime() override;

    // Generic events.
    void LogDesignEvent(const std::vector<std::string>& parts) override;
    void LogDesignEvent(float value, const std::vector<std::string>& parts) override;
    void LogMonetisationEvent(const std::string& name) override;
    void LogMonetisationEvent(const std::string& name, const std::string& value);
    void LogMonetisationEvent(float value, const std::string& name, const std::string& currency) override;
    void LogMonetisationEvent(float value, const std::string& name, const std::string& second, const std::string& currency);
    void LogResourceEvent(Flow flow, const std::string& itemType, const std::string& itemId, float amount, const std::string& currency);
    void LogDebugEvent(const std::string& message) override;
    void LogProgressionStartGame(int level);
    void LogProgressionStopGame(bool completed, int level, int score, const std::string& levelName);

    // Game and template events.
    void LogStartMinigame(float timeInMenu, const std::string& environment);
    void LogMinigameCompleted(int score, int level, float timeTaken, const std::string& environment, int currency,
                              TemplateGameManager::StopGameReason reason, const std::string& reasonDescription,
                              const EventData& extraData);
    void LogBonusOffered(const std::string& description);
    void LogBonusAccepted(const std::string& description);
    void LogContinue(ContinueState state, ContinueReason reason);
    void LogPromotion(PromotionState state, const std::string& name, const std::string& assetId);
    void LogPaused(std::optional<float> timeInMenu);
    void LogStreaksPage(int promotionCount, int gameCount, int streakDays);
    void LogGameEvent(const std::string& eventKey, EventDataPointer eventData);
    /// The product by its id and class name; the remaining count per product class name.
    void LogPurchase(const std::string& productId, const std::string& productClass, int currencyRemaining,
                     const std::map<std::string, int>& remainingProductCountMap);
    void LogStoreOpened(const std::string& productClass);
    void LogOpportunityOffer(const std::string& placement);
    void LogOpportunityAccepted(const std::string& placement, int time);
    void LogAchievementClaimed();

    // Idle template design events.
    void LogIdleUpgrade(const std::string& type, const std::string& upgradeName, int level, double cost);
    void LogIdleLevelUp(int level, double reward, double softCurrency, double hardCurrency);
    void LogIdleWorldAvailable(int world);
    void LogIdleSelectWorld(int world);
    /// `kind` is the request kind's name.
    void LogRequest(const std::string& kind);
    void LogRequestIgnored(const std::string& kind);
    void LogRequestDenied(const std::string& kind);
    void LogRequestAccepted(const std::string& kind, std::optional<bool> enabled);
    void LogRequestDisabled(const std::string& kind);

    // Helpers.
    static std::string GetDurationId(double seconds);
    static std::string GetNumericId(double value);
    /// The first 100 characters of a longer text.
    static std::string LimitValueLength(const std::string& text);
    /// The name of an advert type ("Banner", "Interstitial", "VideoReward", "OfferWall").
    static std::string AdvertTypeName(AdvertType type);

protected:
    void AddCommonParameters(EventData& data) override;
    void AccumulateAdvertRevenue(AdvertType type, const std::string& currency, double amount) override;

    /// The base, then the first launch, the session count and the session report.
    void OnInitialise() override;
    /// The base, then the deep links received so far and from now on.
    void OnActivate(bool firstActivation) override;
    void OnDeactivate() override;
    /// The base, then the pause time or the session check of a resume.
    void OnPause(bool paused) override;

private:
    Engine::Ref<Kestrune::SaveGameManager> Save() const;
    Engine::Ref<BaseTemplateInitialiser> TemplateInitialiser() const;
    /// The kept experiment values into the data.
    void AddSafeExperiments(EventData& data) const;

    double applicationPauseTime = 0.0;
    int sessionGameCount = 0;
    std::map<std::string, std::string> safeExperimentMap;
    Engine::Event<> sessionEnded;
    bool deepLinksRegistered = false;
    /// Made anew at every start, so the request bookkeeping begins empty.
    std::unique_ptr<AdvertFunnelEvents> advertFunnel;
};

} // namespace Template
