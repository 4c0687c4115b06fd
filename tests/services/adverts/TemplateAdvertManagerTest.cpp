/*
 * Checks the advert manager from the caller's side: blocking by player segment, activation without
 * units, and the way clicks and revenue travel from the SDK to analytics. Tests change the shared
 * setup first, then call Start, bring the manager to readiness and load or display an advert. SDK
 * answers can be held or sent from a worker thread, so Drain follows them before results are read.
 * The last test joins the manager to the real analytics manager and compares the resulting events
 * in order.
 */
#include "services/adverts/TemplateAdvertManager.h"

#include <gtest/gtest.h>

#include "AdvertFixture.h"

namespace AdvertTesting {
namespace {

using TemplateAdvertManagerTest = AdvertFixture;

// Keeps only the placement of a click and the amount of a revenue report, in order of arrival, so
// that a missing or doubled call shows in the comparison.
class RecordingSink : public Template::IAdvertAnalyticsSink {
public:
    std::vector<std::string> clicks;
    std::vector<double> revenue;
    void LogAdvertClicked(AdType, const std::string& placement) override { clicks.push_back(placement); }
    void LogAdvertRevenue(const Kestrune::Analytics::AnalyticsManager::RevenueData& data) override { revenue.push_back(data.Revenue); }
};

TEST_F(TemplateAdvertManagerTest, BlocksBannersAndInterstitialsForListedSegments) {
    // Set before Start, because the platform takes its segment at activation and keeps it. The
    // manager's own blocking test follows later changes, as the clearing below shows.
    Setup::segment = "rowpaying";
    TestAdvertManager& manager = Start();
    MakeReady(manager);
    EXPECT_TRUE(manager.AdvertBlockedBySegment(AdType::Banner));
    EXPECT_TRUE(manager.AdvertBlockedBySegment(AdType::Interstitial));
    // Rewarded videos stay open to a listed segment; only the other two types are blocked.
    EXPECT_FALSE(manager.AdvertBlockedBySegment(AdType::VideoReward));
    EXPECT_FALSE(manager.RequestAdvert(AdType::Interstitial));
    Setup::segment.clear();
    EXPECT_FALSE(manager.AdvertBlockedBySegment(AdType::Interstitial)) << "the segment is read at every test";
    EXPECT_EQ(Engine::MediationSdk::SegmentName(), "rowpaying") << "the platform's segment is set at activation";
    EXPECT_EQ(Engine::MediationSdk::UserId(), "device-1");
}

TEST_F(TemplateAdvertManagerTest, WithoutUnitsActivationFailsAndCallersCanSkipConsent) {
    Template::AdvertConfiguration& adverts = *Setup::configuration->advertConfiguration;
    // All three lists have to be empty, since a single configured unit is enough for the platform
    // to initialise.
    adverts.interstitialIdAndroid.clear();
    adverts.rewardedIdAndroid.clear();
    adverts.bannerIdAndroid.clear();
    TestAdvertManager& manager = Start();
    EXPECT_FALSE(manager.Activate(nullptr, nullptr));
    EXPECT_FALSE(manager.Available());
}

TEST_F(TemplateAdvertManagerTest, ForwardsClicksAndRevenueOnTheMainThreadAndNeverLogsTheKey) {
    Script([](Engine::MediationSdkScript& script) { script.answerOnWorkerThread = true; });
    TestAdvertManager& manager = Start();
    auto sink = std::make_shared<RecordingSink>();
    manager.SetAnalyticsSink(sink);
    MakeReady(manager);
    Load(manager, AdType::Interstitial);
    Engine::MediationSdkEvent click;
    click.kind = Engine::MediationSdkEvent::Kind::InterstitialClicked;
    click.unit = "fs-1";
    click.info.placement = "shop";
    // From here the show's own events are held, so the click can be raised while the advert is
    // still on display.
    Script([](Engine::MediationSdkScript& script) {
        script.answerOnWorkerThread = true;
        script.answerAtOnce = false;
    });
    ASSERT_TRUE(manager.DisplayAdvert(AdType::Interstitial, nullptr, nullptr, nullptr, nullptr, "shop"));
    Engine::MediationSdk::Raise(click);
    // Events raised on the worker thread are handled later, so each Raise or Deliver needs a Drain
    // before the sink is read.
    Drain();
    Engine::MediationSdk::Deliver();
    Drain();
    EXPECT_EQ(sink->clicks, std::vector<std::string>({"shop"}));
    EXPECT_EQ(sink->revenue, std::vector<double>({0.01}));
    EXPECT_EQ(manager.TransparencyTrackingVersion().ToString(), "14.5");
    for (const std::string& line : log.Texts(Engine::LogType::Log)) EXPECT_EQ(line.find("secret-sdk-key"), std::string::npos);
    for (const std::string& call : Engine::MediationSdk::Calls()) EXPECT_EQ(call.find("secret-sdk-key"), std::string::npos);
}

TEST_F(TemplateAdvertManagerTest, AnAdvertShownThroughTheManagerReachesAnalyticsAsTheFunnelEvents) {
    // Has to be set before Start, which is where the manager gets its analytics.
    Setup::withAnalytics = true;
    TestAdvertManager& manager = Start();
    const Engine::Ref<Template::TemplateAnalyticsManager> analytics = manager.AnalyticsManager();
    ASSERT_TRUE(analytics);
    ASSERT_EQ(analytics, initialiser->analytics);
    analytics->Activate();
    MakeReady(manager);
    // The game manager's side: it reports each step of the manager's advert to analytics.
    analytics->LogAdvertRequested(AdType::Interstitial);
    Load(manager, AdType::Interstitial);
    analytics->LogAdvertLoaded(AdType::Interstitial);
    // Holding the show's events fixes the order of the funnel: started, then clicked, then
    // completed with its revenue.
    Script([](Engine::MediationSdkScript& script) { script.answerAtOnce = false; });
    bool completed = false;
    ASSERT_TRUE(manager.DisplayAdvert(
        AdType::Interstitial, Engine::Action<>([&] {
            completed = true;
            analytics->LogAdvertServed(AdType::Interstitial, Template::AdvertServedReason::Upgrade, Template::AdvertServedStatus::Default,
                                       Template::AdvertUnavailableReason::None, "", "shop");
        }),
        nullptr, nullptr, nullptr, "shop"));
    analytics->LogAdvertStarted(AdType::Interstitial, Template::AdvertServedReason::Upgrade, "shop");
    Engine::MediationSdkEvent click;
    click.kind = Engine::MediationSdkEvent::Kind::InterstitialClicked;
    click.unit = "fs-1";
    click.info.placement = "shop";
    Engine::MediationSdk::Raise(click);
    Drain();
    Engine::MediationSdk::Deliver();
    Drain();
    ASSERT_TRUE(completed);
    std::vector<std::string> events;
    for (const Engine::AnalyticsSdk::Call& call : Engine::AnalyticsSdk::Events()) {
        std::string line = call.name;
        for (const std::string& argument : call.arguments) line += " " + argument;
        events.push_back(line);
    }
    // The load time runs on the process clock; only its presence matters here.
    ASSERT_GE(events.size(), 2u);
    EXPECT_TRUE(events[1].starts_with("AddDesignEvent FS_Loaded:")) << events[1];
    events.erase(events.begin() + 1);
    // Click and revenue came through the manager; the revenue is the shown advert's primary revenue.
    EXPECT_EQ(events, (std::vector<std::string>{"AddDesignEvent Session:1 0", "AddAdEvent 1 4 applovin shop", "AddDesignEvent FS_Clicked",
                                                "AddDesignEvent Monetisation:FS_Clicked", "AddDesignEvent Monetisation:FS_24_Clicked",
                                                "AddAdEvent 2 4 applovin shop", "AddDesignEvent FS:Upgrade:shop",
                                                "AddDesignEvent Monetisation:FS:USD 0.01", "AddDesignEvent Monetisation:FS_24:USD 0.01"}));
    EXPECT_EQ(analytics->MonetisationInterstitialCount(), 1);
}

} // namespace
} // namespace AdvertTesting
