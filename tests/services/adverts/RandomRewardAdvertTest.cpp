// The random reward advert button: the entry from the corner farthest from the last touch, the
// five random points and the rests at them, speed limits and the capped frame step, the flight out
// and the deactivation at the corner, show and hide through the selector, and an area of no size.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "services/adverts/UiDataStorageNodeIdleRandomRewardAdvert.h"
#include "services/adverts/UiIdleRandomRewardAdvertPopulator.h"
#include "services/adverts/UiSelectorPopulatorRandomAdvert.h"
#include "support/LoggerStateGuard.h"
#include "support/RecordingLogHandler.h"
#include "support/TestEngine.h"
#include "ui/data/UiDataStorageNodeSelectorGeneric.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;
using Template::UiIdleRandomRewardAdvertPopulator;
using Template::UiSelectorPopulatorRandomAdvert;

// The longest frame the button moves by in full; a longer one is cut to this, as the frame step
// test below shows. At 15 frames a second, test times convert as seconds times 15.
constexpr float Step = 1.0f / 15.0f;

// Builds a canvas, an area and an inactive button for each test, and steps the engine by hand so
// that every frame has a known length.
class RandomRewardAdvertTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Screen::SetResolution(1000, 800); }
    void TearDown() override {
        Engine::Screen::ResetToDefaults();
        // Errors the engine has collected fail the test even when its own expectations held.
        for (const Engine::EngineError& error : Engine::Application::Errors()) ADD_FAILURE() << error.step << ": " << error.message;
    }

    /// An overlay canvas over the screen with an area of `size` in its middle and the button (20 x
    /// 20, inactive) in the area; the pointer at `pointer` from the next frame on.
    Ref<UiIdleRandomRewardAdvertPopulator> Make(Vector2 size, Vector2 pointer = {310.0f, 310.0f}) {
        const Ref<SceneObject> canvasObject = SceneObject::Create("Canvas");
        canvasObject->AddComponent<Engine::UI::RectTransform>();
        canvasObject->AddComponent<Engine::UI::Canvas>()->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
        const Ref<Engine::UI::RectTransform> area = SceneObject::Create("Area")->AddComponent<Engine::UI::RectTransform>();
        area->SetParent(canvasObject->transform(), false);
        area->SetSizeDelta(size);
        const Ref<SceneObject> button = SceneObject::Create("RandomAdvert");
        // Inactive before the populator is added, so that its data and the layout are in place
        // when a test activates it. Activation is what picks the corner and draws the points.
        button->SetActive(false);
        const Ref<Engine::UI::RectTransform> rect = button->AddComponent<Engine::UI::RectTransform>();
        rect->SetParent(area, false);
        rect->SetSizeDelta({20.0f, 20.0f});
        const Ref<UiIdleRandomRewardAdvertPopulator> populator = button->AddComponent<UiIdleRandomRewardAdvertPopulator>();
        populator->randomRewardAdvertData = Engine::DataObject::CreateInstance<Template::UiDataStorageNodeIdleRandomRewardAdvert>();
        // The area needs its final rectangle before activation, because scale, corner and points
        // are all derived from it.
        Engine::UI::Canvas::ForceUpdateCanvases();
        Engine::Input::MoveMouse(pointer);
        Engine::Application::Step(0.02);
        return populator;
    }
    static void Frames(int count, double seconds = Step) {
        for (int frame = 0; frame < count; ++frame) Engine::Application::Step(seconds);
    }
    static bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
    /// Frames until the button deactivated (at most `limit`); -1 when it did not.
    static int FramesUntilHidden(const Ref<UiIdleRandomRewardAdvertPopulator>& button, int limit) {
        // Counting starts at 1, so a result of 1 means that the very first frame deactivated the
        // button.
        for (int frame = 1; frame <= limit; ++frame) {
            Engine::Application::Step(Step);
            if (!button->sceneObject()->activeSelf()) return frame;
        }
        return -1;
    }

    // Members are destroyed in reverse order: the log installation goes before the handler it came
    // from, and the engine goes last.
    Engine::TestEngine engine;
    TestSupport::LoggerStateGuard loggerState;
    TestSupport::RecordingLogHandler log;
    TestSupport::RecordingLogHandler::Installation installed = log.Install();
};

