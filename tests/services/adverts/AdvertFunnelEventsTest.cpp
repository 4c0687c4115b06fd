/*
 * Feeds the advert funnel logger with advert steps and checks the exact events it hands to its
 * analytics interface. An in-memory recorder stands in for that interface: it flattens each
 * logging call into one line of text and keeps the event data beside it. The clock, the age of the
 * installation, the revenue and the milestone counts are plain fields of the recorder, which a
 * test changes between calls to steer the funnel. Expected strings therefore depend on the
 * recorder's formatting as well as on the funnel's names. A separate table checks how a status and
 * a reason become an event key.
 */
#include "services/adverts/AdvertFunnelEvents.h"
#include "services/analytics/TemplateAnalyticsManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/lang/Exception.h"
#include "support/ExpectThrow.h"
#include "support/ParamName.h"

namespace {

using Kestrune::Utilities::Adverts::AdType;
using Template::AdvertServedReason;
using Template::AdvertServedStatus;
using Template::AdvertUnavailableReason;

/// Records every event as one line: the name, then "key=value" pairs in key order.
class RecordingAnalytics : public Template::IAdvertFunnelAnalytics {
public:
    std::vector<std::string> lines;
    // Runs parallel to `lines`: each logging override appends one entry to both, an empty one
    // where the call has no data, so one index serves both. A test that clears only `lines` gives
    // up that pairing and can then use only `data.back()`.
    std::vector<Kestrune::Analytics::EventData> data;
    // Storage behind the count getter and setter, so a count written while one advert is served is
    // read back at the next. Each test gets a new recorder and starts from zero.
    std::int32_t interstitials = 0;
    std::int32_t videos = 0;
    // Ten seconds lies within the first day, so the `_24` monetisation names are expected unless a
    // test raises this above 86400.
    std::int64_t secondsSinceFirstLaunch = 10;
    // In seconds, while the expected `time_taken` is in milliseconds: moving from 100.0 to 104.25
    // gives 4250.
    double processTime = 100.0;
    // While this is empty, monetisation events are expected without a currency and a value.
    std::optional<std::pair<std::string, double>> revenue;

    void LogCustomEvent(const std::string& eventName, Kestrune::Analytics::EventDataPointer eventData, bool) override {
        lines.push_back(eventName);
        // A null pointer is stored as empty data so that the two lists keep the same length. The
        // data is copied, so the record does not depend on the caller's object.
        data.push_back(eventData ? *eventData : Kestrune::Analytics::EventData());
    }
    void LogDesignEvent(const std::vector<std::string>& parts) override { LogDesign(std::nullopt, parts); }
    void LogDesignEvent(float value, const std::vector<std::string>& parts) override { LogDesign(value, parts); }
    // Takes both design overloads. Empty parts are left out of the line, so a test cannot tell an
    // empty part from an absent one. `std::to_string` writes six decimals, which is why 3.5 is
    // expected as "value=3.500000".
    void LogDesign(std::optional<float> value, const std::vector<std::string>& parts) {
        std::string line = "Design";
        for (const std::string& part : parts)
            if (!part.empty()) line += ":" + part;
        if (value) line += " value=" + std::to_string(*value);
        lines.push_back(line);
        data.emplace_back();
    }
    void LogMonetisationEvent(const std::string& name) override {
        lines.push_back("Monetisation:" + name);
        data.emplace_back();
    }
    void LogMonetisationEvent(float value, const std::string& name, const std::string& currency) override {
        lines.push_back("Monetisation:" + name + " " + currency + "=" + std::to_string(value));
        data.emplace_back();
    }
    void LogDebugEvent(const std::string& message) override {
        lines.push_back("Debug:" + message);
        data.emplace_back();
    }
    void LogAdvert(Kestrune::Analytics::AnalyticsManager::AdvertType type, Kestrune::Analytics::AnalyticsManager::AdvertMode mode, const std::string& placement) override {
        // Indexed by the numeric value of the mode, so the names must stay in the enum's order and
        // a new mode needs an entry here.
        static const char* const modes[] = {"Shown", "Failure", "Clicked", "Reward"};
        lines.push_back("Advert:" + Template::TemplateAnalyticsManager::AdvertTypeName(type) + ":" + modes[static_cast<int>(mode)] + ":" + placement);
        data.emplace_back();
    }
    // Returns false without touching the output parameters when no revenue is set.
    bool GetPrimaryAdvertRevenue(Kestrune::Analytics::AnalyticsManager::AdvertType, std::string& currency, double& value) override {
        if (!revenue) return false;
        currency = revenue->first;
        value = revenue->second;
        return true;
    }
    int MonetisationInterstitialCount() override { return interstitials; }
    void SetMonetisationInterstitialCount(int count) override { interstitials = count; }
    int MonetisationVideoRewardCount() override { return videos; }
    void SetMonetisationVideoRewardCount(int count) override { videos = count; }
    std::int64_t SecondsSinceFirstLaunch() override { return secondsSinceFirstLaunch; }
    double ProcessTime() override { return processTime; }

    bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    int CountOf(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
    // Finds the first equal line and uses its position as the index into `data`. The line must be
    // present, and for a repeated event this gives the earliest data, not the latest.
    const Kestrune::Analytics::EventData& DataOf(const std::string& line) const {
        return data[static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin())];
    }
};

class AdvertFunnel : public ::testing::Test {
protected:
    RecordingAnalytics analytics;
    // Declared after the recorder because it is constructed from it: members are built in this
    // order and destroyed in reverse.
    Template::AdvertFunnelEvents funnel{analytics};

    // Serves one advert with a fixed reason and placement, which is where the "Upgrade:place"
    // ending of the expected design lines comes from. The defaults describe an advert that was
    // shown normally.
    void Serve(AdType type, AdvertServedStatus status = AdvertServedStatus::Default,
               AdvertUnavailableReason reason = AdvertUnavailableReason::None) {
        funnel.LogAdvertServed(type, AdvertServedReason::Upgrade, status, reason, "", "place");
    }
};

TEST_F(AdvertFunnel, ALoadWithoutARequestWarnsAndCarriesNoTime) {
    funnel.LogAdvertLoaded(AdType::VideoReward);
    const Kestrune::Analytics::EventData& data = analytics.DataOf("kr_ad_rewarded_loaded");
    EXPECT_EQ(data.at("warning").AsString(), "Advert was not requested");
    EXPECT_FALSE(data.contains("time_taken"));
    EXPECT_EQ(analytics.lines.size(), 1u) << "no design event without a time";
}

// The request at 100.0 fails at 101.5, is repeated at 103.0 and loads at 104.25. The expected 4250
// ms counts from the first request; counting from the repeat would give 1250.
TEST_F(AdvertFunnel, TimeRunsFromTheFirstRequestThroughAFailure) {
    funnel.LogAdvertRequested(AdType::Interstitial);
    analytics.processTime = 101.5;
    funnel.LogAdvertRequestFailed(AdType::Interstitial, "no fill");
    EXPECT_EQ(analytics.DataOf("kr_ad_interstitial_request_failed").at("warning").AsString(), "Advert request failed");
    EXPECT_TRUE(analytics.Has("Debug:FS request error: no fill"));
    analytics.processTime = 103.0;
    funnel.LogAdvertRequested(AdType::Interstitial);
    analytics.processTime = 104.25;
    funnel.LogAdvertLoaded(AdType::Interstitial);
    EXPECT_EQ(analytics.DataOf("kr_ad_interstitial_loaded").at("time_taken").AsInt64(), 4250);
    EXPECT_TRUE(analytics.Has("Design:FS_Loaded:4250"));
    Serve(AdType::Interstitial);
    // The clock has not moved since the load, so the shown event carries the same figure.
    EXPECT_EQ(analytics.DataOf("kr_ad_interstitial_shown").at("time_taken").AsInt64(), 4250);
    funnel.LogAdvertLoaded(AdType::Interstitial);
    // Reads the last entry because `DataOf` would return the data of the first load, which has a
    // time and no warning.
    EXPECT_EQ(analytics.data.back().at("warning").AsString(), "Advert was not requested") << "the shown advert settled its request";
}

// The count starts at zero, so the twentieth call reaches the milestone and the twenty-first shows
// that it is not repeated. The ordinary events appear for all 21, while `ads_enabled` appears
// once.
TEST_F(AdvertFunnel, TheTwentiethInterstitialLogsItsMilestoneOnce) {
    analytics.revenue.emplace("USD", 0.25);
    // 90000 seconds is more than the 86400 of a day, so no `_24` event may appear.
    analytics.secondsSinceFirstLaunch = 90000;
    for (int shown = 0; shown < 21; ++shown) Serve(AdType::Interstitial);
    EXPECT_EQ(analytics.CountOf("Monetisation:FS_x20 USD=0.250000"), 1);
    EXPECT_EQ(analytics.CountOf("Monetisation:FS USD=0.250000"), 21);
    EXPECT_EQ(analytics.CountOf("Design:FS:Upgrade:place"), 21);
    EXPECT_EQ(analytics.CountOf("ads_enabled"), 1);
    EXPECT_FALSE(analytics.Has("Monetisation:FS_24 USD=0.250000")) << "more than a day since the first launch";
}

// No revenue is set, so the names stand without a currency. Of five views the first and the fifth
// are milestones and the second is not, while the first-day event comes with each view.
TEST_F(AdvertFunnel, RewardedMilestonesWithoutRevenueAndTheFirstDay) {
    for (int shown = 0; shown < 5; ++shown) Serve(AdType::VideoReward);
    EXPECT_TRUE(analytics.Has("Monetisation:RV_x1"));
    EXPECT_TRUE(analytics.Has("Monetisation:RV_x5"));
    EXPECT_FALSE(analytics.Has("Monetisation:RV_x2"));
    EXPECT_EQ(analytics.CountOf("Monetisation:RV_24"), 5);
}

TEST_F(AdvertFunnel, AnUnavailableInterstitialIsReportedAsNotLoaded) {
    Serve(AdType::Interstitial, AdvertServedStatus::Default, AdvertUnavailableReason::Unavailable);
    // Comparing the whole list fixes the order and also proves that no design or monetisation
    // event is logged for an advert that was not available. The `Shown` advert event and the
    // full-screen event are still expected.
    EXPECT_EQ(analytics.lines, (std::vector<std::string>{"Advert:Interstitial:Shown:place", "ads_enabled", "kr_ad_interstitial_not_loaded",
                                                         "kr_full_screen_ad_served"}));
}

TEST_F(AdvertFunnel, BannersAreNoFullScreenAdverts) {
    Serve(AdType::Banner);
    EXPECT_TRUE(analytics.Has("kr_ad_banner_shown"));
    EXPECT_FALSE(analytics.Has("kr_full_screen_ad_served"));
}

TEST_F(AdvertFunnel, ClicksRewardsDelaysAndBlockers) {
    funnel.LogAdvertClicked(AdType::VideoReward, "shop");
    EXPECT_EQ(analytics.lines, (std::vector<std::string>{"Advert:VideoReward:Clicked:shop", "kr_ad_rewarded_clicked", "Design:RV_Clicked",
                                                         "Monetisation:RV_Clicked", "Monetisation:RV_24_Clicked"}));
    // Only the lines are cleared, so the check on the amount below reads `data.back()` instead of
    // looking the event up by name.
    analytics.lines.clear();
    funnel.LogAdvertRewardGiven(AdType::VideoReward, "coins", 2.5, "shop");
    EXPECT_EQ(analytics.lines, (std::vector<std::string>{"Advert:VideoReward:Reward:shop", "kr_ad_rewarded_reward"}));
    EXPECT_EQ(analytics.data.back().at("amount").AsDouble(), 2.5);
    analytics.lines.clear();
    funnel.LogRewardedAdvertButtonDelay("shop", 3.0f);
    EXPECT_TRUE(analytics.lines.empty()) << "exactly 3 seconds is no delay";
    // Just above the limit, so the delay is logged; together with the call before it this pins a
    // strict comparison with 3 seconds.
    funnel.LogRewardedAdvertButtonDelay("shop", 3.5f);
    funnel.LogInterstitialBlocker(false);
    EXPECT_EQ(analytics.lines, (std::vector<std::string>{"Design:RV_Delayed:shop value=3.500000", "kr_ad_interstitial_blocker_closed"}));
}

struct StatusRow {
    const char* name;
    AdvertServedStatus status;
    AdvertUnavailableReason reason;
    const char* key;
};

class AdvertFunnelStatusKey : public ::testing::TestWithParam<StatusRow> {};

TEST_P(AdvertFunnelStatusKey, NamesTheOutcome) {
    EXPECT_EQ(Template::AdvertFunnelEvents::GetAdvertStatusKey(GetParam().status, GetParam().reason), GetParam().key);
}

// The first row pairs an error with a reason and still expects "failed", so the error status
// outranks the reason. With the default status the reason decides: none gives "shown", and the
// others give a key of their own.
INSTANTIATE_TEST_SUITE_P(Rows, AdvertFunnelStatusKey,
                         ::testing::Values(StatusRow{"Error", AdvertServedStatus::Error, AdvertUnavailableReason::Experiment, "failed"},
                                           StatusRow{"Cancelled", AdvertServedStatus::Cancelled, AdvertUnavailableReason::None, "closed"},
                                           StatusRow{"Shown", AdvertServedStatus::Default, AdvertUnavailableReason::None, "shown"},
                                           StatusRow{"NotLoaded", AdvertServedStatus::Default, AdvertUnavailableReason::Unavailable, "not_loaded"},
                                           StatusRow{"Other", AdvertServedStatus::Default, AdvertUnavailableReason::Unsupported, "unsupported"}),
                         TestSupport::RowName{});

} // namespace
