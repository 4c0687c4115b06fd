// Ornaments, hard-currency items and unlock offers of the idle economy manager: purchases (balances,
// save keys across a restart, events in order), refused purchases with nothing changed, the factors
// and offsets each item target gives, saved levels outside their tables, and when an unlock offer
// is made (level fit, block time, shared lockout, a clock set back).

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/DeviceClock.h"
#include "engine/scene/DataFileReader.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "framework/services/locale/Locale.h"
#include "services/experiments/IdleTemplateExperimentManager.h"
#include "support/ExpectThrow.h"
#include "support/LoggerStateGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestData.h"
#include "support/TestEngine.h"
#include "template/IdleEconomyFixture.h"
#include "template/TemplateTestRegistry.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "template/idle/economy/MetaDataStorageIdleHardCurrencyItem.h"
#include "template/idle/economy/MetaDataStorageIdleModifier.h"
#include "template/idle/economy/MetaDataStorageIdleOrnament.h"
#include "template/idle/economy/MetaDataStorageIdleUnlocks.h"

namespace OrnamentsTesting {

using Template::IdleModifier;
using Template::IdleTemplateGameManager;
using Template::IdleUpgrade;
using Template::MetaDataStorageIdleHardCurrencyItem;
using Template::MetaDataStorageIdleUnlocks;

/// The economy of the game, with unlock offers switchable and their random start scripted.
class OrnamentsEconomyManager : public Template::IdleTemplateGameManager {
    ENGINE_COMPONENT(OrnamentsEconomyManager, Template::IdleTemplateGameManager)

public:
    PatchMode PreferencesPatchMode() override { return PatchMode::None; }
    // Read through the field so that a test can switch support off while the manager is already
    // running.
    bool SupportsUnlocks() override { return supportsUnlocks; }
    void SetupScene(const std::shared_ptr<Kestrune::SceneManagement::IScene>& scene) override {
        ++setupSceneCalls;
        IdleTemplateGameManager::SetupScene(scene);
    }

    bool supportsUnlocks = true;
    // The index in the offer list at which the search begins: 0 is the World offer and 1 the
    // Ornament offer, in the order of the added data.
    std::int32_t nextStart = 0;
    int randomCalls = 0;
    int setupSceneCalls = 0;

protected:
    // Stands in for the random start and ignores the bound it is given, so nextStart has to be a
    // valid index. The counter shows whether a search was begun at all.
    std::int32_t UnlocksRandomStart(std::int32_t) override {
        ++randomCalls;
        return nextStart;
    }
    // Left empty because these tests work on the economy alone and need no main menu.
    void LoadMainMenuPanel(const std::shared_ptr<Kestrune::AssetManagement::IAssetManagerHandle>&) override {}
};

class OrnamentsInitialiser : public Template::IdleTemplateInitialiser {
    ENGINE_COMPONENT(OrnamentsInitialiser, Template::IdleTemplateInitialiser)

public:
    OrnamentsInitialiser() { assetSceneName = "Airport"; }

protected:
    // This override is what puts the scripted economy manager in the place of the game's own;
    // without it the switches above would have no effect.
    Engine::Ref<Template::BaseTemplateGameManager> AcquireGameManager() override { return AcquireManager<OrnamentsEconomyManager>(); }
};

/// The economy tests' data with ornaments, gem items, unlock offers and ten player levels added.
constexpr const char* kAddedNodes = R"([
  {"key": "MetaDataStorageIdleOrnament", "value": [
    {"class": "Template.MetaDataStorageIdleOrnament", "fields": {"id": "fountain", "unlockLevel": 2, "world": 0, "modify": "Product",
      "upgradeList": [{"cost": 40, "modifyMultiplier": 1.0}, {"cost": 60, "modifyMultiplier": 1.25}, {"cost": 90, "modifyMultiplier": 1.5}]}},
    {"class": "Template.MetaDataStorageIdleOrnament", "fields": {"id": "statue", "world": 1, "modify": "ProductBus",
      "upgradeList": [{"cost": 100, "modifyMultiplier": 1.0}, {"cost": 200, "modifyMultiplier": 1.5}]}},
    {"class": "Template.MetaDataStorageIdleOrnament", "fields": {"id": "arch", "world": 1, "modify": "ProductBus",
      "upgradeList": [{"cost": 10, "modifyMultiplier": 1.0}, {"cost": 20, "modifyMultiplier": 2.0}]}}]},
  {"key": "MetaDataStorageIdleHardCurrencyItem", "value": [
    {"class": "Template.MetaDataStorageIdleHardCurrencyItem", "fields": {"id": "gem_value", "type1Modifier": "ProductValue",
      "type1ModifierHasValue": true, "levelList": [{"cost": 5, "multiplier": 1.0}, {"cost": 10, "multiplier": 1.1}, {"cost": 20, "multiplier": 1.25}]}},
    {"class": "Template.MetaDataStorageIdleHardCurrencyItem", "fields": {"id": "gem_value_too", "type2Modifier": "ProductValue",
      "type2ModifierHasValue": true, "levelList": [{"cost": 1, "multiplier": 2.0}, {"cost": 1, "multiplier": 4.0}]}},
    {"class": "Template.MetaDataStorageIdleHardCurrencyItem", "fields": {"id": "gem_capacity", "type1Upgrade": "InputCapacity1",
      "type1UpgradeHasValue": true, "type1Id": "walkspeed", "levelList": [{"cost": 3, "multiplier": 1.0, "offset": 0}, {"cost": 9, "multiplier": 1.0, "offset": 3}]}},
    {"class": "Template.MetaDataStorageIdleHardCurrencyItem", "fields": {"id": "gem_walk", "type1Id": "walkspeed", "type2Id": "walkspeed",
      "levelList": [{"cost": 2, "multiplier": 1.5, "offset": 1}, {"cost": 4, "multiplier": 2.0, "offset": 2}]}}]},
  {"key": "MetaDataStorageIdleUnlocks", "value": [
    {"class": "Template.MetaDataStorageIdleUnlocks", "fields": {"type": "World", "lockout": 100, "levelInterval": 3}},
    {"class": "Template.MetaDataStorageIdleUnlocks", "fields": {"type": "Ornament", "lockout": 50, "levelInterval": 0}}]}
])";

