#include "services/adverts/AppLovinMaxAdvertPlatform.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/lang/Exception.h"
#include "engine/platform/MediationSdk.h"
#include "support/ExpectThrow.h"

namespace {

using Kestrune::Utilities::Adverts::AdType;
using Kestrune::Utilities::Adverts::AppLovinMaxAdvertPlatform;
using Kestrune::Utilities::Adverts::BannerPosition;
using Kind = Engine::MediationSdkEvent::Kind;

/// The platform without an execution queue, so SDK events are handled where they arrive (here).
class MediationAdapter : public ::testing::Test {
protected:
    std::shared_ptr<AppLovinMaxAdvertPlatform> platform = std::make_shared<AppLovinMaxAdvertPlatform>("key", std::weak_ptr<Kestrune::Execution::ExecutionQueue>());
    // Counts the calls instead of keeping a flag, so that a callback run twice would show.
    int initialised = 0;

    void SetUp() override { Engine::MediationSdk::ResetToDefaults(); }
    void TearDown() override { Engine::MediationSdk::ResetToDefaults(); }

    // An empty list leaves that advert type without units. The callback captures the fixture, so
    // it must not run after the test has ended.
    bool Initialise(const std::string& banner, const std::string& interstitial, const std::string& rewarded) {
        return platform->Initialise(nullptr, "app", "token", banner, interstitial, rewarded, [this](bool) { ++initialised; });
    }
    static Engine::MediationSdkEvent Event(Kind kind, const std::string& unit) {
        Engine::MediationSdkEvent sdkEvent;
        sdkEvent.kind = kind;
        sdkEvent.unit = unit;
        return sdkEvent;
    }
};

// The two refusals differ. No banner unit was configured, so a banner event is unexpected
// altogether; interstitials have units, so the message lists the ones that would have matched.
TEST_F(MediationAdapter, EventsNamingAnUnknownUnitAreRefused) {
    ASSERT_TRUE(Initialise("", "fs-1,fs-2", "rv-1"));
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { platform->HandleSdkEvent(Event(Kind::BannerLoaded, "bn-9")); },
                                                                 "Received unexpected event: AdType: Banner: Unit: bn-9");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { platform->HandleSdkEvent(Event(Kind::InterstitialLoaded, "fs-9")); },
        "Received event for the wrong ad unit: AdType: Interstitial: Unit: fs-9Expected Unit: [fs-1, fs-2]");
    // A refused load event must not leave the type marked as loaded.
    EXPECT_FALSE(platform->HasAdOfType(AdType::Interstitial));
}

TEST_F(MediationAdapter, ParsesUnitListsAndRefusesDuplicates) {
    ASSERT_TRUE(Initialise("", "fs-1,fs-2", ""));
    EXPECT_EQ(platform->UnitMap.at(AdType::Interstitial).size(), 2u);
    EXPECT_FALSE(platform->IsAdOfTypeSupported(AdType::VideoReward));
    EXPECT_EQ(initialised, 1) << "the stand-in answers at once";
    EXPECT_EQ(Engine::MediationSdk::Calls().front(), "Initialise key=given") << "the key itself is never recorded";

    // The doubled unit is passed in the interstitial place, despite its name. A repeat within one
    // list is enough for the refusal.
    auto second = std::make_shared<AppLovinMaxAdvertPlatform>("key", std::weak_ptr<Kestrune::Execution::ExecutionQueue>());
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { second->Initialise(nullptr, "", "", "", "rv-1,rv-1", "", nullptr); }, "Ad units are not unique");
    // Having no units at all is reported by returning false, not by an exception as for
    // duplicates.
    auto empty = std::make_shared<AppLovinMaxAdvertPlatform>("key", std::weak_ptr<Kestrune::Execution::ExecutionQueue>());
    EXPECT_FALSE(empty->Initialise(nullptr, "", "", "", "", "", nullptr));
}

