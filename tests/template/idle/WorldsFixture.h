#pragma once
// The world, zone and offline-earnings tests' start-up: an economy manager of their own with a main
// menu panel that collects what the economy hands it, over a small economy (below: four levels; three
// worlds opening at levels 1, 1 and 3, world 1 at twice the product value; three zones, zone 2 at
// level 2; a yield of 100 per cycle of 2 seconds; absences of 300 seconds or more go to the dialog,
// at most 3600 are counted), a preference store in a temporary folder and a virtual device clock.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/DeviceClock.h"
#include "engine/scene/DataFileReader.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "framework/services/locale/Locale.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "support/LoggerStateGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"
#include "template/IdleEconomyFixture.h"
#include "template/TemplateTestRegistry.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "template/idle/menus/MainMenuPanel.h"

namespace WorldsTesting {

inline constexpr const char* kEconomy = R"json({
  "class": "Template.MetaDataStorageIdleAsset",
  "fields": {"mapEntryList": [
    {"key": "MetaDataStorageIdleGlobals", "value": [{"class": "Template.MetaDataStorageIdleGlobals", "fields": {
      "cycleTime": 2.0, "cycleBusTime": 0, "minimumOfflineTime": 300, "maximumOfflineTime": 600, "maximumManagedOfflineTime": 3600,
      "offlineAdvertMultiplier": 2.0, "offlineHardCurrencyMultiplier": 3.0, "offlineHardCurrencyCost": 10, "initialHardCurrency": 25}}]},
    {"key": "MetaDataStorageIdleWorld", "value": [
      {"class": "Template.MetaDataStorageIdleWorld", "fields": {"world": "City", "id": "w1", "initialCurrency": 1000, "unlockLevel": 0}},
      {"class": "Template.MetaDataStorageIdleWorld", "fields": {"world": "Coast", "id": "w2", "initialCurrency": 50, "unlockLevel": 1,
        "productValueMultiplier": 2.0, "currencyPrefix": "C"}},
      {"class": "Template.MetaDataStorageIdleWorld", "fields": {"world": "Hills", "id": "w3", "initialCurrency": 70, "unlockLevel": 3}}]},
    {"key": "MetaDataStorageIdleZone", "value": [
      {"class": "Template.MetaDataStorageIdleZone", "fields": {"unlockLevel": 0, "cost": 0}},
      {"class": "Template.MetaDataStorageIdleZone", "fields": {"unlockLevel": 0, "cost": 400}},
      {"class": "Template.MetaDataStorageIdleZone", "fields": {"unlockLevel": 2, "cost": 300}}]},
    {"key": "MetaDataStorageIdleLevelUp", "value": [
      {"class": "Template.MetaDataStorageIdleLevelUp", "fields": {"xp": 100, "reward": 200}},
      {"class": "Template.MetaDataStorageIdleLevelUp", "fields": {"xp": 100, "reward": 200}},
      {"class": "Template.MetaDataStorageIdleLevelUp", "fields": {"xp": 100, "reward": 200}},
      {"class": "Template.MetaDataStorageIdleLevelUp", "fields": {"xp": 100, "reward": 200}}]},
    {"key": "MetaDataStorageIdleProcessingRate", "value": [
      {"class": "Template.MetaDataStorageIdleProcessingRate", "fields": {"cost": 10, "display": 1, "multiplier": 1.0}},
      {"class": "Template.MetaDataStorageIdleProcessingRate", "fields": {"cost": 20, "display": 2, "multiplier": 1.0}}]},
    {"key": "MetaDataStorageIdleProcessingCapacity1", "value": [
      {"class": "Template.MetaDataStorageIdleProcessingCapacity1", "fields": {"cost": 30, "display": 1, "amount": 5}}]},
    {"key": "MetaDataStorageIdleProduct", "value": [
      {"class": "Template.MetaDataStorageIdleProduct", "fields": {"cost": 50, "display": 1, "value": 5.0}}]},
    {"key": "CountriesData", "value": [
      {"class": "CountriesData", "fields": {"costMultiplier": 1.0, "productValMultiplier": 1.0, "displayName": "France"}}]}
  ]}
})json";

class WorldsEconomyManager;

