// The idle economy's data: an authored asset read through the data-file reader with every record type,
// its fields in order with their widths and defaults, the shared enumerations, the authoring labels and
// the values the records derive.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "template/data/DataFixture.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Type.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "support/ExpectThrow.h"
#include "support/TestData.h"
#include "template/idle/economy/IdleEnumerations.h"
#include "template/idle/economy/MetaDataStorageIdle.h"
#include "template/idle/economy/MetaDataStorageIdleAsset.h"
#include "template/idle/economy/MetaDataStorageIdleButton.h"
#include "template/idle/economy/MetaDataStorageIdleGlobals.h"
#include "template/idle/economy/MetaDataStorageIdleHardCurrencyItem.h"
#include "template/idle/economy/MetaDataStorageIdleLevelUp.h"
#include "template/idle/economy/MetaDataStorageIdleModifier.h"
#include "template/idle/economy/MetaDataStorageIdleNotification.h"
#include "template/idle/economy/MetaDataStorageIdleOpportunity.h"
#include "template/idle/economy/MetaDataStorageIdleOrnament.h"
#include "template/idle/economy/MetaDataStorageIdlePiggyBank.h"
#include "template/idle/economy/MetaDataStorageIdleRewardOpportunity.h"
#include "template/idle/economy/MetaDataStorageIdleTab.h"
#include "template/idle/economy/MetaDataStorageIdleUnlocks.h"
#include "template/idle/economy/MetaDataStorageIdleUpgrade.h"
#include "template/idle/economy/MetaDataStorageNodeIdle.h"

namespace {

using namespace Template;
using Names = std::vector<std::string>;
using Kestrune::DataStorageNode;

/// The registry, a clean engine, and the storage over tests/data/template/Economy/Economy.json.
class EconomyDataTest : public ::testing::Test {
protected:
    // Points resource loading at the Economy folder, where LoadStorage then finds its template by
    // name. GoogleTest constructs the fixture before it calls SetUp, so the registry scope and the
    // engine already exist here.
    void SetUp() override { Engine::Resources::Initialise(TestSupport::TestData() / "template" / "Economy"); }

    // Loads the authored template, instantiates it and returns the storage component of the new
    // object. The check for the globals record shows that the data was read and not just that the
    // component exists. It is an EXPECT because a function that returns a value cannot use ASSERT,
    // so a failure is reported but the reference is still returned, and a caller that must not go
    // on with null has to assert for itself.
    Engine::Ref<MetaDataStorageIdle> LoadStorage() {
        const auto prefab = Engine::Resources::Load<Engine::SceneObjectTemplate>("EconomyStorage");
        const Engine::Ref<MetaDataStorageIdle> storage = Engine::Resources::Instantiate(prefab)->GetComponent<MetaDataStorageIdle>();
        EXPECT_TRUE(storage && storage->HasDataStorage<MetaDataStorageIdleGlobals>());
        return storage;
    }

    // Must stay above engine_. C++ constructs members in the order of their declaration and
    // destroys them in reverse, so the registry scope opens before the engine starts and closes
    // after it has gone.
    Engine::Registry::Scope scope_{TemplateDataTesting::TestRegistry()};
    Engine::TestEngine engine_;
};

/// Each declared member as "name:type", in declaration order.
Names Fields(const Engine::Type& type) {
    Names fields;
    // Only the type's own members are visited. What a record inherits is listed under its base,
    // which is why the expected lists of derived types are short.
    for (const auto& member : type.DeclaredMembers()) {
        // Members that are not stored are left out, so adding one does not disturb the expected
        // lists.
        if (!member->IsStored()) continue;
        const Engine::Type& memberType = member->MemberType();
        std::string name = memberType.Name();
        // Each type argument follows in its own brackets, so a list of upgrades reads
        // "List`1<Upgrade>". The names are the short ones: nested enumerations of different
        // records can all appear as "Type".
        if (memberType.IsGenericType())
            for (const Engine::Type* argument : memberType.GenericArguments()) name += "<" + argument->Name() + ">";
        fields.push_back(member->Name() + ":" + name);
    }
    return fields;
}

// Asking for an abstract base counts the records of all the kinds derived from it, which the group
// rows of the table below depend on.
template <typename T>
std::size_t Count(const Engine::Ref<MetaDataStorageIdle>& storage) {
    return storage->GetDataStorage<T>().size();
}

// Reads the asset once and checks it from two sides: first how many records each type and each
// base yields, then sample values that show order, nested lists, enumerations and number widths
// arriving as authored.
TEST_F(EconomyDataTest, FixtureHoldsEveryRecordTypeInAuthoredOrder) {
    const Engine::Ref<MetaDataStorageIdle> storage = LoadStorage();
    ASSERT_TRUE(storage);
    struct Row {
        const char* type;
        std::size_t count;
        std::size_t actual;
    };
    // The group rows have to agree with the single ones. The rates are 3 + 1 + 1 + 1 + 1 = 7, the
    // capacities nine times 1, and with Product, ProductBus and Delivery2Chance that makes 7 + 9 +
    // 3 = 19 upgrade levels. Adding the globals, the worlds and zones, and the remaining records
    // gives 42. A record added to the asset therefore changes its own row, the row of each base it
    // has, and the last one.
    const Row rows[] = {
        {"Globals", 1, Count<MetaDataStorageIdleGlobals>(storage)},
        {"InputRate", 3, Count<MetaDataStorageIdleInputRate>(storage)},
        {"InputCapacity1", 1, Count<MetaDataStorageIdleInputCapacity1>(storage)},
        {"InputCapacity2", 1, Count<MetaDataStorageIdleInputCapacity2>(storage)},
        {"Product", 1, Count<MetaDataStorageIdleProduct>(storage)},
        {"ProcessingRate", 1, Count<MetaDataStorageIdleProcessingRate>(storage)},
        {"ProcessingCapacity1", 1, Count<MetaDataStorageIdleProcessingCapacity1>(storage)},
        {"ProcessingCapacity2", 1, Count<MetaDataStorageIdleProcessingCapacity2>(storage)},
        {"OutputRate", 1, Count<MetaDataStorageIdleOutputRate>(storage)},
        {"OutputCapacity1", 1, Count<MetaDataStorageIdleOutputCapacity1>(storage)},
        {"OutputCapacity2", 1, Count<MetaDataStorageIdleOutputCapacity2>(storage)},
        {"DeliveryRate", 1, Count<MetaDataStorageIdleDeliveryRate>(storage)},
        {"DeliveryCapacity1", 1, Count<MetaDataStorageIdleDeliveryCapacity1>(storage)},
        {"DeliveryCapacity2", 1, Count<MetaDataStorageIdleDeliveryCapacity2>(storage)},
        {"Delivery2Rate", 1, Count<MetaDataStorageIdleDelivery2Rate>(storage)},
        {"ProductBus", 1, Count<MetaDataStorageIdleProductBus>(storage)},
        {"Delivery2Capacity1", 1, Count<MetaDataStorageIdleDelivery2Capacity1>(storage)},
        {"Delivery2Chance", 1, Count<MetaDataStorageIdleDelivery2Chance>(storage)},
        // The abstract bases gather their kinds.
        {"all rates", 7, Count<MetaDataStorageIdleRate>(storage)},
        {"all capacities", 9, Count<MetaDataStorageIdleCapacity>(storage)},
        {"all upgrade levels", 19, Count<MetaDataStorageIdleUpgrade>(storage)},
        {"World", 2, Count<MetaDataStorageIdleWorld>(storage)},
        {"Zone", 2, Count<MetaDataStorageIdleZone>(storage)},
        {"worlds and zones", 4, Count<MetaDataStorageIdleModifier>(storage)},
        {"LevelUp", 2, Count<MetaDataStorageIdleLevelUp>(storage)},
        {"Ornament", 1, Count<MetaDataStorageIdleOrnament>(storage)},
        {"HardCurrencyItem", 2, Count<MetaDataStorageIdleHardCurrencyItem>(storage)},
        {"Tab", 2, Count<MetaDataStorageIdleTab>(storage)},
        {"BottomButton", 1, Count<MetaDataStorageIdleBottomButton>(storage)},
        {"SideButton1", 1, Count<MetaDataStorageIdleSideButton1>(storage)},
        {"SideButton2", 1, Count<MetaDataStorageIdleSideButton2>(storage)},
        {"Unlocks", 1, Count<MetaDataStorageIdleUnlocks>(storage)},
        {"BoostOpportunity", 1, Count<MetaDataStorageIdleBoostOpportunity>(storage)},
        {"MultiplierOpportunity", 2, Count<MetaDataStorageIdleMultiplierOpportunity>(storage)},
        {"RewardOpportunity", 2, Count<MetaDataStorageIdleRewardOpportunity>(storage)},
        {"all opportunities", 5, Count<MetaDataStorageIdleOpportunity>(storage)},
        {"Notification", 1, Count<MetaDataStorageIdleNotification>(storage)},
        {"PiggyBank", 1, Count<MetaDataStorageIdlePiggyBank>(storage)},
        {"every node", 42, Count<MetaDataStorageNodeIdle>(storage)},
    };
    // The counts were taken while the table was built, so the loop only compares them, and one
    // wrong count does not hide the others.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(row.actual, row.count);
    }

