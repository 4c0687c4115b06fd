/*
 * Checks which advert kinds the game manager blocks, how a rewarded placement pays out with and
 * without a real advert, and when an interstitial may be due. The tests set `script` before the
 * game starts, then bring it to its first playable frame through `Playing`. Experiment variables
 * are changed on the running game with `Remote`, so the later queries have to read current values.
 * Outcomes are read from the game itself, from the `Seen` records and from the counts of
 * `SdkCalls`, with frames stepped by hand wherever work is deferred.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameManagerFixture.h"
#include "support/ParamName.h"

namespace {

using namespace GameManagerTesting;
using AdType = Template::BasicTemplateGameManager::AdType;
using Reason = Template::AdvertServedReason;

class AdvertGating : public GameManagerFixture {
protected:
    /// The game at its first playable frame, adverts unavailable unless the test scripted otherwise.
    TestGameManager& Playing() {
        // Start-up happens inside this call, so anything in `script` that start-up should meet
        // must be set before it. Remote values go in afterwards, through the returned game.
        EXPECT_TRUE(StartToFirstPlayableFrame());
        return *initialiser->Game();
    }
};

// ---- Which kinds are blocked ----

struct BlockRow {
    const char* name;
    /// Remote texts by variable id; applied in order.
    std::vector<std::pair<std::string, std::string>> remote;
    // Player segment the patterns in `remote` are matched against; empty in the rows that don't
    // depend on one.
    std::string segment;
    bool interstitial, offerWall, videoReward, banner;
    // Separate from `videoReward`: with the bypass on, the advert is blocked and yet the placement
    // can be offered, so both are true in the "Shipped" row.
    bool canShowVideoReward;
};

class BlockedKinds : public AdvertGating, public ::testing::WithParamInterface<BlockRow> {};

TEST_P(BlockedKinds, FollowTheExperimentVariablesAndTheSegment) {
    const BlockRow& row = GetParam();
    // With no advert service, a rewarded placement can be offered only through a bypass. That is
    // why "NotBypassed" expects the kind to be unblocked but `canShowVideoReward` to be false.
    script->serviceAvailable = false;
    TestGameManager& game = Playing();
    Template::BaseTemplateExperimentManager& experiments = Experiments();
    // Maps the ids used in the rows to the experiment variables. A new id in a row needs an entry
    // here.
    const std::map<std::string, std::function<void(const std::string&)>> variables{
        {"ads_disab", [&](const std::string& text) { Remote(experiments.AdvertsDisabled(), text); }},
        {"rvs_enab", [&](const std::string& text) { Remote(experiments.RewardedVideosEnabled(), text); }},
        {"rvs_bypassed", [&](const std::string& text) { Remote(experiments.BypassRewardedVideos(), text); }},
        {"no_rvs_seg", [&](const std::string& text) { Remote(experiments.RewardedVideoDisabledSegment(), text); }},
        {"byp_rvs_seg", [&](const std::string& text) { Remote(experiments.RewardedVideoBypassedSegment(), text); }}};
    // `at` throws for an id missing from the map, so a misspelt row fails instead of quietly
    // testing the shipped configuration.
    for (const auto& [id, text] : row.remote) variables.at(id)(text);
    // Set once the game is running, so the segment has to be looked up when a query is made.
    // "whale*" matches "whale_high" and blocks the reward, while "minnow" leaves it unblocked.
    Seen::segment = row.segment;

    EXPECT_EQ(game.IsAdvertBlocked(AdType::Interstitial), row.interstitial);
    EXPECT_EQ(game.IsAdvertBlocked(AdType::OfferWall), row.offerWall);
    EXPECT_EQ(game.IsAdvertBlocked(AdType::VideoReward), row.videoReward);
    EXPECT_EQ(game.IsAdvertBlocked(AdType::Banner), row.banner);
    EXPECT_EQ(game.CanShowVideoReward("upgrade"), row.canShowVideoReward);
    // Banners and interstitials stay off in each row, whatever the variables say.
    EXPECT_FALSE(game.BannersEnabled());
    EXPECT_FALSE(game.InterstitialsEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BlockedKinds,
    ::testing::Values(
        // The shipped configuration bypasses rewarded videos.
        BlockRow{"Shipped", {}, "", true, false, true, true, true},
        BlockRow{"NotBypassed", {{"rvs_bypassed", "False"}}, "", true, false, false, true, false},
        BlockRow{"AdvertsDisabled", {{"rvs_bypassed", "False"}, {"ads_disab", "True"}}, "", true, true, true, true, false},
        BlockRow{"RewardedVideosOff", {{"rvs_bypassed", "False"}, {"rvs_enab", "False"}}, "", true, false, true, true, false},
        BlockRow{"SegmentWithoutRewardedVideos", {{"rvs_bypassed", "False"}, {"no_rvs_seg", "whale*"}}, "whale_high", true, false, true,
                 true, false},
        BlockRow{"OtherSegment", {{"rvs_bypassed", "False"}, {"no_rvs_seg", "whale*"}}, "minnow", true, false, false, true, false},
        BlockRow{"SegmentBypassed", {{"rvs_bypassed", "False"}, {"byp_rvs_seg", "tier?"}}, "tier2", true, false, true, true, true}),
    TestSupport::RowName{});

// ---- Placements ----

TEST_F(AdvertGating, AnInterstitialIsNeverShown) {
    // The service is up, so a missing interstitial can't be put down to missing adverts.
    script->serviceAvailable = true;
    TestGameManager& game = Playing();
    int completed = 0, failed = 0;
    for (const Reason reason : {Reason::StartGame, Reason::LevelUp, Reason::Offline}) {
        EXPECT_FALSE(game.ShowInterstitial(reason, Engine::Action<>([&] { ++completed; }),
                                           Engine::Action<std::string>([&](std::string) { ++failed; })));
    }
    // Two seconds of frames give a deferred callback or a late load time to show itself before the
    // counts are read.
    for (int frame = 0; frame < 120; ++frame) Engine::Application::Step(1.0 / 60.0);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(game.HasSeenInterstitial());
    EXPECT_EQ(SdkCalls("ShowInterstitial"), 0);
    EXPECT_EQ(SdkCalls("LoadInterstitial"), 0) << "not even requested";
}

TEST_F(AdvertGating, ARewardedPlacementGrantsOnTheNextFrameWithoutAnAdvert) {
    script->serviceAvailable = true;
    TestGameManager& game = Playing();
    int completed = 0, cancelled = 0, failed = 0;
    // Returns true although no advert will play: the result says the placement was accepted, and
    // the reward follows through the first callback.
    EXPECT_TRUE(game.ShowVideoReward(Reason::Upgrade, Engine::Action<>([&] { ++completed; }), Engine::Action<>([&] { ++cancelled; }),
                                     Engine::Action<std::string>([&](std::string) { ++failed; }), "upgrade"));
    EXPECT_EQ(completed, 0) << "not in the same frame";
    Engine::Application::Step(1.0 / 60.0);
    EXPECT_EQ(completed, 1);
    // A further second of frames would reveal a second grant or a late cancel or failure.
    for (int frame = 0; frame < 60; ++frame) Engine::Application::Step(1.0 / 60.0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(SdkCalls("ShowRewarded"), 0);
    EXPECT_EQ(Seen::advertTokensTaken, 0) << "no busy overlay, no mute";
}

TEST_F(AdvertGating, ARewardedAdvertShownForRealHoldsTheTokensUntilItEnds) {
    script->serviceAvailable = true;
    script->consentState = Engine::MediationConsentDialogState::DoesNotApply;
    TestGameManager& game = Playing();
    // The shipped bypass would grant the reward without an advert, so it has to be off before
    // adverts are requested.
    Remote(Experiments().BypassRewardedVideos(), "False");
    game.RequestAdverts();
    StepUntil([&game] { return game.HasAdvert(AdType::VideoReward); }, 30);
    // An assertion that stops the test, since the display below needs a loaded advert.
    ASSERT_TRUE(game.CanShowVideoReward("offline"));

    int completed = 0;
    ASSERT_TRUE(game.ShowVideoReward(Reason::Offline, Engine::Action<>([&] { ++completed; }), nullptr, nullptr, "offline"));
    // Read in the same frame as the call, so the token is already held when `ShowVideoReward`
    // returns.
    EXPECT_EQ(Seen::liveAdvertTokens, 1) << "busy and mute while on screen";
    StepUntil([&] { return completed > 0; }, 30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Seen::liveAdvertTokens, 0) << "released before the completion";
    EXPECT_GT(game.AdvertShownTime(), 0.0f);
    EXPECT_TRUE(game.AdvertRequestPending()) << "the next advert is asked for a second later";
}

TEST_F(AdvertGating, ARefusedDisplayReturnsFalseAndRunsNothing) {
    script->serviceAvailable = true;
    // Loads fail and the bypass is turned off below, so there is neither an advert to show nor a
    // free reward to give.
    script->loadsSucceed = false;
    TestGameManager& game = Playing();
    Remote(Experiments().BypassRewardedVideos(), "False");
    // One counter serves the three callbacks, so a call to whichever of them breaks the expected
    // zero. The caller learns of the refusal from the return value alone.
    int called = 0;
    EXPECT_FALSE(game.ShowVideoReward(Reason::Bonus, Engine::Action<>([&] { ++called; }), Engine::Action<>([&] { ++called; }),
                                      Engine::Action<std::string>([&](std::string) { ++called; }), "bonus"));
    for (int frame = 0; frame < 30; ++frame) Engine::Application::Step(1.0 / 60.0);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Seen::advertTokensTaken, 0);
}

// ---- Interstitial pacing ----

struct PacingRow {
    const char* name;
    const char* interval;
    const char* block;
    /// The block of a first session (this test's run is one: the analytics session count is 1).
    const char* firstSessionBlock;
    // Seconds of real time since `GameStartTime`, at which the question is asked.
    double secondsAfterSetupScene;
    bool applicable;
};

class InterstitialPacing : public AdvertGating, public ::testing::WithParamInterface<PacingRow> {};

TEST_P(InterstitialPacing, FollowsIntervalAndBlockTime) {
    const PacingRow& row = GetParam();
    script->serviceAvailable = false;
    TestGameManager& game = Playing();
    Remote(Experiments().AdvertInterval(), row.interval);
    Remote(Experiments().AdvertBlockTime(), row.block);
    Remote(Experiments().FirstSessionAdvertBlockTime(), row.firstSessionBlock);
    const float start = game.GameStartTime();
    // The wait ends on the first step at or past the wanted time, which can overshoot a little.
    // Rows therefore keep at least a second from the limit they test, such as 29 and 31 around 30.
    StepUntil([&] { return Engine::Time::realtimeSinceStartup() - start >= row.secondsAfterSetupScene; }, 1000, 0.25);
    EXPECT_EQ(game.InterstitialApplicable(), row.applicable);
}

// The interval and both block times must have passed. With interval 30, block 0 and first session
// block 120, second 100 is still too early and second 121 is not. An interval of 0.5 isn't a very
// short wait: it leaves interstitials not applicable even after 600 seconds.
INSTANTIATE_TEST_SUITE_P(Rows, InterstitialPacing,
                         ::testing::Values(PacingRow{"IntervalBelowOne", "0.5", "0", "0", 600.0, false},
                                           PacingRow{"NoBlockBeforeTheInterval", "30", "0", "0", 29.0, false},
                                           PacingRow{"NoBlockAfterTheInterval", "30", "0", "0", 31.0, true},
                                           PacingRow{"BlockedLonger", "30", "90", "0", 60.0, false},
                                           PacingRow{"AfterTheBlock", "30", "90", "0", 91.0, true},
                                           PacingRow{"FirstSessionBlocksLonger", "30", "0", "120", 100.0, false},
                                           PacingRow{"AfterTheFirstSessionBlock", "30", "0", "120", 121.0, true}),
                         TestSupport::RowName{});

TEST_F(AdvertGating, ASecondDelayedRequestIsDroppedEvenForAnotherKind) {
    script->serviceAvailable = true;
    script->consentState = Engine::MediationConsentDialogState::DoesNotApply;
    script->loadsSucceed = false;
    TestGameManager& game = Playing();
    // While bypassed, rewarded videos count as blocked; they must be unblocked for the load
    // counted below to take place.
    Remote(Experiments().BypassRewardedVideos(), "False");
    game.RequestAdvert(AdType::VideoReward, 2.0f);
    // The shorter delay doesn't let this request overtake or replace the waiting one: a single
    // pending request is kept, shared by the kinds.
    game.RequestAdvert(AdType::OfferWall, 0.5f);
    EXPECT_TRUE(game.AdvertRequestPending());
    // Counted while the request is still waiting, so loads made during start-up drop out of the
    // comparison.
    const int before = SdkCalls("LoadRewarded");
    StepUntil([&game] { return !game.AdvertRequestPending(); }, 300);
    // Exactly one more rewarded load shows that the first request survived and ran once.
    EXPECT_EQ(SdkCalls("LoadRewarded"), before + 1);
}

TEST_F(AdvertGating, TheBannerIsAskedToHideAndNeverVisible) {
    script->serviceAvailable = true;
    TestGameManager& game = Playing();
    int changes = 0;
    // Subscribed before the banner is asked for, so a change raised inside `SetBannerVisible`
    // would be counted too.
    game.BannerVisibilityHasChanged().Add(Engine::Action<bool>([&](bool) { ++changes; }));
    game.SetBannerVisible(true);
    EXPECT_FALSE(game.BannerVisible());
    EXPECT_EQ(changes, 0);
}

} // namespace
