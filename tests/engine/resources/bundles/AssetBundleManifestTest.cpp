/*
 * Checks the bundle manifest, which records the hash, size and direct dependencies of each bundle
 * and works out the indirect ones on request. Two helpers feed the tests: one describes a bundle
 * from made-up content, the other packs such descriptions into a platform bundle and loads the
 * manifest back out of it. Queries thus run on data that has been written and read again, while
 * the document tests call Parse directly on JSON text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/bundles/AssetBundle.h"
#include "engine/resources/bundles/AssetBundleManifest.h"
#include "engine/resources/bundles/BundleBuilder.h"
#include "engine/resources/bundles/BundleChecksum.h"
#include "engine/resources/bundles/BundlesFixture.h"
#include "engine/scene/DataFileException.h"
#include "support/ExpectThrow.h"

namespace {

using namespace Engine;
using Info = AssetBundleManifest::BundleInfo;
using Strings = std::vector<std::string>;

Info Bundle(std::string name, Strings dependencies) {
    // The content is derived from the name, so a test can work out the expected hash and size
    // without keeping the bytes. The name is copied, not moved, because another argument of the
    // same call reads it and the order of evaluation is not fixed.
    return BundleBuilder::Describe(name, "bytes of " + name, std::move(dependencies));
}

// The manifest as it arrives: the entry "AssetBundleManifest" of the bundle named after the platform.
Ref<AssetBundleManifest> LoadManifest(const std::vector<Info>& bundles) {
    BundleBuilder platform("Android");
    platform.AddManifest(bundles);
    Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(platform.Build(), "Android");
    return bundle->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
}

using Manifests = BundleTesting::BundlesTest;

TEST_F(Manifests, ListBundlesHashesAndDirectAndAllDependencies) {
    // characters -> {weapons, shared}; weapons -> {effects, shared}; effects -> {textures}
    Ref<AssetBundleManifest> manifest = LoadManifest({Bundle("characters", {"weapons", "shared"}), Bundle("weapons", {"effects", "shared"}),
                                                      Bundle("effects", {"textures"}), Bundle("shared", {}), Bundle("textures", {})});
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->name(), "AssetBundleManifest");
    EXPECT_TRUE(manifest->IsEnabled());
    EXPECT_EQ(manifest->GetAllAssetBundles(), (Strings{"characters", "weapons", "effects", "shared", "textures"}));
    EXPECT_EQ(manifest->GetAssetBundleHash("weapons"), BundleChecksum::ContentHash("bytes of weapons"));
    EXPECT_EQ(manifest->GetAssetBundleHash("weapons").ToString().size(), 32u);
    EXPECT_EQ(manifest->GetDirectDependencies("characters"), (Strings{"weapons", "shared"}));
    // The direct pair comes first, then what weapons adds: effects, as shared is already listed.
    // Shared adds nothing and effects adds textures. Going depth first would give weapons,
    // effects, textures, shared.
    EXPECT_EQ(manifest->GetAllDependencies("characters"), (Strings{"weapons", "shared", "effects", "textures"})) << "breadth first, each once";
    EXPECT_EQ(manifest->GetAllDependencies("effects"), (Strings{"textures"}));
    EXPECT_TRUE(manifest->GetAllDependencies("textures").empty());

    // An unknown name gives a default hash and empty lists, not an exception, so callers have to
    // tell this case apart themselves.
    EXPECT_EQ(manifest->GetAssetBundleHash("unknown"), Hash128());
    EXPECT_TRUE(manifest->GetDirectDependencies("unknown").empty());
    EXPECT_TRUE(manifest->GetAllDependencies("unknown").empty());
}

TEST_F(Manifests, CyclesEndAndNeverListTheBundleItself) {
    Ref<AssetBundleManifest> manifest =
        LoadManifest({Bundle("a", {"b"}), Bundle("b", {"c"}), Bundle("c", {"a", "b"}), Bundle("self", {"self", "a"})});
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->GetAllDependencies("a"), (Strings{"b", "c"}));
    EXPECT_EQ(manifest->GetAllDependencies("c"), (Strings{"a", "b"}));
    // Its reference to itself is skipped, a is taken, a leads to b and b to c. The names c leads
    // back to are already listed, so the walk ends.
    EXPECT_EQ(manifest->GetAllDependencies("self"), (Strings{"a", "b", "c"}));
    EXPECT_EQ(manifest->GetDirectDependencies("self"), (Strings{"self", "a"})) << "direct dependencies are as listed";
}

TEST(ManifestDocuments, ThatDoNotFitAreRefusedWithTheMember) {
    // Well formed, being 32 hexadecimal digits, so the cases that use it get past the hash check
    // and fail on the member they are about.
    const std::string hash = "\"" + std::string(32, 'a') + "\"";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"bundles": {}})", "m: bundles: expected an array"},
        {R"([])", "m: bundles: expected an array"},
        {R"({"bundles": [{"hash": )" + hash + "}]}", "m: bundles[0].name: expected a name"},
        {R"({"bundles": [{"name": "a", "hash": "abc"}]})", "m: bundles[0].hash: expected 32 hexadecimal digits"},
        {R"({"bundles": [{"name": "a", "hash": )" + hash + R"(}, {"name": "a", "hash": )" + hash + "}]}",
         "m: bundles[1].name: the bundle 'a' is listed twice"},
        {R"({"bundles": [{"name": "a", "hash": )" + hash + R"(, "dependencies": ["b"]}]})",
         "m: bundles[0].dependencies: the bundle 'b' is not listed in the manifest"},
        {R"({"bundles": [{"name": "a", "hash": )" + hash + R"(, "dependencies": [1]}]})",
         "m: bundles[0].dependencies: expected an array of bundle names"},
        {R"({"bundles": [{"name": "a", "hash": )" + hash + R"(, "size": -4}]})", "m: bundles[0].size: expected a whole number, 0 or more"},
    };
    // Each message starts with the name passed to Parse, here m, then gives the path of the
    // offending member with entries counted from 0.
    for (const auto& [json, message] : cases) {
        TestSupport::ExpectThrows<DataFileException>([&] { AssetBundleManifest::Parse(json, "m"); }, message);
    }
    // A bundle that depends on itself is accepted, since its name is listed. The size that comes
    // back is 10, the length of "bytes of a".
    const std::vector<Info> parsed = AssetBundleManifest::Parse(AssetBundleManifest::Write({Bundle("a", {"a"})}), "m");
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed[0].hash, BundleChecksum::ContentHash("bytes of a"));
    EXPECT_EQ(parsed[0].size, std::string("bytes of a").size());
}

} // namespace
