// The touch manager's per-frame pass through the frame loop, with touches injected through
// engine/input: what a tap, a move, a second finger, the UI and swipes raise, and in which order.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework/services/touch/TouchFixture.h"

namespace {

using namespace TouchTesting;
using Engine::Input;
using Engine::Vector2;
using Strings = std::vector<std::string>;

class TouchManagerTest : public TouchTest {};

TEST_F(TouchManagerTest, TapOnATouchableObjectRaisesItsNotificationsInOrder) {
    AddTouchable<Plain>("Box", Engine::Vector3(0, 0, 0), 8);
    Frame();
    // Drops what the idle frame logged, so the next comparison holds nothing but the frame of the
    // touch.
    TakeLog();

    Input::BeginTouch(0, Centre());
    Frame();
    // The object's TouchDown comes between the finger's begin and FirstTouchBegun, which already
    // reports that an object was hit. AdditionalTouchBegun carries the number of fingers and is
    // raised for the first finger too, hence the 1.
    EXPECT_EQ(TakeLog(), (Strings{"IsTouchingScreen", "OnTouchBegin(0)", "TouchDown<Plain>(Box)", "FirstTouchBegun(object)",
                                  "AdditionalTouchBegun(1)"}));

    Input::EndTouch(0);
    Frame();
    // All of this belongs to the one frame that sees the lift. NoTouches starts at 0 there and
    // comes before the object's Touched and the tap, so a listener hears that the screen is free
    // before it hears of the tap.
    EXPECT_EQ(TakeLog(), (Strings{"TouchedLifted(none remain)", "OnTouchEnd(0)", "NoTouches(0)", "Touched<Plain>(Box)",
                                  "SingleTouchAndLift(object)"}));

    Frame();
    Frame();
    // The time without touches grows by the frame length of 0.05 s: 0 in the frame of the lift,
    // then 0.05 and 0.1.
    EXPECT_EQ(TakeLog(), (Strings{"NoTouches(0.05)", "NoTouches(0.1)"}));
}

TEST_F(TouchManagerTest, TapOnEmptySceneRaisesATapWithoutObject) {
    // Id 3 on the sole finger shows that the notifications carry the finger's id and not its slot,
    // while AdditionalTouchBegun still counts 1.
    Input::BeginTouch(3, Vector2(10, 10));
    Frame();
    Input::EndTouch(3);
    Frame();
    EXPECT_EQ(TakeLog(), (Strings{"IsTouchingScreen", "OnTouchBegin(3)", "FirstTouchBegun(nothing)",
                                  "AdditionalTouchBegun(1)", "TouchedLifted(none remain)", "OnTouchEnd(3)", "NoTouches(0)",
                                  "SingleTouchAndLift(nothing)"}));
}

// One screen density and one sideways move; tap tells whether the touch still counts as a tap
// afterwards. A dpi of 0 stands for an unknown density.
struct MoveRow {
    const char* name;
    float dpi;
    float pixels;
    bool tap;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in a
// failure message instead of its raw bytes.
void PrintTo(const MoveRow& row, std::ostream* out) { *out << row.name; }

// TouchTest already brings the GoogleTest base class, so just the parameter interface is mixed in;
// TestWithParam would add a second Test base.
class MoveThreshold : public TouchTest, public ::testing::WithParamInterface<MoveRow> {};

// At 200 dpi, 0.05 inch is 10 pixels; without a density the 1080 x 1920 screen counts as 5.5 inches
// across its diagonal (about 400 dpi, 20 pixels).
TEST_P(MoveThreshold, AMoveBeyondAFiftiethOfAnInchIsNoTap) {
    const MoveRow& row = GetParam();
    Engine::Screen::SetDpi(row.dpi);
    Input::BeginTouch(0, Vector2(300, 300));
    Frame();
    // The move runs along x alone, so its length is exactly row.pixels.
    Input::MoveTouch(0, Vector2(300 + row.pixels, 300));
    Frame();
    EXPECT_EQ(manager->nonNullTouches().at(0)->HasBeenIntentionallyMovedDuringLifespan, !row.tap);
    Input::MoveTouch(0, Vector2(300, 300)); // coming back does not undo it
    Frame();
    Input::EndTouch(0);
    Frame();
    const Strings log = TakeLog();
    const bool tapped = std::find(log.begin(), log.end(), "SingleTouchAndLift(nothing)") != log.end();
    EXPECT_EQ(tapped, row.tap);
    // The density was set through a static call, not on the fixture, so it is put back here rather
    // than left to reach a later test.
    Engine::Screen::ResetToDefaults();
}

// The rows with a density sit half a pixel either side of the limit: 400 x 0.05 = 20, tried with
// 19.5 and 20.5. Without one, the diagonal of about 2203 pixels over 5.5 inches gives 400.5 dpi
// and a limit of about 20.03 pixels, so those rows keep a full pixel of distance.
INSTANTIATE_TEST_SUITE_P(Dpi, MoveThreshold,
                         ::testing::Values(MoveRow{"Under200Dpi", 200, 9.5f, true}, MoveRow{"Over200Dpi", 200, 10.5f, false},
                                           MoveRow{"Under400Dpi", 400, 19.5f, true}, MoveRow{"Over400Dpi", 400, 20.5f, false},
                                           MoveRow{"UnknownDensityUnder", 0, 19.0f, true},
                                           MoveRow{"UnknownDensityOver", 0, 21.0f, false}),
                         [](const ::testing::TestParamInfo<MoveRow>& info) { return std::string(info.param.name); });

TEST_F(TouchManagerTest, ThreeFingersKeepTheirRecordsWhenTheFirstLifts) {
    Input::BeginTouch(0, Vector2(100, 100));
    Frame();
    Input::BeginTouch(1, Vector2(200, 200));
    Frame();
    Input::BeginTouch(2, Vector2(300, 300));
    Frame();
    Input::MoveTouch(1, Vector2(400, 200));
    Frame();
    ASSERT_EQ(manager->nonNullTouches().size(), 3u);
    // Holding the shared pointers lets the test compare the records themselves after the list has
    // shifted, not just equal contents.
    const std::shared_ptr<Kestrune::TouchData> second = manager->nonNullTouches()[1];
    const std::shared_ptr<Kestrune::TouchData> third = manager->nonNullTouches()[2];
    ASSERT_EQ(second->FingerId, 1);
    ASSERT_TRUE(second->HasBeenIntentionallyMovedDuringLifespan);

    Input::EndTouch(0);
    Frame();
    TakeLog();
    Frame(); // finger 0 has gone: fingers 1 and 2 move up a slot
    ASSERT_EQ(manager->nonNullTouches().size(), 2u);
    // The same record must move from slot 1 to slot 0 with its finger. Were records tied to slots,
    // finger 1 would take over the start position and moved flag of finger 0.
    EXPECT_EQ(manager->nonNullTouches()[0], second);
    EXPECT_EQ(manager->nonNullTouches()[1], third);
    EXPECT_EQ(second->FingerId, 1);
    EXPECT_EQ(second->startPosition, Vector2(200, 200));
    EXPECT_TRUE(second->HasBeenIntentionallyMovedDuringLifespan);
    EXPECT_EQ(third->startPosition, Vector2(300, 300));
    // Neither finger moved in this frame, yet both continue and the three gestures still run,
    // after MultiTouchContinues.
    EXPECT_EQ(TakeLog(), (Strings{"IsTouchingScreen", "OnTouchContinues(1)", "OnTouchContinues(2)", "MultiTouchContinues",
                                  "InputTilt", "InputZoom", "InputRotate"}));

    // A finger taken up again later gets its old record back.
    Input::BeginTouch(0, Vector2(50, 50));
    Frame();
    // The returning finger joins behind fingers 1 and 2, in slot 2 and not in its former slot 0,
    // and its start is the new (50, 50) instead of the (100, 100) of its first touch.
    EXPECT_EQ(manager->nonNullTouches()[2]->FingerId, 0);
    EXPECT_EQ(manager->nonNullTouches()[2]->startPosition, Vector2(50, 50));
}

TEST_F(TouchManagerTest, ASecondFingerClearsTheTapOfTheFirst) {
    Input::BeginTouch(0, Vector2(100, 100));
    Frame();
    Input::BeginTouch(1, Vector2(500, 500));
    Frame();
    // The flag falls as soon as the second finger begins, without waiting for a lift.
    EXPECT_FALSE(manager->validSingleTapAndLift);
    Input::EndTouch(1);
    Frame();
    // The frame before handled the lift of finger 1; this one runs with finger 0 alone, which must
    // not turn it back into a tap.
    Frame();
    Input::EndTouch(0);
    Frame();
    const Strings log = TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "SingleTouchAndLift(nothing)"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "AdditionalTouchBegun(2)"), 1);

