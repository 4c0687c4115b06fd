/*
 * Checks a data storage asset along its whole path, from a fixture file through queries, saving,
 * JSON output and change reports to unloading. Tests reach the orchard asset directly through
 * LoadAsset, through the DataStorage component of an instantiated prefab, or both. The two routes
 * meet in one shared asset object, so an effect caused through one can be observed through the
 * other. Nodes are compared by label and in order, since the map's key order is part of what is
 * tested. A few tests build their assets in code instead, to control exactly what the map holds.
 */
#include "framework/services/datastorage/DataStorage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/DataFileException.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "framework/core/json/JsonLibraryHelper.h"
#include "framework/services/datastorage/DataStorageExportAsset.h"
#include "framework/services/datastorage/DataStorageFixture.h"
#include "support/ExpectThrow.h"

namespace DataStorageTesting {
namespace {

using Kestrune::DataStorage;
using Kestrune::DataStorageAsset;
using Kestrune::DataStorageNode;
using Labels_t = std::vector<std::string>;

/// The storage of the orchard template: a DataStorage whose asset is DataStorage/Orchard.
Engine::Ref<DataStorage> MakeOrchardStorage() {
    // Each call makes a new scene object, but the component on it refers to the same asset object
    // that a later LoadAsset returns.
    const auto prefab = Engine::Resources::Load<Engine::SceneObjectTemplate>("DataStorage/OrchardStorage");
    return Engine::Resources::Instantiate(prefab)->GetComponent<DataStorage>();
}

using TestSupport::ExpectThrows;

// The expected key order Pear, Stone, Apple is neither alphabetical nor the order in which the
// fixture registers the classes, so a map that sorted its keys would fail here.
TEST_F(DataStorageTest, LoadKeepsTheFilesOrderLeavesOutEmptyListsAndOwnsTheNodes) {
    const Engine::Ref<FruitAsset> asset = LoadAsset("DataStorage/Orchard");

    EXPECT_EQ(asset->nodeMap.Keys(), (Labels_t{"Pear", "Stone", "Apple"}));
    EXPECT_EQ(Labels(asset->DataStorage()), (Labels_t{"pear one", "pear two", "stone", "apple"}));
    ASSERT_TRUE(asset->originalNodeAssetList);
    EXPECT_EQ(Labels(*asset->originalNodeAssetList), (Labels_t{"pear one", "pear two", "stone", "apple"}));
    // The load has to set this link back to the asset; a node's change report travels through it.
    for (const Engine::Ref<DataStorageNode>& node : asset->DataStorage()) EXPECT_EQ(node->asset, asset);
    EXPECT_EQ(asset->DataStorageTypes(), (Labels_t{"Orchard"}));
}

TEST_F(DataStorageTest, TypedQueriesTakeSubclassesInMapOrder) {
    const Engine::Ref<DataStorage> storage = MakeOrchardStorage();
    // The node class is a template argument and cannot vary at run time, so each row wraps its two
    // queries in closures.
    struct Row {
        const char* type;
        std::function<Labels_t()> all;
        std::function<bool()> any;
        Labels_t expected;
    };
    // Subclasses count as their base: Fruit drops the stone from the four nodes and keeps the two
    // pears and the apple, still in map order. Plum covers a class without nodes, where the result
    // is an empty list and not an error.
    const Row rows[] = {
        {"Fruit", [&] { return Labels(storage->GetDataStorage<Fruit>()); }, [&] { return storage->HasDataStorage<Fruit>(); },
         {"pear one", "pear two", "apple"}},
        {"Pear", [&] { return Labels(storage->GetDataStorage<Pear>()); }, [&] { return storage->HasDataStorage<Pear>(); },
         {"pear one", "pear two"}},
        {"Apple", [&] { return Labels(storage->GetDataStorage<Apple>()); }, [&] { return storage->HasDataStorage<Apple>(); },
         {"apple"}},
        {"Stone", [&] { return Labels(storage->GetDataStorage<Stone>()); }, [&] { return storage->HasDataStorage<Stone>(); },
         {"stone"}},
        {"DataStorageNode", [&] { return Labels(storage->GetDataStorage<DataStorageNode>()); },
         [&] { return storage->HasDataStorage<DataStorageNode>(); }, {"pear one", "pear two", "stone", "apple"}},
        {"Plum", [&] { return Labels(storage->GetDataStorage<Plum>()); }, [&] { return storage->HasDataStorage<Plum>(); }, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(row.all(), row.expected);
        // Ties the yes-or-no query to the list query: it must be false exactly where the expected
        // list is empty, here the Plum row.
        EXPECT_EQ(row.any(), !row.expected.empty());
    }
}

// Both too many and too few nodes are errors, so a caller gets an exception and not a null node or
// an arbitrary first one. The message uses the short class name and the number found.
TEST_F(DataStorageTest, SingleQueryNeedsExactlyOneNode) {
    const Engine::Ref<DataStorage> storage = MakeOrchardStorage();
    EXPECT_EQ(storage->GetSingleDataStorage<Apple>()->label, "apple");
    ExpectThrows<Engine::InvalidOperationException>([&] { storage->GetSingleDataStorage<Pear>(); },
                                                    "There must be exactly 1: Pear data entry (currently 2)");
    ExpectThrows<Engine::InvalidOperationException>([&] { storage->GetSingleDataStorage<Plum>(); },
                                                    "There must be exactly 1: Plum data entry (currently 0)");
    // Subclasses are counted here too: two pears and one apple give 3, although no node is a plain
    // Fruit.
    ExpectThrows<Engine::InvalidOperationException>([&] { storage->GetSingleDataStorage<Fruit>(); },
                                                    "There must be exactly 1: Fruit data entry (currently 3)");
}

TEST_F(DataStorageTest, SpecificQueryGivesTheMapsOwnListOrAnUnenteredEmptyOne) {
    const Engine::Ref<FruitAsset> asset = LoadAsset("DataStorage/Orchard");

    const std::shared_ptr<DataStorageAsset::NodeList> pears = asset->GetSpecificDataStorage<Pear>();
    // Shared pointers compare by address, so this proves that the query hands out the map's own
    // list and not a copy. A caller that changes the list changes the asset.
    EXPECT_EQ(pears, asset->nodeMap.Find("Pear"));
    EXPECT_EQ(Labels(*pears), (Labels_t{"pear one", "pear two"}));

    // By exact class name: the base class has no list of its own.
    const std::shared_ptr<DataStorageAsset::NodeList> fruits = asset->GetSpecificDataStorage<Fruit>();
    ASSERT_TRUE(fruits);
    EXPECT_TRUE(fruits->empty());
    // Writing to the returned list exposes how it was made. Had the query entered it in the map,
    // the key Fruit would now exist; had it handed out one shared empty list, the next query would
    // find the pear in it.
    fruits->push_back(pears->front());
    EXPECT_FALSE(asset->nodeMap.ContainsKey("Fruit"));
    EXPECT_TRUE(asset->GetSpecificDataStorage<Fruit>()->empty());
}

// Unlike GetDataStorage, which skips nodes of other classes, this query casts each node and throws
// at the first misfit. As LabelledNode the four nodes pass; as Fruit the stone, third in order,
// stops it.
TEST_F(DataStorageTest, ListOfTFailsOnANodeThatIsNotAT) {
    const Engine::Ref<FruitAsset> asset = LoadAsset("DataStorage/Orchard");
    EXPECT_EQ(Labels(asset->GetDataStorageList<LabelledNode>()), (Labels_t{"pear one", "pear two", "stone", "apple"}));
    ExpectThrows<Engine::InvalidCastException>([&] { asset->GetDataStorageList<Fruit>(); },
                                               "Unable to cast object of type 'Test.Stone' to type 'Test.Fruit'.");
}

TEST_F(DataStorageTest, IsOwnerMeansTheSameAssetObject) {
    const Engine::Ref<DataStorage> storage = MakeOrchardStorage();
    const Engine::Ref<FruitAsset> asset = LoadAsset("DataStorage/Orchard");
    EXPECT_TRUE(storage->IsOwner(asset));

    // The same lists under the same keys, in another asset object.
    const Engine::Ref<FruitAsset> twin = Engine::DataObject::CreateInstance<FruitAsset>();
    // The twin gets the same list pointers, so a comparison by content would accept it. Ownership
    // has to be decided by the identity of the asset object.
    for (const auto& [key, list] : asset->nodeMap) twin->nodeMap.Add(key, list);
    EXPECT_FALSE(storage->IsOwner(twin));
    EXPECT_FALSE(storage->IsOwner({}));
}

TEST_F(DataStorageTest, FileThatBreaksTheMapFailsItsLoad) {
    struct Row {
        const char* path;
        std::string reason;
    };
    // Each file breaks one rule of the map: keys are unique, a node lies under the key of its own
    // class, and no list holds a null. In the second, an Apple sits in the list of Pear.
    const Row rows[] = {
        {"DataStorage/RepeatedKey", "An item with the same key has already been added. Key: Apple"},
        {"DataStorage/MisfiledNode", "The list of Pear holds a node of Test.Apple, which belongs under Apple"},
        {"DataStorage/NullNode", "The list of Apple holds a null node"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        // Caught by hand because file, place and reason are checked separately. A load that
        // succeeds is recorded without ending the test, so the remaining rows still run.
        try {
            Engine::Resources::Load<FruitAsset>(row.path);
            ADD_FAILURE() << "the load succeeded";
        } catch (const Engine::DataFileException& e) {
            EXPECT_EQ(e.File(), "framework/resources/" + std::string(row.path) + ".json");
            EXPECT_EQ(e.Where(), "Test.FruitAsset");
            EXPECT_EQ(e.Reason(), row.reason);
        }
    }
    // Nothing of the failed load stays: the map's key repeat is found again.
    EXPECT_THROW(Engine::Resources::Load<FruitAsset>("DataStorage/RepeatedKey"), Engine::DataFileException);
}

TEST_F(DataStorageTest, SavingLeavesOutEmptyListsAndLoadingSharesTheSavedLists) {
    const Engine::Ref<FruitAsset> asset = Engine::DataObject::CreateInstance<FruitAsset>();
    const Engine::Ref<Apple> apple = Engine::DataObject::CreateInstance<Apple>();
    const auto apples = std::make_shared<DataStorageAsset::NodeList>(DataStorageAsset::NodeList{apple});
    // The empty list goes in first, so that an entry wrongly written for it would show up both in
    // the size and at index 0.
    asset->nodeMap.Add("Plum", std::make_shared<DataStorageAsset::NodeList>());
    asset->nodeMap.Add("Apple", apples);

    asset->OnBeforeSerialise();
    // FruitAsset does not open the saved entry list, so it is read through reflection on the base
    // class that declares it.
    const Engine::Member* member = Engine::TypeOf<DataStorageAsset>().FindMember("mapEntryList");
    ASSERT_NE(member, nullptr);
    const auto entries = member->Get(static_cast<const Engine::Reflected*>(asset.Get())).As<std::vector<DataStorageAsset::Entry>>();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, "Apple");
    EXPECT_EQ(entries[0].value, apples);

    // With the map emptied, whatever it holds after the next call must have come from the saved
    // entries.
    asset->nodeMap.clear();
    asset->OnAfterDeserialise();
    EXPECT_EQ(asset->nodeMap.Keys(), (Labels_t{"Apple"}));
    EXPECT_EQ(asset->nodeMap.Find("Apple"), apples);
    // The test does not set the owner itself; loading has to restore it along with the map.
    EXPECT_EQ(apple->asset, asset);
}

TEST_F(DataStorageTest, UnloadReleasesTheNodesAndTheAssetSoTheNextLoadReadsAgain) {
    const Engine::Ref<DataStorage> storage = MakeOrchardStorage();
    const Engine::Ref<FruitAsset> asset = LoadAsset("DataStorage/Orchard");
    // The node references are copied out beforehand, because the asset can no longer be asked for
    // them once it is unloaded.
    const DataStorageAsset::NodeList nodes = asset->DataStorage();

    storage->Unload();

    // The variable was not reset: a reference to a destroyed object tests as false. The same holds
    // for the copied node references below.
    EXPECT_FALSE(asset);
    for (const Engine::Ref<DataStorageNode>& node : nodes) EXPECT_FALSE(node);
    const Engine::Ref<FruitAsset> again = LoadAsset("DataStorage/Orchard");
    EXPECT_NE(again, asset);
    EXPECT_EQ(Labels(again->DataStorage()), (Labels_t{"pear one", "pear two", "stone", "apple"}));
}

TEST_F(DataStorageTest, JsonFormShowsTheNodeMapButNotTheNodesOwner) {
    const Engine::Ref<FruitAsset> asset = LoadAsset("DataStorage/Orchard");
    // The ordered JSON type keeps keys as written. The default nlohmann type sorts them, which
    // would give Apple, Pear, Stone and defeat the order check below.
    const auto json = nlohmann::ordered_json::parse(Kestrune::JsonLibraryHelper::SerialiseObject(Engine::Value::From(asset)));

    ASSERT_TRUE(json.contains("nodeMap")) << json.dump();
    EXPECT_FALSE(json.contains("mapEntryList"));
    std::vector<std::string> keys;
    for (const auto& [key, list] : json["nodeMap"].items()) keys.push_back(key);
    EXPECT_EQ(keys, (Labels_t{"Pear", "Stone", "Apple"}));
    const auto& pear = json["nodeMap"]["Pear"][0];
    EXPECT_EQ(pear["label"], "pear one");
    // The owner holds the node in its map, so writing it here would lead from the node back to the
    // asset and round again.
    EXPECT_FALSE(pear.contains("asset"));
    EXPECT_FALSE(pear.contains("StorageIdentifier"));
}

TEST_F(DataStorageTest, EditedNodeIsReportedThroughItsAsset) {
    const Engine::Ref<FruitAsset> asset = LoadAsset("DataStorage/Orchard");
    const Engine::Ref<Apple> apple = MakeOrchardStorage()->GetSingleDataStorage<Apple>();
    std::vector<Engine::Ref<DataStorageNode>> changed;
    // The listener has a name because the same object must be passed to Add and later to Remove.
    const Engine::Action<Engine::Ref<DataStorageNode>> listener([&](Engine::Ref<DataStorageNode> node) { changed.push_back(node); });

    apple->OnValidate();  // no subscriber yet
    asset->editorNodeChanged.Add(listener);
    // Of the three calls this is the one made while the listener is subscribed, hence exactly one
    // report at the end.
    apple->OnValidate();
    asset->editorNodeChanged.Remove(listener);
    apple->OnValidate();

    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], apple);
    // A node no asset owns has nobody to tell.
    Engine::DataObject::CreateInstance<Apple>()->OnValidate();
}

TEST_F(DataStorageTest, ExportRunsTheInstalledActionWithTheAuthoredSettings) {
    using Kestrune::Json::DataStorageExportAsset;
    const auto settings = Engine::Resources::Load<DataStorageExportAsset>("DataStorage/Export");
    ASSERT_TRUE(settings);
    ASSERT_TRUE(settings->exportPath().has_value());
    EXPECT_EQ(*settings->exportPath(), Kestrune::SystemPath("/tmp/export/orchard.json"));

    // Exporting without an installed action must be harmless, so this call comes before
    // SetExportAction.
    settings->Export();  // no action: nothing happens
    std::vector<bool> calls;
    settings->SetExportAction(Engine::Action<bool>([&](bool indented) { calls.push_back(indented); }));
    settings->Export();
    EXPECT_EQ(calls, std::vector<bool>{true});

    // A path that was not authored reads as an absent optional, which callers can tell apart from
    // a path.
    EXPECT_FALSE(Engine::Resources::Load<DataStorageExportAsset>("DataStorage/ExportWithoutPath")->exportPath().has_value());
}

} // namespace
} // namespace DataStorageTesting
