/*
 * Drives the idle template's initialiser through its start-up frame by frame and checks what each
 * kind of session leaves behind. Create() or the Game scene supplies an initialiser, whose start
 * routine runs in a later frame: a first session waits there for the remote configuration, while a
 * session after MarkLaunched() sets up at once. MarkLaunched() therefore has to come before the
 * first step. The save manager serves as the sign that set-up has run, and the recorded calls of
 * the analytics SDK add up over all initialisers of one test.
 */
#include "template/idle/BaseTemplateInitialiser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StartupFixture.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "framework/core/scenemanagement/SceneManager.h"
#include "framework/core/managers/BaseManager.h"
#include "services/adverts/TemplateAdvertManager.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "template/idle/LogoSplash.h"
#include "template/idle/TemplatePiggyBankManager.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "template/idle/economy/MetaDataStorageIdle.h"
#include "template/idle/economy/MetaDataStorageIdleAsset.h"

namespace {

using namespace StartupTesting;
using Strings = std::vector<std::string>;

class StartupRoutine : public StartupFixture {};

TEST_F(StartupRoutine, FirstSessionWaitsForTheRemoteConfigurationUntilTheFrameItArrives) {
    const auto initialiser = Create();
    for (int frame = 1; frame <= 3; ++frame) {
        // Three frames of half a second make 1.5 s, short of the four-second limit, so the time
        // limit cannot end the wait within this loop.
        Engine::Application::Step(0.5);
        EXPECT_FALSE(initialiser->TemplateSaveGameManager()) << "still waiting in frame " << frame;
    }
    EXPECT_TRUE(initialiser->FirstSession());
    EXPECT_EQ(store.GetInt(Template::BaseTemplateInitialiser::LaunchedKey), 1);
    EXPECT_EQ(store.GetString(Template::BaseTemplateInitialiser::FirstSessionVersionKey), "1.0");
    // The SDK is initialised while the wait is still on, with "False" as its argument, and event
    // submission is off at that point.
    EXPECT_EQ(Engine::AnalyticsSdk::Calls().front(), (Engine::AnalyticsSdk::Call{"Initialize", {"False"}}));
    EXPECT_FALSE(Engine::AnalyticsSdk::EventSubmissionEnabled());

    Engine::RemoteConfiguration::Arrive("{}");
    Engine::Application::Step(0.5);
    EXPECT_TRUE(initialiser->TemplateSaveGameManager()) << "set up in the frame after the configuration arrived";
    EXPECT_EQ(initialiser->LogoSplash()->ShownVersionText(), "v1.0.1") << "activated";
    EXPECT_EQ(Engine::RemoteConfiguration::Updated().Count(), 1u) << "the wait unsubscribed: the experiment manager's subscription is left";
    EXPECT_EQ(SdkInitialisations(), 1);
}

TEST_F(StartupRoutine, FirstSessionWaitsFourSecondsOfUnscaledTimeAtMost) {
    // A time scale of 0 freezes scaled time, so the wait can end only by counting unscaled time.
    // No configuration arrives in this test, which leaves the time limit as the way out.
    Engine::Time::SetTimeScale(0.0f);
    const auto initialiser = Create();
    // Frame 1 checks at 0 s; frames 1 to 8 add half a second each; frame 9 finds 4 s.
    for (int frame = 1; frame <= 8; ++frame) {
        Engine::Application::Step(0.5);
        ASSERT_FALSE(initialiser->TemplateSaveGameManager()) << "frame " << frame;
    }
    Engine::Application::Step(0.5);
    EXPECT_TRUE(initialiser->TemplateSaveGameManager()) << "frozen game time does not stop the wait";
    EXPECT_TRUE(initialiser->FirstSession());
}

TEST_F(StartupRoutine, LaterSessionSetsUpInTheFirstFrameAndStillStartsTheSdkOnce) {
    MarkLaunched();
    const auto initialiser = Create();
    Engine::Application::Step(0.5);
    ASSERT_TRUE(initialiser->TemplateSaveGameManager());
    EXPECT_FALSE(initialiser->FirstSession());
    EXPECT_FALSE(store.HasKey(Template::BaseTemplateInitialiser::FirstSessionVersionKey)) << "written on a first session only";
    EXPECT_EQ(SdkInitialisations(), 1);
    ASSERT_TRUE(initialiser->RuntimeConfiguration());
    EXPECT_EQ(initialiser->DeepLinkScheme(), "kestruneairport");
    ASSERT_TRUE(initialiser->LogoSplash());
    EXPECT_EQ(initialiser->LogoSplash()->ShownVersionText(), "v1.0.1") << "shown at activation";
}

TEST_F(StartupRoutine, ManagersAreAcquiredInTheFixedOrder) {
    MarkLaunched();
    const auto initialiser = Create();
    Engine::Application::Step(0.5);
    Strings names;
    for (const Engine::Ref<Kestrune::BaseManager>& manager : initialiser->GetManagerImplementerList<Kestrune::BaseManager>())
        names.push_back(manager->GetType().Name());
    // The whole list must match, so a new manager has to be entered here at the position where it
    // is acquired. The experiment manager comes ahead of even the framework's managers.
    EXPECT_EQ(names, (Strings{"IdleTemplateExperimentManager", "ExecutionManager", "NotificationManager", "SceneManager", "AssetManager",
                              "DebugManager", "TemplateSaveGameManager", "CacheManager", "FileManager", "TemplateDataManager",
                              "TemplateUiManager", "TemplateAnalyticsManager", "GameExperimentManager", "SocialManager",
                              "ScreenCaptureManager", "KeyboardManager", "UiRenderTextureManager", "TemplateAdvertManager",
                              "UiSoundManager"}));
    EXPECT_FALSE(initialiser->PiggyBankManager()) << "the template data holds no piggy bank";
    EXPECT_FALSE(initialiser->GameManager()) << "no game manager without the game's initialiser";
}

/// A storage over the shipped economy data, which holds a piggy bank node.
class EconomyStorage : public Template::MetaDataStorageIdle {
    ENGINE_COMPONENT(EconomyStorage, Template::MetaDataStorageIdle)

public:
    void Use(const Engine::Ref<Kestrune::DataStorageAsset>& data) { asset = data; }
};

class StartupWithPiggyBank : public StartupFixture {
protected:
    // Sits on top of the base fixture's registry scope. TestIdleInitialiser is listed again beside
    // EconomyStorage because Create() still adds that type.
    Engine::Registry::Scope piggyBankScope{
        TemplateTesting::RegistryWith<TestIdleInitialiser, EconomyStorage>("Test.TestIdleInitialiser", "Test.EconomyStorage")};
};

TEST_F(StartupWithPiggyBank, TemplateDataHoldingAPiggyBankAcquiresItsManagerAfterTheSoundManager) {
    MarkLaunched();
    const auto initialiser = Create();
    // The storage and its data must be in place before the first Step: the managers are acquired
    // in that frame, and whether there is one for the piggy bank depends on what the template data
    // holds.
    const auto storage = initialiser->sceneObject()->AddComponent<EconomyStorage>();
    storage->Use(Engine::Resources::Load<Template::MetaDataStorageIdleAsset>("MetaData/EconomyData"));
    initialiser->templateMetaData = storage;
    Engine::Application::Step(0.5);
    const Engine::Ref<Template::TemplatePiggyBankManager> bank = initialiser->PiggyBankManager();
    ASSERT_TRUE(bank);
    const auto managers = initialiser->GetManagerImplementerList<Kestrune::BaseManager>();
    // The size is unsigned, so with a single manager size() - 2 would wrap round to a huge index.
    // The assertion ends the test before that.
    ASSERT_GE(managers.size(), 2u);
    EXPECT_EQ(managers[managers.size() - 2]->GetType().Name(), "UiSoundManager");
    EXPECT_EQ(managers.back()->GetType().Name(), "TemplatePiggyBankManager");
    EXPECT_DOUBLE_EQ(bank->PiggyBank(), 10.0) << "the economy data's starting amount";
}

TEST_F(StartupRoutine, TheGameSceneStartsUpAndLoadsItsAssetScene) {
    MarkLaunched();
    Engine::SceneRegistry::LoadSceneAsync("Game", Engine::LoadSceneMode::Single);
    // The limit of 600 frames at 1/60 s is ten seconds of engine time. Reaching it returns 600,
    // which the assertion below takes as a failure.
    const int frames = StepUntil([] {
        const auto initialisers = Initialisers();
        return !initialisers.empty() && initialisers.front()->AssetScene() != nullptr;
    });
    ASSERT_LT(frames, 600);
    const auto initialiser = Initialisers().front();
    EXPECT_EQ(initialiser->AssetScene()->Name(), "Airport");
    ASSERT_TRUE(initialiser->embeddedData);
    EXPECT_EQ(initialiser->CurrentExperiment()->Name, "Control 1");
    EXPECT_EQ(initialiser->ExperimentList().size(), 3u) << "two controls and the asset's experiment";
}

TEST_F(StartupRoutine, RestartKeepsTheSaveAndAdvertManagersAndDoesNotStartTheSdkAgain) {
    // The process starts with a first session; the configuration arrives at once.
    Engine::RemoteConfiguration::Arrive("{}");
    Engine::SceneRegistry::LoadSceneAsync("Game", Engine::LoadSceneMode::Single);
    // The restart is offered once the game is playable: its asset scene and that scene's assets loaded.
    ASSERT_LT(StepUntil([] {
                  return !Initialisers().empty() && Initialisers().front()->AssetScene() != nullptr && !Initialisers().front()->SceneManager()->Busy();
              }),
              600);
    const auto first = Initialisers().front();
    EXPECT_TRUE(first->FirstSession());
    const auto save = first->TemplateSaveGameManager();
    const auto adverts = first->AdvertManager();
    const auto analytics = first->AnalyticsManager();
    save->SetString("Unsaved", "kept in memory");

    first->Restart();
    ASSERT_LT(StepUntil([&first] {
                  // The first initialiser has an asset scene too, so it is left out; only a new
                  // one that has got that far ends the wait.
                  for (const auto& initialiser : Initialisers())
                      if (initialiser != first && initialiser->AssetScene() != nullptr) return true;
                  return false;
              }),
              600);
    const auto second = Initialisers().back();
    ASSERT_NE(second, first);
    // The first start has already written LaunchedKey to the same store, so this is a later
    // session although the test never calls MarkLaunched().
    EXPECT_FALSE(second->FirstSession());
    EXPECT_EQ(second->TemplateSaveGameManager(), save);
    EXPECT_EQ(second->AdvertManager(), adverts);
    EXPECT_FALSE(analytics) << "the other managers were shut down and acquired anew";
    EXPECT_TRUE(second->AnalyticsManager());
    EXPECT_EQ(save->GetString("Unsaved"), "kept in memory");
    // The call log is not reset between the two start-ups, so a count of 1 covers both: the first
    // made the call and the second did not repeat it.
    EXPECT_EQ(SdkInitialisations(), 1);
}

TEST_F(StartupRoutine, AFailedSetUpOffersTheCrashReportThroughTheSplash) {
    MarkLaunched();
    const auto initialiser = Create();
    Engine::Application::Step(0.5);
    const auto splash = initialiser->LogoSplash();
    ASSERT_TRUE(splash);
    ASSERT_TRUE(splash->bootError);
    EXPECT_FALSE(splash->bootError->activeSelf()) << "hidden until needed";
    // Calls the failure handler directly. Set-up itself has succeeded, so the splash and its
    // hidden error object already exist to be shown.
    initialiser->Fail(std::make_exception_ptr(Engine::InvalidOperationException("no data")));
    EXPECT_TRUE(splash->bootError->activeSelf());
    EXPECT_EQ(initialiser->CrashReportSubject(), "Crash report for Airport on Android (v1.0.1)");
    const std::string body = initialiser->CrashReportBody(std::make_exception_ptr(Engine::InvalidOperationException("no data")), "Managers");
    // With position 0, rfind can match only at the very start, so this is a prefix test; a marker
    // further into the body gives npos and fails.
    EXPECT_EQ(body.rfind("---DiagnosticStart---\n", 0), 0u) << "the save game's diagnostic export: " << body;
}

TEST_F(StartupRoutine, UnloadLogoSplashDestroysIt) {
    MarkLaunched();
    const auto initialiser = Create();
    Engine::Application::Step(0.5);
    const auto splash = initialiser->LogoSplash();
    ASSERT_TRUE(splash);
    initialiser->UnloadLogoSplash();
    // The local ref does not keep the splash alive: it turns false once the splash is destroyed,
    // which is checked after a frame has passed.
    Engine::Application::Step(0.5);
    EXPECT_FALSE(splash);
    EXPECT_FALSE(initialiser->LogoSplash());
    // Three more frames give the unload of unused assets time to run before the configuration is
    // checked.
    for (int frame = 0; frame < 3; ++frame) Engine::Application::Step(0.5);
    EXPECT_TRUE(initialiser->RuntimeConfiguration()) << "the unload of unused assets leaves the configuration the initialiser holds";
}

} // namespace
