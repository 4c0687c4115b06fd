#pragma once
// The idle main menu's tests: the idle initialiser's start-up with an economy manager of the test's
// own over the template's economy test data (tests/data/template/economy), which loads the real
// panel scene "uiscene_idle" through the UI manager and sets it up, a preference store in a
// temporary folder, and presses of the panel's button nodes.
//
// A button node counts only the first single-touch press of a frame: Press steps one frame first,
// so consecutive presses each count; PressNow presses within the current frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/object/Ref.h"
#include "engine/scene/DataFileReader.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "template/IdleEconomyFixture.h"
#include "template/TemplateTestRegistry.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "template/idle/menus/MainMenuPanel.h"
#include "template/idle/menus/MainMenuPanelDialogSession.h"
#include "template/idle/menus/UiDataPanelIdleMainMenu.h"
#include "template/idle/menus/UiDataPanelIdleMainMenuExperiment.h"
#include "ui/data/UiDataStorageNodeButton.h"

namespace MainMenuTesting {

using MenuState = Template::IdleTemplateGameManager::MenuState;
using MenuPanel = Template::IdleTemplateGameManager::MainMenuPanel;

/// The game's side of the economy, loading the real main menu.
class MainMenuEconomyManager : public Template::IdleTemplateGameManager {
    ENGINE_COMPONENT(MainMenuEconomyManager, Template::IdleTemplateGameManager)

public:
    PatchMode PreferencesPatchMode() override { return PatchMode::World; }
    void SetupScene(const std::shared_ptr<Kestrune::SceneManagement::IScene>& scene) override {
        ++setupSceneCalls;
        IdleTemplateGameManager::SetupScene(scene);
    }
    bool SupportsGenericMenu1() override { return genericMenus; }
    bool SupportsGenericMenu2() override { return genericMenus; }
    using IdleTemplateGameManager::OnShutdown;

    int setupSceneCalls = 0;
    /// Set before the start for the generic menus' layout bits.
    static inline bool genericMenus = false;
};

/// The idle initialiser acquiring the test's economy manager last.
class MainMenuInitialiser : public Template::IdleTemplateInitialiser {
    ENGINE_COMPONENT(MainMenuInitialiser, Template::IdleTemplateInitialiser)

public:
    /// The repository's asset scene, as the game's initialiser names it.
    MainMenuInitialiser() { assetSceneName = "Airport"; }

protected:
    Engine::Ref<Template::BaseTemplateGameManager> AcquireGameManager() override { return AcquireManager<MainMenuEconomyManager>(); }
};

inline Engine::Registry& MainMenuRegistry() {
    return TemplateTesting::RegistryWith<MainMenuInitialiser, MainMenuEconomyManager>("Test.MainMenuInitialiser", "Test.MainMenuEconomyManager");
}

class MainMenuFixture : public TemplateTesting::IdleEconomyFixture<MainMenuInitialiser, MainMenuEconomyManager> {
protected:
    MainMenuFixture() : IdleEconomyFixture(MainMenuRegistry()) {}

    /// The economy data of the tests, read from its file; a fixture may override it.
    Engine::Ref<Kestrune::DataStorageAsset> EconomyData() override {
        return TemplateTesting::LoadEconomy(Engine::DataFileReader::ReadFile(TemplateTesting::EconomyFile(), "EconomyManager.json"),
                                            "EconomyManager");
    }
    void AfterStart() override {
        panel = economy->GetMainMenuPanel();
        ASSERT_TRUE(panel) << "the main menu did not load";
        ASSERT_TRUE(panel->PanelData);
        ASSERT_TRUE(panel->ExperimentPanelData);
    }
    void ResetStatics() override { MainMenuEconomyManager::genericMenus = false; }
    void TearDown() override {
        panel.reset();
        IdleEconomyFixture::TearDown();
    }

    Template::UiDataPanelIdleMainMenu& Data() const { return *panel->PanelData; }
    Template::UiDataPanelIdleMainMenuExperiment& Experiment() const { return *panel->ExperimentPanelData; }
    MenuState State() const { return panel->CurrentMenuState(); }

    /// One frame, then a press of the button node.
    static void Press(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton>& button) {
        Frame();
        PressNow(button);
    }
    /// A press within the current frame (only the frame's first single-touch press counts).
    static void PressNow(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton>& button) {
        ASSERT_TRUE(button);
        button->OnPressed(nullptr);
    }
    /// `count` frames.
    static void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) Frame();
    }

    std::shared_ptr<MenuPanel> panel;
};

} // namespace MainMenuTesting