    // The next single touch starts afresh.
    Input::BeginTouch(0, Vector2(100, 100));
    Frame();
    Input::EndTouch(0);
    Frame();
    const Strings next = TakeLog();
    EXPECT_EQ(std::count(next.begin(), next.end(), "SingleTouchAndLift(nothing)"), 1);
}

TEST_F(TouchManagerTest, GesturesRunOnlyWhileTwoFingersPersist) {
    Input::BeginTouch(0, Vector2(100, 200));
    Input::BeginTouch(1, Vector2(300, 200));
    Frame();
    // In the frame where both fingers begin there is no gesture data yet; it appears in the next
    // frame, when both are still down.
    EXPECT_EQ(manager->tiltData(), nullptr);
    Frame(); // both stationary
    ASSERT_NE(manager->tiltData(), nullptr);
    EXPECT_EQ(manager->tiltData()->DeltaTilt(), 0.0f);
    Input::MoveTouch(0, Vector2(100, 210));
    Input::MoveTouch(1, Vector2(300, 230));
    Frame();
    EXPECT_FLOAT_EQ(manager->tiltData()->DeltaTilt(), 20.0f);
    // The centre is the midpoint of the moved fingers: (100, 210) and (300, 230) give (200, 220).
    EXPECT_EQ(manager->zoomData()->ZoomCentre(), Engine::Vector3(200, 220, 0));
    EXPECT_EQ(manager->tiltData()->ZoomData(), manager->zoomData());
    EXPECT_TRUE(manager->IsPerformingMultiTouch());
    Input::EndTouch(1);
    Frame();
    // One lift is enough: the data of all three gestures is gone in the same frame, although
    // finger 0 stays down.
    EXPECT_EQ(manager->tiltData(), nullptr);
    EXPECT_EQ(manager->zoomData(), nullptr);
    EXPECT_EQ(manager->rotateData(), nullptr);
}

