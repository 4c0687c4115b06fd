// Advert placements and pacing of the level-based flavour through its test game: rewarded adverts
// shown when ready and failing otherwise, the pause and mute held while one shows, interstitial
// applicability by interval and game count, the extra life, and the bonus offer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelGameFixture.h"
#include "support/ExpectThrow.h"

namespace {

using namespace LevelTesting;
using AdType = Manager::AdType;
using Reason = Template::AdvertServedReason;
using StopReason = Manager::StopGameReason;

// Ready() brings a game to its scene with a rewarded advert loaded, and Rewarded() carries one
// placement through to its outcome. Tests that need to look at the game while the advert is still
// showing call the placement themselves.
class LevelAdverts : public LevelGameFixture {
protected:
    LevelTestGame& Ready() {
        // The service has to be available before the start, so that an advert can load while the
        // game steps.
        script->serviceAvailable = true;
        LevelTestGame& game = StartToScene();
        StepUntil([&game] { return game.CanShowAdvert(AdType::VideoReward); }, 120);
        // An EXPECT, because gtest's ASSERT macros do not compile in a function that returns a
        // value. A test therefore carries on after this failure.
        EXPECT_TRUE(game.CanShowAdvert(AdType::VideoReward)) << "a rewarded advert is ready";
        return game;
    }
    /// Runs a rewarded placement and steps until its outcome; the outcome in `outcomes`.
    void Rewarded(LevelTestGame& game, Strings& outcomes) {
        // The list must be empty on entry, or the wait below ends at once. It is captured by
        // reference, so it must also outlive the advert.
        game.ShowRewardedAdvert(Reason::Bonus, Engine::Action<>([&outcomes] { outcomes.push_back("watched"); }),
                                Engine::Action<>([&outcomes] { outcomes.push_back("not watched"); }), true);
        // Running into the limit raises no failure here; the list just stays empty and the
        // caller's comparison fails.
        StepUntil([&outcomes] { return !outcomes.empty(); }, 60);
    }
};

TEST_F(LevelAdverts, ARewardedAdvertShowsWhenReadyHoldingAPauseAndTheMuteUntilItEnds) {
    LevelTestGame& game = Ready();
    // With an immediate answer the advert could be over before the checks below. Held back, it
    // stays on screen until Deliver is called, and the pause, the mute and the stopped clock can
    // be observed.
    script->answerAtOnce = false;
    Engine::MediationSdk::SetScript(*script);
    Strings outcomes;
    game.ShowRewardedAdvert(Reason::Bonus, Engine::Action<>([&outcomes] { outcomes.push_back("watched"); }),
                            Engine::Action<>([&outcomes] { outcomes.push_back("not watched"); }), true);
    EXPECT_TRUE(game.PausedInactive()) << "paused while it shows";
    EXPECT_TRUE(game.Muted());
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    // Deliver hands over the pending answers and the frame lets the game act on them. The outcome
    // may take several rounds, so the loop stops at the first one or after 20.
    for (int frame = 0; frame < 20 && outcomes.empty(); ++frame) {
        Engine::MediationSdk::Deliver();
        Frames();
    }
    EXPECT_EQ(outcomes, Strings{"watched"});
    EXPECT_FALSE(game.PausedInactive());
    EXPECT_FALSE(game.Muted());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(game.TotalRewardedWatched(), 1);
    // The total is written to the save as well as held in memory.
    EXPECT_EQ(Save().GetInt(Manager::TotalRewardedWatchedKey, 0), 1);
    EXPECT_EQ(game.GameCountSinceAdvert(), 0);
}

// The service is not switched on here, so nothing loads. The failure callback runs before
// ShowRewardedAdvert returns, so a caller must have its own state ready before making the call.
TEST_F(LevelAdverts, WithoutARewardedAdvertThePlacementFailsAtOnceWithoutPausing) {
    LevelTestGame& game = StartToScene();
    EXPECT_FALSE(game.CanShowAdvert(AdType::VideoReward));
    Strings outcomes;
    game.ShowRewardedAdvert(Reason::Bonus, Engine::Action<>([&outcomes] { outcomes.push_back("watched"); }),
                            Engine::Action<>([&outcomes] { outcomes.push_back("not watched"); }), true);
    EXPECT_EQ(outcomes, Strings{"not watched"}) << "in the call itself";
    EXPECT_FALSE(game.PausedInactive());
    EXPECT_FALSE(game.Muted());
    EXPECT_EQ(game.TotalRewardedWatched(), 0);
}

TEST_F(LevelAdverts, AdvertsDisabledByExperimentCannotBeShown) {
    LevelTestGame& game = Ready();
    // Set after the advert has loaded, so the refusal can come from the experiment alone and not
    // from a missing advert. Showing and requesting are both blocked.
    Remote(Experiments().AdvertsDisabled(), "True");
    EXPECT_FALSE(game.CanShowAdvert(AdType::VideoReward));
    EXPECT_FALSE(game.CanRequestAdvert(AdType::VideoReward));
    EXPECT_EQ(game.GetAdvertUnavailableReason(AdType::VideoReward), Template::AdvertUnavailableReason::Experiment);
}

TEST_F(LevelAdverts, InterstitialsAndBannersAreNeverShown) {
    LevelTestGame& game = Ready();
    EXPECT_FALSE(game.CanShowAdvert(AdType::Interstitial));
    EXPECT_FALSE(game.CanShowAdvert(AdType::Banner));
    EXPECT_FALSE(game.CanRequestAdvert(AdType::Banner));
    // Interstitials may still be requested although the game does not show them; banners are
    // refused for both.
    EXPECT_TRUE(game.CanRequestAdvert(AdType::Interstitial));
    int finished = 0;
    // The callback runs inside the call although nothing was shown, so code that continues from it
    // is not left waiting.
    game.ShowInterstitialAdvert(Reason::StopGame, Engine::Action<>([&finished] { ++finished; }));
    EXPECT_EQ(finished, 1) << "the failed path still finishes";
    EXPECT_EQ(game.TotalInterstitialWatched(), 0);
}

// Closing the advert early stamps the shown time but is not a watched advert: the count of games
// since the last advert stays at 1, where a watched one would put it back to 0.
TEST_F(LevelAdverts, ACancelledRewardedAdvertMovesItsTimeButNotTheGameCount) {
    LevelTestGame& game = Ready();
    PlayTo(game, 1);
    game.StopGame(StopReason::Failed, "fell");
    script->displayOutcome = Engine::MediationDisplayOutcome::Closed;
    Engine::MediationSdk::SetScript(*script);
    Frames(30);
    Strings outcomes;
    Rewarded(game, outcomes);
    EXPECT_EQ(outcomes, Strings{"not watched"});
    EXPECT_GT(game.RewardedShownTime(), 0.0f);
    EXPECT_EQ(game.GameCountSinceAdvert(), 1);
    EXPECT_EQ(game.TotalRewardedWatched(), 0);
    EXPECT_FALSE(game.PausedInactive());
}

// The platform accepts the display and then reports an error. This path has to undo the pause and
// the mute just as the normal end does, or the game would stay frozen and silent.
TEST_F(LevelAdverts, AnAdvertErrorReleasesThePauseAndRunsTheFailure) {
    LevelTestGame& game = Ready();
    script->displayOutcome = Engine::MediationDisplayOutcome::Fails;
    Engine::MediationSdk::SetScript(*script);
    Strings outcomes;
    Rewarded(game, outcomes);
    EXPECT_EQ(outcomes, Strings{"not watched"});
    EXPECT_FALSE(game.PausedInactive());
    EXPECT_FALSE(game.Muted());
}

TEST_F(LevelAdverts, ADisplayTheAdvertManagerRefusesFailsAndReleasesThePauseAndMute) {
    LevelTestGame& game = Ready();
    // The advert manager is asked directly, because the game answers false for interstitials even
    // when one is loaded.
    StepUntil([this] { return Adverts().HasAdvert(AdType::Interstitial); }, 120);
    script->answerAtOnce = false;
    Engine::MediationSdk::SetScript(*script);
    // Another full-screen advert shows (the advert manager's own display, not one of the flavour's).
    ASSERT_TRUE(Adverts().DisplayAdvert(AdType::Interstitial, nullptr, nullptr, nullptr, nullptr, "other"));
    // This rules out a missing advert: the failure below must come from the display being refused
    // while another advert is on screen.
    ASSERT_TRUE(game.CanShowAdvert(AdType::VideoReward)) << "a rewarded advert is still loaded";
    Strings outcomes;
    game.ShowAdvert(AdType::VideoReward, Reason::Store, Engine::Action<>([&outcomes] { outcomes.push_back("watched"); }), nullptr,
                    Engine::Action<>([&outcomes] { outcomes.push_back("failed"); }));
    // No frame has run since the call, so the refusal arrives synchronously and the pause and mute
    // are already undone when ShowAdvert returns.
    EXPECT_EQ(outcomes, Strings{"failed"}) << "a refusal is a failure";
    EXPECT_FALSE(game.PausedInactive()) << "the pause taken for it is released";
    EXPECT_FALSE(game.Muted());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    // This delivers the answers still held back for the other advert. They must not reach the
    // callbacks of the refused one.
    Engine::MediationSdk::Deliver();
    Frames(5);
    EXPECT_EQ(outcomes, Strings{"failed"}) << "nothing more arrives for it";
}

// A display has one result: after the watched callback has run, a later error for the same unit
// must neither run the failure nor release the pause again.
TEST_F(LevelAdverts, OnlyTheFirstResultOfAnAdvertCounts) {
    LevelTestGame& game = Ready();
    script->answerAtOnce = false;
    Engine::MediationSdk::SetScript(*script);
    Strings outcomes;
    game.ShowRewardedAdvert(Reason::Bonus, Engine::Action<>([&outcomes] { outcomes.push_back("watched"); }),
                            Engine::Action<>([&outcomes] { outcomes.push_back("not watched"); }), true);
    ASSERT_TRUE(game.PausedInactive());
    for (int frame = 0; frame < 20 && outcomes.empty(); ++frame) {
        Engine::MediationSdk::Deliver();
        Frames();
    }
    ASSERT_EQ(outcomes, Strings{"watched"});
    // The platform reporting a late error for the same display changes nothing.
    Engine::MediationSdkEvent late;
    late.kind = Engine::MediationSdkEvent::Kind::RewardedDisplayFailed;
    late.unit = "rv-1";
    late.error = "late";
    Engine::MediationSdk::Raise(late);
    Engine::MediationSdk::Deliver();
    Frames(3);
    EXPECT_EQ(outcomes, Strings{"watched"});
    // The number of pauses is checked here, not just whether one is held, since releasing twice
    // would be an error of count.
    EXPECT_EQ(game.InactivePauseCount(), 0) << "released once";
    EXPECT_EQ(game.TotalRewardedWatched(), 1);
}

// ---- Pacing ----

TEST_F(LevelAdverts, AnIntervalOfZeroAndACountOfFiveMakeInterstitialsApplicableAfterFiveGames) {
    LevelTestGame& game = Ready();
    // With the interval and both block times at zero, the number of games is the one condition
    // left to decide.
    Remote(Experiments().AdvertInterval(), "0");
    Remote(Experiments().AdvertBlockTime(), "0");
    Remote(Experiments().FirstSessionAdvertBlockTime(), "0");
    std::vector<bool> applicable;
    for (int index = 0; index < 5; ++index) {
        PlayTo(game, 1);
        // Read while the game is in play, before it is stopped, so the fifth entry turns true
        // during the fifth game and not after it.
        applicable.push_back(game.InterstitialApplicable());
        game.StopGame(StopReason::LevelComplete, "done");
    }
    EXPECT_EQ(applicable, (std::vector<bool>{false, false, false, false, true}));
    Strings outcomes;
    Rewarded(game, outcomes);
    ASSERT_EQ(outcomes, Strings{"watched"});
    EXPECT_FALSE(game.InterstitialApplicable()) << "a watched rewarded advert resets the count";
}

TEST_F(LevelAdverts, TheFirstSessionsBlockTimeHoldsInterstitialsBackAfterTheFirstGame) {
    LevelTestGame& game = Ready();
    // The 60 seconds apply to the first session, so the test is meaningless unless this is session
    // 1.
    ASSERT_EQ(game.AnalyticsManager()->SessionCount(), 1);
    Remote(Experiments().AdvertInterval(), "1");
    Remote(Experiments().AdvertBlockTime(), "30");
    Remote(Experiments().FirstSessionAdvertBlockTime(), "60");
    PlayTo(game, 1);
    // These are 45 steps of one second. That is past the ordinary block time of 30 and the
    // interval of 1, so a false here can come only from the first session's 60. Another 20 steps
    // make 65 and lift it.
    Frames(45, 1.0);
    EXPECT_FALSE(game.InterstitialApplicable()) << "45 s after the first game: still blocked by the first session's 60";
    Frames(20, 1.0);
    EXPECT_TRUE(game.InterstitialApplicable()) << "past 60 s the interval applies";
}

// The two variables are text because that is how the remote values are set. The list has one entry
// for each game, and its length decides how many games are played.
struct ExtraLifeRow {
    const char* name;
    const char* initial;
    const char* every;
    std::vector<bool> available;
};

class ExtraLife : public LevelAdverts, public ::testing::WithParamInterface<ExtraLifeRow> {};

TEST_P(ExtraLife, IsOfferedForTheGamesTheVariablesName) {
    const ExtraLifeRow& row = GetParam();
    LevelTestGame& game = Ready();
    Remote(Experiments().InitialExtraLifeAtGameCount(), row.initial);
    Remote(Experiments().ExtraLifeAtGameCount(), row.every);
    std::vector<bool> available;
    for (std::size_t index = 0; index < row.available.size(); ++index) {
        // Asked before the game begins, so entry 0 is the offer for the first game.
        available.push_back(game.ExtraLifeAvailable());
        PlayTo(game, 0);
        game.StopGame(StopReason::LevelComplete, "done");
    }
    EXPECT_EQ(available, row.available);
}

// With "3" and "2" the offer comes in game 3 and then in every second game after it: 5 yes, 4 and
// 6 no. With "0" and "2" it comes in games 2 and 4. A zero switches its variable off. The names
// become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Rows, ExtraLife,
                         ::testing::Values(ExtraLifeRow{"Never", "0", "0", {false, false, false, false}},
                                           ExtraLifeRow{"OnlyTheThird", "3", "0", {false, false, true, false, false}},
                                           ExtraLifeRow{"ThirdThenEverySecond", "3", "2", {false, false, true, false, true, false}},
                                           ExtraLifeRow{"EverySecond", "0", "2", {false, true, false, true}}),
                         [](const ::testing::TestParamInfo<ExtraLifeRow>& info) { return std::string(info.param.name); });

