#pragma once
// The game manager tests: the idle initialiser of the game scene (asset scene "Airport") with a live
// game manager of the test's own, the advertising SDK stand-in scripted per test, a preference store
// in a temporary folder and a process whose once-per-process start-up steps have run.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/lang/Registry.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/AdvertisingIdentifierPlugin.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/DeviceLocale.h"
#include "engine/platform/MediationSdk.h"
#include "engine/platform/RemoteConfiguration.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "framework/core/scenemanagement/IScene.h"
#include "framework/services/locale/Locale.h"
#include "services/adverts/TemplateAdvertManager.h"
#include "services/configuration/RuntimeConfiguration.h"
#include "services/experiments/BaseTemplateExperimentManager.h"
#include "support/LoggerStateGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"
#include "template/TemplateTestRegistry.h"
#include "template/idle/BasicTemplateGameManager.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/LogoSplash.h"

namespace GameManagerTesting {

/// What the test's game manager saw.
struct Seen {
    static inline int setupSceneCalls = 0;
    static inline int setupSceneFrame = -1;
    static inline std::string setupSceneName;
    static inline bool splashAtSetupScene = false;
    static inline int assetLoadingCompleteFrame = -1;
    static inline float assetLoadingCompleteTime = 0.0f;
    static inline int loadCompleteCalls = 0;
    static inline int loadCompleteFrame = -1;
    static inline std::optional<float> gdprOpenedTime;
    static inline int liveAdvertTokens = 0;
    static inline int advertTokensTaken = 0;
    /// The player's segment; empty: the initialiser's own.
    static inline std::string segment;
    static void Reset() {
        setupSceneCalls = 0;
        setupSceneFrame = assetLoadingCompleteFrame = loadCompleteFrame = -1;
        setupSceneName.clear();
        splashAtSetupScene = false;
        assetLoadingCompleteTime = 0.0f;
        loadCompleteCalls = 0;
        gdprOpenedTime.reset();
        liveAdvertTokens = advertTokensTaken = 0;
        segment.clear();
    }
};

/// A live game manager as the idle flavour configures it (1-second advert wait, consent keys of
/// "IdleGameManager"), recording its start-up.
class TestGameManager : public Template::BasicTemplateGameManager {
    ENGINE_COMPONENT(TestGameManager, Template::BasicTemplateGameManager)

public:
    std::string GameManagerKey() const override { return "IdleGameManager"; }
    float MaximumAdvertWaitTime() const override { return 1.0f; }
    bool SoundEnabled() const override { return sound; }
    void SetSoundEnabled(bool enabled) override { sound = enabled; }
    void SetupScene(const ScenePtr& scene) override {
        BasicTemplateGameManager::SetupScene(scene);
        ++Seen::setupSceneCalls;
        Seen::setupSceneFrame = Engine::Time::frameCount();
        Seen::setupSceneName = scene ? scene->Name() : "";
        const auto* initialiser = dynamic_cast<const Template::BaseTemplateInitialiser*>(Initialiser().TryGet());
        Seen::splashAtSetupScene = initialiser && initialiser->LogoSplash();
        if (throwInSetupScene) throw Engine::InvalidOperationException("The airport director is missing");
    }
    void OnLoadComplete() override {
        ++Seen::loadCompleteCalls;
        Seen::loadCompleteFrame = Engine::Time::frameCount();
    }
    void LoadGdpr(GdprMode mode, Engine::Action<> completionAction) override {
        Seen::gdprOpenedTime = Now();
        BasicTemplateGameManager::LoadGdpr(mode, std::move(completionAction));
    }
    /// The framework's shutdown of this manager, as a restart does it.
    void Shutdown() { OnShutdown(); }
    bool throwInSetupScene = false;

protected:
    void OnAssetLoadingComplete(const ScenePtr& scene) override {
        Seen::assetLoadingCompleteFrame = Engine::Time::frameCount();
        Seen::assetLoadingCompleteTime = Now();
        BasicTemplateGameManager::OnAssetLoadingComplete(scene);
    }
    std::shared_ptr<void> TakeAdvertDisplayTokens(bool, bool) override {
        ++Seen::liveAdvertTokens;
        ++Seen::advertTokensTaken;
        return std::shared_ptr<void>(new int(0), [](void* token) {
            --Seen::liveAdvertTokens;
            delete static_cast<int*>(token);
        });
    }

private:
    bool sound = true;
};

/// The game scene's idle initialiser with the test's game manager and segment.
class GameTestInitialiser : public Template::IdleTemplateInitialiser {
    ENGINE_COMPONENT(GameTestInitialiser, Template::IdleTemplateInitialiser)

public:
    GameTestInitialiser() { assetSceneName = "Airport"; }
    std::string Segment() const override { return Seen::segment.empty() ? IdleTemplateInitialiser::Segment() : Seen::segment; }
    Engine::Ref<TestGameManager> Game() const { return game; }

protected:
    /// The tests' own advert units, so that what they expect does not follow the shipped ones.
    void Configure() override {
        const Engine::Ref<Template::RuntimeConfiguration> configuration = RuntimeConfiguration();
        if (!configuration || !configuration->advertConfiguration) return;
        Template::AdvertConfiguration& adverts = *configuration->advertConfiguration;
        adverts.interstitialIdAndroid = "fs-1";
        adverts.rewardedIdAndroid = "rv-1";
        adverts.bannerIdAndroid = "bn-1";
    }
    Engine::Ref<Template::BaseTemplateGameManager> AcquireGameManager() override {
        game = AcquireManager<TestGameManager>();
        return game;
    }

private:
    Engine::Ref<TestGameManager> game;
};

inline Engine::Registry& TestRegistry() {
    return TemplateTesting::RegistryWith<GameTestInitialiser, TestGameManager>("Test.GameTestInitialiser", "Test.TestGameManager");
}

class GameManagerFixture : public ::testing::Test {
protected:
    Engine::Registry::Scope scope{TestRegistry()};
    Engine::TestEngine engine;
    TestSupport::LoggerStateGuard loggerState;
    TestSupport::TemporaryFolder folder;
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
    Engine::Ref<GameTestInitialiser> initialiser;
    Engine::Ref<Engine::MediationSdkScript> script;

