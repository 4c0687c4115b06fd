/*
 * Brings the idle economy up without a display and steps it by hand. A session parses economy text
 * into a data asset, hands it to an initialiser that creates the economy manager defined here, and
 * steps frames until that manager's scene set-up has run once. The manager supplies its own menu
 * object, so start-up needs no menu loaded from assets. The session works on process-wide state
 * (the application, the preference store and the initialiser's statics), which it resets both on
 * entry and on exit, so sessions are to run one after another.
 */
#pragma once
// The economy's headless start-up for the benchmarks and the simulator: the idle initialiser with an
// economy manager of its own over the committed economy data (assets/resources/MetaData/EconomyData.json),
// a preference store in a temporary folder and the engine's virtual clocks, run to its first playable
// frame as the economy tests start it. The main menu is a stand-in that keeps every offline reward the
// economy hands it until the caller releases it.

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "engine/scene/DataFileReader.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "framework/services/locale/Locale.h"
#include "support/LoggerStateGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"
#include "template/TemplateTestRegistry.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "template/idle/menus/MainMenuPanel.h"

namespace EconomyHarness {

/// The committed economy data as text.
inline std::string CommittedEconomyText() {
    const std::string path = std::string(AIRPORT_SOURCE_DIR) + "/assets/resources/MetaData/EconomyData.json";
    // Binary mode keeps the bytes as they are on disk, with no newline translation on any
    // platform.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read the economy data: " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// A main menu that keeps the offline rewards until they are released.
class HeldRewardsMenu : public Template::IdleTemplateGameManager::MainMenuPanel {
public:
    using MenuState = Template::IdleTemplateGameManager::MenuState;

    void Setup(Template::IdleTemplateGameManager& gameManager) override {
        // The handler captures a bare `this`, so the menu has to outlive the event's last call.
        // The manager's shared pointer in `menu` is what keeps it alive.
        gameManager.OfflineHasEnded().Add(Engine::Action<std::int32_t, Template::IdleTemplateGameManager::DeferredChangePointer>(
            [this](std::int32_t duration, const Template::IdleTemplateGameManager::DeferredChangePointer& change) {
                // Storing the pointer is all that happens to the change here; the caller decides
                // what becomes of it through `offers`.
                offers.emplace_back(duration, change);
            }));
    }
    MenuState CurrentMenuState() const override { return state; }
    // Every request succeeds at once and is only recorded, so CurrentMenuState answers the last
    // menu asked for.
    bool OpenMenu(MenuState next) override {
        state = next;
        return true;
    }
    void CloseGeneric() override {}

    MenuState state = MenuState::None;
    std::vector<std::pair<std::int32_t, Template::IdleTemplateGameManager::DeferredChangePointer>> offers;
};

class HarnessEconomyManager : public Template::IdleTemplateGameManager {
    ENGINE_COMPONENT(HarnessEconomyManager, Template::IdleTemplateGameManager)

public:
    PatchMode PreferencesPatchMode() override { return PatchMode::None; }
    void SetupScene(const std::shared_ptr<Kestrune::SceneManagement::IScene>& scene) override {
        // Counted before the base set-up runs. The session's constructor polls this count between
        // frames, so by the time it sees 1 the base call has returned as well.
        ++setupSceneCalls;
        IdleTemplateGameManager::SetupScene(scene);
    }
    int setupSceneCalls = 0;
    std::shared_ptr<HeldRewardsMenu> menu = std::make_shared<HeldRewardsMenu>();

protected:
    // Reports the ready-made menu straight away and leaves the asset handle unused, so no frames
    // are spent waiting for a load.
    void LoadMainMenuPanel(const std::shared_ptr<Kestrune::AssetManagement::IAssetManagerHandle>&) override { MainMenuLoaded(menu); }
};

class HarnessInitialiser : public Template::IdleTemplateInitialiser {
    ENGINE_COMPONENT(HarnessInitialiser, Template::IdleTemplateInitialiser)

public:
    HarnessInitialiser() { assetSceneName = "Airport"; }

protected:
    Engine::Ref<Template::BaseTemplateGameManager> AcquireGameManager() override { return AcquireManager<HarnessEconomyManager>(); }
};

/// One session of a fresh install over the given economy data (the committed data by default).
class Session {
public:
    explicit Session(const std::string& economyText = CommittedEconomyText()) {
        Template::BaseTemplateInitialiser::ResetProcessForTesting(false);
        Kestrune::Locale::SetLanguage("en");
        store.Open(folder.Path());
        if (!store.IsOpen()) throw std::runtime_error("Cannot open the preference store");
        // Written before the initialiser exists, so the key is already in the store when start-up
        // runs.
        store.SetInt(Template::BaseTemplateInitialiser::LaunchedKey, 1);

        const Engine::DataFileReader::LoadedData loaded =
            Engine::DataFileReader::ReadDataAsset(Engine::DataFileReader::Parse(economyText, "EconomyData"), "EconomyData", {});
        // Runs only after the whole asset has been read, over every object made on the way and not
        // just the root asset.
        for (const Engine::Ref<Engine::DataObject>& made : loaded.made) Engine::DataObject::FinishLoading(made);
        auto data = Engine::DataObject::CreateInstance<Template::IdleTemplateInitialiserData>();
        data->defaultMetaData = loaded.asset.As<Kestrune::DataStorageAsset>();

        initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<HarnessInitialiser>();
        // The data must be in place before the first Frame() below, since those frames drive the
        // start-up.
        initialiser->embeddedData = data;
        // Waits at most 120 frames, 2 s of game time at the default step, and stops as soon as a
        // manager exists.
        for (int frame = 0; frame < 120 && !initialiser->GameManager(); ++frame) Frame();
        economy = initialiser->GameManager().As<HarnessEconomyManager>();
        if (!economy) throw std::runtime_error("The economy manager did not start");
        for (int frame = 0; frame < 300 && economy->setupSceneCalls == 0; ++frame) Frame();
        // Rejects 0, when the 300 frames (5 s of game time) ran out, as well as 2 or more, when
        // the scene was set up repeatedly.
        if (economy->setupSceneCalls != 1) throw std::runtime_error("The economy did not come online");
        // The first recorded error ends the construction; an empty list falls through.
        for (const Engine::EngineError& error : Engine::Application::Errors())
            throw std::runtime_error("Start-up error: " + error.step + ": " + error.message);
    }
    // The body runs before any member is destroyed, so the application is reset while the engine,
    // registry scope and folder still exist, and the store is emptied before its folder goes.
    ~Session() {
        Engine::Application::Reset();
        Template::BaseTemplateInitialiser::ResetProcessForTesting(false);
        store.DeleteAll();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    static void Frame(double seconds = 1.0 / 60.0) { Engine::Application::Step(seconds); }
    Template::TemplateSaveGameManager& Save() const { return *initialiser->TemplateSaveGameManager(); }

    // Declaration order matters from here on: the scope is built first, so the component types are
    // registered before the engine and anything created in it, and it is destroyed last.
    Engine::Registry::Scope scope{TemplateTesting::RegistryWith<HarnessInitialiser, HarnessEconomyManager>("Bench.HarnessInitialiser",
                                                                                                          "Bench.HarnessEconomyManager")};
    Engine::TestEngine engine;
    TestSupport::LoggerStateGuard loggerState;
    TestSupport::TemporaryFolder folder;
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
    Engine::Ref<HarnessInitialiser> initialiser;
    Engine::Ref<HarnessEconomyManager> economy;
};

/// The upgrades that have a level table in the data.
inline std::vector<Template::IdleUpgrade> TabledUpgrades(Template::IdleTemplateGameManager& economy) {
    std::vector<Template::IdleUpgrade> upgrades;
    // The range includes Deliver2Chance; a kind numbered after it would not be looked at.
    for (std::int32_t value = 0; value <= static_cast<std::int32_t>(Template::IdleUpgrade::Deliver2Chance); ++value) {
        const auto upgrade = static_cast<Template::IdleUpgrade>(value);
        try {
            // A maximum level of 0 still counts as a table; a negative one, or an exception from
            // the lookup, leaves the kind out.
            if (economy.GetMaximumUpgradeLevel(upgrade) >= 0) upgrades.push_back(upgrade);
        } catch (const std::exception&) {
            // No table for this kind.
        }
    }
    return upgrades;
}

} // namespace EconomyHarness
