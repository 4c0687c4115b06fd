// The airport scene rules for the carousel stages and the plane display: each row breaks one thing
// in a copy of the committed scene and names the line the rules must answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/simulation/AirportSceneEditing.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"

namespace {

using namespace AirportSceneTesting;

class CarouselPlaneAirportRules : public ::testing::TestWithParam<Row> {
protected:
    Engine::TestEngine engine;
};
TEST_P(CarouselPlaneAirportRules, NameWhatIsBrokenAndWhere) { ExpectProblems(GetParam()); }

const Row kRows[] = {
    {"a stage without its tap glow", [](Json& s) { Fields(Object(s, "Stage1"), "Game.CS_CarouselUpgrade").erase("TapVFX"); },
     {"Airport/Carousel/Stage1: the stage has no tap glow (CS_CarouselUpgrade.TapVFX)"}},
    {"a stage no larger than the one before", [](Json& s) { Fields(Object(s, "Stage2"), "Game.CS_CarouselUpgrade")["iMaxBags"] = 7; },
     {"Airport/Carousel/Stage2: the stage takes 7 bags, not more than the stage before (7)"}},
    {"a pick-up point out of reach of its belt",
     [](Json& s) { ChildOf(s, "PickUpSpots", "Spot0")["transform"]["position"] = Json::array({4.157, 0, 1.722}); },
     {"Airport/Carousel/Stage0/PickUpSpots/Spot0: the pick-up point lies 1.5 from the stage's belt; a waiting passenger touches bags within 0.5"}},
    {"a plane without its seat filler", [](Json& s) { Fields(Object(s, "Plane"), "Game.CS_Plane").erase("SeatFiller"); },
     {"Airport/Plane: the plane has no seat filler (CS_Plane.SeatFiller)"}},
};

INSTANTIATE_TEST_SUITE_P(Broken, CarouselPlaneAirportRules, ::testing::ValuesIn(kRows), TestSupport::RowName{});

} // namespace
