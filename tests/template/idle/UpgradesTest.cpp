// Upgrades of the idle economy: level counting (level n uses node n, whose cost is the step to n + 1),
// the level keys of every form across a restart, the prices with their factors, the purchase (its
// refusals with nothing changed, its events in order, a throwing listener), the free level, the
// affordability queries of every form and the numbers shown for a level.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "UpgradesFixture.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "support/ExpectThrow.h"
#include "template/idle/economy/MetaDataStorageIdleModifier.h"

namespace {

using Template::IdleModifier;
using Template::IdleTemplateGameManager;
using Template::IdleUpgrade;
using Template::PartialZone;
using UpgradesTesting::UpgradesFixture;
// A product that passes the range of a double becomes infinity, so the expected cap is this exact
// value and can be compared with EXPECT_EQ.
constexpr double kLargest = std::numeric_limits<double>::max();

/// Every currency and upgrade-level event in the order raised, with what the save held at the time.
class EventLog {
public:
    // Both listeners capture this and are not removed here, so a log has to stay at its address
    // for as long as the manager may raise events. Tests hold it as a local next to the calls they
    // watch.
    explicit EventLog(IdleTemplateGameManager& manager) {
        manager.CurrencyHasChanged().Add([this](double from, double to) {
            // Engine::Text::ToString writes whole doubles without decimals, giving "Currency
            // 1000>925"; std::to_string would give 1000.000000 and no longer match the expected
            // text.
            entries.push_back("Currency " + Engine::Text::ToString(from) + ">" + Engine::Text::ToString(to));
        });
        manager.UpgradeHasChangedLevel().Add([this](IdleUpgrade upgrade, std::int32_t level) {
            entries.push_back("Upgrade " + Template::ToString(upgrade) + " " + std::to_string(level));
        });
    }
    // One text per event, in the order heard, so a single comparison checks the kind, the values
    // and the order together.
    std::vector<std::string> entries;
};

using Upgrades = UpgradesFixture;

// ---- Levels ----

TEST_F(Upgrades, LevelNUsesNodeNAndItsCostIsTheStepToTheNext) {
    const std::string key = economy->GetUpgradeLevelKey(IdleUpgrade::InputRate, 0, 0);
    struct Row {
        std::int32_t stored;
        std::int32_t level;
        double cost;
        double display;
        std::optional<std::string> name;
    };
    // Stored levels outside the table read as its nearest end.
    const Row rows[] = {{0, 0, 10, 1, std::nullopt}, {1, 1, 100, 2, "Fast"}, {2, 2, 1000, 3, std::nullopt},
                        {7, 2, 1000, 3, std::nullopt}, {-3, 0, 10, 1, std::nullopt}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        // Writing the save directly is the way to reach 7 or -3, since a purchase stops at the top
        // node.
        Save().SetInt(key, row.stored);
        EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::InputRate, 0, 0), row.level);
        // This accessor takes no indices and reads the current zone, so it agrees with the line
        // above only while that is zone 0.
        EXPECT_EQ(economy->InputRateMultiplierLevel(), row.level);
        // The top level still has a cost, 1000, although no step follows it. A price alone
        // therefore does not tell whether an upgrade is maxed; the level has to be checked as
        // well.
        EXPECT_EQ(economy->GetUpgradeCost(IdleUpgrade::InputRate, 0, 0), row.cost);
        EXPECT_EQ(economy->GetUpgradeLevelDisplay(IdleUpgrade::InputRate, 0, 0), row.display);
        EXPECT_EQ(economy->GetUpgradeLevelDisplayName(IdleUpgrade::InputRate, 0, 0), row.name);
    }
    // A displayed level past the table clamps instead of failing.
    EXPECT_EQ(economy->GetUpgradeLevelDisplay(IdleUpgrade::InputRate, 0, 0, 9), 3);
    // The save still holds -3 from the last row, which reads as level 0 and displays 1. Getting 2
    // shows that the explicit level replaces the stored one.
    EXPECT_EQ(economy->GetUpgradeLevelDisplay(IdleUpgrade::InputRate, 0, 0, 1), 2);
    // Without nodes the level is -1 and there is nothing to price.
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::OutputCapacity2, 0, 0), -1);
    // The -1 in the message is the level itself: with no nodes there is no end to clamp to, so the
    // cost lookup fails on the pair of upgrade and level.
    TestSupport::ExpectThrows<Engine::KeyNotFoundException>([&] { economy->GetUpgradeCost(IdleUpgrade::OutputCapacity2, 0, 0); },
                                                            "The given key '(OutputCapacity2, -1)' was not present in the dictionary.");
}

