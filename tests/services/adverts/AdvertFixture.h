#pragma once
// Shared by the advert tests: an initialiser that knows the player's segment and device id and runs a
// clock of the test's own, an advert manager whose scene hand-over and shutdown the test can call, the
// preference store in a folder of the test's own, and the SDK and identifier stand-ins reset around
// each test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/AdvertisingIdentifierPlugin.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/MediationSdk.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "services/ServicesTestRegistry.h"
#include "services/adverts/TemplateAdvertManager.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "services/configuration/RuntimeConfiguration.h"
#include "services/experiments/StandaloneExperimentManager.h"
#include "support/LoggerStateGuard.h"
#include "support/RecordingLogHandler.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"
#include "template/idle/BaseTemplateInitialiser.h"

namespace AdvertTesting {

using Kestrune::Utilities::Adverts::AdType;

/// The template advert manager with its scene hand-over and shutdown opened to the test.
class TestAdvertManager : public Template::TemplateAdvertManager {
    ENGINE_COMPONENT(TestAdvertManager, Template::TemplateAdvertManager)

public:
    void SceneChange() { OnDeactivate(); }
    void Shutdown() { OnShutdown(); }
};

/// What the next initialiser is given.
struct Setup {
    static inline Engine::Ref<Template::RuntimeConfiguration> configuration;
    static inline std::string segment;
    static inline double epochSeconds = 1'700'000'000.0;
    /// The initialiser also acquires the template's analytics manager, with its real controllers.
    static inline bool withAnalytics = false;
};

class AdvertTestInitialiser : public Template::BaseTemplateInitialiser {
    ENGINE_COMPONENT(AdvertTestInitialiser, Template::BaseTemplateInitialiser)

public:
    Engine::Ref<TestAdvertManager> adverts;
    Engine::Ref<Template::StandaloneExperimentManager> experiments;
    Engine::Ref<Template::TemplateAnalyticsManager> analytics;

    std::string Segment() const override { return Setup::segment; }
    std::string DeviceId() const override { return "device-1"; }
    double RealEpochSeconds() const override { return Setup::epochSeconds; }

protected:
    void OnInitialise() override {
        experiments = AcquireManager<Template::StandaloneExperimentManager>();
        AcquireTemplateSaveGame();
        if (Setup::withAnalytics) analytics = AcquireManager<Template::TemplateAnalyticsManager>();
        SetRuntimeConfiguration(Setup::configuration);
        experiments->Initialise(Engine::Action<>());
        adverts = AcquireManager<TestAdvertManager>();
    }
};

inline Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    static const bool ready = (TestSupport::SealServiceLibrariesTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<TestAdvertManager>("Test.TestAdvertManager");
        r.Class<AdvertTestInitialiser>("Test.AdvertTestInitialiser");
    }), true);
    (void)ready;
    return registry;
}

class AdvertFixture : public ::testing::Test {
protected:
    Engine::Registry::Scope scope{TestRegistry()};
    Engine::TestEngine engine;
    TestSupport::LoggerStateGuard loggerState;
    TestSupport::TemporaryFolder folder;
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
    TestSupport::RecordingLogHandler log;
    TestSupport::RecordingLogHandler::Installation installed = log.Install();
    Engine::Ref<AdvertTestInitialiser> initialiser;

    void SetUp() override {
        // The template's start routine runs without the once-per-process SDK set-up and its wait.
        Template::BaseTemplateInitialiser::ResetProcessForTesting(false);
        ResetAnalyticsStandIns();
        Setup::withAnalytics = false;
        Engine::MediationSdk::ResetToDefaults();
        Engine::AdvertisingIdentifierPlugin::ResetToDefaults();
        store.Open(folder.Path());
        ASSERT_TRUE(store.IsOpen());
        Setup::configuration = Engine::DataObject::CreateInstance<Template::RuntimeConfiguration>();
        Template::AdvertConfiguration& adverts = *Setup::configuration->advertConfiguration;
        adverts.interstitialIdAndroid = "fs-1";
        adverts.rewardedIdAndroid = "rv-1";
        adverts.bannerIdAndroid = "bn-1";
        adverts.mediationSdkKey = "secret-sdk-key-0123456789";
        Setup::segment.clear();
        Setup::epochSeconds = 1'700'000'000.0;
    }
    void TearDown() override {
        ResetAnalyticsStandIns();
        Setup::withAnalytics = false;
        Engine::MediationSdk::ResetToDefaults();
        Engine::AdvertisingIdentifierPlugin::ResetToDefaults();
        store.DeleteAll();
        Setup::configuration = nullptr;
    }

    static void ResetAnalyticsStandIns() {
        Engine::AnalyticsSdk::ResetToDefaults();
        Engine::AttributionSdk::ResetToDefaults();
    }

    /// Scripts the SDK: the script's defaults changed by `change`.
    template <typename Change>
    static void Script(Change&& change) {
        Engine::Ref<Engine::MediationSdkScript> script = Engine::DataObject::CreateInstance<Engine::MediationSdkScript>();
        change(*script);
        Engine::MediationSdk::SetScript(*script);
    }

    /// The initialiser set up within one frame; the log switched back on after it.
    TestAdvertManager& Start() {
        initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<AdvertTestInitialiser>();
        Engine::Application::Step(0.02);
        Engine::Logger::Default().SetLogEnabled(true);
        return *initialiser->adverts;
    }

    /// Runs frames so that everything queued for the main thread has run.
    static void Drain() {
        for (int frame = 0; frame < 3; ++frame) Engine::Application::Step(0.02);
    }

    /// Activates and passes consent; the manager is ready after the frames.
    static void MakeReady(TestAdvertManager& manager) {
        ASSERT_TRUE(manager.Activate(nullptr, nullptr));
        manager.UpdateConsent(true, true);
        Drain();
        ASSERT_TRUE(manager.Ready());
    }

    /// Requests the kind and lets the load arrive.
    static void Load(TestAdvertManager& manager, AdType type) {
        ASSERT_TRUE(manager.RequestAdvert(type));
        Drain();
        ASSERT_TRUE(manager.HasAdvert(type));
    }
};

} // namespace AdvertTesting
