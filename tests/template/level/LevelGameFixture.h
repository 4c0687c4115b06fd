#pragma once
// The level-based flavour's test game: an initialiser and a game manager of its own, played on a
// data folder made of the shipped assets with the test game's panels and asset scene laid over them
// (tests/data/template/level), the advertising SDK stand-in scripted per test.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/AdvertisingIdentifierPlugin.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/DeviceLocale.h"
#include "engine/platform/MediationSdk.h"
#include "engine/platform/RemoteConfiguration.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "framework/services/locale/Locale.h"
#include "services/adverts/TemplateAdvertManager.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "services/configuration/RuntimeConfiguration.h"
#include "services/experiments/TemplateExperimentManager.h"
#include "support/LoggerStateGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestData.h"
#include "support/TestEngine.h"
#include "template/TemplateTestRegistry.h"
#include "template/idle/GameSettingsConfiguration.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "template/idle/ui/UiDataPanelBusy.h"
#include "template/level/TemplateGameManager.h"
#include "template/level/TemplateGameManagerPanels.h"
#include "template/level/TemplateInitialiser.h"
#include "template/level/store/StoreFixture.h"

namespace LevelTesting {

using Manager = Template::TemplateGameManager;
using Strings = std::vector<std::string>;

/// What the test game did, in order, and how the test sets it up.
struct Play {
    // Static, because the engine creates the components itself and a test has no constructor
    // through which to pass settings or a log.
    static inline Strings log;
    static inline bool allowContinue = true;
    static inline Manager::ContinueButton buttons = Manager::ContinueButton::Continue;
    // This switch and the next two are copied during Configure, so they have to be set before
    // Start; a later change does not reach the game settings.
    static inline bool autoStart = false;
    static inline bool autoRestart = false;
    static inline bool allowBonus = false;
    static inline bool throwOnStart = false;
    /// The test game acquires a store (StoreTesting::TestStore) right after its game manager.
    static inline bool withStore = false;
    /// Sets the store's products and class settings as it is acquired, before anything reads them.
    static inline std::function<void(StoreTesting::TestStore&)> configureStore;
    /// Changes the runtime configuration's game settings as the initialiser configures them.
    static inline std::function<void(Template::GameSettingsConfiguration&)> configureSettings;
    static inline bool leaderboardVisible = false;
    static inline std::int32_t maximumNameLength = 0;
    // Statics outlive a test, so SetUp calls this each time. Clearing the two functions also drops
    // lambdas that may refer to an earlier test's local variables.
    static void Reset() {
        log.clear();
        allowContinue = true;
        buttons = Manager::ContinueButton::Continue;
        autoStart = autoRestart = allowBonus = throwOnStart = withStore = false;
        configureStore = nullptr;
        configureSettings = nullptr;
        leaderboardVisible = false;
        maximumNameLength = 0;
    }
};

/// The test game's manager: records its hooks.
class LevelTestGame : public Template::TemplateGameManager {
    ENGINE_COMPONENT(LevelTestGame, Template::TemplateGameManager)

public:
    void AddExtraLife() override { Play::log.push_back("extra life"); }
    // Read at each call, so a test may change it after the game has started.
    bool ContinueGameAllowed() const override { return Play::allowContinue; }
    ContinueButton ContinueButtonsState() const override { return Play::buttons; }
    void LoadAssets(const HandlePtr&) override { Play::log.push_back("load assets"); }
    void LoadAssetsAfterScene(const ScenePtr&, const HandlePtr&) override { Play::log.push_back("load assets after scene"); }
    void SetupScene(const ScenePtr&) override { Play::log.push_back("setup scene"); }
    void StartGame(StartGameReason reason) override {
        // Thrown before the entry is written, so a failed start leaves no "start" line in the log.
        if (Play::throwOnStart) throw Engine::InvalidOperationException("The level is missing");
        Play::log.push_back("start " + std::to_string(static_cast<int>(reason)));
    }
    // The reason is logged as its number; a stop with Failed gives "reset 0".
    void ResetGame(StopGameReason reason) override { Play::log.push_back("reset " + std::to_string(static_cast<int>(reason))); }
    void OnMainMenuLoad() override { Play::log.push_back("main menu"); }
    bool LeaderboardVisible() const override { return Play::leaderboardVisible; }
    std::int32_t MaximumPlayerNameLength() const override { return Play::maximumNameLength; }
    void DisplayLeaderboard() override { Play::log.push_back("leaderboard"); }
    /// The application's pause, as the engine reports it.
    void ApplicationPause(bool paused) { OnPause(paused); }
};

/// The test game's initialiser: asset scene "LevelTestGame", advert units, the game settings of the test.
class LevelTestInitialiser : public Template::TemplateInitialiser {
    ENGINE_COMPONENT(LevelTestInitialiser, Template::TemplateInitialiser)

public:
    // Set in the constructor, so the name is in place before the initialiser's start-up runs.
    LevelTestInitialiser() { assetSceneName = "LevelTestGame"; }
    // Empty until AcquireGameManagers has run, which is why Start steps frames before using it.
    Engine::Ref<LevelTestGame> Game() const { return game; }
    // Stays empty unless Play::withStore was set before the start.
    Engine::Ref<StoreTesting::TestStore> Store() const { return store; }

protected:
    void Configure() override {
        const Engine::Ref<Template::RuntimeConfiguration> configuration = RuntimeConfiguration();
        // Without a runtime configuration there is nothing to fill in; its two parts are checked
        // separately, so one can be missing without the other being skipped.
        if (!configuration) return;
        if (configuration->advertConfiguration) {
            configuration->advertConfiguration->interstitialIdAndroid = "fs-1";
            configuration->advertConfiguration->rewardedIdAndroid = "rv-1";
            configuration->advertConfiguration->bannerIdAndroid = "bn-1";
        }
        if (configuration->gameSettings) {
            configuration->gameSettings->autoStartGame = Play::autoStart;
            configuration->gameSettings->autoRestartGame = Play::autoRestart;
            configuration->gameSettings->allowBonus = Play::allowBonus;
            // Runs last, so a test's own function can override the three switches set above it.
            if (Play::configureSettings) Play::configureSettings(*configuration->gameSettings);
        }
    }
    Engine::Ref<Template::BaseTemplateGameManager> AcquireGameManagers() override {
        // The game manager is acquired before the store, and its reference is kept for Game as
        // well as returned to the base class.
        game = AcquireManager<LevelTestGame>();
        if (Play::withStore) {
            store = AcquireManager<StoreTesting::TestStore>();
            // Called straight after the store is acquired; the store may be empty and the function
            // is optional, so both are checked.
            if (store && Play::configureStore) Play::configureStore(*store);
        }
        return game;
    }

private:
    Engine::Ref<LevelTestGame> game;
    Engine::Ref<StoreTesting::TestStore> store;
};

// The names are given in the same order as the types, so a type added here needs its name at the
// matching place.
inline Engine::Registry& TestRegistry() {
    return TemplateTesting::RegistryWith<LevelTestInitialiser, LevelTestGame, StoreTesting::TestStore>("Test.LevelTestInitialiser", "Test.LevelTestGame",
                                                                                                      "Test.TestStore");
}

// Members are built from top to bottom and destroyed in reverse: the registry scope comes first,
// so it is in force for the engine's whole life.
class LevelGameFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    Engine::Registry::Scope scope{TestRegistry()};
    Engine::TestEngine engine;
    TestSupport::LoggerStateGuard loggerState;
    // Holds the preferences, while the next folder holds the assets. Both are new for each test,
    // so nothing saved is found by the next one.
    TestSupport::TemporaryFolder folder;
    TestSupport::TemporaryFolder data;
    // A reference to the one store of the process, not a store of the fixture's own, so TearDown
    // has to empty it.
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
    Engine::Ref<LevelTestInitialiser> initialiser;
    Engine::Ref<Engine::MediationSdkScript> script;

