// The airport scene's authoring rules (tests/content/AirportRules.h) catch what the simulation would
// trip over: each row breaks one thing in a copy of the committed scene and names the line the rules
// must answer. The committed scene itself keeps every rule (the content check).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/simulation/AirportSceneEditing.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"

namespace {

using namespace AirportSceneTesting;

// Breaks the airport scene in one way per row, from the director's lists and distances to paths,
// lanes, booths and templates, and checks that the authoring rules answer with the expected line.
// The rows supply a label, an edit of the scene's JSON and the expected lines, and one test body
// passes them to ExpectProblems. Edits to the director's own fields go through a shared helper.
class AirportRules : public ::testing::TestWithParam<Row> {
protected:
    Engine::TestEngine engine;
};

TEST_P(AirportRules, NameWhatIsBrokenAndWhere) { ExpectProblems(GetParam()); }

// Returns a reference into the scene passed in, so assignments and erasures through it change that
// copy directly.
Json& Director(Json& scene) { return Fields(Object(scene, "Airport"), "Game.CS_Gamemanager"); }

// Values sit just past a limit where the rule is numeric: a gate at 23.5 needs 24.5 on a path that
// ends at 23, a passport booth at 4 lies before the queue head at 4.1, and a bus booth at 3 before
// the head at 3.3. Transform positions are relative to the parent, so moving the detector to (0,
// 0, 2) is reported as (8, 0, 2). The renamed path is looked up by its old name but reported under
// its new one.
const Row kRows[] = {
    {"four hall points",
     [](Json& s) {
         // Bound by reference, since erasing from a copy would leave the scene intact. Keeping the
         // first four entries puts the list one below the minimum of five, however many the scene
         // has.
         auto& points = Director(s)["NavPositions"];
         points.erase(points.begin() + 4, points.end());
     },
     {"Airport: CS_Gamemanager.NavPositions holds 4 entries, the game needs at least 5 hall points"}},
    {"an environment short", [](Json& s) { Director(s)["Environments"].erase(4); },
     {"Airport: CS_Gamemanager.Environments holds 4 entries, the game needs one per world"}},
    {"no passenger template", [](Json& s) { Director(s)["personArchetype"] = Json::array(); },
     {"Airport: CS_Gamemanager.personArchetype holds 0 entries, the game needs at least 1"}},
    {"no departure board", [](Json& s) { Director(s).erase("DepartureBoard"); }, {"Airport: CS_Gamemanager.DepartureBoard is not set"}},
    {"detector moved", [](Json& s) { Director(s)["fMetalDetectorPosition"] = 4.5; },
     {"Airport: CS_Gamemanager.fMetalDetectorPosition is 4.5, the code relies on 5"}},
    {"gate at the end of the path", [](Json& s) { Director(s)["fEndOfDepartueQueue"] = 23.5; },
     {"Airport/DeparturePath: the gate (CS_Gamemanager.fEndOfDepartueQueue 23.5) needs one more position after it on a path that ends at 23"}},
    {"arrival path renamed", [](Json& s) { Object(s, "ArrivalMain")["name"] = "ArrivalDoor"; },
     {"Airport/ArrivalDoor: the arrival path is named \"ArrivalDoor\", passengers know it by \"ArrivalMain\""}},
    {"a security lane on the arrivals side", [](Json& s) { Object(s, "SecurityLane2")["transform"]["position"] = {-30, 0, 0}; },
     {"Airport/Security/SecurityLane2/QueuePath: position 0 lies at x = -30, departures are at x >= 0"}},
    {"a passport lane short",
     [](Json& s) { Fields(Object(s, "Passport"), "Game.CS_PassportOffice")["CheckInPaths"].erase(2); },
     {"Airport/Passport: CS_PassportOffice.CheckInPaths holds 2 lanes, the airport has 3"}},
    {"a passport head past its booth",
     [](Json& s) { Fields(Object(s, "PassportBooth1"), "Game.PassportPaths")["fBoothPos"] = 4.0; },
     {"Airport/Passport/PassportBooth1: the head of the queue at capacity 8 (4.1) is not before the booth (4)"}},
    {"a metal detector beside its place", [](Json& s) { Object(s, "MetalDetector")["transform"]["position"] = {0, 0, 2}; },
     {"Airport/Security/SecurityLane1/Body/MetalDetector: stands at (8, 0, 2), not at the queue path's position 5 (8, 0, 4)"}},
    {"a bus booth before the head of its queue",
     [](Json& s) { Fields(Object(s, "BusLane1"), "Game.CS_BusService")["fBoothPos"] = 3.0; },
     {"Airport/BusTerminal/BusLane1: the booth (3) is not between the head of the queue (3.3) and the queue path's end (6)"}},
    {"a hall point off the floor", [](Json& s) { Object(s, "HallPoint0")["transform"]["position"] = {60, 0, -18}; },
     {"Airport/DepartureHall/NavPositions/HallPoint0: the hall point at (60, 0, -18) is on no navigation surface"}},
    {"a bag template as the passenger", [](Json& s) { Director(s)["personArchetype"] = Json::array({{{"asset", "Airport/BagBlue"}}}); },
     {"the passenger template BagBlue: the root has no CS_People"}},
};

// ValuesIn takes the whole array, so a new case needs only another entry in kRows, with a label
// not yet used there.
INSTANTIATE_TEST_SUITE_P(Broken, AirportRules, ::testing::ValuesIn(kRows), TestSupport::RowName{});

} // namespace
