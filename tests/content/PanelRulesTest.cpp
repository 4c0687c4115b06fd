// The panel rules (content/PanelRules.h) on broken copies of the idle main menu's scene and storage:
// each row breaks one rule and expects exactly the line that names it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/PanelRules.h"
#include "support/ParamName.h"
#include "support/TemporaryFolder.h"
#include "support/TestData.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Strings = std::vector<std::string>;

// The assets folder sits beside the parent of the test data folder: two levels up, then down into
// "assets".
fs::path Assets() { return TestSupport::TestData().parent_path().parent_path() / "assets"; }

// The first class is looked for in the primary storage, the listed one across the secondary
// storages.
const ContentRules::PanelRow idleRow{"uiscene_idle", "Template.UiDataPanelIdleMainMenu", {"Template.UiDataPanelIdleMainMenuExperiment"}};

// Json::parse throws here when the file is missing or malformed, so a bad fixture stops the test.
// ReadJson in the rules returns a null or discarded value instead.
Json Read(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}
// The stream is flushed and closed when it goes out of scope on return, so the rules read a
// complete file afterwards.
void Write(const fs::path& file, const Json& json) {
    std::ofstream out(file);
    out << json.dump(1);
}

/// The UiPanel component of the scene, the main record and its fields.
Json& PanelFields(Json& scene) { return scene["objects"][0]["components"][0]["fields"]; }
// Returns a reference into `data`, so a row's edit lands in the document that is later written
// back. The entry is found by its key, and the record is taken to be the first node in it.
Json& MainRecord(Json& data) {
    for (Json& entry : data["fields"]["mapEntryList"])
        if (entry["key"] == "UiDataPanelIdleMainMenu") return entry["value"][0];
    throw std::runtime_error("no record");
}

// `breakIt` edits the parsed scene and storage in memory. `expected` is the whole answer in the
// order PanelProblems gives it, so an extra or missing line fails the row too.
struct PanelRuleRow {
    const char* name;
    std::function<void(Json& scene, Json& data)> breakIt;
    Strings expected;
};

// Each test works on its own copy under a temporary folder that takes the place of the assets
// root, so the edits never touch the authored files.
class PanelRulesTest : public ::testing::TestWithParam<PanelRuleRow> {
protected:
    void SetUp() override {
        fs::create_directories(folder / "scenes");
        fs::create_directories(folder / "resources");
        fs::copy(Assets() / "scenes" / "uiscene_idle.scene.json", folder / "scenes" / "uiscene_idle.scene.json");
        // The copy is recursive because listed nodes have files in subfolders, such as
        // nodes/multiplierTimer.json, which ReadStorage opens.
        fs::copy(Assets() / "resources" / "uiscene_idle", folder / "resources" / "uiscene_idle", fs::copy_options::recursive);
    }
    Engine::TestEngine engine;
    TestSupport::TemporaryFolder folder;
};

// The baseline for the table: a problem in the authored files would show up here as well as in the
// rows. It is a TEST_F because it needs no parameter.
TEST_F(PanelRulesTest, TheAuthoredCopyKeepsEveryRule) { EXPECT_EQ(ContentRules::PanelProblems(folder.Path(), idleRow), Strings{}); }

TEST_P(PanelRulesTest, NamesTheBrokenRule) {
    const fs::path sceneFile = folder / "scenes" / "uiscene_idle.scene.json";
    const fs::path dataFile = folder / "resources" / "uiscene_idle" / "PanelData.json";
    Json scene = Read(sceneFile);
    Json data = Read(dataFile);
    GetParam().breakIt(scene, data);
    Write(sceneFile, scene);
    Write(dataFile, data);
    EXPECT_EQ(ContentRules::PanelProblems(folder.Path(), idleRow), GetParam().expected);
}

// The rules build shown paths from a fixed "assets/" prefix, not from the folder they are given,
// so these match although the files are in a temporary folder.
const std::string sceneShown = "assets/scenes/uiscene_idle.scene.json";
const std::string dataShown = "assets/resources/uiscene_idle/PanelData.json";

// One edit can break two rules: emptying secondaryDataStorageList leaves the field unset and also
// leaves no storage to search, hence two lines. An erased panel field reads as null, so it gives
// the same "is not set" line as a null one.
INSTANTIATE_TEST_SUITE_P(
    Table, PanelRulesTest,
    ::testing::Values(
        PanelRuleRow{"unset panel reference", [](Json& scene, Json&) { PanelFields(scene)["eventSystem"] = nullptr; },
                     {sceneShown + ": UiPanel.eventSystem is not set"}},
        PanelRuleRow{"empty panel list", [](Json& scene, Json&) { PanelFields(scene)["occluders"] = Json::array(); },
                     {sceneShown + ": UiPanel.occluders is not set"}},
        PanelRuleRow{"missing panel field", [](Json& scene, Json&) { PanelFields(scene).erase("legacyRaycasters"); },
                     {sceneShown + ": UiPanel.legacyRaycasters is not set"}},
        PanelRuleRow{"two records",
                     [](Json&, Json& data) {
                         // The copied node raises the count to 2, and CheckRecords returns before
                         // checking members, so only the count is reported.
                         for (Json& entry : data["fields"]["mapEntryList"])
                             if (entry["key"] == "UiDataPanelIdleMainMenu") entry["value"].push_back(entry["value"][0]);
                     },
                     {dataShown + ": 2 nodes of Template.UiDataPanelIdleMainMenu, expected exactly one"}},
        PanelRuleRow{"no experiment record",
                     [](Json& scene, Json&) { PanelFields(scene)["secondaryDataStorageList"] = Json::array(); },
                     {sceneShown + ": UiPanel.secondaryDataStorageList is not set",
                      sceneShown + " (secondary storages): 0 nodes of Template.UiDataPanelIdleMainMenuExperiment, expected exactly one"}},
        PanelRuleRow{"member not authored", [](Json&, Json& data) { MainRecord(data)["fields"].erase("closeMenuButton"); },
                     {dataShown + ": UiDataPanelIdleMainMenu.closeMenuButton is not authored"}},
        PanelRuleRow{"nested member null", [](Json&, Json& data) { MainRecord(data)["fields"]["levelUp"]["collectButton"] = nullptr; },
                     {dataShown + ": UiDataPanelIdleMainMenu.levelUp.collectButton is null"}},
        PanelRuleRow{"null in a sprite list", [](Json&, Json& data) { MainRecord(data)["fields"]["worldSpriteList"][2] = nullptr; },
                     {dataShown + ": UiDataPanelIdleMainMenu.worldSpriteList[2] is null"}},
        PanelRuleRow{"node not in the map",
                     [](Json&, Json& data) {
                         // The record goes on naming the timer while the map stops listing it,
                         // which is the mismatch CheckValue reports.
                         for (Json& entry : data["fields"]["mapEntryList"])
                             if (entry["key"] == "UiDataStorageNodeTimer") {
                                 Json kept = Json::array();
                                 // The nodes are const here, so indexing does not add a missing
                                 // key: each node under this map key must have an "asset" member.
                                 for (const Json& node : entry["value"])
                                     if (node["asset"] != "uiscene_idle/nodes/multiplierTimer") kept.push_back(node);
                                 // Replaced only after the loop, which iterates over this same
                                 // array.
                                 entry["value"] = kept;
                             }
                     },
                     {dataShown + ": UiDataPanelIdleMainMenu.multiplierTimer names uiscene_idle/nodes/multiplierTimer, which the storage's map does not list"}}),
    TestSupport::RowName{});

} // namespace
