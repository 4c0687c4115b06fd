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
#include "template/IdleEconomyFixture.h"
#include "template/TemplateTestRegistry.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "template/idle/menus/MainMenuPanel.h"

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

class EconomyFixture : public TemplateTesting::IdleEconomyFixture<EconomyInitialiser, TestEconomyManager> {
protected:
    EconomyFixture() : IdleEconomyFixture(EconomyRegistry()) {}

    /// The economy data of the tests, read from its file.
    Engine::Ref<Kestrune::DataStorageAsset> EconomyData() override {
        return TemplateTesting::LoadEconomy(Engine::DataFileReader::ReadFile(TemplateTesting::EconomyFile(), "EconomyManager.json"),
                                            "EconomyManager");
    }
    /// Each start's main menu records what the economy does with it.
    void BeforeStart() override { TestEconomyManager::nextMenu = std::make_shared<RecordingMenu>(); }
    void AfterStart() override { ASSERT_TRUE(economy->GetMainMenuPanel()); }
    void ResetStatics() override { TestEconomyManager::nextMenu.reset(); }
};

} // namespace EconomyTesting
