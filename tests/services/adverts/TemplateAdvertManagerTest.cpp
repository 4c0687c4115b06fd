#include "services/adverts/TemplateAdvertManager.h"

#include <gtest/gtest.h>

#include "AdvertFixture.h"

namespace AdvertTesting {
namespace {

using TemplateAdvertManagerTest = AdvertFixture;

class RecordingSink : public Template::IAdvertAnalyticsSink {
public:
    std::vector<std::string> clicks;
    std::vector<double> revenue;
    void LogAdvertClicked(AdType, const std::string& placement) override { clicks.push_back(placement); }
    void LogAdvertRevenue(const Kestrune::Analytics::RevenueData& data) override { revenue.push_back(data.Revenue); }
};

TEST_F(TemplateAdvertManagerTest, BlocksBannersAndInterstitialsForListedSegments) {
    Setup::segment = "rowpaying";
    TestAdvertManager& manager = Start();
    MakeReady(manager);
    EXPECT_TRUE(manager.AdvertBlockedBySegment(AdType::Banner));
    EXPECT_TRUE(manager.AdvertBlockedBySegment(AdType::Interstitial));
    EXPECT_FALSE(manager.AdvertBlockedBySegment(AdType::VideoReward));
    EXPECT_FALSE(manager.RequestAdvert(AdType::Interstitial));
    Setup::segment.clear();
    EXPECT_FALSE(manager.AdvertBlockedBySegment(AdType::Interstitial)) << "the segment is read at every test";
    EXPECT_EQ(Engine::MediationSdk::SegmentName(), "rowpaying") << "the platform's segment is set at activation";
    EXPECT_EQ(Engine::MediationSdk::UserId(), "device-1");
}

TEST_F(TemplateAdvertManagerTest, WithoutUnitsActivationFailsAndCallersCanSkipConsent) {
    Template::AdvertConfiguration& adverts = *Setup::configuration->advertConfiguration;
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
    Script([](Engine::MediationSdkScript& script) {
        script.answerOnWorkerThread = true;
        script.answerAtOnce = false;
    });
    ASSERT_TRUE(manager.DisplayAdvert(AdType::Interstitial, nullptr, nullptr, nullptr, nullptr, "shop"));
    Engine::MediationSdk::Raise(click);
    Drain();
    Engine::MediationSdk::Deliver();
    Drain();
    EXPECT_EQ(sink->clicks, std::vector<std::string>({"shop"}));
    EXPECT_EQ(sink->revenue, std::vector<double>({0.01}));
    EXPECT_EQ(manager.TransparencyTrackingVersion().ToString(), "14.5");
    for (const std::string& line : log.Texts(Engine::LogType::Log)) EXPECT_EQ(line.find("secret-sdk-key"), std::string::npos);
    for (const std::string& call : Engine::MediationSdk::Calls()) EXPECT_EQ(call.find("secret-sdk-key"), std::string::npos);
}

} // namespace
} // namespace AdvertTesting