TEST_F(Upgrades, EveryLevelFormHasItsKeyAndSurvivesARestart) {
    // Ample for the five purchases below, so a failure here points at the keys and not at the
    // balance.
    economy->SetCurrency(1e6);
    economy->Upgrade(IdleUpgrade::InputRate, 0, 0);
    economy->Upgrade(IdleUpgrade::Product, 0, 0, 4);
    // In this form the last argument is the plane. The argument before it, 0 here, does not show
    // up in the key, which ends in plane1.
    economy->Upgrade(IdleUpgrade::ProcessingCapacity1, 0, 0, 0, 1);
    economy->Upgrade(IdleUpgrade::InputCapacity1, 0, 1, PartialZone::INPUT, 1);
    economy->Upgrade(IdleUpgrade::Delivery2Capacity1, 0, 0, PartialZone::BUS, 2);
    // The keys are spelled out instead of asked from the manager, so a changed format fails here;
    // levels already saved under the old keys would otherwise read as 0. Product_0_04 is world 0,
    // zone 0 and destination 4, with no separator before the destination.
    for (const char* key : {"IdleGameManager_InputRate_0_0", "IdleGameManager_Product_0_04", "IdleGameManager_ProcessingCapacity1_0_0plane1",
                            "IdleGameManager_InputCapacity1_0_1Input1", "IdleGameManager_Delivery2Capacity1_0_0Bus2"}) {
        SCOPED_TRACE(key);
        // The default of 0 makes a missing key fail, because the expected level is 1.
        EXPECT_EQ(Save().GetInt(key, 0), 1);
    }

    // From here on the levels have to come from the save, as the manager that bought them has been
    // replaced.
    Restart();
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::InputRate, 0, 0), 1);
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::Product, 0, 0, 4), 1);
    EXPECT_EQ(economy->GetProductLevel(4), 1);
    // A neighbouring destination stays at 0, so the level bought for 4 is not shared between
    // destinations.
    EXPECT_EQ(economy->GetProductLevel(3), 0);
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::ProcessingCapacity1, 0, 0, 0, 1), 1);
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::ProcessingCapacity1, 0, 0), 0) << "the plane form is its own key";
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::InputCapacity1, 0, 1, PartialZone::INPUT, 1), 1);
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::Delivery2Capacity1, 0, 0, PartialZone::BUS, 2), 1);
    // The level accessors read the current zone and stations.
    economy->SetZone(1);
    // The InputCapacity1 level was bought in zone 1 at station 1, so both selections have to match
    // before the accessor can find it.
    economy->SetInputZone(1);
    EXPECT_EQ(economy->InputCapacity1Level(), 1);
    economy->SetZone(0);
    // The level of destination 4 belongs to zone 0, hence the step back to that zone before the
    // destination is chosen.
    economy->SetCountry(4);
    EXPECT_EQ(economy->ProductLevel(), 1);
}

// ---- Prices ----