    // Level n is the node at index n.
    const auto inputRate = storage->GetDataStorage<MetaDataStorageIdleInputRate>();
    // Stops the test here if the size is wrong, since the lines below index the list up to 2.
    ASSERT_EQ(inputRate.size(), 3u);
    // The three costs differ, each being half as much again as the one before (10, 15, 22.5), so
    // records in the wrong order would show at once.
    EXPECT_EQ(inputRate[0]->cost, 10.0);
    EXPECT_EQ(inputRate[1]->cost, 15.0);
    EXPECT_EQ(inputRate[1]->display, 2.0);
    EXPECT_EQ(inputRate[1]->displayName, "Fast");
    EXPECT_EQ(inputRate[1]->multiplier, 1.25);
    EXPECT_EQ(inputRate[2]->cost, 22.5);
    EXPECT_EQ(inputRate[0]->displayName, "");
    // Each kind of upgrade level keeps its figure in a field of its own: a rate in multiplier, a
    // capacity in amount, and the product and product bus in value.
    EXPECT_EQ(storage->GetDataStorage<MetaDataStorageIdleDelivery2Capacity1>()[0]->amount, 15);
    EXPECT_EQ(storage->GetDataStorage<MetaDataStorageIdleProductBus>()[0]->value, 7.0);

    // The single-record lookup fits here because the asset holds exactly one ornament.
    const auto ornament = storage->GetSingleDataStorage<MetaDataStorageIdleOrnament>();
    EXPECT_EQ(ornament->modify, IdleUpgrade::OutputRate);
    // Nested lists keep their authored order too, and the size is asserted before the second entry
    // is read.
    ASSERT_EQ(ornament->upgradeList.size(), 2u);
    EXPECT_EQ(ornament->upgradeList[1].cost, 1500.0);
    EXPECT_EQ(ornament->upgradeList[1].modifyMultiplier, 1.2);

    const auto tabs = storage->GetDataStorage<MetaDataStorageIdleTab>();
    ASSERT_EQ(tabs[0]->itemList.size(), 2u);
    EXPECT_EQ(tabs[0]->type, MetaDataStorageIdleTab::TabType::Upgrade);
    EXPECT_EQ(tabs[0]->itemList[1].upgrade, IdleUpgrade::ProcessingCapacity1);
    // An item that names an upgrade needs no id, and the field then reads as an empty string.
    EXPECT_EQ(tabs[0]->itemList[1].id, "");
    EXPECT_EQ(tabs[1]->type, MetaDataStorageIdleTab::TabType::Ornament);

    const auto items = storage->GetDataStorage<MetaDataStorageIdleHardCurrencyItem>();
    ASSERT_EQ(items[0]->levelList.size(), 2u);
    // The literal needs its f. The field is single precision, and 1.1 as a double is a different
    // number, so comparing with it would fail. The ornament's 1.2 above is a double on both sides.
    EXPECT_EQ(items[0]->levelList[1].multiplier, 1.1f);
    EXPECT_EQ(items[0]->levelList[1].offset, 1);
    EXPECT_EQ(items[0]->levelList[0].offset, 0);

    const auto notification = storage->GetSingleDataStorage<MetaDataStorageIdleNotification>();
    EXPECT_EQ(notification->delay, 7200);
    EXPECT_EQ(notification->type, MetaDataStorageIdleNotification::Type::Offline);
    const auto bank = storage->GetSingleDataStorage<MetaDataStorageIdlePiggyBank>();
    EXPECT_EQ(bank->piggyBankCap, 500.0);
    EXPECT_EQ(bank->adWatched, 0.0);
}

