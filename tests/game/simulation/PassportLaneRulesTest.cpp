// The airport scene's rules for the passport lanes (tests/content/AirportRules.h): each row breaks one
// thing a lane relies on in a copy of the committed scene and names the line the rules must answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/AirportRules.h"
#include "game/simulation/AirportSceneEditing.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/SceneRegistry.h"
#include "support/ParamName.h"
#include "support/TestData.h"
#include "support/TestEngine.h"

namespace {

using namespace AirportSceneTesting;

/// The first passport lane (PassportBooth1, id 113) and its children 114 to 122.
Json& Lane(Json& scene) {
    for (Json& entry : ById(scene, 113)["components"])
        if (entry["class"] == "Game.PassportPaths") return entry["fields"];
    throw std::runtime_error("no passport lane");
}

struct PassportRuleRow {
    std::string name;
    std::function<void(Json&)> breakIt;
    std::string problem;
};

class PassportLaneRulesTest : public ::testing::TestWithParam<PassportRuleRow> {
protected:
    Engine::TestEngine engine;
};

TEST_P(PassportLaneRulesTest, NameWhatIsBrokenAndWhere) {
    Json scene = CommittedScene();
    GetParam().breakIt(scene);
    const std::vector<std::string> problems = Problems(scene);
    EXPECT_NE(std::find(problems.begin(), problems.end(), kFile + ": " + GetParam().problem), problems.end())
        << testing::PrintToString(problems);
}

TEST_F(PassportLaneRulesTest, CommittedLanesKeepEveryRule) {
    std::vector<std::string> passport;
    for (const std::string& problem : Problems(CommittedScene()))
        if (problem.find("Passport") != std::string::npos) passport.push_back(problem);
    EXPECT_EQ(passport, std::vector<std::string>{});
}

const std::string kLane = "Airport/Passport/PassportBooth1";

INSTANTIATE_TEST_SUITE_P(
    Broken, PassportLaneRulesTest,
    ::testing::Values(
        PassportRuleRow{"body unset", [](Json& s) { Lane(s).erase("Object"); }, kLane + ": PassportPaths.Object is not set"},
        PassportRuleRow{"unlock marker unset", [](Json& s) { Lane(s).erase("ClickToUnlockObject"); },
                        kLane + ": PassportPaths.ClickToUnlockObject is not set"},
        PassportRuleRow{"particles unset", [](Json& s) { Lane(s).erase("UpgradeParticles"); },
                        kLane + ": PassportPaths.UpgradeParticles is not set"},
        PassportRuleRow{"body without animator", [](Json& s) { ById(s, 115)["components"] = Json::array(); },
                        kLane + "/QueueStand/StandAnimator: the lane's first animator is not on its body (" + kLane + "/Body)"},
        PassportRuleRow{"body with another controller",
                        [](Json& s) {
                            ById(s, 115)["components"][0]["fields"]["runtimeAnimatorController"]["asset"] =
                                "animation/airport_security_lane.controller.json";
                        },
                        kLane + "/Body: the animator driven as PassportPaths.anim has no parameter \"LightingOn\""},
        PassportRuleRow{"queue stand without animator", [](Json& s) { ById(s, 118)["components"] = Json::array(); },
                        kLane + "/QueueStand: the queue stand has no animator"}),
    TestSupport::RowName{});

} // namespace