// The area spans (300, 300) to (700, 500): scale 200, margin 20, spacing 100.
TEST_F(RandomRewardAdvertTest, EntersOutsideTheFarthestCornerAndWandersThroughFivePointsRestingAtEach) {
    const Ref<UiIdleRandomRewardAdvertPopulator> button = Make({400.0f, 200.0f});
    // The seed must be set before activation, which draws the five points.
    Engine::Random::InitState(7);
    button->sceneObject()->SetActive(true);

    // The scale is the shorter side of the area, here 200 of 400 x 200. Distances and speeds are
    // fractions of it.
    EXPECT_FLOAT_EQ(button->Scale(), 200.0f);
    // The pointer is near the bottom-left: the top-right corner, 20 px further out along the diagonal.
    const Vector2 start = Vector2(700.0f, 500.0f) + Vector2(200.0f, 100.0f).normalized() * 20.0f;
    EXPECT_NEAR(button->Position().x, start.x, 1e-3f);
    EXPECT_NEAR(button->Position().y, start.y, 1e-3f);
    EXPECT_NEAR(button->StartCorner().x, start.x, 1e-3f);
    EXPECT_NEAR(button->Heading().x, (Vector2(500.0f, 400.0f) - start).normalized().x, 1e-5f) << "heading for the centre";
    ASSERT_EQ(button->PointList().size(), 5u);
    Vector2 previous = start;
    for (const Vector2 point : button->PointList()) {
        // The margin of 20 is taken off each side: 300 + 20 to 700 - 20 across, and 300 + 20 to
        // 500 - 20 up.
        EXPECT_TRUE(point.x >= 320.0f && point.x <= 680.0f && point.y >= 320.0f && point.y <= 480.0f) << point.ToString();
        // Spacing is checked between neighbours in the list only, with the first point measured
        // from the corner where the button enters. Points further apart in the list may lie close
        // together.
        EXPECT_GT(Vector2::Distance(point, previous), 100.0f);
        previous = point;
    }

    // Four minutes of wandering: every point is reached in turn, again and again (with this seed the
    // button would otherwise settle into circling the first point for ever), it rests there, and it
    // keeps its speed within the limits.
    std::vector<int> reached;
    int restingFrames = 0;
    for (int frame = 0; frame < 240 * 15; ++frame) {
        // Target and position are read before the step, so a changed target afterwards means that
        // this frame reached the point.
        const int target = button->TargetPoint();
        const Vector2 before = button->Position();
        Engine::Application::Step(Step);
        if (button->TargetPoint() != target) {
            reached.push_back(target);
            // The position is from before the frame, so the bound is the 2 px reach plus one frame
            // at full speed: 200 / 15 is about 13.3, together about 15.3 px.
            EXPECT_LT(Vector2::Distance(before, button->PointList()[static_cast<std::size_t>(target)]), 2.0f + 200.0f * Step);
            // A rest lasts 2.5 to 5 seconds. The lower bound gives way by one step, as the frame
            // that reached the point may already have counted down.
            EXPECT_GE(button->WaitTimer(), 2.5f - Step - 1e-4f);
            EXPECT_LE(button->WaitTimer(), 5.0f);
        }
        if (button->WaitTimer() > 0.0f && button->Position() == before) ++restingFrames;
        ASSERT_TRUE(Finite(button->Position()));
        // Speed is in scales per second, so at scale 200 these limits mean 10 to 200 px a second.
        EXPECT_GE(button->Speed(), 0.05f);
        EXPECT_LE(button->Speed(), 1.0f);
    }
    ASSERT_GE(reached.size(), 6u) << testing::PrintToString(reached);
    for (std::size_t index = 0; index < reached.size(); ++index) EXPECT_EQ(reached[index], static_cast<int>(index % 5)) << "in order, wrapping";
    // Six rests of 2.5 seconds at 15 frames a second make 225 frames; ten are allowed for the
    // edges of the rests, leaving a threshold of 215.
    EXPECT_GT(restingFrames, 6 * 2.5 * 15 - 10) << "at least the shortest rest at each point reached";
    EXPECT_TRUE(log.Texts().empty()) << testing::PrintToString(log.Texts());
}

