// Migration of older save keys at start: each older form moved to its current key and deleted, once;
// a current key never replaced by an older value; older text that does not parse moving nothing; the
// device's number format; the patch modes.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "OpportunityFixture.h"
#include "engine/platform/DeviceLocale.h"

namespace {

using namespace OpportunityTesting;
using PatchMode = IdleTemplateGameManager::PatchMode;

class KeyMigrationTest : public OpportunityFixtureBase {
protected:
    void SetUp() override {
        OpportunityFixtureBase::SetUp();
        nodes = {Node("MetaDataStorageIdleOrnament", {{"id", "fountain"}})};
    }
    void TearDown() override {
        Engine::DeviceLocale::UseEnvironment();
        Kestrune::Locale::ResetForTesting();
        OpportunityFixtureBase::TearDown();
    }
    /// The economy's saved keys and their texts, but the offline time, which every quit writes (a
    /// value read back from the stored text may come back as a wider integer kind: the text compares).
    std::map<std::string, std::string> EconomyKeys() const {
        std::map<std::string, std::string> keys;
        for (const auto& [key, value] : Save().CurrentGame()->Database)
            if (key.rfind("IdleGameManager_", 0) == 0 && key != IdleTemplateGameManager::OfflineTimeKey) keys[key] = value.ToString();
        return keys;
    }
    /// Starts once, stores `older` keys through `write`, then starts again: the second start migrates.
    template <typename Write>
    void StartWithOlderKeys(Write write) {
        Start();
        write(Save());
        Restart(1);
    }
};

TEST_F(KeyMigrationTest, MovesEveryOlderFormToItsCurrentKeyAndDeletesIt) {
    StartWithOlderKeys([](Template::TemplateSaveGameManager& save) {
        save.SetString("IdleGameManager_SoftCurrency", "1500");
        save.SetString("IdleGameManager_DeferredSoftCurrency", "7");
        save.SetString("IdleGameManager_BankSoftCurrency", "0.25");
        save.SetString("IdleGameManager_Currency_1", "12.5");
        save.SetString("IdleGameManager_DeferredCurrency_1", "3");
        save.SetString("IdleGameManager_BankCurrency_1", "4E+3");
        save.SetBoolean("IdleGameManager_IdleGameManager_ZoneUnlocked_1", true);
        save.SetInt("IdleGameManager_fountain", 6);
        save.SetInt("IdleGameManager_Product", 2);
        save.SetInt("IdleGameManager_Product_1", 4);
        save.SetInt("IdleGameManager_DeliveryRate_1", 9);
    });
    struct Moved {
        const char* older;
        const char* current;
    };
    const Moved moved[] = {
        {"IdleGameManager_SoftCurrency", "IdleGameManager_SoftCurrency_0"},
        {"IdleGameManager_DeferredSoftCurrency", "IdleGameManager_DeferredSoftCurrency_0"},
        {"IdleGameManager_BankSoftCurrency", "IdleGameManager_BankSoftCurrency_0"},
        {"IdleGameManager_Currency_1", "IdleGameManager_SoftCurrency_1"},
        {"IdleGameManager_DeferredCurrency_1", "IdleGameManager_DeferredSoftCurrency_1"},
        {"IdleGameManager_BankCurrency_1", "IdleGameManager_BankSoftCurrency_1"},
        {"IdleGameManager_IdleGameManager_ZoneUnlocked_1", "IdleGameManager_IdleGameManager_ZoneUnlocked_1_0"},
        {"IdleGameManager_fountain", "IdleGameManager_fountain_0"},
        {"IdleGameManager_Product", "IdleGameManager_Product_0_0"},
        {"IdleGameManager_Product_1", "IdleGameManager_Product_1_0"},
        {"IdleGameManager_DeliveryRate_1", "IdleGameManager_DeliveryRate_1_0"},
    };
    for (const Moved& key : moved) {
        SCOPED_TRACE(key.older);
        EXPECT_FALSE(Save().HasKey(key.older));
        EXPECT_TRUE(Save().HasKey(key.current));
    }
    EXPECT_EQ(economy->Currency(), 1507.0) << "1500 moved, then the deferred 7 credited by SetupScene";
    EXPECT_EQ(Save().GetDouble("IdleGameManager_BankSoftCurrency_0"), 0.25);
    EXPECT_EQ(Save().GetDouble("IdleGameManager_SoftCurrency_1"), 12.5);
    EXPECT_EQ(Save().GetDouble("IdleGameManager_DeferredSoftCurrency_1"), 3.0);
    EXPECT_EQ(Save().GetDouble("IdleGameManager_BankSoftCurrency_1"), 4000.0);
    EXPECT_TRUE(Save().GetBoolean("IdleGameManager_IdleGameManager_ZoneUnlocked_1_0"));
    EXPECT_EQ(Save().GetInt("IdleGameManager_fountain_0"), 6);
    EXPECT_EQ(Save().GetInt("IdleGameManager_Product_0_0"), 2);
    EXPECT_EQ(Save().GetInt("IdleGameManager_Product_1_0"), 4) << "World mode: the suffix _1 was world 1";
    EXPECT_EQ(Save().GetInt("IdleGameManager_DeliveryRate_1_0"), 9);

    const std::map<std::string, std::string> economyKeys = EconomyKeys();
    Restart(1);
    EXPECT_EQ(EconomyKeys(), economyKeys) << "a second start moves nothing";
}

TEST_F(KeyMigrationTest, CurrentKeyKeepsItsValueOverAnOlderOne) {
    StartWithOlderKeys([](Template::TemplateSaveGameManager& save) {
        save.SetDouble("IdleGameManager_SoftCurrency_0", 900);
        save.SetString("IdleGameManager_SoftCurrency", "1500");
        save.SetInt("IdleGameManager_Product_0_0", 5);
        save.SetInt("IdleGameManager_Product", 2);
        save.SetBoolean("IdleGameManager_IdleGameManager_ZoneUnlocked_0_0", false);
        save.SetBoolean("IdleGameManager_IdleGameManager_ZoneUnlocked_0", true);
    });
    EXPECT_EQ(economy->Currency(), 900.0);
    EXPECT_EQ(Save().GetInt("IdleGameManager_Product_0_0"), 5);
    EXPECT_FALSE(Save().GetBoolean("IdleGameManager_IdleGameManager_ZoneUnlocked_0_0", true));
    for (const char* older : {"IdleGameManager_SoftCurrency", "IdleGameManager_Product", "IdleGameManager_IdleGameManager_ZoneUnlocked_0"})
        EXPECT_FALSE(Save().HasKey(older)) << older;
}

TEST_F(KeyMigrationTest, TextBalanceReplacesTheUnsuffixedOneMovedBeforeIt) {
    // The text keys carry the current suffix, so they are the newer of the two older forms.
    StartWithOlderKeys([](Template::TemplateSaveGameManager& save) {
        save.SetString("IdleGameManager_SoftCurrency", "100");
        save.SetString("IdleGameManager_Currency_0", "250");
    });
    EXPECT_EQ(economy->Currency(), 250.0);
}

TEST_F(KeyMigrationTest, UnreadableTextMovesNothingButIsDeleted) {
    StartWithOlderKeys([](Template::TemplateSaveGameManager& save) {
        save.SetDouble("IdleGameManager_SoftCurrency_1", 700);
        save.SetString("IdleGameManager_Currency_1", "lots");
        save.SetString("IdleGameManager_Currency_0", "");
    });
    EXPECT_EQ(Save().GetDouble("IdleGameManager_SoftCurrency_1"), 700.0) << "a valid balance is not replaced by 0";
    EXPECT_FALSE(Save().HasKey("IdleGameManager_SoftCurrency_0"));
    EXPECT_EQ(economy->Currency(), 50.0) << "world 0 starts from its initialCurrency, not from 0";
    EXPECT_FALSE(Save().HasKey("IdleGameManager_Currency_1"));
    EXPECT_FALSE(Save().HasKey("IdleGameManager_Currency_0"));
}

struct NumberRow {
    const char* name;
    const char* language;
    const char* region;
    const char* text;
    double expected;
};

class DeviceNumberText : public KeyMigrationTest, public ::testing::WithParamInterface<NumberRow> {};

TEST_P(DeviceNumberText, IsReadInTheDevicesFormat) {
    const NumberRow& row = GetParam();
    Engine::DeviceLocale::SetDefault(Engine::DeviceLocale(row.language, row.region));
    Kestrune::Locale::ResetForTesting();
    Start();
    Save().SetString("Older", row.text);
    EXPECT_EQ(economy->GetInvalidDouble("Older", -1), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, DeviceNumberText,
                         ::testing::Values(NumberRow{"PointCulture", "en", "GB", "12.5", 12.5},
                                           NumberRow{"PointCultureGroups", "en", "US", "1,500.25", 1500.25},
                                           NumberRow{"CommaCulture", "de", "DE", "12,5", 12.5},
                                           NumberRow{"CommaCultureExponent", "fr", "FR", "1,5E+20", 1.5e20},
                                           NumberRow{"CommaCultureRefusesPoint", "de", "DE", "12.5", -1},
                                           NumberRow{"SwissKeepsThePoint", "de", "CH", "12.5", 12.5},
                                           NumberRow{"NotANumberIsZero", "en", "US", "NaN", 0},
                                           NumberRow{"InfinityIsZero", "en", "US", "Infinity", 0},
                                           NumberRow{"Garbage", "en", "US", "12abc", -1}),
                         [](const ::testing::TestParamInfo<NumberRow>& info) { return std::string(info.param.name); });

TEST_F(KeyMigrationTest, NumberHeldInsteadOfTextIsReadAsThatNumber) {
    Start();
    Save().SetDouble("Older", 42.75);
    EXPECT_EQ(economy->GetInvalidDouble("Older", -1), 42.75);
    EXPECT_EQ(economy->GetInvalidDouble("Absent", 3.5), 3.5) << "an absent key gives the default";
}

struct ModeRow {
    const char* name;
    PatchMode mode;
    const char* current;
};

class PatchModes : public KeyMigrationTest, public ::testing::WithParamInterface<ModeRow> {};

TEST_P(PatchModes, DecideWhatTheSuffixOfAZoneZeroKeyMeant) {
    OpportunityEconomyManager::patchMode = GetParam().mode;
    StartWithOlderKeys([](Template::TemplateSaveGameManager& save) { save.SetInt("IdleGameManager_Product_1", 4); });
    if (GetParam().current == nullptr) {
        EXPECT_EQ(Save().GetInt("IdleGameManager_Product_1", -1), 4) << "no migration at all";
        return;
    }
    EXPECT_FALSE(Save().HasKey("IdleGameManager_Product_1"));
    EXPECT_EQ(Save().GetInt(GetParam().current, -1), 4);
}

INSTANTIATE_TEST_SUITE_P(Table, PatchModes,
                         ::testing::Values(ModeRow{"World", PatchMode::World, "IdleGameManager_Product_1_0"},
                                           ModeRow{"Zone", PatchMode::Zone, "IdleGameManager_Product_0_1"},
                                           ModeRow{"None", PatchMode::None, nullptr}),
                         [](const ::testing::TestParamInfo<ModeRow>& info) { return std::string(info.param.name); });

TEST_F(KeyMigrationTest, WithWorldIdsOnlyZoneZeroUpgradeKeysChangeForm) {
    useWorldId = true;
    StartWithOlderKeys([](Template::TemplateSaveGameManager& save) {
        save.SetInt("IdleGameManager_Productw1", 3);
        save.SetDouble("IdleGameManager_SoftCurrencyw1", 80);
        save.SetInt("IdleGameManager_fountainw1", 2);
    });
    EXPECT_FALSE(Save().HasKey("IdleGameManager_Productw1"));
    EXPECT_EQ(Save().GetInt("IdleGameManager_Productw1_0"), 3);
    EXPECT_EQ(economy->Currency(), 80.0) << "equal older and current keys: nothing moves";
    EXPECT_EQ(Save().GetInt("IdleGameManager_fountainw1"), 2);
}

} // namespace
