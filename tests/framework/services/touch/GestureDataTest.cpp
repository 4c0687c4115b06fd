// The gesture records computed from touch positions: the swipe's direction, and the tilt, zoom and
// rotate deltas of two fingers, pan included (the midpoint sliding sideways counts as rotation).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/platform/Screen.h"
#include "framework/services/touch/InputRotateData.h"
#include "framework/services/touch/InputSwipeData.h"
#include "framework/services/touch/InputTiltData.h"
#include "framework/services/touch/InputZoomData.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"

namespace {

using Kestrune::InputRotateData;
using Kestrune::InputSwipeData;
using Kestrune::InputTiltData;
using Kestrune::InputZoomData;
using Engine::Vector2;
using Engine::Vector3;
using Direction = InputSwipeData::Direction;

struct SwipeRow {
    const char* name;
    Vector2 first;
    Vector2 second;
    Direction expected;
};

void PrintTo(const SwipeRow& row, std::ostream* out) { *out << row.name; }

class SwipeDirection : public ::testing::TestWithParam<SwipeRow> {};

TEST_P(SwipeDirection, ComesFromTheFirstTwoSamples) {
    const SwipeRow& row = GetParam();
    InputSwipeData swipe;
    swipe.touchPositions()->push_back(row.first);
    swipe.touchPositions()->push_back(row.second);
    swipe.touchPositions()->push_back(Vector2(-500.0f, -500.0f)); // later samples take no part
    EXPECT_EQ(swipe.SwipeDirection(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, SwipeDirection,
    ::testing::Values(SwipeRow{"ShallowRightIs18Degrees", {100, 100}, {130, 110}, Direction::Right},
                      SwipeRow{"Up", {100, 100}, {100, 130}, Direction::Up}, SwipeRow{"Down", {100, 100}, {100, 70}, Direction::Down},
                      SwipeRow{"Left", {100, 100}, {60, 100}, Direction::Left},
                      SwipeRow{"At45DegreesIsUp", {0, 0}, {10, 10}, Direction::Up},
                      SwipeRow{"At135DegreesIsLeft", {0, 0}, {-10, 10}, Direction::Left},
                      SwipeRow{"NoMoveReadsAsRight", {5, 5}, {5, 5}, Direction::Right}),
    [](const ::testing::TestParamInfo<SwipeRow>& info) { return std::string(info.param.name); });

TEST(SwipeDirection, AFixedDirectionWinsAndNeedsNoSamples) {
    const InputSwipeData fixed(Direction::Down);
    EXPECT_EQ(fixed.touchPositions(), nullptr);
    EXPECT_EQ(fixed.SwipeDirection(), Direction::Down);
}

TEST(SwipeDirection, FewerThanTwoSamplesIsAnOutOfRangeError) {
    InputSwipeData swipe;
    EXPECT_EQ(swipe.definedDiration, Direction::Unknown);
    EXPECT_EQ(swipe.swipeTimer, 0.0f);
    swipe.touchPositions()->push_back(Vector2(1.0f, 1.0f));
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>(
        [&] { static_cast<void>(swipe.SwipeDirection()); },
        "Index was out of range. Must be non-negative and less than the size of the collection.", "index");
}

TEST(TwoFingerGestures, TiltAndZoomFollowTheTwoFingers) {
    const Vector2 a(100, 200), b(300, 200), a2(100, 210), b2(300, 230);
    auto tilt = std::make_shared<InputTiltData>(a, b);
    auto zoom = std::make_shared<InputZoomData>(Vector3(a), Vector3(b));
    auto rotate = std::make_shared<InputRotateData>(a, b);
    // New records carry zero deltas and link to nothing.
    EXPECT_EQ(tilt->DeltaTilt(), 0.0f);
    EXPECT_EQ(zoom->DeltaZoom(), 0.0f);
    EXPECT_EQ(zoom->ZoomCentre(), Vector3(200, 200, 0));
    EXPECT_EQ(rotate->DeltaRotate(), 0.0f);
    EXPECT_EQ(tilt->ZoomData(), nullptr);
    EXPECT_EQ(zoom->TiltData(), nullptr);

    tilt->UpdateTilt(a2, b2, zoom, rotate);
    zoom->UpdateZoom(Vector3(a2), Vector3(b2), tilt, rotate);
    rotate->UpdateRotate(a2, b2, tilt, zoom);
    EXPECT_FLOAT_EQ(tilt->DeltaTilt(), 20.0f);
    EXPECT_NEAR(zoom->DeltaZoom(), std::sqrt(200.0f * 200.0f + 20.0f * 20.0f) - 200.0f, 1e-4f);
    EXPECT_NEAR(zoom->DeltaZoom(), 0.998f, 1e-3f);
    EXPECT_EQ(zoom->ZoomCentre(), Vector3(200, 220, 0));
    EXPECT_FLOAT_EQ(zoom->LifespanDeltaZoom(), zoom->DeltaZoom());
    EXPECT_EQ(tilt->ZoomData(), zoom);
    EXPECT_EQ(tilt->RotateData(), rotate);
    EXPECT_EQ(zoom->RotateData(), rotate);
    EXPECT_EQ(rotate->TiltData(), tilt);
}

TEST(TwoFingerGestures, PinchingOutwardAddsUpOverTheGesture) {
    InputZoomData zoom(Vector3(0, 0, 0), Vector3(100, 0, 0));
    zoom.UpdateZoom(Vector3(0, 0, 0), Vector3(110, 0, 0), nullptr, nullptr);
    zoom.UpdateZoom(Vector3(0, 0, 0), Vector3(105, 0, 0), nullptr, nullptr);
    EXPECT_FLOAT_EQ(zoom.DeltaZoom(), -5.0f);
    EXPECT_FLOAT_EQ(zoom.LifespanDeltaZoom(), 5.0f);
}

struct RotateRow {
    const char* name;
    int screenWidth;
    Vector2 from1, from2, to1, to2;
    float expectedDelta;
};

void PrintTo(const RotateRow& row, std::ostream* out) { *out << row.name; }

class RotateDelta : public ::testing::TestWithParam<RotateRow> {
protected:
    Engine::TestEngine engine;
    ~RotateDelta() override { Engine::Screen::ResetToDefaults(); }
};

TEST_P(RotateDelta, TakesTheLargerOfTurnAndPan) {
    const RotateRow& row = GetParam();
    Engine::Screen::SetResolution(row.screenWidth, 1920);
    InputRotateData rotate(row.from1, row.from2);
    rotate.UpdateRotate(row.to1, row.to2, nullptr, nullptr);
    EXPECT_TRUE(std::isfinite(rotate.DeltaRotate()));
    EXPECT_NEAR(rotate.DeltaRotate(), row.expectedDelta, 1e-3f);
}

// Turning by 10 degrees about the midpoint (540, 960), radius 100.
constexpr float kCos10 = 0.98480775f;
constexpr float kSin10 = 0.17364818f;

INSTANTIATE_TEST_SUITE_P(
    Fingers, RotateDelta,
    ::testing::Values(
        RotateRow{"TurnBy10DegreesAboutFixedMidpoint", 1080, {440, 960}, {640, 960},
                  {540 - 100 * kCos10, 960 - 100 * kSin10}, {540 + 100 * kCos10, 960 + 100 * kSin10}, 10.0f},
        RotateRow{"SlideSideways60PixelsOn1080IsPan10", 1080, {100, 500}, {300, 500}, {160, 500}, {360, 500}, 10.0f},
        RotateRow{"Crossing179ToMinus179Is2", 1080, {0, 0}, {-100 * 0.9998477f, 100 * 0.0174524f}, {0, 0},
                  {-100 * 0.9998477f, -100 * 0.0174524f}, 2.0f},
        RotateRow{"ScreenOfNoWidthHasNoPan", 0, {100, 500}, {300, 500}, {160, 500}, {360, 500}, 0.0f}),
    [](const ::testing::TestParamInfo<RotateRow>& info) { return std::string(info.param.name); });

TEST(TwoFingerGestures, PanScaleIsHalfTheScreenWidthPer90Degrees) {
    Engine::TestEngine engine;
    Engine::Screen::SetResolution(1080, 1920);
    EXPECT_FLOAT_EQ(InputRotateData::PanRotationScale(), 6.0f);
    EXPECT_FLOAT_EQ(InputRotateData::GetTouchPanRotate(Vector2(0, 0), Vector2(120, 0)), 10.0f);
    Engine::Screen::SetResolution(0, 1920);
    EXPECT_EQ(InputRotateData::GetTouchPanRotate(Vector2(0, 0), Vector2(120, 0)), 0.0f);
    Engine::Screen::ResetToDefaults();
}

TEST(TwoFingerGestures, ValueFormsTakeTheDeltaAsGiven) {
    auto tilt = std::make_shared<InputTiltData>(3.0f);
    auto zoom = std::make_shared<InputZoomData>(2.0f);
    auto rotate = std::make_shared<InputRotateData>(-4.0f);
    EXPECT_EQ(tilt->DeltaTilt(), 3.0f);
    EXPECT_EQ(zoom->DeltaZoom(), 2.0f);
    EXPECT_EQ(rotate->DeltaRotate(), -4.0f);
    EXPECT_EQ(tilt->ZoomData(), nullptr);
    zoom->UpdateZoom(1.5f, tilt, rotate);
    EXPECT_EQ(zoom->DeltaZoom(), 1.5f);
    EXPECT_EQ(zoom->LifespanDeltaZoom(), 3.5f);
    EXPECT_EQ(zoom->TiltData(), tilt);
    tilt->UpdateTilt(-1.0f, zoom, rotate);
    EXPECT_EQ(tilt->DeltaTilt(), -1.0f);
    EXPECT_EQ(tilt->RotateData(), rotate);
}

} // namespace