class IdleOrnamentsFixture : public TemplateTesting::IdleEconomyFixture<OrnamentsInitialiser, OrnamentsEconomyManager> {
protected:
    // Both test classes are registered under names of their own, so that the engine can create
    // them like the game's components.
    IdleOrnamentsFixture()
        : IdleEconomyFixture(TemplateTesting::RegistryWith<OrnamentsInitialiser, OrnamentsEconomyManager>("Test.OrnamentsInitialiser",
                                                                                                          "Test.OrnamentsEconomyManager")) {}

    /// Every ornament, item and unlock event of the economy, in the order raised.
    std::vector<std::string> events;

    /// The shared economy with seven more levels and the nodes above.
    Engine::Ref<Kestrune::DataStorageAsset> EconomyData() override {
        return TemplateTesting::EconomyFileWith(nlohmann::ordered_json::array(), [](nlohmann::ordered_json& document) {
            auto& entries = document["fields"]["mapEntryList"];
            // The seven extra rows bring the level table to ten, levels 0 to 9, which gives the
            // unlock tests room for levels such as 5 and 8.
            for (auto& entry : entries)
                if (entry["key"] == "MetaDataStorageIdleLevelUp")
                    for (int extra = 0; extra < 7; ++extra) {
                        // Copied by value first: pushing a reference to the array's own last
                        // element would be risky, as the array may move its storage while it
                        // grows.
                        const nlohmann::ordered_json last = entry["value"].back();
                        entry["value"].push_back(last);
                    }
            // Appended after the loop has ended, since growing the list while it is being walked
            // would invalidate the loop's iterators.
            for (const auto& added : nlohmann::ordered_json::parse(kAddedNodes)) entries.push_back(added);
        });
    }

    void AfterStart() override {
        // Starts each session with an empty record. All four listeners write to the one list,
        // which lets a test check the order between events of different kinds and not just within
        // one.
        events.clear();
        economy->CurrencyHasChanged().Add([this](double from, double to) { Record("Currency", from, to); });
        economy->HardCurrencyHasChanged().Add([this](double from, double to) { Record("HardCurrency", from, to); });
        economy->OrnamentLevelHasChanged().Add([this](std::pair<std::string, std::int32_t> ornament, std::int32_t level) {
            // Gives lines such as "Ornament fountain/0 1": identifier, world, then the new level.
            events.push_back("Ornament " + ornament.first + "/" + Engine::Text::ToString(ornament.second) + " " + Engine::Text::ToString(level));
        });
        economy->HardCurrencyItemHasChangedLevel().Add([this](Engine::Ref<MetaDataStorageIdleHardCurrencyItem> item, std::int32_t level) {
            events.push_back("Item " + item->id + " " + Engine::Text::ToString(level));
        });
    }