TEST_F(LevelAdverts, TheExtraLifeAdvertIsOfferedOncePerGameAndAddsALife) {
    LevelTestGame& game = Ready();
    Remote(Experiments().ExtraLifeAtGameCount(), "1");
    PlayTo(game, 1);
    ASSERT_TRUE(game.ExtraLifeAvailable());
    // The log is shared and already has entries from the start and the play. Cleared, it makes the
    // wait below end on the extra life itself.
    Play::log.clear();
    game.ShowExtraLifeAdvert();
    EXPECT_FALSE(game.ExtraLifeAvailable()) << "seen at once, whatever the outcome";
    StepUntil([] { return !Play::log.empty(); }, 60);
    EXPECT_EQ(Play::log, Strings{"extra life"});
    game.StopGame(StopReason::LevelComplete, "done");
    // The first advert has been used up, so the next one is given time to load before the offer is
    // checked again.
    StepUntil([&game] { return game.CanShowAdvert(AdType::VideoReward); }, 120);
    EXPECT_TRUE(game.ExtraLifeAvailable()) << "the next game may offer it again";
}

// ---- Bonus offer ----

class LevelBonus : public LevelAdverts {
protected:
    // Set after the base set-up, so that nothing there can undo it, and before Ready() starts the
    // game.
    void SetUp() override {
        LevelAdverts::SetUp();
        Play::allowBonus = true;
    }
};