    void SetUp() override {
        ResetStandIns();
        // Outside every consent region unless a test says otherwise.
        Region("en_US");
        store.Open(folder.Path());
        ASSERT_TRUE(store.IsOpen());
        // A later session: the start routine does not wait for the remote configuration.
        store.SetInt(Template::BaseTemplateInitialiser::LaunchedKey, 1);
        Seen::Reset();
        script = Engine::DataObject::CreateInstance<Engine::MediationSdkScript>();
    }
    void TearDown() override {
        for (const Engine::EngineError& error : Engine::Application::Errors()) ADD_FAILURE() << error.step << ": " << error.message;
        Engine::Application::Reset();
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
    /// The device's country for the consent regions.
    static void Region(const std::string& localeName) {
        Engine::DeviceLocale::SetDefault(*Engine::DeviceLocale::Parse(localeName));
        Kestrune::Locale::ResetForTesting();
    }

    /// Applies the script, creates the initialiser and steps frames of `seconds` until the game
    /// manager exists.
    TestGameManager& Start(double seconds = 1.0 / 60.0) {
        Engine::MediationSdk::SetScript(*script);
        initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<GameTestInitialiser>();
        StepUntil([this] { return static_cast<bool>(initialiser->Game()); }, 10, seconds);
        EXPECT_TRUE(initialiser->Game()) << "the game manager is acquired";
        return *initialiser->Game();
    }
    /// Steps frames of `seconds` until `done` holds, at most `limit` frames; the frames stepped.
    template <typename Done>
    static int StepUntil(Done&& done, int limit = 600, double seconds = 1.0 / 60.0) {
        int frames = 0;
        while (!done() && frames < limit) {
            Engine::Application::Step(seconds);
            ++frames;
        }
        return frames;
    }
    /// Steps until the first playable frame (at most `limit` frames); whether it was reached.
    bool StartToFirstPlayableFrame(int limit = 600) {
        TestGameManager& game = Start();
        StepUntil([&game] { return game.LoadCompleted(); }, limit);
        return game.LoadCompleted();
    }
    Template::TemplateAdvertManager& Adverts() const { return *initialiser->AdvertManager(); }
    Template::BaseTemplateExperimentManager& Experiments() const { return *initialiser->BaseExperimentManager(); }
    /// Feeds a remote text to an experiment variable, as the remote configuration does.
    template <typename T>
    static void Remote(const std::shared_ptr<Template::BaseTemplateExperimentManager::IVariable<T>>& variable, const std::string& text) {
        auto untyped = std::dynamic_pointer_cast<Template::BaseTemplateExperimentManager::IVariable<void>>(variable);
        ASSERT_TRUE(untyped && untyped->Set(text)) << text;
    }
    /// How many SDK calls start with `prefix`.
    static int SdkCalls(const std::string& prefix) {
        int count = 0;
        for (const std::string& call : Engine::MediationSdk::Calls()) count += call.rfind(prefix, 0) == 0;
        return count;
    }
};

} // namespace GameManagerTesting
