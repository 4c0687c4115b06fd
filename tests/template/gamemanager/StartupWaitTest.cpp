/*
 * Drives a game manager from its creation to the first playable frame and checks what holds it
 * back on the way: the advert service's answer, the consent panel, or neither. The script and the
 * stored preferences that shape a start are set before Start(), which applies the script and
 * creates the initialiser; frames are then stepped by hand. Counters and times come from the
 * static fields of Seen, which the test's manager fills and the fixture clears before each test.
 * The shutdown tests interrupt the wait and compare with a live manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameManagerFixture.h"
#include "engine/platform/MediationSdk.h"
#include "support/ParamName.h"
#include "template/idle/TemplateSaveGameManager.h"

namespace {

using namespace GameManagerTesting;
using Mode = Template::BasicTemplateGameManager::GdprMode;
using Consent = Engine::MediationConsentDialogState;

class StartupWait : public GameManagerFixture {};

// ---- To the first playable frame ----

struct FirstFrameRow {
    const char* name;
    bool serviceAvailable;
    // Matters only while the service is available: the first row has Consent::Applies without a
    // service and still expects no panel.
    Consent consent;
    /// The player went through the consent panel before, rejecting personalised adverts.
    bool consentCompleted;
    /// SetupScene comes this many frames after the routine started; -1: not checked.
    int setupSceneFramesAfterStart;
};

class FirstPlayableFrame : public StartupWait, public ::testing::WithParamInterface<FirstFrameRow> {};

// Covers the starts that need no answer from the player. Each must set up the scene once, finish
// loading in that same frame and go on running without repeating the routine.
TEST_P(FirstPlayableFrame, SetupSceneOnceThenTheSplashGoesInThatFrame) {
    const FirstFrameRow& row = GetParam();
    script->serviceAvailable = row.serviceAvailable;
    script->consentState = row.consent;
    // Both values have to be in the store before the start; the 0 is the rejected adverts choice
    // that must later reach the SDK.
    if (row.consentCompleted) {
        store.SetInt("IdleGameManager_GDPR", 1);
        store.SetInt("IdleGameManager_GDPRAds", 0);
    }
    ASSERT_TRUE(StartToFirstPlayableFrame());
    TestGameManager& game = *initialiser->Game();

    EXPECT_EQ(Seen::setupSceneCalls, 1);
    EXPECT_EQ(Seen::setupSceneName, "Airport") << "the asset scene is handed on";
    // Recorded inside SetupScene, because the splash has already been removed by the time the test
    // can look.
    EXPECT_TRUE(Seen::splashAtSetupScene);
    EXPECT_FALSE(initialiser->LogoSplash()) << "removed at the end of start-up";
    EXPECT_EQ(Seen::loadCompleteFrame, Seen::setupSceneFrame) << "the first playable frame is the SetupScene frame";
    EXPECT_EQ(Seen::loadCompleteCalls, 1);
    EXPECT_FALSE(Seen::gdprOpenedTime) << "no consent panel";
    EXPECT_FALSE(game.ShowingGdpr());
    EXPECT_FALSE(game.WaitingForInitialise());
    if (row.setupSceneFramesAfterStart >= 0) {
        // For "NoAdvertService" the difference is 1: with nothing to wait for, the scene is set up
        // in the very next frame.
        EXPECT_EQ(Seen::setupSceneFrame - Seen::assetLoadingCompleteFrame, row.setupSceneFramesAfterStart);
    }
    EXPECT_EQ(game.AdvertsSupported(), row.serviceAvailable);
    EXPECT_EQ(game.LoadedScenePanels(), (std::vector<std::string>{"uiscene_busy", "uiscene_overlay"}));
    if (row.consentCompleted) {
        EXPECT_FALSE(Engine::MediationSdk::HasUserConsent()) << "the stored choice reached the advert service";
    }
    for (int frame = 0; frame < 30; ++frame) Engine::Application::Step(1.0 / 60.0);
    EXPECT_EQ(Seen::setupSceneCalls, 1) << "the routine does not run again";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FirstPlayableFrame,
    ::testing::Values(FirstFrameRow{"NoAdvertService", false, Consent::Applies, false, 1},
                      FirstFrameRow{"ConsentDoesNotApply", true, Consent::DoesNotApply, false, -1},
                      FirstFrameRow{"ConsentAppliesAndWasCompleted", true, Consent::Applies, true, -1}),
    TestSupport::RowName{});

// The advert wait ends after one second, but the wait for the player has no end. The 600
// one-second frames below go far beyond the first limit to show the difference.
TEST_F(StartupWait, AFirstStartInAConsentRegionWaitsForTheConsentPanelWithoutLimit) {
    script->consentState = Consent::Applies;
    TestGameManager& game = Start();
    StepUntil([&game] { return game.ShowingGdpr(); });
    ASSERT_TRUE(game.ShowingGdpr());
    EXPECT_EQ(game.GdprPanelMode(), Mode::BasicWelcome);

    // Ten minutes of frames: the player has not answered.
    for (int frame = 0; frame < 600; ++frame) Engine::Application::Step(1.0);
    EXPECT_EQ(Seen::setupSceneCalls, 0);
    EXPECT_TRUE(initialiser->LogoSplash());
    EXPECT_TRUE(game.WaitingForInitialise());

    // Closes the panel without a choice having been made; the routine then has five frames to
    // finish.
    game.CloseGdpr();
    StepUntil([&game] { return game.LoadCompleted(); }, 5);
    EXPECT_EQ(Seen::setupSceneCalls, 1);
    EXPECT_FALSE(initialiser->LogoSplash());
}

struct SlowServiceRow {
    const char* name;
    const char* locale;
    bool consentPanel;
};

class SlowAdvertService : public StartupWait, public ::testing::WithParamInterface<SlowServiceRow> {};

// With no answer from the service, the device's region decides whether the consent panel opens,
// and this happens only after the full one-second wait.
TEST_P(SlowAdvertService, WaitsOneSecondThenAsksTheDeviceRegion) {
    const SlowServiceRow& row = GetParam();
    Region(row.locale);
    script->answerAtOnce = false; // activation never answers
    // Frames of 0.1 seconds set the precision of the measured waits: the limit can be overrun by
    // about one frame.
    TestGameManager& game = Start(0.1);
    StepUntil([&game] { return game.ShowingGdpr() || game.LoadCompleted(); }, 100, 0.1);
    if (row.consentPanel) {
        ASSERT_TRUE(Seen::gdprOpenedTime);
        const float waited = *Seen::gdprOpenedTime - Seen::assetLoadingCompleteTime;
        // The small tolerance absorbs rounding in the difference of two float times.
        EXPECT_GE(waited, 1.0f - 1e-4f);
        EXPECT_LT(waited, 1.15f) << "gives up in the first frame at or after the limit";
        EXPECT_EQ(Seen::setupSceneCalls, 0);
        game.CloseGdpr();
        StepUntil([&game] { return game.LoadCompleted(); }, 5, 0.1);
    } else {
        EXPECT_FALSE(Seen::gdprOpenedTime);
        const float waited = game.GameStartTime() - Seen::assetLoadingCompleteTime;
        EXPECT_GE(waited, 1.0f - 1e-4f);
        // Wider than the 1.15 of the other branch, leaving room for one more 0.1-second frame
        // before the scene is set up.
        EXPECT_LT(waited, 1.25f);
    }
    EXPECT_EQ(Seen::setupSceneCalls, 1);
    EXPECT_FALSE(Adverts().Activated()) << "start-up went on without the advert service";
}

INSTANTIATE_TEST_SUITE_P(Rows, SlowAdvertService,
                         ::testing::Values(SlowServiceRow{"ConsentRegion", "de_DE", true}, SlowServiceRow{"OtherRegion", "en_US", false}),
                         TestSupport::RowName{});

TEST_F(StartupWait, GameStartTimeIsTheTimeOfTheSetupSceneCall) {
    script->consentState = Consent::Applies;
    TestGameManager& game = Start();
    StepUntil([&game] { return game.ShowingGdpr(); });
    // Five frames of one second put more than five seconds between the end of asset loading and
    // the game's start, which the last expectation relies on.
    for (int frame = 0; frame < 5; ++frame) Engine::Application::Step(1.0);
    const float closedAt = Engine::Time::realtimeSinceStartup();
    game.CloseGdpr();
    StepUntil([&game] { return game.LoadCompleted(); }, 5);
    EXPECT_GT(game.GameStartTime(), closedAt);
    EXPECT_GT(game.GameStartTime() - Seen::assetLoadingCompleteTime, 5.0f);
}

TEST_F(StartupWait, AFailingSetupSceneReachesTheInitialiserAndTheSplashStays) {
    script->serviceAvailable = false;
    TestGameManager& game = Start();
    // The manager exists only after Start(), so the flag is set here, before any frame that could
    // reach SetupScene.
    game.throwInSetupScene = true;
    // The counter is raised before the exception is thrown, so it can be waited on even though the
    // call fails.
    StepUntil([] { return Seen::setupSceneCalls > 0; });
    Engine::Application::Step(1.0 / 60.0);
    ASSERT_EQ(Seen::setupSceneCalls, 1);
    EXPECT_EQ(Seen::loadCompleteCalls, 0);
    EXPECT_FALSE(game.LoadCompleted());
    EXPECT_FALSE(game.WaitingForInitialise());
    ASSERT_TRUE(initialiser->LogoSplash()) << "the splash stays to offer the crash report";
    ASSERT_TRUE(initialiser->LogoSplash()->bootError);
    EXPECT_TRUE(initialiser->LogoSplash()->bootError->activeSelf()) << "the crash-report box is offered";
    // The failure was thrown on, out of the routine.
    ASSERT_FALSE(Engine::Application::Errors().empty());
    EXPECT_NE(Engine::Application::Errors().back().message.find("The airport director is missing"), std::string::npos);
    // The fixture's TearDown turns each remaining engine error into a test failure, so the
    // expected one is removed here.
    Engine::Application::ClearErrors();
}

// ---- Shutdown during the wait ----

struct ShutdownRow {
    const char* name;
    bool shutDown;
};

class ShutdownDuringTheWait : public StartupWait, public ::testing::WithParamInterface<ShutdownRow> {};

// The "Live" row is the control: the same steps must show the actions running, or their absence
// after a shutdown would prove nothing.
TEST_P(ShutdownDuringTheWait, LeavesNothingRegisteredWithTheAdvertManager) {
    const bool shutDown = GetParam().shutDown;
    script->consentState = Consent::Applies;
    // A device with ad tracking limited: the identifier-ready action withdraws the advert consent.
    Engine::AdvertisingIdentifierPlugin::SetAnswers({Engine::PluginAnswer{"OnLimited", "limited-id"}});
    TestGameManager& game = Start();
    StepUntil([&game] { return game.ShowingGdpr(); });
    ASSERT_TRUE(game.ShowingGdpr());
    // Removed from the preference store and the save manager alike, so that the key can be there
    // later only if the action has written it again.
    store.DeleteKey("IdleGameManager_GDPRAds");
    initialiser->TemplateSaveGameManager()->DeleteKey("IdleGameManager_GDPRAds");

    if (shutDown) game.Shutdown();
    // The advert manager outlives the game manager; its identifier is refreshed on resume.
    Engine::Application::Pause(true);
    Engine::Application::Pause(false);
    for (int frame = 0; frame < 10; ++frame) Engine::Application::Step(1.0 / 60.0);
    EXPECT_EQ(initialiser->TemplateSaveGameManager()->HasKey("IdleGameManager_GDPRAds"), !shutDown)
        << "the identifier-ready action ran only while the game manager lived";
    Template::TemplateAdvertManager& adverts = Adverts();
    // A bound action is found by its method and its object together, so this asks about this very
    // manager and not about other listeners.
    EXPECT_EQ(adverts.AdvertVisiblityHasChanged().Contains(
                  Engine::Action<bool>::Bind<&Template::BasicTemplateGameManager::OnAdvertVisible>(&game)),
              !shutDown);
    EXPECT_EQ(adverts.AdvertHasBecomeAvailable().Contains(
                  Engine::Action<Template::BasicTemplateGameManager::AdType, bool>::Bind<
                      &Template::BasicTemplateGameManager::OnAdvertManagerAdvertAvailable>(&game)),
              !shutDown);

    // Ends the wait in both rows; only the live manager's routine may then go on to SetupScene.
    game.CloseGdpr();
    for (int frame = 0; frame < 10; ++frame) Engine::Application::Step(1.0 / 60.0);
    EXPECT_EQ(Seen::setupSceneCalls, shutDown ? 0 : 1) << "a shut-down manager's routine does not go on";
    EXPECT_EQ(game.WaitingForInitialise(), false);
}

TEST_P(ShutdownDuringTheWait, TheQueuedActivationCompletionDoesNothingAfterShutdown) {
    const bool shutDown = GetParam().shutDown;
    // The activation's answer is held back until Deliver() is called, which leaves time to shut
    // the manager down in between.
    script->answerAtOnce = false;
    script->consentState = Consent::DoesNotApply;
    TestGameManager& game = Start();
    // Rewarded videos requested for real, so that the completion's requests reach the SDK.
    Remote(Experiments().BypassRewardedVideos(), "False");
    Engine::Application::Step(1.0 / 60.0);
    ASSERT_FALSE(Adverts().Activated());
    // Loads made before the shutdown do not count; only an increase over this number shows that
    // the completion requested adverts.
    const int loadsBefore = SdkCalls("LoadRewarded");

    if (shutDown) game.Shutdown();
    // Each round delivers the waiting answers and then steps a frame, so that requests caused by
    // one answer can be answered in the next round.
    for (int round = 0; round < 5; ++round) {
        Engine::MediationSdk::Deliver();
        Engine::Application::Step(1.0 / 60.0);
    }
    // The advert manager completes its activation in both rows; what the shutdown stops is the
    // game manager's reaction to it.
    ASSERT_TRUE(Adverts().Activated());
    EXPECT_EQ(SdkCalls("LoadRewarded") > loadsBefore, !shutDown) << "the completion requests adverts only for a live manager";
}

INSTANTIATE_TEST_SUITE_P(Rows, ShutdownDuringTheWait, ::testing::Values(ShutdownRow{"Live", false}, ShutdownRow{"ShutDown", true}),
                         TestSupport::RowName{});

TEST_F(StartupWait, OnAFirstSessionTheChangelogVersionIsTheRunningOne) {
    // The fixture's SetUp stores this key to imitate a later session; deleting it before Start()
    // turns the run into a first one.
    store.DeleteKey(Template::BaseTemplateInitialiser::LaunchedKey);
    script->serviceAvailable = false;
    TestGameManager& game = Start();
    EXPECT_EQ(game.SaveGameManager()->GetString(Template::BasicTemplateGameManager::ChangelogVersionNumberKey), "1.0");
}

} // namespace
