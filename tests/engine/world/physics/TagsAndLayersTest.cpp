/*
 * Checks the project's layer and tag names, first as a plain test engine provides them, then as
 * read from a settings file written into a temporary assets folder. A table row puts one bad
 * member into that JSON file, and the request through TagsAndLayers::Current() must throw an error
 * naming the file, the member and the reason. The order matters: engine first, then the folder's
 * content, then Resources::Initialise, and only then the request that reads the settings.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/DataFileException.h"
#include "engine/world/physics/LayerMask.h"
#include "engine/world/physics/TagsAndLayers.h"
#include "support/ExpectThrow.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"

namespace {

using Engine::LayerMask;
using Engine::TagsAndLayers;

TEST(TagsAndLayers, TheProjectNamesItsLayersAndTags) {
    Engine::TestEngine engine;
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("RenderTexture"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1); // unnamed layers are not found by the empty name
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    // 32 is one past the last layer. It gives the same empty text as the unnamed layer 3, so a
    // caller can't tell the two apart by the result.
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    // The unknown name adds no bit and raises no error: 32 for UI plus 256 for RenderTexture gives
    // 288.
    EXPECT_EQ(LayerMask::GetMask({"UI", "RenderTexture", "Nowhere"}), (1 << 5) | (1 << 8));
    EXPECT_TRUE(LayerMask(LayerMask::GetMask({"UI"})).Contains(5));
    // A mask of -1 has all its bits set, so the false answer has to come from the layer number
    // being out of range.
    EXPECT_FALSE(LayerMask(-1).Contains(32));
    EXPECT_TRUE(TagsAndLayers::Current()->HasTag("MainCamera"));
}

// Builds the JSON array text for the "layers" member: Layers(3) gives ["Default", "", ""]. The
// second argument lands at index 5, so it has no effect when count is 5 or less, and it is
// inserted without escaping.
std::string Layers(int count, const std::string& fifth = "UI") {
    std::string text = "[";
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += ", ";
        text += i == 0 ? "\"Default\"" : i == 5 ? "\"" + fifth + "\"" : "\"\"";
    }
    return text + "]";
}

// One bad settings file and its expected error. The fields text is pasted between the braces of
// "fields", so it must be valid JSON members; an empty reason means that only file and member are
// compared.
struct AuthoringRow {
    const char* name;
    std::string fields;
    std::string member;
    std::string reason;
};

class TagsAndLayersAuthoring : public ::testing::TestWithParam<AuthoringRow> {};

TEST_P(TagsAndLayersAuthoring, ErrorNamesTheFileAndTheMember) {
    const AuthoringRow& row = GetParam();
    Engine::TestEngine engine;
    TestSupport::TemporaryFolder folder;
    std::filesystem::create_directories(folder / "resources" / "ProjectSettings");
    // The stream is a temporary, so it closes and flushes at the end of this statement, before
    // Initialise looks at the folder.
    std::ofstream(folder / "resources" / "ProjectSettings" / "TagsAndLayers.json")
        << "{\"class\": \"Engine.TagsAndLayers\", \"fields\": {" << row.fields << "}}";
    Engine::Resources::Initialise(folder.Path());
    const auto files = Engine::Resources::Index().FindResource(TagsAndLayers::kResourcePath);
    // Stops the test here if the file isn't found, because front() on an empty result is
    // undefined.
    ASSERT_EQ(files.size(), 1u);
    const std::string file = Engine::Resources::Index().Label(*files.front());
    EXPECT_TRUE(file.ends_with("resources/ProjectSettings/TagsAndLayers.json")) << file;
    if (row.reason.empty()) {
        try {
            TagsAndLayers::Current();
            // Without this line a call that throws nothing would leave the row passing.
            ADD_FAILURE() << "no error";
        } catch (const Engine::DataFileException& error) {
            EXPECT_EQ(error.File(), file);
            EXPECT_EQ(error.Where(), row.member);
        }
        return;
    }
    TestSupport::ExpectThrows<Engine::DataFileException>([] { TagsAndLayers::Current(); },
                                                         file + ": " + row.member + ": " + row.reason);
}

// A valid tag list, so the rows that use it can fail only through their layers.
const std::string kTags = "\"tags\": [\"Untagged\", \"MainCamera\"]";

// Two rows show more than their names say. LayerThatIsNoName also has far too few layers, yet the
// error is for layers[0], so a member's type is checked before the count. LayerNamedTwice has
// "Default" at 0 and 5, and the later one is blamed; the many empty names beside it are not
// duplicates.
INSTANTIATE_TEST_SUITE_P(
    Table, TagsAndLayersAuthoring,
    ::testing::Values(
        AuthoringRow{"TooFewLayers", kTags + ", \"layers\": " + Layers(31), "Engine.TagsAndLayers.layers",
                     "expected 32 layer names (\"\" for an unnamed layer), found 31"},
        AuthoringRow{"NoLayersAtAll", kTags, "Engine.TagsAndLayers.layers", "expected 32 layer names (\"\" for an unnamed layer), found 0"},
        AuthoringRow{"LayerNamedTwice", kTags + ", \"layers\": " + Layers(32, "Default"), "Engine.TagsAndLayers.layers[5]",
                     "the name \"Default\" is already layer 0"},
        AuthoringRow{"TagNamedTwice", "\"tags\": [\"Untagged\", \"MainCamera\", \"Untagged\"], \"layers\": " + Layers(32),
                     "Engine.TagsAndLayers.tags[2]", "the tag \"Untagged\" is already tags[0]"},
        AuthoringRow{"EmptyTag", "\"tags\": [\"Untagged\", \"\", \"MainCamera\"], \"layers\": " + Layers(32),
                     "Engine.TagsAndLayers.tags[1]", "a tag needs a name"},
        AuthoringRow{"MainCameraMissing", "\"tags\": [\"Untagged\"], \"layers\": " + Layers(32), "Engine.TagsAndLayers.tags",
                     "the tag \"MainCamera\" is missing"},
        // The data-file reader's own check of the member's type (its reason is its own).
        AuthoringRow{"LayerThatIsNoName", kTags + ", \"layers\": [5]", "Engine.TagsAndLayers.layers[0]", ""}),
    [](const ::testing::TestParamInfo<AuthoringRow>& info) { return std::string(info.param.name); });

// The folder holds no settings file at all, so there is no data file to blame and the error is an
// InvalidOperationException that names the assets root instead.
TEST(TagsAndLayers, MissingSettingsNameTheAssetsFolder) {
    Engine::TestEngine engine;
    TestSupport::TemporaryFolder folder;
    std::filesystem::create_directories(folder / "resources");
    Engine::Resources::Initialise(folder.Path());
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [] { LayerMask::NameToLayer("UI"); },
        "The project settings ProjectSettings/TagsAndLayers are missing from the assets folder " +
            Engine::Resources::Index().Root().string() + ".");
}

} // namespace
