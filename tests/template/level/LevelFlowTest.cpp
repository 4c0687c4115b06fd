// The level-based flavour's game flow through its test game: start, stop and reset with the
// counters, the score and the stored high score; pauses; automatic start and restart.

#include <gtest/gtest.h>

#include "LevelGameFixture.h"
#include "support/ExpectThrow.h"

namespace {

using namespace LevelTesting;
using State = Manager::State;
using MenuState = Manager::MenuState;
using StartReason = Manager::StartGameReason;
using StopReason = Manager::StopGameReason;

class LevelFlow : public LevelGameFixture {
protected:
    void SetUp() override {
        // The base SetUp runs Play::Reset, which turns the offer back on, so the override has to
        // follow it. With the offer off, StopGame reaches Reset within the call, and the tests
        // check the state without stepping.
        LevelGameFixture::SetUp();
        // No continue offer unless a test asks for one.
        Play::allowContinue = false;
    }
};

TEST_F(LevelFlow, AGameStartsStopsAndResetsWithItsCountersScoreAndHighScore) {
    LevelTestGame& game = StartToScene();
    // Drops the start-up entries, so the whole log can be compared further down.
    Play::log.clear();
    // Half a second passes first, so a start time left over from start-up would not match.
    Frames(30);
    // Read with no step before PlayTo, so both see the same clock.
    const float start = Manager::SecondsSinceStartup();
    PlayTo(game, 7);
    EXPECT_EQ(game.GameState(), State::Started);
    EXPECT_EQ(game.GameCount(), 1);
    EXPECT_EQ(game.GameCountSinceAdvert(), 1);
    EXPECT_FLOAT_EQ(game.GameStartTime(), start) << "the session's first game";
    // The session's first game also starts the interstitial clock, though no advert was shown.
    EXPECT_FLOAT_EQ(game.InterstitialShownTime(), start);
    EXPECT_EQ(game.HighScore(), 7) << "the first score becomes the high score";
    // Holds the high score from before this game, which the menu later compares with the score.
    EXPECT_EQ(game.PreviousHighScore(), 0);

    game.StopGame(StopReason::Failed, "fell");
    EXPECT_EQ(game.GameState(), State::Reset);
    EXPECT_EQ(game.Score(), 0);
    EXPECT_EQ(game.PreviousScore(), 7);
    EXPECT_EQ(game.HighScore(), 7);
    EXPECT_EQ(game.TotalGamesPlayed(), 1);
    // The default of -1 tells a key that was never written from a stored count.
    EXPECT_EQ(Save().GetInt(Manager::NumberOfPlaysKey, -1), 1);
    Frames(2);
    // The reset hook runs inside StopGame, while the menu arrives in the frames after it.
    EXPECT_EQ(Play::log, (Strings{"start 0", "reset 0", "main menu"}));
    ASSERT_TRUE(game.OpenMainMenu());
    EXPECT_EQ(game.OpenMainMenu()->State(), MenuState::NewRecord) << "7 beat the 0 that held at the start";

    // Another gap, so a start time wrongly set again would be half a second off.
    Frames(30);
    PlayTo(game, 3);
    EXPECT_EQ(game.GameCount(), 2);
    EXPECT_FLOAT_EQ(game.GameStartTime(), start) << "only the first game sets it";
    EXPECT_EQ(game.PreviousHighScore(), 7);
    game.StopGame(StopReason::Failed, "fell");
    Frames(2);
    EXPECT_EQ(game.HighScore(), 7) << "a lower score leaves it";
    EXPECT_EQ(game.OpenMainMenu()->State(), MenuState::NoRecord);

    PlayTo(game, 1);
    // The score of 1 is no record either; the stop reason alone picks the menu's state here.
    game.StopGame(StopReason::LevelComplete, "done");
    Frames(2);
    EXPECT_EQ(game.OpenMainMenu()->State(), MenuState::LevelComplete);
    EXPECT_EQ(game.TotalGamesPlayed(), 3);
}

TEST_F(LevelFlow, TheFirstScoreEverStoredBecomesTheHighScoreEvenWhenItIsZero) {
    LevelTestGame& game = StartToScene();
    EXPECT_FALSE(Save().HasKey(Manager::HighScoreKey));
    // Zero does not exceed the zero read for a missing key, so the write depends on the key being
    // absent and not on the comparison alone.
    game.SetScore(0);
    EXPECT_TRUE(Save().HasKey(Manager::HighScoreKey));
    EXPECT_EQ(game.HighScore(), 0);
}

TEST_F(LevelFlow, TheSessionsEndMakesTheNextGameTheSessionsFirst) {
    LevelTestGame& game = StartToScene();
    PlayTo(game, 1);
    game.StopGame(StopReason::Failed, "fell");
    // Raised by hand, in place of a real session end, to reach the manager's handler directly.
    game.AnalyticsManager()->sessionEndedEvent().Raise();
    EXPECT_EQ(game.GameCount(), 0);
    EXPECT_EQ(game.GameCountSinceAdvert(), 0);
    // Moves the clock on, so the first game's start time cannot pass for the new one.
    Frames(30);
    const float start = Manager::SecondsSinceStartup();
    PlayTo(game, 1);
    EXPECT_FLOAT_EQ(game.GameStartTime(), start);
}

TEST_F(LevelFlow, StoppingOutsideAGameAndChangingStateWhilePausedAreRefusedWithoutSideEffects) {
    LevelTestGame& game = StartToScene();
    // The game has not started yet, so there is nothing to stop.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { game.StopGame(StopReason::Failed, "x"); },
                                                                 "Game cannot be stopped in the: Reset: state");
    Play::log.clear();
    game.PauseGame(true);
    // Called directly rather than through PlayTo, so that only the start is tried. The refusal has
    // to come before the counting and the hook, as the next two checks show.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { game.HandleStartGame(StartReason::NewGame); },
                                                                 "Cannot change the game state while paused");
    EXPECT_EQ(game.GameCount(), 0) << "nothing counted";
    EXPECT_TRUE(Play::log.empty()) << "the game's start hook did not run";
    game.PauseGame(false);

    PlayTo(game, 4);
    game.PauseGame(true);
    EXPECT_TRUE(game.PausedActive());
    // The stop is refused before anything changes: state and score stay, and the same call
    // succeeds after the pause is lifted.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { game.StopGame(StopReason::Failed, "x"); },
                                                                 "Cannot change the game state while paused");
    EXPECT_EQ(game.GameState(), State::Started) << "still running: the stop can come again once unpaused";
    EXPECT_EQ(game.Score(), 4);
    game.PauseGame(false);
    game.StopGame(StopReason::Failed, "x");
    EXPECT_EQ(game.GameState(), State::Reset);
}