TEST_F(LevelBonus, ProceedingWatchesTheAdvertThenRunsTheSuccess) {
    LevelTestGame& game = Ready();
    // The panel is loaded with the game and merely shown by ShowBonus, so it can be fetched before
    // the offer is made.
    const std::shared_ptr<Manager::BonusPanel> panel = game.LoadedBonusPanel();
    ASSERT_TRUE(panel);
    Strings outcomes;
    game.ShowBonus(Engine::Action<>([&outcomes] { outcomes.push_back("bonus"); }), Engine::Action<>([&outcomes] { outcomes.push_back("none"); }),
                   "double coins");
    EXPECT_TRUE(panel->Visible());
    EXPECT_EQ(panel->placement, "double coins");
    EXPECT_EQ(panel->PanelData->bonusAnimate->AnimateState(), Kestrune::Ui::UiDataStorageNodeAnimate::State::Forward);
    // Pressing proceed first sends the panel's animation backward; the success callback comes
    // later, once the advert has been watched.
    panel->PanelData->proceedButton->OnPressed(nullptr);
    EXPECT_EQ(panel->PanelData->bonusAnimate->AnimateState(), Kestrune::Ui::UiDataStorageNodeAnimate::State::Backward);
    StepUntil([&outcomes] { return !outcomes.empty(); }, 60);
    EXPECT_EQ(outcomes, Strings{"bonus"});
    EXPECT_EQ(game.TotalRewardedWatched(), 1) << "through the rewarded wrapper";
}

