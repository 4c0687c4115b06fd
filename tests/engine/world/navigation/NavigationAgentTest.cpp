/*
 * Drives navigation agents over a floor with a rectangular hole and checks where they are after a
 * given number of fixed-length frames. The tests build an engine first, then usually a surface,
 * then an agent, set a destination and step the application. Positions and speeds follow from
 * speed, acceleration and frame time, so the expected values are plain arithmetic. The later tests
 * cover how an agent gains and loses its place on the mesh, through moves, warps, disabling and
 * surfaces that come or go.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "engine/world/navigation/NavigationAgent.h"
#include "engine/world/navigation/NavigationMesh.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"
#include "NavigationTestSupport.h"

namespace {

using namespace Engine;
using NavigationTesting::FloorWithHole;
using NavigationTesting::MakeAgent;
using NavigationTesting::MakeSurface;
using NavigationTesting::Near;

// The hole spans x 4 to 6 and z 3 to 7. Its edge is walkable and paths run along it, so the bounds
// are drawn in by 0.0001 to keep rounding from counting as a step inside.
bool InsideHole(const Vector3& p) { return p.x > 4.0001f && p.x < 5.9999f && p.z > 3.0001f && p.z < 6.9999f; }

TEST(NavigationAgent, WalksRoundAHoleToItsDestinationAtItsSpeed) {
    TestEngine engine;
    MakeSurface(FloorWithHole());
    Ref<NavigationAgent> agent = MakeAgent({4.5f, 0, 1});
    agent->SetSpeed(2);
    agent->SetAcceleration(1000);  // full speed within the first frame
    // With braking off the speed stays at 2 up to the end, which the even 0.2 per frame below
    // depends on.
    agent->SetAutoBraking(false);
    ASSERT_TRUE(agent->isOnMesh());

    const Vector3 goal{4.5f, 0, 9};
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavigationPathStatus::Complete);
    // The shorter way round is past the hole's left corners.
    const std::vector<Vector3> corners = agent->path().corners;
    // Must hold before the corners are indexed.
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_TRUE(Near(corners[0], {4.5f, 0, 1}));
    EXPECT_TRUE(Near(corners[1], {4, 0, 3}));
    EXPECT_TRUE(Near(corners[2], {4, 0, 7}));
    EXPECT_TRUE(Near(corners[3], goal));
    // From (4.5, 1) to the corner (4, 3) is 0.5 across and 2 up, about 2.06, so the whole path is
    // about 8.12. Round the right side the legs would be 2.5 each, 9 in all.
    const float leg = std::sqrt(0.25f + 4.0f);
    const float length = 2 * leg + 4;
    EXPECT_NEAR(agent->remainingDistance(), length, 1e-4f);
    EXPECT_TRUE(Near(agent->destination(), goal));

    // 0.1 s frames: 0.2 along the path each.
    for (int frame = 1; frame <= 20; ++frame) {
        Application::Step(0.1);
        EXPECT_NEAR(agent->remainingDistance(), length - 0.2f * static_cast<float>(frame), 1e-4f) << "frame " << frame;
        EXPECT_FALSE(InsideHole(agent->nextPosition())) << "frame " << frame;
    }
    // 4 along: past the first corner, 4 - leg up the hole's left side.
    EXPECT_TRUE(Near(agent->nextPosition(), {4, 0, 3 + (4 - leg)}));
    EXPECT_TRUE(Near(agent->transform()->position(), agent->nextPosition()));
    EXPECT_TRUE(Near(agent->velocity(), {0, 0, 2}));

    // About 4.12 remain, 20.6 steps of 0.2, so 21 frames. The last needs only part of its step,
    // and the agent must land on the goal without overshooting.
    const int framesToGo = static_cast<int>(std::ceil((length - 4) / 0.2f));
    for (int frame = 0; frame < framesToGo; ++frame) {
        Application::Step(0.1);
        EXPECT_FALSE(InsideHole(agent->nextPosition()));
    }
    EXPECT_TRUE(Near(agent->nextPosition(), goal));
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 0.0f);
    // One more frame, because the velocity only falls to zero after the frame that arrives. The
    // finished path is kept.
    Application::Step(0.1);
    EXPECT_TRUE(Near(agent->velocity(), Vector3::zero()));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_TRUE(Application::Errors().empty());
}

struct EndRow {
    const char* name;
    bool autoBraking;
    float stoppingDistance;
    // The distance still to go once the agent has stopped, which equals the stopping distance in
    // these rows.
    float remainingAtRest;
};

TEST(NavigationAgent, StopsAtTheEndOrItsStoppingDistanceShortOfIt) {
    const EndRow rows[] = {
        {"BrakingToTheEnd", true, 0.0f, 0.0f},
        {"BrakingShort", true, 1.5f, 1.5f},
        {"FullSpeedToTheEnd", false, 0.0f, 0.0f},
        {"FullSpeedShort", false, 1.5f, 1.5f},
    };
    for (const EndRow& row : rows) {
        SCOPED_TRACE(row.name);
        TestEngine engine;
        MakeSurface(FloorWithHole());
        Ref<NavigationAgent> agent = MakeAgent({1, 0, 1});
        agent->SetAutoBraking(row.autoBraking);
        agent->SetStoppingDistance(row.stoppingDistance);
        ASSERT_TRUE(agent->SetDestination({9, 0, 1}));
        float fastest = 0;
        int frames = 0;
        // The agent starts with zero velocity, so the first frame is let through before rest ends
        // the loop. The cap of 200 frames, 10 seconds, keeps an agent that does not settle from
        // hanging the test.
        for (; frames < 200 && (frames == 0 || agent->velocity().sqrMagnitude() > 0); ++frames) {
            Application::Step(0.05);
            fastest = std::max(fastest, agent->velocity().magnitude());
        }
        EXPECT_LT(frames, 200) << "it never came to rest";
        EXPECT_NEAR(agent->remainingDistance(), row.remainingAtRest, 1e-3f);
        // The route is straight along x, so stopping 1.5 short of 9 means x 7.5.
        EXPECT_TRUE(Near(agent->nextPosition(), {9 - row.remainingAtRest, 0, 1}, 1e-3f));
        EXPECT_NEAR(fastest, 3.5f, 1e-4f);  // the default speed, reached on the way
    }
}

TEST(NavigationAgent, SpeedsUpAtItsAcceleration) {
    TestEngine engine;
    MakeSurface(FloorWithHole());
    Ref<NavigationAgent> agent = MakeAgent({1, 0, 1});
    agent->SetAcceleration(4);
    ASSERT_TRUE(agent->SetDestination({9, 0, 1}));
    // An acceleration of 4 over 0.25 s adds 1 per frame; the fourth frame would reach 4 but is
    // capped at the default speed of 3.5. At most 3.25 of the 8 units are covered, too little for
    // braking to begin.
    const float expected[] = {1.0f, 2.0f, 3.0f, 3.5f, 3.5f};
    for (float speed : expected) {
        Application::Step(0.25);
        EXPECT_NEAR(agent->velocity().magnitude(), speed, 1e-4f);
    }
}

TEST(NavigationAgent, StandsOffTheMeshUntilGroundComesWithinReach) {
    TestEngine engine;
    // There is no surface yet. The floor added later starts at z 0, so the agent stands 1.5 short
    // of it, which is within its reach.
    Ref<NavigationAgent> agent = MakeAgent({5, 0, -1.5f});
    EXPECT_FALSE(agent->isOnMesh());
    EXPECT_FALSE(agent->SetDestination({5, 0, 9}));
    EXPECT_FALSE(agent->hasPath());

    // The floor arrives later (a scene object made after the agent): the agent takes its place then.
    MakeSurface(FloorWithHole());
    Application::Step(0.1);
    EXPECT_TRUE(agent->isOnMesh());
    EXPECT_TRUE(Near(agent->nextPosition(), {5, 0, 0}));
    EXPECT_TRUE(Near(agent->transform()->position(), {5, 0, 0}));

    // Moved by other code beyond reach: off the mesh, path dropped.
    ASSERT_TRUE(agent->SetDestination({9, 0, 1}));
    // The floor ends at z 10, so this is 20 away. The agent must leave the object where it was put
    // and not pull it back.
    agent->transform()->SetPosition({5, 0, 30});
    Application::Step(0.1);
    EXPECT_FALSE(agent->isOnMesh());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_TRUE(Near(agent->transform()->position(), {5, 0, 30}));
    EXPECT_TRUE(Near(agent->nextPosition(), {5, 0, 30}));

    // Moved back onto the ground: on the mesh again where it was put.
    agent->transform()->SetPosition({2, 0, 2});
    // No frame runs between the move and this call, so SetDestination has to notice the new
    // position itself and start the path there.
    ASSERT_TRUE(agent->SetDestination({9, 0, 1}));
    EXPECT_TRUE(Near(agent->path().corners.front(), {2, 0, 2}));

    // Disabled: off the mesh, path dropped, refuses destinations.
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnMesh());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->SetDestination({9, 0, 1}));
}

TEST(NavigationAgent, KeepsWalkingTowardsItsDestinationWhenItsObjectIsMoved) {
    TestEngine engine;
    MakeSurface(FloorWithHole());
    Ref<NavigationAgent> agent = MakeAgent({1, 0, 1});
    agent->SetAcceleration(1000);
    agent->SetAutoBraking(false);
    ASSERT_TRUE(agent->SetDestination({9, 0, 1}));
    // Set directly on the transform with no Warp, so the agent only learns of it during the next
    // step. The new spot is on the ground, so the destination survives.
    agent->transform()->SetPosition({1, 0, 9});
    Application::Step(0.1);
    // The path is found again from where the object was put.
    EXPECT_TRUE(agent->isOnMesh());
    EXPECT_TRUE(Near(agent->destination(), {9, 0, 1}));
    // The corners keep the whole path from where it was found, while the remaining distance has
    // already lost one frame at full speed, 3.5 * 0.1 = 0.35.
    EXPECT_NEAR(agent->path().Length(), agent->remainingDistance() + 3.5f * 0.1f, 1e-3f);
    EXPECT_TRUE(Near(agent->path().corners.front(), {1, 0, 9}));
}

TEST(NavigationAgent, WarpPlacesItAtOnceAndDropsItsPath) {
    TestEngine engine;
    MakeSurface(FloorWithHole());
    Ref<NavigationAgent> agent = MakeAgent({1, 0, 1});
    ASSERT_TRUE(agent->SetDestination({9, 0, 9}));

    // The target is 1 above the floor, and the agent is placed on the ground below it, at y 0.
    EXPECT_TRUE(agent->Warp({8, 1, 8}));
    EXPECT_TRUE(Near(agent->nextPosition(), {8, 0, 8}));
    EXPECT_TRUE(Near(agent->transform()->position(), {8, 0, 8}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 0.0f);
    // With the path dropped, the destination reads as the agent's own position instead of the old
    // goal.
    EXPECT_TRUE(Near(agent->destination(), {8, 0, 8}));

    // No ground within reach: nothing changes.
    EXPECT_FALSE(agent->Warp({5, 0, 25}));
    EXPECT_TRUE(Near(agent->nextPosition(), {8, 0, 8}));
    EXPECT_TRUE(agent->isOnMesh());
    // A position that is not a number is refused by the return value, not by an exception.
    EXPECT_FALSE(agent->Warp({std::nanf(""), 0, 0}));
    EXPECT_FALSE(agent->SetDestination({std::nanf(""), 0, 0}));
}

TEST(NavigationAgent, RefusesNegativeAndNonFiniteAmounts) {
    TestEngine engine;
    Ref<NavigationAgent> agent = MakeAgent({0, 0, 0});
    // NaN is listed because it compares false with everything, so a test for less than zero would
    // let it through.
    const float bad[] = {-1.0f, std::nanf(""), INFINITY};
    for (float value : bad) {
        TestSupport::ExpectThrows<ArgumentOutOfRangeException>([&] { agent->SetSpeed(value); },
                                                               "The speed must be a finite number, 0 or more.", "value");
        TestSupport::ExpectThrows<ArgumentOutOfRangeException>([&] { agent->SetAcceleration(value); },
                                                               "The acceleration must be a finite number, 0 or more.", "value");
        TestSupport::ExpectThrows<ArgumentOutOfRangeException>(
            [&] { agent->SetStoppingDistance(value); }, "The stopping distance must be a finite number, 0 or more.", "value");
    }
    // The refused values left the defaults untouched.
    EXPECT_FLOAT_EQ(agent->speed(), 3.5f);
    EXPECT_FLOAT_EQ(agent->acceleration(), 8.0f);
    EXPECT_FLOAT_EQ(agent->stoppingDistance(), 0.0f);
}

TEST(NavigationAgent, ASurfaceGoingAwayTakesTheAgentsOffTheMesh) {
    TestEngine engine;
    Ref<NavigationSurface> surface = MakeSurface(FloorWithHole());
    Ref<NavigationAgent> agent = MakeAgent({1, 0, 1});
    ASSERT_TRUE(agent->SetDestination({9, 0, 9}));
    // The surface is only deactivated at first; the agent finds its ground gone during the
    // following frame. Destroying the object afterwards must not raise an error in an agent that
    // has lost its mesh.
    surface->sceneObject()->SetActive(false);
    Application::Step(0.1);
    EXPECT_FALSE(agent->isOnMesh());
    EXPECT_FALSE(agent->hasPath());
    Object::Destroy(surface->sceneObject());
    Application::Step(0.1);
    EXPECT_TRUE(NavigationMesh::Surfaces().empty());
    EXPECT_TRUE(Application::Errors().empty());
}

} // namespace
