#pragma once
// Shared by the analytics tests: a template initialiser that acquires a template analytics manager
// whose controllers are recording stand-ins (or the real ones, when a test asks), the preference
// store in a folder of the test's own, the analytics and attribution services' stand-ins reset
// around each test, and the log recorded.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/log/Logger.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/SecureSettings.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/DeviceClock.h"
#include "services/ServicesTestRegistry.h"
#include "services/analytics/IAnalyticsController.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "support/LoggerStateGuard.h"
#include "support/RecordingLogHandler.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"
#include "template/idle/BaseTemplateInitialiser.h"

namespace AnalyticsTesting {

using Kestrune::Analytics::AnalyticsManager;
using Kestrune::Analytics::EventData;
using Kestrune::Analytics::EventDataPointer;

/// A controller that writes each call as one line into a shared list.
class RecordingController : public Kestrune::Analytics::IAnalyticsController {
public:
    RecordingController(std::string name, std::shared_ptr<std::vector<std::string>> lines)
        : name_(std::move(name)), lines_(std::move(lines)) {}

    void SetupController(AnalyticsManager&, int sessionTimeout) override { Add("Setup " + std::to_string(sessionTimeout)); }
    void SetPlayerId(const std::string& id) override { Add("PlayerId " + id); }
    void SetExperiment(const std::string& experiment) override { Add("Experiment " + experiment); }
    void SetSegment(const std::string& segment) override { Add("Segment " + segment); }
    void Activate() override { Add("Activate"); }
    void Deactivate() override { Add("Deactivate"); }
    void LogAdvertRevenue(const AnalyticsManager::RevenueData& data) override {
        Add("Revenue " + data.Currency + " " + Engine::Text::ToString(data.Revenue));
    }
    void LogAdvert(AnalyticsManager::AdvertType type, AnalyticsManager::AdvertMode mode, const std::string& provider,
                   const std::string& placement) override {
        Add("Advert " + std::to_string(static_cast<int>(type)) + " " + std::to_string(static_cast<int>(mode)) + " " + provider + " " +
            placement);
    }
    void LogCustomEvent(const std::string& eventName, const EventDataPointer& data) override {
        std::string line = "Event " + eventName;
        for (const auto& [key, value] : *data) line += " " + key + "=" + value.ToString();
        Add(line);
        lastData = data;
    }

    EventDataPointer lastData;

private:
    void Add(const std::string& line) { lines_->push_back(name_ + ": " + line); }
    std::string name_;
    std::shared_ptr<std::vector<std::string>> lines_;
};

/// What the next manager is given.
struct Setup {
    static inline bool realControllers = false;
    static inline std::shared_ptr<std::vector<std::string>> lines;
    static inline std::vector<std::shared_ptr<RecordingController>> recorders;
};

/// The template analytics manager with recording controllers "A" and "B", unless the real ones are asked for.
class TestAnalyticsManager : public Template::TemplateAnalyticsManager {
    ENGINE_COMPONENT(TestAnalyticsManager, Template::TemplateAnalyticsManager)

protected:
    std::vector<std::shared_ptr<Kestrune::Analytics::IAnalyticsController>> CreateAnalyticsControllers() override {
        if (Setup::realControllers) return TemplateAnalyticsManager::CreateAnalyticsControllers();
        Setup::recorders = {std::make_shared<RecordingController>("A", Setup::lines), std::make_shared<RecordingController>("B", Setup::lines)};
        return {Setup::recorders[0], Setup::recorders[1]};
    }
};

/// An analytics manager that is not the template's.
class PlainAnalyticsManager : public AnalyticsManager {
    ENGINE_COMPONENT(PlainAnalyticsManager, AnalyticsManager)

public:
    int SessionTimeout() const override { return 30; }
    std::string GetPlayerId() override { return "plain"; }

protected:
    void AddCommonParameters(EventData&) override {}
    void AccumulateAdvertRevenue(AdvertType, const std::string&, double) override {}
};

/// The template's initialiser with the deep-link scheme "airporttest" and the test analytics manager.
class AnalyticsTestInitialiser : public Template::BaseTemplateInitialiser {
    ENGINE_COMPONENT(AnalyticsTestInitialiser, Template::BaseTemplateInitialiser)

public:
    Engine::Ref<TestAnalyticsManager> analytics;

protected:
    void OnInitialise() override {
        AcquireTemplateSaveGame();
        SetDeepLinkScheme("airporttest");
        analytics = AcquireManager<TestAnalyticsManager>();
    }
};

inline Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    static const bool ready = (TestSupport::SealServiceLibrariesTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<TestAnalyticsManager>("Test.TestAnalyticsManager");
        r.Class<AnalyticsTestInitialiser>("Test.AnalyticsTestInitialiser");
        r.Class<PlainAnalyticsManager>("Test.PlainAnalyticsManager");
    }), true);
    (void)ready;
    return registry;
}

class AnalyticsFixture : public ::testing::Test {
protected:
    Engine::Registry::Scope scope{TestRegistry()};
    Engine::TestEngine engine;
    TestSupport::LoggerStateGuard loggerState;
    TestSupport::TemporaryFolder folder;
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
    TestSupport::RecordingLogHandler log;
    TestSupport::RecordingLogHandler::Installation installed = log.Install();
    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();

    void SetUp() override {
        // The template's start routine runs without the once-per-process SDK set-up and its wait.
        Template::BaseTemplateInitialiser::ResetProcessForTesting(false);
        ResetStandIns();
        store.Open(folder.Path());
        ASSERT_TRUE(store.IsOpen());
        Setup::realControllers = false;
        Setup::lines = lines;
        Setup::recorders.clear();
    }
    void TearDown() override {
        ResetStandIns();
        store.DeleteAll();
        Setup::lines = nullptr;
        Setup::recorders.clear();
    }
    static void ResetStandIns() {
        Engine::AnalyticsSdk::ResetToDefaults();
        Engine::AttributionSdk::ResetToDefaults();
        Engine::SecureSettings::ResetToDefaults();
    }

    /// A new initialiser, set up within one frame; the log switched back on after it.
    Engine::Ref<AnalyticsTestInitialiser> Start() {
        Engine::Ref<Engine::SceneObject> holder = Engine::SceneObject::Create("Initialiser");
        Engine::Ref<AnalyticsTestInitialiser> initialiser = holder->AddComponent<AnalyticsTestInitialiser>();
        Engine::Application::Step(0.02);
        Engine::Logger::Default().SetLogEnabled(true);
        return initialiser;
    }

    /// The names of the events the manager holds.
    static std::vector<std::string> Held(const Engine::Ref<TestAnalyticsManager>& analytics) { return analytics->HeldEvents(); }
    /// The held events as "name key=value ..." lines.
    static std::vector<std::string> HeldLines(const Engine::Ref<TestAnalyticsManager>& analytics) {
        std::vector<std::string> result;
        for (const auto& event : analytics->CachedEvents()) {
            std::string line = event.Name;
            for (const auto& [key, value] : *event.Data) line += " " + key + "=" + value.ToString();
            result.push_back(line);
        }
        return result;
    }
    /// Lines of controller "A" only, without its prefix.
    std::vector<std::string> LinesOfA() const {
        std::vector<std::string> result;
        for (const std::string& line : *lines)
            if (line.starts_with("A: ")) result.push_back(line.substr(3));
        return result;
    }
};

} // namespace AnalyticsTesting
