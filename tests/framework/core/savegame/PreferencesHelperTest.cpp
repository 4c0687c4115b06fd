#include "framework/core/savegame/PreferencesHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "SaveGameTestTypes.h"

namespace {

using namespace SaveGameTest;
using Kestrune::PreferencesHelper;
using IntDictionary = std::map<std::string, int>;

class PreferencesHelperTest : public StoreFixture {};

TEST_F(PreferencesHelperTest, WritesTheStoredForms) {
    PreferencesHelper::SetBoolean("yes", true);
    PreferencesHelper::SetBoolean("no", false);
    PreferencesHelper::SetDouble("tenth", 0.1);
    PreferencesHelper::SetDouble("third", 1.0 / 3.0);
    PreferencesHelper::SetLong("min", std::numeric_limits<std::int64_t>::min());
    PreferencesHelper::SetLong("max", std::numeric_limits<std::int64_t>::max());
    PreferencesHelper::SetEnumeration("fruit", Fruit::Banana);
    PreferencesHelper::SetEnumeration("unnamed", static_cast<Fruit>(9));
    PreferencesHelper::SetDictionary("counts", std::make_shared<IntDictionary>(IntDictionary{{"a", 1}, {"b", -2}}));
    PreferencesHelper::SetHashSet("names", std::make_shared<std::set<std::string>>(std::set<std::string>{"y", "x"}));
    PreferencesHelper::SetDictionary("none", nullptr);

    EXPECT_EQ(store.GetInt("yes", -1), 1);
    EXPECT_EQ(store.GetInt("no", -1), 0);
    // G17 keeps 17 significant digits, more than the shortest round-trip text "0.1".
    EXPECT_EQ(store.GetString("tenth"), "0.10000000000000001");
    EXPECT_EQ(store.GetString("third"), "0.33333333333333331");
    EXPECT_EQ(store.GetString("min"), "-9223372036854775808");
    EXPECT_EQ(store.GetString("max"), "9223372036854775807");
    EXPECT_EQ(store.GetString("fruit"), "Banana");
    EXPECT_EQ(store.GetString("unnamed"), "9");
    EXPECT_EQ(store.GetString("counts"), R"({"a":1,"b":-2})");
    EXPECT_EQ(store.GetString("names"), R"(["x","y"])");
    EXPECT_EQ(store.GetString("none"), "null");
}

TEST_F(PreferencesHelperTest, BooleanIsAnyNonZeroInteger) {
    store.SetInt("seven", 7);
    store.SetInt("negative", -1);
    store.SetInt("zero", 0);
    store.SetString("text", "1");
    EXPECT_TRUE(PreferencesHelper::GetBoolean("seven", false));
    EXPECT_TRUE(PreferencesHelper::GetBoolean("negative", false));
    EXPECT_FALSE(PreferencesHelper::GetBoolean("zero", true));
    EXPECT_FALSE(PreferencesHelper::GetBoolean("text", true)); // present, but not an integer
    EXPECT_TRUE(PreferencesHelper::GetBoolean("absent", true));
    EXPECT_FALSE(PreferencesHelper::GetBoolean("absent", false));
}

TEST_F(PreferencesHelperTest, DoubleTextsReadInTheInvariantCultureWithEveryStyle) {
    constexpr double fallback = 7.25;
    struct Row {
        const char* text;
        double expected;
    };
    const Row rows[] = {
        {"0.10000000000000001", 0.1},
        {"1,5", 15.0}, // the comma groups digits
        {" -2.5E3 ", -2500.0},
        {"(4)", -4.0},
        {"1e308", 1e308},
        {"NaN", 0.0},
        {"Infinity", 0.0},
        {"-Infinity", 0.0},
        {"1e999", 0.0}, // overflows to infinity
        {"12x", fallback},
        {"", fallback},
        {"1.5.2", fallback},
    };
    for (const Row& row : rows) {
        store.SetString("value", row.text);
        EXPECT_EQ(PreferencesHelper::GetDouble("value", fallback), row.expected) << row.text;
    }
    EXPECT_EQ(PreferencesHelper::GetDouble("absent", fallback), fallback);
    EXPECT_TRUE(std::isnan(PreferencesHelper::GetDouble("absent", std::nan(""))));
    store.SetInt("integer", 3);
    EXPECT_EQ(PreferencesHelper::GetDouble("integer", fallback), fallback);
}

TEST_F(PreferencesHelperTest, DoublesRoundTripExactly) {
    const double values[] = {0.1,
                             1.0 / 3.0,
                             -0.0,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::lowest(),
                             123456789.123456789};
    for (const double value : values) {
        PreferencesHelper::SetDouble("value", value);
        const double back = PreferencesHelper::GetDouble("value", 42.0);
        EXPECT_EQ(back, value) << store.GetString("value");
        EXPECT_EQ(std::signbit(back), std::signbit(value)) << store.GetString("value");
    }
}

TEST_F(PreferencesHelperTest, LongTextsAreDecimalIntegers) {
    constexpr std::int64_t fallback = -3;
    struct Row {
        const char* text;
        std::int64_t expected;
    };
    const Row rows[] = {
        {"42", 42},
        {" -17 ", -17},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"9223372036854775808", fallback},
        {"12x", fallback},
        {"1,000", fallback},
        {"1.0", fallback},
        {"", fallback},
    };
    for (const Row& row : rows) {
        store.SetString("value", row.text);
        EXPECT_EQ(PreferencesHelper::GetLong("value", fallback), row.expected) << row.text;
    }
    EXPECT_EQ(PreferencesHelper::GetLong("absent", fallback), fallback);
    PreferencesHelper::SetLong("value", std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(PreferencesHelper::GetLong("value", 0), std::numeric_limits<std::int64_t>::min());
}

TEST_F(PreferencesHelperTest, EnumerationsAreReadByMemberName) {
    PreferencesHelper::SetEnumeration("fruit", Fruit::Cherry);
    EXPECT_EQ(PreferencesHelper::GetEnumeration("fruit", Fruit::Apple), Fruit::Cherry);
    PreferencesHelper::SetEnumeration("unnamed", static_cast<Fruit>(9));
    EXPECT_EQ(PreferencesHelper::GetEnumeration("unnamed", Fruit::Apple), static_cast<Fruit>(9));

    struct Row {
        const char* text;
        Fruit expected;
    };
    const Row rows[] = {
        {"Banana", Fruit::Banana},
        {"banana", Fruit::Apple}, // names match exactly
        {"Kiwi", Fruit::Apple},
        {"", Fruit::Apple},
        {"2", Fruit::Banana},
        {"99999999999", Fruit::Apple}, // beyond the enumeration's int
    };
    for (const Row& row : rows) {
        store.SetString("fruit", row.text);
        EXPECT_EQ(PreferencesHelper::GetEnumeration("fruit", Fruit::Apple), row.expected) << row.text;
    }
    EXPECT_EQ(PreferencesHelper::GetEnumeration("absent", Fruit::Cherry), Fruit::Cherry);
}

TEST_F(PreferencesHelperTest, AbsentCollectionGivesTheDefaultOrANewEmptyOneAndStoresNothing) {
    const auto empty = PreferencesHelper::GetDictionary<std::string, int>("counts", nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->empty());
    EXPECT_NE((PreferencesHelper::GetDictionary<std::string, int>("counts", nullptr)), empty); // a new one each time
    EXPECT_FALSE(store.HasKey("counts"));

    const auto given = std::make_shared<IntDictionary>(IntDictionary{{"z", 26}});
    EXPECT_EQ(PreferencesHelper::GetDictionary("counts", given), given);

    const auto emptySet = PreferencesHelper::GetHashSet<std::string>("names", nullptr);
    ASSERT_NE(emptySet, nullptr);
    EXPECT_TRUE(emptySet->empty());
    EXPECT_FALSE(store.HasKey("names"));
}

TEST_F(PreferencesHelperTest, StoredJsonIsParsedAndTextThatIsNotJsonGivesNull) {
    auto installed = log.Install();
    store.SetString("counts", R"({"a":1})");
    const auto counts = PreferencesHelper::GetDictionary<std::string, int>("counts", nullptr);
    ASSERT_NE(counts, nullptr);
    EXPECT_EQ(*counts, (IntDictionary{{"a", 1}}));
    EXPECT_EQ(log.Count(), 0u);

    store.SetString("counts", "not json");
    const auto given = std::make_shared<IntDictionary>();
    EXPECT_EQ(PreferencesHelper::GetDictionary("counts", given), nullptr); // null, not the default
    ASSERT_EQ(log.Count(), 1u);
    EXPECT_EQ(log.Entries()[0].type, Engine::LogType::Exception);

    store.SetString("names", "[1,");
    EXPECT_EQ(PreferencesHelper::GetHashSet<std::string>("names", nullptr), nullptr);
    EXPECT_EQ(log.Count(), 2u);

    PreferencesHelper::SetDictionary("none", nullptr);
    EXPECT_EQ(PreferencesHelper::GetDictionary("none", given), nullptr);
    EXPECT_EQ(log.Count(), 2u);
}

TEST_F(PreferencesHelperTest, CollectionsRoundTrip) {
    using DoubleDictionary = std::map<std::string, double>;
    const DoubleDictionary doubles{{"tenth", 0.1}, {"third", 1.0 / 3.0}, {"huge", 1e300}, {"negative", -2.5}};
    PreferencesHelper::SetDictionary("doubles", std::make_shared<DoubleDictionary>(doubles));
    EXPECT_EQ((*PreferencesHelper::GetDictionary<std::string, double>("doubles", nullptr)), doubles);

    const IntDictionary ints{{"min", std::numeric_limits<int>::min()}, {"max", std::numeric_limits<int>::max()}};
    PreferencesHelper::SetDictionary("ints", std::make_shared<IntDictionary>(ints));
    EXPECT_EQ((*PreferencesHelper::GetDictionary<std::string, int>("ints", nullptr)), ints);

    using PassengerDictionary = std::map<std::string, std::shared_ptr<Passenger>>;
    PreferencesHelper::SetDictionary("seats", std::make_shared<PassengerDictionary>(PassengerDictionary{
                                                  {"first", std::make_shared<Passenger>("Ada", 1)}, {"empty", nullptr}}));
    const auto seats = PreferencesHelper::GetDictionary<std::string, std::shared_ptr<Passenger>>("seats", nullptr);
    ASSERT_NE(seats, nullptr);
    ASSERT_EQ(seats->size(), 2u);
    EXPECT_EQ(seats->at("empty"), nullptr);
    ASSERT_NE(seats->at("first"), nullptr);
    EXPECT_EQ(seats->at("first")->name, "Ada");
    EXPECT_EQ(seats->at("first")->seat, 1);

    const std::set<std::string> names{"gate", "hall", "lane"};
    PreferencesHelper::SetHashSet("names", std::make_shared<std::set<std::string>>(names));
    EXPECT_EQ(*PreferencesHelper::GetHashSet<std::string>("names", nullptr), names);

    PreferencesHelper::SetHashSet("people", std::make_shared<std::set<std::shared_ptr<Passenger>>>(std::set<std::shared_ptr<Passenger>>{
                                                std::make_shared<Passenger>("Bo", 2), std::make_shared<Passenger>("Cy", 3)}));
    const auto people = PreferencesHelper::GetHashSet<std::shared_ptr<Passenger>>("people", nullptr);
    ASSERT_NE(people, nullptr);
    std::set<std::pair<std::string, int>> seen;
    for (const auto& person : *people) seen.emplace(person->name, person->seat);
    EXPECT_EQ(seen, (std::set<std::pair<std::string, int>>{{"Bo", 2}, {"Cy", 3}}));
}

TEST_F(PreferencesHelperTest, LegacyReadsPreferTheNewKeyThenTheLegacyKeyThenTheDefault) {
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
        store.DeleteAll();
        if (row.hasNew) {
            store.SetInt("int", 10);
            store.SetString("string", "new");
        }
        if (row.hasLegacy) {
            store.SetInt("intOld", 20);
            store.SetString("stringOld", "legacy");
        }
        EXPECT_EQ(PreferencesHelper::GetIntLegacy("int", "intOld", 3), row.expectedInt) << row.hasNew << row.hasLegacy;
        EXPECT_EQ(PreferencesHelper::GetStringLegacy("string", "stringOld", "default"), row.expectedString)
            << row.hasNew << row.hasLegacy;
        EXPECT_EQ(store.HasKey("int"), row.hasNew);
        EXPECT_EQ(store.HasKey("intOld"), row.hasLegacy);
    }
}

} // namespace
