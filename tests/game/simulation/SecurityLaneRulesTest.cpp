// The airport scene's rules for the security lanes: each row breaks one part of a lane in a copy of
// the committed scene and names the line the rules must answer.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/simulation/AirportSceneEditing.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"

namespace {

using namespace AirportSceneTesting;

/// The id of the lane of that name.
int LaneId(const Json& scene, const std::string& lane) {
    // The first object with the name wins, wherever it sits in the scene. An object without a name
    // reads as an empty string, so it is passed over instead of making the lookup throw.
    for (const Json& object : scene["objects"])
        if (object.value("name", std::string()) == lane) return object["id"].get<int>();
    throw std::runtime_error("no lane " + lane);
}

/// The position in the object list of the lane's child of that name.
std::size_t ChildIndex(const Json& scene, const std::string& lane, const std::string& name) {
    // Children such as Timer or Body carry the same name in more than one lane, so a match needs
    // both the name and the lane's id as parent. An object without a parent reads as -1.
    const int parent = LaneId(scene, lane);
    const Json& objects = scene["objects"];
    for (std::size_t index = 0; index < objects.size(); ++index)
        if (objects[index].value("name", std::string()) == name && objects[index].value("parent", -1) == parent) return index;
    throw std::runtime_error("no " + name + " in " + lane);
}
// The reference points into the scene's object array, so inserting or erasing objects makes it
// invalid.
Json& Child(Json& scene, const std::string& lane, const std::string& name) { return scene["objects"][ChildIndex(scene, lane, name)]; }

// Returned by reference so that a row can erase a field in the scene itself. An object with the
// right name but no such component doesn't end the search; the throw comes once every object has
// been tried.
Json& LaneFields(Json& scene, const std::string& lane) {
    for (Json& object : scene["objects"])
        if (object.value("name", std::string()) == lane)
            for (Json& entry : object["components"])
                if (entry["class"] == "Game.CheckInService") return entry["fields"];
    throw std::runtime_error("no lane " + lane);
}

class SecurityLaneRules : public ::testing::TestWithParam<Row> {
protected:
    Engine::TestEngine engine;
};

TEST_P(SecurityLaneRules, NameWhatIsBrokenAndWhere) { ExpectProblems(GetParam()); }

// Only lines that mention Security count here; a problem elsewhere in the scene does not fail this
// test.
TEST_F(SecurityLaneRules, TheCommittedLanesKeepEveryRule) {
    for (const std::string& problem : Problems(CommittedScene()))
        EXPECT_EQ(problem.find("Security"), std::string::npos) << problem;
}

// One edit can call for several lines: with the body's animator gone, the Timer's becomes the
// lane's first, so that row expects both answers.
const Row kRows[] = {
    {"no upgrade particles", [](Json& s) { LaneFields(s, "SecurityLane1").erase("UpgradeParticles"); },
     {"Airport/Security/SecurityLane1: CheckInService.UpgradeParticles is not set"}},
    {"no unlock marker", [](Json& s) { LaneFields(s, "SecurityLane3").erase("ClickToUnlockObject"); },
     {"Airport/Security/SecurityLane3: CheckInService.ClickToUnlockObject is not set"}},
    {"a timer without its canvas group", [](Json& s) { EraseComponent(Child(s, "SecurityLane1", "Timer"), "Engine.UI.CanvasGroup"); },
     {"Airport/Security/SecurityLane1/Timer: the lane's timer has no canvas group to carry its alpha"}},
    {"a body without an animator", [](Json& s) { EraseComponent(Child(s, "SecurityLane2", "Body"), "Engine.Animator"); },
     {"Airport/Security/SecurityLane2/Body: the lane's body (CheckInService.Object) has no animator",
      "Airport/Security/SecurityLane2: the lane's first animator is on Airport/Security/SecurityLane2/Timer, not on its body "
      "Airport/Security/SecurityLane2/Body"}},
    {"the attendant before the body",
     [](Json& s) {
         // Taken by value, because the erase below would leave a reference dangling. The copy
         // keeps its id and parent, so it is still this lane's child after the move.
         Json attendant = Child(s, "SecurityLane1", "Attendant");
         Json& objects = s["objects"];
         objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(ChildIndex(s, "SecurityLane1", "Attendant")));
         // QueuePath is looked up after the erase, since removing an object shifts those behind it
         // down by one. With the attendant at 5 and QueuePath at 8, the right place to insert is
         // 7.
         objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(ChildIndex(s, "SecurityLane1", "QueuePath")), attendant);
     },
     {"Airport/Security/SecurityLane1: the lane's first animator is on Airport/Security/SecurityLane1/Attendant, not on its body "
      "Airport/Security/SecurityLane1/Body",
      "Airport/Security/SecurityLane1/Attendant: the animator driven as CheckInService.anim has no parameter \"level\""}},
};

// The row names contain spaces, which gtest does not accept in test names, so a name generator is
// passed.
INSTANTIATE_TEST_SUITE_P(Broken, SecurityLaneRules, ::testing::ValuesIn(kRows), TestSupport::RowName{});

} // namespace
