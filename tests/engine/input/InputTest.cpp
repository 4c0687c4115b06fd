/*
 * Injects touches, mouse, key and text events through Input and checks what each following frame
 * reports. Injection only queues an event; Application::Step brings it into the frame's state, so
 * the tests alternate between injecting, stepping and reading. Events that would hide one another
 * are spread over several frames. Validity is checked at the moment of injection, against the
 * queued events as well. The state sits behind static calls, and each test holds a TestEngine in
 * its fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/lang/Exception.h"
#include "engine/runtime/Application.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"

namespace {

using namespace Engine;

/// "<finger>:<phase>" for every touch of the current frame.
std::vector<std::string> Phases() {
    // Indexed by the numeric value of touch.phase, so the order has to follow the TouchPhase
    // enumerators.
    static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Cancelled"};
    std::vector<std::string> phases;
    for (const Touch& touch : Input::touches()) phases.push_back(std::to_string(touch.fingerId) + ":" + names[static_cast<int>(touch.phase)]);
    // The strings keep the order of Input::touches(), so the expectations below also pin the order
    // of the touches.
    return phases;
}

using Strings = std::vector<std::string>;

class InputTest : public ::testing::Test {
protected:
    TestEngine engine_;
};

// Follows one finger from its begin to its disappearance, with an idle frame after the begin and
// another after the move.
TEST_F(InputTest, TouchPhasesAdvanceWithTheFrames) {
    Input::BeginTouch(0, {100, 200});
    EXPECT_EQ(Input::touchCount(), 0) << "injected events wait for the next frame";
    Application::Step(0.1);
    EXPECT_EQ(Phases(), Strings{"0:Began"});
    Application::Step(0.1);
    EXPECT_EQ(Phases(), Strings{"0:Stationary"});
    Input::MoveTouch(0, {130, 160});
    Application::Step(0.1);
    EXPECT_EQ(Phases(), Strings{"0:Moved"});
    // The delta is measured from the last frame's position: 130 - 100 = 30 and 160 - 200 = -40.
    // The raw position stays where the finger began.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -40));
    EXPECT_EQ(Input::GetTouch(0).rawPosition, Vector2(100, 200));
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaTime, 0.1f);
    Application::Step(0.1);
    EXPECT_EQ(Phases(), Strings{"0:Stationary"});
    // The delta belongs to one frame, so a frame without a move must set it back to zero.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2());
    Input::EndTouch(0);
    Application::Step(0.1);
    EXPECT_EQ(Phases(), Strings{"0:Ended"});
    // EndTouch takes no position, so the touch ends where the last move left it.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(130, 160));
    Application::Step(0.1);
    // An ended touch is listed for exactly one frame and then removed.
    EXPECT_EQ(Phases(), Strings{});
}

TEST_F(InputTest, EventsThatWouldHideAPhaseWaitForTheNextFrame) {
    // A tap within one frame still shows its began and its end; a second finger is not held up.
    Input::BeginTouch(0, {10, 10});
    // The move is held back together with the end, since the first frame has to show Began. Both
    // are applied in the second frame, where the finger is Ended with a delta of 20 - 10 = 10, so
    // the move gets no Moved frame of its own.
    Input::MoveTouch(0, {20, 10});
    Input::EndTouch(0);
    Input::BeginTouch(1, {50, 50});
    Application::Step(0.1);
    // The extra parentheses are needed: the macro would otherwise split its arguments at the comma
    // inside the braces.
    EXPECT_EQ(Phases(), (Strings{"0:Began", "1:Began"}));
    Application::Step(0.1);
    EXPECT_EQ(Phases(), (Strings{"0:Ended", "1:Stationary"}));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 0));
    // The finger begins again only after its end has been seen.
    Input::BeginTouch(0, {5, 5});
    Input::CancelTouch(1);
    Input::BeginTouch(1, {60, 60});
    Application::Step(0.1);
    // Finger 1 comes first here because its touch was already listed, while finger 0 was removed
    // after its end and joins again at the back. The new begin of finger 1 still waits, so that
    // its cancellation is seen.
    EXPECT_EQ(Phases(), (Strings{"1:Cancelled", "0:Began"}));
    Application::Step(0.1);
    EXPECT_EQ(Phases(), (Strings{"0:Stationary", "1:Began"}));
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(60, 60));
}

// Press and release of button 0 are injected before the same step. The release waits one frame, so
// the button is seen down in one frame and up in the next.
TEST_F(InputTest, MouseButtonsAndKeysHaveOneFrameEdges) {
    Input::MoveMouse({300, 400});
    Input::PressMouseButton(0);
    Input::ReleaseMouseButton(0);
    Input::PressKey(KeyCode::Escape);
    Application::Step(0.1);
    EXPECT_EQ(Input::mousePosition(), Vector3(300, 400, 0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKey());

    // The key, unlike the button, is released between the two frames, and its up edge appears in
    // the same frame as the button's delayed one.
    Input::ReleaseKey(KeyCode::Escape);
    Application::Step(0.1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

    Application::Step(0.1);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKey());
}

// No frame runs until near the end, so these refusals can only come from the queued events: finger
// 2 counts as down right after BeginTouch and as up again right after EndTouch.
TEST_F(InputTest, InjectionRefusesEventsThatDoNotFitTheState) {
    Input::BeginTouch(2, {1, 1});
    TestSupport::ExpectThrows<InvalidOperationException>([] { Input::BeginTouch(2, {1, 1}); }, "Finger 2 is already down.");
    TestSupport::ExpectThrows<InvalidOperationException>([] { Input::MoveTouch(3, {1, 1}); }, "Finger 3 is not down.");
    Input::EndTouch(2);
    TestSupport::ExpectThrows<InvalidOperationException>([] { Input::EndTouch(2); }, "Finger 2 is not down.");
    TestSupport::ExpectThrows<ArgumentOutOfRangeException>([] { Input::BeginTouch(-1, {1, 1}); }, "A finger id is 0 or more.",
                                                           "fingerId");
    TestSupport::ExpectThrows<ArgumentException>([] { Input::MoveMouse({std::numeric_limits<float>::infinity(), 0}); },
                                                 "A position is two finite numbers of screen pixels.", "position");
    TestSupport::ExpectThrows<InvalidOperationException>([] { Input::ReleaseMouseButton(1); }, "Mouse button 1 is not down.");
    TestSupport::ExpectThrows<ArgumentOutOfRangeException>(
        [] { Input::GetMouseButton(3); }, "A mouse button is 0 (primary), 1 (secondary) or 2 (middle).", "button");
    Input::PressKey(KeyCode::A);
    TestSupport::ExpectThrows<InvalidOperationException>([] { Input::PressKey(KeyCode::A); }, "Key A is already down.");
    TestSupport::ExpectThrows<ArgumentException>([] { Input::PressKey(KeyCode::None); }, "The key is not one the platform reports.",
                                                 "key");
    // After this step finger 2 is the only touch listed, so index 1 is the first one out of range.
    Application::Step(0.1);
    TestSupport::ExpectThrows<ArgumentOutOfRangeException>(
        [] { Input::GetTouch(1); }, "Index was out of range. Must be non-negative and less than the size of the collection.", "index");
}

// Pieces typed before the same step are joined in order, and the joined text is gone one frame
// later.
TEST_F(InputTest, TypedTextIsTheNextFramesInputStringForOneFrame) {
    Input::TypeText("Gate ");
    Input::TypeText("B\xC3\xA9");
    EXPECT_EQ(Input::inputString(), "");
    Application::Step(0.1);
    EXPECT_EQ(Input::inputString(), "Gate B\xC3\xA9");
    Application::Step(0.1);
    EXPECT_EQ(Input::inputString(), "");
    // Each string breaks UTF-8 in another way: a sequence cut short, an overlong form, a
    // surrogate, a value past the last code point, and a continuation byte without a lead.
    for (const char* bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\x80"}) {
        // The text is printed with its bytes escaped, so that a failure message stays readable.
        SCOPED_TRACE(::testing::PrintToString(std::string(bad)));
        TestSupport::ExpectThrows<ArgumentException>([&] { Input::TypeText(bad); }, "The typed text is not UTF-8.", "text");
    }
    // Text still waiting for a frame must not survive a reset.
    Input::TypeText("x");
    Application::Reset();
    Application::Step(0.1);
    EXPECT_EQ(Input::inputString(), "");
}

// Covers both places where input can sit: finger 0 and Space have already reached a frame, while
// mouse button 2 is still queued when the reset comes.
TEST_F(InputTest, ResetForgetsEverything) {
    Input::BeginTouch(0, {1, 1});
    Input::PressKey(KeyCode::Space);
    Application::Step(0.1);
    Input::PressMouseButton(2);
    Application::Reset();
    Application::Step(0.1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetMouseButton(2));
    // This needs no expectation, as the call throws if the finger still counts as down.
    Input::BeginTouch(0, {1, 1}); // finger 0 is up again
}

} // namespace