/// The main menu seam: a panel that keeps every offline reward the economy hands it, as the dialog
/// would until the player chooses.
class WorldsMenuPanel : public Template::IdleTemplateGameManager::MainMenuPanel {
public:
    void Setup(Template::IdleTemplateGameManager& gameManager) override {
        ++setups;
        gameManager.OfflineHasEnded().Add(Engine::Action<std::int32_t, Template::IdleTemplateGameManager::DeferredChangePointer>(
            [this](std::int32_t duration, const Template::IdleTemplateGameManager::DeferredChangePointer& change) {
                offers.emplace_back(duration, change);
                state = Template::IdleTemplateGameManager::MenuState::OfflineRewards1;
            }));
    }
    Template::IdleTemplateGameManager::MenuState CurrentMenuState() const override { return state; }
    bool OpenMenu(Template::IdleTemplateGameManager::MenuState value) override {
        state = value;
        return true;
    }
    void CloseGeneric() override {}

    int setups = 0;
    Template::IdleTemplateGameManager::MenuState state = Template::IdleTemplateGameManager::MenuState::None;
    std::vector<std::pair<std::int32_t, Template::IdleTemplateGameManager::DeferredChangePointer>> offers;
};

class WorldsEconomyManager : public Template::IdleTemplateGameManager {
    ENGINE_COMPONENT(WorldsEconomyManager, Template::IdleTemplateGameManager)

public:
    PatchMode PreferencesPatchMode() override { return PatchMode::None; }
    void SetupScene(const std::shared_ptr<Kestrune::SceneManagement::IScene>& scene) override {
        ++setupSceneCalls;
        IdleTemplateGameManager::SetupScene(scene);
    }
    using IdleTemplateGameManager::OnPause;
    int setupSceneCalls = 0;
    /// Shared so a test still reads it after the manager is gone.
    std::shared_ptr<WorldsMenuPanel> panel = std::make_shared<WorldsMenuPanel>();

protected:
    void LoadMainMenuPanel(const std::shared_ptr<Kestrune::AssetManagement::IAssetManagerHandle>&) override { MainMenuLoaded(panel); }
};

class WorldsInitialiser : public Template::IdleTemplateInitialiser {
    ENGINE_COMPONENT(WorldsInitialiser, Template::IdleTemplateInitialiser)

public:
    WorldsInitialiser() { assetSceneName = "Airport"; }

protected:
    Engine::Ref<Template::BaseTemplateGameManager> AcquireGameManager() override { return AcquireManager<WorldsEconomyManager>(); }
};

class WorldsFixture : public TemplateTesting::IdleEconomyFixture<WorldsInitialiser, WorldsEconomyManager> {
protected:
    WorldsFixture()
        : IdleEconomyFixture(TemplateTesting::RegistryWith<WorldsInitialiser, WorldsEconomyManager>("Test.WorldsInitialiser",
                                                                                                    "Test.WorldsEconomyManager")) {}

    Engine::Ref<Kestrune::DataStorageAsset> EconomyData() override { return TemplateTesting::ParseEconomy(kEconomy, "WorldsEconomy"); }

    /// A start; with a pause, the player leaves for that many seconds once the manager exists and
    /// before SetupScene.
    void Start(double pause = 0) {
        pauseBeforeSetup = pause;
        IdleEconomyFixture::Start();
    }
    void AfterManager() override {
        if (pauseBeforeSetup <= 0) return;
        ASSERT_EQ(economy->setupSceneCalls, 0);
        Engine::Application::Pause(true);
        Engine::DeviceClock::SetUtcNow(Engine::DeviceClock::UtcNow().AddSeconds(pauseBeforeSetup));
        Engine::Application::Pause(false);
    }

    /// The application pauses and quits; `away` seconds later the same install starts again.
    void Restart(double away, double pause = 0) {
        Engine::Application::Pause(true);
        Relaunch(away);
        if (!HasFatalFailure()) Start(pause);
    }

    void PauseFor(double away) {
        Engine::Application::Pause(true);
        Engine::DeviceClock::SetUtcNow(Engine::DeviceClock::UtcNow().AddSeconds(away));
        Engine::Application::Pause(false);
        Frame();
    }

    WorldsMenuPanel& Panel() const { return *economy->panel; }

    double pauseBeforeSetup = 0;
};

} // namespace WorldsTesting