TEST_F(Upgrades, PricesCarryTheFactorOfTheirDestinationPlaneStationWorldAndZone) {
    struct Row {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing, and it lets each
        // row pick its own overload of GetUpgradeCost.
        double (*price)(IdleTemplateGameManager&);
        double expected;
    };
    // No level has been bought, so the first number of each product is the cost of node 0 and the
    // rest are factors. Destination 4 costs 50 * 1.5 = 75, and the same destination in world 1
    // costs 75 * 2.0 = 150. Rows without a factor, such as the plane form of InputRate, check that
    // a factor is not applied to upgrades it does not belong to.
    const Row rows[] = {
        {"destination 4", [](IdleTemplateGameManager& m) { return m.GetUpgradeCost(IdleUpgrade::Product, 0, 0, 4); }, 50 * 1.5},
        {"destination in world 1", [](IdleTemplateGameManager& m) { return m.GetUpgradeCost(IdleUpgrade::Product, 1, 0, 4); }, 50 * 1.5 * 2.0},
        {"destination in zone 1", [](IdleTemplateGameManager& m) { return m.GetUpgradeCost(IdleUpgrade::Product, 0, 1, 2); }, 50 * 1.2 * 1.5},
        {"plain product", [](IdleTemplateGameManager& m) { return m.GetUpgradeCost(IdleUpgrade::Product, 0, 0); }, 50},
        {"plane 1", [](IdleTemplateGameManager& m) { return m.GetUpgradeCost(IdleUpgrade::ProcessingCapacity1, 0, 0, 3, 1); }, 30 * 2.0},
        {"plane form of another upgrade", [](IdleTemplateGameManager& m) { return m.GetUpgradeCost(IdleUpgrade::InputRate, 0, 0, 3, 1); }, 10},
        {"security lane 1 rate", [](IdleTemplateGameManager& m) { return m.GetUpgradeCost(IdleUpgrade::InputRate, 0, 0, PartialZone::INPUT, 1); },
         10 * 1.5},
        {"security lane 1 capacity",
         [](IdleTemplateGameManager& m) { return m.GetUpgradeCost(IdleUpgrade::InputCapacity1, 0, 0, PartialZone::INPUT, 1); }, 40 * 1.25},
        {"passport lane 0 rate", [](IdleTemplateGameManager& m) { return m.GetUpgradeCost(IdleUpgrade::OutputRate, 0, 0, PartialZone::OUTPUT, 0); },
         20 * 2.0},
        {"bus lane 2 capacity",
         [](IdleTemplateGameManager& m) { return m.GetUpgradeCost(IdleUpgrade::Delivery2Capacity1, 0, 0, PartialZone::BUS, 2); }, 100 * 4.0},
        {"bus lane 2 product has no lane factor",
         [](IdleTemplateGameManager& m) { return m.GetUpgradeCost(IdleUpgrade::ProductBus, 0, 0, PartialZone::BUS, 2); }, 80},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Factors multiplied in another order can differ in the last bits, so the comparison
        // allows a few units of rounding.
        EXPECT_DOUBLE_EQ(row.price(*economy), row.expected);
    }
    // The gem discount on the product's price, at its second level.
    Save().SetInt(IdleTemplateGameManager::GetHardCurrencyItemLevelKey("hc_ticketdiscount"), 1);
    EXPECT_EQ(economy->GetHardCurrencyCostMultiplier(IdleUpgrade::Product), 0.5);
    // The discount joins the destination factor instead of replacing it: 50 * 1.5 * 0.5 = 37.5.
    // InputRate below keeps its price of 10, as the item only covers the product.
    EXPECT_DOUBLE_EQ(economy->GetUpgradeCost(IdleUpgrade::Product, 0, 0, 4), 50 * 1.5 * 0.5);
    EXPECT_DOUBLE_EQ(economy->GetUpgradeCost(IdleUpgrade::InputRate, 0, 0), 10);
    EXPECT_EQ(IdleTemplateGameManager::GetCostModifier(IdleUpgrade::ProductBus), IdleModifier::ProductBusCost);
    // An upgrade without a cost modifier throws instead of falling back to a default, which would
    // price it wrongly without notice.
    TestSupport::ExpectThrows<Engine::NotImplementedException>([] { IdleTemplateGameManager::GetCostModifier(IdleUpgrade::Deliver2Chance); },
                                                               "No cost modifier for: Deliver2Chance");
}