TEST_F(RandomRewardAdvertTest, AFrameLongerThanOneFifteenthMovesAsIfItLastedThat) {
    const Ref<UiIdleRandomRewardAdvertPopulator> button = Make({400.0f, 200.0f});
    button->sceneObject()->SetActive(true);
    Frames(5);
    // A resting button would not move, and the comparison below would then say nothing about the
    // cap.
    ASSERT_EQ(button->WaitTimer(), 0.0f) << "still on the way to the first point";
    const Vector2 before = button->Position();
    const Vector2 heading = button->Heading();
    const float speed = button->Speed();
    Engine::Application::Step(0.5);
    // The gain is 0.15 a second, so the capped step adds 0.01. The full half second would have
    // added 0.075.
    const float expectedSpeed = std::min(speed + 0.15f * Step, 1.0f);
    EXPECT_NEAR(button->Speed(), expectedSpeed, 1e-6f) << "accelerating, far from the point";
    const Vector2 moved = button->Position() - before;
    // The move uses the heading from before the frame but the speed from after it, so the button
    // accelerates first and then moves.
    const Vector2 expected = heading * (200.0f * expectedSpeed * Step);
    EXPECT_NEAR(moved.x, expected.x, 1e-3f);
    EXPECT_NEAR(moved.y, expected.y, 1e-3f);
}

TEST_F(RandomRewardAdvertTest, HideFliesToTheCornerAndDeactivatesThereAndShowBringsItBack) {
    const Ref<UiIdleRandomRewardAdvertPopulator> button = Make({400.0f, 200.0f});
    const Ref<SceneObject> object = button->sceneObject();
    button->Show();
    EXPECT_TRUE(object->activeSelf()) << "Show activates a hidden button";
    Frames(20);
    // A copy, since the list inside the button is replaced when a new wander or a flight out
    // begins.
    const std::vector<Vector2> points = button->PointList();
    button->Show();
    EXPECT_EQ(button->PointList(), points) << "a Show while wandering changes nothing";

    button->Hide();
    ASSERT_TRUE(button->Leaving());
    // Leaving reuses the point list: the five points give way to a single one, the corner outside
    // the area where the button entered.
    ASSERT_EQ(button->PointList().size(), 1u);
    const Vector2 corner = button->PointList()[0];
    EXPECT_EQ(corner, button->StartCorner());
    Frames(10);
    EXPECT_TRUE(object->activeSelf()) << "still on its way";

    // A Show while leaving starts a fresh wander from the corner without deactivating.
    button->Show();
    EXPECT_FALSE(button->Leaving());
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(button->PointList().size(), 5u);
    // The fresh wander puts the button back at its starting corner, however far the flight out had
    // got. The pointer has not moved, so the farthest corner is still the same one.
    EXPECT_NEAR(Vector2::Distance(button->Position(), corner), 0.0f, 1e-3f);

    Frames(20);
    button->Hide();
    // The limit of 900 frames is a minute of flight. If it is not enough, the -1 returned fails
    // the next assertion as well.
    const int frames = FramesUntilHidden(button, 15 * 60);
    ASSERT_GT(frames, 1) << "it flies out first";
    // Deactivation also ends the leaving state; otherwise the next Show would meet a stale flag.
    EXPECT_FALSE(button->Leaving());
    EXPECT_LT(Vector2::Distance(button->Position(), corner), 2.0f + 200.0f * Step) << "at the corner";

    button->Hide();
    Frames(3);
    EXPECT_FALSE(object->activeSelf()) << "a Hide while hidden leaves it hidden";
    button->Show();
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(button->WaitTimer(), 0.0f) << "enabling starts a fresh wander";
}

