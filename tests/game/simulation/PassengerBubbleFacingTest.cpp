// The passenger templates' emotion bubble keeps the director's facing through its rotation
// constraint, whichever way the passenger turns; the airport rules name a passenger template
// without one.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "game/simulation/AirportSceneEditing.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "support/TestEngine.h"

namespace {

using Engine::Quaternion;
using Engine::Ref;

// The parameter is the asset path of a passenger template, so the same turn check runs once per
// template, with a fresh engine each time.
class PassengerBubbleFacing : public ::testing::TestWithParam<const char*> {
protected:
    Engine::TestEngine engine;
};

TEST_P(PassengerBubbleFacing, BubbleKeepsTheDirectorsFacingWhileThePassengerTurns) {
    // The airport stands at a yaw of 30 degrees, not 0, so a bubble that simply kept the world's
    // zero rotation would also fail.
    const Ref<Engine::SceneObject> airport = Engine::SceneObject::Create("Airport");
    airport->transform()->SetRotation(Quaternion::Euler(0.0f, 30.0f, 0.0f));
    airport->AddComponent<Game::CS_Gamemanager>();
    const Ref<Engine::SceneObjectTemplate> archetype = Engine::Resources::Load<Engine::SceneObjectTemplate>(GetParam());
    ASSERT_TRUE(archetype);
    const Ref<Engine::SceneObject> object = Engine::Resources::Instantiate(archetype);
    const Ref<Game::CS_People> person = object->GetComponent<Game::CS_People>();
    ASSERT_TRUE(person && person->EmojiCanvas);
    const Ref<Engine::Transform> bubble = person->EmojiCanvas->transform();

    // No turn equals the director's 30 degrees: a bubble that just took over the passenger's
    // rotation would be off by 30, 60 and 170 degrees.
    for (const float turn : {0.0f, 90.0f, 200.0f}) {
        object->transform()->SetRotation(Quaternion::Euler(0.0f, turn, 0.0f));
        // The bubble is corrected during a frame, so one step must pass between turning the
        // passenger and reading the angle.
        Engine::Application::Step(1.0 / 60.0);
        EXPECT_LT(Quaternion::Angle(bubble->rotation(), airport->transform()->rotation()), 0.01f) << "turned to " << turn;
    }
}

// Test names may not contain a slash, so the folder is cut off: "Airport/PassengerA" becomes
// "PassengerA".
INSTANTIATE_TEST_SUITE_P(Templates, PassengerBubbleFacing, ::testing::Values("Airport/PassengerA", "Airport/PassengerB", "Airport/PassengerC"),
                         [](const auto& info) { return std::string(info.param).substr(std::string("Airport/").size()); });

TEST(PassengerBubbleRule, NamesAPassengerTemplateWithoutARotationConstraint) {
    using namespace AirportSceneTesting;
    const std::string missing = kFile + ": the passenger template BagBlue: the passenger has no rotation constraint";
    {
        // The inner block ends this engine before the next one is created. The committed scene
        // must be free of the complaint first, or finding it later would prove nothing about the
        // edit.
        Engine::TestEngine engine;
        const std::vector<std::string> committed = Problems(CommittedScene());
        EXPECT_TRUE(std::none_of(committed.begin(), committed.end(),
                                 [](const std::string& p) { return p.find("rotation constraint") != std::string::npos; }))
            << testing::PrintToString(committed);
    }
    Engine::TestEngine engine;
    Json scene = CommittedScene();
    // The whole list is replaced by one entry, a bag template in the place of a passenger.
    Fields(Object(scene, "Airport"), "Game.CS_Gamemanager")["personArchetype"] = Json::array({{{"asset", "Airport/BagBlue"}}});
    const std::vector<std::string> problems = Problems(scene);
    // The line must match in full, but other problems caused by the same edit may stand beside it.
    EXPECT_NE(std::find(problems.begin(), problems.end(), missing), problems.end()) << testing::PrintToString(problems);
}

} // namespace