TEST_F(TouchManagerTest, AFingerClaimedByAnInputHandlerIsOverTheUi) {
    TestInputHandler::claimed = {4};
    Frame();
    TakeLog();
    Input::BeginTouch(4, Vector2(100, 100));
    Frame();
    Frame();
    Input::EndTouch(4);
    Frame();
    // Over the UI, FirstTouchBegunOverUi comes ahead of IsTouchingScreen and replaces
    // OnTouchBegin. OnTouchContinues and OnTouchEnd are still raised for the finger, and the tap
    // ends as SingleUiTouchAndLift in place of SingleTouchAndLift.
    EXPECT_EQ(TakeLog(), (Strings{"FirstTouchBegunOverUi", "IsTouchingScreen", "SingleTouchContinuesOverUi", "IsTouchingScreen",
                                  "OnTouchContinues(4)", "TouchedLifted(none remain)", "OnTouchEnd(4)", "NoTouches(0)", "SingleUiTouchAndLift"}));
}

TEST_F(TouchManagerTest, TheUiEventSystemIsAskedAfterTheInputHandlers) {
    std::vector<int> asked;
    Kestrune::UiEventSystemHook::SetPointerOverUiQuery(Engine::Func<int, bool>([&asked](int pointer) {
        asked.push_back(pointer);
        return pointer == 7;
    }));
    TestInputHandler::claimed = {2};
    Input::BeginTouch(2, Vector2(10, 10));
    Frame();
    EXPECT_TRUE(asked.empty()); // claimed by the handler: the event system is not asked
    Input::EndTouch(2);
    Frame();
    Frame();
    TakeLog();
    Input::BeginTouch(7, Vector2(10, 10));
    Frame();
    // One entry means that the event system was asked once, in the frame where finger 7 began, and
    // with the finger's id.
    EXPECT_EQ(asked, std::vector<int>{7});
    EXPECT_EQ(TakeLog(), (Strings{"FirstTouchBegunOverUi", "IsTouchingScreen"}));
    EXPECT_TRUE(manager->nonNullTouches()[0]->DidBeginOverUi);
}

// firstMove is the length in pixels of the first move after the touch begins; framesBeforeLift
// sets how long the finger then stays down.
struct SwipeRow {
    const char* name;
    float firstMove;
    int framesBeforeLift;
    bool swipe;
};

void PrintTo(const SwipeRow& row, std::ostream* out) { *out << row.name; }

class SwipeAtLift : public TouchTest, public ::testing::WithParamInterface<SwipeRow> {};

