/*
 * Joins JSON fragments into one economy text, parses it into a storage asset and starts the idle
 * template on it, with a manager whose three game hooks answer from plain fields. The fixture
 * picks the zone table when the start asks for its data, so the choice has to be made before
 * Start. The initialiser makes the start acquire the manager of this header, and the registry
 * makes both classes known by name. After the start a test changes item and ornament levels by
 * writing to the save store under the manager's own keys, and changes game factors by assigning
 * the manager's fields.
 */
#pragma once
// The rate tests' start-up: an economy manager whose game factors a test sets, over a small economy
// whose every factor is a number a test can multiply by hand (below), started to its first playable
// frame on a preference store in a temporary folder. A test may start again on a variant of the data
// (one zone node only, for the single-zone yield).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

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
#include "template/IdleEconomyFixture.h"
#include "template/economy/EconomyFixture.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/TemplateSaveGameManager.h"

namespace RatesTesting {

/// World 0 doubles product values; world 1 carries rate factors. Zone 1 triples product values and
/// has no bus station (there is one bus station). The items and ornaments are at level 0 (factor 1,
/// offset 0) until a test raises them. A Speed boost of 2.5 for 100 seconds is on offer.
inline constexpr const char* kWorldsAndZones = R"json(
    {"key": "MetaDataStorageIdleWorld", "value": [
      {"class": "Template.MetaDataStorageIdleWorld", "fields": {"world": "City", "id": "w1", "productValueMultiplier": 2.0}},
      {"class": "Template.MetaDataStorageIdleWorld", "fields": {"world": "Coast", "id": "w2", "inputRateMultiplier": 0.5,
        "processingRateMultiplier": 3.0, "delivery2RateMultiplier": 2.0}}]},)json";

// Zone 0 gives nothing but its cost, so its factors stay at 1 and a result for it shows the other
// factors alone. In world 0 a product of 10 is then worth 10 x 2 x 2 = 40 in zone 0 and 10 x 2 x 3
// x 2 = 120 in zone 1.
inline constexpr const char* kTwoZones = R"json(
    {"key": "MetaDataStorageIdleZone", "value": [
      {"class": "Template.MetaDataStorageIdleZone", "fields": {"cost": 0}},
      {"class": "Template.MetaDataStorageIdleZone", "fields": {"cost": 100, "inputRateMultiplier": 0.25, "processingRateMultiplier": 2.0,
        "productValueMultiplier": 3.0, "productBusValueMultiplier": 2.0}}]},)json";

// The factor 7 occurs nowhere else in the economy, so a lookup that read it would stand out: the
// yield would be 7 x 600 = 4200 where the test expects 600.
inline constexpr const char* kOneZone = R"json(
    {"key": "MetaDataStorageIdleZone", "value": [
      {"class": "Template.MetaDataStorageIdleZone", "fields": {"cost": 0, "productValueMultiplier": 7.0}}]},)json";

