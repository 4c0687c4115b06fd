// The economy's upgrade tables, built from a small economy asset with the airport's station,
// destination and plane nodes: per (upgrade, level) values, highest levels, shared pairs, the lists by
// level and by station, and the failures of missing keys, indices and a second build.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/resources/Resources.h"
#include "support/ExpectThrow.h"
#include "support/TestData.h"
#include "support/TestEngine.h"
#include "template/idle/economy/IdleUpgradeTables.h"
#include "template/idle/economy/MetaDataStorageIdleAsset.h"

namespace {

using Template::IdleUpgrade;
using Template::IdleUpgradeTables;
using Doubles = std::vector<double>;

/// A clean engine over tests/data/template/economy/UpgradeTables and the tables of its asset.
class UpgradeTables : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::Initialise(TestSupport::TestData() / "template" / "economy" / "UpgradeTables");
        asset_ = Engine::Resources::Load<Template::MetaDataStorageIdleAsset>("UpgradeTables");
        ASSERT_TRUE(asset_);
        tables_.Build(*asset_);
    }

    Engine::TestEngine engine_;
    Engine::Ref<Template::MetaDataStorageIdleAsset> asset_;
    IdleUpgradeTables tables_;
};

TEST_F(UpgradeTables, LevelNIsNodeNAndItsCostIsTheStepToTheNext) {
    struct Row {
        IdleUpgrade upgrade;
        std::int32_t level;
        double cost;
        double display;
        std::optional<std::string> name;
        std::optional<double> rate;
        std::optional<std::int32_t> capacity;
    };
    const Row rows[] = {
        {IdleUpgrade::InputRate, 0, 10, 20, std::nullopt, 1.0, std::nullopt},
        {IdleUpgrade::InputRate, 1, 13, 22, "Express", 0.9, std::nullopt},
        {IdleUpgrade::InputRate, 2, 16.9, 25, std::nullopt, 0.81, std::nullopt},
        {IdleUpgrade::InputCapacity1, 1, 80, 2, std::nullopt, std::nullopt, 2},
        {IdleUpgrade::Product, 1, 65, 2.4, std::nullopt, std::nullopt, std::nullopt},
        {IdleUpgrade::ProductBus, 0, 2500, 1, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Template::ToString(row.upgrade) + " level " + std::to_string(row.level));
        EXPECT_EQ(tables_.Cost(row.upgrade, row.level), row.cost);
        EXPECT_EQ(tables_.Display(row.upgrade, row.level), row.display);
        EXPECT_EQ(tables_.DisplayName(row.upgrade, row.level), row.name);
        EXPECT_EQ(tables_.Rate(row.upgrade, row.level), row.rate);
        EXPECT_EQ(tables_.Capacity(row.upgrade, row.level), row.capacity);
    }
}

TEST_F(UpgradeTables, HighestLevelIsTheCountLessOne) {
    EXPECT_EQ(tables_.GetMaximumUpgradeLevel(IdleUpgrade::InputRate), 2);
    EXPECT_EQ(tables_.GetMaximumUpgradeLevel(IdleUpgrade::InputCapacity1), 1);
    EXPECT_EQ(tables_.GetMaximumUpgradeLevel(IdleUpgrade::ProductBus), 0);
    // No nodes: -1, so every level read of it is capped below the first.
    EXPECT_EQ(tables_.GetMaximumUpgradeLevel(IdleUpgrade::OutputRate), -1);
    // The chance upgrade has nodes but no table.
    TestSupport::ExpectThrows<Engine::KeyNotFoundException>([&] { tables_.GetMaximumUpgradeLevel(IdleUpgrade::Deliver2Chance); },
                                                            "The given key 'Deliver2Chance' was not present in the dictionary.");
    // Past the top there is no cost.
    TestSupport::ExpectThrows<Engine::KeyNotFoundException>([&] { tables_.Cost(IdleUpgrade::InputRate, 3); },
                                                            "The given key '(InputRate, 3)' was not present in the dictionary.");
    TestSupport::ExpectThrows<Engine::KeyNotFoundException>([&] { tables_.Display(IdleUpgrade::OutputRate, 0); },
                                                            "The given key '(OutputRate, 0)' was not present in the dictionary.");
    // A missing rate or capacity answers none (the formulas turn that into the largest value).
    EXPECT_EQ(tables_.Rate(IdleUpgrade::InputRate, 3), std::nullopt);
    EXPECT_EQ(tables_.Capacity(IdleUpgrade::InputCapacity1, 2), std::nullopt);
}

