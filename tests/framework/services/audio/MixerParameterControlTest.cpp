/*
 * Checks how a mixer parameter is moved towards a target at a constant rate. ParameterTransition
 * is tested alone with explicit time steps, and MixerParameterControl is tested on a real mixer,
 * where each frame steps the application clock before updating the control. The control tests read
 * the mixer itself, so they see the value that was written and not just the transition's own
 * state. Completions are recorded in lists, which shows both whether and when they ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/lang/Exception.h"
#include "engine/object/DataObject.h"
#include "engine/runtime/Application.h"
#include "framework/services/audio/MixerParameterControl.h"
#include "framework/services/audio/ParameterTransition.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"

namespace {

using Kestrune::AudioManagement::MixerParameterControl;
using Kestrune::AudioManagement::ParameterTransition;

// The name and both parameter names matter: the expected error texts quote them, and the tests
// count on the start values -80 and 0.
Engine::Ref<Engine::AudioMixer> MakeMixer() {
    Engine::Ref<Engine::AudioMixer> mixer = Engine::DataObject::CreateInstance<Engine::AudioMixer>();
    mixer->SetName("Mixer");
    mixer->exposedParameters = {{"Volume", -80.0f}, {"Other", 0.0f}};
    return mixer;
}

TEST(ParameterTransition, LandsExactlyOnTheTargetInTheFrameThatReachesIt) {
    // -80 to 0 at 40 per second in frames of 0.1 s: 20 frames, the 20th lands on 0 exactly.
    int completions = 0;
    ParameterTransition transition(-80.0f, 0.0f, 40.0f, Engine::Action<>([&] { ++completions; }));
    int frame = 0;
    while (!transition.Update(0.1f)) {
        ++frame;
        // Stops the loop if the transition fails to finish, since Update would otherwise be called
        // forever.
        ASSERT_LT(frame, 30);
        EXPECT_LT(transition.CurrentValue(), 0.0f);
        EXPECT_EQ(completions, 0);
    }
    // The loop body runs just for unfinished updates, so the finishing one is not counted: 19
    // passes plus 1 makes 20.
    EXPECT_EQ(frame + 1, 20);
    EXPECT_EQ(transition.CurrentValue(), 0.0f);
    EXPECT_EQ(completions, 1);
}

TEST(ParameterTransition, EdgeRates) {
    // Each row gets a single update of 0.1 s. Downward moves 100 * 0.1 = 10, from 0 to -10, and is
    // still under way. OvershootClampsToTarget would move as far but stops at -5 and finishes. A
    // zero rate finishes only if the value is already on the target.
    struct Row {
        const char* name;
        float start, target, rate;
        bool finishesFirstUpdate;
        float valueAfter;
    } rows[] = {
        {"StartAtTarget", 3.0f, 3.0f, 10.0f, true, 3.0f},
        {"ZeroRateAtTarget", 3.0f, 3.0f, 0.0f, true, 3.0f},
        {"ZeroRateNeverMoves", -80.0f, 0.0f, 0.0f, false, -80.0f},
        {"Downward", 0.0f, -80.0f, 100.0f, false, -10.0f},
        {"OvershootClampsToTarget", 0.0f, -5.0f, 100.0f, true, -5.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ParameterTransition transition(row.start, row.target, row.rate, nullptr);
        EXPECT_EQ(transition.Update(0.1f), row.finishesFirstUpdate);
        EXPECT_EQ(transition.CurrentValue(), row.valueAfter);
    }
}

// A default frame of 0.25 s at the usual rate of 40 moves a parameter by 10. The members are built
// in order, so the mixer exists before the control that takes it.
class MixerControlTest : public ::testing::Test {
protected:
    /// One frame of `seconds`, then the control's per-frame step (which reads that frame's time).
    void Frame(double seconds = 0.25) {
        Engine::Application::Step(seconds);
        control.Update();
    }
    Engine::TestEngine engine;
    Engine::Ref<Engine::AudioMixer> mixer = MakeMixer();
    MixerParameterControl control{mixer};
};

TEST_F(MixerControlTest, TransitionMovesTheMixerFromTheNextUpdateAndLandsInItsFrame) {
    std::vector<int> completedInFrame;
    int frame = 0;
    // The callback captures frame by reference and so records the loop's value at the moment it
    // runs.
    control.TransitionParameterFloat("Volume", 0.0f, 40.0f, Engine::Action<>([&] { completedInFrame.push_back(frame); }));
    EXPECT_EQ(*mixer->GetFloat("Volume"), -80.0f);
    for (frame = 1; frame <= 10; ++frame) Frame();
    // 2 s of scaled time: frame 8 lands, the later frames have nothing left to do.
    EXPECT_EQ(completedInFrame, std::vector<int>{8});
    EXPECT_EQ(*mixer->GetFloat("Volume"), 0.0f);
}

TEST_F(MixerControlTest, ReplacingOrSettingEndsATransitionWithoutItsCompletion) {
    std::vector<std::string> completed;
    control.TransitionParameterFloat("Volume", 0.0f, 40.0f, Engine::Action<>([&] { completed.push_back("first"); }));
    Frame();
    // Volume stands at -70 after one frame. The replacement continues from there, so a single step
    // of 10 reaches -60; starting again from -80 would leave it at -70.
    control.TransitionParameterFloat("Volume", -60.0f, 40.0f, Engine::Action<>([&] { completed.push_back("second"); }));
    Frame();
    EXPECT_EQ(*mixer->GetFloat("Volume"), -60.0f);
    // One more frame would reveal the first transition if it were still running towards 0.
    Frame();
    EXPECT_EQ(completed, std::vector<std::string>{"second"});

    control.TransitionParameterFloat("Other", -80.0f, 10.0f, Engine::Action<>([&] { completed.push_back("other"); }));
    Frame();
    // Other has moved by 10 * 0.25 to -2.5 by now. Setting it ends the transition, so the two
    // frames that follow must leave 1 untouched.
    control.SetParameterValue("Other", 1.0f);
    Frame();
    Frame();
    EXPECT_EQ(*mixer->GetFloat("Other"), 1.0f);
    EXPECT_EQ(completed, std::vector<std::string>{"second"});
}

TEST_F(MixerControlTest, CompletionMayStartTheParametersNextTransition) {
    // The callback calls back into the control while its Update is running, so the control must
    // tolerate a transition being added from a completion. The new one does not move in that same
    // frame: the value is -70 after the first frame and -80 after the second.
    control.TransitionParameterFloat("Volume", -70.0f, 40.0f, Engine::Action<>([&] { control.TransitionParameterFloat("Volume", -80.0f, 40.0f); }));
    Frame();
    EXPECT_EQ(*mixer->GetFloat("Volume"), -70.0f);
    Frame();
    EXPECT_EQ(*mixer->GetFloat("Volume"), -80.0f);
}

TEST_F(MixerControlTest, StopOverridingAllKeepsCurrentValues) {
    control.TransitionParameterFloat("Volume", 0.0f, 40.0f);
    Frame();
    // The value reached so far, -80 + 10 = -70, has to survive the stop and the next frame.
    control.StopOverridingAll();
    Frame();
    EXPECT_EQ(*mixer->GetFloat("Volume"), -70.0f);
}

TEST_F(MixerControlTest, Errors) {
    TestSupport::ExpectThrows<Engine::ArgumentException>(
        [&] { control.GetParameterValue("Missing"); },
        "Trying to get float from parameter: 'Missing' on mixer: 'Mixer' but the parameter doesn't exist / isn't exposed");
    TestSupport::ExpectThrows<Engine::ArgumentException>(
        [&] { control.SetParameterValue("Missing", 0.0f); },
        "Trying to set float on parameter: 'Missing' on mixer: 'Mixer' but the parameter doesn't exist / isn't exposed");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { control.TransitionParameterFloat("Volume", 0.0f, -1.0f); },
        "Cannot transition audio mixer parameter with a delta speed of less than '0'. The value will not change. Mixer: Mixer. Parameter: Volume");
    // Shows that the rejected transition left nothing behind that a later update would apply.
    Frame();
    EXPECT_EQ(*mixer->GetFloat("Volume"), -80.0f);
}

} // namespace
