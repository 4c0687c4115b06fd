/*
 * Checks how the analytics manager counts sessions, groups their average length, totals advert
 * revenue and shortens numbers, durations and texts for event values. The session tests drive it
 * in two ways: through the application's pause and resume with a device clock they move
 * themselves, or by calling LogSession directly with chosen numbers. Results are read from the
 * events the manager holds and from its counters. Events logged at start-up are in the same list,
 * so a test that compares whole lists first cuts them off.
 */
#include "services/analytics/TemplateAnalyticsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "support/ParamName.h"

namespace {

using namespace AnalyticsTesting;
using Strings = std::vector<std::string>;
using Engine::Application;
using Engine::DeviceClock;

class TemplateAnalyticsSessionTest : public AnalyticsFixture {
protected:
    /// The app goes to the background for `seconds` and comes back.
    static void Away(double seconds) {
        // The clock moves between pause and resume, so the whole time counts as absence. Sleeping
        // outside the pair would lengthen the session instead.
        Application::Pause(true);
        DeviceClock::Sleep(seconds);
        Application::Pause(false);
    }
};

TEST_F(TemplateAnalyticsSessionTest, FirstStartLogsFirstLaunchWithSessionZeroThenSessionOne) {
    const auto analytics = Start()->analytics;
    const Strings held = HeldLines(analytics);
    // First_Launch is logged before the session count goes up, so it carries 0. The Session event
    // that follows already carries 1.
    ASSERT_EQ(held.size(), 2u);
    EXPECT_TRUE(held[0].starts_with("First_Launch ")) << held[0];
    EXPECT_NE(held[0].find(" Session_Count=0"), std::string::npos) << held[0];
    EXPECT_EQ(held[1], "Design 0=Session 1=1 Value=0");
    EXPECT_TRUE(analytics->FirstSession());
    EXPECT_EQ(analytics->SecondsSinceFirstLaunch(), 0);
}

TEST_F(TemplateAnalyticsSessionTest, ResumeAfterMoreThanTheTimeoutStartsASessionAndEndsTheOldOneFirst) {
    const auto analytics = Start()->analytics;
    Strings order;
    // The handler records how many events are held at the moment it is raised. Start-up leaves
    // two, so "ended at 2" shows that the new session's event was not yet logged.
    analytics->sessionEndedEvent().Add(Engine::Action<>([&] { order.push_back("ended at " + std::to_string(Held(analytics).size())); }));

    // The two absences lie just below and just above the timeout. Each is measured by itself: the
    // new session reports 61, not 59 + 61 = 120.
    Away(59);
    EXPECT_EQ(analytics->SessionCount(), 1) << "59 s away is the same session";
    Away(61);
    EXPECT_EQ(analytics->SessionCount(), 2);
    EXPECT_EQ(order, (Strings{"ended at 2"})) << "raised before the new session's event";
    EXPECT_EQ(HeldLines(analytics).back(), "Design 0=Session 1=2 Value=61");
    EXPECT_EQ(analytics->MonetisationSessionCount(), 0) << "the sessions between the pauses lasted no time";
}

TEST_F(TemplateAnalyticsSessionTest, SessionDesignEventsStopAt250ButMonetisationSessionsGoOn) {
    const auto analytics = Start()->analytics;
    analytics->SetMonetisationSessionCount(20);
    // The arguments that matter here are the session number first and the previous session's
    // seconds last. Sessions 249 and 250 each follow one of 2 s, so the monetisation count goes
    // from 20 to 22, yet the last event held is still the one for 249.
    analytics->LogSession(249, 5, 2);
    analytics->LogSession(250, 5, 2);
    EXPECT_EQ(HeldLines(analytics).back(), "Design 0=Session 1=249 Value=5");
    EXPECT_EQ(analytics->MonetisationSessionCount(), 22);
    analytics->LogSession(251, 5, 1);
    EXPECT_EQ(analytics->MonetisationSessionCount(), 22) << "a previous session of 1 s does not count";
}

struct AverageRow {
    const char* name;
    double total;
    // Empty when no average event is expected for the row.
    std::string expected;
};

class AverageSession : public TemplateAnalyticsSessionTest, public ::testing::WithParamInterface<AverageRow> {};

TEST_P(AverageSession, TheTenthMonetisationSessionReportsTheAverageGroup) {
    const auto analytics = Start()->analytics;
    // Set to nine so that the LogSession call below makes the tenth, the one at which the average
    // is reported.
    analytics->SetMonetisationSessionCount(9);
    analytics->SetSessionTotalDuration(GetParam().total);
    const std::size_t before = Held(analytics).size();
    // A total of 2700 s over ten sessions is about 270 s each, which is reported as the group
    // below it, 180, and not rounded up to 300. About 40000 s each still falls in the 3600 group.
    // The 30 s of the previous session are added to the total in each row.
    analytics->LogSession(12, 0, 30);
    Strings logged = HeldLines(analytics);
    logged.erase(logged.begin(), logged.begin() + static_cast<long>(before));
    Strings expected{"Design 0=Session 1=12 Value=0"};
    // The average event carries the manager's own session count, still 1, and not the 12 passed to
    // LogSession.
    if (!GetParam().expected.empty()) expected.push_back("Monetisation First=" + GetParam().expected + " Session_Count=1");
    EXPECT_EQ(logged, expected);
    EXPECT_DOUBLE_EQ(analytics->SessionTotalDuration(), GetParam().total + 30);
}

INSTANTIATE_TEST_SUITE_P(Rows, AverageSession,
                         ::testing::Values(AverageRow{"Average270", 2700, "avgsession_180"}, AverageRow{"Average450", 4500, "avgsession_300"},
                                           AverageRow{"AverageZero", 0, ""}, AverageRow{"AverageOfHours", 400000, "avgsession_3600"}),
                         TestSupport::RowName{});

TEST_F(TemplateAnalyticsSessionTest, PrimaryRevenueIsTheStrictlyLargestCurrency) {
    const auto initialiser = Start();
    const auto analytics = initialiser->analytics;
    std::string currency;
    double value = 0;
    EXPECT_FALSE(analytics->GetPrimaryAdvertRevenue(AnalyticsManager::AdvertType::VideoReward, currency, value));
    using Revenue = AnalyticsManager::RevenueData;
    // USD adds up to 0.02 over two adverts and EUR to 0.05 in one, so the amount decides and not
    // the number of adverts. Totals are kept by advert type, which is why Interstitial still gives
    // false at the end.
    analytics->LogAdvertRevenue(Revenue(AnalyticsManager::AdvertType::VideoReward, "max", "USD", 0.01));
    analytics->LogAdvertRevenue(Revenue(AnalyticsManager::AdvertType::VideoReward, "max", "USD", 0.01));
    analytics->LogAdvertRevenue(Revenue(AnalyticsManager::AdvertType::VideoReward, "max", "EUR", 0.05));
    ASSERT_TRUE(analytics->GetPrimaryAdvertRevenue(AnalyticsManager::AdvertType::VideoReward, currency, value));
    EXPECT_EQ(currency, "EUR");
    EXPECT_DOUBLE_EQ(value, 0.05);
    EXPECT_TRUE(initialiser->SaveGameManager()->HasKey("Analytics_AdvertRevenue_VideoReward"));
    EXPECT_FALSE(analytics->GetPrimaryAdvertRevenue(AnalyticsManager::AdvertType::Interstitial, currency, value));
}

TEST(TemplateAnalyticsHelpers, NumericAndDurationIds) {
    using Template::TemplateAnalyticsManager;
    // The number is cut down to whole units, never rounded up: 7.9 gives 7, 350 gives 3h and 12500
    // gives 12k. A negative number keeps its plain form.
    const Strings numeric{TemplateAnalyticsManager::GetNumericId(7.9), TemplateAnalyticsManager::GetNumericId(45),
                          TemplateAnalyticsManager::GetNumericId(350), TemplateAnalyticsManager::GetNumericId(12500),
                          TemplateAnalyticsManager::GetNumericId(1000000), TemplateAnalyticsManager::GetNumericId(-5)};
    EXPECT_EQ(numeric, (Strings{"7", "4da", "3h", "12k", "1M", "-5"}));
    // A larger unit is used only once its length has been passed: 86400 s is still 24hours and
    // 86401 s becomes 1days. The rest is cut off, so 150 s is 2minutes, and negative durations
    // stay in seconds.
    const Strings duration{TemplateAnalyticsManager::GetDurationId(45), TemplateAnalyticsManager::GetDurationId(150),
                           TemplateAnalyticsManager::GetDurationId(11000), TemplateAnalyticsManager::GetDurationId(604801),
                           TemplateAnalyticsManager::GetDurationId(-60), TemplateAnalyticsManager::GetDurationId(86400), TemplateAnalyticsManager::GetDurationId(86401)};
    EXPECT_EQ(duration, (Strings{"45seconds", "2minutes", "3hours", "1weeks", "-60seconds", "24hours", "1days"}));
    // The number is held at the largest signed 64-bit integer, 9223372036854775807, which divided
    // by a million gives the digits expected here.
    EXPECT_EQ(TemplateAnalyticsManager::GetNumericId(1e300), "9223372036854M") << "saturates instead of overflowing";
    const std::string longText(150, 'x');
    EXPECT_EQ(TemplateAnalyticsManager::LimitValueLength(longText), std::string(100, 'x'));
    std::string accented;
    // Each of these characters takes two bytes in UTF-8, so the text has 202 bytes. Keeping 100
    // characters leaves 200 bytes; a limit in bytes would have kept only 50 characters.
    for (int i = 0; i < 101; ++i) accented += "\xC3\xA9";
    EXPECT_EQ(TemplateAnalyticsManager::LimitValueLength(accented).size(), 200u) << "100 characters, not bytes";
}

} // namespace