    void Record(const char* name, double from, double to) {
        // Gives lines such as "Currency 50>10", the balance before and after.
        events.push_back(std::string(name) + " " + Engine::Text::ToString(from) + ">" + Engine::Text::ToString(to));
    }

    Engine::Ref<MetaDataStorageIdleHardCurrencyItem> ItemNamed(const std::string& id) const {
        for (const auto& item : economy->HardCurrencyItemList())
            if (item->id == id) return item;
        // ADD_FAILURE marks the test as failed without ending it, and the caller gets an empty
        // reference.
        ADD_FAILURE() << "no item " << id;
        return {};
    }

    // Writes the saved number directly, past the purchase code. Nothing is paid, and values
    // outside the level table are possible, which several tests rely on.
    void SetItemLevel(const std::string& id, std::int32_t level) { Save().SetInt(IdleTemplateGameManager::GetHardCurrencyItemLevelKey(id), level); }
    void SetOrnamentLevel(const std::string& id, std::int32_t world, std::int32_t level) {
        Save().SetInt(economy->GetOrnamentLevelKey(id, world), level);
    }
};

using IdleOrnaments = IdleOrnamentsFixture;

// ---- Ornaments ----

TEST_F(IdleOrnaments, BuyingAnOrnamentSpendsItsCostSavesTheLevelAndRaisesTheEventsInOrder) {
    // The following numbers rest on this balance: 50 less the 40 that level 0 costs leaves 10.
    ASSERT_EQ(economy->Currency(), 50);
    EXPECT_TRUE(economy->CanUpgradeOrnament("fountain", 0));
    economy->UpgradeOrnament("fountain", 0);

    EXPECT_EQ(economy->Currency(), 10);
    // The key is spelled out here, not built by the manager's own method, so that a change to its
    // form, which would orphan existing saves, fails the test.
    EXPECT_EQ(Save().GetInt("IdleGameManager_fountain_0"), 1);
    // The balance event comes before the level event, and there is no other.
    EXPECT_EQ(events, (std::vector<std::string>{"Currency 50>10", "Ornament fountain/0 1"}));
    // The cost stored with a level is the price of leaving it: 40 at level 0, and now 60 at level
    // 1.
    EXPECT_EQ(economy->GetOrnamentUpgradeCost("fountain", 0), 60);
    EXPECT_FALSE(economy->CanUpgradeOrnament("fountain", 0)) << "60 is more than the 10 left";

    // After the restart the values can come only from the save, including the factor 1.25 that
    // belongs to level 1.
    Restart();
    EXPECT_EQ(economy->GetOrnamentLevel("fountain", 0), 1);
    EXPECT_EQ(economy->Currency(), 10);
    EXPECT_EQ(economy->GetOrnamentMultiplier(IdleUpgrade::Product, 0), 1.25);
}

TEST_F(IdleOrnaments, AnUnaffordableOrnamentFailsWithItsMessageAndChangesNothing) {
    // Half a unit short of 40, which shows that the balance is compared as it is, without rounding
    // up.
    economy->SetCurrency(39.5);
    // Drops whatever setting the balance has recorded, so that the empty list below speaks for the
    // refused purchase alone.
    events.clear();
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->UpgradeOrnament("fountain", 0); },
                                                                 "Insufficient currency to upgrade ornament: fountain: have: 39.5: require: 40");
    EXPECT_EQ(economy->Currency(), 39.5);
    // The key is absent, not 0: the refusal comes before the save is touched.
    EXPECT_FALSE(Save().HasKey("IdleGameManager_fountain_0"));
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(economy->CanUpgradeOrnament("fountain", 0));
}

