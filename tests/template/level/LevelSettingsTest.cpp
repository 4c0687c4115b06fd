// The level-based flavour's player settings (sound, volume, mute, haptics, name), its records and
// the once-a-day review request, through the test game.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "LevelGameFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/lang/DateTime.h"
#include "engine/lang/TimeSpan.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/platform/Vibrator.h"
#include "engine/runtime/DeviceClock.h"
#include "framework/services/device/HapticFeedback.h"
#include "support/ExpectThrow.h"
#include "support/RecordingLogHandler.h"

namespace {

using namespace LevelTesting;
using MenuState = Manager::MenuState;
using StartReason = Manager::StartGameReason;

class LevelSettings : public LevelGameFixture {
protected:
    void SetUp() override {
        LevelGameFixture::SetUp();
        Play::allowContinue = false;
        Engine::Vibrator::ResetToDefaults();
    }
    // The vibrator, the haptic flag and the current platform are process-wide, and tests here
    // change all three, so they are put back before the base fixture finishes.
    void TearDown() override {
        Engine::Vibrator::ResetToDefaults();
        Kestrune::HapticFeedback::enabled = true;
        Engine::RuntimePlatformInfo::Reset();
        LevelGameFixture::TearDown();
    }
    /// The process ends without a save and starts again: only what reached the file is read back.
    LevelTestGame& Relaunch() {
        // The order matters. The store is opened again from its folder first, which drops unsaved
        // values, and only then is the launched mark written. The advert script is created after
        // ResetStandIns and switched off before the start. Callers go on with the returned
        // reference, since the earlier game belongs to the ended run.
        Engine::Application::Reset();
        store.Open(folder.Path());
        store.SetInt(Template::BaseTemplateInitialiser::LaunchedKey, 1);
        ResetStandIns();
        script = Engine::DataObject::CreateInstance<Engine::MediationSdkScript>();
        script->serviceAvailable = false;
        return StartToScene();
    }
    // What is actually audible, as opposed to game.Volume(), which is the stored value. Muting and
    // switching sound change this one and leave the stored one alone.
    static float Listener() { return Engine::AudioListener::volume(); }
    /// Stops the running game, which loads the main menu with `state`, and evaluates the request.
    static void EndWith(LevelTestGame& game, MenuState state) {
        game.StopGame(Manager::StopGameReason::Failed, "fell");
        // The stop evaluates its own result too. This second evaluation lets a test choose the
        // outcome, for example LevelComplete after a game that set no record.
        game.EvaluateDisplayRequest(state);
    }
};

// ---- Saved values ----

TEST_F(LevelSettings, DefaultsBeforeAnythingIsStored) {
    LevelTestGame& game = StartToScene();
    // Needed for the sound check: with the configuration switch off, SoundEnabled reads false
    // whatever is stored.
    game.RuntimeConfiguration()->gameSettings->enableSound = true;
    EXPECT_TRUE(game.SoundEnabled());
    EXPECT_TRUE(game.MusicEnabled());
    EXPECT_FLOAT_EQ(game.Volume(), 1.0f);
    EXPECT_TRUE(game.HapticEnabled());
    EXPECT_FALSE(game.Muted());
    EXPECT_EQ(game.PlayerName(), "");
    EXPECT_EQ(game.TotalGamesPlayed(), 0);
    EXPECT_TRUE(game.FirstPlay());
    EXPECT_FALSE(game.DebugMarketingMode());
    EXPECT_EQ(game.ReviewLastSeenDay(), 0);
    EXPECT_EQ(game.StreakDays(), 0);
    EXPECT_FALSE(game.LeaderboardVisible());
}

TEST_F(LevelSettings, SettingsAreStoredUnderTheirKeysAndTheSavingOnesSurviveARelaunchWithoutASave) {
    LevelTestGame& game = StartToScene();
    game.RuntimeConfiguration()->gameSettings->enableSound = true;
    game.SetSoundEnabled(false);
    game.SetMusicEnabled(false);
    game.SetVolume(0.25f);
    game.SetHapticEnabled(false);
    // Each read passes the opposite of the expected value as its fallback, so a missing key cannot
    // pass for a stored one.
    EXPECT_FALSE(Save().GetBoolean(Manager::SoundEnabledKey, true));
    EXPECT_FALSE(Save().GetBoolean(Manager::MusicEnabledKey, true));
    EXPECT_FLOAT_EQ(Save().GetFloat(Manager::VolumeKey, 1.0f), 0.25f);
    EXPECT_FALSE(Save().GetBoolean(Manager::HapticEnabledKey, true));
    // The four settings above only change the save in memory. Without this call the relaunch would
    // lose them and they would read as their defaults again.
    Save().Save();

    // These save at once: the relaunch below drops every change made after the last save.
    game.SetPlayerName("Ada");
    game.SetTotalGamesPlayed(3);
    game.SetDebugMarketingMode(true);
    game.SetReviewLastSeenDay(42);
    EXPECT_EQ(Save().GetString(Manager::PlayerNameKey), "Ada");
    EXPECT_TRUE(Save().GetBoolean(Manager::DebugMarketingKey, false));
    EXPECT_EQ(Save().GetInt(Manager::ReviewLastSeenDayKey, 0), 42);

    LevelTestGame& again = Relaunch();
    // Read from the save and not through SoundEnabled, because the relaunched game has a new
    // configuration without the switch set above, and a false from there would say nothing about
    // the stored value.
    EXPECT_FALSE(Save().GetBoolean(Manager::SoundEnabledKey, true));
    EXPECT_FALSE(again.MusicEnabled());
    EXPECT_FLOAT_EQ(again.Volume(), 0.25f);
    EXPECT_FALSE(again.HapticEnabled());
    EXPECT_EQ(again.PlayerName(), "Ada");
    EXPECT_EQ(again.TotalGamesPlayed(), 3);
    EXPECT_FALSE(again.FirstPlay());
    EXPECT_TRUE(again.DebugMarketingMode());
    EXPECT_EQ(again.ReviewLastSeenDay(), 42);
}

TEST_F(LevelSettings, AStoredVolumeOutsideTheRangeIsClampedOrReplacedWithALog) {
    LevelTestGame& game = StartToScene();
    struct Row {
        float stored;
        float read;
    };
    const Row rows[] = {{0.5f, 0.5f},
                        {0.0f, 0.0f},
                        {-0.5f, 0.0f},
                        {7.0f, 1.0f}};
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    for (const Row& row : rows) {
        // Written straight into the save, because SetVolume refuses such values. The ends of the
        // range count as valid: 0.0 comes back unchanged and without a warning, while -0.5 becomes
        // 0 and 7 becomes 1.
        Save().SetFloat(Manager::VolumeKey, row.stored);
        EXPECT_FLOAT_EQ(game.Volume(), row.read) << row.stored;
    }
    Strings warnings;
    // Other messages may be logged meanwhile, so only those about the volume are kept. Each of the
    // two bad rows is read once and must warn once.
    for (const std::string& text : log.Texts())
        if (text.find("volume") != std::string::npos) warnings.push_back(text);
    EXPECT_EQ(warnings, (Strings{"Warning: The stored volume -0.500000 is outside 0..1; using 0",
                                 "Warning: The stored volume 7.000000 is outside 0..1; using 1"}));
}

TEST_F(LevelSettings, AVolumeOutsideTheRangeIsRefusedAndNothingIsStored) {
    LevelTestGame& game = StartToScene();
    // A value other than the default of 1, so that "unchanged" can be told from "reset" after each
    // refusal.
    game.SetVolume(0.5f);
    struct Row {
        float bad;
        const char* message;
    };
    const Row rows[] = {{-0.1f, "The volume must be between 0 and 1, was -0.100000"},
                        {1.5f, "The volume must be between 0 and 1, was 1.500000"},
                        {std::numeric_limits<float>::quiet_NaN(), "The volume must be between 0 and 1, was nan"}};
    for (const Row& row : rows) {
        TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { game.SetVolume(row.bad); }, row.message, "value");
        EXPECT_FLOAT_EQ(game.Volume(), 0.5f);
        EXPECT_FLOAT_EQ(Listener(), 0.5f);
    }
}

