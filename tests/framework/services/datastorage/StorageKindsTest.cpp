// The framework's storage kinds (application, configuration and meta data) and the spreadsheet
// importer's records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/object/DataObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "framework/services/application/ApplicationHelper.h"
#include "framework/services/datastorage/ApplicationDataStorage.h"
#include "framework/services/datastorage/ConfigurationDataStorage.h"
#include "framework/services/datastorage/ConfigurationDataStorageAsset.h"
#include "framework/services/datastorage/DataStorageNodeAttributes.h"
#include "framework/services/datastorage/GoogleSheetsDataStorageAsset.h"
#include "framework/services/datastorage/GoogleSheetsUrlAttribute.h"
#include "framework/services/datastorage/MetaDataStorage.h"
#include "framework/services/datastorage/MetaDataStorageAsset.h"
#include "tests/framework/services/datastorage/DataManagerFixture.h"

namespace {

using namespace DataManagerTesting;
using Kestrune::ApplicationDataStorage;
using Kestrune::ApplicationDataStorageAsset;
using Kestrune::ConfigurationDataStorageAsset;
using Kestrune::MetaDataStorage;
namespace Import = Kestrune::DataStorageNodeAttributes;

using StorageKinds = DataTest;
using Strings = std::vector<std::string>;

// Loads a prefab, instantiates it and returns the wanted component from the new object. The prefab
// check is an EXPECT because GoogleTest's fatal assertions need a function that returns void;
// callers assert the returned component themselves.
template <typename TStorage>
Engine::Ref<TStorage> Instantiate(const std::string& path) {
    const auto prefab = Engine::Resources::Load<Engine::SceneObjectTemplate>(path);
    EXPECT_TRUE(prefab) << path;
    return Engine::Resources::Instantiate(prefab)->GetComponent<TStorage>();
}

// Walks from each storage class to its asset class, and from an asset made of that class to its
// node base and name prefixes. No fixture file is involved, so the answers come from the classes
// alone.
TEST_F(StorageKinds, EachKindNamesItsAssetNodeBasePrefixesAndIdentifiers) {
    struct Row {
        const Engine::Type& storage;
        const char* asset;
        const char* nodeBase;
        Strings prefixes;
    };
    // Prefixes are compared in order. The shared DataStorage comes first; the configuration and
    // meta kinds add their own after it, while the application kind adds none.
    const Row rows[] = {
        {Engine::TypeOf<ApplicationDataStorage>(), "Kestrune.ApplicationDataStorageAsset", "Kestrune.ApplicationDataStorageNode",
         {"DataStorage"}},
        {Engine::TypeOf<Kestrune::ConfigurationDataStorage>(), "Kestrune.ConfigurationDataStorageAsset",
         "Kestrune.ConfigurationDataStorageNode", {"DataStorage", "ConfigurationDataStorage"}},
        {Engine::TypeOf<MetaDataStorage>(), "Kestrune.MetaDataStorageAsset", "Kestrune.MetaDataStorageNode",
         {"DataStorage", "MetaDataStorage"}},
    };
    Engine::Ref<Engine::SceneObject> holder = Engine::SceneObject::Create("Holder");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.storage.FullName());
        // Adding by runtime type gives a less specific reference, so it is cast to the common
        // storage base; the assertion below stops the test if that yields nothing.
        const auto storage = holder->AddComponent(row.storage).As<Kestrune::DataStorage>();
        ASSERT_TRUE(storage);
        EXPECT_EQ(storage->AssetType().FullName(), row.asset);
        const auto asset = Engine::DataObject::CreateInstance(storage->AssetType()).As<Kestrune::DataStorageAsset>();
        ASSERT_TRUE(asset);
        EXPECT_EQ(asset->BaseNodeType().FullName(), row.nodeBase);
        EXPECT_EQ(asset->NamePrefixList(), row.prefixes);
    }
    // Every kind's node identifies itself by its short class name.
    EXPECT_EQ(Engine::DataObject::CreateInstance<Route>()->StorageIdentifier(), "Route");
    EXPECT_EQ(Engine::DataObject::CreateInstance<Season>()->StorageIdentifier(), "Season");
    // The class is registered as Test.Other.Limit, yet its identifier drops the namespace. It
    // therefore equals that of the other Limit class, a clash that the configuration list test
    // relies on.
    EXPECT_EQ(Engine::DataObject::CreateInstance<Other::Limit>()->StorageIdentifier(), "Limit");
}

