/*
 * Checks the registry that lists save keys, written plainly or as patterns, with the kind of value
 * each holds, and the move of per-key preference entries into the save dictionary that this
 * registry steers. The registry tests build one in memory through `Registry` and compare its
 * expansion, validity and recorded keys. The recovery tests fill `Store()` first and then call
 * `Start()`, because the move happens during the start. `Store()` shows the preferences in memory
 * and `OnDisk()` what has been flushed, which is how the order of writing and deleting is
 * observed.
 */
#include "template/idle/savegame/TemplateSaveGameManagerData.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/DataObject.h"
#include "engine/resources/Resources.h"
#include "framework/core/savegame/PreferencesHelper.h"
#include "support/ExpectThrow.h"
#include "support/ParamName.h"
#include "template/savegame/SaveGameFixture.h"

namespace {

using Template::TemplateSaveGameManagerData;
using ValueType = TemplateSaveGameManagerData::ValueType;
using SaveGameTesting::ContentsKey;

// Collects the expansion through a `std::map`, so the keys come back in byte order rather than in
// the order the pattern produces them. A pattern that is refused leaves the map empty and gives an
// empty list instead of an exception.
std::vector<std::string> Expand(const std::string& pattern) {
    std::map<std::string, ValueType> target;
    TemplateSaveGameManagerData::ExpandKey(pattern, ValueType::Int, target);
    std::vector<std::string> keys;
    for (const auto& entry : target) keys.push_back(entry.first);
    return keys;
}

// ---- Grammar ----

struct ExpansionRow {
    std::string name;
    std::string pattern;
    // Must be in ascending byte order to match what `Expand` returns; empty for a pattern that
    // stands for nothing.
    std::vector<std::string> keys;
};

class KeyExpansion : public ::testing::TestWithParam<ExpansionRow> {};

TEST_P(KeyExpansion, StandsForItsKeys) { EXPECT_EQ(Expand(GetParam().pattern), GetParam().keys); }

// A quoted format before the bounds shapes the number: `"00"` turns 1 into `01`. Blanks around
// bounds are ignored, but blanks inside a set belong to the item, so `{a, b}` gives `" b"`, which
// sorts before `"a"`. An empty item yields the bare prefix, as `k` does in `k{a,,b}`. 2147483648
// is one above the largest 32-bit integer and voids the whole pattern, while a range ending
// exactly at 2147483647 must yield its last key and stop without counting past it.
INSTANTIATE_TEST_SUITE_P(
    Patterns, KeyExpansion,
    ::testing::Values(ExpansionRow{"Plain", "IdleGameManager_XP", {"IdleGameManager_XP"}},
                      ExpansionRow{"Range", "Level[1-3]", {"Level1", "Level2", "Level3"}},
                      ExpansionRow{"FormattedRange", "Level[\"00\"1-3]", {"Level01", "Level02", "Level03"}},
                      ExpansionRow{"RangeThenSet", "A[1-2]_{x,y}", {"A1_x", "A1_y", "A2_x", "A2_y"}},
                      ExpansionRow{"BlanksAndSigns", "N[ -1 - +1 ]", {"N-1", "N0", "N1"}},
                      ExpansionRow{"SetKeepsBlanks", "{a, b}", {" b", "a"}},
                      ExpansionRow{"SetKeepsEmptyItems", "k{a,,b}", {"k", "ka", "kb"}},
                      ExpansionRow{"EndBelowStart", "Level[3-1]", {}},
                      ExpansionRow{"StartNotANumber", "Level[x-3]", {}},
                      ExpansionRow{"RangeWithoutClose", "Level[1-3", {}},
                      ExpansionRow{"SetWithoutClose", "Level{a,b", {}},
                      ExpansionRow{"BoundBeyond32Bits", "Level[1-2147483648]", {}},
                      ExpansionRow{"FormatRefused", "Level[\"Q200\"1-2]", {}},
                      ExpansionRow{"RangeEndingAtIntMax", "Level[2147483646-2147483647]", {"Level2147483646", "Level2147483647"}}),
    TestSupport::RowName{});

TEST(TemplateSaveGameManagerData, MatchKeyTestsTheExpansion) {
    EXPECT_TRUE(TemplateSaveGameManagerData::MatchKey("Upgrade[0-9]", "Upgrade5"));
    // The pattern stands for `Upgrade0` to `Upgrade9`; sharing the beginning of `Upgrade1` is not
    // enough, since the whole key has to match.
    EXPECT_FALSE(TemplateSaveGameManagerData::MatchKey("Upgrade[0-9]", "Upgrade10"));
    EXPECT_TRUE(TemplateSaveGameManagerData::MatchKey("Exact", "Exact"));
    // The end index is exclusive: 1 to 4 takes the characters at 1, 2 and 3.
    EXPECT_EQ(TemplateSaveGameManagerData::SubstringRange("abcdef", 1, 4), "bcd");
}

// ---- Registry validity ----

/// A registry built from lists as a loaded asset would be.
Engine::Ref<TemplateSaveGameManagerData> Registry(std::vector<std::string> keys, std::vector<ValueType> types, bool complete = true) {
    auto registry = Engine::DataObject::CreateInstance<TemplateSaveGameManagerData>();
    registry->complete = complete;
    registry->keyList = std::move(keys);
    registry->valueList = std::move(types);
    // Builds `map` and `expandedMap` from the two parallel lists, so it has to run after both are
    // assigned. Without this call the lookups would not see the lists.
    registry->OnAfterDeserialise();
    return registry;
}

struct ValidityRow {
    std::string name;
    std::vector<std::string> keys;
    bool valid;
    // Number of concrete keys after all patterns are expanded. Compared for valid rows alone; the
    // 0 in the other rows is never read.
    std::size_t expanded;
};

class RegistryValidity : public ::testing::TestWithParam<ValidityRow> {};

TEST_P(RegistryValidity, FaultyListsMakeTheRegistryInvalidWithoutHanging) {
    Engine::TestEngine engine;
    // One type for each key keeps the lists equally long, so a row can fail through its keys and
    // not through a length mismatch.
    std::vector<ValueType> types(GetParam().keys.size(), ValueType::Int);
    const auto registry = Registry(GetParam().keys, types);
    EXPECT_EQ(registry->Valid(), GetParam().valid) << registry->InvalidReason();
    if (GetParam().valid) {
        EXPECT_EQ(registry->expandedMap.size(), GetParam().expanded);
    }
}

// `Distinct` counts 1 for `Coins`, 3 for `Level[0-2]` and 2 for `Zone{a,b}`, 6 in all. Each
// concrete key may occur once: `Level[0-2]` includes the listed `Level1`, and `A[0-5]` and
// `A{3,9}` share `A3`. The last two rows stand for 2^32 and 2^31 keys, so they must be turned down
// without being expanded in full, or the test would run out of time or memory.
INSTANTIATE_TEST_SUITE_P(
    Lists, RegistryValidity,
    ::testing::Values(ValidityRow{"Distinct", {"Coins", "Level[0-2]", "Zone{a,b}"}, true, 6},
                      ValidityRow{"RepeatedListEntry", {"Coins", "Coins"}, false, 0},
                      ValidityRow{"PatternRepeatsPlainKey", {"Level1", "Level[0-2]"}, false, 0},
                      ValidityRow{"PatternsOverlap", {"A[0-5]", "A{3,9}"}, false, 0},
                      ValidityRow{"WholeIntRange", {"Key[-2147483648-2147483647]"}, false, 0},
                      ValidityRow{"RangeToIntMax", {"Key[0-2147483647]"}, false, 0}),
    TestSupport::RowName{});

TEST(TemplateSaveGameManagerData, ListsOfUnequalLengthGiveAnEmptyRegistry) {
    Engine::TestEngine engine;
    // Two keys against one type: no pair is taken over, not even `A`, whose type would be at hand.
    const auto registry = Registry({"A", "B"}, {ValueType::Int});
    EXPECT_TRUE(registry->map.empty());
    EXPECT_TRUE(registry->Keys().empty());
}

TEST(TemplateSaveGameManagerData, SortsKeysByForm) {
    Engine::TestEngine engine;
    // The two pattern entries come back as written and in list order, `Zone` before `A`, whereas
    // `Keys()` returns the expanded names sorted. `Level7` counts as numeric because of its digit,
    // without being a pattern.
    const auto registry = Registry({"Coins", "Level7", "Zone[0-1]", "A{x,y}"}, std::vector<ValueType>(4, ValueType::Int), false);
    EXPECT_FALSE(registry->Valid()) << "not complete";
    EXPECT_EQ(registry->OtherKeys(), std::vector<std::string>{"Coins"});
    EXPECT_EQ(registry->NumericKeys(), std::vector<std::string>{"Level7"});
    EXPECT_EQ(registry->ExpandableKeys(), (std::vector<std::string>{"Zone[0-1]", "A{x,y}"}));
    EXPECT_EQ(registry->Keys(), (std::vector<std::string>{"Ax", "Ay", "Coins", "Level7", "Zone0", "Zone1"}));
}

TEST(TemplateSaveGameManagerData, IncludeRecordsKeysAndRefusesWhatItCannotHold) {
    Engine::TestEngine engine;
    const auto registry = Registry({"Level[0-2]"}, {ValueType::Int}, false);
    registry->Include("Coins", Engine::Value(1.5));
    EXPECT_FALSE(registry->Find("Coins")) << "ignored while `ignore` is set";
    registry->ignore = false;
    registry->Include("Coins", Engine::Value(1.5));
    // `Level[0-2]` covers `Level1`, so no entry of its own is added. `Find` looks for entries as
    // written, which is why it stays empty for a key that a pattern covers.
    registry->Include("Level1", Engine::Value(3));
    registry->Include("Name", Engine::Value(std::string("x")));
    EXPECT_EQ(registry->Find("Coins"), ValueType::Double);
    EXPECT_FALSE(registry->Find("Level1")) << "already stood for by a pattern";
    EXPECT_EQ(registry->Find("Name"), ValueType::String);
    // Brackets mark a range in a pattern, so a literal key holding them could not be told from
    // one.
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { registry->Include("Bad[1]", Engine::Value(1)); },
                                                         "The key: Bad[1]: contains invalid characters ([, ])");
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { registry->Include("Nothing", Engine::Value()); },
                                                         "Value for key: Nothing: is not of a supported type (null)");

    // `Coins` was recorded as a double above, so including a boolean changes its type. Each such
    // change clears `complete`, which therefore has to be set again before the next case.
    registry->complete = true;
    registry->Include("Coins", Engine::Value(true));
    EXPECT_FALSE(registry->complete) << "a key that changed its type breaks completeness";
    registry->complete = true;
    registry->Include("Fresh", Engine::Value(1));
    EXPECT_FALSE(registry->complete) << "a new key in a complete, unreleased registry";

    registry->Include("Upgrade1", Engine::Value(1));
    registry->Include("Upgrade2", Engine::Value(1));
    // The pattern inherits the type of `Upgrade1`, and `Upgrade2` goes too because the pattern
    // expands to it; keeping both would make the key occur twice.
    registry->ReplaceKey("Upgrade1", "Upgrade[1-2]");
    EXPECT_EQ(registry->Find("Upgrade[1-2]"), ValueType::Int);
    EXPECT_FALSE(registry->Find("Upgrade2")) << "the pattern takes the place of the keys it stands for";
    // Writes the map back into the lists. `keyList` held the single entry given at construction,
    // so equal sizes show that the later changes reached it.
    registry->OnBeforeSerialise();
    EXPECT_EQ(registry->keyList.size(), registry->map.size());
}