// ---- Sound and mute ----

TEST_F(LevelSettings, SwitchingSoundOnSetsTheListenerToFullAndOffToSilence) {
    LevelTestGame& game = StartToScene();
    game.SetVolume(0.3f);
    EXPECT_FLOAT_EQ(Listener(), 0.3f);
    game.SetSoundEnabled(true);
    EXPECT_FLOAT_EQ(Listener(), 1.0f) << "not the stored volume";
    game.SetSoundEnabled(false);
    EXPECT_FLOAT_EQ(Listener(), 0.0f);
    EXPECT_FALSE(game.SoundEnabled());
}

TEST_F(LevelSettings, AVolumeSetWhileMutedIsStoredAndLeavesTheListener) {
    LevelTestGame& game = StartToScene();
    game.SetVolume(0.8f);
    game.SetMuted(true);
    // The level is captured instead of written as a number, because the point is that neither the
    // new volume nor switching sound on moves it.
    const float muted = Listener();
    game.SetVolume(0.4f);
    EXPECT_FLOAT_EQ(Listener(), muted);
    EXPECT_FLOAT_EQ(game.Volume(), 0.4f);
    game.SetSoundEnabled(true);
    EXPECT_FLOAT_EQ(Listener(), muted) << "sound switched on while muted stays silent";
}

