// The framework button: its "_on", "_off" and "_down" objects through the selection states, and its
// hold repeat on unscaled time: the accelerating intervals, pausing off the button, the end's value,
// one press at a time, a held button that is deactivated or disabled, and delays of 0 or less.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/ui/events/PointerEventData.h"
#include "support/TestEngine.h"
#include "support/ParamName.h"
#include "ui/UiTestRegistry.h"
#include "ui/widgets/KestruneButton.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::UI::PointerEventData;
using Kestrune::Ui::KestruneButton;

// Drives a button by calling its pointer handlers directly and stepping the engine by hand, then
// checks which state objects it shows and which press events it raises. MakeButton builds the
// object tree and hooks the three press events up to `events` and `repeatTimes`, which the tests
// read back afterwards. Time moves on only through Frames and Seconds, so a test decides exactly
// how long a press is held. The tests run a frame after making a button and enter it before
// pressing. No component types of their own are registered.
void NoButtonTestTypes(Engine::Registry&) {}

// Frames of 1/1024 s: exact in binary, fine enough to read the repeat intervals.
constexpr double kFrame = 1.0 / 1024.0;

class KestruneButtonTest : public ::testing::Test {
protected:
    /// A button "Buy" with "Buy_on", "Buy_off" and (unless `withDown` is false) "Glow_down" under
    /// "Art", and an "Extra_on" that starts inactive.
    Ref<KestruneButton> MakeButton(bool withDown = true) {
        const Ref<SceneObject> object = SceneObject::Create("Buy");
        // The children are in place before the component is added, so a button that gathers its
        // state objects while it awakes finds them all, including the ones deeper down under
        // "Art".
        on = Child("Buy_on", object);
        off = Child("Buy_off", object);
        const Ref<SceneObject> art = Child("Art", object);
        // Without this child `down` stays null, which Shown() allows for.
        if (withDown) down = Child("Glow_down", art);
        extra = Child("Extra_on", art);
        // Starting inactive lets the tests see the button switch this object on: it is off here,
        // yet Shown() reads "on extra" after the first frame.
        extra->SetActive(false);
        const Ref<KestruneButton> made = object->AddComponent<KestruneButton>();
        // With no transition of its own, the button's visible change of state is left to the state
        // objects.
        made->SetTransition(Engine::UI::Selectable::Transition::None);
        // The three handlers append to one list, so tests can check the order of different events
        // as well as their number.
        made->PressHasStarted += [this](bool value) { events.push_back(std::string("started ") + (value ? "true" : "false")); };
        made->PressHasRepeated += [this](bool value) {
            events.push_back(std::string("repeated ") + (value ? "true" : "false"));
            repeatTimes.push_back(Engine::Time::unscaledTimeAsDouble());
        };
        made->PressHasEnded += [this](bool value) { events.push_back(std::string("ended ") + (value ? "true" : "false")); };
        return made;
    }

    static Ref<SceneObject> Child(const std::string& name, const Ref<SceneObject>& parent) {
        const Ref<SceneObject> child = SceneObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }

    /// "on off down" of the state objects that are active.
    std::string Shown() const {
        // The names come out in the fixed order on, off, down, extra, whatever order the objects
        // were switched in. activeSelf() looks at each object's own flag, so an inactive parent
        // would not change the result.
        std::string shown;
        for (const auto& [name, object] : {std::pair{"on", on}, std::pair{"off", off}, std::pair{"down", down}, std::pair{"extra", extra}})
            if (object && object->activeSelf()) shown += (shown.empty() ? "" : " ") + std::string(name);
        return shown;
    }

    void Enter() { button->OnPointerEnter(pointer); }
    void Exit() { button->OnPointerExit(pointer); }
    void Down() { button->OnPointerDown(pointer); }
    void Up() { button->OnPointerUp(pointer); }
    static void Frames(int count, double step = kFrame) {
        for (int i = 0; i < count; ++i) Engine::Application::Step(step);
    }
    // Adding 0.5 before the cast rounds to the nearest whole frame: 0.6 s is 614.4 frames and runs
    // 614, 0.25 s is exactly 256.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
    int Count(const std::string& event) const {
        int count = 0;
        for (const std::string& e : events) count += e == event ? 1 : 0;
        return count;
    }

    // Declared before `engine`, so the registry scope is set up first and, as members are
    // destroyed in reverse, outlives the engine.
    Engine::Registry::Scope scope{UiTesting::RegistryWith<&NoButtonTestTypes>()};
    Engine::TestEngine engine;
    Ref<SceneObject> on, off, down, extra;
    Ref<KestruneButton> button;
    PointerEventData pointer;
    std::vector<std::string> events;
    std::vector<double> repeatTimes;
};

