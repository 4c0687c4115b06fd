/*
 * Supplies the upgrade tests with a small economy written out as JSON and a fixture that starts
 * the idle template on it. UpgradesFixture fills in the hooks of IdleEconomyFixture and leaves the
 * start-up to that base: the constructor passes on the registry, EconomyData() hands over the
 * parsed text, BeforeStart() puts a recording menu into a static slot of TestEconomyManager, and
 * ResetStatics() empties it. The slot belongs to the class and not to the fixture, so its content
 * outlives a test unless it is reset. A number changed in the JSON can change the prices that
 * tests on this fixture expect.
 */
#pragma once
// The upgrade tests' start-up: the economy manager of the economy tests over an economy of its own
// (below: a gem discount on the product's price, level tables whose costs tell the levels apart, two worlds, two zones, five destinations,
// two planes, two security lanes, one passport lane and three bus lanes), a preference store in a
// temporary folder, and a restart of the same install from what the store's file holds.

#include <gtest/gtest.h>

#include <memory>
#include <string>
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
#include "template/IdleEconomyFixture.h"
#include "template/economy/EconomyFixture.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/TemplateSaveGameManager.h"

namespace UpgradesTesting {

/// Costs are powers of ten apart per level where a test reads a level from its price.
inline constexpr const char* kEconomy = R"json({
  "class": "Template.MetaDataStorageIdleAsset",
  "fields": {"mapEntryList": [
    {"key": "MetaDataStorageIdleGlobals", "value": [{"class": "Template.MetaDataStorageIdleGlobals", "fields": {"cycleTime": 3.0}}]},
    {"key": "MetaDataStorageIdleWorld", "value": [
      {"class": "Template.MetaDataStorageIdleWorld", "fields": {"world": "City", "id": "w1", "initialCurrency": 1000}},
      {"class": "Template.MetaDataStorageIdleWorld", "fields": {"world": "Coast", "id": "w2", "initialCurrency": 0,
                                                               "productCostMultiplier": 2.0}}]},
    {"key": "MetaDataStorageIdleZone", "value": [
      {"class": "Template.MetaDataStorageIdleZone", "fields": {"cost": 0}},
      {"class": "Template.MetaDataStorageIdleZone", "fields": {"cost": 100, "productCostMultiplier": 1.5}}]},
    {"key": "MetaDataStorageIdleHardCurrencyItem", "value": [
      {"class": "Template.MetaDataStorageIdleHardCurrencyItem", "fields": {"id": "hc_ticketdiscount", "type1Modifier": "ProductCost",
        "type1ModifierHasValue": true, "levelList": [{"cost": 5, "multiplier": 1.0}, {"cost": 10, "multiplier": 0.5}]}}]},
    {"key": "MetaDataStorageIdleLevelUp", "value": [{"class": "Template.MetaDataStorageIdleLevelUp", "fields": {"xp": 10, "reward": 100}}]},
    {"key": "MetaDataStorageIdleInputRate", "value": [
      {"class": "Template.MetaDataStorageIdleInputRate", "fields": {"cost": 10, "display": 1, "multiplier": 1.0}},
      {"class": "Template.MetaDataStorageIdleInputRate", "fields": {"cost": 100, "display": 2, "displayName": "Fast", "multiplier": 0.9}},
      {"class": "Template.MetaDataStorageIdleInputRate", "fields": {"cost": 1000, "display": 3, "multiplier": 0.8}}]},
    {"key": "MetaDataStorageIdleInputCapacity1", "value": [
      {"class": "Template.MetaDataStorageIdleInputCapacity1", "fields": {"cost": 40, "display": 1, "amount": 1}},
      {"class": "Template.MetaDataStorageIdleInputCapacity1", "fields": {"cost": 400, "display": 2, "amount": 2}}]},
    {"key": "MetaDataStorageIdleProduct", "value": [
      {"class": "Template.MetaDataStorageIdleProduct", "fields": {"cost": 50, "display": 1, "value": 1.0}},
      {"class": "Template.MetaDataStorageIdleProduct", "fields": {"cost": 500, "display": 2, "value": 1.5}},
      {"class": "Template.MetaDataStorageIdleProduct", "fields": {"cost": 5000, "display": 3, "value": 2.0}}]},
    {"key": "MetaDataStorageIdleProcessingCapacity1", "value": [
      {"class": "Template.MetaDataStorageIdleProcessingCapacity1", "fields": {"cost": 30, "display": 0, "amount": 5}},
      {"class": "Template.MetaDataStorageIdleProcessingCapacity1", "fields": {"cost": 300, "display": 2, "amount": 7}}]},
    {"key": "MetaDataStorageIdleOutputRate", "value": [
      {"class": "Template.MetaDataStorageIdleOutputRate", "fields": {"cost": 20, "display": 1, "multiplier": 1.0}}]},
    {"key": "MetaDataStorageIdleProductBus", "value": [
      {"class": "Template.MetaDataStorageIdleProductBus", "fields": {"cost": 80, "display": 1, "value": 0.5}},
      {"class": "Template.MetaDataStorageIdleProductBus", "fields": {"cost": 800, "display": 2, "value": 0.75}}]},
    {"key": "MetaDataStorageIdleDelivery2Capacity1", "value": [
      {"class": "Template.MetaDataStorageIdleDelivery2Capacity1", "fields": {"cost": 100, "display": 1, "amount": 1}},
      {"class": "Template.MetaDataStorageIdleDelivery2Capacity1", "fields": {"cost": 1000, "display": 2, "amount": 2}}]},
    {"key": "CountriesData", "value": [
      {"class": "CountriesData", "fields": {"costMultiplier": 1.0, "productValMultiplier": 1.0, "displayName": "France"}},
      {"class": "CountriesData", "fields": {"costMultiplier": 1.1, "productValMultiplier": 1.0, "displayName": "Spain"}},
      {"class": "CountriesData", "fields": {"costMultiplier": 1.2, "productValMultiplier": 1.0, "displayName": "Italy"}},
      {"class": "CountriesData", "fields": {"costMultiplier": 1.3, "productValMultiplier": 1.0, "displayName": "Greece"}},
      {"class": "CountriesData", "fields": {"costMultiplier": 1.5, "productValMultiplier": 1.0, "displayName": "Egypt"}}]},
    {"key": "PlanesData", "value": [
      {"class": "PlanesData", "fields": {"productCapCostMulitplier": 1.0, "displayName": "Hopper", "seats": 5}},
      {"class": "PlanesData", "fields": {"initialCost": 1500, "productCapCostMulitplier": 2.0, "displayName": "Commuter", "seats": 8}}]},
    {"key": "InputZone", "value": [
      {"class": "InputZone", "fields": {"inputCostMultiplier": 1.0, "inputCapCostMultiplier": 1.0, "unlockLevel": 1}},
      {"class": "InputZone", "fields": {"InitialCost": 750, "inputCostMultiplier": 1.5, "inputCapCostMultiplier": 1.25, "unlockLevel": 3}}]},
    {"key": "OutputZones", "value": [
      {"class": "OutputZones", "fields": {"outputCostMultiplier": 2.0, "outputCapCostMultiplier": 2.5, "unlockLevel": 5}}]},
    {"key": "BusZone", "value": [
      {"class": "BusZone", "fields": {"productValueMultiplier": 1.0, "capacityCostMultiplier": 1.0, "deliveryRateCostMultiplier": 1.0, "unlockLevel": 6}},
      {"class": "BusZone", "fields": {"productValueMultiplier": 1.0, "capacityCostMultiplier": 2.0, "deliveryRateCostMultiplier": 1.0, "unlockLevel": 7}},
      {"class": "BusZone", "fields": {"productValueMultiplier": 1.0, "productCostMultiplier": 9.0, "capacityCostMultiplier": 4.0,
                                     "deliveryRateCostMultiplier": 1.0, "unlockLevel": 8}}]}
  ]}
})json";