TEST_F(StorageKinds, ApplicationAssetIsTheAssetOnlyWhenItIsAnApplicationAsset) {
    const auto sheet = Instantiate<ApplicationDataStorage>("DataManager/SheetAStorage");
    ASSERT_TRUE(sheet);
    // Compares object identity: the storage must refer to the very asset that a load by path
    // returns, not to an equal copy.
    EXPECT_EQ(sheet->ApplicationAsset(), Engine::Resources::Load<ApplicationDataStorageAsset>("DataManager/SheetA"));

    // An application storage authored over a meta data asset.
    const auto misfiled = Instantiate<ApplicationDataStorage>("DataManager/MisfiledSheet");
    ASSERT_TRUE(misfiled);
    // Instantiating the misfiled prefab succeeds; the wrong asset kind comes to light when the
    // typed accessor casts it. The message names the actual class first and the wanted one second.
    EXPECT_EQ(MessageOf<Engine::InvalidCastException>([&] { misfiled->ApplicationAsset(); }),
              "Unable to cast object of type 'Kestrune.MetaDataStorageAsset' to type 'Kestrune.ApplicationDataStorageAsset'.");

    // No asset at all reads as none, as a cast of null does.
    const auto bare = Engine::SceneObject::Create("Bare")->AddComponent<ApplicationDataStorage>();
    EXPECT_FALSE(bare->ApplicationAsset());
}

TEST_F(StorageKinds, ConfigurationListTakesTheNodesStoredUnderTheShortClassName) {
    const auto asset = Engine::Resources::Load<ConfigurationDataStorageAsset>("DataManager/Configuration");
    ASSERT_TRUE(asset);
    // The list is looked up by the short name Limit and its nodes are then cast to the requested
    // class, keeping their order.
    const std::vector<Engine::Ref<Limit>> limits = asset->GetConfigurationDataStorageList<Limit>();
    EXPECT_EQ(Labels(limits), (Strings{"low", "high"}));
    // A name without a list gives an empty result and not an exception.
    EXPECT_TRUE(asset->GetConfigurationDataStorageList<Unused>().empty());
    // Another class of the same short name finds that list, whose nodes it cannot be.
    EXPECT_EQ(MessageOf<Engine::InvalidCastException>([&] { asset->GetConfigurationDataStorageList<Other::Limit>(); }),
              "Unable to cast object of type 'Test.Limit' to type 'Test.Other.Limit'.");
}

TEST_F(StorageKinds, MetaStorageReadsItsAuthoredHash) {
    const auto meta = Instantiate<MetaDataStorage>("DataManager/MetaStorage");
    ASSERT_TRUE(meta);
    // The hash belongs to the storage component, while the season node read further down comes
    // from the asset the component refers to.
    EXPECT_EQ(meta->Hash(), "9f86d081");
    // Its serialisation callbacks change nothing.
    meta->OnBeforeSerialise();
    // Called in the order of a save followed by a load, so a hash that either callback cleared or
    // recomputed would differ afterwards.
    meta->OnAfterDeserialise();
    EXPECT_EQ(meta->Hash(), "9f86d081");
    EXPECT_EQ(Labels(meta->GetDataStorage<Season>()), (Strings{"spring"}));
    // A component made in code has no authored hash and reads as an empty string.
    EXPECT_TRUE(Engine::SceneObject::Create("Empty")->AddComponent<MetaDataStorage>()->Hash().empty());
}

