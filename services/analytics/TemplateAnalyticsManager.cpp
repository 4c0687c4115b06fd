/*
 * Turns moments in the game into named analytics events and keeps the session, advert and
 * achievement figures behind them in the save game. Most logging methods fill a new dictionary and
 * hand it to the base class's LogCustomEvent, which sends or holds it; the design and monetisation
 * helpers use the generic event names that GameAnalyticsController understands. OnInitialise and
 * OnPause drive the session count and times, and both report through LogSession before they
 * overwrite the start time. The saved figures are reached through Save(), which throws once the
 * initialiser is gone, so they need a live initialiser.
 */
#include "services/analytics/TemplateAnalyticsManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "engine/runtime/Time.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "framework/services/device/DeviceHelper.h"
#include "template/idle/BaseTemplateInitialiser.h"
#include "template/idle/DeepLinkUri.h"

namespace Template {

namespace {

using Kestrune::Analytics::AnalyticsManager;
using Kestrune::Analytics::SaturateToFloat;

// One new dictionary for each event: while analytics is active the controllers receive this very
// object, so events must not share one.
std::shared_ptr<TemplateAnalyticsManager::EventData> NewData() { return std::make_shared<TemplateAnalyticsManager::EventData>(); }

std::string Decimal(std::int64_t value) { return Engine::Text::ToString(value); }

/// The level in decimal with at least four digits.
std::string LevelText(int level) {
    // Widened to 64 bits before the sign is changed, because negating the smallest int would
    // overflow. Level 7 gives "0007", -12 gives "-0012" and 12345 stays as it is.
    std::string digits = Decimal(level < 0 ? -static_cast<std::int64_t>(level) : level);
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return (level < 0 ? "-" : "") + digits;
}

/// The absolute value truncated to an integer, saturating far beyond any duration or count.
std::int64_t Truncated(double value) {
    const double magnitude = std::fabs(value);
    // Written as a negated comparison so that NaN also lands here and becomes 0. The limit lies
    // just under 2^63, beyond which the cast below would be undefined; infinity becomes INT64_MAX.
    // The sign is dropped, and callers put it back themselves.
    if (!(magnitude < 9.2e18)) return std::isnan(magnitude) ? 0 : INT64_MAX;
    return static_cast<std::int64_t>(magnitude);
}

} // namespace

TemplateAnalyticsManager::TemplateAnalyticsManager() : advertFunnel(std::make_unique<AdvertFunnelEvents>(*this)) {}
TemplateAnalyticsManager::~TemplateAnalyticsManager() = default;

// Looks the save manager up on each call instead of keeping a reference, so use after shutdown
// ends in this exception rather than in a stale object.
Engine::Ref<Kestrune::SaveGameManager> TemplateAnalyticsManager::Save() const {
    const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser();
    if (!initialiser) throw Engine::InvalidOperationException("Manager has been shut down and cannot be used at this point in time");
    return initialiser->SaveGameManager();
}

Engine::Ref<BaseTemplateInitialiser> TemplateAnalyticsManager::TemplateInitialiser() const {
    return Initialiser().As<BaseTemplateInitialiser>();
}

// Counts from process start, so values compare only within one run. OnPause keeps them in memory;
// times that must outlive the run use RealEpochSeconds.
double TemplateAnalyticsManager::ProcessTime() { return Engine::Time::realtimeSinceStartupAsDouble(); }

// Gives an empty id when the initialiser is gone, where Save() would throw.
std::string TemplateAnalyticsManager::GetPlayerId() {
    const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser();
    return initialiser ? initialiser->DeviceId() : std::string();
}

// These accessors read and write the save game directly, with no copy kept here. The setters
// change the stored value but do not call the save manager's Save() themselves.
int TemplateAnalyticsManager::SessionCount() { return Save()->GetInt(SessionCountKey, 0); }
void TemplateAnalyticsManager::SetSessionCount(int value) { Save()->SetInt(SessionCountKey, value); }
int TemplateAnalyticsManager::MonetisationSessionCount() { return Save()->GetInt(MonetisationSessionCountKey, 0); }
void TemplateAnalyticsManager::SetMonetisationSessionCount(int value) { Save()->SetInt(MonetisationSessionCountKey, value); }
// Start and end both default to the current time, so on a new save the previous session's length
// comes out at about zero and LogSession does not count it.
double TemplateAnalyticsManager::SessionStartTime() { return Save()->GetDouble(SessionStartTimeKey, RealEpochSeconds()); }
void TemplateAnalyticsManager::SetSessionStartTime(double value) { Save()->SetDouble(SessionStartTimeKey, value); }
double TemplateAnalyticsManager::SessionEndTime() { return Save()->GetDouble(SessionEndTimeKey, RealEpochSeconds()); }
void TemplateAnalyticsManager::SetSessionEndTime(double value) { Save()->SetDouble(SessionEndTimeKey, value); }
double TemplateAnalyticsManager::SessionTotalDuration() { return Save()->GetDouble(SessionTotalDurationKey, 0.0); }
void TemplateAnalyticsManager::SetSessionTotalDuration(double value) { Save()->SetDouble(SessionTotalDurationKey, value); }
int TemplateAnalyticsManager::MonetisationInterstitialCount() { return Save()->GetInt(InterstitialCountKey, 0); }
void TemplateAnalyticsManager::SetMonetisationInterstitialCount(int value) { Save()->SetInt(InterstitialCountKey, value); }
int TemplateAnalyticsManager::MonetisationVideoRewardCount() { return Save()->GetInt(VideoRewardCountKey, 0); }
void TemplateAnalyticsManager::SetMonetisationVideoRewardCount(int value) { Save()->SetInt(VideoRewardCountKey, value); }
int TemplateAnalyticsManager::MonetisationAchievementsClaimedCount() { return Save()->GetInt(AchievementCountKey, 0); }
void TemplateAnalyticsManager::SetMonetisationAchievementsClaimedCount(int value) { Save()->SetInt(AchievementCountKey, value); }
std::string TemplateAnalyticsManager::CurrentChapter() { return Save()->GetString(CurrentChapterKey, ""); }
void TemplateAnalyticsManager::SetCurrentChapter(const std::string& value) { Save()->SetString(CurrentChapterKey, value); }
// True only after OnInitialise has raised the count from 0 to 1. A resume after the session
// timeout raises it to 2, so this can turn false within one run.
bool TemplateAnalyticsManager::FirstSession() { return SessionCount() == 1; }

std::int64_t TemplateAnalyticsManager::SecondsSinceFirstLaunch() {
    const Engine::Ref<Kestrune::SaveGameManager> save = Save();
    if (!save->HasKey(FirstLaunchKey)) return 0;
    // The cast applies before the subtraction, which therefore runs in 64 bits. A device clock set
    // back gives a negative result.
    return static_cast<std::int64_t>(EpochSeconds()) - save->GetInt(FirstLaunchKey, 0);
}

void TemplateAnalyticsManager::OnInitialise() {
    // Must come first: the base empties the held events, so anything logged before it, such as
    // First_Launch, would be lost.
    AnalyticsManager::OnInitialise();
    const Engine::Ref<Kestrune::SaveGameManager> save = Save();
    if (!save->HasKey(FirstLaunchKey)) {
        // Runs before the session count is raised, so on a new save First_Launch carries a
        // Session_Count of 0.
        LogFirstLaunch();
        save->SetInt(FirstLaunchKey, EpochSeconds());
        // Saved at once, so that a run that ends early does not log First_Launch again next time.
        save->Save();
    }
    // Raised before LogSession below, which reports the new session's number.
    SetSessionCount(SessionCount() + 1);
    // A repeated initialisation starts with no remembered experiments and with a new advert
    // funnel.
    safeExperimentMap.clear();
    advertFunnel = std::make_unique<AdvertFunnelEvents>(*this);
    const double now = RealEpochSeconds();
    const double end = SessionEndTime();
    // With a saved start of 1000, a saved end of 1300 and the time now 5000, this reports 3700
    // seconds away and a previous length of 300.
    LogSession(SessionCount(), now - end, end - SessionStartTime());
    // Must stay after LogSession, since the previous length is worked out from the old start time.
    SetSessionStartTime(now);
}

// This is the manager's own life cycle, not the player's consent, which goes through Activate() in
// the base class. The flag records that the deep link action was really registered, so
// OnDeactivate undoes only that.
void TemplateAnalyticsManager::OnActivate(bool firstActivation) {
    AnalyticsManager::OnActivate(firstActivation);
    if (const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser()) {
        initialiser->RegisterDeepLinkAction(Engine::Action<const DeepLinkUri&, bool>(this, &TemplateAnalyticsManager::LogDeepLink));
        deepLinksRegistered = true;
    }
}

void TemplateAnalyticsManager::OnDeactivate() {
    if (deepLinksRegistered) {
        // The initialiser may already be gone at shutdown; then there is nothing to unregister
        // from, and the flag is still cleared. The action must name the same object and method as
        // in OnActivate.
        if (const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser())
            initialiser->UnregisterDeepLinkAction(Engine::Action<const DeepLinkUri&, bool>(this, &TemplateAnalyticsManager::LogDeepLink));
        deepLinksRegistered = false;
    }
    AnalyticsManager::OnDeactivate();
}

void TemplateAnalyticsManager::OnPause(bool paused) {
    AnalyticsManager::OnPause(paused);
    const double processTime = ProcessTime();
    if (paused) {
        applicationPauseTime = processTime;
        // Stored at pause, because the process may be ended in the background; the next
        // OnInitialise then still finds when the session stopped. The process time above serves
        // only a resume within this run.
        SetSessionEndTime(RealEpochSeconds());
        return;
    }
    // With a timeout of 30 and a pause at 100, a resume at 130 continues the session and one at
    // 131 starts a new one.
    if (processTime > applicationPauseTime + SessionTimeout()) {
        // Raised before the counters change, so listeners still see the ended session's number and
        // game count.
        sessionEnded.Raise();
        SetSessionCount(SessionCount() + 1);
        sessionGameCount = 0;
        LogSession(SessionCount(), processTime - applicationPauseTime, SessionEndTime() - SessionStartTime());
    }
    // Runs on every resume, timed out or not, and after LogSession has used the old start.
    SetSessionStartTime(RealEpochSeconds());
}

// Reaches only events logged with the common parameters asked for. It replaces an entry of the
// same name already in the dictionary.
void TemplateAnalyticsManager::AddCommonParameters(EventData& data) { data["Session_Count"] = Engine::Value(std::int32_t{SessionCount()}); }

void TemplateAnalyticsManager::LogSession(int session, double timeAway, double previousLength) {
    // The session number is part of the event id, so the bound limits how many ids arise: session
    // 249 logs "Session:249" and session 250 logs none.
    if (session < 250) LogDesignEvent(SaturateToFloat(timeAway), {"Session", Decimal(session)});
    // The negated test also turns away NaN and negative lengths, as when the clock was set back.
    // Sessions of one second or less do not enter the monetisation figures.
    if (!(previousLength > 1.0)) return;
    const int count = MonetisationSessionCount() + 1;
    SetMonetisationSessionCount(count);
    // The count was stored just above and rises by one each time, so this branch runs once per
    // save game.
    if (count == 10) {
        const double average = SessionTotalDuration() / 10.0;
        // Stops at the first group below the average, so the order of the list decides which one
        // is logged: were it 600, 300, 60, an average of 200 would log "avgsession_60".
        for (const int group : MonetisationSessionLengthGroupList)
            if (group < average) {
                LogMonetisationEvent("avgsession_" + Decimal(group));
                break;
            }
    }
    SetSessionTotalDuration(SessionTotalDuration() + previousLength);
}

void TemplateAnalyticsManager::LogFirstLaunch() {
    EventDataPointer data = NewData();
    // Copies the device details in as parameters, each under its own key.
    for (auto& [key, value] : Kestrune::Helper::DeviceHelper::Data()) (*data)[key] = value;
    LogCustomEvent("First_Launch", data, true);
}

void TemplateAnalyticsManager::LogExperiment(const std::string& name, const std::string& value) {
    // The event is logged whatever the value looks like; the check below decides only whether
    // later minigame events carry it too.
    LogCustomEvent(name + "_" + value, nullptr, true);
    // At most ten bytes, letters and digits only; an empty value passes as well. The unsigned char
    // parameter matters, because isalnum is undefined for negative values.
    const bool safe = value.size() <= 10 &&
                      std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
    // A later value for the same name replaces the earlier one.
    if (safe) safeExperimentMap[name] = value;
}

void TemplateAnalyticsManager::LogExperimentLegacy(const std::string& name, const std::string& value) {
    LogCustomEvent(name + "_Experiment_" + value, nullptr, false);
}

// Logs twice on purpose: GameAnalyticsController ignores the name "Deep_Link", so the design event
// is what carries the link to that service, for example "DeepLink:<uri>:True".
void TemplateAnalyticsManager::LogDeepLink(const DeepLinkUri& uri, bool first) {
    EventDataPointer data = NewData();
    (*data)["URL"] = Engine::Value(uri.AbsoluteUri());
    (*data)["First"] = Engine::Value(first);
    LogCustomEvent("Deep_Link", data, true);
    LogDesignEvent({"DeepLink", uri.AbsoluteUri(), first ? "True" : "False"});
}

void TemplateAnalyticsManager::LogInstallReferrer(const std::shared_ptr<Kestrune::InstallReferrer::Result>& result) {
    if (!result) return;
    EventDataPointer data = NewData();
    (*data)["Referrer"] = Engine::Value(result->ReferrerUrl);
    // Both levels are optional, so the campaign is added only when the decoded part exists; the
    // referrer is sent either way.
    if (result->Facebook && result->Facebook->Decoded) (*data)["Campaign"] = Engine::Value(result->Facebook->Decoded->CampaignName);
    LogCustomEvent("Install_Referrer", data, true);
}

// Only passes the link to the initialiser and logs nothing itself; without an initialiser the link
// is dropped.
void TemplateAnalyticsManager::OnDeepLink(const std::string& deepLink) {
    if (const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser()) initialiser->RegisterDeepLink(deepLink);
}

// These names are also part of the save keys for advert revenue, so changing one would cut off the
// totals already stored under it.
std::string TemplateAnalyticsManager::AdvertTypeName(AdvertType type) {
    switch (type) {
    case AdvertType::Banner: return "Banner";
    case AdvertType::Interstitial: return "Interstitial";
    case AdvertType::VideoReward: return "VideoReward";
    case AdvertType::OfferWall: return "OfferWall";
    }
    throw Engine::ArgumentOutOfRangeException("type");
}

// Never returns null, so callers may dereference the result. A new map is not stored until
// AccumulateAdvertRevenue writes it back.
std::shared_ptr<std::map<std::string, double>> TemplateAnalyticsManager::GetAdvertRevenue(AdvertType type) {
    std::shared_ptr<std::map<std::string, double>> revenue =
        Save()->GetDictionary<std::string, double>(AdvertRevenueKeyPrefix + AdvertTypeName(type), nullptr);
    return revenue ? revenue : std::make_shared<std::map<std::string, double>>();
}

void TemplateAnalyticsManager::AccumulateAdvertRevenue(AdvertType type, const std::string& currency, double amount) {
    // Reads the whole map, adds to one currency and writes the map back. A new currency starts at
    // 0: adding 0.5 and then 0.25 in USD stores 0.75. Currencies are kept apart and not converted.
    const std::shared_ptr<std::map<std::string, double>> revenue = GetAdvertRevenue(type);
    (*revenue)[currency] += amount;
    Save()->SetDictionary(AdvertRevenueKeyPrefix + AdvertTypeName(type), revenue);
}

// Picks the currency with the largest plain number: EUR 2.0 and USD 3.5 give USD and 3.5. On a tie
// the first in key order stays. Totals of zero or less do not count, and on false both outputs
// keep their old values.
bool TemplateAnalyticsManager::GetPrimaryAdvertRevenue(AdvertType type, std::string& currency, double& value) {
    bool found = false;
    double best = 0.0;
    const std::shared_ptr<std::map<std::string, double>> revenue = GetAdvertRevenue(type);
    for (const auto& [name, amount] : *revenue)
        if (amount > best) {
            best = amount;
            currency = name;
            found = true;
        }
    if (found) value = best;
    return found;
}

void TemplateAnalyticsManager::LogDesignEvent(const std::vector<std::string>& parts) {
    EventDataPointer data = NewData();
    int index = 0;
    // The index moves on only for parts that are kept, so the keys have no gap and LogDesign,
    // which stops at the first missing key, reads them all: {"World", "", "3"} becomes "0" = World
    // and "1" = 3.
    for (const std::string& part : parts)
        if (!part.empty()) (*data)[Decimal(index++)] = Engine::Value(part);
    LogCustomEvent(DesignEventName, data, false);
}

// The value must stay a float: GameAnalyticsController ignores a double here and would send the
// event without a value.
void TemplateAnalyticsManager::LogDesignEvent(float value, const std::vector<std::string>& parts) {
    EventDataPointer data = NewData();
    int index = 0;
    for (const std::string& part : parts)
        if (!part.empty()) (*data)[Decimal(index++)] = Engine::Value(part);
    (*data)[ValueParameterKey] = Engine::Value(value);
    LogCustomEvent(DesignEventName, data, false);
}

void TemplateAnalyticsManager::LogMonetisationEvent(const std::string& name) {
    EventDataPointer data = NewData();
    (*data)[FirstParameterKey] = Engine::Value(name);
    LogCustomEvent(MonetisationEventName, data, true);
}

void TemplateAnalyticsManager::LogMonetisationEvent(const std::string& name, const std::string& value) {
    EventDataPointer data = NewData();
    (*data)[FirstParameterKey] = Engine::Value(name);
    (*data)[SecondParameterKey] = Engine::Value(value);
    LogCustomEvent(MonetisationEventName, data, true);
}

// With three arguments the last one is the currency. To pass a second name part as well, use the
// four-argument form, where the currency comes after it.
void TemplateAnalyticsManager::LogMonetisationEvent(float value, const std::string& name, const std::string& currency) {
    EventDataPointer data = NewData();
    (*data)[ValueParameterKey] = Engine::Value(value);
    (*data)[FirstParameterKey] = Engine::Value(name);
    (*data)[CurrencyParameterKey] = Engine::Value(currency);
    LogCustomEvent(MonetisationEventName, data, true);
}

void TemplateAnalyticsManager::LogMonetisationEvent(float value, const std::string& name, const std::string& second,
                                                    const std::string& currency) {
    EventDataPointer data = NewData();
    (*data)[ValueParameterKey] = Engine::Value(value);
    (*data)[FirstParameterKey] = Engine::Value(name);
    (*data)[SecondParameterKey] = Engine::Value(second);
    (*data)[CurrencyParameterKey] = Engine::Value(currency);
    LogCustomEvent(MonetisationEventName, data, true);
}

// Fills all five parameters that GameAnalyticsController requires, with the amount as a float;
// leaving one out would make it drop the event. A flow other than Sink is written as Source.
void TemplateAnalyticsManager::LogResourceEvent(Flow flow, const std::string& itemType, const std::string& itemId, float amount,
                                                const std::string& currency) {
    EventDataPointer data = NewData();
    (*data)[FlowTypeParameterKey] = Engine::Value(std::string(flow == Flow::Sink ? "Sink" : "Source"));
    (*data)[ItemTypeParameterKey] = Engine::Value(itemType);
    (*data)[ItemIdParameterKey] = Engine::Value(itemId);
    (*data)[AmountParameterKey] = Engine::Value(amount);
    (*data)[CurrencyParameterKey] = Engine::Value(currency);
    LogCustomEvent(ResourceEventName, data, true);
}

void TemplateAnalyticsManager::LogDebugEvent(const std::string& message) {
    EventDataPointer data = NewData();
    (*data)[ValueParameterKey] = Engine::Value(message);
    LogCustomEvent(DebugEventName, data, true);
}

void TemplateAnalyticsManager::LogProgressionStartGame(int level) {
    EventDataPointer data = NewData();
    (*data)[StatusParameterKey] = Engine::Value(std::string("Start"));
    (*data)[FirstParameterKey] = Engine::Value(std::string("game"));
    (*data)[LevelParameterKey] = Engine::Value(LevelText(level));
    // Logged without common parameters. GameAnalyticsController takes Status and First from this
    // event and does not read Level.
    LogCustomEvent(ProgressionEventName, data, false);
}

void TemplateAnalyticsManager::LogProgressionStopGame(bool completed, int level, int score, const std::string& levelName) {
    EventDataPointer data = NewData();
    (*data)[StatusParameterKey] = Engine::Value(std::string(completed ? "Complete" : "Fail"));
    (*data)[FirstParameterKey] = Engine::Value(std::string("game"));
    (*data)[LevelParameterKey] = Engine::Value(LevelText(level));
    // Left out when empty, so the event then reports "game" alone. A completed game with the name
    // "Forest" and score 350 is sent as Complete, "game", "Forest", 350.
    if (!levelName.empty()) (*data)[SecondParameterKey] = Engine::Value(levelName);
    (*data)[ScoreParameterKey] = Engine::Value(std::int32_t{score});
    LogCustomEvent(ProgressionEventName, data, false);
}

void TemplateAnalyticsManager::AddSafeExperiments(EventData& data) const {
    // Replaces entries of the same name, so an experiment must not share a name with another
    // parameter.
    for (const auto& [name, value] : safeExperimentMap) data[name] = Engine::Value(value);
}

void TemplateAnalyticsManager::LogStartMinigame(float timeInMenu, const std::string& environment) {
    EventDataPointer data = NewData();
    (*data)["Time_In_Menu"] = Engine::Value(timeInMenu);
    if (!environment.empty()) (*data)["Env_Level"] = Engine::Value(environment);
    AddSafeExperiments(*data);
    LogCustomEvent("Start_MiniGame", data, true);
    // Counted at the start, so the first game of a session completes with a Session_Game_Count of
    // 1. OnPause sets the counter back to 0 when a new session begins.
    ++sessionGameCount;
}

void TemplateAnalyticsManager::LogMinigameCompleted(int score, int level, float timeTaken, const std::string& environment, int currency,
                                                    TemplateGameManager::StopGameReason reason, const std::string& reasonDescription,
                                                    const EventData& extraData) {
    const char* stateName = nullptr;
    const char* descriptionKey = nullptr;
    switch (reason) {
    case TemplateGameManager::StopGameReason::Failed: stateName = "Failed"; descriptionKey = "Death_Reason"; break;
    case TemplateGameManager::StopGameReason::LevelComplete: stateName = "LevelComplete"; descriptionKey = "Win_Reason"; break;
    }
    // An unlisted reason stops here, before anything is built or logged.
    if (stateName == nullptr) throw Engine::NotImplementedException(Decimal(static_cast<int>(reason)));
    EventDataPointer data = NewData();
    (*data)["Score"] = Engine::Value(std::int32_t{score});
    (*data)["Time_Taken"] = Engine::Value(timeTaken);
    (*data)["Session_Game_Count"] = Engine::Value(std::int32_t{sessionGameCount});
    (*data)["Level"] = Engine::Value(std::int32_t{level});
    (*data)["State"] = Engine::Value(std::string(stateName));
    if (!reasonDescription.empty()) (*data)[descriptionKey] = Engine::Value(reasonDescription);
    if (!environment.empty()) (*data)["Env_Level"] = Engine::Value(environment);
    // A negative amount means the currency is unknown or does not apply, and the key is left out;
    // 0 is sent.
    if (currency >= 0) (*data)["Coins"] = Engine::Value(std::int32_t{currency});
    // Copied after the built-in parameters, so the caller's entries win over them; the experiments
    // added next win over both.
    for (const auto& [key, value] : extraData) (*data)[key] = value;
    AddSafeExperiments(*data);
    LogCustomEvent("MiniGame_Completed", data, true);
}

void TemplateAnalyticsManager::LogBonusOffered(const std::string& description) {
    EventDataPointer data = NewData();
    (*data)["Bonus_Description"] = Engine::Value(description);
    LogCustomEvent("Bonus_Offered", data, true);
}

void TemplateAnalyticsManager::LogBonusAccepted(const std::string& description) {
    EventDataPointer data = NewData();
    (*data)["Bonus_Description"] = Engine::Value(description);
    LogCustomEvent("Bonus_Accepted", data, true);
}

void TemplateAnalyticsManager::LogContinue(ContinueState state, ContinueReason reason) {
    std::string name;
    switch (state) {
    case ContinueState::Offered: name = "Continue_Offered"; break;
    case ContinueState::Claimed: name = "Continue_Claimed"; break;
    }
    // An unknown state throws because it leaves no event name, whereas an unknown reason below is
    // still logged under its number.
    if (name.empty()) throw Engine::NotImplementedException(Decimal(static_cast<int>(state)));
    std::string reasonName;
    switch (reason) {
    case ContinueReason::Interval: reasonName = "Interval"; break;
    case ContinueReason::Score: reasonName = "Score"; break;
    case ContinueReason::IntervalAndScore: reasonName = "IntervalAndScore"; break;
    }
    if (reasonName.empty()) reasonName = Decimal(static_cast<int>(reason));
    EventDataPointer data = NewData();
    (*data)["Continue_Reason"] = Engine::Value(reasonName);
    LogCustomEvent(name, data, true);
}

void TemplateAnalyticsManager::LogPromotion(PromotionState state, const std::string& name, const std::string& assetId) {
    std::string eventName;
    switch (state) {
    case PromotionState::Served: eventName = "Promotion_Served"; break;
    case PromotionState::Clicked: eventName = "Promotion_Clicked"; break;
    }
    if (eventName.empty()) throw Engine::NotImplementedException(Decimal(static_cast<int>(state)));
    EventDataPointer data = NewData();
    (*data)["Promotion_Game"] = Engine::Value(name);
    (*data)["Asset_Id"] = Engine::Value(assetId);
    LogCustomEvent(eventName, data, true);
}

void TemplateAnalyticsManager::LogPaused(std::optional<float> timeInMenu) {
    EventDataPointer data = NewData();
    // The key is left out when no time is given, so a missing time differs from a time of 0.
    if (timeInMenu) (*data)["Time_In_Menu"] = Engine::Value(*timeInMenu);
    LogCustomEvent("Game_Background", data, true);
}

void TemplateAnalyticsManager::LogStreaksPage(int promotionCount, int gameCount, int streakDays) {
    EventDataPointer data = NewData();
    (*data)["Promo_Games"] = Engine::Value(std::int32_t{promotionCount});
    (*data)["Played_Games"] = Engine::Value(std::int32_t{gameCount});
    (*data)["Streak_Days"] = Engine::Value(std::int32_t{streakDays});
    LogCustomEvent("Streaks_Page", data, true);
}

void TemplateAnalyticsManager::LogGameEvent(const std::string& eventKey, EventDataPointer eventData) {
    // A null dictionary is accepted here, since LogCustomEvent puts an empty one in its place.
    LogCustomEvent(eventKey, std::move(eventData), true);
}

void TemplateAnalyticsManager::LogPurchase(const std::string& productId, const std::string& productClass, int currencyRemaining,
                                           const std::map<std::string, int>& remainingProductCountMap) {
    EventDataPointer data = NewData();
    (*data)["Product"] = Engine::Value(productId);
    (*data)["Product_Class"] = Engine::Value(productClass);
    (*data)["Coins"] = Engine::Value(std::int32_t{currencyRemaining});
    // One key per product class: an entry "Hat" with 3 left becomes "Hat_Products_Left" = 3.
    for (const auto& [className, count] : remainingProductCountMap)
        (*data)[className + "_Products_Left"] = Engine::Value(std::int32_t{count});
    LogCustomEvent("Purchase", data, true);
}

void TemplateAnalyticsManager::LogStoreOpened(const std::string& productClass) {
    EventDataPointer data = NewData();
    (*data)["Product_Class"] = Engine::Value(productClass);
    LogCustomEvent("Store_Opened", data, true);
}

void TemplateAnalyticsManager::LogOpportunityOffer(const std::string& placement) {
    EventDataPointer data = NewData();
    (*data)["Placement"] = Engine::Value(placement);
    LogCustomEvent("OpportunityOffered", data, true);
}

void TemplateAnalyticsManager::LogOpportunityAccepted(const std::string& placement, int time) {
    EventDataPointer data = NewData();
    (*data)["Placement"] = Engine::Value(placement);
    (*data)["TimeTaken"] = Engine::Value(std::int32_t{time});
    LogCustomEvent("OpportunityAccepted", data, true);
}

void TemplateAnalyticsManager::LogAchievementClaimed() {
    const int count = MonetisationAchievementsClaimedCount() + 1;
    // Stored before the milestone test, so each milestone is logged once: the 10th claim logs
    // "achievement_x10", the 11th nothing, and after 200 no more follow.
    SetMonetisationAchievementsClaimedCount(count);
    static constexpr int milestones[] = {1, 2, 5, 10, 15, 20, 50, 100, 200};
    if (std::find(std::begin(milestones), std::end(milestones), count) != std::end(milestones))
        LogMonetisationEvent("achievement_x" + Decimal(count));
}

void TemplateAnalyticsManager::LogIdleUpgrade(const std::string& type, const std::string& upgradeName, int level, double cost) {
    // Levels count from 0 in code and from 1 in the events, so level 0 is logged as "1". The sum
    // is done in 64 bits, so the largest int does not overflow.
    LogDesignEvent(SaturateToFloat(cost), {type, upgradeName, Decimal(std::int64_t{level} + 1)});
}

// A design event carries a single value, so the reward and the two balances go out as three events
// that share the level number.
void TemplateAnalyticsManager::LogIdleLevelUp(int level, double reward, double softCurrency, double hardCurrency) {
    const std::string shown = Decimal(std::int64_t{level} + 1);
    LogDesignEvent(SaturateToFloat(reward), {"LevelUp", shown});
    LogDesignEvent(SaturateToFloat(softCurrency), {"LevelUpSoft", shown});
    LogDesignEvent(SaturateToFloat(hardCurrency), {"LevelUpHard", shown});
}

void TemplateAnalyticsManager::LogIdleWorldAvailable(int world) { LogDesignEvent({"World", Decimal(std::int64_t{world} + 1)}); }
void TemplateAnalyticsManager::LogIdleSelectWorld(int world) { LogDesignEvent({"SelectWorld", Decimal(std::int64_t{world} + 1)}); }
void TemplateAnalyticsManager::LogRequest(const std::string& kind) { LogDesignEvent({"Request", kind}); }
void TemplateAnalyticsManager::LogRequestIgnored(const std::string& kind) { LogDesignEvent({"RequestIgnored", kind}); }
void TemplateAnalyticsManager::LogRequestDenied(const std::string& kind) { LogDesignEvent({"RequestDenied", kind}); }

void TemplateAnalyticsManager::LogRequestAccepted(const std::string& kind, std::optional<bool> enabled) {
    // An absent answer is sent as the word "unknown", since an empty part would be left out of the
    // event id.
    LogDesignEvent({"RequestAccepted", kind, enabled ? (*enabled ? "True" : "False") : "unknown"});
}

void TemplateAnalyticsManager::LogRequestDisabled(const std::string& kind) { LogDesignEvent({"RequestDisabled", kind}); }

// Gives a coarse id by whole units, rounded down. Each upper bound still belongs to the smaller
// unit: 60 is "60seconds" and 61 "1minutes", 3600 is "60minutes" and 3601 "1hours", 86400 is
// "24hours" and 604800 "7days". A negative time keeps its sign: -90 gives "-1minutes".
std::string TemplateAnalyticsManager::GetDurationId(double seconds) {
    const std::string sign = seconds < 0 ? "-" : "";
    const std::int64_t n = Truncated(seconds);
    if (n <= 60) return sign + Decimal(n) + "seconds";
    if (n <= 3600) return sign + Decimal(n / 60) + "minutes";
    if (n < 86401) return sign + Decimal(n / 3600) + "hours";
    if (n < 604801) return sign + Decimal(n / 86400) + "days";
    return sign + Decimal(n / 604800) + "weeks";
}

// Rounds down to tens, hundreds, thousands or millions, so that nearby values share an id: 9 stays
// "9", 47 gives "4da", 380 "3h", 15000 "15k" and 2500000 "2M".
std::string TemplateAnalyticsManager::GetNumericId(double value) {
    const std::string sign = value < 0 ? "-" : "";
    const std::int64_t n = Truncated(value);
    if (n < 10) return sign + Decimal(n);
    if (n < 100) return sign + Decimal(n / 10) + "da";
    if (n < 1000) return sign + Decimal(n / 100) + "h";
    if (n < 1000000) return sign + Decimal(n / 1000) + "k";
    return sign + Decimal(n / 1000000) + "M";
}

std::string TemplateAnalyticsManager::LimitValueLength(const std::string& text) {
    // Characters, not bytes: a cut never splits a UTF-8 sequence.
    std::size_t characters = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // Skips UTF-8 continuation bytes, which have the form 10xxxxxx, so only the first byte of
        // a character is counted.
        if ((static_cast<unsigned char>(text[index]) & 0xC0) == 0x80) continue;
        // Reached at the first byte of character 101, so the cut keeps exactly 100 whole
        // characters: 101 two-byte letters are cut at byte 200.
        if (++characters > 100) return text.substr(0, index);
    }
    return text;
}

} // namespace Template