// Separates what a record holds by default from what the asset sets: the globals, the first world
// and the first zone show defaults, the second world and zone show authored values among untouched
// ones.
TEST_F(EconomyDataTest, UnauthoredFieldsTakeTheirDefaults) {
    const Engine::Ref<MetaDataStorageIdle> storage = LoadStorage();
    const auto globals = storage->GetSingleDataStorage<MetaDataStorageIdleGlobals>();
    // Four globals default to something other than zero and one is a flag. With the nine fields of
    // the first loop and the six of the second, all twenty stored fields of the record are
    // covered, so a new global needs a place in one of these groups.
    EXPECT_EQ(globals->cycleTime, 3.0f);
    EXPECT_EQ(globals->levelUpValueTime, 10);
    EXPECT_EQ(globals->bankCollectAdvertMultiplier, 3.0);
    EXPECT_EQ(globals->crossPromotionDuration, 60.0);
    EXPECT_FALSE(globals->useWorldId);
    // The cast is needed to compile: a braced list in a range-based for must have elements of one
    // type, and cycleBusTime is a float among doubles. Widening does not change the value, so the
    // comparison with 0 stays exact.
    for (const double value : {static_cast<double>(globals->cycleBusTime), globals->offlineAdvertMultiplier,
                               globals->offlineHardCurrencyMultiplier, globals->offlineHardCurrencyCost, globals->levelUpAdvertMultiplier,
                               globals->levelUpHardCurrencyMultiplier, globals->levelUpHardCurrencyCost, globals->adSkipCost,
                               globals->initialHardCurrency})
        EXPECT_EQ(value, 0.0);
    // The whole-number fields have a loop of their own for the same reason, as they cannot share a
    // braced list with doubles.
    for (const std::int32_t value : {globals->minimumOfflineTime, globals->maximumOfflineTime, globals->maximumManagedOfflineTime,
                                     globals->minimumOpportunityLockout, globals->initialInputCap, globals->initialOutputCap})
        EXPECT_EQ(value, 0);

    // All 23 multipliers of a world or zone that sets none are 1.
    static constexpr double MetaDataStorageIdleModifier::*multipliers[] = {
        &MetaDataStorageIdleModifier::inputRateMultiplier,
        &MetaDataStorageIdleModifier::inputRateCostMultiplier,
        &MetaDataStorageIdleModifier::inputCapacity1CostMultiplier,
        &MetaDataStorageIdleModifier::inputCapacity2CostMultiplier,
        &MetaDataStorageIdleModifier::productValueMultiplier,
        &MetaDataStorageIdleModifier::productCostMultiplier,
        &MetaDataStorageIdleModifier::processingRateMultiplier,
        &MetaDataStorageIdleModifier::processingCostMultiplier,
        &MetaDataStorageIdleModifier::processingCapacity1CostMultiplier,
        &MetaDataStorageIdleModifier::processingCapacity2CostMultiplier,
        &MetaDataStorageIdleModifier::outputRateMultiplier,
        &MetaDataStorageIdleModifier::outputRateCostMultiplier,
        &MetaDataStorageIdleModifier::outputCapacity1CostMultiplier,
        &MetaDataStorageIdleModifier::outputCapacity2CostMultiplier,
        &MetaDataStorageIdleModifier::deliveryRateMultiplier,
        &MetaDataStorageIdleModifier::deliveryRateCostMultiplier,
        &MetaDataStorageIdleModifier::deliveryCapacity1CostMultiplier,
        &MetaDataStorageIdleModifier::deliveryCapacity2CostMultiplier,
        &MetaDataStorageIdleModifier::delivery2RateCostMultiplier,
        &MetaDataStorageIdleModifier::delivery2RateMultiplier,
        &MetaDataStorageIdleModifier::productBusValueMultiplier,
        &MetaDataStorageIdleModifier::productBusCostMultiplier,
        &MetaDataStorageIdleModifier::delivery2Capacity1CostMultiplier,
    };
    const auto worlds = storage->GetDataStorage<MetaDataStorageIdleWorld>();
    const auto zones = storage->GetDataStorage<MetaDataStorageIdleZone>();
    // The pointers name members of the common base, so one list serves worlds and zones alike. A
    // multiplier that defaulted to 0 would wipe out whatever it is applied to, which is why the
    // neutral value is 1.
    for (const auto member : multipliers) {
        EXPECT_EQ((*worlds[0]).*member, 1.0);
        EXPECT_EQ((*zones[0]).*member, 1.0);
    }
    // The first world shows the default currency signs, the second what the asset puts in their
    // place. The second world also leaves productCostMultiplier alone, and it is still 1: setting
    // some multipliers does not disturb the others.
    EXPECT_EQ(worlds[0]->currencyPrefix, "$");
    EXPECT_EQ(worlds[0]->currencySuffix, "");
    EXPECT_EQ(worlds[0]->cost, 0.0);
    EXPECT_EQ(worlds[1]->currencyPrefix, "€");
    EXPECT_EQ(worlds[1]->unlockLevel, 12);
    EXPECT_EQ(worlds[1]->productValueMultiplier, 2.5);
    EXPECT_EQ(worlds[1]->delivery2Capacity1CostMultiplier, 4.0);
    EXPECT_EQ(worlds[1]->productCostMultiplier, 1.0);
    EXPECT_EQ(zones[1]->cost, 5000.0);
    EXPECT_EQ(zones[1]->inputRateMultiplier, 1.5);
    EXPECT_EQ(zones[0]->unlockLevel, 0);
}