TEST_F(StorageKinds, FetchSheetRaisesItsEventOnlyWithSubscribers) {
    const auto record = Engine::DataObject::CreateInstance<Kestrune::GoogleSheetsDataStorageAsset>();
    // The event passes a plain Engine::Object, so the scene object's pointer is wrapped again as
    // that type. The subscriber's argument can then be compared with it directly.
    const Engine::Ref<Engine::Object> editor(Engine::SceneObject::Create("Editor").TryGet());
    record->FetchSheet(editor);  // nobody listens: nothing happens

    std::vector<Engine::Ref<Engine::Object>> asked;
    // Kept in a variable because unsubscribing below needs the same action that was subscribed.
    const Engine::Action<Engine::Ref<Engine::Object>> importer([&](Engine::Ref<Engine::Object> by) { asked.push_back(by); });
    record->FetchSheetCalled += importer;
    record->FetchSheet(editor);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front(), editor);

    record->FetchSheetCalled -= importer;
    record->FetchSheet(editor);
    // Three fetches were made: before subscribing, while subscribed and after unsubscribing. The
    // count stays at 1 because just the middle one was heard.
    EXPECT_EQ(asked.size(), 1u);
}

// Both fields carry the same attribute and differ in its Gid flag, so finding the attribute is not
// enough: the flag must be false for sheetId and true for masterSheetGid.
TEST_F(StorageKinds, SpreadsheetRecordMarksItsIdAndGidFields) {
    const Engine::Type& type = Engine::TypeOf<Kestrune::GoogleSheetsDataStorageAsset>();
    struct Row {
        const char* field;
        bool gid;
    };
    for (const Row row : {Row{"sheetId", false}, Row{"masterSheetGid", true}}) {
        SCOPED_TRACE(row.field);
        const Engine::Member* member = type.FindMember(row.field);
        ASSERT_NE(member, nullptr);
        const auto url = member->GetAttribute<Kestrune::GoogleSheetsUrlAttribute>();
        // Fatal, because the attribute is dereferenced on the next line.
        ASSERT_TRUE(url);
        EXPECT_EQ(url->Gid, row.gid);
    }
    // For these two fields it is enough that reflection finds them by name; no attribute is
    // expected or ruled out.
    for (const char* field : {"busy", "allowFetch"}) EXPECT_NE(type.FindMember(field), nullptr) << field;
}

TEST_F(StorageKinds, ImportAttributesKeepTheirConstructorArguments) {
    // The arguments are strings of one type, so swapping two of them in a constructor would still
    // compile. Giving each a different value makes such a swap fail the checks.
    const Import::SheetConditionAttribute condition("Levels", "Enabled = 1", "Order");
    EXPECT_EQ(condition.Name, "Levels");
    EXPECT_EQ(condition.Condition, "Enabled = 1");
    EXPECT_EQ(condition.Query, "Order");
    const Import::SheetGroupAttribute group("Rewards", "Tier", "Step");
    EXPECT_EQ(group.Name, "Rewards");
    EXPECT_EQ(group.Column, "Tier");
    EXPECT_EQ(group.SecondaryColumn, "Step");
    // The second argument is optional: given as true it is kept, and left out, as in the last
    // check of this group, it means not unique.
    const Import::ColumnAttribute column("Key", true);
    EXPECT_EQ(column.Column, "Key");
    EXPECT_TRUE(column.Unique);
    EXPECT_FALSE(Import::ColumnAttribute("Name").Unique);
    // With one argument the end of the range stays empty. The comma is not treated as a separator,
    // so the whole text en-GB,en-US is kept as the start column.
    const Import::ColumnRangeAttribute range("en-GB,en-US");
    EXPECT_EQ(range.StartColumn, "en-GB,en-US");
    EXPECT_TRUE(range.EndColumn.empty());
    const Import::SelectColumnAttribute select("Items", "Cost", "Id = 3");
    // Joining the three parts with a bar checks them and their order in one comparison, and a
    // failure prints them together. The query attribute below is checked in the same way.
    EXPECT_EQ(select.Sheet + "|" + select.Column + "|" + select.Condition, "Items|Cost|Id = 3");
    const Import::QueryAttribute query("Items", "Weight", "Kind = 'A'");
    EXPECT_EQ(query.Sheet + "|" + query.Column + "|" + query.Condition, "Items|Weight|Kind = 'A'");
    const Import::SubstituteAttribute substitute("{app}", Import::SubstituteAttribute::ReplaceType::ApplicationIdentifier);
    EXPECT_EQ(substitute.Parameter, "{app}");
    // Pins the number behind the enum member as well as its name; the registered enum is held to
    // the same 0 in the next test.
    EXPECT_EQ(static_cast<int>(substitute.Type), 0);
    EXPECT_EQ(Import::PrefixAttribute("loc_").Prefix, "loc_");
    EXPECT_EQ(Import::EmptyDefaultAttribute("0").Default, "0");
    // The application's sheet is named after the bundle identifier, read when the attribute is made.
    EXPECT_EQ(Import::ApplicationSheetAttribute().Name, Kestrune::ApplicationHelper::BundleIdentifier());
}