TEST_P(SwipeAtLift, NeedsAFarFirstMoveAndAQuickLift) {
    const SwipeRow& row = GetParam();
    Input::BeginTouch(0, Vector2(500, 500));
    Frame();
    Input::MoveTouch(0, Vector2(500 + row.firstMove, 500));
    Frame();
    Input::MoveTouch(0, Vector2(900, 500)); // later moves do not count
    // The lift comes framesBeforeLift + 2 frames after the begin: 3 x 0.05 = 0.15 s for 1, and 7 x
    // 0.05 = 0.35 s for 5. The finger ends 400 pixels from its start in each row, so the 10 pixel
    // row shows that distance gained later cannot make up for a short first move.
    Frames(row.framesBeforeLift);
    Input::EndTouch(0);
    Frame();
    const Strings log = TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "InputSwipe"), row.swipe ? 1 : 0);
}

// Frames of 0.05 s: the lift comes in the third frame after the move when framesBeforeLift is 1,
// at 0.15 s; with 5 it comes at 0.35 s, past the 0.3 s limit.
INSTANTIATE_TEST_SUITE_P(Moves, SwipeAtLift,
                         ::testing::Values(SwipeRow{"FirstMove20Pixels", 20, 1, true}, SwipeRow{"FirstMove10Pixels", 10, 1, false},
                                           SwipeRow{"LiftAfterSwipeDuration", 20, 5, false}),
                         [](const ::testing::TestParamInfo<SwipeRow>& info) { return std::string(info.param.name); });

TEST_F(TouchManagerTest, OnlyFiveFingersAreTracked) {
    for (int finger = 0; finger < 6; ++finger) Input::BeginTouch(finger, Vector2(100.0f * static_cast<float>(finger), 100));
    Frame();
    // Six fingers begin in the same frame, and the three counts agree on 5.
    EXPECT_EQ(manager->touchesCount, 5);
    EXPECT_EQ(manager->nonNullTouches().size(), 5u);
    EXPECT_EQ(manager->activeTouchesCount, 5);
}

TEST_F(TouchManagerTest, TouchOffsetMovesPositionsButNotTheStart) {
    manager->SetTouchOffset(Vector2(5, -5));
    Input::BeginTouch(0, Vector2(100, 100));
    Frame();
    const Kestrune::TouchData& touch = *manager->nonNullTouches()[0];
    // The offset is added to the current position, 100 + 5 and 100 - 5, while the raw position is
    // kept beside it and the start stays free of the offset.
    EXPECT_EQ(touch.Position, Vector2(105, 95));
    EXPECT_EQ(touch.positionUnaffectedByOffset, Vector2(100, 100));
    EXPECT_EQ(touch.startPosition, Vector2(100, 100));
    EXPECT_EQ(touch.PointerId, 0);
    EXPECT_FALSE(touch.WasPressureExceeded(manager->pressureThreshold));
    EXPECT_EQ(manager->pressureThreshold, 2.0f);
    manager->ResetTouchOffset();
    EXPECT_EQ(manager->TouchOffset(), Vector2::zero());
}

TEST(TouchedLifted, CountsWhatRemains) {
    Engine::Touch down;
    down.fingerId = 1;
    down.phase = Engine::TouchPhase::Stationary;
    Engine::Touch up = down;
    up.fingerId = 2;
    up.phase = Engine::TouchPhase::Ended;
    Kestrune::TouchDataList list{std::make_shared<Kestrune::TouchData>(down, Vector2()), std::make_shared<Kestrune::TouchData>(up, Vector2())};
    const Kestrune::NotificationTouchedLifted lifted(list);
    // An ended touch is still in the list but does not count as remaining, so one of the two is
    // left. WasFingerIdLifted needs both a matching id and an ended phase: finger 1 is listed but
    // still down, and finger 9 is not listed at all.
    EXPECT_FALSE(lifted.NoTouchesRemain());
    EXPECT_EQ(lifted.RemainingActiveTouchesCount(), 1);
    EXPECT_TRUE(lifted.WasFingerIdLifted(2));
    EXPECT_FALSE(lifted.WasFingerIdLifted(1));
    EXPECT_FALSE(lifted.WasFingerIdLifted(9));
    const Kestrune::TouchDataList none;
    EXPECT_TRUE(Kestrune::NotificationTouchedLifted(none).NoTouchesRemain());
}

} // namespace
