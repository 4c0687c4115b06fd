/*
 * Checks the table that leads from an asset name to its bundle and extension, first alone, then
 * read from a bundle, and last as part of the manager's set-up. The table is stored as two
 * parallel lists, so the hooks around serialisation must copy it out and rebuild it in the same
 * order. Lists that do not fit together make the load throw, and the manager then stays not ready
 * instead of working with half a table.
 */
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "engine/object/DataObject.h"
#include "framework/services/assetmanagement/AssetBundleFixture.h"
#include "framework/services/assetmanagement/AssetBundleMapping.h"

namespace {

using namespace AssetBundleTesting;
using Kestrune::AssetManagement::AssetBundleMapping;
using Strings = std::vector<std::string>;

/// "<name>=<bundle>.<extension>" per pair, in the mapping's order.
Strings Pairs(const AssetBundleMapping& mapping) {
    Strings pairs;
    // An empty extension still leaves the dot, so mango in the bundle fruit reads "mango=fruit.".
    for (const auto& [name, value] : mapping.assetBundleMapping) pairs.push_back(name + "=" + value.bundleName + "." + value.extension);
    return pairs;
}

TEST_F(BundleManagerTest, AMappingKeepsItsOrderThroughTheSerialisationHooks) {
    Engine::Ref<AssetBundleMapping> mapping = Engine::DataObject::CreateInstance<AssetBundleMapping>();
    // The names are added out of alphabetical order, so a container that sorted its keys would
    // fail the comparison below.
    mapping->assetBundleMapping.Add("zebra", {"animals", "json"});
    mapping->assetBundleMapping.Add("apple", {"fruit", "txt"});
    mapping->assetBundleMapping.Add("mango", {"fruit", ""});
    mapping->OnBeforeSerialise();
    // Added after the lists were written, so this entry exists in the table alone. Rebuilding has
    // to clear the table first, or it would survive.
    mapping->assetBundleMapping.Add("stray", {"other", "txt"});
    mapping->OnAfterDeserialise();
    EXPECT_EQ(Pairs(*mapping), (Strings{"zebra=animals.json", "apple=fruit.txt", "mango=fruit."})) << "rebuilt from the lists alone";

    AssetBundleMapping::Value value;
    EXPECT_TRUE(mapping->assetBundleMapping.TryGetValue("apple", value));
    EXPECT_EQ(value, AssetBundleMapping::Value("fruit", "txt"));
    EXPECT_FALSE(mapping->assetBundleMapping.TryGetValue("stray", value));
    // A failed lookup resets the output: the value held fruit and txt from the lookup before and
    // must now equal a default one.
    EXPECT_EQ(value, AssetBundleMapping::Value());
}

struct MappingFile {
    const char* label;
    // The serialised text of the mapping asset, put into a bundle as it stands.
    std::string document;
    /// Empty when the file loads.
    std::string failure;
};

TEST_F(BundleManagerTest, AMappingFileLoadsOnlyWhenItsListsFit) {
    // Ends with the outer object still open. The rows that use it therefore close two braces, one
    // for the fields and one for the whole document.
    const std::string head = R"({"class": "Kestrune.AssetManagement.AssetBundleMapping", "fields": )";
    const std::vector<MappingFile> files{
        {"parallel lists", MappingDocument({{"notes", "characters", "txt"}, {"palette", "shared", "txt"}}), ""},
        {"empty lists", head + R"({"keyList": [], "valueList": []}})", ""},
        {"more keys", head + R"({"keyList": ["notes", "palette"], "valueList": [{"bundleName": "characters", "extension": "txt"}]}})",
         "Key and value lists do not match length"},
        {"more values", head + R"({"keyList": [], "valueList": [{"bundleName": "characters", "extension": "txt"}]}})",
         "Key and value lists do not match length"},
        {"a repeated name", MappingDocument({{"notes", "characters", "txt"}, {"notes", "shared", "txt"}}),
         "An item with the same key has already been added. Key: notes"},
    };
    for (const MappingFile& file : files) {
        SCOPED_TRACE(file.label);
        Engine::Ref<Engine::AssetBundle> bundle =
            Engine::AssetBundle::LoadFromMemory(Engine::BundleBuilder("assetbundle_mapping").AddData("data_assetbundle_mapping", file.document).Build());
        // Both start empty for each row. When the load throws, the assignment does not happen and
        // the mapping stays empty, which the failing rows check.
        std::string failure;
        Engine::Ref<AssetBundleMapping> mapping;
        try {
            mapping = bundle->LoadAsset<AssetBundleMapping>("data_assetbundle_mapping");
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (file.failure.empty()) {
            EXPECT_EQ(failure, "");
            EXPECT_TRUE(mapping);
        } else {
            // Searches for the expected text inside the message, so wording that the loader may
            // put around it does not matter.
            EXPECT_NE(failure.find(file.failure), std::string::npos) << failure;
            EXPECT_FALSE(mapping);
        }
        // Each row builds a bundle under the same name, so this one is released before the next is
        // loaded. The checks on the mapping come first.
        bundle->Unload(true);
    }
}

TEST_F(BundleManagerTest, AMappingThatDoesNotLoadLeavesTheManagerNotReady) {
    // One key without a value: the document can be read, but its lists differ in length.
    const std::string mismatched = R"({"class": "Kestrune.AssetManagement.AssetBundleMapping", "fields": {"keyList": ["notes"], "valueList": []}})";
    const auto build = TestBuild(false, mismatched);
    Manager().Setup<ScriptedDownloader>(kBaseUrl, Engine::BundleChecksum::Crc(build.at("Android")));
    // Everything is served at once, so no missing download can be the reason that the manager
    // stays not ready.
    for (const auto& [name, bytes] : build) ScriptedDownloader::current->Serve(name, bytes);
    Frames(20);
    EXPECT_FALSE(Manager().Ready());
    // Twenty frames pass with the mapping unusable. A count of 1 shows that the manager does not
    // keep downloading a bundle that arrived intact but holds bad data.
    EXPECT_EQ(ScriptedDownloader::current->Started("assetbundle_mapping"), 1) << "the loaded bundle is not fetched again";
}

} // namespace