// ---- Recovery by the save manager ----

class SaveGameRecovery : public SaveGameTesting::SaveGameTest {
protected:
    /// Points the resources at a folder whose registry holds the given text.
    void UseRegistry(const std::string& json) {
        std::filesystem::create_directories(data.Path() / "resources" / "SaveGame");
        // The stream is a temporary that closes at the end of this statement, so the text is
        // complete before the resources are initialised. The folders must exist first, since a
        // stream does not create them.
        std::ofstream(data.Path() / "resources" / "SaveGame" / "Data.json") << json;
        Engine::Resources::Initialise(data.Path());
    }

    // A member and not a local of `UseRegistry`, so the folder is still there when `Start()` loads
    // the registry from it.
    TestSupport::TemporaryFolder data;
};

TEST_F(SaveGameRecovery, TheAuthoredRegistryIsCompleteAndValid) {
    const auto registry = Engine::Resources::Load<TemplateSaveGameManagerData>(TemplateSaveGameManagerData::ResourcePath);
    ASSERT_TRUE(registry);
    EXPECT_TRUE(registry->Valid()) << registry->InvalidReason();
    for (const char* key : {"IdleGameManager_SoftCurrency", "IdleGameManager_SoftCurrency_4", "IdleGameManager_InputRate_0_0Input1",
                            "IdleGameManager_IdleGameManager_ZoneUnlocked_2_1", "IdleGameManager_GDPRAds", "CountryButton12world0",
                            "InputUnlocked10", "FirstTime"})
        EXPECT_TRUE(registry->expandedMap.contains(key)) << key;
    EXPECT_EQ(registry->expandedMap.at("IdleGameManager_SoftCurrency_0"), ValueType::Double);
}