TEST_F(RandomRewardAdvertTest, TheSelectorShowsInItsStateAndHidesInEveryOtherFromTheFirstEvaluation) {
    struct Row {
        const char* initial;
        bool shownAtFirst;
    };
    for (const Row& row : {Row{"Advert", true}, Row{"", false}, Row{"Other", false}}) {
        SCOPED_TRACE(row.initial);
        const Ref<UiIdleRandomRewardAdvertPopulator> button = Make({400.0f, 200.0f});
        // Rows that should hide need a button already on show, since a Hide on an inactive one
        // changes nothing. The row that should show starts inactive, so that only the selector can
        // activate it.
        if (!row.shownAtFirst) button->sceneObject()->SetActive(true);
        const auto node = Engine::DataObject::CreateInstance<Kestrune::Ui::UiDataStorageNodeSelectorGeneric>();
        node->SetCurrentStateString(row.initial);
        const Ref<UiSelectorPopulatorRandomAdvert> selector = SceneObject::Create("Selector")->AddComponent<UiSelectorPopulatorRandomAdvert>();
        selector->selectorData = node;
        selector->onState = "Advert";
        selector->randomAdvert = button;
        // The selector has its node, state and button before this frame, so its first evaluation
        // sees all of them.
        Frames(1);
        if (row.shownAtFirst) {
            EXPECT_TRUE(button->sceneObject()->activeSelf());
        } else {
            EXPECT_TRUE(button->Leaving()) << "the first evaluation hides";
        }

        // Turns each row round: the shown button must now leave, and the leaving ones must return
        // to wandering. Either way it is still active, as one frame is too short for the flight
        // out.
        node->SetCurrentStateString(row.shownAtFirst ? "Other" : "Advert");
        Frames(1);
        EXPECT_EQ(button->Leaving(), row.shownAtFirst);
        EXPECT_TRUE(button->sceneObject()->activeSelf());
        // The list holds one point while leaving and five while wandering, so a switch to the
        // other mode in later frames would change the count.
        const std::size_t points = button->PointList().size();
        Frames(3);
        EXPECT_EQ(button->PointList().size(), points) << "an unchanged state acts once";
    }
}

TEST_F(RandomRewardAdvertTest, AnAreaOfNoSizeMovesNothingAndAHideThenEndsAtOnce) {
    // Both sizes have a shorter side of 0 and thus scale 0, which makes each move 0 long. With no
    // size at all the corner and the centre coincide and there is no direction to take; with a
    // height of 300 there still is one.
    for (const Vector2 size : {Vector2(0.0f, 0.0f), Vector2(0.0f, 300.0f)}) {
        SCOPED_TRACE(size.ToString());
        const Ref<UiIdleRandomRewardAdvertPopulator> button = Make(size);
        button->sceneObject()->SetActive(true);
        EXPECT_EQ(button->Scale(), 0.0f);
        const Vector2 placed = button->Position();
        ASSERT_TRUE(Finite(placed));
        if (size.y == 0.0f) {
            EXPECT_EQ(button->Heading(), Vector2::zero()) << "a zero heading stays zero";
        }
        Frames(30);
        EXPECT_EQ(button->Position(), placed);
        EXPECT_TRUE(Finite(button->Heading()));
        button->Hide();
        // The button never left its corner, so the flight out is over in its first frame.
        EXPECT_EQ(FramesUntilHidden(button, 5), 1);
    }
}

TEST_F(RandomRewardAdvertTest, AnAreaTooSmallForTheSpacingTakesTheLastOfAHundredDraws) {
    const Ref<UiIdleRandomRewardAdvertPopulator> button = Make({200.0f, 200.0f});
    // Points are drawn within 90 px of the area's edges: a square of 20 px, never 100 px apart.
    button->inset = 0.45f;
    // The inset is set before activation because the points are drawn there. With scale 200 it
    // gives 0.45 * 200 = 90 px off each edge, leaving 490 to 510 by 390 to 410, whose diagonal is
    // only about 28 px.
    Engine::Random::InitState(11);
    button->sceneObject()->SetActive(true);
    ASSERT_EQ(button->PointList().size(), 5u);

    // The same seed replays the button's own draws, which holds only while activation draws
    // nothing else before the points.
    Engine::Random::InitState(11);
    std::vector<Vector2> expected;
    for (int point = 0; point < 5; ++point) {
        // The first point is far enough from the corner outside the area at its first draw.
        const int draws = point == 0 ? 1 : 100;
        // Overwritten by each draw, so the last one stays. Later points fail the spacing a hundred
        // times and keep the final attempt, which makes 1 + 4 * 100 = 401 draws in all.
        Vector2 drawn;
        for (int draw = 0; draw < draws; ++draw) {
            // x is drawn before y. Swapping the two would pair the random numbers differently and
            // break the exact comparison below.
            drawn.x = Engine::Random::Range(400.0f + 90.0f, 600.0f - 90.0f);
            drawn.y = Engine::Random::Range(300.0f + 90.0f, 500.0f - 90.0f);
        }
        expected.push_back(drawn);
    }
    EXPECT_EQ(button->PointList(), expected);
}

} // namespace