TEST_F(LevelBonus, ClosingRunsTheFailureOnceAndShowsNoAdvert) {
    LevelTestGame& game = Ready();
    const std::shared_ptr<Manager::BonusPanel> panel = game.LoadedBonusPanel();
    ASSERT_TRUE(panel);
    Strings outcomes;
    game.ShowBonus(Engine::Action<>([&outcomes] { outcomes.push_back("bonus"); }), Engine::Action<>([&outcomes] { outcomes.push_back("none"); }),
                   "double coins");
    // The second press reaches a panel that is already closing. It must not run the failure
    // callback again, and the frames after it give a late call time to show up.
    panel->PanelData->closeButton->OnPressed(nullptr);
    panel->PanelData->closeButton->OnPressed(nullptr);
    Frames(10);
    EXPECT_EQ(outcomes, Strings{"none"});
    EXPECT_FALSE(Adverts().DisplayingAdvert(AdType::VideoReward));
    EXPECT_FALSE(game.PausedInactive());
}

// This entry point goes round the rewarded wrapper: the player still gets the bonus, but neither
// the total nor the shown time moves, so the wrapper's records do not see this advert.
TEST_F(LevelBonus, TheBareBonusAdvertLeavesTheRewardedCountersAlone) {
    LevelTestGame& game = Ready();
    EXPECT_TRUE(game.HasBonusUnlockContent());
    Strings outcomes;
    game.BeginUnlockBonusProcess(Engine::Action<>([&outcomes] { outcomes.push_back("bonus"); }),
                                 Engine::Action<>([&outcomes] { outcomes.push_back("none"); }));
    StepUntil([&outcomes] { return !outcomes.empty(); }, 60);
    EXPECT_EQ(outcomes, Strings{"bonus"});
    EXPECT_EQ(game.TotalRewardedWatched(), 0);
    EXPECT_FLOAT_EQ(game.RewardedShownTime(), 0.0f);
}

// A plain test without the fixture, so it builds its own registry scope and engine. Locals are
// destroyed in reverse order: the game reference goes first, then the engine, then the scope they
// rely on.
TEST(LevelBonusRefused, ABonusWhileBonusesAreNotAllowedIsRefused) {
    // Checked before anything: the manager needs no scene for it.
    Engine::Registry::Scope scope(TestRegistry());
    Engine::TestEngine engine;
    const Engine::Ref<LevelTestGame> game = Engine::SceneObject::Create("Level game")->AddComponent<LevelTestGame>();
    int ran = 0;
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { game->ShowBonus(Engine::Action<>([&ran] { ++ran; }), Engine::Action<>([&ran] { ++ran; }), "coins"); },
        "'Allow Bonus' must be set in the runtime configuration");
    // Both callbacks raise the same counter, so zero shows that neither ran. The exception is the
    // sole answer a caller gets.
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(game->HasBonusUnlockContent());
}

} // namespace
