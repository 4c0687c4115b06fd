// The airport scene's rules for the tap areas and the area manager: each row breaks one thing in a
// copy of the committed scene and names the line the rules must answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/AirportRules.h"
#include "game/simulation/AirportSceneEditing.h"
#include "support/TestEngine.h"

namespace {

using namespace AirportSceneTesting;

// One broken scene: the name becomes part of the test's name, breakIt edits the scene in place,
// and problem is the expected line without its leading file name.
struct TapAreaRow {
    const char* name;
    std::function<void(Json&)> breakIt;
    std::string problem;
};

class TapAreaRules : public ::testing::TestWithParam<TapAreaRow> {
protected:
    Engine::TestEngine engine;
};

// The expected line must match a whole problem, with the file name and a colon put in front, but
// other problems may stand beside it. Erasing BUS3, for instance, breaks both the count and the
// lane's own rule, and two rows check one line each.
TEST_P(TapAreaRules, NameWhatIsBrokenAndWhere) {
    Json scene = CommittedScene();
    GetParam().breakIt(scene);
    const std::vector<std::string> problems = Problems(scene);
    EXPECT_NE(std::find(problems.begin(), problems.end(), kFile + ": " + GetParam().problem), problems.end())
        << testing::PrintToString(problems);
}

// A plain test with its own engine, so it runs once and not per row. Comparing with an empty list
// makes a failure print the problems found.
TEST(TapAreaRulesCommitted, TheCommittedSceneKeepsThem) {
    Engine::TestEngine engine;
    const std::vector<std::string> problems = Problems(CommittedScene());
    EXPECT_EQ(problems, std::vector<std::string>{});
}

/// Takes the area's component off its object and out of the area manager's list.
void EraseArea(Json& scene, const std::string& name, const char* list) {
    // Only the component goes; the object stays in the scene, so its id can still be read below to
    // find the manager's entry.
    EraseComponent(ChildOf(scene, "TapAreas", name), "Game.CS_TapAreas");
    Json& entries = Fields(Object(scene, "TapAreas"), "Game.CS_AreaManager")[list];
    const Json id = ChildOf(scene, "TapAreas", name)["id"];
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if ((*it)["ref"] == id) {
            // Erasing invalidates the iterator, so the function returns at once. Just the first
            // entry that refers to the object is removed.
            entries.erase(it);
            return;
        }
}

// A reference into the scene, so an assignment in a row changes the scene that is then checked.
Json& Area(Json& scene, const std::string& name) { return Fields(ChildOf(scene, "TapAreas", name), "Game.CS_TapAreas"); }

// The row with two areas for one lane relabels PLANES instead of adding an object, so the count
// stays at 12. It sets the zone as well, because a zone that doesn't fit its area is a problem of
// its own.
const TapAreaRow kRows[] = {
    {"an area missing", [](Json& s) { EraseArea(s, "BUS3", "Buses"); }, "the scene holds 11 tap areas (CS_TapAreas), the menus need exactly 12"},
    {"its lane has no area", [](Json& s) { EraseArea(s, "BUS3", "Buses"); }, "no tap area for the area BUS3"},
    {"two areas for one lane", [](Json& s) { Area(s, "PLANES")["area"] = "SECURITY2"; Area(s, "PLANES")["zone"] = "INPUT"; },
     "2 tap areas for the area SECURITY2, one is used"},
    {"a first lane not preset", [](Json& s) { Area(s, "SECURITY1").erase("bUnlocked"); },
     "Airport/TapAreas/SECURITY1: CS_TapAreas.bUnlocked is not preset on SECURITY1; without it no lane of its kind ever opens"},
    {"a paid lane preset", [](Json& s) { Area(s, "PASSPORT2")["bUnlocked"] = true; },
     "Airport/TapAreas/PASSPORT2: CS_TapAreas.bUnlocked is preset on PASSPORT2; only SECURITY1, PASSPORT1 and BUS1 open without payment"},
    {"the wrong lane", [](Json& s) { Area(s, "SECURITY2")["checkIn"]["ref"] = Object(s, "SecurityLane3")["id"]; },
     "Airport/TapAreas/SECURITY2: CS_TapAreas.checkIn is Airport/Security/SecurityLane3, the area's lane is Airport/Security/SecurityLane2"},
    {"no lane", [](Json& s) { Area(s, "PASSPORT3").erase("passport"); }, "Airport/TapAreas/PASSPORT3: CS_TapAreas.passport is not set"},
    {"the wrong zone", [](Json& s) { Area(s, "BUS2")["zone"] = "OUTPUT"; },
     "Airport/TapAreas/BUS2: CS_TapAreas.zone is OUTPUT, the area BUS2 belongs to BUS"},
    {"no carousel", [](Json& s) { Area(s, "BAGGAGE").erase("baggageClaim"); },
     "Airport/TapAreas/BAGGAGE: CS_TapAreas.baggageClaim is not the director's carousel"},
    {"no tap box", [](Json& s) { EraseComponent(ChildOf(s, "TapAreas", "BUS1"), "Engine.BoxCollider"); },
     "Airport/TapAreas/BUS1: the tap area has no box collider"},
    {"lanes out of order",
     [](Json& s) {
         Json& list = Fields(Object(s, "TapAreas"), "Game.CS_AreaManager")["Passport"];
         // The entries stay complete and only their order changes, to PASSPORT2, PASSPORT1,
         // PASSPORT3, so it is the order rule that has to answer.
         std::swap(list[0], list[1]);
     },
     "Airport/TapAreas: CS_AreaManager.Passport must list the areas PASSPORT1, PASSPORT2, PASSPORT3 in lane order"},
    {"no area manager", [](Json& s) { EraseComponent(Object(s, "TapAreas"), "Game.CS_AreaManager"); },
     "the scene holds 0 area managers (CS_AreaManager), the game needs exactly one"},
};

// Turns "no tap box" into "no_tap_box", as gtest allows only letters, digits and underscores.
// Names must still differ after the replacement. The cast is needed because isalnum is undefined
// for negative char values.
INSTANTIATE_TEST_SUITE_P(Broken, TapAreaRules, ::testing::ValuesIn(kRows), [](const auto& info) {
    std::string name = info.param.name;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

} // namespace