TEST_F(SaveGameRecovery, MovesRegisteredEntriesOnceAndOnlyAfterTheyAreOnDisk) {
    // Reals sit in the per-key store as text and booleans as integers, and the registered type
    // decides how each entry is converted. Of these six entries four move; `IdleGameManager_Level`
    // holds the wrong kind and `Unlisted` is not registered.
    Store().SetInt("IdleGameManager_XP", 40);
    Store().SetString("IdleGameManager_SoftCurrency_0", "1500.25");
    Store().SetString("IdleGameManager_HardCurrency", "NaN");
    Store().SetInt("IdleGameManager_SoundEnabled", 0);
    Store().SetString("IdleGameManager_Level", "seven"); // registered as an integer
    Store().SetInt("Unlisted", 3);
    Store().Save();

    Template::TemplateSaveGameManager& save = Start();
    ASSERT_TRUE(save.CurrentGame());
    EXPECT_EQ(save.CurrentGame()->Database.size(), 4u);
    EXPECT_EQ(save.GetInt("IdleGameManager_XP", 0), 40);
    EXPECT_EQ(save.GetDouble("IdleGameManager_SoftCurrency_0", 0.0), 1500.25);
    // The default of -1 separates the two outcomes: 0 means the key was stored as 0, -1 would mean
    // it was absent.
    EXPECT_EQ(save.GetDouble("IdleGameManager_HardCurrency", -1.0), 0.0) << "a text that is no finite number moves as 0";
    EXPECT_FALSE(save.GetBoolean("IdleGameManager_SoundEnabled", true));
    for (const char* key : {"IdleGameManager_XP", "IdleGameManager_SoftCurrency_0", "IdleGameManager_SoundEnabled"})
        EXPECT_FALSE(Store().HasKey(key)) << key << " was moved";
    EXPECT_EQ(Store().GetString("IdleGameManager_Level", ""), "seven") << "an entry of another kind stays where it is";
    EXPECT_EQ(save.GetInt("Unlisted", 0), 3) << "an unlisted entry still reads through the per-key fallback";

    // The integer is already gone from `Store()` but still on disk beside the new dictionary. A
    // process ending at this point loses nothing; with the deletion flushed first, the value would
    // exist nowhere.
    const std::string onDisk = OnDisk(ContentsKey);
    EXPECT_NE(onDisk.find(R"("IdleGameManager_XP":40)"), std::string::npos) << "the moved values reached the disk first: " << onDisk;
    EXPECT_EQ(OnDisk("IdleGameManager_XP"), "<not a string>") << "the deletion waits for the next save";

    // The dictionary exists by now, so the start does not move entries again, and its 40 hides the
    // per-key 99.
    Store().SetInt("IdleGameManager_XP", 99); // appears again after the migration
    Restart();
    EXPECT_EQ(save.GetInt("IdleGameManager_XP", 0), 40) << "the migration runs once";
}