// Pins the stored layout of the records. Renaming a field, moving it or changing its width fails
// here, even where the values read from the asset would still look right.
TEST_F(EconomyDataTest, RecordsStoreTheirFieldsInOrderWithTheirWidths) {
    struct Row {
        const Engine::Type& type;
        Names fields;
    };
    // Derived records list only what they add. World names six fields of its own, while
    // unlockLevel and the 23 multipliers it inherits stand in the MetaDataStorageIdleModifier row.
    // Delivery2Chance adds nothing to the common upgrade fields, so its list is empty.
    const Row rows[] = {
        {Engine::TypeOf<MetaDataStorageIdleUpgrade>(), {"cost:Double", "display:Double", "displayName:String"}},
        {Engine::TypeOf<MetaDataStorageIdleRate>(), {"multiplier:Double"}},
        {Engine::TypeOf<MetaDataStorageIdleCapacity>(), {"amount:Int32"}},
        {Engine::TypeOf<MetaDataStorageIdleProduct>(), {"value:Double"}},
        {Engine::TypeOf<MetaDataStorageIdleProductBus>(), {"value:Double"}},
        {Engine::TypeOf<MetaDataStorageIdleDelivery2Chance>(), {}},
        {Engine::TypeOf<MetaDataStorageIdleGlobals>(),
         {"cycleTime:Single", "cycleBusTime:Single", "minimumOfflineTime:Int32", "maximumOfflineTime:Int32",
          "maximumManagedOfflineTime:Int32", "offlineAdvertMultiplier:Double", "offlineHardCurrencyMultiplier:Double",
          "offlineHardCurrencyCost:Double", "levelUpAdvertMultiplier:Double", "levelUpHardCurrencyMultiplier:Double",
          "levelUpHardCurrencyCost:Double", "bankCollectAdvertMultiplier:Double", "minimumOpportunityLockout:Int32",
          "levelUpValueTime:Int32", "initialInputCap:Int32", "initialOutputCap:Int32", "adSkipCost:Double", "useWorldId:Boolean",
          "initialHardCurrency:Double", "crossPromotionDuration:Double"}},
        {Engine::TypeOf<MetaDataStorageIdleModifier>(),
         {"unlockLevel:Int32", "inputRateMultiplier:Double", "inputRateCostMultiplier:Double", "inputCapacity1CostMultiplier:Double",
          "inputCapacity2CostMultiplier:Double", "productValueMultiplier:Double", "productCostMultiplier:Double",
          "processingRateMultiplier:Double", "processingCostMultiplier:Double", "processingCapacity1CostMultiplier:Double",
          "processingCapacity2CostMultiplier:Double", "outputRateMultiplier:Double", "outputRateCostMultiplier:Double",
          "outputCapacity1CostMultiplier:Double", "outputCapacity2CostMultiplier:Double", "deliveryRateMultiplier:Double",
          "deliveryRateCostMultiplier:Double", "deliveryCapacity1CostMultiplier:Double", "deliveryCapacity2CostMultiplier:Double",
          "delivery2RateCostMultiplier:Double", "delivery2RateMultiplier:Double", "productBusValueMultiplier:Double",
          "productBusCostMultiplier:Double", "delivery2Capacity1CostMultiplier:Double"}},
        {Engine::TypeOf<MetaDataStorageIdleWorld>(),
         {"world:String", "id:String", "currencyPrefix:String", "currencySuffix:String", "initialCurrency:Double", "cost:Double"}},
        {Engine::TypeOf<MetaDataStorageIdleZone>(), {"cost:Double"}},
        {Engine::TypeOf<MetaDataStorageIdleLevelUp>(), {"xp:Int32", "reward:Double"}},
        {Engine::TypeOf<MetaDataStorageIdleOrnament>(),
         {"id:String", "unlockLevel:Int32", "world:Int32", "modify:IdleUpgrade", "upgradeList:List`1<Upgrade>"}},
        {Engine::TypeOf<MetaDataStorageIdleOrnament::Upgrade>(), {"cost:Double", "modifyMultiplier:Double"}},
        {Engine::TypeOf<MetaDataStorageIdleHardCurrencyItem>(),
         {"id:String", "type1Upgrade:IdleUpgrade", "type1UpgradeHasValue:Boolean", "type1Modifier:IdleModifier",
          "type1ModifierHasValue:Boolean", "type1Id:String", "type2Upgrade:IdleUpgrade", "type2UpgradeHasValue:Boolean",
          "type2Modifier:IdleModifier", "type2ModifierHasValue:Boolean", "type2Id:String", "levelList:List`1<Level>"}},
        {Engine::TypeOf<MetaDataStorageIdleHardCurrencyItem::Level>(), {"cost:Double", "multiplier:Single", "offset:Int32"}},
        {Engine::TypeOf<MetaDataStorageIdleTab>(), {"id:String", "type:TabType", "itemList:List`1<Item>"}},
        {Engine::TypeOf<MetaDataStorageIdleTab::Item>(), {"upgrade:IdleUpgrade", "id:String"}},
        {Engine::TypeOf<MetaDataStorageIdleButton>(), {"type:IdleUpgrade"}},
        {Engine::TypeOf<MetaDataStorageIdleUnlocks>(), {"type:UnlocksType", "lockout:Int32", "levelInterval:Int32"}},
        {Engine::TypeOf<MetaDataStorageIdleOpportunity>(), {"offerDuration:Int32", "duration:Int32", "lockout:Int32", "multiplier:Single"}},
        {Engine::TypeOf<MetaDataStorageIdleBoostOpportunity>(), {"type:Type"}},
        {Engine::TypeOf<MetaDataStorageIdleMultiplierOpportunity>(), {"id:Int32"}},
        {Engine::TypeOf<MetaDataStorageIdleRewardOpportunity>(), {"type:Type", "id:String"}},
        {Engine::TypeOf<MetaDataStorageIdleNotification>(), {"messageList:List`1<Message>", "id:String", "type:Type", "delay:Int32"}},
        {Engine::TypeOf<MetaDataStorageIdleNotification::Message>(), {"id:String", "key:String"}},
        {Engine::TypeOf<MetaDataStorageIdlePiggyBank>(),
         {"initialPiggyBankCurrency:Double", "piggyBankCap:Double", "areaUnlocked:Double", "scUpgrade:Double", "hcUpgrade:Double",
          "adWatched:Double"}},
    };
    for (const Row& row : rows) {
        // The full name goes into the trace because short names would not tell the nested types
        // apart.
        SCOPED_TRACE(row.type.FullName());
        EXPECT_EQ(Fields(row.type), row.fields);
    }
}