TEST_F(Upgrades, PriceOverflowIsCappedAndNaNIsRefused) {
    // The price calculation reads the same world node that GetWorld returns, so changing its field
    // is enough to change the price.
    economy->GetWorld(1)->productCostMultiplier = kLargest;
    // 50 * 1.5 times the largest double overflows to infinity, which has to come back as the
    // largest finite value.
    EXPECT_EQ(economy->GetUpgradeCost(IdleUpgrade::Product, 1, 1, 4), kLargest);
    // Here the factor is infinite before anything is multiplied, and the result has to be the same
    // cap.
    economy->GetWorld(1)->productCostMultiplier = std::numeric_limits<double>::infinity();
    EXPECT_EQ(economy->GetUpgradeCost(IdleUpgrade::Product, 1, 0, 0), kLargest);
    // NaN has no sensible cap, and ordered comparisons with it are false, so a balance check could
    // not be relied on to refuse such a price. It has to be stopped while the price is worked out,
    // with the factor named in the message.
    economy->GetWorld(1)->productCostMultiplier = std::nan("");
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { economy->GetUpgradeCost(IdleUpgrade::Product, 1, 0, 0); },
                                                         "The cost factor is not a number: GetWorldCostMuliplier", "GetWorldCostMuliplier");
}

TEST_F(Upgrades, IndicesOutsideTheirListsAreRefusedBeforeAnythingIsWritten) {
    // With this balance a refusal cannot come from the price, only from the index.
    economy->SetCurrency(1e6);
    // Two texts are expected: this one for destination, plane and station, which index a list, and
    // the next one for zone and world.
    const std::string index = "Index was out of range. Must be non-negative and less than the size of the collection.";
    const std::string range = "Specified argument was out of the range of valid values.";
    // Destination 4 is valid in the tests above, so 5 is the first index past the end. The other
    // calls also use the first invalid index: plane 2, bus station 3, output station 1, zone 2 and
    // world 2.
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { economy->Upgrade(IdleUpgrade::Product, 0, 0, 5); }, index, "country");
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { economy->Upgrade(IdleUpgrade::ProcessingCapacity1, 0, 0, 0, 2); }, index,
                                                                   "plane");
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>(
        [&] { economy->Upgrade(IdleUpgrade::ProductBus, 0, 0, PartialZone::BUS, 3); }, index, "secondZone");
    // FreeUpgrade charges nothing, so its index check must not depend on a balance check having
    // run first.
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>(
        [&] { economy->FreeUpgrade(IdleUpgrade::OutputRate, 0, 0, PartialZone::OUTPUT, 1); }, index, "secondZone");
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { economy->Upgrade(IdleUpgrade::InputRate, 0, 2); }, range, "zone");
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { economy->Upgrade(IdleUpgrade::InputRate, 2, 0); }, range, "world");
    // HasKey is stricter than reading the level, since a stored 0 would look the same as no entry.
    EXPECT_FALSE(Save().HasKey("IdleGameManager_Product_0_05"));
    EXPECT_FALSE(Save().HasKey("IdleGameManager_ProcessingCapacity1_0_0plane2"));
    EXPECT_FALSE(Save().HasKey("IdleGameManager_ProductBus_0_0Bus3"));
    EXPECT_FALSE(Save().HasKey("IdleGameManager_OutputRate_0_0Output1"));
    EXPECT_FALSE(Save().HasKey("IdleGameManager_InputRate_0_2"));
    EXPECT_EQ(economy->Currency(), 1e6);
}

// ---- Purchases ----

TEST_F(Upgrades, PurchaseWritesLevelAndBalanceBeforeItsEventsInOrder) {
    EventLog log(*economy);
    std::vector<std::string> seen;
    // This listener reads the manager while the currency event is being raised. If the level were
    // written after that event, it would see "level 0 balance 925".
    economy->CurrencyHasChanged().Add([&](double, double) {
        seen.push_back("level " + std::to_string(economy->GetProductLevel(4)) + " balance " + Engine::Text::ToString(economy->Currency()));
    });
    const Engine::Ref<Template::TemplateAnalyticsManager> analytics = initialiser->AnalyticsManager();
    ASSERT_TRUE(analytics);
    // Events cached before the purchase are counted here and skipped below, so only the reports of
    // this purchase are compared.
    const std::size_t held = analytics->CachedEvents().size();
    economy->Upgrade(IdleUpgrade::Product, 0, 0, 4);
    // The price is 50 * 1.5 = 75, so 1000 falls to 925. The currency event has to come before the
    // level event.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"Currency 1000>925", "Upgrade Product 1"}));
    // The sink, then the upgrade with its new level counted from one.
    std::vector<std::string> reports;
    for (std::size_t index = held; index < analytics->CachedEvents().size(); ++index) {
        const auto& event = analytics->CachedEvents()[index];
        std::string line = event.Name;
        // The pairs are joined in the order Data yields them, which the expected texts rely on.
        // Session_Count is left out because it does not describe the purchase.
        for (const auto& [key, value] : *event.Data)
            if (key != "Session_Count") line += " " + key + "=" + value.ToString();
        reports.push_back(line);
    }
    EXPECT_EQ(reports, (std::vector<std::string>{"Resource Amount=75 Currency=SoftCurrency FlowType=Sink ItemID=Product ItemType=Upgrade",
                                                 "Design 0=Upgrade 1=Product 2=2 Value=75"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"level 1 balance 925"}));
    // Reading the save directly shows that the new balance has been stored and is not just held by
    // the manager.
    EXPECT_EQ(Save().GetDouble(IdleTemplateGameManager::SoftCurrencyKey + "_0", 0), 925);
    // The next price is the next node's.
    EXPECT_DOUBLE_EQ(economy->GetUpgradeCost(IdleUpgrade::Product, 0, 0, 4), 500 * 1.5);
}