// A level is an index into its list, so the first node is level 0: Product is worth 10 at level 0
// and 20 at level 1. Stations, planes and destinations are picked by index in the same way. The
// nodes of 0 and the amount 2147483647 sit at higher levels, where they stay out of play until a
// test saves that level. ProcessingCapacity2 has no list, which the tests of a lookup without a
// node depend on. Changing a number here changes the expected results in the tests.
inline constexpr const char* kTables = R"json(
    {"key": "MetaDataStorageIdleBoostOpportunity", "value": [
      {"class": "Template.MetaDataStorageIdleBoostOpportunity", "fields": {"offerDuration": 0, "duration": 100, "lockout": 0,
        "multiplier": 2.5, "type": "Speed"}}]},
    {"key": "MetaDataStorageIdleGlobals", "value": [{"class": "Template.MetaDataStorageIdleGlobals", "fields": {"cycleTime": 3.0}}]},
    {"key": "MetaDataStorageIdleHardCurrencyItem", "value": [
      {"class": "Template.MetaDataStorageIdleHardCurrencyItem", "fields": {"id": "hc_security", "type1Upgrade": "InputRate",
        "type1UpgradeHasValue": true, "levelList": [{"multiplier": 1.0}, {"multiplier": 2.0}, {"multiplier": 0.0}]}},
      {"class": "Template.MetaDataStorageIdleHardCurrencyItem", "fields": {"id": "hc_gate", "type1Upgrade": "ProcessingRate",
        "type1UpgradeHasValue": true, "levelList": [{"multiplier": 1.0}, {"multiplier": 2.0}]}},
      {"class": "Template.MetaDataStorageIdleHardCurrencyItem", "fields": {"id": "hc_tickets", "type1Modifier": "ProductValue",
        "type1ModifierHasValue": true, "levelList": [{"multiplier": 1.0}, {"multiplier": 1.5}]}},
      {"class": "Template.MetaDataStorageIdleHardCurrencyItem", "fields": {"id": "hc_seats", "type1Upgrade": "ProcessingCapacity1",
        "type1UpgradeHasValue": true, "levelList": [{"multiplier": 1.0, "offset": 0}, {"multiplier": 1.0, "offset": 3}]}}]},
    {"key": "MetaDataStorageIdleOrnament", "value": [
      {"class": "Template.MetaDataStorageIdleOrnament", "fields": {"id": "orn_sign", "world": 0, "modify": "Product",
        "upgradeList": [{"cost": 10, "modifyMultiplier": 1.0}, {"cost": 20, "modifyMultiplier": 1.25}]}},
      {"class": "Template.MetaDataStorageIdleOrnament", "fields": {"id": "orn_gate", "world": 1, "modify": "InputRate",
        "upgradeList": [{"cost": 10, "modifyMultiplier": 1.0}, {"cost": 20, "modifyMultiplier": 0.5}]}}]},
    {"key": "MetaDataStorageIdleLevelUp", "value": [
      {"class": "Template.MetaDataStorageIdleLevelUp", "fields": {"xp": 10}}, {"class": "Template.MetaDataStorageIdleLevelUp", "fields": {"xp": 20}},
      {"class": "Template.MetaDataStorageIdleLevelUp", "fields": {"xp": 30}}, {"class": "Template.MetaDataStorageIdleLevelUp", "fields": {"xp": 40}}]},
    {"key": "MetaDataStorageIdleInputRate", "value": [
      {"class": "Template.MetaDataStorageIdleInputRate", "fields": {"cost": 1, "multiplier": 2.0}},
      {"class": "Template.MetaDataStorageIdleInputRate", "fields": {"cost": 1, "multiplier": 1.0}}]},
    {"key": "MetaDataStorageIdleProcessingRate", "value": [
      {"class": "Template.MetaDataStorageIdleProcessingRate", "fields": {"cost": 1, "multiplier": 2.0}}]},
    {"key": "MetaDataStorageIdleOutputRate", "value": [
      {"class": "Template.MetaDataStorageIdleOutputRate", "fields": {"cost": 1, "multiplier": 4.0}},
      {"class": "Template.MetaDataStorageIdleOutputRate", "fields": {"cost": 1, "multiplier": 0.0}}]},
    {"key": "MetaDataStorageIdleDeliveryRate", "value": [
      {"class": "Template.MetaDataStorageIdleDeliveryRate", "fields": {"cost": 1, "multiplier": 1.5}}]},
    {"key": "MetaDataStorageIdleDelivery2Rate", "value": [
      {"class": "Template.MetaDataStorageIdleDelivery2Rate", "fields": {"cost": 1, "multiplier": 0.5}},
      {"class": "Template.MetaDataStorageIdleDelivery2Rate", "fields": {"cost": 1, "multiplier": 0.0}}]},
    {"key": "MetaDataStorageIdleInputCapacity1", "value": [
      {"class": "Template.MetaDataStorageIdleInputCapacity1", "fields": {"cost": 1, "amount": 2}},
      {"class": "Template.MetaDataStorageIdleInputCapacity1", "fields": {"cost": 1, "amount": 3}}]},
    {"key": "MetaDataStorageIdleInputCapacity2", "value": [
      {"class": "Template.MetaDataStorageIdleInputCapacity2", "fields": {"cost": 1, "amount": 1}}]},
    {"key": "MetaDataStorageIdleProcessingCapacity1", "value": [
      {"class": "Template.MetaDataStorageIdleProcessingCapacity1", "fields": {"cost": 1, "amount": 10}},
      {"class": "Template.MetaDataStorageIdleProcessingCapacity1", "fields": {"cost": 1, "amount": 12}},
      {"class": "Template.MetaDataStorageIdleProcessingCapacity1", "fields": {"cost": 1, "amount": 2147483647}}]},
    {"key": "MetaDataStorageIdleOutputCapacity1", "value": [
      {"class": "Template.MetaDataStorageIdleOutputCapacity1", "fields": {"cost": 1, "amount": 1}}]},
    {"key": "MetaDataStorageIdleDeliveryCapacity1", "value": [
      {"class": "Template.MetaDataStorageIdleDeliveryCapacity1", "fields": {"cost": 1, "amount": 4}}]},
    {"key": "MetaDataStorageIdleDelivery2Capacity1", "value": [
      {"class": "Template.MetaDataStorageIdleDelivery2Capacity1", "fields": {"cost": 1, "amount": 9}}]},
    {"key": "MetaDataStorageIdleProduct", "value": [
      {"class": "Template.MetaDataStorageIdleProduct", "fields": {"cost": 1, "value": 10.0}},
      {"class": "Template.MetaDataStorageIdleProduct", "fields": {"cost": 1, "value": 20.0}}]},
    {"key": "MetaDataStorageIdleProductBus", "value": [
      {"class": "Template.MetaDataStorageIdleProductBus", "fields": {"cost": 1, "value": 4.0}},
      {"class": "Template.MetaDataStorageIdleProductBus", "fields": {"cost": 1, "value": 6.0}}]},
    {"key": "CountriesData", "value": [
      {"class": "CountriesData", "fields": {"costMultiplier": 1.0, "productValMultiplier": 1.0, "displayName": "France"}},
      {"class": "CountriesData", "fields": {"costMultiplier": 1.0, "productValMultiplier": 1.5, "displayName": "Spain"}}]},
    {"key": "PlanesData", "value": [
      {"class": "PlanesData", "fields": {"productCapCostMulitplier": 1.0, "displayName": "Hopper", "seats": 5}},
      {"class": "PlanesData", "fields": {"productCapCostMulitplier": 2.0, "displayName": "Commuter", "seats": 8}}]},
    {"key": "InputZone", "value": [
      {"class": "InputZone", "fields": {"inputCostMultiplier": 1.0, "inputCapCostMultiplier": 1.0, "unlockLevel": 1}},
      {"class": "InputZone", "fields": {"inputCostMultiplier": 1.0, "inputCapCostMultiplier": 1.0, "unlockLevel": 3}}]},
    {"key": "OutputZones", "value": [
      {"class": "OutputZones", "fields": {"outputCostMultiplier": 1.0, "outputCapCostMultiplier": 1.0, "unlockLevel": 1}}]},
    {"key": "BusZone", "value": [
      {"class": "BusZone", "fields": {"productValueMultiplier": 2.0, "capacityCostMultiplier": 1.0, "deliveryRateCostMultiplier": 1.0,
        "unlockLevel": 3}}]}
)json";

