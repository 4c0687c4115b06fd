// The economy data's pacing rules (content/EconomyRules.h) on a small fixture that keeps them, broken
// one way per row and reported line by line with the asset and the node.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/EconomyRules.h"
#include "engine/object/DataObject.h"
#include "engine/scene/DataFileReader.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"

namespace {

using Strings = std::vector<std::string>;
using nlohmann::ordered_json;

/// Three worlds, four levels, and yield tables whose last levels reach the dearest world's price
/// (the destination price exactly, the seats above it).
ordered_json PacedEconomy() {
    // Wraps the fields of one record with its class name; entry below then pairs a class name with
    // the list of such records, the shape NodesOf searches.
    const auto node = [](const char* type, ordered_json fields) {
        return ordered_json{{"class", std::string("Template.") + type}, {"fields", std::move(fields)}};
    };
    const auto entry = [](const char* type, ordered_json nodes) { return ordered_json{{"key", type}, {"value", std::move(nodes)}}; };
    ordered_json worlds = ordered_json::array();
    // Unlock levels and costs both rise strictly from world to world. Mountain is the dearest, so
    // its 20000 is the price both yield tables must reach.
    for (const auto& [name, level, cost] : {std::tuple{"City", 0, 0.0}, {"Island", 2, 1000.0}, {"Mountain", 3, 20000.0}})
        worlds.push_back(node("MetaDataStorageIdleWorld", {{"world", name}, {"unlockLevel", level}, {"cost", cost}}));
    ordered_json levels = ordered_json::array();
    // Four entries make levels 0 to 3, so Mountain's unlock level 3 is the highest the table still
    // reaches.
    for (const int xp : {10, 20, 40, 80}) levels.push_back(node("MetaDataStorageIdleLevelUp", {{"xp", xp}, {"reward", 0.0}}));
    ordered_json products = ordered_json::array();
    // The last cost equals Mountain's 20000. The rule rejects only a last cost below that price,
    // so this tests the boundary.
    for (const double cost : {10.0, 100.0, 1000.0, 20000.0})
        products.push_back(node("MetaDataStorageIdleProduct", {{"cost", cost}, {"display", 1.0}, {"value", 1.0}}));
    ordered_json seats = ordered_json::array();
    for (const double cost : {20.0, 200.0, 25000.0})
        seats.push_back(node("MetaDataStorageIdleProcessingCapacity1", {{"cost", cost}, {"display", 1.0}, {"amount", 1}}));
    // Only these four lists are needed: the other level tables come out empty, and the pacing
    // check passes over them before it looks at their costs.
    return {{"class", "Template.MetaDataStorageIdleAsset"},
            {"fields",
             {{"mapEntryList",
               {entry("MetaDataStorageIdleWorld", worlds), entry("MetaDataStorageIdleLevelUp", levels),
                entry("MetaDataStorageIdleProduct", products), entry("MetaDataStorageIdleProcessingCapacity1", seats)}}}}};
}

/// The nodes under one key of the fixture.
ordered_json& NodesOf(ordered_json& data, const std::string& key) {
    // The reference points into data itself, so a row can change one node or replace the whole
    // list in place.
    for (ordered_json& entry : data["fields"]["mapEntryList"])
        if (entry["key"] == key) return entry["value"];
    // A mistyped key ends the row here instead of leaving the fixture unbroken.
    throw std::out_of_range("no entry " + key);
}
// Keep index within 0 to 2: on a mutable array, operator[] past the end adds elements rather than
// failing.
ordered_json& World(ordered_json& data, int index) { return NodesOf(data, "MetaDataStorageIdleWorld")[index]["fields"]; }

struct PacingRow {
    const char* name;
    // Left empty, the fixture is checked unchanged.
    std::function<void(ordered_json&)> breakIt;
    // Full lines with the asset prefix, in the order the rules report them.
    Strings expected;
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name instead of its raw
// bytes.
void PrintTo(const PacingRow& row, std::ostream* out) { *out << row.name; }

class EconomyPacingRules : public ::testing::TestWithParam<PacingRow> {
protected:
    Engine::TestEngine engine;
};

TEST_P(EconomyPacingRules, NameEachBrokenRule) {
    ordered_json data = PacedEconomy();
    // Calling an empty std::function would throw, hence the test first.
    if (GetParam().breakIt) GetParam().breakIt(data);
    // The fixture is turned into text and parsed again, so the rules see an asset built by the
    // data reader.
    const Engine::DataFileReader::LoadedData loaded =
        Engine::DataFileReader::ReadDataAsset(Engine::DataFileReader::Parse(data.dump(), "Paced"), "Paced", {});
    for (const Engine::Ref<Engine::DataObject>& made : loaded.made) Engine::DataObject::FinishLoading(made);
    const Engine::Ref<Kestrune::DataStorageAsset> asset = loaded.asset.As<Kestrune::DataStorageAsset>();
    // Stops the row here, since the next line dereferences the asset.
    ASSERT_TRUE(asset);
    // Compares whole lists, so an extra, missing or reordered line fails too.
    EXPECT_EQ(ContentRules::EconomyPacingProblems(*asset, "Paced"), GetParam().expected);
}

// Changes sit on the edge where possible, to trigger one rule alone: Mountain at level 2 ties with
// Island yet stays within the table, while level 4 is later than Island but past level 3. At
// 2500000 both yield tables fall short, product reported before seats.
INSTANTIATE_TEST_SUITE_P(
    Table, EconomyPacingRules,
    ::testing::Values(
        PacingRow{"kept, the last destination price equal to the dearest world", nullptr, {}},
        PacingRow{"a world unlocking no later than the one before",
                  [](ordered_json& data) { World(data, 2)["unlockLevel"] = 2; },
                  {"Paced: world 2 'Mountain' unlocks at level 2, no later than world 1 (2)"}},
        PacingRow{"a world costing no more than the one before",
                  [](ordered_json& data) { World(data, 2)["cost"] = 1000.0; },
                  {"Paced: world 2 'Mountain' costs 1000, no more than world 1 (1000)"}},
        PacingRow{"a world past the last level",
                  [](ordered_json& data) { World(data, 2)["unlockLevel"] = 4; },
                  {"Paced: world 2 'Mountain' unlocks at level 4, past the last level 3 of the level-up table"}},
        PacingRow{"experience not growing",
                  [](ordered_json& data) { NodesOf(data, "MetaDataStorageIdleLevelUp")[2]["fields"]["xp"] = 20; },
                  {"Paced: MetaDataStorageIdleLevelUp level 2 needs 20 xp, no more than level 1 (20)"}},
        PacingRow{"yield tables that end before the dearest world",
                  [](ordered_json& data) { World(data, 2)["cost"] = 2500000.0; },
                  {"Paced: MetaDataStorageIdleProduct ends at level 3 costing 20000, below the price 2500000 of world 2 'Mountain': "
                   "buying stops before the worlds are paid for",
                   "Paced: MetaDataStorageIdleProcessingCapacity1 ends at level 2 costing 25000, below the price 2500000 of world 2 "
                   "'Mountain': buying stops before the worlds are paid for"}},
        PacingRow{"a yield table with no levels",
                  [](ordered_json& data) { NodesOf(data, "MetaDataStorageIdleProcessingCapacity1") = ordered_json::array(); },
                  {"Paced: MetaDataStorageIdleProcessingCapacity1 has no levels"}},
        PacingRow{"free worlds ask nothing of the tables",
                  [](ordered_json& data) {
                      // A tie with City's 0 already breaks the rising cost rule, and Mountain then
                      // ties with Island.
                      World(data, 1)["cost"] = 0.0;
                      World(data, 2)["cost"] = 0.0;
                      // With no world price above 0 the yield tables are not checked, so this
                      // empty list adds no line about missing levels.
                      NodesOf(data, "MetaDataStorageIdleProduct") = ordered_json::array();
                  },
                  {"Paced: world 1 'Island' costs 0, no more than world 0 (0)", "Paced: world 2 'Mountain' costs 0, no more than world 1 (0)"}}),
    TestSupport::RowName{});

} // namespace