TEST_F(KestruneButtonTest, StateObjectsFollowTheSelectionStates) {
    button = MakeButton();
    ASSERT_TRUE(button->awake());
    EXPECT_EQ(button->onList().size(), 2u) << "the inactive \"_on\" object is gathered too";
    EXPECT_EQ(button->offList().size(), 1u);
    EXPECT_EQ(button->downList().size(), 1u);
    Frames(1);
    EXPECT_EQ(Shown(), "on extra") << "normal";

    Enter();
    EXPECT_EQ(Shown(), "on extra") << "highlighted";
    Down();
    EXPECT_EQ(Shown(), "down") << "pressed";
    Up();
    EXPECT_EQ(Shown(), "on extra") << "highlighted again";
    button->SetInteractable(false);
    EXPECT_EQ(Shown(), "off") << "disabled";
    button->SetHighlighted();
    EXPECT_EQ(Shown(), "off") << "highlighting a non-interactable button shows it off";
    button->SetInteractable(true);
    EXPECT_EQ(Shown(), "on extra");
}

TEST_F(KestruneButtonTest, AButtonWithoutDownObjectsKeepsItsOnAndOffObjectsWhilePressed) {
    button = MakeButton(false);
    Frames(1);
    Enter();
    Down();
    EXPECT_EQ(Shown(), "on extra");
    Up();
    EXPECT_EQ(Shown(), "on extra");
}

TEST_F(KestruneButtonTest, HeldOverTheButtonRepeatsAccelerateOnUnscaledTime) {
    button = MakeButton();
    Frames(1);
    // Scaled time stands still from here on, so repeats can only come from a button that counts
    // unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    Enter();
    Down();
    const double pressed = Engine::Time::unscaledTimeAsDouble();
    Seconds(4.0);
    ASSERT_GE(repeatTimes.size(), 6u);
    // Each interval is served to within a frame (the remainder carries over, so errors do not add up).
    const std::vector<double> expected = {0.5, 0.25, 0.2, 0.175, 0.155};
    double previous = pressed - kFrame; // the routine's first step counts the frame of the press
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // A repeat can only fall on a frame, so an interval may be off by up to one frame; the
        // half frame on top leaves room for rounding. The expected repeats fall at about 0.5,
        // 0.75, 0.95, 1.125 and 1.28 s.
        EXPECT_NEAR(repeatTimes[i] - previous, expected[i], 1.5 * kFrame) << "interval " << i;
        previous = repeatTimes[i];
    }
    // About 2 s of intervals served, the interval is the maximum rate.
    double served = 0.0;
    // Starts at 1 because each interval is measured back to the repeat before it. That leaves the
    // initial 0.5 s delay out of `served`.
    std::size_t fast = 1;
    while (fast < repeatTimes.size() && served < 2.1) served += repeatTimes[fast] - repeatTimes[fast - 1], ++fast;
    // The loop below reads up to index fast + 3. Four seconds are plenty: after 0.5 s of delay and
    // about 2.1 s of intervals, some 1.4 s remain for repeats 0.05 s apart.
    ASSERT_LT(fast + 3, repeatTimes.size());
    for (std::size_t i = fast; i < fast + 3; ++i) EXPECT_NEAR(repeatTimes[i + 1] - repeatTimes[i], 0.05, 1.5 * kFrame);
    EXPECT_EQ(events.front(), "started true");
    EXPECT_EQ(Count("repeated true"), static_cast<int>(repeatTimes.size()));

    Up();
    EXPECT_EQ(events.back(), "ended true");
    const std::size_t repeats = repeatTimes.size();
    Seconds(1.0);
    EXPECT_EQ(repeatTimes.size(), repeats) << "released: no more repeats";
    EXPECT_FALSE(button->repeating());
}

// One way for a press to go, with the events it must give: `started` is the first one, `repeated`
// the last one before the end, and `ended` the final one, which may come only once.
struct ReleaseRow {
    const char* name;
    bool interactable;
    bool slideOff;
    bool disableWhileHeld;
    const char* started;
    const char* repeated;
    const char* ended;
};

const ReleaseRow kReleaseRows[] = {
    {"ReleasedOverTheButton", true, false, false, "started true", "repeated true", "ended true"},
    {"ReleasedAfterSlidingOff", true, true, false, "started true", "repeated true", "ended false"},
    {"PressedWhileNotInteractable", false, false, false, "started false", "repeated false", "ended false"},
    {"MadeNonInteractableWhileHeld", true, false, true, "started true", "repeated false", "ended false"},
};

class KestruneButtonRelease : public KestruneButtonTest, public ::testing::WithParamInterface<ReleaseRow> {};

