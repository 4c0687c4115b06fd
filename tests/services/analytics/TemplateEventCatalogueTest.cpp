/*
 * Pins down the exact name, keys and values of the events that the analytics manager's logging
 * methods produce. Each test calls those methods on a started manager and compares the whole list
 * of new events, so an extra, missing or reordered event fails as well as a wrong value.
 * Parameters are printed in key order, capitals before small letters, whatever order they were
 * added in. Counters and experiments live in the manager, so earlier calls in a test shape the
 * later lines.
 */
#include "services/analytics/TemplateAnalyticsManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "engine/lang/Exception.h"

namespace {

using namespace AnalyticsTesting;
using Strings = std::vector<std::string>;
using Template::TemplateAnalyticsManager;

/// The events logged after the start-up, as "name key=value ..." lines.
class TemplateEventCatalogueTest : public AnalyticsFixture {
protected:
    // The base set-up has to run before Start, and the count has to be taken after it, so that
    // startUp covers just the events of the start itself.
    void SetUp() override {
        AnalyticsFixture::SetUp();
        analytics = Start()->analytics;
        startUp = Held(analytics).size();
    }
    // Returns a copy of the lines after the first startUp ones. This relies on the held list only
    // growing during a test; were it shortened below startUp, the range would be invalid.
    Strings Logged() const {
        Strings all = HeldLines(analytics);
        return Strings(all.begin() + static_cast<long>(startUp), all.end());
    }