// The world and zone fragments end in a comma and the last one does not, so kTables has to stay at
// the end. A table added after it needs a comma in between, or the text no longer parses.
inline std::string EconomyText(bool twoZones) {
    // The first literal is made a std::string because the fragments are plain character pointers,
    // which cannot be added to one another. The closing text ends the entry list, the fields and
    // the asset, in that order.
    return std::string(R"json({"class": "Template.MetaDataStorageIdleAsset", "fields": {"mapEntryList": [)json") + kWorldsAndZones +
           (twoZones ? kTwoZones : kOneZone) + kTables + "]}}";
}

/// The game's factors, set by a test (template answers by default).
class RatesManager : public EconomyTesting::TestEconomyManager {
    ENGINE_COMPONENT(RatesManager, EconomyTesting::TestEconomyManager)

public:
    // The upgrade, world and zone are ignored, so one assignment acts on all rates at once: 0.8
    // scales the input rate and the processing rate alike.
    double GetGameRateMuliplier(Template::IdleUpgrade, std::int32_t, std::int32_t) override { return gameRate; }
    // Serves product and bus product values alike, so a test that sets it has to expect the factor
    // in both.
    double GetGameValueMuliplier(Template::IdleUpgrade, std::int32_t, std::int32_t) override { return gameValue; }
    // This answer is added to a capacity where the other two are multiplied, so its neutral value
    // is 0: an amount of 3 with a modifier of 4 gives 7.
    std::int32_t GetGameCapacityModifier(Template::IdleUpgrade, std::int32_t, std::int32_t) override { return gameCapacity; }