    void SetUp() override {
        // Runs before anything else, so that what an earlier test left in the process-wide
        // services cannot affect this start.
        ResetStandIns();
        Play::Reset();
        Region("en_US");
        // The shipped assets with the test game's panels laid over them.
        const auto options = std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
        std::filesystem::copy(TestSupport::TestData().parent_path().parent_path() / "assets", data.Path(), options);
        // Has to follow the shipped assets: with overwrite_existing the later copy wins, so the
        // other order would replace the test game's files with the shipped ones.
        std::filesystem::copy(TestSupport::TestData() / "template" / "level", data.Path(), options);
        Engine::Resources::Initialise(data.Path());
        store.Open(folder.Path());
        // A fatal failure here makes the framework skip the test body; TearDown still runs.
        ASSERT_TRUE(store.IsOpen());
        // Written before the initialiser exists, so its start-up finds the key already there.
        store.SetInt(Template::BaseTemplateInitialiser::LaunchedKey, 1);
        script = Engine::DataObject::CreateInstance<Engine::MediationSdkScript>();
        // Adverts are off by default. A test that wants them switches this on before Start.
        script->serviceAvailable = false;
    }
    void TearDown() override {
        // Errors raised while stepping do not reach the test by themselves, so each one is turned
        // into a failure here, before the application is reset.
        for (const Engine::EngineError& error : Engine::Application::Errors()) ADD_FAILURE() << error.step << ": " << error.message;
        Engine::Application::Reset();
        // Repeated after the test, so that tests with other fixtures also find the defaults.
        ResetStandIns();
        store.DeleteAll();
    }
    static void ResetStandIns() {
        Template::BaseTemplateInitialiser::ResetProcessForTesting(false);
        Engine::AnalyticsSdk::ResetToDefaults();
        Engine::RemoteConfiguration::ResetToDefaults();
        Engine::MediationSdk::ResetToDefaults();
        Engine::AdvertisingIdentifierPlugin::ResetToDefaults();
        Engine::DeviceLocale::UseEnvironment();
        Kestrune::Locale::ResetForTesting();
        Kestrune::Locale::SetLanguage("en");
    }
    static void Region(const std::string& localeName) {
        // The parsed result is dereferenced directly, so the name has to be one Parse accepts,
        // such as "en_US". The locale is reset afterwards so that it does not keep the earlier
        // region.
        Engine::DeviceLocale::SetDefault(*Engine::DeviceLocale::Parse(localeName));
        Kestrune::Locale::ResetForTesting();
    }
    // The condition is checked before each step, so one that already holds takes no frames.
    // Reaching the limit is not reported as a failure: callers check the condition again. The
    // defaults allow 600 frames of 1/60 second, ten seconds.
    template <typename Done>
    static int StepUntil(Done&& done, int limit = 600, double seconds = kFrame) {
        int frames = 0;
        while (!done() && frames < limit) {
            Engine::Application::Step(seconds);
            ++frames;
        }
        return frames;
    }
    // Larger steps cover long times cheaply: 60 steps of 1.0 pass a whole minute.
    static void Frames(int count = 1, double seconds = kFrame) {
        for (int index = 0; index < count; ++index) Engine::Application::Step(seconds);
    }

