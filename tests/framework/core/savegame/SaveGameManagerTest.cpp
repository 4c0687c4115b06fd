#include "framework/core/savegame/SaveGameManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "SaveGameTestTypes.h"
#include "engine/object/SceneObject.h"
#include "support/TestEngine.h"
#include "framework/core/versioning/VersionNumber.h"

namespace {

using namespace SaveGameTest;
using Kestrune::VersionNumber;
using IntDictionary = std::map<std::string, int>;
using DoubleDictionary = std::map<std::string, double>;
using PassengerDictionary = std::map<std::string, std::shared_ptr<Passenger>>;
using NameSet = std::set<std::string>;

class SaveGameManagerTest : public StoreFixture {
protected:
    Engine::TestEngine engine;
    Engine::Ref<PlainSaveGameManager> manager = Engine::SceneObject::Create("Save")->AddComponent<PlainSaveGameManager>();

    // Everything the store holds, to show that an operation changed nothing.
    struct Snapshot {
        std::vector<std::pair<std::string, std::string>> entries;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take(const std::vector<std::string>& keys) {
        Snapshot snapshot;
        for (const std::string& key : keys) {
            if (!store.HasKey(key)) continue;
            snapshot.entries.emplace_back(key, store.GetString(key, "<not text>"));
        }
        return snapshot;
    }
};

TEST_F(SaveGameManagerTest, EveryKindRoundTripsInItsStoredForm) {
    manager->SetBoolean("bool", true);
    manager->SetString("string", "gate 7");
    manager->SetInt("intMin", std::numeric_limits<std::int32_t>::min());
    manager->SetInt("intMax", std::numeric_limits<std::int32_t>::max());
    manager->SetFloat("float", 0.1f);
    manager->SetDouble("double", 0.1);
    manager->SetLong("longMin", std::numeric_limits<std::int64_t>::min());
    manager->SetLong("longMax", std::numeric_limits<std::int64_t>::max());

    EXPECT_TRUE(manager->GetBoolean("bool"));
    EXPECT_EQ(manager->GetString("string"), "gate 7");
    EXPECT_EQ(manager->GetInt("intMin"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(manager->GetInt("intMax"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(manager->GetFloat("float"), 0.1f);
    EXPECT_EQ(manager->GetDouble("double"), 0.1);
    EXPECT_EQ(manager->GetLong("longMin"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(manager->GetLong("longMax"), std::numeric_limits<std::int64_t>::max());

    // The store's own kinds: a float stays a float, a long and a double are text, a boolean an integer.
    EXPECT_EQ(store.GetInt("bool", -1), 1);
    EXPECT_EQ(store.GetFloat("float", -1.0f), 0.1f);
    EXPECT_EQ(store.GetString("float", "<not text>"), "<not text>");
    EXPECT_EQ(store.GetString("double"), "0.10000000000000001");
    EXPECT_EQ(store.GetString("longMin"), "-9223372036854775808");
    EXPECT_EQ(store.GetInt("longMax", -1), -1);
}

TEST_F(SaveGameManagerTest, CollectionsRoundTripThroughTheVirtualSlots) {
    const DoubleDictionary doubles{{"tenth", 0.1}, {"third", 1.0 / 3.0}};
    manager->SetDictionary("doubles", std::make_shared<DoubleDictionary>(doubles));
    EXPECT_EQ((*manager->GetDictionary<std::string, double>("doubles")), doubles);

    const IntDictionary ints{{"a", 1}, {"b", -7}};
    manager->SetDictionary("ints", std::make_shared<IntDictionary>(ints));
    EXPECT_EQ((*manager->GetDictionary<std::string, int>("ints")), ints);
    EXPECT_EQ(store.GetString("ints"), R"({"a":1,"b":-7})");

    manager->SetDictionary("seats",
                           std::make_shared<PassengerDictionary>(PassengerDictionary{{"first", std::make_shared<Passenger>("Ada", 4)}}));
    const auto seats = manager->GetDictionary<std::string, std::shared_ptr<Passenger>>("seats");
    ASSERT_NE(seats, nullptr);
    ASSERT_EQ(seats->size(), 1u);
    EXPECT_EQ(seats->at("first")->name, "Ada");
    EXPECT_EQ(seats->at("first")->seat, 4);

    manager->SetHashSet("names", std::make_shared<NameSet>(NameSet{"hall", "gate"}));
    EXPECT_EQ((*manager->GetHashSet<std::string>("names")), (NameSet{"gate", "hall"}));

    using PassengerSet = std::set<std::shared_ptr<Passenger>>;
    manager->SetHashSet("people", std::make_shared<PassengerSet>(PassengerSet{std::make_shared<Passenger>("Bo", 2)}));
    const auto people = manager->GetHashSet<std::shared_ptr<Passenger>>("people");
    ASSERT_NE(people, nullptr);
    ASSERT_EQ(people->size(), 1u);
    EXPECT_EQ((*people->begin())->name, "Bo");
}

TEST_F(SaveGameManagerTest, AbsentKeysGiveTheDefaults) {
    EXPECT_FALSE(manager->GetBoolean("absent"));
    EXPECT_TRUE(manager->GetBoolean("absent", true));
    EXPECT_EQ(manager->GetString("absent"), "");
    EXPECT_EQ(manager->GetString("absent", "x"), "x");
    EXPECT_EQ(manager->GetInt("absent"), 0);
    EXPECT_EQ(manager->GetInt("absent", 9), 9);
    EXPECT_EQ(manager->GetFloat("absent"), 0.0f);
    EXPECT_EQ(manager->GetFloat("absent", 1.5f), 1.5f);
    EXPECT_EQ(manager->GetDouble("absent"), 0.0);
    EXPECT_EQ(manager->GetDouble("absent", 2.5), 2.5);
    EXPECT_EQ(manager->GetLong("absent"), 0);
    EXPECT_EQ(manager->GetLong("absent", -4), -4);

    const auto empty = manager->GetDictionary<std::string, int>("absent");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->empty());
    const auto given = std::make_shared<NameSet>(NameSet{"x"});
    EXPECT_EQ(manager->GetHashSet("absent", given), given);
    EXPECT_FALSE(store.HasKey("absent"));
}

TEST_F(SaveGameManagerTest, StoredTextsFollowTheReadRules) {
    auto installed = log.Install();
    store.SetInt("seven", 7);
    store.SetString("comma", "1,5");
    store.SetString("nan", "NaN");
    store.SetString("twelve", "12x");
    store.SetString("broken", "not json");
    store.SetString("object", R"({"a":1})");

    EXPECT_TRUE(manager->GetBoolean("seven"));
    EXPECT_EQ(manager->GetDouble("comma", 3.0), 15.0);
    EXPECT_EQ(manager->GetDouble("nan", 3.0), 0.0);
    EXPECT_EQ(manager->GetLong("twelve", 3), 3);
    EXPECT_EQ(manager->GetDouble("twelve", 3.0), 3.0);
    EXPECT_EQ((*manager->GetDictionary<std::string, int>("object")), (IntDictionary{{"a", 1}}));
    EXPECT_EQ(log.Count(), 0u);

    EXPECT_EQ((manager->GetDictionary<std::string, int>("broken", std::make_shared<IntDictionary>())), nullptr);
    ASSERT_EQ(log.Count(), 1u);
    EXPECT_EQ(log.Entries()[0].type, Engine::LogType::Exception);
    EXPECT_EQ(manager->GetHashSet<std::string>("broken"), nullptr);
    EXPECT_EQ(log.Count(), 2u);
}

TEST_F(SaveGameManagerTest, DisabledSavingIgnoresEverySetButNotDeletesOrReads) {
    const std::vector<std::string> keys{"int", "nullable", "version", "bool", "string", "float", "double", "long",
                                        "dictionary", "set", "fruit", "kept", "absent"};
    manager->SetInt("int", 1);
    manager->SetInt("nullable", 2);
    manager->SetString("version", "1.0");
    manager->SetInt("kept", 3);
    manager->DisableSaving();
    EXPECT_FALSE(manager->SavingEnabled());
    const Snapshot before = Take(keys);

    manager->SetInt("int", 10);
    manager->SetNullableInt("nullable", std::nullopt);
    manager->SetNullableInt("absent", 4);
    manager->SetNullableBoolean("nullable", std::nullopt);
    manager->SetNullableFloat("nullable", std::nullopt);
    manager->SetNullableDouble("nullable", std::nullopt);
    manager->SetNullableLong("nullable", std::nullopt);
    manager->SetNullableEnumeration<Fruit>("nullable", std::nullopt);
    manager->SetVersionNumber("version", VersionNumber("2.0"));
    manager->SetBoolean("bool", true);
    manager->SetString("string", "x");
    manager->SetFloat("float", 1.0f);
    manager->SetDouble("double", 1.0);
    manager->SetLong("long", 1);
    manager->SetDictionary("dictionary", std::make_shared<IntDictionary>());
    manager->SetHashSet("set", std::make_shared<NameSet>());
    manager->SetEnumeration("fruit", Fruit::Apple);
    EXPECT_EQ(manager->GetOrSetInt("absent", 5), 5);
    EXPECT_EQ(manager->GetOrSetString("absent", "five"), "five");
    EXPECT_EQ(Take(keys), before);
    EXPECT_FALSE(manager->HasKey("absent"));

    EXPECT_EQ(manager->GetInt("int"), 1);
    manager->DeleteKey("int");
    EXPECT_FALSE(manager->HasKey("int"));
    manager->DeleteAll();
    EXPECT_FALSE(manager->HasKey("kept"));
    EXPECT_FALSE(manager->SavingEnabled());
}

TEST_F(SaveGameManagerTest, NullableValues) {
    EXPECT_EQ(manager->GetNullableInt("int"), std::nullopt);
    manager->SetInt("int", 0);
    EXPECT_EQ(manager->GetNullableInt("int"), 0);
    manager->SetNullableInt("int", std::nullopt);
    EXPECT_FALSE(store.HasKey("int"));

    manager->SetNullableBoolean("bool", true);
    manager->SetNullableFloat("float", 2.5f);
    manager->SetNullableDouble("double", 0.1);
    manager->SetNullableLong("long", std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(manager->GetNullableBoolean("bool"), true);
    EXPECT_EQ(manager->GetNullableFloat("float"), 2.5f);
    EXPECT_EQ(manager->GetNullableDouble("double"), 0.1);
    EXPECT_EQ(manager->GetNullableLong("long"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(store.GetString("long"), "-9223372036854775808");

    // A present key whose text does not read gives the type's zero, not null.
    store.SetString("long", "12x");
    EXPECT_EQ(manager->GetNullableLong("long"), 0);
    EXPECT_EQ(manager->GetNullableBoolean("absent"), std::nullopt);
    EXPECT_EQ(manager->GetNullableFloat("absent"), std::nullopt);
    EXPECT_EQ(manager->GetNullableDouble("absent"), std::nullopt);
    EXPECT_EQ(manager->GetNullableLong("absent"), std::nullopt);
}

TEST_F(SaveGameManagerTest, GetOrSetReturnsTheStoredValueElseStoresTheGivenOne) {
    manager->SetInt("int", 7);
    EXPECT_EQ(manager->GetOrSetInt("int", 5), 7);
    EXPECT_EQ(manager->GetOrSetInt("newInt", 5), 5);
    EXPECT_EQ(store.GetInt("newInt", -1), 5);

    EXPECT_TRUE(manager->GetOrSetBoolen("bool", true));
    EXPECT_TRUE(manager->GetOrSetBoolen("bool", false));
    EXPECT_EQ(manager->GetOrSetString("id", "player-1"), "player-1");
    EXPECT_EQ(manager->GetOrSetString("id", "player-2"), "player-1");
    EXPECT_EQ(manager->GetOrSetFloat("float", 0.5f), 0.5f);
    EXPECT_EQ(manager->GetOrSetFloat("float", 1.5f), 0.5f);
    EXPECT_EQ(manager->GetOrSetDouble("double", 0.1), 0.1);
    EXPECT_EQ(manager->GetOrSetDouble("double", 1.5), 0.1);
    EXPECT_EQ(manager->GetOrSetLong("long", -1), -1);
    EXPECT_EQ(manager->GetOrSetLong("long", 2), -1);
    EXPECT_EQ(store.GetString("long"), "-1");

    const auto first = std::make_shared<IntDictionary>(IntDictionary{{"a", 1}});
    EXPECT_EQ(manager->GetOrSetDictionary("dictionary", first), first);
    const auto again = manager->GetOrSetDictionary("dictionary", std::make_shared<IntDictionary>());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(*again, *first);
    const auto names = std::make_shared<NameSet>(NameSet{"x"});
    EXPECT_EQ(manager->GetOrSetHashSet("set", names), names);
    EXPECT_EQ((*manager->GetOrSetHashSet("set", std::make_shared<NameSet>())), *names);

    EXPECT_EQ(manager->GetOrSetEnumeration("fruit", Fruit::Banana), Fruit::Banana);
    EXPECT_EQ(manager->GetOrSetEnumeration("fruit", Fruit::Cherry), Fruit::Banana);
}

TEST_F(SaveGameManagerTest, EnumerationsAreStoredByName) {
    manager->SetEnumeration("fruit", Fruit::Cherry);
    EXPECT_EQ(store.GetString("fruit"), "Cherry");
    EXPECT_EQ(manager->GetEnumeration("fruit", Fruit::Apple), Fruit::Cherry);
    EXPECT_EQ(manager->GetNullableEnumeration<Fruit>("fruit"), Fruit::Cherry);
    EXPECT_EQ(manager->GetNullableEnumeration<Fruit>("absent"), std::nullopt);
    EXPECT_EQ(manager->GetEnumeration("absent", Fruit::Banana), Fruit::Banana);
    store.SetString("fruit", "Kiwi");
    EXPECT_EQ(manager->GetEnumeration("fruit", Fruit::Banana), Fruit::Banana);
    manager->SetNullableEnumeration<Fruit>("fruit", std::nullopt);
    EXPECT_FALSE(store.HasKey("fruit"));
    manager->SetNullableEnumeration<Fruit>("fruit", Fruit::Apple);
    EXPECT_EQ(store.GetString("fruit"), "Apple");
}

TEST_F(SaveGameManagerTest, LegacyReadsPreferTheNewKeyThenTheLegacyKeyThenTheDefault) {
    struct Row {
        bool hasNew;
        bool hasLegacy;
        int expectedInt;
        const char* expectedString;
    };
    const Row rows[] = {
        {false, false, 3, "default"},
        {false, true, 20, "legacy"},
        {true, false, 10, "new"},
        {true, true, 10, "new"},
    };
    for (const Row& row : rows) {
        manager->DeleteAll();
        if (row.hasNew) {
            manager->SetInt("int", 10);
            manager->SetString("string", "new");
        }
        if (row.hasLegacy) {
            manager->SetInt("intOld", 20);
            manager->SetString("stringOld", "legacy");
        }
        EXPECT_EQ(manager->GetIntLegacy("int", "intOld", 3), row.expectedInt) << row.hasNew << row.hasLegacy;
        EXPECT_EQ(manager->GetStringLegacy("string", "stringOld", "default"), row.expectedString) << row.hasNew << row.hasLegacy;
        EXPECT_EQ(manager->HasKey("int"), row.hasNew);
        EXPECT_EQ(manager->HasKey("stringOld"), row.hasLegacy);
    }
    EXPECT_EQ(manager->GetIntLegacy("none", "noneOld"), 0);
    EXPECT_EQ(manager->GetStringLegacy("none", "noneOld"), "");
}

TEST_F(SaveGameManagerTest, VersionNumbers) {
    manager->SetVersionNumber("version", VersionNumber("1.2.0"));
    EXPECT_EQ(store.GetString("version"), "1.2.0");
    EXPECT_EQ(manager->GetVersionNumber("version").ToString(), "1.2.0");

    const VersionNumber fallback("2.1");
    struct Row {
        const char* stored; // null: key absent
        std::string expected;
        std::string expectedWithDefault;
    };
    const Row rows[] = {
        {nullptr, "0", "2.1"},
        {"1.x", "0", "2.1"},
        {"", "0", "2.1"},
        {"3.4", "3.4", "3.4"},
    };
    for (const Row& row : rows) {
        if (row.stored) store.SetString("version", row.stored);
        else store.DeleteKey("version");
        EXPECT_EQ(manager->GetVersionNumber("version").ToString(), row.expected) << (row.stored ? row.stored : "<absent>");
        EXPECT_EQ(manager->GetVersionNumber("version", fallback).ToString(), row.expectedWithDefault)
            << (row.stored ? row.stored : "<absent>");
    }
}

TEST_F(SaveGameManagerTest, SaveWritesThePendingChangesToTheFile) {
    manager->SetDouble("double", 0.1);
    manager->SetBoolean("bool", true);
    manager->Save();
    store.Open(folder.Path()); // drops anything unsaved, reads the file again
    EXPECT_EQ(manager->GetDouble("double"), 0.1);
    EXPECT_TRUE(manager->GetBoolean("bool"));

    manager->SetInt("unsaved", 1);
    store.Open(folder.Path());
    EXPECT_FALSE(manager->HasKey("unsaved"));
}

// A save manager that keeps ints, strings and dictionaries in memory: the helpers must reach it.
TEST_F(SaveGameManagerTest, HelpersGoThroughTheVirtualOperations) {
    const auto memory = Engine::SceneObject::Create("Memory")->AddComponent<MemorySaveGameManager>();
    Kestrune::SaveGameManager& save = *memory;

    EXPECT_EQ(save.GetOrSetInt("int", 5), 5);
    EXPECT_EQ(save.GetOrSetInt("int", 6), 5);
    save.SetNullableInt("nullable", 8);
    EXPECT_EQ(save.GetNullableInt("nullable"), 8);
    save.SetNullableInt("nullable", std::nullopt);
    EXPECT_EQ(save.GetNullableInt("nullable"), std::nullopt);
    save.SetInt("legacy", 3);
    EXPECT_EQ(save.GetIntLegacy("new", "legacy", 1), 3);
    save.SetVersionNumber("version", VersionNumber("4.5"));
    EXPECT_EQ(save.GetVersionNumber("version").ToString(), "4.5");
    EXPECT_EQ(save.GetOrSetString("id", "a"), "a");
    save.SetEnumeration("fruit", Fruit::Banana);
    EXPECT_EQ(save.GetEnumeration("fruit", Fruit::Apple), Fruit::Banana);

    const auto counts = std::make_shared<IntDictionary>(IntDictionary{{"a", 1}});
    save.SetDictionary("counts", counts);
    EXPECT_EQ((save.GetDictionary<std::string, int>("counts")), counts); // the kept object itself
    EXPECT_EQ((save.GetDictionary<std::string, double>("counts")), nullptr); // another type: not taken
    EXPECT_EQ(memory->GetOrSetDictionary("counts", std::make_shared<IntDictionary>()), counts);

    EXPECT_EQ(memory->values.size(), 6u);
    EXPECT_EQ(memory->values.at("version").AsString(), "4.5");
    EXPECT_EQ(memory->values.at("fruit").AsString(), "Banana");
    EXPECT_FALSE(store.HasKey("int"));
    EXPECT_FALSE(store.HasKey("counts"));
}

} // namespace