TEST_F(IdleOrnaments, TheHighestLevelIsRefusedAndSavedLevelsOutsideTheTableReadWithinIt) {
    // A balance far above any cost, so that money cannot be the reason for the refusal.
    economy->SetCurrency(1e9);
    SetOrnamentLevel("fountain", 0, 2);
    events.clear();
    // Three table rows give the levels 0, 1 and 2, so the highest level is one less than the
    // number of rows.
    EXPECT_EQ(economy->GetMaximumOrnamentUpgradeLevel("fountain", 0), 2);
    EXPECT_FALSE(economy->CanUpgradeOrnament("fountain", 0)) << "at the top even with a large balance";
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->UpgradeOrnament("fountain", 0); },
                                                                 "The ornament is at its highest level: fountain: level: 2");
    EXPECT_EQ(Save().GetInt("IdleGameManager_fountain_0"), 2);
    EXPECT_EQ(economy->Currency(), 1e9);
    EXPECT_TRUE(events.empty());

    // A save past the table's end (an older, longer table) or below 0 reads as the nearest level.
    SetOrnamentLevel("fountain", 0, 9);
    EXPECT_EQ(economy->GetOrnamentLevel("fountain", 0), 2);
    // At the top the cost still reads as the last row's 90, although no purchase is possible. A
    // display should ask CanUpgradeOrnament and not judge by the cost.
    EXPECT_EQ(economy->GetOrnamentUpgradeCost("fountain", 0), 90);
    EXPECT_EQ(economy->GetOrnamentMultiplier(IdleUpgrade::Product, 0), 1.5);
    SetOrnamentLevel("fountain", 0, -4);
    EXPECT_EQ(economy->GetOrnamentLevel("fountain", 0), 0);
    EXPECT_EQ(economy->GetOrnamentUpgradeCost("fountain", 0), 40);
    // The purchase starts from the level as read, 0, and not from the raw -4, so it writes 1 and
    // leaves the save within the table again.
    economy->UpgradeOrnament("fountain", 0);
    EXPECT_EQ(Save().GetInt("IdleGameManager_fountain_0"), 1);
}

TEST_F(IdleOrnaments, OrnamentsOfTheSameUpgradeAndWorldMultiplyTheirFactors) {
    SetOrnamentLevel("statue", 1, 1);
    SetOrnamentLevel("arch", 1, 1);
    // Statue at level 1 gives 1.5 and arch at level 1 gives 2.0, so together 1.5 * 2.0 = 3.0.
    EXPECT_EQ(economy->GetOrnamentMultiplier(IdleUpgrade::ProductBus, 1), 3.0);
    EXPECT_EQ(economy->GetOrnamentMultiplier(IdleUpgrade::ProductBus, 0), 1.0) << "world 0 has no ornament on ProductBus";
    // Where no ornament matches, the result is the neutral factor 1.0 and not 0, so callers can
    // multiply by it unconditionally.
    EXPECT_EQ(economy->GetOrnamentMultiplier(IdleUpgrade::InputRate, 1), 1.0);
    SetOrnamentLevel("arch", 1, 0);
    // Arch is back at level 0 with factor 1.0, which leaves statue's 1.5.
    EXPECT_EQ(economy->GetOrnamentMultiplier(IdleUpgrade::ProductBus, 1), 1.5);
    EXPECT_EQ(Save().GetInt("IdleGameManager_statue_1"), 1) << "the level key carries the ornament's own world";
}

TEST_F(IdleOrnaments, OrnamentLookupsByPairUnlockLevelAndList) {
    // The pairs come in the order of the data. Identifier and world together form the key.
    EXPECT_EQ(economy->OrnamentList(),
              (std::vector<IdleTemplateGameManager::OrnamentTuple>{{"fountain", 0}, {"statue", 1}, {"arch", 1}}));
    EXPECT_EQ(economy->GetOrnament("statue", 1)->modify, IdleUpgrade::ProductBus);
    // Statue exists in world 1 alone. Asking for it in world 0 throws and does not fall back to
    // the other world.
    TestSupport::ExpectThrows<Engine::KeyNotFoundException>([&] { economy->GetOrnament("statue", 0); },
                                                            "The given key '(statue, 0)' was not present in the dictionary.");
    EXPECT_EQ(economy->GetOrnamentUnlockLevel("fountain", 0), 2);
    Save().SetInt(IdleTemplateGameManager::LevelKey, 1);
    EXPECT_FALSE(economy->GetOrnamentUnlocked("fountain", 0));
    // The player level equal to the unlock level is already enough; one below it is not.
    Save().SetInt(IdleTemplateGameManager::LevelKey, 2);
    EXPECT_TRUE(economy->GetOrnamentUnlocked("fountain", 0));
}

