// The airport scene's rules for the bus lanes: each row breaks one thing the lanes, their buses or
// the terminal drive in a copy of the committed scene and names the line the rules must answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/simulation/AirportSceneEditing.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"

namespace {

using namespace AirportSceneTesting;

// Breaks the bus part of the airport scene in one way per row and checks that the authoring rules
// report the expected line, starting with the path of the object at fault. A row holds a label, an
// edit applied to the scene's JSON, and the expected lines; the single test body hands it to
// ExpectProblems.
class AirportBusRules : public ::testing::TestWithParam<Row> {
protected:
    Engine::TestEngine engine;
};

TEST_P(AirportBusRules, NameWhatIsBrokenAndWhere) { ExpectProblems(GetParam()); }

// The animator rows swap in another controller rather than removing it, so the complaint is about
// a missing state or parameter, not an unset field. The two rows for Bus make the same edit but
// name different lines: a row lists the line it is about, not everything its edit causes.
const Row kRows[] = {
    {"no upgrade particles", [](Json& s) { Fields(Object(s, "BusLane2"), "Game.CS_BusService").erase("UpgradeParticles"); },
     {"Airport/BusTerminal/BusLane2: CS_BusService.UpgradeParticles is not set"}},
    {"a bus without its stop",
     [](Json& s) { Fields(Object(s, "Bus"), "Engine.Animator")["runtimeAnimatorController"] = {{"asset", "animation/airport_bus_lane.controller.json"}}; },
     {"Airport/BusTerminal/BusLane1/Bus: the bus's animator has no state \"AtPort\" on layer 0"}},
    {"a bus that cannot arrive",
     [](Json& s) { Fields(Object(s, "Bus"), "Engine.Animator")["runtimeAnimatorController"] = {{"asset", "animation/airport_bus_lane.controller.json"}}; },
     {"Airport/BusTerminal/BusLane1/Bus: the animator driven as CS_Bus.anim has no parameter \"arrive\""}},
    {"a lane body without its level",
     [](Json& s) { Fields(ChildOf(s, "BusLane3", "Body"), "Engine.Animator")["runtimeAnimatorController"] = {{"asset", "animation/airport_attendant.controller.json"}}; },
     {"Airport/BusTerminal/BusLane3/Body: the animator driven as CS_BusService.anim has no parameter \"OfficerAppear\""}},
    {"a terminal that cannot dance",
     [](Json& s) { Fields(Object(s, "BusTerminal"), "Engine.Animator")["runtimeAnimatorController"] = {{"asset", "animation/airport_attendant.controller.json"}}; },
     {"Airport/BusTerminal: the animator driven as CS_BusSystem.anim has no parameter \"BusRV\""}},
};

INSTANTIATE_TEST_SUITE_P(Broken, AirportBusRules, ::testing::ValuesIn(kRows), TestSupport::RowName{});

} // namespace
