/*
 * Checks what the analytics manager holds back before activation, what it hands to its controllers
 * on activation and what goes straight through afterwards. Tests get a manager from the fixture's
 * Start, log to it, switch it on or off and compare the text lines that the recording controllers
 * wrote. Activate has to come before a test reads Setup::recorders, because that list is filled
 * when the controllers are created. Start itself leaves two held events, First_Launch and Design,
 * which the expected orders and counts take into account.
 */
#include "services/analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"

namespace {

using namespace AnalyticsTesting;
using Strings = std::vector<std::string>;
using AdvertType = AnalyticsManager::AdvertType;
using AdvertMode = AnalyticsManager::AdvertMode;

class AnalyticsManagerTest : public AnalyticsFixture {};

// Builds a dictionary with a single entry. It comes back as a shared pointer, so a test can go on
// changing it after logging or compare it by identity with what a controller received.
EventDataPointer Data(const std::string& key, Engine::Value value) {
    auto data = std::make_shared<EventData>();
    (*data)[key] = std::move(value);
    return data;
}

TEST_F(AnalyticsManagerTest, HoldsEverythingUntilActivationThenSendsEventsThenAdvertsThenRevenueInOrder) {
    const auto initialiser = Start();
    const auto analytics = initialiser->analytics;
    analytics->LogCustomEvent("one", Data("k", Engine::Value(std::int32_t{1})), false);
    analytics->LogAdvert(AdvertType::Interstitial, "menu");
    analytics->LogAdvertRevenue(AnalyticsManager::RevenueData(AdvertType::VideoReward, "max", "USD", 0.5));
    analytics->LogCustomEvent("two", nullptr, false);
    analytics->LogAdvertReward("shop");
    EXPECT_TRUE(lines->empty()) << "no controller exists before consent";

    analytics->Activate();
    const Strings sent = LinesOfA();
    // Ten lines: three of controller set-up, two start-up events, two custom events, two adverts
    // and one revenue record. The calls above were mixed, but the output is grouped by kind and
    // keeps the logging order within a kind.
    ASSERT_EQ(sent.size(), 10u);
    EXPECT_EQ(Strings(sent.begin(), sent.begin() + 3), (Strings{"Setup 60", "PlayerId 9774d56d682e549c", "Activate"}));
    // The manager's own start-up events come first: they were logged first.
    EXPECT_TRUE(sent[3].starts_with("Event First_Launch ")) << sent[3];
    EXPECT_NE(sent[3].find(" Session_Count=0"), std::string::npos) << sent[3];
    EXPECT_EQ(Strings(sent.begin() + 4, sent.end()),
              (Strings{"Event Design 0=Session 1=1 Value=0", "Event one k=1", "Event two", "Advert 1 0 applovin menu",
                       "Advert 2 3 applovin shop", "Revenue USD 0.5"}));
    EXPECT_EQ(lines->size(), 2 * LinesOfA().size()) << "every controller gets everything";
    EXPECT_TRUE(analytics->CachedEvents().empty());

    // Empties the vector in place, since the controllers hold a pointer to this same vector and go
    // on writing to it.
    lines->clear();
    analytics->LogCustomEvent("three", nullptr, false);
    EXPECT_EQ(LinesOfA(), (Strings{"Event three"})) << "sent at once while active";
}

TEST_F(AnalyticsManagerTest, DeactivationCachesAgainAndReactivationResumesTheSameControllers) {
    const auto analytics = Start()->analytics;
    analytics->Deactivate();
    EXPECT_FALSE(analytics->Initialised()) << "deactivating before the first activation does nothing";
    analytics->LogCustomEvent("early", nullptr, false);
    EXPECT_EQ(Held(analytics), (Strings{"First_Launch", "Design", "early"}));

    analytics->Activate();
    const auto controllers = analytics->AnalyticsControllers();
    analytics->Deactivate();
    lines->clear();
    analytics->LogCustomEvent("while off", nullptr, false);
    EXPECT_TRUE(lines->empty());
    analytics->Activate();
    // No second Setup or PlayerId line appears: reactivation sends just Activate and then the
    // event held in the meantime.
    EXPECT_EQ(LinesOfA(), (Strings{"Activate", "Event while off"}));
    EXPECT_EQ(analytics->AnalyticsControllers(), controllers);
    analytics->Activate();
    EXPECT_EQ(LinesOfA().size(), 2u) << "activating while active is a no-op";
}

TEST_F(AnalyticsManagerTest, PendingExperimentAndSegmentKeepOnlyTheLastValueThenGoStraightThrough) {
    const auto analytics = Start()->analytics;
    analytics->SetExperiment("first");
    analytics->SetExperiment("second");
    analytics->SetSegment("whales");
    analytics->Activate();
    const Strings setup = LinesOfA();
    // Indexes 0 to 2 hold Setup, PlayerId and Activate, so the pending values arrive at 3 and 4,
    // ahead of the held events. The value "first" was overwritten before anything was sent.
    EXPECT_EQ(Strings(setup.begin() + 3, setup.begin() + 5), (Strings{"Experiment second", "Segment whales"}));
    lines->clear();
    analytics->SetExperiment("third");
    analytics->SetExperiment("fourth");
    EXPECT_EQ(LinesOfA(), (Strings{"Experiment third", "Experiment fourth"}));
}

TEST_F(AnalyticsManagerTest, EventDataIsSharedAndCommonParametersAreAddedWhenAsked) {
    const auto analytics = Start()->analytics;
    analytics->Activate();
    // The recording controller dereferences the data pointer, so the manager has to turn a null
    // argument into an empty dictionary before passing it on.
    analytics->LogCustomEvent("bare", nullptr, false);
    ASSERT_TRUE(Setup::recorders[0]->lastData);
    EXPECT_TRUE(Setup::recorders[0]->lastData->empty()) << "no data and no common parameters: an empty dictionary";

    const auto data = Data("x", Engine::Value(true));
    analytics->LogCustomEvent("common", data, true);
    EXPECT_EQ(Setup::recorders[0]->lastData, data) << "the caller's dictionary, not a copy";
    EXPECT_EQ(Setup::recorders[1]->lastData, data);
    EXPECT_EQ(data->at("Session_Count").GetKind(), Engine::Value::Kind::Int32);
    EXPECT_EQ(data->at("Session_Count").AsInt64(), 1);
}

TEST_F(AnalyticsManagerTest, HeldEventsAreCopiesTakenWhenLogged) {
    const auto analytics = Start()->analytics;
    const auto data = Data("k", Engine::Value(std::int32_t{1}));
    analytics->LogCustomEvent("held", data, false);
    (*data)["k"] = Engine::Value(std::int32_t{2});
    (*data)["late"] = Engine::Value(true);
    analytics->Activate();
    EXPECT_EQ(LinesOfA().back(), "Event held k=1") << "the caller's later changes do not reach the held event";
    // Identity is checked as well as content: a held event gets a dictionary of its own, unlike
    // one logged while active.
    EXPECT_NE(Setup::recorders[0]->lastData, data);
}

TEST_F(AnalyticsManagerTest, HeldListsKeepTheNewestEntriesUpToTheirBound) {
    const auto analytics = Start()->analytics;
    const std::size_t bound = AnalyticsManager::MaximumCachedRecords;
    for (std::size_t index = 0; index < bound + 5; ++index) {
        const std::string name = "e" + std::to_string(index);
        analytics->LogCustomEvent(name, nullptr, false);
        analytics->LogAdvert(AdvertType::Interstitial, name);
        analytics->LogAdvertRevenue(AnalyticsManager::RevenueData(AdvertType::VideoReward, "max", "USD", 0.001));
    }
    // The event list was given bound + 7 entries: the two start-up ones and e0 to e(bound + 4).
    // Dropping seven from the front removes both start-up events and e0 to e4, so e5 leads. The
    // adverts were bound + 5 and lose five, which also leaves e5 first.
    ASSERT_EQ(analytics->CachedEvents().size(), bound);
    EXPECT_EQ(analytics->CachedEvents().front().Name, "e5") << "the oldest are dropped (the start-up events first)";
    EXPECT_EQ(analytics->CachedEvents().back().Name, "e" + std::to_string(bound + 4));
    EXPECT_NEAR(analytics->GetAdvertRevenue(AdvertType::VideoReward)->at("USD"), 0.001 * static_cast<double>(bound + 5), 1e-9)
        << "dropping a held record does not lose its accumulated revenue";

    analytics->Activate();
    const Strings sent = LinesOfA();
    const auto count = [&sent](const std::string& prefix) {
        return std::count_if(sent.begin(), sent.end(), [&prefix](const std::string& line) { return line.starts_with(prefix); });
    };
    EXPECT_EQ(count("Event "), static_cast<std::ptrdiff_t>(bound));
    EXPECT_EQ(count("Advert "), static_cast<std::ptrdiff_t>(bound));
    EXPECT_EQ(count("Revenue "), static_cast<std::ptrdiff_t>(bound));
    EXPECT_EQ(*std::find_if(sent.begin(), sent.end(), [](const std::string& line) { return line.starts_with("Advert "); }), "Advert 1 0 applovin e5");
}

TEST_F(AnalyticsManagerTest, RevenueIsAccumulatedWhenLoggedEvenWhileHeld) {
    const auto analytics = Start()->analytics;
    analytics->LogAdvertRevenue(AnalyticsManager::RevenueData(AdvertType::VideoReward, "max", "USD", 0.25));
    EXPECT_DOUBLE_EQ(analytics->GetAdvertRevenue(AdvertType::VideoReward)->at("USD"), 0.25);
    analytics->Activate();
    // Sending the held record must not add it again: 0.25 + 0.25 gives 0.5, whereas a second count
    // on activation would give 0.75.
    analytics->LogAdvertRevenue(AnalyticsManager::RevenueData(AdvertType::VideoReward, "max", "USD", 0.25));
    EXPECT_DOUBLE_EQ(analytics->GetAdvertRevenue(AdvertType::VideoReward)->at("USD"), 0.5) << "once per record";
}

TEST_F(AnalyticsManagerTest, ActivatedActionsRunAtActivationOnceOrAtOnceWhenActive) {
    const auto analytics = Start()->analytics;
    int waiting = 0, removed = 0, late = 0;
    analytics->RegisterActivatedAction(Engine::Action<>([&waiting] { ++waiting; }));
    const Engine::Action<> gone([&removed] { ++removed; });
    analytics->RegisterActivatedAction(gone);
    analytics->UnegisterActivatedAction(gone);
    analytics->Activate();
    analytics->Deactivate();
    // The second activation shows that the list was emptied: an action still registered would
    // raise waiting to 2.
    analytics->Activate();
    EXPECT_EQ(waiting, 1) << "invoked once, then cleared";
    EXPECT_EQ(removed, 0);
    analytics->RegisterActivatedAction(Engine::Action<>([&late] { ++late; }));
    EXPECT_EQ(late, 1);
}

TEST_F(AnalyticsManagerTest, RealControllersAreTheAnalyticsServiceThenTheAttributionService) {
    // Has to be set before the manager creates its controllers, which is when the flag is read.
    // SetUp puts it back to false for the next test.
    Setup::realControllers = true;
    const auto analytics = Start()->analytics;
    analytics->Activate();
    ASSERT_EQ(analytics->AnalyticsControllers().size(), 2u);
    EXPECT_TRUE(Engine::AnalyticsSdk::EventSubmissionEnabled());
    EXPECT_TRUE(Engine::AttributionSdk::Initialized());
    // The held session design event reached the analytics service once it was switched on.
    EXPECT_EQ(Engine::AnalyticsSdk::Events(), (std::vector<Engine::AnalyticsSdk::Call>{{"AddDesignEvent", {"Session:1", "0"}}}));
}

} // namespace
