#pragma once
// The economy manager's tests: the idle initialiser's start-up with a game manager of the test's own
// over the economy data in tests/data/template/economy, a preference store in a temporary folder,
// and a restart that starts the same install again from what the store's file holds.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Event.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "engine/scene/DataFileReader.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "framework/services/locale/Locale.h"
#include "support/LoggerStateGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestData.h"
#include "support/TestEngine.h"
#include "template/TemplateTestRegistry.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "template/idle/economy/IdleTemplateGameManager.h"

namespace EconomyTesting {

/// A main menu that records what the economy asked of it.
class RecordingMenu : public Template::IdleTemplateGameManager::MainMenuPanel {
public:
    using MenuState = Template::IdleTemplateGameManager::MenuState;

    void Setup(Template::IdleTemplateGameManager& gameManager) override { setupWith = &gameManager; }
    MenuState CurrentMenuState() const override { return state; }
    bool OpenMenu(MenuState next) override {
        state = next;
        return true;
    }
    void CloseGeneric() override {}

    Template::IdleTemplateGameManager* setupWith = nullptr;
    MenuState state = MenuState::None;
};

/// The game's side of the economy, as small as the abstract class allows.
class TestEconomyManager : public Template::IdleTemplateGameManager {
    ENGINE_COMPONENT(TestEconomyManager, Template::IdleTemplateGameManager)

public:
    PatchMode PreferencesPatchMode() override { return PatchMode::World; }
    void SetupScene(const std::shared_ptr<Kestrune::SceneManagement::IScene>& scene) override {
        ++setupSceneCalls;
        IdleTemplateGameManager::SetupScene(scene);
    }
    using IdleTemplateGameManager::OnShutdown;
    using IdleTemplateGameManager::RequireCurrency;
    using IdleTemplateGameManager::OnPause;

    static inline std::shared_ptr<RecordingMenu> nextMenu;
    int setupSceneCalls = 0;

protected:
    void LoadMainMenuPanel(const std::shared_ptr<Kestrune::AssetManagement::IAssetManagerHandle>&) override { MainMenuLoaded(nextMenu); }
};

/// The idle initialiser acquiring the test's economy manager last.
class EconomyInitialiser : public Template::IdleTemplateInitialiser {
    ENGINE_COMPONENT(EconomyInitialiser, Template::IdleTemplateInitialiser)

public:
    /// The repository's asset scene, as the game's initialiser names it.
    EconomyInitialiser() { assetSceneName = "Airport"; }

protected:
    Engine::Ref<Template::BaseTemplateGameManager> AcquireGameManager() override { return AcquireManager<TestEconomyManager>(); }
};

inline Engine::Registry& EconomyRegistry() {
    return TemplateTesting::RegistryWith<EconomyInitialiser, TestEconomyManager>("Test.EconomyInitialiser", "Test.TestEconomyManager");
}

class EconomyFixture : public ::testing::Test {
protected:
    Engine::Registry::Scope scope{EconomyRegistry()};
    Engine::TestEngine engine;
    TestSupport::LoggerStateGuard loggerState;
    TestSupport::TemporaryFolder folder;
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
    Engine::Ref<EconomyInitialiser> initialiser;
    Engine::Ref<TestEconomyManager> economy;

    void SetUp() override {
        ResetStandIns();
        store.Open(folder.Path());
        ASSERT_TRUE(store.IsOpen());
        TestEconomyManager::nextMenu = std::make_shared<RecordingMenu>();
        Start();
    }
    void TearDown() override {
        for (const Engine::EngineError& error : Engine::Application::Errors()) ADD_FAILURE() << error.step << ": " << error.message;
        Engine::Application::Reset();
        ResetStandIns();
        TestEconomyManager::nextMenu.reset();
        store.DeleteAll();
    }
    static void ResetStandIns() {
        Template::BaseTemplateInitialiser::ResetProcessForTesting(false);
        Kestrune::Locale::SetLanguage("en");
    }

    /// The economy data of the tests, read from its file.
    static Engine::Ref<Kestrune::DataStorageAsset> EconomyData() {
        const auto path = TestSupport::TestData() / "template" / "economy" / "EconomyManager.json";
        const Engine::DataFileReader::LoadedData loaded =
            Engine::DataFileReader::ReadDataAsset(Engine::DataFileReader::ReadFile(path, "EconomyManager.json"), "EconomyManager", {});
        for (const Engine::Ref<Engine::DataObject>& made : loaded.made) Engine::DataObject::FinishLoading(made);
        return loaded.asset.As<Kestrune::DataStorageAsset>();
    }

    /// A later session of the install, run to its first playable frame: the initialiser sets up its
    /// managers, the scene's assets load and the start-up wait calls SetupScene.
    void Start() {
        if (!store.HasKey(Template::BaseTemplateInitialiser::LaunchedKey)) store.SetInt(Template::BaseTemplateInitialiser::LaunchedKey, 1);
        auto data = Engine::DataObject::CreateInstance<Template::IdleTemplateInitialiserData>();
        data->defaultMetaData = EconomyData();
        initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<EconomyInitialiser>();
        initialiser->embeddedData = data;
        for (int frame = 0; frame < 120 && !initialiser->GameManager(); ++frame) Engine::Application::Step(1.0 / 60.0);
        ASSERT_TRUE(initialiser->GameManager());
        economy = initialiser->GameManager().As<TestEconomyManager>();
        ASSERT_TRUE(economy);
        // The scene's assets (the main menu among them) load in the frames after the set-up; then the
        // game manager's start-up wait starts the economy.
        for (int frame = 0; frame < 300 && economy->setupSceneCalls == 0; ++frame) Engine::Application::Step(1.0 / 60.0);
        ASSERT_EQ(economy->setupSceneCalls, 1);
        ASSERT_TRUE(economy->GetMainMenuPanel());
    }

    /// The application quits (the save game is flushed); then the same install starts again from
    /// what the store's file holds.
    void Restart() {
        Engine::Application::Quit();
        Engine::Application::Reset();
        store.Open(folder.Path());
        ASSERT_TRUE(store.IsOpen());
        ResetStandIns();
        TestEconomyManager::nextMenu = std::make_shared<RecordingMenu>();
        Start();
    }

    Template::TemplateSaveGameManager& Save() const { return *initialiser->TemplateSaveGameManager(); }
};

} // namespace EconomyTesting
