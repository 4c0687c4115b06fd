// The airport scene's rules for the passport lanes (tests/content/AirportRules.h): each row breaks one
// thing a lane relies on in a copy of the committed scene and names the line the rules must answer.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/simulation/AirportSceneEditing.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"

namespace {

using namespace AirportSceneTesting;

/// The first passport lane (PassportBooth1, id 113) and its children 114 to 122.
Json& Lane(Json& scene) {
    // Returns a reference into the scene itself, so an edit through it changes the copy that is
    // then checked. A scene without the component throws, so a row cannot pass or fail on an edit
    // that never happened.
    for (Json& entry : ById(scene, 113)["components"])
        if (entry["class"] == "Game.PassportPaths") return entry["fields"];
    throw std::runtime_error("no passport lane");
}

// Each row holds a name, an edit of the scene and the lines expected after it. The engine is a
// member, so every test starts with its own.
class PassportLaneRulesTest : public ::testing::TestWithParam<Row> {
protected:
    Engine::TestEngine engine;
};

TEST_P(PassportLaneRulesTest, NameWhatIsBrokenAndWhere) { ExpectProblems(GetParam()); }

// This test has no parameter and must not call GetParam, although it shares the fixture with the
// rows.
TEST_F(PassportLaneRulesTest, CommittedLanesKeepEveryRule) {
    std::vector<std::string> passport;
    for (const std::string& problem : Problems(CommittedScene()))
        if (problem.find("Passport") != std::string::npos) passport.push_back(problem);
    // Comparing with an empty list, rather than checking a count, prints the offending lines on
    // failure.
    EXPECT_EQ(passport, std::vector<std::string>{});
}

// Path of the lane that the rows edit; every expected line starts with it.
const std::string kLane = "Airport/Passport/PassportBooth1";

// Object 115 is the lane's body. With its components emptied, the search for the lane's first
// animator goes on to the one under the queue stand, which is why that row expects a line naming
// StandAnimator and not the body.
INSTANTIATE_TEST_SUITE_P(
    Broken, PassportLaneRulesTest,
    ::testing::Values(
        Row{"body unset", [](Json& s) { Lane(s).erase("Object"); }, {kLane + ": PassportPaths.Object is not set"}},
        Row{"unlock marker unset", [](Json& s) { Lane(s).erase("ClickToUnlockObject"); },
            {kLane + ": PassportPaths.ClickToUnlockObject is not set"}},
        Row{"particles unset", [](Json& s) { Lane(s).erase("UpgradeParticles"); },
            {kLane + ": PassportPaths.UpgradeParticles is not set"}},
        Row{"body without animator", [](Json& s) { ById(s, 115)["components"] = Json::array(); },
            {kLane + "/QueueStand/StandAnimator: the lane's first animator is not on its body (" + kLane + "/Body)"}},
        Row{"body with another controller",
            [](Json& s) {
                // The animator stays in place and only its controller changes, so the complaint is
                // about the missing parameter, not a missing component.
                ById(s, 115)["components"][0]["fields"]["runtimeAnimatorController"]["asset"] =
                    "animation/airport_security_lane.controller.json";
            },
            {kLane + "/Body: the animator driven as PassportPaths.anim has no parameter \"LightingOn\""}},
        Row{"queue stand without animator", [](Json& s) { ById(s, 118)["components"] = Json::array(); },
            {kLane + "/QueueStand: the queue stand has no animator"}}),
    TestSupport::RowName{});

} // namespace
