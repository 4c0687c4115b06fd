// The authoring rules of the airport's menus (tests/content/AirportRules.h): a copy of the committed
// scene broken in one place names what is broken and the object's path.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "game/simulation/AirportSceneEditing.h"
#include "support/TestEngine.h"

namespace {

using namespace AirportSceneTesting;

// Checks the scene rules by damaging a copy of the committed scene and looking for the message
// that names the damage. Each row of the table pairs an edit with the problem it must cause, and
// the parameterised test runs once per row. The small lookup functions return references into the
// copy, so an edit made through them changes the scene that is then checked. The rows' indices and
// paths follow the committed scene, so a change of its order or names has to be carried over here.
struct MenuRuleRow {
    const char* name;
    std::function<void(Json&)> breakIt;
    // Written without the file name; the test puts `kFile` and a colon in front before it
    // compares.
    std::string problem;
};

class MenuRules : public ::testing::TestWithParam<MenuRuleRow> {
protected:
    Engine::TestEngine engine;
};

TEST_P(MenuRules, NameWhatIsBrokenAndWhere) {
    // Every row starts from its own copy, so one row's damage never reaches another.
    Json scene = CommittedScene();
    GetParam().breakIt(scene);
    const std::vector<std::string> problems = Problems(scene);
    // The message must match in full, but other problems may stand beside it, since one edit can
    // break several rules.
    EXPECT_NE(std::find(problems.begin(), problems.end(), kFile + ": " + GetParam().problem), problems.end())
        << testing::PrintToString(problems);
}

/// The object of that name under the object `parent` (by id).
Json& Under(Json& scene, const Json& parent, const std::string& name) {
    // Names such as "Upgrade1" repeat from cell to cell, so the parent's id is compared as well.
    // The result refers into the scene's own list: adding or removing objects while it is held
    // could leave it dangling.
    for (Json& object : scene["objects"])
        if (object.value("name", std::string()) == name && object.contains("parent") && object["parent"] == parent["id"]) return object;
    // A wrong name in a row stops that test with the name, rather than letting it edit some other
    // object.
    throw std::runtime_error("no object " + name);
}

Json& SecurityCell(Json& scene, const std::string& cell) { return Under(scene, Object(scene, "SecurityMenu"), cell); }

Json& Controller(Json& scene) { return Fields(Object(scene, "MenuController"), "Game.CS_UIManager"); }

// The list of calls the engine button makes when clicked. Rows redirect its first entry or empty
// it.
Json& Click(Json& object) { return Fields(object, "Engine.UI.Button")["m_OnClick"]["persistentCalls"]; }

// Indices are positions in the committed scene: erasing entry 5 of `Menus` removes the menu of
// BUS, and erasing entry 1 of a cell's two buttons leaves "1 buttons for 2 upgrade kinds".
const MenuRuleRow kRows[] = {
    {"a purchase button bound to another",
     [](Json& s) {
         Json& cell = SecurityCell(s, "Cell1");
         Click(Under(s, Under(s, cell, "Upgrade1"), "Content"))[0]["target"]["ref"] = Under(s, cell, "Upgrade2")["id"];
     },
     "Airport/PopUpCanvas/PopUpMenuParent/SecurityMenu/Cell1/Upgrade1/Content: the engine button does not call its purchase button's "
     "ButtonPressed"},
    {"a button calling nothing", [](Json& s) { Click(Object(s, "GemButton")) = Json::array(); },
     "Airport/TabCanvas/GemButton: the button's onClick calls nothing"},
    {"another hidden distance", [](Json& s) { Fields(Object(s, "PopUpMenuParent"), "Game.CS_DragUp")["Dist"] = 1000; },
     "Airport/PopUpCanvas/PopUpMenuParent: CS_DragUp.Dist is 1000, the panel hides 1211 below its place"},
    {"a zone without its menu", [](Json& s) { Controller(s)["Menus"].erase(5); },
     "Airport/MenuController: CS_UIManager.Menus holds 0 menus of the zone BUS, the game needs one"},
    {"a zone without its tab", [](Json& s) { Controller(s)["tabs"].erase(1); },
     "Airport/MenuController: CS_UIManager.tabs holds 0 tabs of the zone INPUT, the game needs one"},
    {"no blocker", [](Json& s) { Controller(s).erase("NoClose"); }, "Airport/MenuController: CS_UIManager.NoClose is not set"},
    {"a cell short of buttons", [](Json& s) { Fields(SecurityCell(s, "Cell2"), "Game.MuliCell")["buttons"].erase(1); },
     "Airport/PopUpCanvas/PopUpMenuParent/SecurityMenu/Cell2: MuliCell.buttons holds 1 buttons for 2 upgrade kinds"},
    {"a lane without its cell", [](Json& s) { Fields(Object(s, "PassportMenu"), "Game.PopUpMenu")["Cells"].erase(2); },
     "Airport/PopUpCanvas/PopUpMenuParent/PassportMenu: PopUpMenu.Cells holds 2 cells, the zone OUTPUT has 3 lanes"},
    {"no row template", [](Json& s) { Controller(s).erase("ButtonArchetype"); }, "Airport/MenuController: CS_UIManager.ButtonArchetype is not set"},
    {"a flag without its sprite", [](Json& s) { Controller(s)["Flags"][3].erase("Image"); },
     "Airport/MenuController: CS_UIManager.Flags entry 3 needs a name and a sprite"},
    {"a world flag without its name", [](Json& s) { Fields(Object(s, "WorldMenu"), "Game.WorldMenu")["Flags"][1]["sName"] = ""; },
     "Airport/PopUpCanvas/PopUpMenuParent/WorldMenu: WorldMenu.Flags entry 1 needs a name and a sprite"},
    {"a gem item without its picture", [](Json& s) { Fields(Object(s, "GemMenu"), "Game.CS_HCManager")["Images"].erase(7); },
     "Airport/GemMenu: CS_HCManager.Images holds no picture of hc_baggagevalue"},
    {"a tab without its badge", [](Json& s) { Fields(Object(s, "BusTab"), "Game.TabCell").erase("Number"); },
     "Airport/TabCanvas/BusTab: TabCell.Number is not set"},
};

INSTANTIATE_TEST_SUITE_P(Broken, MenuRules, ::testing::ValuesIn(kRows), [](const auto& info) {
    // GoogleTest accepts only letters, digits and underscores in these names, so "no blocker"
    // becomes "no_blocker". Names must still differ from each other after the change.
    std::string name = info.param.name;
    // The cast matters because isalnum is undefined for a negative char.
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

} // namespace