TEST_F(MediationAdapter, RequestsAndDisplaysAreRefusedWithTheirMessages) {
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { platform->RequestAd(AdType::Banner, nullptr, nullptr); },
                                                                 "RequestAd: Platform has not been initialised");
    platform->SetBannerPosition(BannerPosition::Top);
    EXPECT_EQ(platform->BannerPosition(), BannerPosition::Top) << "before initialisation the position is only recorded";
    // Holding the answers keeps each state in place long enough to be tested: the first Deliver
    // completes the initialisation, the second one the load. With immediate answers the "already
    // being requested" state could not be observed.
    Engine::MediationSdkScript script;
    script.answerAtOnce = false;
    Engine::MediationSdk::SetScript(script);
    ASSERT_TRUE(Initialise("", "", "rv-1"));
    Engine::MediationSdk::Deliver();
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { platform->RequestAd(AdType::Interstitial, nullptr, nullptr); },
                                                                 "RequestAd: Advert of type: Interstitial: is not supported (No AdUnitID specified)");
    // This request stays pending until the next Deliver. The same second request is therefore
    // refused first as being requested and later as already loaded.
    platform->RequestAd(AdType::VideoReward, nullptr, nullptr);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { platform->RequestAd(AdType::VideoReward, nullptr, nullptr); },
                                                                 "RequestAd: Advert of type: VideoReward: is already being requested");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { platform->DisplayAd(AdType::VideoReward, nullptr, nullptr, nullptr, nullptr, nullptr, ""); },
        "Ad type of: VideoReward: has not been loaded");
    Engine::MediationSdk::Deliver();
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { platform->RequestAd(AdType::VideoReward, nullptr, nullptr); },
                                                                 "RequestAd: Advert of type: VideoReward: is already loaded");
    // Banners are refused by their type alone, before it matters that no banner unit was
    // configured.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { platform->DisplayAd(AdType::Banner, nullptr, nullptr, nullptr, nullptr, nullptr, ""); },
        "DisplayAd should not be called for banners as they are automatically displayed");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { platform->HideAd(AdType::VideoReward, true); },
                                                                 "Only Banner adverts can be shown/hidden");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { platform->HideAd(AdType::Banner, true); },
                                                                 "There is no advert of type: Banner: loaded");
}

// Each position takes a unit of its own on first use. Bottom gets bn-1 and Top gets bn-2; going
// back to Bottom finds its entry, and TopLeft would need a third unit.
TEST_F(MediationAdapter, BannerPositionsKeepTheirUnitsAndNeedEnoughOfThem) {
    ASSERT_TRUE(Initialise("bn-1,bn-2", "", ""));
    platform->SetBannerPlacement("menu");
    platform->RequestAd(AdType::Banner, nullptr, nullptr);
    EXPECT_EQ(platform->BannerPositionUnitMap.at(Engine::MediationBannerPosition::BottomCenter), "bn-1");
    platform->SetBannerPosition(BannerPosition::Top);
    platform->SetBannerPosition(BannerPosition::Bottom);
    EXPECT_EQ(platform->BannerPositionUnitMap.size(), 2u) << "switching back re-uses the first unit";
    // A local copy gives begin and end the same container to search.
    const std::vector<std::string> calls = Engine::MediationSdk::Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SetBannerPlacement bn-1 menu"), calls.end()) << "placement applied at creation";
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { platform->SetBannerPosition(BannerPosition::TopLeft); },
                                                                 "Not enough banner units to switch to position: TopLeft");
}

TEST_F(MediationAdapter, RewardedVideoClosedBeforeItsRewardCountsAsCancelled) {
    Engine::MediationSdkScript script;
    script.answerAtOnce = false;
    Engine::MediationSdk::SetScript(script);
    ASSERT_TRUE(Initialise("", "", "rv-1"));
    Engine::MediationSdk::Deliver();
    // Both rounds use the same platform, so the second also shows that an advert closed without a
    // reward can be requested and shown again.
    for (const bool rewardFirst : {false, true}) {
        platform->RequestAd(AdType::VideoReward, nullptr, nullptr);
        Engine::MediationSdk::Deliver(); // the earlier round's held show finds no display and is ignored
        // Fresh counters for each round. The callbacks hold references to them, so the round must
        // play its events before it ends.
        int watched = 0, cancelled = 0;
        platform->DisplayAd(AdType::VideoReward, nullptr, [&watched] { ++watched; }, [&cancelled] { ++cancelled; }, nullptr,
                            [](std::string, double) { throw std::runtime_error("swallowed"); }, "p");
        // The stand-in's scripted show stays held; the test plays the events itself.
        if (rewardFirst) platform->HandleSdkEvent(Event(Kind::RewardedRewardReceived, "rv-1"));
        // Closing settles the outcome. Without a reward before it the round gives watched 0 and
        // cancelled 1; with the reward first it gives watched 1 and cancelled 0.
        platform->HandleSdkEvent(Event(Kind::RewardedHidden, "rv-1"));
        EXPECT_EQ(watched, rewardFirst ? 1 : 0);
        EXPECT_EQ(cancelled, rewardFirst ? 0 : 1);
    }
}

} // namespace
