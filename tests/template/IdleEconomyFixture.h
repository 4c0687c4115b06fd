#pragma once
// The economy tests' start-up, shared by their fixtures: an idle initialiser of the test's own that
// acquires the test's economy manager over economy data the fixture supplies, a preference store in
// a temporary folder, a later session of the install on a device without advert service, run to
// its first playable frame (SetupScene has run once), a relaunch of the same install, and the
// analytics reports made since a mark.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/lang/Registry.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/lang/DateTime.h"
#include "engine/platform/MediationSdk.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/DeviceClock.h"
#include "engine/scene/DataDocument.h"
#include "engine/scene/DataFileReader.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "framework/services/locale/Locale.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "support/LoggerStateGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestData.h"
#include "support/TestEngine.h"
#include "template/idle/BaseTemplateInitialiser.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/TemplateSaveGameManager.h"

namespace TemplateTesting {

/// Economy data from a loaded data document (`name` names the asset in errors), its objects
/// finished loading.
inline Engine::Ref<Kestrune::DataStorageAsset> LoadEconomy(const Engine::DataDocument& document, const std::string& name) {
    const Engine::DataFileReader::LoadedData loaded = Engine::DataFileReader::ReadDataAsset(document, name, {});
    for (const Engine::Ref<Engine::DataObject>& made : loaded.made) Engine::DataObject::FinishLoading(made);
    return loaded.asset.As<Kestrune::DataStorageAsset>();
}

/// Economy data from its text.
inline Engine::Ref<Kestrune::DataStorageAsset> ParseEconomy(const std::string& text, const std::string& name) {
    return LoadEconomy(Engine::DataFileReader::Parse(text, name), name);
}

/// The template tests' shared economy file (tests/data/template/economy/EconomyManager.json).
inline std::filesystem::path EconomyFile() { return TestSupport::TestData() / "template" / "economy" / "EconomyManager.json"; }

/// The shared economy file with each of `nodes` appended to the list of its class (a class named
/// with or without the "Template." prefix; a list is made for a class the file lacks), after `edit`
/// changed the document.
inline Engine::Ref<Kestrune::DataStorageAsset> EconomyFileWith(const nlohmann::ordered_json& nodes,
                                                               const std::function<void(nlohmann::ordered_json&)>& edit = {}) {
    Engine::DataDocument document = Engine::DataFileReader::ReadFile(EconomyFile(), "EconomyManager.json");
    if (edit) edit(document.json);
    nlohmann::ordered_json& entries = document.json["fields"]["mapEntryList"];
    for (const nlohmann::ordered_json& node : nodes) {
        std::string shortClass = node["class"].get<std::string>();
        if (shortClass.starts_with("Template.")) shortClass = shortClass.substr(std::string("Template.").size());
        nlohmann::ordered_json* list = nullptr;
        for (nlohmann::ordered_json& entry : entries)
            if (entry["key"] == shortClass) list = &entry["value"];
        if (list == nullptr) {
            entries.push_back({{"key", shortClass}, {"value", nlohmann::ordered_json::array()}});
            list = &entries.back()["value"];
        }
        list->push_back(node);
    }
    return LoadEconomy(document, "EconomyManager");
}

/// The fixture: `TInitialiser` must acquire `TManager`, which counts its SetupScene calls in
/// `setupSceneCalls`. SetUp opens the store and starts; a fixture whose tests start themselves
/// overrides SetUp with OpenStore alone.
template <typename TInitialiser, typename TManager>
class IdleEconomyFixture : public ::testing::Test {
protected:
    explicit IdleEconomyFixture(Engine::Registry& registry) : scope(registry) {}

    Engine::Registry::Scope scope;
    Engine::TestEngine engine;
    TestSupport::LoggerStateGuard loggerState;
    TestSupport::TemporaryFolder folder;
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
    Engine::Ref<TInitialiser> initialiser;
    Engine::Ref<TManager> economy;