TEST_F(LevelSettings, MutingSilencesTheListenerAndUnmutingRestoresTheStoredVolume) {
    LevelTestGame& game = StartToScene();
    game.RuntimeConfiguration()->gameSettings->enableSound = true;
    game.SetVolume(0.6f);
    game.SetMuted(true);
    EXPECT_FLOAT_EQ(Listener(), 0.0f);
    game.SetMuted(false);
    EXPECT_FLOAT_EQ(Listener(), 0.6f);
}

TEST_F(LevelSettings, SoundSwitchedOffByTheConfigurationReadsOffAndSilencesTheListener) {
    LevelTestGame& game = StartToScene();
    game.SetSoundEnabled(true);
    game.RuntimeConfiguration()->gameSettings->enableSound = false;
    EXPECT_FALSE(game.SoundEnabled()) << "whatever is stored";
    EXPECT_TRUE(Save().GetBoolean(Manager::SoundEnabledKey, false));
    // The getter follows the configuration at once, but the listener keeps its level until the
    // stored settings are applied again. The stored true is untouched, so allowing sound again
    // would bring the player's choice back.
    game.ApplyStoredSettings();
    EXPECT_FLOAT_EQ(Listener(), 0.0f);
}

// ---- Haptics ----

TEST_F(LevelSettings, AHapticChangeSetsThePlatformFlagAndVibratesOnlyWhenItChanges) {
    LevelTestGame& game = StartToScene();
    // Brings the platform flag in line with the stored value first, so the next call really
    // assigns the current value.
    game.ApplyStoredSettings();
    EXPECT_TRUE(Kestrune::HapticFeedback::enabled);
    game.SetHapticEnabled(true);
    EXPECT_TRUE(Engine::Vibrator::Calls().empty()) << "assigning the current value does not vibrate";

    // The flag is changed before the confirming vibration is tried. Switching off therefore stays
    // silent, and switching on gives exactly one vibration.
    game.SetHapticEnabled(false);
    EXPECT_FALSE(Kestrune::HapticFeedback::enabled);
    EXPECT_TRUE(Engine::Vibrator::Calls().empty()) << "haptics are off before the confirmation";
    game.SetHapticEnabled(true);
    EXPECT_TRUE(Kestrune::HapticFeedback::enabled);
    EXPECT_EQ(Engine::Vibrator::Calls().size(), 1u) << "switched on: one selection vibration";
}

// ---- Player name ----