TEST_F(Upgrades, PurchaseOfExactlyTheBalanceLeavesZero) {
    // Exactly the cost of node 0. The purchase may be refused only when the balance is below the
    // price, not when the two are equal.
    economy->SetCurrency(10);
    economy->Upgrade(IdleUpgrade::InputRate, 0, 0);
    EXPECT_EQ(economy->Currency(), 0);
    EXPECT_EQ(economy->InputRateMultiplierLevel(), 1);
}

TEST_F(Upgrades, PurchaseTheBalanceCannotPayChangesNothing) {
    // Just short of the price of 50 * 1.5 = 75.
    economy->SetCurrency(74.99);
    // Created after SetCurrency, so the log holds only what the refused purchase might raise.
    EventLog log(*economy);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->Upgrade(IdleUpgrade::Product, 0, 0, 4); },
                                                                 "Insufficient currency to upgrade: Product: have: 74.99: require: 75");
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(economy->Currency(), 74.99);
    // The level had no entry before, and a refusal must not leave one behind, not even with the
    // old value.
    EXPECT_FALSE(Save().HasKey("IdleGameManager_Product_0_04"));
    EXPECT_FALSE(economy->CanUpgrade(IdleUpgrade::Product, 0, 0, 4));
}

TEST_F(Upgrades, PurchaseAtTheTopLevelIsRefusedWithNothingChanged) {
    economy->SetCurrency(1e9);
    EventLog log(*economy);
    struct Row {
        const char* name;
        std::int32_t stored;
        const char* message;
    };
    // Both messages name level 2, the last of three nodes, because a stored 9 is read as the
    // nearest end before it is compared with the maximum.
    const Row rows[] = {{"at the top", 2, "Cannot upgrade beyond the maximum level: InputRate: level: 2: maximum: 2"},
                        {"stored beyond the top", 9, "Cannot upgrade beyond the maximum level: InputRate: level: 2: maximum: 2"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Save().SetInt("IdleGameManager_InputRate_0_0", row.stored);
        EXPECT_FALSE(economy->CanUpgrade(IdleUpgrade::InputRate, 0, 0));
        TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->Upgrade(IdleUpgrade::InputRate, 0, 0); }, row.message);
        // The refusal must not write the clamped level back: a stored 9 stays 9.
        EXPECT_EQ(Save().GetInt("IdleGameManager_InputRate_0_0", 0), row.stored);
    }
    // A table of one node is at its top from the start; an upgrade without nodes has no level to buy.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->Upgrade(IdleUpgrade::OutputRate, 0, 0, PartialZone::OUTPUT, 0); },
                                                                 "Cannot upgrade beyond the maximum level: OutputRate: level: 0: maximum: 0");
    // Level and maximum are both -1 here, so the top-level check refuses the purchase before a
    // price is looked up. That lookup would throw KeyNotFoundException instead.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->Upgrade(IdleUpgrade::OutputCapacity2, 0, 0); },
                                                                 "Cannot upgrade beyond the maximum level: OutputCapacity2: level: -1: maximum: -1");
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(economy->Currency(), 1e9);
}