TEST_P(KestruneButtonRelease, TheEndTellsWhetherThePressCounts) {
    const ReleaseRow& row = GetParam();
    button = MakeButton();
    button->SetInteractable(row.interactable);
    Frames(1);
    Enter();
    Down();
    Seconds(0.6);
    // One repeat has been reported by now, at 0.5 s. The next falls due 0.25 s later, at about
    // 0.75 s, within the extra 0.3 s, so it is the last event before the end and carries the new
    // "false".
    if (row.disableWhileHeld) {
        button->SetInteractable(false);
        Seconds(0.3);
    }
    // The next repeat would be due within 0.25 s, so a full second without one shows the pause.
    // Up() then comes with the pointer outside, which makes the end "false".
    if (row.slideOff) {
        Exit();
        const std::size_t repeats = repeatTimes.size();
        Seconds(1.0);
        EXPECT_EQ(repeatTimes.size(), repeats) << "off the button the repeat pauses";
    }
    Up();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), row.started);
    EXPECT_EQ(events[events.size() - 2], row.repeated);
    EXPECT_EQ(events.back(), row.ended);
    EXPECT_EQ(Count(row.ended), 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, KestruneButtonRelease, ::testing::ValuesIn(kReleaseRows), TestSupport::RowName{});

TEST_F(KestruneButtonTest, ASecondPressWhileHeldStartsNothingNew) {
    button = MakeButton();
    Frames(1);
    Enter();
    Down();
    Seconds(0.3);
    PointerEventData second;
    second.pointerId = 1;
    button->OnPointerDown(second);
    PointerEventData rightButton;
    rightButton.button = PointerEventData::InputButton::Right;
    button->OnPointerUp(rightButton);
    EXPECT_TRUE(button->repeating()) << "only the primary button ends the press";
    // The first press has now been held for about 0.55 s, just past its repeat at 0.5 s. Had the
    // second press restarted the timing at 0.3 s, the first repeat would not be due until 0.8 s
    // and the count would be 0.
    Seconds(0.25);
    EXPECT_EQ(Count("started true"), 1);
    ASSERT_EQ(repeatTimes.size(), 1u) << "the first press's timing goes on";
    Up();
    EXPECT_EQ(Count("ended true"), 1);
}

TEST_F(KestruneButtonTest, DeactivatingOrDisablingAHeldButtonEndsThePressAndLeavesItUsable) {
    for (const bool deactivateObject : {true, false}) {
        SCOPED_TRACE(deactivateObject ? "object deactivated" : "behaviour disabled");
        // Both passes run in one fixture, so the logs of the first would otherwise count towards
        // the second.
        events.clear();
        repeatTimes.clear();
        button = MakeButton();
        Frames(1);
        Enter();
        Down();
        Seconds(0.6);
        ASSERT_EQ(repeatTimes.size(), 1u);
        if (deactivateObject) button->sceneObject()->SetActive(false);
        else button->SetEnabled(false);
        EXPECT_EQ(events.back(), "ended false") << "the pointer left with the button";
        EXPECT_FALSE(button->repeating());
        Seconds(1.0);
        EXPECT_EQ(repeatTimes.size(), 1u) << "the repeat stopped with it";

        if (deactivateObject) button->sceneObject()->SetActive(true);
        else button->SetEnabled(true);
        Frames(1);
        // The pointer has to enter again, since the press ended as if it had left the button.
        Enter();
        Down();
        Seconds(0.6);
        // The logs are not cleared between the two presses, so these counts cover both: two
        // starts, and one repeat from each 0.6 s hold.
        EXPECT_EQ(Count("started true"), 2) << "a later press starts again";
        EXPECT_EQ(repeatTimes.size(), 2u);
        Up();
        EXPECT_EQ(events.back(), "ended true");
        // Removes this pass's button before the next pass builds its own "Buy" tree and overwrites
        // the fixture's references.
        Engine::Object::DestroyImmediate(button->sceneObject().TryGet());
    }
}

TEST_F(KestruneButtonTest, DelaysOfZeroOrLessRepeatOncePerFrame) {
    // With such delays the time served never catches up with the time passed, so a loop that
    // repeats until it does would not finish. The button must stop at one repeat per step instead.
    for (const float delay : {0.0f, -1.0f}) {
        SCOPED_TRACE(delay);
        repeatTimes.clear();
        button = MakeButton();
        button->repeatDelay = delay;
        button->repeatDelayMininum = delay;
        button->repeatDelayMaximum = delay;
        button->repeatRateDuration = 0.0f;
        Frames(1, 0.1);
        Enter();
        Down();
        // No frame has run since Down(), so this repeat was raised inside the call itself. The
        // five frames that follow bring the total to 1 + 5 = 6.
        EXPECT_EQ(repeatTimes.size(), 1u) << "the press's own step";
        Frames(5, 0.1);
        EXPECT_EQ(repeatTimes.size(), 6u) << "one per frame however much time passed";
        Up();
        Engine::Object::DestroyImmediate(button->sceneObject().TryGet());
    }
}

} // namespace
