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

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "services/analytics/AnalyticsManager.h"
#include "template/level/TemplateGameManager.h"

namespace Kestrune {
class SaveGameManager;
}

namespace Template {

class BaseTemplateInitialiser;
class DeepLinkUri;

/// The template's analytics manager (see the top of this header).
class TemplateAnalyticsManager : public Kestrune::Analytics::AnalyticsManager {
    ENGINE_COMPONENT(TemplateAnalyticsManager, Kestrune::Analytics::AnalyticsManager)

public:
    using EventData = Kestrune::Analytics::EventData;
    using EventDataPointer = Kestrune::Analytics::EventDataPointer;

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
    int MonetisationInterstitialCount();
    void SetMonetisationInterstitialCount(int value);
    int MonetisationVideoRewardCount();
    void SetMonetisationVideoRewardCount(int value);
    int MonetisationAchievementsClaimedCount();
    void SetMonetisationAchievementsClaimedCount(int value);
    std::string CurrentChapter();
    void SetCurrentChapter(const std::string& value);
    /// SessionCount is 1.
    bool FirstSession();
    /// Epoch seconds since the first launch; 0 before one is stored.
    std::int64_t SecondsSinceFirstLaunch();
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
    /// Hands the address to the initialiser's RegisterDeepLink. Main thread only.
    void OnDeepLink(const std::string& deepLink);
    /// The kept experiment values by name.
    const std::map<std::string, std::string>& SafeExperiments() const { return safeExperimentMap; }

    // Advert revenue.
    std::shared_ptr<std::map<std::string, double>> GetAdvertRevenue(AdvertType type);
    /// The currency with the largest amount (strictly larger than every earlier one, from 0).
    bool GetPrimaryAdvertRevenue(AdvertType type, std::string& currency, double& value);

    // Generic events.
    void LogDesignEvent(const std::vector<std::string>& parts);
    void LogDesignEvent(float value, const std::vector<std::string>& parts);
    void LogMonetisationEvent(const std::string& name);
    void LogMonetisationEvent(const std::string& name, const std::string& value);
    void LogMonetisationEvent(float value, const std::string& name, const std::string& currency);
    void LogMonetisationEvent(float value, const std::string& name, const std::string& second, const std::string& currency);
    void LogResourceEvent(Flow flow, const std::string& itemType, const std::string& itemId, float amount, const std::string& currency);
    void LogDebugEvent(const std::string& message);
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
    /// Seconds since the process started, unaffected by the game's time scale.
    static double ProcessTime();
    /// The kept experiment values into the data.
    void AddSafeExperiments(EventData& data) const;

    double applicationPauseTime = 0.0;
    int sessionGameCount = 0;
    std::map<std::string, std::string> safeExperimentMap;
    Engine::Event<> sessionEnded;
    bool deepLinksRegistered = false;
};

} // namespace Template