TEST_F(SaveGameRecovery, AnIncompleteRegistryLeavesTheGameOnPerKeyEntries) {
    UseRegistry(R"({"class": "Template.TemplateSaveGameManagerData", "fields": {"complete": false,
        "keyList": ["Coins"], "valueList": ["Int"]}})");
    Store().SetInt("Coins", 4);
    Template::TemplateSaveGameManager& save = Start();
    EXPECT_FALSE(save.CurrentGame());
    EXPECT_FALSE(save.AdvancedAvailable());
    // Storing even an empty dictionary here would make later starts take the move as done and
    // leave the old entries unmoved.
    EXPECT_FALSE(Store().HasKey(ContentsKey)) << "nothing stored: the next start tries again";
    EXPECT_EQ(save.GetInt("Coins", 0), 4);
    save.SetInt("Coins", 5);
    EXPECT_EQ(Store().GetInt("Coins", 0), 5) << "writes go per key";
    save.Save();
    EXPECT_FALSE(Store().HasKey(ContentsKey));
}

TEST_F(SaveGameRecovery, AFaultyRegistryMovesNothing) {
    // `complete` is true here, so the refusal comes from the lists: `Coins` is repeated and the
    // range stands for 2^31 keys.
    UseRegistry(R"({"class": "Template.TemplateSaveGameManagerData", "fields": {"complete": true,
        "keyList": ["Coins", "Coins", "Level[0-2147483647]"], "valueList": ["Int", "Int", "Int"]}})");
    Store().SetInt("Coins", 4);
    Template::TemplateSaveGameManager& save = Start();
    EXPECT_FALSE(save.CurrentGame());
    EXPECT_EQ(Store().GetInt("Coins", 0), 4);
}