TEST_F(LevelSettings, APlayerNameIsStoredWholeWithoutAMaximum) {
    LevelTestGame& game = StartToScene();
    // A maximum of 0 means no limit, not an empty name.
    EXPECT_EQ(game.MaximumPlayerNameLength(), 0);
    game.SetPlayerName("Bartholomew Zoë 日本語");
    EXPECT_EQ(game.PlayerName(), "Bartholomew Zoë 日本語");
}

TEST_F(LevelSettings, APlayerNameIsCutToTheMaximumInWholeCharacters) {
    Play::maximumNameLength = 5;
    LevelTestGame& game = StartToScene();
    struct Row {
        const char* entered;
        const char* stored;
    };
    // The limit counts characters, not bytes. The first five characters of "Zoë日本語!" take 2 + 2 +
    // 3 + 3 = 10 bytes in UTF-8; a cut after five bytes would end inside the fourth character.
    for (const Row& row : {Row{"Bartholomew", "Barth"}, Row{"Zoë日本語!", "Zoë日本"}, Row{"Ada", "Ada"}}) {
        game.SetPlayerName(row.entered);
        EXPECT_EQ(game.PlayerName(), row.stored) << row.entered;
    }
}

// ---- Review request ----

TEST_F(LevelSettings, RequestDayCountsWholeLocalDaysSince1970) {
    LevelTestGame& game = StartToScene();
    const std::int32_t today = game.RequestDay();
    const std::int64_t ticks = Engine::DateTime::Now().Ticks() - Engine::DateTime::UnixEpochTicks;
    // Integer division drops the part of the day already gone, so the number stays the same until
    // local midnight. Advancing by 86,400 seconds, one full day, must raise it by exactly 1.
    EXPECT_EQ(today, static_cast<std::int32_t>(ticks / Engine::TimeSpan::TicksPerDay));
    Engine::DeviceClock::Advance(86'400.0);
    EXPECT_EQ(game.RequestDay(), today + 1);
}

TEST_F(LevelSettings, AQualifyingResultIsRecordedOnceAndNotAgainThatDay) {
    LevelTestGame& game = StartToScene();
    // With no minimum of games, a single one is enough to qualify, leaving the result and the day
    // as the only conditions.
    Remote(Experiments().AppReviewMinimumGamePlays(), "0");
    PlayTo(game, 5);
    EndWith(game, MenuState::NewRecord);
    EXPECT_EQ(game.ReviewLastSeenDay(), 0) << "nothing recorded before the next start";
    // Evaluating only marks the request as due; this call stores today's day and uses the mark up.
    // The next call therefore returns false, and a later qualifying result on the same day is
    // turned down by the stored day.
    EXPECT_TRUE(game.DisplayRequest());
    EXPECT_EQ(game.ReviewLastSeenDay(), game.RequestDay());
    EXPECT_FALSE(game.DisplayRequest()) << "a trigger is recorded once";

    Frames(2);
    PlayTo(game, 9);
    EndWith(game, MenuState::LevelComplete);
    EXPECT_FALSE(game.DisplayRequest()) << "seen today";

    Engine::DeviceClock::Advance(86'400.0);
    Frames(2);
    PlayTo(game, 1);
    // A score of 1 is no record after 9, so the completed level passed in is what qualifies once
    // the day has changed.
    EndWith(game, MenuState::LevelComplete);
    EXPECT_TRUE(game.DisplayRequest()) << "a new day";
    EXPECT_EQ(game.ReviewLastSeenDay(), game.RequestDay());
}

TEST_F(LevelSettings, TheStopEvaluatesTheRequestAndTheNextStartRecordsIt) {
    LevelTestGame& game = StartToScene();
    Remote(Experiments().AppReviewMinimumGamePlays(), "0");
    PlayTo(game, 5);
    game.StopGame(Manager::StopGameReason::Failed, "fell");
    EXPECT_EQ(game.ReviewLastSeenDay(), 0);
    Frames(2);
    // No DisplayRequest call is made here: starting the second game has to make it. The first
    // game's 5 counts as a new record because no score was stored before.
    PlayTo(game, 1);
    EXPECT_EQ(game.ReviewLastSeenDay(), game.RequestDay()) << "a new record, recorded at the next start";
}

TEST_F(LevelSettings, OnlyARecordOrACompletedLevelPastTheMinimumsQualifies) {
    LevelTestGame& game = StartToScene();
    Remote(Experiments().AppReviewMinimumGamePlays(), "0");
    for (const MenuState state : {MenuState::NoRecord, MenuState::Launch, MenuState::FirstLaunch, MenuState::None}) {
        game.EvaluateDisplayRequest(state);
        EXPECT_FALSE(game.DisplayRequest()) << static_cast<int>(state);
    }

    Remote(Experiments().AppReviewMinimumGamePlays(), "2");
    Remote(Experiments().AppReviewMinimumHighScore(), "10");
    Remote(Experiments().AppReviewMinimumLevel(), "3");
    struct Row {
        std::int32_t plays, highScore, level;
        bool qualifies;
    };
    // The minimums are 2 games, a high score of 10 and level 3. The first row meets each exactly,
    // which is enough, and each of the next three falls one short in a single column, so every
    // condition is seen to refuse by itself.
    const Row rows[] = {{2, 10, 3, true}, {1, 10, 3, false}, {2, 9, 3, false}, {2, 10, 2, false}, {5, 50, 9, true}};
    for (const Row& row : rows) {
        game.SetTotalGamesPlayed(row.plays);
        Save().SetInt(Manager::HighScoreKey, row.highScore);
        game.SetLevel(row.level);
        // A row that qualifies records today, and every later row would then be refused as already
        // seen. Resetting the day keeps the rows independent of their order.
        game.SetReviewLastSeenDay(0);
        game.EvaluateDisplayRequest(MenuState::LevelComplete);
        EXPECT_EQ(game.DisplayRequest(), row.qualifies) << row.plays << " " << row.highScore << " " << row.level;
    }

    // The values of the last row are still in place and pass all the minimums, and the day is
    // reset again, so only this switch can cause the refusal.
    game.RuntimeConfiguration()->gameSettings->disableReview = true;
    game.SetReviewLastSeenDay(0);
    game.EvaluateDisplayRequest(MenuState::NewRecord);
    EXPECT_TRUE(game.ReviewDisabled());
    EXPECT_FALSE(game.DisplayRequest()) << "disabled by the configuration";
}

// ---- Accessors ----

TEST_F(LevelSettings, TheLeaderboardIdDependsOnThePlatform) {
    LevelTestGame& game = StartToScene();
    game.RuntimeConfiguration()->googleLeaderboardId = "board-7";
    EXPECT_EQ(game.ScoreLeaderboardId(), "");
    Engine::RuntimePlatformInfo::SetCurrent(Engine::RuntimePlatform::Android);
    EXPECT_EQ(game.ScoreLeaderboardId(), "board-7");
    Engine::RuntimePlatformInfo::SetCurrent(Engine::RuntimePlatform::IPhonePlayer);
    const std::string id = game.ScoreLeaderboardId();
    // Checked before the substr below: with fewer than six characters the unsigned subtraction
    // would wrap round and substr would throw.
    ASSERT_GE(id.size(), 6u);
    EXPECT_EQ(id.substr(id.size() - 6), ".score");
}

TEST_F(LevelSettings, ExperimentVariablesAndAGameWithoutAStore) {
    LevelTestGame& game = StartToScene();
    Remote(Experiments().GameMultiplier2(), "2.5");
    Remote(Experiments().GameLimit3(), "12");
    EXPECT_DOUBLE_EQ(game.GameExperimentMultiplier2(), 2.5);
    EXPECT_EQ(game.GameExperimentLimit3(), 12);
    EXPECT_FALSE(game.StoreManager());
    // Without a store the currency is -1, so it can be told from an empty balance of 0; the
    // environment likewise has no value rather than an empty id.
    EXPECT_EQ(game.Currency(), -1);
    EXPECT_EQ(game.SelectedEnvironmentId(), std::nullopt);
}

} // namespace