    /// The economy data each start reads.
    virtual Engine::Ref<Kestrune::DataStorageAsset> EconomyData() = 0;
    /// Before each start makes its initialiser.
    virtual void BeforeStart() {}
    /// Once the start has its manager, before the frames that bring it to SetupScene.
    virtual void AfterManager() {}
    /// At the end of each start.
    virtual void AfterStart() {}
    /// The process's stand-ins, reset before the first start, at each relaunch and when the test ends.
    virtual void ResetStandIns() {
        Template::BaseTemplateInitialiser::ResetProcessForTesting(false);
        Kestrune::Locale::SetLanguage("en");
    }
    /// The test classes' statics, reset when the test ends.
    virtual void ResetStatics() {}

    void SetUp() override {
        OpenStore();
        if (!HasFatalFailure()) Start();
    }
    void TearDown() override {
        for (const Engine::EngineError& error : Engine::Application::Errors()) ADD_FAILURE() << error.step << ": " << error.message;
        Engine::Application::Reset();
        ResetStandIns();
        ResetStatics();
        store.DeleteAll();
    }

    void OpenStore() {
        ResetStandIns();
        store.Open(folder.Path());
        ASSERT_TRUE(store.IsOpen());
    }

    /// A later session of the install, run to its first playable frame.
    void Start() {
        if (!store.HasKey(Template::BaseTemplateInitialiser::LaunchedKey)) store.SetInt(Template::BaseTemplateInitialiser::LaunchedKey, 1);
        // A device without advert service, whatever the shipped configuration names: no consent step
        // in any region, and analytics keeps its events for Reports().
        const Engine::Ref<Engine::MediationSdkScript> noService = Engine::DataObject::CreateInstance<Engine::MediationSdkScript>();
        noService->serviceAvailable = false;
        Engine::MediationSdk::SetScript(*noService);
        BeforeStart();
        auto data = Engine::DataObject::CreateInstance<Template::IdleTemplateInitialiserData>();
        data->defaultMetaData = EconomyData();
        initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<TInitialiser>();
        initialiser->embeddedData = data;
        for (int frame = 0; frame < 120 && !initialiser->GameManager(); ++frame) Engine::Application::Step(1.0 / 60.0);
        ASSERT_TRUE(initialiser->GameManager());
        economy = initialiser->GameManager().template As<TManager>();
        ASSERT_TRUE(economy);
        AfterManager();
        if (HasFatalFailure()) return;
        // The scene's assets load in the frames after the set-up; then the game manager's start-up
        // wait calls SetupScene.
        for (int frame = 0; frame < 300 && economy->setupSceneCalls == 0; ++frame) Engine::Application::Step(1.0 / 60.0);
        ASSERT_EQ(economy->setupSceneCalls, 1);
        mark = Analytics().CachedEvents().size();
        AfterStart();
    }

    /// The application quits (the save game is flushed) and, `away` seconds later on the device's
    /// clock, the same install opens its store again; the caller starts it.
    void Relaunch(double away = 0) {
        const Engine::DateTime before = Engine::DeviceClock::UtcNow();
        Engine::Application::Quit();
        Engine::Application::Reset();
        Engine::DeviceClock::SetUtcNow(before.AddSeconds(away));
        store.Open(folder.Path());
        ASSERT_TRUE(store.IsOpen());
        ResetStandIns();
    }
    /// Relaunch, then Start.
    void Restart() {
        Relaunch();
        if (!HasFatalFailure()) Start();
    }

    Template::TemplateSaveGameManager& Save() const { return *initialiser->TemplateSaveGameManager(); }
    Template::TemplateAnalyticsManager& Analytics() const { return *initialiser->AnalyticsManager(); }

    /// The analytics events since the last call (or the start), one line each, without the session count.
    std::vector<std::string> Reports() {
        std::vector<std::string> lines;
        const auto& events = Analytics().CachedEvents();
        for (std::size_t index = mark; index < events.size(); ++index) {
            std::string line = events[index].Name;
            for (const auto& [key, value] : *events[index].Data)
                if (key != "Session_Count") line += " " + key + "=" + value.ToString();
            lines.push_back(line);
        }
        mark = events.size();
        return lines;
    }

    /// One frame of the application.
    static void Frame() { Engine::Application::Step(1.0 / 60.0); }

    std::size_t mark = 0;
};

} // namespace TemplateTesting
