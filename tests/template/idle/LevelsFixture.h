#pragma once
// The level and production tests' start-up: an economy manager of their own (a bank when the test
// asks for one, opportunity multipliers the test may set) over a small economy (below: six levels;
// four worlds, of which worlds 1 and 3 open at level 4 and world 0 shares that unlock level; a product
// table of two levels; one bus station; a timed multiplier and an income boost), a preference store
// in a temporary folder, a restart of the same install, and the analytics reports made since a mark.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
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

namespace LevelsTesting {

inline constexpr const char* kEconomy = R"json({
  "class": "Template.MetaDataStorageIdleAsset",
  "fields": {"mapEntryList": [
    {"key": "MetaDataStorageIdleGlobals", "value": [{"class": "Template.MetaDataStorageIdleGlobals", "fields": {
      "cycleTime": 3.0, "levelUpValueTime": 60, "levelUpAdvertMultiplier": 3.0, "levelUpHardCurrencyMultiplier": 2.0,
      "levelUpHardCurrencyCost": 10, "initialHardCurrency": 25}}]},
    {"key": "MetaDataStorageIdleWorld", "value": [
      {"class": "Template.MetaDataStorageIdleWorld", "fields": {"world": "City", "id": "w1", "initialCurrency": 1000, "unlockLevel": 4}},
      {"class": "Template.MetaDataStorageIdleWorld", "fields": {"world": "Coast", "id": "w2", "unlockLevel": 4}},
      {"class": "Template.MetaDataStorageIdleWorld", "fields": {"world": "Hills", "id": "w3", "unlockLevel": 5}},
      {"class": "Template.MetaDataStorageIdleWorld", "fields": {"world": "Lakes", "id": "w4", "unlockLevel": 4}}]},
    {"key": "MetaDataStorageIdleLevelUp", "value": [
      {"class": "Template.MetaDataStorageIdleLevelUp", "fields": {"xp": 100, "reward": 200}},
      {"class": "Template.MetaDataStorageIdleLevelUp", "fields": {"xp": 50, "reward": 0}},
      {"class": "Template.MetaDataStorageIdleLevelUp", "fields": {"xp": 60, "reward": 300}},
      {"class": "Template.MetaDataStorageIdleLevelUp", "fields": {"xp": 70, "reward": 400}},
      {"class": "Template.MetaDataStorageIdleLevelUp", "fields": {"xp": 80, "reward": 500}},
      {"class": "Template.MetaDataStorageIdleLevelUp", "fields": {"xp": 90, "reward": 600}}]},
    {"key": "MetaDataStorageIdleProcessingRate", "value": [
      {"class": "Template.MetaDataStorageIdleProcessingRate", "fields": {"cost": 10, "display": 1, "multiplier": 1.0}}]},
    {"key": "MetaDataStorageIdleProcessingCapacity1", "value": [
      {"class": "Template.MetaDataStorageIdleProcessingCapacity1", "fields": {"cost": 30, "display": 1, "amount": 5}}]},
    {"key": "MetaDataStorageIdleProduct", "value": [
      {"class": "Template.MetaDataStorageIdleProduct", "fields": {"cost": 50, "display": 1, "value": 5.0}},
      {"class": "Template.MetaDataStorageIdleProduct", "fields": {"cost": 500, "display": 2, "value": 6.0}}]},
    {"key": "MetaDataStorageIdleProductBus", "value": [
      {"class": "Template.MetaDataStorageIdleProductBus", "fields": {"cost": 80, "display": 1, "value": 1.5}}]},
    {"key": "CountriesData", "value": [
      {"class": "CountriesData", "fields": {"costMultiplier": 1.0, "productValMultiplier": 1.0, "displayName": "France"}},
      {"class": "CountriesData", "fields": {"costMultiplier": 1.0, "productValMultiplier": 2.0, "displayName": "Spain"}}]},
    {"key": "MetaDataStorageIdleMultiplierOpportunity", "value": [{"class": "Template.MetaDataStorageIdleMultiplierOpportunity",
      "fields": {"offerDuration": 60, "duration": 300, "lockout": 0, "multiplier": 2.0, "id": 0}}]},
    {"key": "MetaDataStorageIdleBoostOpportunity", "value": [{"class": "Template.MetaDataStorageIdleBoostOpportunity",
      "fields": {"offerDuration": 60, "duration": 300, "lockout": 0, "multiplier": 1.5, "type": "Income"}}]},
    {"key": "BusZone", "value": [
      {"class": "BusZone", "fields": {"productValueMultiplier": 1.0, "capacityCostMultiplier": 1.0, "deliveryRateCostMultiplier": 1.0, "unlockLevel": 1}}]}
  ]}
})json";

/// The game's side: a bank and opportunity multipliers as the test sets them.
class LevelsEconomyManager : public Template::IdleTemplateGameManager {
    ENGINE_COMPONENT(LevelsEconomyManager, Template::IdleTemplateGameManager)

public:
    PatchMode PreferencesPatchMode() override { return PatchMode::World; }
    bool SupportsBank() override { return bank; }
    void SetupScene(const std::shared_ptr<Kestrune::SceneManagement::IScene>& scene) override {
        ++setupSceneCalls;
        IdleTemplateGameManager::SetupScene(scene);
    }
    using IdleTemplateGameManager::accumulatedCurrency;
    using IdleTemplateGameManager::accumulatedProduct;
    using IdleTemplateGameManager::OnPause;
    using IdleTemplateGameManager::SetBankCurrency;

    static inline bool nextBank = false;
    bool bank = nextBank;
    /// The opportunity multipliers a test sets; the opportunity manager's when unset.
    std::optional<double> productMultiplier;
    std::optional<std::int32_t> xpMultiplier;
    int setupSceneCalls = 0;

protected:
    double OpportunityProductMultiplier() override {
        return productMultiplier ? *productMultiplier : IdleTemplateGameManager::OpportunityProductMultiplier();
    }
    std::int32_t OpportunityXpMultiplier() override {
        return xpMultiplier ? *xpMultiplier : IdleTemplateGameManager::OpportunityXpMultiplier();
    }
    void LoadMainMenuPanel(const std::shared_ptr<Kestrune::AssetManagement::IAssetManagerHandle>&) override {}
};

class LevelsInitialiser : public Template::IdleTemplateInitialiser {
    ENGINE_COMPONENT(LevelsInitialiser, Template::IdleTemplateInitialiser)

public:
    LevelsInitialiser() { assetSceneName = "Airport"; }

protected:
    Engine::Ref<Template::BaseTemplateGameManager> AcquireGameManager() override { return AcquireManager<LevelsEconomyManager>(); }
};

class LevelsFixture : public TemplateTesting::IdleEconomyFixture<LevelsInitialiser, LevelsEconomyManager> {
protected:
    LevelsFixture()
        : IdleEconomyFixture(TemplateTesting::RegistryWith<LevelsInitialiser, LevelsEconomyManager>("Test.LevelsInitialiser",
                                                                                                    "Test.LevelsEconomyManager")) {}

    Engine::Ref<Kestrune::DataStorageAsset> EconomyData() override { return TemplateTesting::ParseEconomy(kEconomy, "LevelsEconomy"); }
    void ResetStatics() override { LevelsEconomyManager::nextBank = false; }
};

} // namespace LevelsTesting