// Compares three views of each enumeration that have to agree: the registered full name, the
// registered members with their numbers, and what ToString prints.
TEST_F(EconomyDataTest, EnumerationsHaveTheirValuesNamesAndRegisteredNames) {
    using Members = std::vector<std::pair<std::string, std::int64_t>>;
    struct Row {
        const Engine::Type& type;
        const char* fullName;
        Members members;
        // Takes a plain number so that one loop can serve enumerations of different types. Each
        // row's lambda casts it to its own enumeration and so selects the matching ToString. It
        // also lets the loop ask for numbers that no member has.
        std::function<std::string(std::int32_t)> name;
    };
    // The members of each enumeration start at 0 and run on without a gap, which the check for the
    // first number outside relies on. Spelling counts: the last upgrade is registered as
    // "Deliver2Chance", while the record type is called Delivery2Chance, and the comparison is
    // exact.
    const Row rows[] = {
        {Engine::TypeOf<IdleUpgrade>(), "Template.IdleUpgrade",
         {{"InputRate", 0}, {"InputCapacity1", 1}, {"InputCapacity2", 2}, {"Product", 3}, {"ProcessingRate", 4},
          {"ProcessingCapacity1", 5}, {"ProcessingCapacity2", 6}, {"OutputRate", 7}, {"OutputCapacity1", 8}, {"OutputCapacity2", 9},
          {"DeliveryRate", 10}, {"DeliveryCapacity1", 11}, {"DeliveryCapacity2", 12}, {"Delivery2Rate", 13}, {"ProductBus", 14},
          {"Delivery2Capacity1", 15}, {"Deliver2Chance", 16}},
         [](std::int32_t v) { return ToString(static_cast<IdleUpgrade>(v)); }},
        {Engine::TypeOf<IdleModifier>(), "Template.IdleModifier",
         {{"InputRateCost", 0}, {"InputCapacity1Cost", 1}, {"InputCapacity2Cost", 2}, {"ProductValue", 3}, {"ProductCost", 4},
          {"ProcessingRateCost", 5}, {"ProcessingCapacity1Cost", 6}, {"ProcessingCapacity2Cost", 7}, {"OutputRateCost", 8},
          {"OutputCapacity1Cost", 9}, {"OutputCapacity2Cost", 10}, {"DeliveryRateCost", 11}, {"DeliveryCapacity1Cost", 12},
          {"DeliveryCapacity2Cost", 13}, {"Delivery2RateCost", 14}, {"ProductBusValue", 15}, {"ProductBusCost", 16},
          {"Delivery2Capacity1Cost", 17}},
         [](std::int32_t v) { return ToString(static_cast<IdleModifier>(v)); }},
        {Engine::TypeOf<PartialZone>(), "Template.PartialZone", {{"INPUT", 0}, {"OUTPUT", 1}, {"BUS", 2}},
         [](std::int32_t v) { return ToString(static_cast<PartialZone>(v)); }},
        {Engine::TypeOf<MetaDataStorageIdleBoostOpportunity::Type>(), "Template.MetaDataStorageIdleBoostOpportunity+Type",
         {{"XP", 0}, {"Income", 1}, {"Speed", 2}},
         [](std::int32_t v) { return ToString(static_cast<MetaDataStorageIdleBoostOpportunity::Type>(v)); }},
        {Engine::TypeOf<MetaDataStorageIdleRewardOpportunity::Type>(), "Template.MetaDataStorageIdleRewardOpportunity+Type",
         {{"Random", 0}, {"Security", 1}, {"Gate", 2}, {"Passport", 3}, {"Baggage", 4}, {"Airport", 5}, {"Plane", 6}, {"Bus", 7}},
         [](std::int32_t v) { return ToString(static_cast<MetaDataStorageIdleRewardOpportunity::Type>(v)); }},
        {Engine::TypeOf<MetaDataStorageIdleTab::TabType>(), "Template.MetaDataStorageIdleTab+TabType",
         {{"Upgrade", 0}, {"Ornament", 1}, {"Custom", 2}},
         [](std::int32_t v) { return ToString(static_cast<MetaDataStorageIdleTab::TabType>(v)); }},
        {Engine::TypeOf<MetaDataStorageIdleUnlocks::UnlocksType>(), "Template.MetaDataStorageIdleUnlocks+UnlocksType",
         {{"World", 0}, {"Ornament", 1}},
         [](std::int32_t v) { return ToString(static_cast<MetaDataStorageIdleUnlocks::UnlocksType>(v)); }},
        {Engine::TypeOf<MetaDataStorageIdleNotification::Type>(), "Template.MetaDataStorageIdleNotification+Type",
         {{"Offline", 0}, {"Multiplier", 1}},
         [](std::int32_t v) { return ToString(static_cast<MetaDataStorageIdleNotification::Type>(v)); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fullName);
        // An enumeration nested in a record has a plus sign between the record's name and its own,
        // as in "Template.MetaDataStorageIdleTab+TabType".
        EXPECT_EQ(row.type.FullName(), row.fullName);
        EXPECT_EQ(row.type.EnumMembers(), row.members);
        // The names the labels and placements use are the registered ones; a value outside prints its number.
        for (const auto& [name, value] : row.members) EXPECT_EQ(row.name(static_cast<std::int32_t>(value)), name);
        // With numbers running from 0, the member count is the first value outside. IdleUpgrade
        // has 17 members, 0 to 16, so 17 must print as "17"; PartialZone has three, so 3 must
        // print as "3".
        EXPECT_EQ(row.name(static_cast<std::int32_t>(row.members.size())), std::to_string(row.members.size()));
        EXPECT_EQ(row.name(-1), "-1");
    }
}

// Checks the label each record shows in authoring tools. The label comes from the index that is
// passed in, from the record's own fields, or from both.
TEST_F(EconomyDataTest, DisplayNames) {
    const Engine::Ref<MetaDataStorageIdle> storage = LoadStorage();
    // T appears only in the body, so it cannot be deduced, and the calls have to spell out
    // operator() with the type. The index is read with at(), which throws when the asset holds too
    // few records instead of reading past the end.
    const auto first = [&]<typename T>(std::size_t index = 0) { return storage->GetDataStorage<T>().at(index); };
    // The empty list passed as the second argument: each label below comes out in full without any
    // other nodes.
    const std::vector<Engine::Ref<DataStorageNode>> none;
    struct Row {
        const char* name;
        Engine::Ref<DataStorageNode> node;
        int index;
        std::string label;
    };
    // The index is taken as given and not looked up. The only product record, asked with 7,
    // answers "Level 7". Upgrade levels count from 0, while level-ups add one, so index 0 reads
    // "Lv 1". A world shows its own name and a zone its number. An opportunity is described by
    // kind, multiplier and duration, and a reward's id does not appear in its label.
    const Row rows[] = {
        {"Globals", first.operator()<MetaDataStorageIdleGlobals>(), 0, "Globals"},
        {"RateLevel", first.operator()<MetaDataStorageIdleInputRate>(2), 2, "Level 2"},
        {"CapacityLevel", first.operator()<MetaDataStorageIdleOutputCapacity2>(), 0, "Level 0"},
        {"ProductLevel", first.operator()<MetaDataStorageIdleProduct>(), 7, "Level 7"},
        {"ChanceLevel", first.operator()<MetaDataStorageIdleDelivery2Chance>(), 1, "Level 1"},
        {"HardCurrencyItem", first.operator()<MetaDataStorageIdleHardCurrencyItem>(), 12, "Level 12"},
        {"Zone", first.operator()<MetaDataStorageIdleZone>(1), 1, "Zone 1"},
        {"World", first.operator()<MetaDataStorageIdleWorld>(1), 1, "Coast"},
        {"LevelUp", first.operator()<MetaDataStorageIdleLevelUp>(), 0, "Lv 1 @ XP 20 $150"},
        {"LevelUpPayingYield", first.operator()<MetaDataStorageIdleLevelUp>(1), 1, "Lv 2 @ XP 45 $0"},
        {"Ornament", first.operator()<MetaDataStorageIdleOrnament>(), 0, "fountain on world 2"},
        {"Tab", first.operator()<MetaDataStorageIdleTab>(), 0, "Security"},
        {"Notification", first.operator()<MetaDataStorageIdleNotification>(), 0, "offline"},
        {"BottomButton", first.operator()<MetaDataStorageIdleBottomButton>(), 0, "DeliveryRate"},
        {"SideButton2", first.operator()<MetaDataStorageIdleSideButton2>(), 0, "ProductBus"},
        {"Unlocks", first.operator()<MetaDataStorageIdleUnlocks>(), 0, "Ornament"},
        {"PiggyBank", first.operator()<MetaDataStorageIdlePiggyBank>(), 0, "Piggy Bank"},
        {"Boost", first.operator()<MetaDataStorageIdleBoostOpportunity>(), 0, "Speed boost x2 300s"},
        {"Multiplier", first.operator()<MetaDataStorageIdleMultiplierOpportunity>(), 0, "Multiplier x1.5 1800s"},
        {"Reward", first.operator()<MetaDataStorageIdleRewardOpportunity>(), 0, "Security reward x3 0s"},
        {"RewardWithId", first.operator()<MetaDataStorageIdleRewardOpportunity>(1), 1, "Random reward x10 0s"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Stops before the node is used, since a null reference cannot give a label.
        ASSERT_TRUE(row.node);
        EXPECT_EQ(row.node->GetDisplayName(row.index, none), row.label);
    }
    // Only the buttons ask authoring tools to tidy their label.
    EXPECT_TRUE(first.operator()<MetaDataStorageIdleSideButton1>()->NicifyDisplayName());
    EXPECT_FALSE(first.operator()<MetaDataStorageIdleTab>()->NicifyDisplayName());
    EXPECT_FALSE(first.operator()<MetaDataStorageIdleGlobals>()->NicifyDisplayName());
    // The identifier is the type's name without its namespace.
    EXPECT_EQ(first.operator()<MetaDataStorageIdleGlobals>()->StorageIdentifier(), "MetaDataStorageIdleGlobals");

    // Fractions and large values print as numbers print elsewhere.
    const auto levelUp = Engine::DataObject::CreateInstance<MetaDataStorageIdleLevelUp>();
    // A record created directly needs no storage or asset behind it, so the label can be tried
    // with values the asset does not have.
    levelUp->xp = 1000;
    levelUp->reward = 2.5e6;
    // 2.5e6 has to come out as 2500000, without an exponent or separators between the digits. The
    // fraction below keeps its decimals.
    EXPECT_EQ(levelUp->GetDisplayName(9, none), "Lv 10 @ XP 1000 $2500000");
    levelUp->reward = 0.25;
    // The level shown is the index plus one. For the largest int, 2147483647, that is 2147483648,
    // which no longer fits an int, so the sum has to be made in a wider type.
    EXPECT_EQ(levelUp->GetDisplayName(std::numeric_limits<int>::max(), none), "Lv 2147483648 @ XP 1000 $0.25");
}

// Builds each opportunity by hand and reads its placement through the common base, so the answer
// has to come from the record's actual type.
TEST_F(EconomyDataTest, Placements) {
    struct Row {
        const char* name;
        // A function and not a finished record, so that each opportunity is created inside the
        // loop, where a failure is reported under the row's name.
        std::function<Engine::Ref<MetaDataStorageIdleOpportunity>()> make;
        const char* placement;
    };
    // The three helpers return a reference to the base class, because a row's function has one
    // return type for all kinds of opportunity.
    const auto reward = [](MetaDataStorageIdleRewardOpportunity::Type type, std::string id) {
        const auto node = Engine::DataObject::CreateInstance<MetaDataStorageIdleRewardOpportunity>();
        node->type = type;
        node->id = std::move(id);
        return Engine::Ref<MetaDataStorageIdleOpportunity>(node);
    };
    const auto boost = [](MetaDataStorageIdleBoostOpportunity::Type type) {
        const auto node = Engine::DataObject::CreateInstance<MetaDataStorageIdleBoostOpportunity>();
        node->type = type;
        return Engine::Ref<MetaDataStorageIdleOpportunity>(node);
    };
    const auto multiplier = [](std::int32_t id) {
        const auto node = Engine::DataObject::CreateInstance<MetaDataStorageIdleMultiplierOpportunity>();
        node->id = id;
        return Engine::Ref<MetaDataStorageIdleOpportunity>(node);
    };
    using RewardType = MetaDataStorageIdleRewardOpportunity::Type;
    using BoostType = MetaDataStorageIdleBoostOpportunity::Type;
    // There are three ways to a placement. A reward uses its id exactly as written, capitals
    // included, and only without one its type in lower case. A boost uses its type in lower case
    // followed by "_boost". A multiplier appends its number to a fixed prefix, and a negative
    // number keeps its sign: -1 gives "timed_income_boost_-1".
    const Row rows[] = {
        {"RewardWithoutIdIsItsTypeInLowerCase", [&] { return reward(RewardType::Security, ""); }, "security"},
        {"RewardAirport", [&] { return reward(RewardType::Airport, ""); }, "airport"},
        {"RewardWithIdIsTheIdAsAuthored", [&] { return reward(RewardType::Security, "Cash_Drop"); }, "Cash_Drop"},
        {"SpeedBoost", [&] { return boost(BoostType::Speed); }, "speed_boost"},
        {"XpBoost", [&] { return boost(BoostType::XP); }, "xp_boost"},
        {"IncomeBoost", [&] { return boost(BoostType::Income); }, "income_boost"},
        {"MultiplierTwo", [&] { return multiplier(2); }, "timed_income_boost_2"},
        {"MultiplierNegative", [&] { return multiplier(-1); }, "timed_income_boost_-1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.make()->Placement(), row.placement);
    }
}

// An item has two targets, and each can be an upgrade, a modifier or a custom identifier. A getter
// answers whether its kind applies and writes its output either way, so callers have to look at
// the answer before they use the value.
TEST_F(EconomyDataTest, HardCurrencyItemTargets) {
    const Engine::Ref<MetaDataStorageIdle> storage = LoadStorage();
    const auto items = storage->GetDataStorage<MetaDataStorageIdleHardCurrencyItem>();
    ASSERT_EQ(items.size(), 2u);
    // The starting values are ones that no lookup below should leave behind. A getter that
    // returned without writing its output would be noticed.
    IdleUpgrade upgrade = IdleUpgrade::Deliver2Chance;
    IdleModifier modifier = IdleModifier::ProductBusCost;
    std::string identifier = "stale";

    // Neither an upgrade nor a modifier: the custom identifier is the target.
    const auto& walk = *items[0];
    // The number of upgrades follows the authored levels: this item has two, as the first test
    // checks, and an item without a level list answers 0 at the end.
    EXPECT_EQ(walk.GetMaximumUpgrades(), 2);
    EXPECT_FALSE(walk.GetType1Upgrade(upgrade));
    // A failed lookup resets the output to the first member. InputRate is also a real upgrade, so
    // the value alone cannot tell a caller that there was no target.
    EXPECT_EQ(upgrade, IdleUpgrade::InputRate);
    EXPECT_FALSE(walk.GetType1Modifier(modifier));
    EXPECT_EQ(modifier, IdleModifier::InputRateCost);
    EXPECT_TRUE(walk.GetType1Identifier(identifier));
    EXPECT_EQ(identifier, "walkspeed");
    // An empty second target still counts as a custom one, with an empty identifier.
    EXPECT_TRUE(walk.GetType2Identifier(identifier));
    EXPECT_EQ(identifier, "");

    // An upgrade target gives the identifier too but answers false.
    const auto& security = *items[1];
    EXPECT_EQ(security.GetMaximumUpgrades(), 1);
    EXPECT_TRUE(security.GetType1Upgrade(upgrade));
    EXPECT_EQ(upgrade, IdleUpgrade::ProcessingRate);
    EXPECT_FALSE(security.GetType1Identifier(identifier));
    // The identifier was written although the answer was false. Code that ignored the answer would
    // take "unused" for a custom target.
    EXPECT_EQ(identifier, "unused");
    // The second target is a modifier, so the upgrade getter refuses it, the modifier getter
    // accepts it, and the identifier getter refuses it as well. Of the three, only one answers
    // true for a given target.
    EXPECT_FALSE(security.GetType2Upgrade(upgrade));
    EXPECT_TRUE(security.GetType2Modifier(modifier));
    EXPECT_EQ(modifier, IdleModifier::ProcessingRateCost);
    EXPECT_FALSE(security.GetType2Identifier(identifier));

    // A value authored without its flag is not a target.
    const auto unflagged = Engine::DataObject::CreateInstance<MetaDataStorageIdleHardCurrencyItem>();
    // Only the value is set here, and type1UpgradeHasValue keeps its default.
    unflagged->type1Upgrade = IdleUpgrade::Product;
    EXPECT_FALSE(unflagged->GetType1Upgrade(upgrade));
    // The stored Product does not come through. The flag alone decides, and without it the answer
    // is the same as for an item that names no upgrade.
    EXPECT_EQ(upgrade, IdleUpgrade::InputRate);
    EXPECT_EQ(unflagged->GetMaximumUpgrades(), 0);
}

// Checks which multiplier field serves which upgrade, for the rate, the value and the cost, and
// that an upgrade without such a field is refused by name.
TEST_F(EconomyDataTest, ModifierMultipliersServeTheirUpgrades) {
    const auto world = Engine::DataObject::CreateInstance<MetaDataStorageIdleWorld>();
    // Distinct values, so a lookup that picks the wrong field shows.
    double next = 2.0;
    // The 23 fields receive 2 to 24 in the order of this list. Counting starts at 2 because 0
    // marks "none" in the table below and 1 is the default, so a field that was missed could pass
    // for a number that was set. The order matters: the cost of Delivery2Rate comes before its
    // rate here, giving 20 and 21.
    for (double* field : {&world->inputRateMultiplier, &world->inputRateCostMultiplier, &world->inputCapacity1CostMultiplier,
                          &world->inputCapacity2CostMultiplier, &world->productValueMultiplier, &world->productCostMultiplier,
                          &world->processingRateMultiplier, &world->processingCostMultiplier, &world->processingCapacity1CostMultiplier,
                          &world->processingCapacity2CostMultiplier, &world->outputRateMultiplier, &world->outputRateCostMultiplier,
                          &world->outputCapacity1CostMultiplier, &world->outputCapacity2CostMultiplier, &world->deliveryRateMultiplier,
                          &world->deliveryRateCostMultiplier, &world->deliveryCapacity1CostMultiplier, &world->deliveryCapacity2CostMultiplier,
                          &world->delivery2RateCostMultiplier, &world->delivery2RateMultiplier, &world->productBusValueMultiplier,
                          &world->productBusCostMultiplier, &world->delivery2Capacity1CostMultiplier})
        *field = next++;
    // 0 marks "none": the lookup fails with the upgrade's name.
    struct Row {
        IdleUpgrade upgrade;
        // The numbers are those handed out above, so each can be traced back to one field.
        double rate, value, cost;
    };
    // Rates belong to the five rate upgrades, values to Product and ProductBus alone, and every
    // upgrade has a cost except Deliver2Chance, for which all three lookups fail. ProductBus, for
    // example, reads its value from the field numbered 22 and its cost from the one numbered 23.
    const Row rows[] = {
        {IdleUpgrade::InputRate, 2, 0, 3},           {IdleUpgrade::InputCapacity1, 0, 0, 4},
        {IdleUpgrade::InputCapacity2, 0, 0, 5},      {IdleUpgrade::Product, 0, 6, 7},
        {IdleUpgrade::ProcessingRate, 8, 0, 9},      {IdleUpgrade::ProcessingCapacity1, 0, 0, 10},
        {IdleUpgrade::ProcessingCapacity2, 0, 0, 11}, {IdleUpgrade::OutputRate, 12, 0, 13},
        {IdleUpgrade::OutputCapacity1, 0, 0, 14},    {IdleUpgrade::OutputCapacity2, 0, 0, 15},
        {IdleUpgrade::DeliveryRate, 16, 0, 17},      {IdleUpgrade::DeliveryCapacity1, 0, 0, 18},
        {IdleUpgrade::DeliveryCapacity2, 0, 0, 19},  {IdleUpgrade::Delivery2Rate, 21, 0, 20},
        {IdleUpgrade::ProductBus, 0, 22, 23},        {IdleUpgrade::Delivery2Capacity1, 0, 0, 24},
        {IdleUpgrade::Deliver2Chance, 0, 0, 0},
    };
    for (const Row& row : rows) {
        const std::string name = ToString(row.upgrade);
        SCOPED_TRACE(name);
        // GoogleTest's macros are written so that an else after them belongs to the outer if,
        // which is why these pairs work without braces.
        if (row.rate != 0) EXPECT_EQ(world->GetRateMultiplier(row.upgrade), row.rate);
        else TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { world->GetRateMultiplier(row.upgrade); },
                                                                            "Cannot get the rate multiplier for: " + name);
        if (row.value != 0) EXPECT_EQ(world->GetValueMultiplier(row.upgrade), row.value);
        else TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { world->GetValueMultiplier(row.upgrade); },
                                                                            "Cannot get the value multiplier for: " + name);
        if (row.cost != 0) EXPECT_EQ(world->GetCostMultiplier(row.upgrade), row.cost);
        else TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { world->GetCostMultiplier(row.upgrade); },
                                                                            "Cannot get the cost multiplier for: " + name);
    }
    // 17 is the first number past Deliver2Chance, which is 16. It must be refused like an upgrade
    // without a cost, and the message then shows the number, as there is no name.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { world->GetCostMultiplier(static_cast<IdleUpgrade>(17)); },
                                                                 "Cannot get the cost multiplier for: 17");
}