// The template arguments choose the initialiser and the economy manager that the base fixture
// works with, both borrowed from the economy tests. The alias below is protected, which is enough
// for TEST_F bodies: each is a member of a class derived from the fixture, so it can write
// TestEconomyManager without the namespace.
class UpgradesFixture : public TemplateTesting::IdleEconomyFixture<EconomyTesting::EconomyInitialiser, EconomyTesting::TestEconomyManager> {
protected:
    using TestEconomyManager = EconomyTesting::TestEconomyManager;

    // The registry goes through the base constructor because a base is built before the members
    // and the body of the derived class, so setting it in this body would come too late for
    // anything the base does while it is built. IdleEconomyFixture needs no template arguments
    // here, as the name already stands for this class's own base.
    UpgradesFixture() : IdleEconomyFixture(EconomyTesting::EconomyRegistry()) {}

    // Many prices can be traced to their row while the multipliers are 1.0: 50, 500 and 5000 are
    // the three product levels, 40 and 400 the two input capacity levels, 80 and 800 the two bus
    // product levels. Not every cost is unique, since 100 and 1000 occur in both the input rate
    // and the delivery capacity tables. Two rows break the pattern of their neighbours: the first
    // processing capacity level has display 0 and the next one 2, and of the bus lanes only the
    // third sets a productCostMultiplier, 9.0.
    Engine::Ref<Kestrune::DataStorageAsset> EconomyData() override { return TemplateTesting::ParseEconomy(kEconomy, "UpgradesEconomy"); }
    // Makes a new menu at every call, so what one test recorded is not carried into the next. The
    // slot is static and holds one menu at a time: filling it again drops the reference to the
    // menu before it.
    void BeforeStart() override { TestEconomyManager::nextMenu = std::make_shared<EconomyTesting::RecordingMenu>(); }
    // Gives up the slot's own reference only; the menu lives on for as long as another shared_ptr
    // holds it. Without this the last menu would stay in the static slot after the test, where a
    // later test using TestEconomyManager could come across it.
    void ResetStatics() override { TestEconomyManager::nextMenu.reset(); }
};

} // namespace UpgradesTesting
