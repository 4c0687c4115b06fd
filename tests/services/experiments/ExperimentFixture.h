#pragma once
// Shared by the experiment tests: initialisers of the three flavours that acquire their experiment
// manager first, then the template's managers and the template analytics manager, hand over a runtime
// configuration made by the test and initialise the variables; the preference store in a folder of
// the test's own; the remote-configuration stand-in reset around each test; the log recorded.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/RemoteConfiguration.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "services/ServicesTestRegistry.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "services/configuration/RuntimeConfiguration.h"
#include "services/experiments/IdleTemplateExperimentManager.h"
#include "services/experiments/StandaloneExperimentManager.h"
#include "services/experiments/TemplateExperimentManager.h"
#include "support/LoggerStateGuard.h"
#include "support/RecordingLogHandler.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"
#include "template/idle/BaseTemplateInitialiser.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/level/TemplateInitialiser.h"

namespace ExperimentTesting {

/// What the next initialiser is given: the configuration and the custom-variables step.
struct Setup {
    static inline Engine::Ref<Template::RuntimeConfiguration> configuration;
    static inline std::function<void(Template::BaseTemplateExperimentManager&)> customVariables;
};

/// The set-up shared by the three initialisers, after their experiment manager was acquired.
template <typename TManager, typename TInitialiser>
void InitialiseExperiments(TInitialiser& initialiser, Engine::Ref<TManager>& experiments,
                           Engine::Ref<Template::TemplateAnalyticsManager>& analytics) {
    analytics = initialiser.template AcquireManager<Template::TemplateAnalyticsManager>();
    TManager& manager = *experiments;
    experiments->Initialise(Engine::Action<>([&manager] {
        if (Setup::customVariables) Setup::customVariables(manager);
    }));
}

#define EXPERIMENT_TEST_INITIALISER(Name, Base, TManager)                              \
    class Name : public Base {                                                         \
        ENGINE_COMPONENT(Name, Base)                                                   \
    public:                                                                            \
        Engine::Ref<TManager> experiments;                                             \
        Engine::Ref<Template::TemplateAnalyticsManager> analytics;                     \
                                                                                       \
    protected:                                                                         \
        void OnInitialise() override {                                                 \
            experiments = AcquireManager<TManager>();                                  \
            this->AcquireTemplateSaveGame();                                          \
            SetRuntimeConfiguration(Setup::configuration);                             \
            InitialiseExperiments(*this, experiments, analytics);                      \
        }                                                                              \
    };

EXPERIMENT_TEST_INITIALISER(StandaloneTestInitialiser, Template::BaseTemplateInitialiser, Template::StandaloneExperimentManager)
EXPERIMENT_TEST_INITIALISER(IdleTestInitialiser, Template::IdleTemplateInitialiser, Template::IdleTemplateExperimentManager)
EXPERIMENT_TEST_INITIALISER(LevelTestInitialiser, Template::TemplateInitialiser, Template::TemplateExperimentManager)
#undef EXPERIMENT_TEST_INITIALISER

inline Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    static const bool ready = (TestSupport::SealServiceLibrariesTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<StandaloneTestInitialiser>("Test.StandaloneTestInitialiser");
        r.Class<IdleTestInitialiser>("Test.IdleTestInitialiser");
        r.Class<LevelTestInitialiser>("Test.LevelTestInitialiser");
    }), true);
    (void)ready;
    return registry;
}

class ExperimentFixture : public ::testing::Test {
protected:
    Engine::Registry::Scope scope{TestRegistry()};
    Engine::TestEngine engine;
    TestSupport::LoggerStateGuard loggerState;
    TestSupport::TemporaryFolder folder;
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
    TestSupport::RecordingLogHandler log;
    TestSupport::RecordingLogHandler::Installation installed = log.Install();

    void SetUp() override {
        // The template's start routine runs without the once-per-process SDK set-up and its wait.
        Template::BaseTemplateInitialiser::ResetProcessForTesting(false);
        Engine::RemoteConfiguration::ResetToDefaults();
        store.Open(folder.Path());
        ASSERT_TRUE(store.IsOpen());
        Setup::configuration = Engine::DataObject::CreateInstance<Template::RuntimeConfiguration>();
        Setup::customVariables = nullptr;
    }
    void TearDown() override {
        Engine::RemoteConfiguration::ResetToDefaults();
        store.DeleteAll();
        Setup::configuration = nullptr;
        Setup::customVariables = nullptr;
    }

    /// A new initialiser of that class, set up within one frame; the log switched back on after it
    /// (initialisers switch it off).
    template <typename TInitialiser>
    Engine::Ref<TInitialiser> Start(const std::function<void(TInitialiser&)>& before = nullptr) {
        Engine::Ref<Engine::SceneObject> holder = Engine::SceneObject::Create("Initialiser");
        Engine::Ref<TInitialiser> initialiser = holder->AddComponent<TInitialiser>();
        // The managers are set up in the initialiser's first frame, after this.
        if (before) before(*initialiser);
        Engine::Application::Step(0.02);
        Engine::Logger::Default().SetLogEnabled(true);
        return initialiser;
    }

    /// The warnings of the experiment managers.
    std::vector<std::string> Warnings() const { return log.Texts(Engine::LogType::Warning); }
    /// The experiment events held by the analytics manager (its own first-launch and session events left out).
    static std::vector<std::string> Events(const Engine::Ref<Template::TemplateAnalyticsManager>& analytics) {
        std::vector<std::string> events;
        for (const std::string& name : analytics->HeldEvents())
            if (name != "First_Launch" && name != "Design") events.push_back(name);
        return events;
    }
};

} // namespace ExperimentTesting