TEST_F(LevelFlow, AnApplicationPauseDuringAGameTakesTheActiveCounterAndOnlyALongAbsenceCountsAsSleep) {
    LevelTestGame& game = StartToScene();
    PlayTo(game, 1);
    // Because a game is running, the pause goes to the active counter and not the inactive one;
    // time stops with it.
    game.ApplicationPause(true);
    EXPECT_TRUE(game.PausedActive());
    EXPECT_FALSE(game.PausedInactive());
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    // A repeated report adds nothing, so the single resume below is enough to bring the counter
    // back to zero.
    game.ApplicationPause(true);
    EXPECT_EQ(game.ActivePauseCount(), 1) << "one application pause at a time";
    const float before = game.SessionLength();
    // Sixty steps of one second. The session length grows by all 60 even though the time scale is
    // 0.
    Frames(60, 1.0);
    game.ApplicationPause(false);
    EXPECT_FALSE(game.PausedActive());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_NEAR(game.SessionLength() - before, 60.0f, 0.01f) << "exactly 60 s is not sleep";

    game.ApplicationPause(true);
    // One second over the limit. The length read while still paused includes the absence; resuming
    // takes off all 61 seconds, not just the one above 60.
    Frames(61, 1.0);
    const float awake = game.SessionLength();
    game.ApplicationPause(false);
    EXPECT_NEAR(game.SessionLength(), awake - 61.0f, 0.01f) << "61 s count whole";
}

TEST_F(LevelFlow, AutoStartWaitsWhilePausedThenClosesTheMenuAndStarts) {
    // Set before the start, because the initialiser copies it into the game settings while
    // configuring.
    Play::autoStart = true;
    LevelTestGame& game = StartToScene();
    EXPECT_TRUE(game.CanAutoStartGame());
    game.PauseGame(true);
    // The request is accepted during a pause but only waits; a second one meanwhile is refused.
    game.AutoStartGame();
    EXPECT_TRUE(game.WaitingForAutoStart());
    EXPECT_FALSE(game.CanAutoStartGame());
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { game.AutoStartGame(); }, "Already waiting for auto-start");
    Frames(3);
    EXPECT_EQ(game.GameState(), State::Reset) << "waits while paused";
    game.PauseGame(false);
    Frames(2);
    EXPECT_FALSE(game.WaitingForAutoStart());
    EXPECT_EQ(game.GameState(), State::Started);
    EXPECT_FALSE(game.OpenMainMenu()) << "the menu closed";
    EXPECT_FALSE(game.AutoStarting());
    // Nothing is waiting any more, so this refusal comes from the game's state and has another
    // message.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { game.AutoStartGame(); },
                                                                 "AutoStartGame cannot be called while the game is in state: Started");
}

TEST_F(LevelFlow, AnInstantAutoRestartAskedBeforeTheMenuLoadedRestartsWhenItHasLoaded) {
    Play::autoRestart = true;
    LevelTestGame& game = StartToScene();
    PlayTo(game, 1);
    game.StopGame(StopReason::Failed, "fell");
    EXPECT_TRUE(game.CanAutoRestartGame());
    // No frame has been stepped since the stop, so the menu is still loading and even a zero delay
    // has to wait for it.
    game.AutoRestartGame(0.0f);
    EXPECT_TRUE(game.WaitingForAutoRestart());
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { game.AutoRestartGame(0.0f); }, "Already waiting for auto-restart");
    EXPECT_EQ(game.GameState(), State::Reset);
    Frames(2);
    EXPECT_EQ(game.GameState(), State::Started) << "restarted once the menu's load completed";
    EXPECT_FALSE(game.WaitingForAutoRestart());
    EXPECT_EQ(game.GameCount(), 2);
}