TEST_F(Upgrades, ThrowingListenerLeavesThePurchaseWhole) {
    EventLog log(*economy);
    struct Row {
        const char* name;
        bool throwOnCurrency;
    };
    // The rows share one manager and build on each other: the first buys level 1 for 10, the
    // second level 2 for 100, taking the balance from 1000 to 990 and then 890.
    for (const Row row : {Row{"currency listener", true}, Row{"upgrade listener", false}}) {
        SCOPED_TRACE(row.name);
        log.entries.clear();
        const std::int32_t before = economy->InputRateMultiplierLevel();
        const double balance = economy->Currency();
        // Named so that the same Action can be passed to Remove below. Left in place, the currency
        // listener would throw in the second row too.
        const Engine::Action<double, double> onCurrency([](double, double) { throw std::runtime_error("listener failed"); });
        const Engine::Action<IdleUpgrade, std::int32_t> onUpgrade([](IdleUpgrade, std::int32_t) { throw std::runtime_error("listener failed"); });
        if (row.throwOnCurrency) economy->CurrencyHasChanged().Add(onCurrency);
        else economy->UpgradeHasChangedLevel().Add(onUpgrade);
        // The exception still reaches the caller, but the checks below require the level, the
        // balance and both events to be complete by then.
        EXPECT_THROW(economy->Upgrade(IdleUpgrade::InputRate, 0, 0), std::runtime_error);
        if (row.throwOnCurrency) economy->CurrencyHasChanged().Remove(onCurrency);
        else economy->UpgradeHasChangedLevel().Remove(onUpgrade);
        EXPECT_EQ(economy->InputRateMultiplierLevel(), before + 1);
        // The price depends on the level before the purchase: 10 from level 0, 100 from level 1.
        EXPECT_EQ(economy->Currency(), balance - (before == 0 ? 10 : 100));
        // Every listener heard of it all the same.
        ASSERT_EQ(log.entries.size(), 2u);
        // In the first row this is the telling check: the currency listener has already thrown,
        // and the level event still has to follow.
        EXPECT_EQ(log.entries[1], "Upgrade InputRate " + std::to_string(before + 1));
    }
}

TEST_F(Upgrades, FreeUpgradeRaisesOnlyTheLevelEvent) {
    EventLog log(*economy);
    economy->FreeUpgrade(IdleUpgrade::InputCapacity1, 0, 0, PartialZone::INPUT, 1);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"Upgrade InputCapacity1 1"}));
    EXPECT_EQ(Save().GetInt("IdleGameManager_InputCapacity1_0_0Input1", 0), 1);
    EXPECT_EQ(economy->Currency(), 1000);
    // At the top there is no level to give: nothing is written or raised.
    economy->FreeUpgrade(IdleUpgrade::InputCapacity1, 0, 0, PartialZone::INPUT, 1);
    // Unlike Upgrade, which throws at the top, FreeUpgrade returns quietly; level 1 is already the
    // top of this two-node table.
    EXPECT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(Save().GetInt("IdleGameManager_InputCapacity1_0_0Input1", 0), 1);
}

// ---- Queries ----