// Covers the values records calculate from their fields. The records are changed in place as the
// test goes on, so the order of the steps matters: the first check, for one, needs the globals as
// they were loaded.
TEST_F(EconomyDataTest, DerivedValues) {
    const Engine::Ref<MetaDataStorageIdle> storage = LoadStorage();
    const auto globals = storage->GetSingleDataStorage<MetaDataStorageIdleGlobals>();
    // Computed in single precision, then widened.
    EXPECT_EQ(globals->LevelUpValueMultiplier(), static_cast<double>(10.0f / 3.0f));
    // Shows that the precision is part of the result. The single-precision quotient is about
    // 3.33333325, the double one 3.33333333, so a change to double arithmetic would fail here.
    EXPECT_NE(globals->LevelUpValueMultiplier(), 10.0 / 3.0);
    // A cycle time of zero gives 0 where the division would give infinity. With both fields at
    // zero it would give NaN, and the answer is still 0.
    globals->cycleTime = 0;
    EXPECT_EQ(globals->LevelUpValueMultiplier(), 0.0);
    globals->levelUpValueTime = 0;
    EXPECT_EQ(globals->LevelUpValueMultiplier(), 0.0);

    // Level-up rewards: the authored reward when positive, else the yield times levelUpValueTime.
    const auto levels = storage->GetDataStorage<MetaDataStorageIdleLevelUp>();
    struct Row {
        const char* name;
        double reward, yield;
        std::int32_t valueTime;
        double paid;
    };
    // 150 is paid as authored, whatever the yield. Without a positive reward the yield counts: 40
    // * 10 = 400, and 2.5 * 60 = 150 for the negative one. The largest double times 60 would
    // overflow to infinity, and the largest double is paid instead.
    const Row rows[] = {
        {"AuthoredReward", 150, 40, 10, 150},
        {"ZeroPaysTheYield", 0, 40, 10, 400},
        {"NegativePaysTheYield", -5, 2.5, 60, 150},
        {"ZeroYield", 0, 0, 60, 0},
        {"TooLargeIsCapped", 0, std::numeric_limits<double>::max(), 60, std::numeric_limits<double>::max()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // One record serves all the rows, so its reward is set before each call.
        levels[0]->reward = row.reward;
        EXPECT_EQ(levels[0]->RewardFor(row.yield, row.valueTime), row.paid);
    }
    // The reward has to be zero for the yield to be looked at. NaN is then refused, because it
    // would otherwise pass into the amount paid; a simple comparison with an upper limit is false
    // for NaN and would not catch it.
    levels[0]->reward = 0;
    TestSupport::ExpectThrows<Engine::ArgumentException>(
        [&] { levels[0]->RewardFor(std::numeric_limits<double>::quiet_NaN(), 10); }, "The yield is not a number", "yield");
    // An authored reward is paid whatever the yield.
    levels[0]->reward = 5;
    // The positive reward is settled first, so the same NaN that raised the exception above does
    // no harm here.
    EXPECT_EQ(levels[0]->RewardFor(std::numeric_limits<double>::quiet_NaN(), 10), 5.0);

    // Unlock offers: every level without an interval, else the last level of each interval.
    const auto unlocks = storage->GetSingleDataStorage<MetaDataStorageIdleUnlocks>();
    EXPECT_EQ(unlocks->levelInterval, 5);
    std::vector<std::int32_t> offered;
    for (std::int32_t level = 0; level < 15; ++level)
        if (unlocks->OffersAtLevel(level)) offered.push_back(level);
    // Levels count from 0, so the last level of each group of five is 4, 9 and 14: an offer comes
    // where level + 1 is a multiple of the interval.
    EXPECT_EQ(offered, (std::vector<std::int32_t>{4, 9, 14}));
    // Zero and negative intervals both mean that there is none. Zero has to be dealt with before
    // any remainder is taken, since an integer remainder by zero is undefined in C++.
    for (const std::int32_t interval : {0, -3}) {
        unlocks->levelInterval = interval;
        EXPECT_TRUE(unlocks->OffersAtLevel(7));
        EXPECT_TRUE(unlocks->OffersAtLevel(0));
    }
    // With an interval of 1 each level is the last of its own group, so the result is the same as
    // without an interval.
    unlocks->levelInterval = 1;
    EXPECT_TRUE(unlocks->OffersAtLevel(3));

    // A world opens at its level.
    const auto coast = storage->GetDataStorage<MetaDataStorageIdleWorld>()[1];
    // The second world has unlock level 12. The limit is inclusive: 11 is too low and 12 is
    // enough.
    EXPECT_FALSE(coast->IsUnlocked(11));
    EXPECT_TRUE(coast->IsUnlocked(12));

    // The tab's name key, lower-cased after the sheet.
    EXPECT_EQ(storage->GetDataStorage<MetaDataStorageIdleTab>()[0]->NameKey(), "loc_idle_tab_security");
}

// Checks that a message without a key is passed over, that the choice can vary, and that a list
// with nothing to choose gives an empty text.
TEST_F(EconomyDataTest, RandomMessageSkipsMessagesWithoutAKey) {
    const Engine::Ref<MetaDataStorageIdle> storage = LoadStorage();
    const auto notification = storage->GetSingleDataStorage<MetaDataStorageIdleNotification>();
    // One of the two messages has no key, so the answer has to be "offline_1" whichever of them
    // the generator puts first. Several seeds are tried so that both orders have a chance to
    // occur.
    for (std::uint32_t seed = 0; seed < 16; ++seed) {
        std::mt19937 generator(seed);
        EXPECT_EQ(notification->GetRandomMessage(generator), "offline_1");
        // The record still holds both messages after each call: choosing one must not remove the
        // entries it passes over.
        ASSERT_EQ(notification->messageList.size(), 2u);
    }
    // The overload without a generator has to follow the same rule, and its result can be checked
    // because only one answer is possible.
    EXPECT_EQ(notification->GetRandomMessage(), "offline_1");

    // Every message comes first for some seed: the shuffle reaches each position.
    const auto several = Engine::DataObject::CreateInstance<MetaDataStorageIdleNotification>();
    // Id and key are the same here because only the key is returned.
    for (const char* key : {"a", "b", "c"}) several->messageList.push_back({key, key});
    std::set<std::string> seen;
    // Seeds replace real randomness, so a run can be repeated. If the three keys are equally
    // likely, the chance that a given one stays away for 64 seeds is (2/3)^64, far below one in a
    // billion, so a missing key points to the shuffle and not to bad luck.
    for (std::uint32_t seed = 0; seed < 64; ++seed) {
        std::mt19937 generator(seed);
        seen.insert(several->GetRandomMessage(generator));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));

    // A list without a key answers empty instead of failing.
    const auto empty = Engine::DataObject::CreateInstance<MetaDataStorageIdleNotification>();
    // Nothing to choose from at all, and then a single message whose key is empty: both have to
    // end in an empty text and not in an access beyond the list.
    EXPECT_EQ(empty->GetRandomMessage(), "");
    empty->messageList.push_back({"only", ""});
    EXPECT_EQ(empty->GetRandomMessage(), "");
}