TEST_F(LevelFlow, ADelayedAutoRestartWaitsItsDelay) {
    Play::autoRestart = true;
    LevelTestGame& game = StartToScene();
    PlayTo(game, 1);
    game.StopGame(StopReason::Failed, "fell");
    game.AutoRestartGame(1.0f);
    // Thirty frames are half of the one-second delay; the 40 after them bring the total to 70,
    // about 1.17 seconds.
    Frames(30);
    EXPECT_EQ(game.GameState(), State::Reset);
    Frames(40);
    EXPECT_EQ(game.GameState(), State::Started);
    EXPECT_FALSE(game.WaitingForAutoRestart());
}

TEST_F(LevelFlow, ADelayedAutoRestartThatSchedulesNothingLeavesNothingWaiting) {
    LevelTestGame& game = StartToScene();
    PlayTo(game, 1);
    game.StopGame(StopReason::Failed, "fell");
    EXPECT_FALSE(game.CanAutoRestartGame()) << "neither the setting nor a completed level";
    // Neither throws nor schedules. If the waiting flag were set here, the later request would be
    // refused as already waiting.
    game.AutoRestartGame(1.0f);
    EXPECT_FALSE(game.WaitingForAutoRestart());
    // Two seconds, twice the delay, to show that no restart comes late.
    Frames(120);
    EXPECT_EQ(game.GameState(), State::Reset);
    game.AutoRestartGame(1.0f);
    EXPECT_FALSE(game.WaitingForAutoRestart()) << "a later request is not refused";
}

TEST_F(LevelFlow, AnAutoStartWhoseGameFailsToStartClearsItsFlagsAndThrowsNothingOutOfItsRoutine) {
    Play::autoStart = true;
    LevelTestGame& game = StartToScene();
    // Makes the start hook throw, so the failure happens inside the auto-start routine during the
    // frames below.
    Play::throwOnStart = true;
    game.AutoStartGame();
    // An exception leaving the routine would show in TearDown, which fails the test for each error
    // the application recorded.
    Frames(2);
    EXPECT_FALSE(game.WaitingForAutoStart());
    EXPECT_FALSE(game.AutoStarting()) << "a later start is not blocked";
    Play::throwOnStart = false;
}

TEST_F(LevelFlow, NextTurnCountsAGameAndRunsTheCompletion) {
    LevelTestGame& game = StartToScene();
    PlayTo(game, 1);
    int completed = 0;
    // The completion runs within the call, without a step. The turn counts as a game: the first
    // PlayTo made it 1, this makes it 2.
    game.NextTurn(Engine::Action<>([&completed] { ++completed; }));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(game.GameCount(), 2);
    EXPECT_EQ(game.GameCountSinceAdvert(), 2);
    // Both completions run at once too, taking the total from 1 to 3, though recovering a life is
    // not available.
    game.LifeLost(Engine::Action<>([&completed] { ++completed; }));
    game.RecoverLife(Engine::Action<>([&completed] { ++completed; }));
    EXPECT_EQ(completed, 3);
    EXPECT_FALSE(game.RecoverLifeAvailable());
}

TEST_F(LevelFlow, TheRecordingAidHoldsTheMenuAfterAFailureUntilContinued) {
    LevelTestGame& game = StartToScene();
    game.SetEnableDebugVideoMode(true);
    EXPECT_EQ(game.DebugVideoModeValue(), Manager::DebugVideoMode::Active);
    // The start-up menu is closed first; otherwise the later check could not tell it from one
    // loaded after the failure.
    game.CloseMainMenu(false);
    PlayTo(game, 1);
    game.StopGame(StopReason::Failed, "fell");
    Frames(2);
    EXPECT_EQ(game.DebugVideoModeValue(), Manager::DebugVideoMode::Failed);
    EXPECT_FALSE(game.OpenMainMenu()) << "no menu loaded";
    // Releasing the hold turns the mode to Inactive and lets the held menu load.
    game.SetContinueDebugVideoMode(true);
    Frames(2);
    EXPECT_EQ(game.DebugVideoModeValue(), Manager::DebugVideoMode::Inactive);
    EXPECT_TRUE(game.OpenMainMenu());
}

TEST_F(LevelFlow, EverySubscriberFillsTheGameCompleteEventOncePerStop) {
    LevelTestGame& game = StartToScene();
    int raised = 0;
    // The dictionary comes by reference, so what a subscriber writes goes into the event's own
    // data.
    game.GameCompleteAnalyticsEvent().Add(Engine::Action<Manager::EventDictionary&>([&raised](Manager::EventDictionary& data) {
        ++raised;
        data["Extra"] = Engine::Value(std::string("filled"));
    }));
    PlayTo(game, 2);
    game.StopGame(StopReason::Failed, "fell");
    EXPECT_EQ(raised, 1);
}

} // namespace