    Engine::Ref<TestAnalyticsManager> analytics;
    std::size_t startUp = 0;
};

TEST_F(TemplateEventCatalogueTest, GenericEventsCarryTheirFixedKeys) {
    // Empty parts are skipped and the others numbered without a gap, so B gets key 1 and not 2.
    // The same holds for the call below, where C becomes part 0.
    analytics->LogDesignEvent({"A", "", "B"});
    analytics->LogDesignEvent(2.5f, {"", "C"});
    analytics->LogMonetisationEvent("RV");
    analytics->LogMonetisationEvent("RV", "x");
    analytics->LogMonetisationEvent(0.5f, "FS_x20", "USD");
    analytics->LogMonetisationEvent(0.5f, "FS", "b", "USD");
    analytics->LogResourceEvent(TemplateAnalyticsManager::Flow::Sink, "Upgrade", "Security", 12.5f, "Coins");
    analytics->LogDebugEvent("broken");
    // Levels are padded with zeros to four digits, so 7 becomes 0007, while 12345 is longer and
    // stays whole.
    analytics->LogProgressionStartGame(7);
    analytics->LogProgressionStartGame(12345);
    // An empty last argument leaves out the Second key altogether. The flag chooses between Fail
    // and Complete.
    analytics->LogProgressionStopGame(false, 3, 99, "");
    analytics->LogProgressionStopGame(true, 3, 99, "Beach");
    EXPECT_EQ(Logged(), (Strings{"Design 0=A 1=B",
                                 "Design 0=C Value=2.5",
                                 "Monetisation First=RV Session_Count=1",
                                 "Monetisation First=RV Second=x Session_Count=1",
                                 "Monetisation Currency=USD First=FS_x20 Session_Count=1 Value=0.5",
                                 "Monetisation Currency=USD First=FS Second=b Session_Count=1 Value=0.5",
                                 "Resource Amount=12.5 Currency=Coins FlowType=Sink ItemID=Security ItemType=Upgrade Session_Count=1",
                                 "Debug Session_Count=1 Value=broken",
                                 "Progression First=game Level=0007 Status=Start",
                                 "Progression First=game Level=12345 Status=Start",
                                 "Progression First=game Level=0003 Score=99 Status=Fail",
                                 "Progression First=game Level=0003 Score=99 Second=Beach Status=Complete"}));
    // The printed line cannot show which number type was stored, so the kind is checked on the
    // event itself. Index 6 after the start-up is the Resource event, the seventh call above.
    EXPECT_EQ(analytics->CachedEvents()[startUp + 6].Data->at("Amount").GetKind(), Engine::Value::Kind::Single);
}

TEST_F(TemplateEventCatalogueTest, IdleDesignEventsCountFromOneAndSaturateHugeBalances) {
    // Indexes passed in count from zero and are logged from one, so 4 becomes 5. The balance does
    // not fit a float and is logged as the largest finite one rather than as infinity.
    analytics->LogIdleUpgrade("Security", "Capacity", 4, 1e300);
    // One call gives three events, one for each of the amounts 10, 20 and 30, all for level 1.
    analytics->LogIdleLevelUp(0, 10, 20, 30);
    analytics->LogIdleWorldAvailable(1);
    analytics->LogIdleSelectWorld(0);
    analytics->LogRequest("Review");
    // An answer that is not known is logged as "unknown", which keeps it apart from a plain False.
    analytics->LogRequestAccepted("Review", std::nullopt);
    analytics->LogRequestAccepted("Review", false);
    analytics->LogRequestIgnored("Review");
    analytics->LogRequestDenied("Review");
    analytics->LogRequestDisabled("Review");
    const std::string largest = Engine::Text::ToString(std::numeric_limits<float>::max());
    EXPECT_EQ(Logged(), (Strings{"Design 0=Security 1=Capacity 2=5 Value=" + largest, "Design 0=LevelUp 1=1 Value=10",
                                 "Design 0=LevelUpSoft 1=1 Value=20", "Design 0=LevelUpHard 1=1 Value=30", "Design 0=World 1=2",
                                 "Design 0=SelectWorld 1=1", "Design 0=Request 1=Review",
                                 "Design 0=RequestAccepted 1=Review 2=unknown", "Design 0=RequestAccepted 1=Review 2=False",
                                 "Design 0=RequestIgnored 1=Review", "Design 0=RequestDenied 1=Review",
                                 "Design 0=RequestDisabled 1=Review"}));
}

TEST_F(TemplateEventCatalogueTest, AchievementMilestonesAtTheirCountsOnly) {
    // Five claims log events at the first, second and fifth only. The third and fourth are silent
    // but still counted, as the final count of 5 shows.
    for (int claim = 0; claim < 5; ++claim) analytics->LogAchievementClaimed();
    EXPECT_EQ(Logged(), (Strings{"Monetisation First=achievement_x1 Session_Count=1", "Monetisation First=achievement_x2 Session_Count=1",
                                 "Monetisation First=achievement_x5 Session_Count=1"}));
    EXPECT_EQ(analytics->MonetisationAchievementsClaimedCount(), 5);
}

TEST_F(TemplateEventCatalogueTest, GamesOfASessionAreCountedAndExperimentsAdded) {
    // Both experiments log an event of their own, but only the short value is added to the game
    // events that follow, as layout=B2. The 13 characters of the other are not carried along.
    analytics->LogExperiment("layout", "B2");
    analytics->LogExperiment("long", "more than ten");
    analytics->LogStartMinigame(1.5f, "");
    analytics->LogStartMinigame(2.0f, "beach");
    EventData extra{{"Lives", Engine::Value(std::int32_t{2})}};
    // The empty text and the -1 leave no key in the event, while the entries of extra are merged
    // in beside the fixed keys. The two starts above give the Session_Game_Count of 2.
    analytics->LogMinigameCompleted(40, 3, 9.5f, "", -1, Template::TemplateGameManager::StopGameReason::Failed, "Crash", extra);
    EXPECT_EQ(Logged(),
              (Strings{"layout_B2 Session_Count=1", "long_more than ten Session_Count=1",
                       "Start_MiniGame Session_Count=1 Time_In_Menu=1.5 layout=B2",
                       "Start_MiniGame Env_Level=beach Session_Count=1 Time_In_Menu=2 layout=B2",
                       "MiniGame_Completed Death_Reason=Crash Level=3 Lives=2 Score=40 Session_Count=1 Session_Game_Count=2 "
                       "State=Failed Time_Taken=9.5 layout=B2"}));

    // Two minutes away is longer than the session timeout, so the resume starts a new session and
    // the game count drops from 2 to 0.
    Engine::Application::Pause(true);
    Engine::DeviceClock::Sleep(120);
    Engine::Application::Pause(false);
    EXPECT_EQ(analytics->SessionGameCount(), 0) << "a new session starts the count again";
}

TEST_F(TemplateEventCatalogueTest, NamedTemplateEvents) {
    // The state becomes part of the event's name, while the reason is a parameter. Promotions work
    // the same way.
    analytics->LogContinue(TemplateAnalyticsManager::ContinueState::Claimed, TemplateAnalyticsManager::ContinueReason::IntervalAndScore);
    analytics->LogPromotion(TemplateAnalyticsManager::PromotionState::Served, "Other", "a1");
    // Without a time the Time_In_Menu key is left out, rather than logged as 0.
    analytics->LogPaused(std::nullopt);
    analytics->LogPaused(3.0f);
    analytics->LogOpportunityOffer("boost");
    analytics->LogOpportunityAccepted("boost", 12);
    // Each entry of the map gives a key of its own, built from the product class: Skin with 4
    // becomes Skin_Products_Left=4.
    analytics->LogPurchase("hat", "Skin", 30, {{"Skin", 4}});
    EXPECT_EQ(Logged(), (Strings{"Continue_Claimed Continue_Reason=IntervalAndScore Session_Count=1",
                                 "Promotion_Served Asset_Id=a1 Promotion_Game=Other Session_Count=1", "Game_Background Session_Count=1",
                                 "Game_Background Session_Count=1 Time_In_Menu=3", "OpportunityOffered Placement=boost Session_Count=1",
                                 "OpportunityAccepted Placement=boost Session_Count=1 TimeTaken=12",
                                 "Purchase Coins=30 Product=hat Product_Class=Skin Session_Count=1 Skin_Products_Left=4"}));
}

TEST_F(TemplateEventCatalogueTest, UnknownStatesAreNotImplemented) {
    // The casts make values outside the named states. The exception has to come before anything is
    // logged, which the empty list at the end confirms.
    EXPECT_THROW(analytics->LogContinue(static_cast<TemplateAnalyticsManager::ContinueState>(7),
                                        TemplateAnalyticsManager::ContinueReason::Score),
                 Engine::NotImplementedException);
    EXPECT_THROW(analytics->LogPromotion(static_cast<TemplateAnalyticsManager::PromotionState>(7), "a", "b"),
                 Engine::NotImplementedException);
    EXPECT_THROW(analytics->LogMinigameCompleted(0, 0, 0, "", 0, static_cast<Template::TemplateGameManager::StopGameReason>(7), "", {}),
                 Engine::NotImplementedException);
    EXPECT_EQ(Logged(), Strings{});
}

} // namespace