TEST_F(UpgradeTables, OnePairPerUpgradeAndLevel) {
    const IdleUpgradeTables::TupleKey first = tables_.GetUpgradeTuple(IdleUpgrade::Product, 1);
    EXPECT_EQ(tables_.GetUpgradeTuple(IdleUpgrade::Product, 1), first);
    EXPECT_EQ(first->first, IdleUpgrade::Product);
    EXPECT_EQ(first->second, 1);
    EXPECT_NE(tables_.GetUpgradeTuple(IdleUpgrade::Product, 2), first);
    EXPECT_NE(tables_.GetUpgradeTuple(IdleUpgrade::ProductBus, 1), first);
    // A pair asked for a level without a node is made, and stays the same pair.
    const IdleUpgradeTables::TupleKey beyond = tables_.GetUpgradeTuple(IdleUpgrade::Product, 40);
    EXPECT_EQ(tables_.GetUpgradeTuple(IdleUpgrade::Product, 40), beyond);
}

TEST_F(UpgradeTables, ListsByLevelAndByStationFollowTheNodes) {
    EXPECT_EQ(tables_.productValueList, (Doubles{1.0, 1.2}));
    EXPECT_EQ(tables_.busProductValueList, (Doubles{0.5}));
    EXPECT_EQ(tables_.productValMultiplier, (Doubles{1.0, 1.1}));
    EXPECT_EQ(tables_.productInitialCost, (Doubles{0, 500}));
    EXPECT_EQ(tables_.productCostMultiplier, (Doubles{1.0, 1.15}));
    EXPECT_EQ(tables_.prossCapCostMultiplier, (Doubles{1.0, 1.5}));
    EXPECT_EQ(tables_.processCapInitialCost, (Doubles{0, 1500}));
    // Two security lanes give stations 0 and 1; there is no station 2.
    EXPECT_EQ(tables_.inputRateCostMultiplier, (Doubles{1.0, 1.5}));
    EXPECT_EQ(tables_.inputCapCostMultiplier, (Doubles{1.25, 1.75}));
    EXPECT_EQ(tables_.inputZones.size(), 2u);
    EXPECT_EQ(tables_.outputRateCostMultiplier, (Doubles{2.0}));
    EXPECT_EQ(tables_.outputCapCostMultiplier, (Doubles{2.5}));
    EXPECT_EQ(tables_.outputZones.size(), 1u);
    EXPECT_EQ(tables_.busProductValMultiplier, (Doubles{1.25}));
    EXPECT_EQ(tables_.busDeliveryCapCostMultiplier, (Doubles{3.5}));
    EXPECT_EQ(tables_.busDeliveryRateCostMultiplier, (Doubles{3.0}));
    EXPECT_EQ(tables_.busZones.size(), 1u);

    EXPECT_EQ(tables_.GetInitialCost(1), 500.0);
    EXPECT_EQ(tables_.GetInitialCost(7, 1), 1500.0) << "the plane's price; the country is not used";
    const std::string outOfRange = "Index was out of range. Must be non-negative and less than the size of the collection.";
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { tables_.GetInitialCost(2); }, outOfRange, "country");
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { tables_.GetInitialCost(-1); }, outOfRange, "country");
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { tables_.GetInitialCost(0, 2); }, outOfRange, "plane");
}

TEST_F(UpgradeTables, ASecondBuildFailsAtTheFirstRepeatedAdd) {
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { tables_.Build(*asset_); },
                                                         "An item with the same key has already been added. Key: (InputCapacity1, 0)");
}

} // namespace