// Checks how the storage, its asset and the base of its nodes refer to one another, without
// loading any authored data.
TEST_F(EconomyDataTest, StorageAssetAndNodeBase) {
    const auto storage = Engine::SceneObject::Create("Economy")->AddComponent<MetaDataStorageIdle>();
    const auto asset = Engine::DataObject::CreateInstance<MetaDataStorageIdleAsset>();
    // Addresses are compared, so the storage has to name the very same type object that TypeOf
    // returns and not just one with an equal name.
    EXPECT_EQ(&storage->AssetType(), &Engine::TypeOf<MetaDataStorageIdleAsset>());
    EXPECT_EQ(&asset->BaseNodeType(), &Engine::TypeOf<MetaDataStorageNodeIdle>());
    // The order of the prefixes is part of the check.
    EXPECT_EQ(asset->NamePrefixList(), (Names{"DataStorage", "MetaDataStorageIdle"}));
    // These bases only group records and carry shared fields. The first test counts through
    // several of them, but the records themselves have to be of a concrete type.
    for (const Engine::Type* type : {&Engine::TypeOf<MetaDataStorageNodeIdle>(), &Engine::TypeOf<MetaDataStorageIdleUpgrade>(),
                                     &Engine::TypeOf<MetaDataStorageIdleRate>(), &Engine::TypeOf<MetaDataStorageIdleCapacity>(),
                                     &Engine::TypeOf<MetaDataStorageIdleModifier>(), &Engine::TypeOf<MetaDataStorageIdleButton>(),
                                     &Engine::TypeOf<MetaDataStorageIdleOpportunity>()}) {
        SCOPED_TRACE(type->FullName());
        EXPECT_TRUE(type->IsAbstract());
    }
    // The counterpart to the loop above: a concrete level type must not be marked abstract.
    EXPECT_FALSE(Engine::TypeOf<MetaDataStorageIdleInputRate>().IsAbstract());
}

} // namespace