TEST_F(IdleOrnaments, ThePlayerLevelReadsWithinTheLevelTable) {
    // The ten rows of the extended table end at index 9, to which the oversized value below is
    // held.
    ASSERT_EQ(economy->MaximumLevel(), 9);
    Save().SetInt(IdleTemplateGameManager::LevelKey, -3);
    EXPECT_EQ(economy->Level(), 0);
    Save().SetInt(IdleTemplateGameManager::LevelKey, 40);
    EXPECT_EQ(economy->Level(), 9);
}

// ---- Hard-currency items ----

TEST_F(IdleOrnaments, BuyingAnItemWithExactlyEnoughGemsWritesBothThenRaisesTheEvents) {
    const auto item = ItemNamed("gem_value");
    // Exactly the cost of level 0: a balance equal to the price must be accepted and end at 0.
    economy->SetHardCurrency(5);
    events.clear();
    // Begins at -1, which no level can be, so that a listener that was not called cannot pass for
    // one that saw a level.
    std::int32_t levelSeenByBalanceListener = -1;
    // Reads the level from inside the balance event. It would see 0 if the level were saved only
    // after that event had gone out.
    economy->HardCurrencyHasChanged().Add([&](double, double) { levelSeenByBalanceListener = economy->GetHardCurrencyItemLevel(item); });

    economy->UpgradeHardCurrencyItem(item);
    EXPECT_EQ(economy->HardCurrency(), 0);
    EXPECT_EQ(Save().GetInt("IdleGameManager_HardCurrencyItemLevel_gem_value"), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"HardCurrency 5>0", "Item gem_value 1"}));
    EXPECT_EQ(levelSeenByBalanceListener, 1) << "the level is written before any event";

    Restart();
    EXPECT_EQ(economy->GetHardCurrencyItemLevel(ItemNamed("gem_value")), 1);
    // The reference is looked up again after the restart, and its cost is now that of level 1.
    EXPECT_EQ(economy->GetHardCurrencyItemUpgradeCost(ItemNamed("gem_value")), 10);
    EXPECT_EQ(economy->HardCurrency(), 0);
}

TEST_F(IdleOrnaments, AnItemPurchaseIsRefusedBeforeAnythingChanges) {
    const auto item = ItemNamed("gem_value");
    // Half a gem short of the cost of 5. The saved level must stay absent, not be written as 0.
    economy->SetHardCurrency(4.5);
    events.clear();
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->UpgradeHardCurrencyItem(item); }, "Cannot afford this upgrade");
    EXPECT_EQ(economy->HardCurrency(), 4.5);
    EXPECT_FALSE(Save().HasKey("IdleGameManager_HardCurrencyItemLevel_gem_value"));

    economy->SetHardCurrency(1000);
    // The last of the three levels, with plenty of gems, so the highest level is the one thing
    // that can refuse the purchase.
    SetItemLevel("gem_value", 2);
    events.clear();
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->UpgradeHardCurrencyItem(item); },
                                                                 "The hard-currency item is at its highest level: gem_value: level: 2");
    EXPECT_EQ(economy->HardCurrency(), 1000);
    EXPECT_EQ(Save().GetInt("IdleGameManager_HardCurrencyItemLevel_gem_value"), 2);
    EXPECT_TRUE(events.empty());
    // An empty item is refused with the parameter's name, before its level or cost is looked at.
    TestSupport::ExpectThrows<Engine::ArgumentNullException>([&] { economy->UpgradeHardCurrencyItem({}); }, "Value cannot be null.", "item");
}

struct ItemRow {
    const char* name;
    // Raw levels written to the save before anything is read. Items not named stay unsaved and
    // read as level 0, which may already carry a factor: gem_value_too gives 2.0 there.
    std::vector<std::pair<const char*, std::int32_t>> levels;
    double productValue;     // by modifier ProductValue
    double capacityFactor;   // by upgrade InputCapacity1
    std::int32_t capacityOffset;
    double walkFactor;       // by identifier "walkspeed"
    double walkOffset;
};

class IdleOrnamentsItems : public IdleOrnamentsFixture, public ::testing::WithParamInterface<ItemRow> {};

