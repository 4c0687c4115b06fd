/*
 * Checks a smooth path on its own and then a cart that rides it. The path tests read positions,
 * tangents and orientations straight from the path, while the cart tests let the engine step
 * frames and compare the cart's path position, its transform and the calls of its end event.
 * Positions count waypoints, not distance: each leg is one unit long, so speed is in legs per
 * second. Every test makes its TestEngine before any scene object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "engine/world/paths/PathCart.h"
#include "engine/world/paths/SmoothPath.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"

namespace {

using namespace Engine;

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance &&
        std::abs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
                                         << ", " << expected.y << ", " << expected.z << ")";
}

// Each waypoint is a point relative to the path's object and a roll in degrees.
Ref<SmoothPath> MakePath(std::vector<SmoothPath::Waypoint> waypoints, const Vector3& position = Vector3::zero(), const char* name = "Path") {
    Ref<SceneObject> object = SceneObject::Create(name);
    object->transform()->SetPosition(position);
    Ref<SmoothPath> path = object->AddComponent<SmoothPath>();
    path->SetWaypoints(std::move(waypoints));
    return path;
}

// The cart has its path and speed before the first frame is stepped, so every later step already
// rides.
Ref<PathCart> MakeCart(const Ref<SplinePath>& path, float speed) {
    Ref<PathCart> cart = SceneObject::Create("Rider")->AddComponent<PathCart>();
    cart->SetPath(path);
    cart->SetSpeed(speed);
    return cart;
}

TEST(SmoothPath, PassesThroughItsWaypointsInPathUnits) {
    TestEngine engine;
    // The object stands at x 10, so the waypoint (4, 0, 4) is expected at (14, 0, 4).
    Ref<SmoothPath> path = MakePath({{{0, 0, 0}, 0}, {{0, 0, 4}, 0}, {{4, 0, 4}, 90}}, {10, 0, 0});
    EXPECT_FLOAT_EQ(path->MinPosition(), 0.0f);
    EXPECT_FLOAT_EQ(path->MaxPosition(), 2.0f);
    EXPECT_TRUE(Near(path->EvaluatePosition(0), {10, 0, 0}));
    EXPECT_TRUE(Near(path->EvaluatePosition(1), {10, 0, 4}));
    EXPECT_TRUE(Near(path->EvaluatePosition(2), {14, 0, 4}));
    // Outside the range: the ends.
    EXPECT_TRUE(Near(path->EvaluatePosition(-3), {10, 0, 0}));
    EXPECT_TRUE(Near(path->EvaluatePosition(7), {14, 0, 4}));
    EXPECT_FLOAT_EQ(path->ClampPosition(2.5f), 2.0f);
    // NaN has no nearest end, so the path settles it at the start of the range.
    EXPECT_FLOAT_EQ(path->ClampPosition(std::nanf("")), 0.0f);
    // Smooth at the middle waypoint: the direction there is halfway between the legs.
    const Vector3 tangent = path->EvaluateTangent(1).normalized();
    // The legs run along +z and then +x, and their sum (1, 0, 1) gives the middle direction.
    EXPECT_TRUE(Near(tangent, Vector3{1, 0, 1}.normalized()));
    // The first leg bows outwards (away from the turn) between its waypoints.
    EXPECT_LT(path->EvaluatePosition(0.5f).x, 10.0f);
    // Facing along the path, rolled as the waypoints say.
    EXPECT_TRUE(Near(path->EvaluateOrientation(0) * Vector3::forward(), {0, 0, 1}));
    EXPECT_TRUE(Near(path->EvaluateOrientation(0) * Vector3::up(), {0, 1, 0}));
    EXPECT_TRUE(Near(path->EvaluateOrientation(2) * Vector3::forward(), {1, 0, 0}));
    // The roll of 90 turns about the forward axis, here +x, and carries up from +y to +z.
    EXPECT_TRUE(Near(path->EvaluateOrientation(2) * Vector3::up(), {0, 0, 1}, 1e-3f));
}

TEST(SmoothPath, AShortPathIsItsPointOrItsObject) {
    TestEngine engine;
    // With no waypoints, every position evaluates to the object's own place.
    Ref<SmoothPath> none = MakePath({}, {3, 0, 3});
    EXPECT_FLOAT_EQ(none->MaxPosition(), 0.0f);
    EXPECT_TRUE(Near(none->EvaluatePosition(1), {3, 0, 3}));
    Ref<SmoothPath> one = MakePath({{{1, 2, 3}, 0}});
    EXPECT_FLOAT_EQ(one->MaxPosition(), 0.0f);
    EXPECT_TRUE(Near(one->EvaluatePosition(0), {1, 2, 3}));
    // A single point has no direction, so the tangent is zero and must not be normalized.
    EXPECT_TRUE(Near(one->EvaluateTangent(0), Vector3::zero()));
    Ref<SmoothPath> two = MakePath({{{0, 0, 0}, 0}, {{0, 0, 2}, 0}});
    // Two waypoints make a straight, evenly ridden leg: a quarter of its length 2 is z 0.5.
    EXPECT_TRUE(Near(two->EvaluatePosition(0.25f), {0, 0, 0.5f}));
}

TEST(PathCart, ReachesTheEndOfAThreeWaypointPathAfterLengthOverSpeedAndStops) {
    TestEngine engine;
    Ref<SmoothPath> path = MakePath({{{0, 0, 0}, 0}, {{0, 0, 3}, 0}, {{3, 0, 3}, 0}});
    Ref<PathCart> cart = MakeCart(path, 0.5f);
    int reached = 0;
    Ref<PathCart> told;
    // The handler writes to locals by reference, so frames may only be stepped while they are in
    // scope.
    cart->ReachedEnd() += [&](Ref<PathCart> which) {
        ++reached;
        told = which;
    };
    // 2 path units at 0.5 per second: 4 seconds, 16 frames of 0.25 s.
    for (int frame = 1; frame <= 15; ++frame) {
        Application::Step(0.25);
        // One frame adds 0.5 * 0.25 = 0.125. That fraction is exact in binary, so the sum does not
        // drift: frame 15 stands at 1.875, just short of the end.
        EXPECT_FLOAT_EQ(cart->position(), 0.125f * static_cast<float>(frame));
        EXPECT_FALSE(cart->IsAtEnd());
    }
    EXPECT_EQ(reached, 0);
    Application::Step(0.25);
    EXPECT_FLOAT_EQ(cart->position(), 2.0f);
    EXPECT_TRUE(cart->IsAtEnd());
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(told == cart);
    EXPECT_TRUE(Near(cart->transform()->position(), {3, 0, 3}));
    EXPECT_TRUE(Near(cart->transform()->forward(), {1, 0, 0}));

    // It stays at the end, keeping its speed, and tells once.
    Application::RunFrames(8, 0.25);
    EXPECT_FLOAT_EQ(cart->position(), 2.0f);
    EXPECT_FLOAT_EQ(cart->speed(), 0.5f);
    EXPECT_EQ(reached, 1);

    // Moved back along its path, it rides on and tells again at the end.
    cart->SetPosition(1.5f);
    // Setting the position moves the object at once, without waiting for a frame.
    EXPECT_TRUE(Near(cart->transform()->position(), path->EvaluatePosition(1.5f)));
    // From 1.5 the remaining 0.5 takes exactly 4 frames of 0.125.
    Application::RunFrames(4, 0.25);
    EXPECT_EQ(reached, 2);
}

TEST(PathCart, RidingBackwardEndsAtTheStart) {
    TestEngine engine;
    Ref<SmoothPath> path = MakePath({{{0, 0, 0}, 0}, {{0, 0, 3}, 0}, {{3, 0, 3}, 0}});
    // A negative speed rides towards the start, which then counts as the end for IsAtEnd and
    // ReachedEnd.
    Ref<PathCart> cart = MakeCart(path, -1.0f);
    cart->SetPosition(1.0f);
    int reached = 0;
    cart->ReachedEnd() += [&](Ref<PathCart>) { ++reached; };
    Application::RunFrames(3, 0.25);
    EXPECT_FLOAT_EQ(cart->position(), 0.25f);
    // The first of these frames uses up the remaining 0.25. The other two must neither pass below
    // 0 nor raise the event again.
    Application::RunFrames(3, 0.25);
    EXPECT_FLOAT_EQ(cart->position(), 0.0f);
    EXPECT_TRUE(cart->IsAtEnd());
    EXPECT_EQ(reached, 1);
}

TEST(PathCart, MovesItsObjectOnlyWhileEnabledOnALivePath) {
    TestEngine engine;
    Ref<SmoothPath> path = MakePath({{{0, 0, 0}, 0}, {{0, 0, 3}, 0}});
    Ref<PathCart> cart = MakeCart(path, 1.0f);
    cart->SetEnabled(false);
    cart->transform()->SetPosition({7, 7, 7});
    // While disabled the cart records the new position, but it neither moves its object nor
    // advances with the frames.
    cart->SetPosition(0.5f);
    Application::RunFrames(2, 0.25);
    EXPECT_TRUE(Near(cart->transform()->position(), {7, 7, 7}));
    EXPECT_FLOAT_EQ(cart->position(), 0.5f);
    // Enabled again: placed at once, then rides.
    cart->SetEnabled(true);
    // Position 0.5 on a leg of length 3 is z 1.5, reached before any frame has run.
    EXPECT_TRUE(Near(cart->transform()->position(), {0, 0, 1.5f}));
    Application::Step(0.25);
    EXPECT_FLOAT_EQ(cart->position(), 0.75f);

    // A new path clamps the position to its range; a destroyed one leaves the cart standing.
    Ref<SmoothPath> shorter = MakePath({{{5, 0, 0}, 0}, {{5, 0, 1}, 0}}, Vector3::zero(), "Short");
    cart->SetPosition(0.75f);
    cart->SetPath(shorter);
    // The shorter path still covers 0..1, as range follows the number of waypoints and not the
    // length, so 0.75 fits.
    EXPECT_FLOAT_EQ(cart->position(), 0.75f);
    // A single waypoint has the range 0..0, which forces the position to 0.
    cart->SetPath(MakePath({{{5, 0, 0}, 0}}, Vector3::zero(), "Point"));
    EXPECT_FLOAT_EQ(cart->position(), 0.0f);
    Object::DestroyImmediate(cart->path()->sceneObject());
    // A frame with the path destroyed must change nothing and report no error.
    Application::Step(0.25);
    EXPECT_FLOAT_EQ(cart->position(), 0.0f);
    EXPECT_TRUE(Application::Errors().empty());
}

TEST(PathCart, AHandlerMayDestroyTheCartsObjectAtTheEnd) {
    TestEngine engine;
    Ref<SmoothPath> path = MakePath({{{0, 0, 0}, 0}, {{0, 0, 1}, 0}});
    Ref<PathCart> cart = MakeCart(path, 4.0f);
    // At speed 4 one frame of 0.25 covers the whole leg, so the handler runs inside the cart's own
    // update. The cart must get through the rest of that update with its object marked for
    // destruction.
    cart->ReachedEnd() += [](Ref<PathCart> which) { Object::Destroy(which->sceneObject()); };
    Application::Step(0.25);
    // A reference to a destroyed component tests false, although the variable itself is still in
    // scope.
    EXPECT_FALSE(cart);
    EXPECT_TRUE(Application::Errors().empty());
}

TEST(PathCart, RefusesPositionsAndSpeedsThatAreNotFinite) {
    TestEngine engine;
    Ref<PathCart> cart = SceneObject::Create("Rider")->AddComponent<PathCart>();
    // The expected message and parameter name are part of the check, so rewording the exception
    // breaks this test.
    TestSupport::ExpectThrows<ArgumentOutOfRangeException>([&] { cart->SetPosition(std::nanf("")); },
                                                           "The path position must be a finite number.", "position");
    TestSupport::ExpectThrows<ArgumentOutOfRangeException>([&] { cart->SetSpeed(INFINITY); }, "The cart speed must be a finite number.",
                                                           "speed");
    // Without a path any finite position is kept (a path set later clamps it).
    cart->SetPosition(9);
    EXPECT_FLOAT_EQ(cart->position(), 9.0f);
    // Without a path there is no end to be at, whatever the position.
    EXPECT_FALSE(cart->IsAtEnd());
}

} // namespace