    /// Creates the initialiser and steps until the game manager exists.
    LevelTestGame& Start() {
        // Handed over before the initialiser is created, so the adverts' start-up already sees the
        // test's script.
        Engine::MediationSdk::SetScript(*script);
        initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<LevelTestInitialiser>();
        StepUntil([this] { return static_cast<bool>(initialiser->Game()); }, 20);
        EXPECT_TRUE(initialiser->Game()) << "the game manager is acquired";
        return *initialiser->Game();
    }
    /// Starts and steps until the scene is set up (at most `limit` frames).
    LevelTestGame& StartToScene(int limit = 600) {
        // The limit covers only the wait for the scene; Start has its own limit of 20 frames.
        LevelTestGame& game = Start();
        StepUntil([&game] { return game.SceneSetUp(); }, limit);
        EXPECT_TRUE(game.SceneSetUp()) << "the start-up reaches SetupScene";
        // The main menu's load finishes in the frame after it was asked for.
        Frames(2);
        return game;
    }
    // This and the three accessors below go through the initialiser, so they can be used only
    // after Start.
    LevelTestGame& Game() const { return *initialiser->Game(); }
    Template::TemplateAdvertManager& Adverts() const { return *initialiser->AdvertManager(); }
    Template::TemplateExperimentManager& Experiments() const { return *initialiser->ExperimentManager(); }
    Template::TemplateSaveGameManager& Save() const { return *initialiser->TemplateSaveGameManager(); }
    /// Feeds a remote text to an experiment variable, as the remote configuration does.
    template <typename T>
    static void Remote(const std::shared_ptr<Template::BaseTemplateExperimentManager::IVariable<T>>& variable, const std::string& text) {
        // The typed variable is viewed through its untyped interface, which takes text, so one
        // helper serves every value type. A failed assertion leaves only this helper, not the
        // calling test.
        auto untyped = std::dynamic_pointer_cast<Template::BaseTemplateExperimentManager::IVariable<void>>(variable);
        ASSERT_TRUE(untyped && untyped->Set(text)) << text;
    }
    /// A new game from the menu, played to `score`.
    static void PlayTo(LevelTestGame& game, int score) {
        // If the start is refused, the exception leaves before the score is touched.
        game.HandleStartGame(Manager::StartGameReason::NewGame);
        // Also raises the stored high score when it is beaten, so a test that needs a certain high
        // score stores it before calling this.
        game.SetScore(score);
    }
};

} // namespace LevelTesting