TEST_P(IdleOrnamentsItems, EachTargetKindGivesTheFactorsAndOffsetsOfItsLevels) {
    const ItemRow& row = GetParam();
    for (const auto& [id, level] : row.levels) SetItemLevel(id, level);
    // Factors are products of doubles and are compared with a small tolerance; the offsets are
    // whole numbers and are compared exactly.
    EXPECT_DOUBLE_EQ(economy->GetHardCurrencyMultiplier(IdleModifier::ProductValue), row.productValue);
    EXPECT_DOUBLE_EQ(economy->GetHardCurrencyMultiplier(IdleUpgrade::InputCapacity1), row.capacityFactor);
    EXPECT_EQ(economy->GetHardCurrencyOffset(IdleUpgrade::InputCapacity1), row.capacityOffset);
    EXPECT_DOUBLE_EQ(economy->GetHardCurrencyMultiplier("walkspeed"), row.walkFactor);
    EXPECT_EQ(economy->GetHardCurrencyOffset("walkspeed"), row.walkOffset);
    // Nothing targets these.
    EXPECT_EQ(economy->GetHardCurrencyMultiplier(IdleUpgrade::OutputRate), 1.0);
    EXPECT_EQ(economy->GetHardCurrencyMultiplier(IdleModifier::ProductBusValue), 1.0);
    EXPECT_EQ(economy->GetHardCurrencyOffset("planespeed"), 0.0);
}