TEST_F(SaveGameRecovery, AMovedDictionaryReadsAsTheTypeAskedFor) {
    UseRegistry(R"({"class": "Template.TemplateSaveGameManagerData", "fields": {"complete": true,
        "keyList": ["Counts", "Broken"], "valueList": ["Dictionary", "Dictionary"]}})");
    // Stored in the helper's own per-key form. The registry says just `Dictionary`, so key and
    // element types are first known when `GetDictionary<std::string, int>` asks for them.
    Kestrune::PreferencesHelper::SetDictionary("Counts", std::make_shared<std::map<std::string, int>>(std::map<std::string, int>{{"a", 2}}));
    Store().SetString("Broken", "{oops");
    Template::TemplateSaveGameManager& save = Start();
    ASSERT_TRUE(save.CurrentGame());
    EXPECT_FALSE(Store().HasKey("Counts"));
    EXPECT_TRUE(Store().HasKey("Broken")) << "an entry that does not decode is not moved";
    const auto counts = save.GetDictionary<std::string, int>("Counts");
    ASSERT_TRUE(counts);
    EXPECT_EQ(*counts, (std::map<std::string, int>{{"a", 2}}));
    save.Save();
    // The first read used the value as it was moved; after the restart it has been through the
    // stored text and must still convert.
    Restart();
    const auto again = save.GetDictionary<std::string, int>("Counts");
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, (std::map<std::string, int>{{"a", 2}}));
}

} // namespace
