// The airport scene's rules for the camera controller and the ambient objects: each row breaks one
// thing in a copy of the committed scene and names the lines the rules must answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/simulation/AirportSceneEditing.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"

namespace {

using namespace AirportSceneTesting;

// Runs the scene rules over edited copies of the airport scene and once over the scene as
// committed. Each row of the table pairs an edit with the problem lines it should cause, and the
// parameterised test hands that row to ExpectProblems. The small accessors below find the camera's
// and the spawner's fields, so that a row only has to state its one change.
class CS_CamAmbientRules : public ::testing::TestWithParam<Row> {
protected:
    Engine::TestEngine engine;
};

TEST_P(CS_CamAmbientRules, NameWhatIsBrokenAndWhere) { ExpectProblems(GetParam()); }

// A plain TEST_F on the parameterised fixture: it runs once, outside the table, and must not call
// GetParam, as no row is set for it.
TEST_F(CS_CamAmbientRules, TheCommittedCameraAndAmbientObjectsKeepEveryRule) {
    // Only lines that mention one of these words fail the test; problems reported about other
    // areas of the scene are left to other tests.
    for (const std::string& problem : Problems(CommittedScene()))
        for (const char* part : {"CS_Cam", "MainCamera", "Interactables", "Spawn", "ambient", "Area"})
            EXPECT_EQ(problem.find(part), std::string::npos) << problem;
}

// Returns a reference into the scene passed in, so assigning through it edits that copy in place.
// The same holds for Spawner.
Json& Camera(Json& scene) { return Fields(Object(scene, "MainCamera"), "Game.CS_Cam"); }
Json& Spawner(Json& scene) { return Fields(Object(scene, "InteractiveElementSpawner"), "Game.CS_InteractiveElementSpawner"); }

// Has to stay above kRows, which builds its expected lines from it: globals in one source file are
// initialised from top to bottom.
const std::string kSpawner = "Airport/Interactables/InteractiveElementSpawner";

// Each row holds a name, an edit and the expected lines. Edits replace a value, erase a field or
// component, or move an object: parent 1 puts the spawner directly under Airport, as the path in
// its expected line shows. Erasing collider 0 of PigeonArea leaves it without one at x >= 0. One
// edit may cause several lines, as in the last row, where the bag lacks both the component and an
// animator controller.
const Row kRows[] = {
    {"a camera edge moved", [](Json& s) { Camera(s)["fMaxDiffX"] = 30; },
     {"Airport/MainCamera: CS_Cam.fMaxDiffX is 30, the airport is designed for 34.5"}},
    {"another basis width", [](Json& s) { Camera(s)["fBasisFustrumWidth"] = 53; },
     {"Airport/MainCamera: CS_Cam.fBasisFustrumWidth is 53, the airport is designed for 53.02331"}},
    {"the bus centre moved", [](Json& s) { Camera(s)["fMidOfBusDiff"] = -90; },
     {"Airport/MainCamera: CS_Cam.fMidOfBusDiff is -90, the airport is designed for -95"}},
    {"no camera controller", [](Json& s) { EraseComponent(Object(s, "MainCamera"), "Game.CS_Cam"); },
     {"Airport/MainCamera: the main camera has no camera controller (CS_Cam)"}},
    {"an orthographic camera", [](Json& s) { Fields(Object(s, "MainCamera"), "Engine.Camera")["orthographic"] = true; },
     {"Airport/MainCamera: the main camera is orthographic, the camera's limits need a perspective view"}},
    {"no bag area", [](Json& s) { Spawner(s).erase("BagArea"); }, {kSpawner + ": CS_InteractiveElementSpawner.BagArea is not set"}},
    {"no parent for the objects", [](Json& s) { Spawner(s).erase("ObjectParent"); },
     {kSpawner + ": CS_InteractiveElementSpawner.ObjectParent is not set"}},
    {"a spawner beside the interactables", [](Json& s) { Object(s, "InteractiveElementSpawner")["parent"] = 1; },
     {"Airport/InteractiveElementSpawner: the spawner is not under CS_Gamemanager.Interactables, it would run before the airport is set up"}},
    {"an area collider in the taps' way", [](Json& s) { ChildOf(s, "RubbishArea", "Departures")["layer"] = 0; },
     {"Airport/Interactables/SpawnAreas/RubbishArea/Departures: the area's collider is not on the layer \"Ignore Raycast\", taps would hit it"}},
    {"an area on the arrivals side only",
     [](Json& s) { Fields(Object(s, "PigeonArea"), "Game.CS_SpawnableAreas")["colliders"].erase(0); },
     {"Airport/Interactables/SpawnAreas/PigeonArea: the area has no collider on the departures side (x >= 0), nothing of its kind appears "
      "while the arrivals are locked"}},
    {"an area without colliders", [](Json& s) { Fields(Object(s, "BagArea"), "Game.CS_SpawnableAreas")["colliders"] = Json::array(); },
     {"Airport/Interactables/SpawnAreas/BagArea: the area has no colliders"}},
    {"no templates", [](Json& s) { Spawner(s)["ObjectArchetypes"] = Json::array(); },
     {kSpawner + ": CS_InteractiveElementSpawner.ObjectArchetypes is empty"}},
    {"a bag as an ambient object", [](Json& s) { Spawner(s)["ObjectArchetypes"] = Json::array({{{"asset", "Airport/BagBlue"}}}); },
     {"the ambient object template BagBlue: the root has no CS_InteractiveObject", "the ambient object template BagBlue: it has no animator controller"}},
};

// The test names come from the rows through RowName. GoogleTest needs them to be unique within the
// suite, so a new row needs a name of its own.
INSTANTIATE_TEST_SUITE_P(Broken, CS_CamAmbientRules, ::testing::ValuesIn(kRows), TestSupport::RowName{});

} // namespace