// Factors multiply and offsets add. A new player has 1.0 * 2.0 = 2.0 on ProductValue and, from
// gem_walk's two targets, 1.5 * 1.5 = 2.25 with offset 1 + 1 = 2. At level 1 gem_walk gives 2.0 *
// 2.0 = 4.0 with offset 4. A saved 7 for gem_value reads as level 2, so 1.25 * 2.0 = 2.5.
INSTANTIATE_TEST_SUITE_P(
    Table, IdleOrnamentsItems,
    ::testing::Values(
        // gem_value is target 1, gem_value_too target 2 of ProductValue; gem_walk's two identifier
        // targets both match "walkspeed", so it counts twice; gem_capacity's identifier is ignored
        // because that target holds an upgrade.
        ItemRow{"new_player", {}, 2.0, 1.0, 0, 1.5 * 1.5, 2},
        ItemRow{"value_at_level_2", {{"gem_value", 2}}, 1.25 * 2.0, 1.0, 0, 2.25, 2},
        ItemRow{"both_value_items_up", {{"gem_value", 2}, {"gem_value_too", 1}}, 1.25 * 4.0, 1.0, 0, 2.25, 2},
        ItemRow{"capacity_offset_3", {{"gem_capacity", 1}}, 2.0, 1.0, 3, 2.25, 2},
        ItemRow{"walk_at_level_1", {{"gem_walk", 1}}, 2.0, 1.0, 0, 4.0, 4},
        ItemRow{"saved_past_the_end_reads_the_last", {{"gem_value", 7}, {"gem_capacity", 12}}, 2.5, 1.0, 3, 2.25, 2},
        ItemRow{"saved_below_zero_reads_level_0", {{"gem_value_too", -2}, {"gem_walk", -9}}, 2.0, 1.0, 0, 2.25, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Unlock offers ----

class IdleOrnamentsUnlocks : public IdleOrnamentsFixture {
protected:
    void SetUp() override {
        IdleOrnamentsFixture::SetUp();
        // A world still out of reach up to level 9, so that world offers fit the levels below.
        economy->WorldList()[1]->unlockLevel = 10;
        // Past the block time that follows coming online.
        Engine::DeviceClock::Advance(economy->UnlocksBlockTime());
    }
    // Whole seconds in 32 bits, the form in which the block and lockout times are kept, so the
    // tests can compare them exactly.
    std::int32_t Now() const { return static_cast<std::int32_t>(Engine::DateTime::ToUnixTimeSeconds(Engine::DeviceClock::UtcNow())); }
    /// The type of the offer made now, or "none".
    std::string Offer() {
        Engine::Ref<MetaDataStorageIdleUnlocks> offer;
        // Asking is not a mere query: an offer that is made also sets the block and the lockout. A
        // second call right after it therefore gives "none".
        const bool made = economy->GetUnlocks(offer);
        // The return value and the out parameter must agree, whichever way the answer goes.
        EXPECT_EQ(made, static_cast<bool>(offer));
        return made ? Template::ToString(offer->type) : "none";
    }
    void ClearOfferTimes() {
        // Sets both stored times to a moment long past. Clearing just one would leave the other
        // holding offers back.
        economy->SetUnlocksUnblockTime(0);
        Save().SetInt(IdleTemplateGameManager::UnlocksLockoutEndKey, 0);
    }
};

TEST_F(IdleOrnamentsUnlocks, WithoutSupportNoOfferIsMadeAndNothingIsReadOrWritten) {
    economy->supportsUnlocks = false;
    EXPECT_EQ(Offer(), "none");
    // The search is not even started, and the missing keys show that neither the start-up nor this
    // call has stored a time.
    EXPECT_EQ(economy->randomCalls, 0);
    EXPECT_FALSE(Save().HasKey(IdleTemplateGameManager::UnlocksUnblockKey));
    EXPECT_FALSE(Save().HasKey(IdleTemplateGameManager::UnlocksLockoutEndKey));
}

TEST_F(IdleOrnamentsUnlocks, AnIntervalOf3FitsLevels2And5And8) {
    struct Row {
        std::int32_t level;
        const char* offer;  // the random start is the world offer; the ornament offer fits any level
    };
    // The rows fit the rule that level + 1 is a multiple of the interval: 3, 6 and 9 for levels 2,
    // 5 and 8. The ornament offer's interval of 0 sets no condition.
    for (const Row row : {Row{0, "Ornament"}, Row{1, "Ornament"}, Row{2, "World"}, Row{3, "Ornament"}, Row{5, "World"}, Row{7, "Ornament"},
                          Row{8, "World"}}) {
        SCOPED_TRACE(row.level);
        // The offer made for the previous row has set the block and the lockout, which would turn
        // this row into "none".
        ClearOfferTimes();
        Save().SetInt(IdleTemplateGameManager::LevelKey, row.level);
        // The search starts at the World offer. Where that does not fit, it goes on to the next
        // entry, which is why the other levels give "Ornament" and not "none".
        economy->nextStart = 0;
        EXPECT_EQ(Offer(), row.offer);
    }
}

TEST_F(IdleOrnamentsUnlocks, AWorldOfferNeedsAWorldStillToUnlock) {
    // Level 8 fits the interval of 3, so in this test the World offer depends on the worlds alone.
    Save().SetInt(IdleTemplateGameManager::LevelKey, 8);
    const auto& offers = economy->UnlocksList();
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_TRUE(economy->GetUnlocksAvailable(offers[0]));
    // A world that unlocks at the current level counts as within reach, so 8 at level 8 leaves no
    // world to offer.
    economy->WorldList()[1]->unlockLevel = 8;
    EXPECT_FALSE(economy->GetUnlocksAvailable(offers[0])) << "every world is within reach at level 8";
    EXPECT_TRUE(economy->GetUnlocksAvailable(offers[1])) << "ornament offers are always available";
    economy->nextStart = 0;
    // The start points at the World offer, which is no longer available, so the search moves on to
    // the ornament one.
    EXPECT_EQ(Offer(), "Ornament");
}

TEST_F(IdleOrnamentsUnlocks, AnOfferSetsTheBlockAndTheSharedLockout) {
    Save().SetInt(IdleTemplateGameManager::LevelKey, 2);
    const double block = economy->UnlocksBlockTime();
    // The later steps need this order: the block must end while the lockout still runs, and 100 -
    // block must be a positive step.
    ASSERT_LT(block, 100.0) << "the world offer's lockout is longer than the block";
    const std::int32_t now = Now();
    economy->nextStart = 0;
    EXPECT_EQ(Offer(), "World");
    EXPECT_EQ(economy->UnlocksUnblockTime(), now + static_cast<std::int32_t>(block));
    // The lockout is the World offer's 100 seconds. It is read with an empty offer because the end
    // time is shared and belongs to no single entry.
    EXPECT_EQ(economy->GetUnlocksLockoutEndTime({}), now + 100);

    EXPECT_EQ(Offer(), "none") << "blocked";
    Engine::DeviceClock::Advance(block);
    // Starts at the ornament offer, which fits any level, so the lockout left by the World offer
    // is the one remaining obstacle.
    economy->nextStart = 1;
    EXPECT_EQ(Offer(), "none") << "the world offer's lockout holds the ornament offer too";
    // Brings the clock to exactly 100 seconds after the offer. The lockout is over at its end
    // time, not a second later.
    Engine::DeviceClock::Advance(100.0 - block);
    EXPECT_EQ(Offer(), "Ornament");
    EXPECT_EQ(economy->GetUnlocksLockoutEndTime({}), Now() + 50);

    Restart();
    // The second offer came 100 seconds after the first and locks for 50 more. The restart shows
    // that the end time is saved.
    EXPECT_EQ(economy->GetUnlocksLockoutEndTime({}), now + 100 + 50);
}

TEST_F(IdleOrnamentsUnlocks, NoOfferWithinTheBlockTimeAfterComingOnline) {
    ClearOfferTimes();
    // With both stored times cleared, what holds the offer back here is the start itself, and it
    // lasts one block time.
    Restart();
    EXPECT_EQ(Offer(), "none");
    Engine::DeviceClock::Advance(economy->UnlocksBlockTime());
    EXPECT_EQ(Offer(), "Ornament");
}

TEST_F(IdleOrnamentsUnlocks, AClockSetBackDoesNotReopenTheLockoutNorBlockForTheTimeItWasAhead) {
    const Engine::DateTime real = Engine::DeviceClock::UtcNow();
    economy->nextStart = 1;
    // The ornament offer locks for 50 seconds from the real time, an end that lies further ahead
    // once the clock is set back.
    EXPECT_EQ(Offer(), "Ornament");
    Engine::DeviceClock::SetUtcNow(real.AddSeconds(-3600.0));
    EXPECT_EQ(Offer(), "none") << "an hour back is still inside the lockout";

    // Taken while the clock ran a year ahead, then set right again: the offers come back after the
    // block and lockout counted from the real time, not a year later.
    ClearOfferTimes();
    Engine::DeviceClock::SetUtcNow(real.AddDays(365.0));
    EXPECT_EQ(Offer(), "Ornament");
    Engine::DeviceClock::SetUtcNow(real);
    // Both stored times now lie about a year in the future. The wait is cut down to what could
    // have been set at the real time.
    EXPECT_EQ(Offer(), "none");
    // One second short of the longer of block and lockout. The 100 is the World offer's lockout,
    // although the offer taken was an ornament one with 50: the stored end does not tell which
    // offer set it.
    Engine::DeviceClock::Advance(std::max(economy->UnlocksBlockTime(), 100.0) - 1.0);
    EXPECT_EQ(Offer(), "none") << "the longest lockout of any offer, counted from the real time";
    Engine::DeviceClock::Advance(1.0);
    EXPECT_EQ(Offer(), "Ornament");
}

TEST_F(IdleOrnamentsUnlocks, ARemoteBlockTimeOutsideItsRangeIsHeldWithinIt) {
    const Engine::Ref<Template::IdleTemplateExperimentManager> experiments = economy->ExperimentManager();
    ASSERT_TRUE(experiments);
    // The experiment's value is reached through the variable interface, whose Set takes text as a
    // remote value would arrive.
    auto* variable = dynamic_cast<Template::BaseTemplateExperimentManager::IVariable<>*>(experiments->UnlocksBlockTime().get());
    ASSERT_NE(variable, nullptr);
    // The text is accepted as a number, and the limit is applied when the block time is read.
    // Unlimited, 1e300 could not be converted to the 32-bit seconds used for the unblock time.
    ASSERT_TRUE(variable->Set("1e300"));
    EXPECT_EQ(economy->UnlocksBlockTime(), IdleTemplateGameManager::MaximumUnlocksBlockTime);
    ASSERT_TRUE(variable->Set("-20"));
    // A negative time would put the unblock time in the past; it reads as 0, which means no block.
    EXPECT_EQ(economy->UnlocksBlockTime(), 0.0);

    ASSERT_TRUE(variable->Set("1e300"));
    // SetUp advanced the clock by the ordinary block time. With the maximum now in force, the wait
    // after coming online is longer too and has to pass first.
    Engine::DeviceClock::Advance(IdleTemplateGameManager::MaximumUnlocksBlockTime);
    const std::int32_t now = Now();
    economy->nextStart = 1;
    EXPECT_EQ(Offer(), "Ornament");
    // The stored time uses the limited value, so even an absurd remote number gives an end that
    // can be reached.
    EXPECT_EQ(economy->UnlocksUnblockTime(), now + static_cast<std::int32_t>(IdleTemplateGameManager::MaximumUnlocksBlockTime));
}

} // namespace OrnamentsTesting