TEST_F(Upgrades, CanUpgradeAnswersForEveryFormAndShowsMaxed) {
    struct Row {
        const char* name;
        const char* key;
        std::int32_t stored;
        double balance;
        bool (*query)(IdleTemplateGameManager&);
        bool expected;
    };
    // These four capture nothing, so they convert to the function pointer in Row, one for each
    // form of CanUpgrade.
    const auto plain = [](IdleTemplateGameManager& m) { return m.CanUpgrade(IdleUpgrade::InputRate, 0, 0); };
    const auto destination = [](IdleTemplateGameManager& m) { return m.CanUpgrade(IdleUpgrade::Product, 0, 0, 4); };
    const auto plane = [](IdleTemplateGameManager& m) { return m.CanUpgrade(IdleUpgrade::ProcessingCapacity1, 0, 0, 0, 1); };
    const auto station = [](IdleTemplateGameManager& m) { return m.CanUpgrade(IdleUpgrade::Delivery2Capacity1, 0, 0, PartialZone::BUS, 2); };
    // The balances sit at or just under the price of the stored level: 100 for InputRate at level
    // 1, 500 * 1.5 = 750 for the destination, 30 * 2.0 = 60 for the plane and 100 * 4.0 = 400 for
    // the station. Maxed rows get 1e12, so only the level can make the answer false.
    const Row rows[] = {
        {"plain affordable at the cost", "IdleGameManager_InputRate_0_0", 1, 100, plain, true},
        {"plain short", "IdleGameManager_InputRate_0_0", 1, 99.99, plain, false},
        {"plain maxed", "IdleGameManager_InputRate_0_0", 2, 1e12, plain, false},
        {"destination affordable", "IdleGameManager_Product_0_04", 1, 750, destination, true},
        {"destination short", "IdleGameManager_Product_0_04", 1, 749, destination, false},
        {"destination maxed", "IdleGameManager_Product_0_04", 2, 1e12, destination, false},
        {"plane affordable", "IdleGameManager_ProcessingCapacity1_0_0plane1", 0, 60, plane, true},
        {"plane maxed", "IdleGameManager_ProcessingCapacity1_0_0plane1", 1, 1e12, plane, false},
        {"station affordable", "IdleGameManager_Delivery2Capacity1_0_0Bus2", 0, 400, station, true},
        {"station short", "IdleGameManager_Delivery2Capacity1_0_0Bus2", 0, 399, station, false},
        {"station maxed", "IdleGameManager_Delivery2Capacity1_0_0Bus2", 1, 1e12, station, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Level and balance are both set again for each row, so a row does not depend on what an
        // earlier one left.
        Save().SetInt(row.key, row.stored);
        economy->SetCurrency(row.balance);
        EXPECT_EQ(row.query(*economy), row.expected);
    }
}

TEST_F(Upgrades, ListQueriesCountTheUpgradesThatCanBeBought) {
    economy->SetCurrency(45);
    // OutputRate costs 20 and would fit the balance of 45, so it is its single node, not its
    // price, that keeps it out of the count.
    const std::vector<IdleUpgrade> list{IdleUpgrade::InputRate, IdleUpgrade::ProcessingCapacity1, IdleUpgrade::Product, IdleUpgrade::OutputRate};
    // 10 and 30 are affordable, 50 is not, and OutputRate has only its first level.
    EXPECT_EQ(economy->GetUpgradeCount(list, 0, 0), 2);
    // Two of the four can be bought and the answer is true, so the list form asks for at least
    // one, not for the whole list.
    EXPECT_TRUE(economy->CanUpgrade(list, 0, 0));
    // Below the cheapest price in the list, which is 10.
    economy->SetCurrency(5);
    EXPECT_EQ(economy->GetUpgradeCount(list, 0, 0), 0);
    EXPECT_FALSE(economy->CanUpgrade(list, 0, 0));
}

TEST_F(Upgrades, StationNodesAndTheirUnlockLevels) {
    EXPECT_EQ(economy->GetInputZoneUnlockLevel(0), 0) << "unlockLevel 1 is in reach from the first level";
    EXPECT_EQ(economy->GetInputZoneUnlockLevel(1), 2);
    EXPECT_EQ(economy->GetOutputZoneUnlockLevel(0), 4);
    EXPECT_EQ(economy->GetBusZoneUnlockLevel(2), 7);
    // The type is registered under its bare name, without the Template prefix that many of the
    // economy's other classes carry.
    EXPECT_EQ(economy->GetBusZone(2)->GetType().FullName(), "BusZone");
    // Bus stations run from 0 to 2, so 3 is the first index refused.
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>(
        [&] { economy->GetBusZone(3); }, "Index was out of range. Must be non-negative and less than the size of the collection.", "zone");
}

TEST_F(Upgrades, SubtitleWithoutTranslationAnswersFalseAndTheKey) {
    // Starts empty, so the text checked below must have been written by the call even though it
    // returned false.
    std::string subtitle;
    EXPECT_FALSE(economy->GetUpgradeSubtitle(IdleUpgrade::Delivery2Capacity1, subtitle));
    // The key is a fixed prefix followed by the upgrade's name in lower case, which leaves the
    // caller something to show when no translation exists.
    EXPECT_EQ(subtitle, "loc_idle_level_prefix_delivery2capacity1");
}

} // namespace