TEST_F(StorageKinds, ImportAttributesAreRegisteredAsNestedInTheNodeWithTheirBases) {
    struct Row {
        const char* fullName;
        const char* base;
    };
    // In C++ these classes live in the namespace DataStorageNodeAttributes, but they are
    // registered under the node class, with a plus sign marking the nesting. Lookup by name needs
    // that exact spelling, so moving a class in C++ must not change its registered name.
    const Row rows[] = {
        {"Kestrune.DataStorageNode+SourceAttribute", "System.Attribute"},
        {"Kestrune.DataStorageNode+SheetAttribute", "Kestrune.DataStorageNode+SourceAttribute"},
        {"Kestrune.DataStorageNode+ApplicationSheetAttribute", "Kestrune.DataStorageNode+SheetAttribute"},
        {"Kestrune.DataStorageNode+SheetConditionAttribute", "Kestrune.DataStorageNode+SheetAttribute"},
        {"Kestrune.DataStorageNode+SheetGroupAttribute", "Kestrune.DataStorageNode+SheetAttribute"},
        {"Kestrune.DataStorageNode+ColumnAttribute", "Kestrune.DataStorageNode+SourceAttribute"},
        {"Kestrune.DataStorageNode+ColumnRangeAttribute", "Kestrune.DataStorageNode+SourceAttribute"},
        {"Kestrune.DataStorageNode+ColumnNameAttribute", "Kestrune.DataStorageNode+SourceAttribute"},
        {"Kestrune.DataStorageNode+ColumnValueAttribute", "Kestrune.DataStorageNode+SourceAttribute"},
        {"Kestrune.DataStorageNode+SelectColumnAttribute", "Kestrune.DataStorageNode+SourceAttribute"},
        {"Kestrune.DataStorageNode+QueryAttribute", "Kestrune.DataStorageNode+SourceAttribute"},
        {"Kestrune.DataStorageNode+SubstituteAttribute", "System.Attribute"},
        {"Kestrune.DataStorageNode+PrefixAttribute", "System.Attribute"},
        {"Kestrune.DataStorageNode+EmptyDefaultAttribute", "System.Attribute"},
        {"Kestrune.DataStorageNode+OptionalColumnAttribute", "System.Attribute"},
        {"Kestrune.DataStorageNode+PreserveCaseAttribute", "System.Attribute"},
        {"Kestrune.DataStorageNode+SingleElementAttribute", "System.Attribute"},
        {"Kestrune.GoogleSheetsUrlAttribute", "System.Attribute"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fullName);
        // The lookup goes by the full name as text, so it also fails for a class that compiles but
        // was left out of the registration.
        const Engine::Type* type = TestRegistry().FindByName(row.fullName);
        ASSERT_NE(type, nullptr);
        // Checked before use, since a type registered without a base would otherwise be
        // dereferenced as null on the next line.
        ASSERT_NE(type->BaseType(), nullptr);
        EXPECT_EQ(type->BaseType()->FullName(), row.base);
    }
    // The enum is nested one level deeper, inside the attribute, so its name has two plus signs.
    const Engine::Type* replace = TestRegistry().FindByName("Kestrune.DataStorageNode+SubstituteAttribute+ReplaceType");
    ASSERT_NE(replace, nullptr);
    // Exactly one member is expected, so adding another replacement kind means updating this test.
    // The check is fatal because front() on an empty list is undefined.
    ASSERT_EQ(replace->EnumMembers().size(), 1u);
    EXPECT_EQ(replace->EnumMembers().front().first, "ApplicationIdentifier");
    EXPECT_EQ(replace->EnumMembers().front().second, 0);
}

} // namespace