    double gameRate = 1.0;
    double gameValue = 1.0;
    std::int32_t gameCapacity = 0;
};

// Has the start-up build a RatesManager in place of the template's own manager; without that the
// tests would have no game factors to set.
class RatesInitialiser : public Template::IdleTemplateInitialiser {
    ENGINE_COMPONENT(RatesInitialiser, Template::IdleTemplateInitialiser)

public:
    // Set in the constructor, so the name is in place before any later start-up step can read it.
    RatesInitialiser() { assetSceneName = "Airport"; }

protected:
    Engine::Ref<Template::BaseTemplateGameManager> AcquireGameManager() override { return AcquireManager<RatesManager>(); }
};

// Types and names pair up by position, so a class added to the template arguments needs its name
// at the same place in the list.
inline Engine::Registry& RatesRegistry() {
    return TemplateTesting::RegistryWith<RatesInitialiser, EconomyTesting::TestEconomyManager, RatesManager>(
        "Test.RatesInitialiser", "Test.TestEconomyManager", "Test.RatesManager");
}

class RatesFixture : public TemplateTesting::IdleEconomyFixture<RatesInitialiser, RatesManager> {
protected:
    RatesFixture() : IdleEconomyFixture(RatesRegistry()) {}

    // Reads twoZones at the moment of the call, so a change to the flag takes effect at the next
    // start and leaves a running economy as it is.
    Engine::Ref<Kestrune::DataStorageAsset> EconomyData() override { return TemplateTesting::ParseEconomy(EconomyText(twoZones), "RatesEconomy"); }
    // The menu is handed over through a static member, so it has to be there before the start-up
    // that picks it up.
    void BeforeStart() override { EconomyTesting::TestEconomyManager::nextMenu = std::make_shared<EconomyTesting::RecordingMenu>(); }
    // A static outlives the test, so it is emptied to keep one test's menu from reaching the next.
    void ResetStatics() override { EconomyTesting::TestEconomyManager::nextMenu.reset(); }

    /// A fresh install of the same economy with its second zone left out.
    void RestartWithOneZone() {
        Relaunch();
        // A fatal assertion inside Relaunch returns from that function alone. Without this check
        // the code would go on to wipe and start on a half-finished relaunch.
        if (HasFatalFailure()) return;
        // Wiped between the two runs, so that no level, unlock or selection saved by the first one
        // is read by the second.
        store.DeleteAll();
        // Has to come before Start, which builds the economy from this flag.
        twoZones = false;
        Start();
    }

    // Starts as true, so a test gets both zones unless it restarts with one.
    bool twoZones = true;

    // Writes the level straight to the store: nothing is paid and the level is not checked against
    // the item's list. The level is an index, so 1 on hc_security selects the multiplier 2.0. The
    // method is const because the store changes and the fixture does not.
    void SetItemLevel(const std::string& id, std::int32_t level) const {
        Save().SetInt(Template::IdleTemplateGameManager::GetHardCurrencyItemLevelKey(id), level);
    }
    // The key holds the world as well as the id, so the world passed here has to be the one whose
    // rates or values the test reads. Level 1 of orn_sign selects 1.25, the second entry of its
    // list.
    void SetOrnamentLevel(const std::string& id, std::int32_t world, std::int32_t level) const {
        Save().SetInt(economy->GetOrnamentLevelKey(id, world), level);
    }
};

} // namespace RatesTesting
