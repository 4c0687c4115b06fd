/*
 * Checks a tree that maps parameter values to asset names. A parameter's values lead to an asset,
 * to a further parameter or to an alias of a sibling value, and a query walks down from the root
 * by picking one value at each parameter. The tests cover that walk, the reverse walk from assets
 * back to values, the JSON form and its errors, and a component that parses a text asset on first
 * use. Many expectations depend on the order in which children were added, since listings keep it
 * and reverse walks stop at the first match.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "framework/core/json/JsonException.h"
#include "framework/services/utilities/assetmanagement/AssetMapping.h"
#include "framework/services/utilities/assetmanagement/AssetMappingNotFoundException.h"
#include "framework/services/utilities/assetmanagement/AssetMappingQuery.h"
#include "framework/services/utilities/assetmanagement/AssetMappingStorage.h"
#include "support/ExpectThrow.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"

namespace {

using namespace Kestrune::Utilities::AssetManagement;
using Parameters = AssetMappingQuery::Parameters;
using Values = std::set<std::string>;

// The shared end of the not-found messages, starting at the bracket that closes the walked path.
// The messages are compared in full, so the wording has to stay exactly as it is.
const std::string kClosing = "). There must always be an entry in every parameter (if non are applicable, then one called \"default\" should be added";

// JSON for one parameter that knows the value "red", with or without a "default" entry to fall
// back on.
std::string Colours(bool withDefault) {
    std::string json = R"({"Name": "colour", "Values": {
        "red": {"$type": "Kestrune.Utilities.AssetManagement.AssetMapping+Asset", "Name": "a_red"})";
    if (withDefault) json += R"(, "default": {"$type": "Kestrune.Utilities.AssetManagement.AssetMapping+Asset", "Name": "a_grey"})";
    return json + "}}";
}

TEST(AssetMapping, QueryFallsBackToDefault) {
    const AssetMapping mapping(Colours(true));
    struct Row {
        Parameters query;
        std::string asset;
    };
    // Three ways to miss end at the default: an unknown value, an empty query, and a query that
    // names a different parameter.
    for (const Row& row : {Row{{{"colour", "red"}}, "a_red"}, Row{{{"colour", "blue"}}, "a_grey"}, Row{{}, "a_grey"},
                           Row{{{"size", "red"}}, "a_grey"}}) {
        EXPECT_EQ(mapping.Query(row.query), row.asset);
    }
}

TEST(AssetMapping, WithoutDefaultAMissingValueIsNotFound) {
    const AssetMapping mapping(Colours(false));
    // The path in the message records how far the walk came. A value that was asked for appears in
    // it, and a parameter absent from the query is shown with nothing after the equals sign.
    TestSupport::ExpectThrows<AssetMappingNotFoundException>([&] { mapping.Query(Parameters{{"colour", "blue"}}); },
                                                             "Cannot find value for parameter \"colour\" (/colour=blue" + kClosing);
    TestSupport::ExpectThrows<AssetMappingNotFoundException>([&] { mapping.Query(Parameters{}); },
                                                             "Cannot find value for parameter \"colour\" (/colour=" + kClosing);
    // Values are compared as the query holds them, against lower-case names.
    EXPECT_THROW(mapping.Query(Parameters{{"colour", "Red"}}), AssetMappingNotFoundException);
}

TEST(AssetMapping, ANewMappingHasAnEmptyRootNamedRoot) {
    const AssetMapping mapping;
    EXPECT_EQ(mapping.rootParameter->Name(), "root");
    EXPECT_TRUE(mapping.rootParameter->Children().empty());
    // The query addresses the root by its name like any other parameter; having no children, it
    // cannot match and has no default either.
    TestSupport::ExpectThrows<AssetMappingNotFoundException>([&] { mapping.Query(Parameters{{"root", "x"}}); },
                                                             "Cannot find value for parameter \"root\" (/root=x" + kClosing);
    AssetMapping none;
    none.rootParameter = nullptr;
    // Without a root there is nothing to walk: Query answers with no value, whereas FindAllKeys
    // throws, and the path in its message is empty.
    EXPECT_EQ(none.Query(Parameters{}), std::nullopt);
    TestSupport::ExpectThrows<AssetMappingNotFoundException>([&] { none.FindAllKeys(AssetMappingQuery(), "colour"); },
                                                             "Cannot find parameters for value \"colour\" (" + kClosing);
}

TEST(AssetMapping, ChildrenAreStoredLowerCaseAndLookedUpAsGiven) {
    const auto parameter = std::make_shared<AssetMapping::Parameter>("Colour");
    const auto asset = std::make_shared<AssetMapping::Asset>("Textures/Red");
    parameter->AddChild("Red", asset);
    EXPECT_EQ(parameter->Name(), "colour");
    EXPECT_EQ(asset->AssetName(), "textures/red");
    EXPECT_EQ(asset->Parent(), parameter);
    // AddChild lowers the key but GetChild does not, so a caller has to look up "red" even after
    // adding "Red".
    EXPECT_EQ(parameter->GetChild("Red"), nullptr);
    EXPECT_EQ(parameter->GetChild("red"), asset);
    // Keys are compared after lowering, so "RED" collides with the stored "red" and the message
    // quotes the lowered key.
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { parameter->AddChild("RED", std::make_shared<AssetMapping::Asset>("x")); },
                                                         "An item with the same key has already been added. Key: red");
    // RemoveChild, unlike GetChild, lowers its argument and so finds the entry.
    parameter->RemoveChild("RED");
    EXPECT_TRUE(parameter->Children().empty());
    AssetMappingQuery query;
    query.Add("colour", "red");
    // A query holds one value per parameter; a second Add for the same name is refused instead of
    // replacing the first.
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { query.Add("colour", "blue"); },
                                                         "An item with the same key has already been added. Key: colour");
}

/// colour: blue -> size {small: a_x, large: a_y}; red -> a_z; crimson -> alias red; navy -> alias blue;
/// violet -> alias crimson; default -> a_w.
AssetMapping Tree() {
    // The order of the AddChild calls is part of the fixture: FindAllKeys lists the values in this
    // order, and reverse queries stop at the first asset in it. Moving "red" behind "navy" would
    // change their results.
    AssetMapping mapping;
    mapping.rootParameter = std::make_shared<AssetMapping::Parameter>("colour");
    const auto size = std::make_shared<AssetMapping::Parameter>("size");
    size->AddChild("small", std::make_shared<AssetMapping::Asset>("a_x"));
    size->AddChild("large", std::make_shared<AssetMapping::Asset>("a_y"));
    mapping.rootParameter->AddChild("blue", size);
    mapping.rootParameter->AddChild("red", std::make_shared<AssetMapping::Asset>("a_z"));
    mapping.rootParameter->AddChild("crimson", std::make_shared<AssetMapping::Alias>("red"));
    mapping.rootParameter->AddChild("navy", std::make_shared<AssetMapping::Alias>("blue"));
    mapping.rootParameter->AddChild("violet", std::make_shared<AssetMapping::Alias>("crimson"));
    mapping.rootParameter->AddChild("default", std::make_shared<AssetMapping::Asset>("a_w"));
    return mapping;
}

TEST(AssetMapping, QueriesWalkParametersAndAliases) {
    const AssetMapping mapping = Tree();
    EXPECT_EQ(mapping.Query(Parameters{{"colour", "blue"}, {"size", "large"}}), "a_y");
    // "navy" is an alias of "blue", which leads to the size parameter, so the walk goes on there
    // with "small".
    EXPECT_EQ(mapping.Query(Parameters{{"colour", "navy"}, {"size", "small"}}), "a_x");
    EXPECT_EQ(mapping.Query(Parameters{{"colour", "crimson"}}), "a_z");
    // The walk ends without a value here. It neither throws nor falls back to the default, because
    // "violet" itself exists.
    EXPECT_EQ(mapping.Query(Parameters{{"colour", "violet"}}), std::nullopt) << "an alias to an alias is not followed";
    // The default of the colour parameter does not help further down: size has no default of its
    // own, so "huge" is not found, and the path shows both steps.
    TestSupport::ExpectThrows<AssetMappingNotFoundException>([&] { mapping.Query(Parameters{{"colour", "blue"}, {"size", "huge"}}); },
                                                             "Cannot find value for parameter \"size\" (/colour=blue/size=huge" + kClosing);
    // With false the alias is not followed, and the result is null although the entry exists.
    EXPECT_EQ(mapping.rootParameter->GetChild("crimson", false), nullptr);
    const auto dangling = std::make_shared<AssetMapping::Alias>("gone");
    mapping.rootParameter->AddChild("lost", dangling);
    // Adding an alias to a missing value succeeds; the failure comes when the alias is looked up.
    TestSupport::ExpectThrows<Engine::KeyNotFoundException>([&] { mapping.rootParameter->GetChild("lost"); },
                                                            "The given key 'gone' was not present in the dictionary.");
}

TEST(AssetMapping, FindAllKeysListsTheValuesOfTheWantedParameter) {
    const AssetMapping mapping = Tree();
    // Aliases and the default are listed like ordinary values, in the order they were added.
    EXPECT_EQ(mapping.FindAllKeys(AssetMappingQuery(), "colour"),
              (std::vector<std::string>{"blue", "red", "crimson", "navy", "violet", "default"}));
    AssetMappingQuery blue;
    blue.Add("colour", "navy");
    EXPECT_EQ(mapping.FindAllKeys(blue, "size"), (std::vector<std::string>{"small", "large"}));
    // The query gives no size, so the walk stops at that parameter and the path ends with an empty
    // value.
    TestSupport::ExpectThrows<AssetMappingNotFoundException>([&] { mapping.FindAllKeys(blue, "shape"); },
                                                             "Cannot find parameters for value \"shape\" (/colour=navy/size=" + kClosing);
    AssetMappingQuery red;
    red.Add("colour", "red");
    // "red" leads straight to an asset, so there is no further parameter to search and the path
    // ends after the colour.
    TestSupport::ExpectThrows<AssetMappingNotFoundException>([&] { mapping.FindAllKeys(red, "size"); },
                                                             "Cannot find parameters for value \"size\" (/colour=red" + kClosing);
}

TEST(AssetMapping, ReverseQueriesListTheValuesThatLeadToAnAsset) {
    const AssetMapping mapping = Tree();
    // The first value that leads directly to the asset ends the parameter's walk.
    AssetMapping::ReverseQueryResult found = mapping.ReverseQuery(std::string("a_x"));
    // "blue" counts because the asset lies below it in size, and "navy" because it is an alias of
    // that parameter.
    EXPECT_EQ(found["colour"], (Values{"blue", "navy"}));
    EXPECT_EQ(found["size"], (Values{"small"}));
    EXPECT_EQ(mapping.ReverseQuery(std::string("a_x"), false)["colour"], (Values{"blue"})) << "aliases not followed";
    // An alias to an asset never counts.
    EXPECT_EQ(mapping.ReverseQuery(std::string("a_z"))["colour"], (Values{"red"}));
    // The form with ForParameter returns the values of that one parameter, or nothing when the
    // tree does not have it.
    EXPECT_EQ(mapping.ReverseQuery(AssetMapping::ForParameter{"size"}, std::string("a_y")), (Values{"large"}));
    EXPECT_EQ(mapping.ReverseQuery(AssetMapping::ForParameter{"shape"}, std::string("a_y")), std::nullopt);
    // Any asset: every parameter stops at its first asset child ("red" before "navy").
    AssetMapping::ReverseQueryResult any = mapping.ReverseQuery();
    // "blue" is kept because an asset lies below it, then "red" is an asset itself and ends the
    // walk, so "navy" is not reached.
    EXPECT_EQ(any["colour"], (Values{"blue", "red"}));
    EXPECT_EQ(any["size"], (Values{"small"}));
    const AssetMapping::Filter filter = {{"colour", "red"}, {"size", "large"}};
    // The empty first argument asks for any asset. The filter keeps just "red" at colour, which
    // closes the way through "blue", so size is not visited and its own filter entry has nothing
    // to act on.
    AssetMapping::ReverseQueryResult filtered = mapping.ReverseQuery(std::nullopt, true, &filter);
    EXPECT_EQ(filtered["colour"], (Values{"red"}));
    EXPECT_EQ(filtered.count("size"), 0u);

    AssetMapping twice;
    twice.rootParameter->AddChild("one", std::make_shared<AssetMapping::Asset>("a_q"));
    twice.rootParameter->AddChild("two", std::make_shared<AssetMapping::Asset>("a_q"));
    EXPECT_EQ(twice.ReverseQuery(std::string("a_q"))["root"], (Values{"one"})) << "two values lead to the asset: only the first is listed";
}

TEST(AssetMapping, GroupQueriesMatchAssetsByTheirParameter) {
    const AssetMapping mapping = Tree();
    AssetMapping::ReverseQueryResult sizes = mapping.ReverseQueryGroup(std::string("size"));
    // A group query names a parameter and matches the assets that hang directly from it. The
    // assets of size are reached through "blue" and its alias "navy", while "red" holds an asset
    // of colour and does not count.
    EXPECT_EQ(sizes["colour"], (Values{"blue", "navy"}));
    // As with the other reverse queries, the first match ends the parameter's walk, so "large" is
    // not listed.
    EXPECT_EQ(sizes["size"], (Values{"small"}));
    EXPECT_EQ(mapping.ReverseQueryGroup(AssetMapping::ForParameter{"colour"}, std::string("size")), (Values{"blue"}))
        << "the single-parameter form follows no alias by default";
    // "blue" is passed over because the assets below it belong to size; "red" matches and ends the
    // walk before "default".
    EXPECT_EQ(mapping.ReverseQueryGroup(std::string("colour"))["colour"], (Values{"red"}));
    EXPECT_EQ(mapping.ReverseQueryGroup(AssetMapping::ForParameter{"size"}, std::string("shape")), std::nullopt);
}

TEST(AssetMapping, JsonRoundTripKeepsTheTreeAndItsOrder) {
    const AssetMapping mapping = Tree();
    const std::string json = mapping.Serialise();
    const AssetMapping read(json);
    // Comparing the text of a second serialisation covers the whole tree at once, aliases and
    // child order included.
    EXPECT_EQ(read.Serialise(), json);
    EXPECT_EQ(read.Query(Parameters{{"colour", "navy"}, {"size", "large"}}), "a_y");
    EXPECT_EQ(read.FindAllKeys(AssetMappingQuery(), "colour"), mapping.FindAllKeys(AssetMappingQuery(), "colour"));
    // The JSON holds no parents, so they have to be rebuilt from the nesting.
    EXPECT_EQ(read.rootParameter->GetChild("blue")->Parent(), read.rootParameter) << "parents are set after reading";

    AssetMapping small;
    small.rootParameter->AddChild("Red", std::make_shared<AssetMapping::Asset>("A_Red"));
    // Pins the written form: two spaces per level, "$type" ahead of "Name", and names in lower
    // case although they were given in mixed case.
    EXPECT_EQ(small.Serialise(), R"({
  "Name": "root",
  "Values": {
    "red": {
      "$type": "Kestrune.Utilities.AssetManagement.AssetMapping+Asset",
      "Name": "a_red"
    }
  }
})");
}

TEST(AssetMapping, JsonThatDoesNotFitIsRefusedByPlace) {
    struct Row {
        const char* json;
        const char* message;
    };
    // Each row breaks one rule, and its message gives the place as a path from the root, such as
    // root.Values.red for an entry.
    const std::vector<Row> rows = {
        {R"({"Name": "colour", "Values": {"red": {"Name": "a"}}})", "Asset mapping: the entry at root.Values.red has no \"$type\"."},
        {R"({"Name": "colour", "Values": {"red": {"$type": "System.String", "Name": "a"}}})",
         "Asset mapping: the entry at root.Values.red has the unknown type \"System.String\"."},
        {R"({"Name": 3})", "Asset mapping: \"Name\" is not text at root."},
        {R"({"Name": "colour", "Values": [1]})", "Asset mapping: \"Values\" is not an object at root."},
        {R"([1, 2])", "Asset mapping: the parameter at root is not an object."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        TestSupport::ExpectThrows<Kestrune::Json::JsonException>([&] { AssetMapping mapping(row.json); }, row.message);
    }
    // Text that is not valid JSON ends in the same exception type; the wording is not checked for
    // this case.
    EXPECT_THROW(AssetMapping("{"), Kestrune::Json::JsonException);
}

TEST(AssetMappingStorage, ReadsItsTextAssetOnce) {
    Engine::TestEngine engine;
    TestSupport::TemporaryFolder folder;
    std::filesystem::create_directories(folder / "resources");
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the resource is loaded.
    std::ofstream(folder / "resources" / "mapping.txt") << Colours(true);
    Engine::Resources::Initialise(folder.Path());
    const auto storage = Engine::SceneObject::Create("Mapping")->AddComponent<AssetMappingStorage>();
    // A missing text asset throws but is not remembered: the same component works once the asset
    // has been set.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { storage->GetAssetMapping(); }, "TextData for the mapping file is null");
    storage->asset = Engine::Resources::Load<Engine::TextAsset>("mapping");
    // Stops the test here if the resource was not found; the calls below would otherwise fail for
    // the missing text asset and hide the cause. The name is given without folder or extension.
    ASSERT_TRUE(storage->asset);
    const std::shared_ptr<AssetMapping> first = storage->GetAssetMapping();
    EXPECT_EQ(first->Query(Parameters{{"colour", "red"}}), "a_red");
    // Comparing the pointers shows that the second call returns the stored mapping; a new parse
    // would give an equal but different object.
    EXPECT_EQ(storage->GetAssetMapping(), first) << "parsed once";
}

} // namespace
