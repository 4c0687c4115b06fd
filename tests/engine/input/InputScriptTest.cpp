/*
 * Plays JSON input scripts into the engine and checks the touches, keys and mouse state that the
 * following frames show, then checks the messages for scripts that cannot be read. The playback
 * tests parse a text with Script, hand the result to Input::PlayScript and step the Application,
 * because scripted events only take effect as frames run. Input and Application are used through
 * static calls, so these tests share that state and rely on the fixture's TestEngine. The error
 * tests stop at parsing and run no frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DataFileException.h"
#include "engine/scene/DataFileReader.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"

namespace {

using namespace Engine;

// Parses the text under the name input.json, which is why the expected messages below start with
// that name.
std::shared_ptr<const InputScript> Script(const std::string& text) {
    return InputScript::Read(DataFileReader::Parse(text, "input.json"));
}

/// "<frame> <finger>:<phase>" for every touch of every frame.
std::vector<std::string> RunAndRecordTouches(int frames, double delta) {
    // Indexed by the numeric value of touch.phase, so the order has to follow the TouchPhase
    // enumerators, and a sixth phase would need a sixth name.
    static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Cancelled"};
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
        Application::Step(delta);
        // The touches are read after the step, so frameCount() is the number of the frame that has
        // just run. A finger that rests still yields an entry, as Stationary.
        for (const Touch& touch : Input::touches())
            seen.push_back(std::to_string(Time::frameCount()) + " " + std::to_string(touch.fingerId) + ":" +
                           names[static_cast<int>(touch.phase)]);
    }
    return seen;
}

class InputScriptTest : public ::testing::Test {
protected:
    TestEngine engine_;
};

// Mixes both kinds of stamp in one script. Frame 4 has no event for the finger, yet the touch must
// be reported there as Stationary.
TEST_F(InputScriptTest, TouchScriptYieldsThePhasesInOrder) {
    Input::PlayScript(Script(R"({"events": [
        {"frame": 2, "touch": "began", "finger": 0, "position": [540, 300], "tapCount": 2},
        {"frame": 3, "touch": "moved", "finger": 0, "position": [560, 300]},
        {"time": 0.5, "touch": "ended", "finger": 0, "position": [580, 310]}]})"));
    EXPECT_TRUE(Input::IsPlayingScript());
    // Seven frames run past the last event at frame 5, so the recording also shows that nothing
    // follows Ended.
    const std::vector<std::string> seen = RunAndRecordTouches(7, 0.1);
    // The end is due in the first frame that begins at 0.5 s or later: frame 5.
    EXPECT_EQ(seen, (std::vector<std::string>{"2 0:Began", "3 0:Moved", "4 0:Stationary", "5 0:Ended"}));
    // Playback ends by itself once the events are used up; nothing here stops it.
    EXPECT_FALSE(Input::IsPlayingScript());
}

// The began and the ended of finger 3 share frame 1, as do the down and the up of Escape. Applying
// both at once would hide the first, so the second of each pair has to show one frame later.
TEST_F(InputScriptTest, TapsInOneFrameAndKeysKeepTheirOrder) {
    Input::PlayScript(Script(R"({"events": [
        {"frame": 1, "touch": "began", "finger": 3, "position": [1, 2]},
        {"frame": 1, "touch": "ended", "finger": 3},
        {"frame": 1, "key": "Escape", "action": "down"},
        {"frame": 1, "key": "Escape", "action": "up"},
        {"frame": 1, "mouse": "move", "position": [7, 8]},
        {"frame": 1, "mouse": "down", "button": 1}]})"));
    // Frame 1 shows the first half of each pair. The mouse move and the button press have nothing
    // to wait for and take effect at once.
    Application::Step(0.1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::mousePosition(), Vector3(7, 8, 0));
    // No script event is stamped for frame 2; what shows up here was held over from frame 1.
    Application::Step(0.1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    // The script never releases button 1, so it is still held after the script's last event.
    EXPECT_TRUE(Input::GetMouseButton(1));
}

// The test's own touch is injected before the step, so finger 0 is taken by the time the script's
// frame 1 event is applied. The clash must not throw out of Step: it is logged, and the touch at
// (5, 5) stays as it was.
TEST_F(InputScriptTest, AnEventThatClashesWithATestsOwnIsReportedAndSkipped) {
    Input::PlayScript(Script(R"({"events": [{"frame": 1, "touch": "began", "finger": 0, "position": [1, 2]}]})"));
    Input::BeginTouch(0, {5, 5});
    Application::Step(0.1);
    // An assertion that ends the test, because the next line indexes the list.
    ASSERT_EQ(Application::Errors().size(), 1u);
    EXPECT_EQ(Application::Errors()[0].message, "input.json: events[0]: Finger 0 is already down.");
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(5, 5));
}

// One script that must be refused. The name becomes part of the test's name, so it has to be
// unique and made of letters and digits. The events text is what goes between the array's
// brackets, so it may hold several events separated by commas.
struct AuthoringError {
    const char* name;
    const char* events;
    const char* message;
};

class InputScriptErrors : public ::testing::TestWithParam<AuthoringError> {};

// Reading alone must raise the error, before anything is played. That includes rules that span
// events, such as a finger that moves without having begun.
TEST_P(InputScriptErrors, NameTheFileAndTheMember) {
    const std::string text = std::string(R"({"events": [)") + GetParam().events + "]}";
    TestSupport::ExpectThrows<DataFileException>([&] { Script(text); }, GetParam().message);
}

// A message gives the path to the member at fault with a zero-based index: in FingerBeganTwice the
// second event is the wrong one, so it names events[1].finger. Faults of the event as a whole,
// such as a missing stamp, stop at events[0].
INSTANTIATE_TEST_SUITE_P(
    Input, InputScriptErrors,
    ::testing::Values(
        AuthoringError{"MovedFingerNotDown", R"({"frame": 1, "touch": "moved", "finger": 1, "position": [0, 0]})",
                       "input.json: events[0].finger: finger 1 is not down"},
        AuthoringError{"FingerBeganTwice",
                       R"({"frame": 1, "touch": "began", "finger": 0, "position": [0, 0]},
                          {"frame": 2, "touch": "began", "finger": 0, "position": [0, 0]})",
                       "input.json: events[1].finger: finger 0 is already down"},
        AuthoringError{"NoStamp", R"({"key": "A", "action": "down"})", "input.json: events[0]: expected exactly one stamp, \"frame\" or \"time\""},
        AuthoringError{"TwoStamps", R"({"frame": 1, "time": 0, "key": "A", "action": "down"})",
                       "input.json: events[0]: expected exactly one stamp, \"frame\" or \"time\""},
        AuthoringError{"FrameZero", R"({"frame": 0, "key": "A", "action": "down"})",
                       "input.json: events[0].frame: expected a whole number from 1 up"},
        AuthoringError{"FramesGoBack",
                       R"({"frame": 3, "key": "A", "action": "down"}, {"frame": 2, "key": "A", "action": "up"})",
                       "input.json: events[1].frame: frame 2 comes before frame 3 of an earlier event"},
        AuthoringError{"UnknownPhase", R"({"frame": 1, "touch": "lifted", "finger": 0})",
                       "input.json: events[0].touch: expected \"began\", \"moved\", \"ended\" or \"cancelled\", not \"lifted\""},
        AuthoringError{"PositionNotAPair", R"({"frame": 1, "touch": "began", "finger": 0, "position": [1]})",
                       "input.json: events[0].position: expected [x, y] in screen pixels"},
        AuthoringError{"MissingPosition", R"({"frame": 1, "touch": "began", "finger": 0})",
                       "input.json: events[0].position: missing"},
        AuthoringError{"UnknownKey", R"({"frame": 1, "key": "Back", "action": "down"})",
                       "input.json: events[0].key: \"Back\" is not a key name (such as \"Escape\", \"A\" or \"Alpha1\")"},
        AuthoringError{"ButtonOutOfRange", R"({"frame": 1, "mouse": "down", "button": 3})",
                       "input.json: events[0].button: expected a whole number from 0 to 2"},
        AuthoringError{"StrayMember", R"({"frame": 1, "mouse": "down", "button": 0, "finger": 2})",
                       "input.json: events[0].finger: not a member of a mouse event"},
        AuthoringError{"TwoKinds", R"({"frame": 1, "touch": "began", "key": "A"})",
                       "input.json: events[0].key: an event is one of touch, mouse or key; it also has \"touch\""}),
    [](const ::testing::TestParamInfo<AuthoringError>& info) { return std::string(info.param.name); });

// Faults outside the events have no index in their path, only the member's name.
TEST(InputScriptFile, AFileThatIsMissingOrNotAScriptIsNamed) {
    TestSupport::ExpectThrows<DataFileException>([] { Script(R"({"events": {}})"); }, "input.json: events: expected an array of events");
    TestSupport::ExpectThrows<DataFileException>([] { Script(R"({"events": [], "speed": 2})"); },
                                                 "input.json: speed: not a member of an input script");
    // Only the type is checked: a file that cannot be opened must raise the same exception as one
    // with bad content, so a caller needs one handler.
    EXPECT_THROW(InputScript::Load("/nonexistent/input.json", "/nonexistent/input.json"), DataFileException);
}

} // namespace
