/*
 * Checks the order and the edge cases of frames stepped by hand through Application::Step, using
 * small behaviours that write "tag:step" lines into a shared log. A test builds its scene, steps
 * with chosen deltas and then compares the log, the step-list counts or the reported errors. A
 * physics step lasts 0.02 s, so the deltas are picked to give a known number of physics steps per
 * frame. Some behaviours are configured through static members, which outlive a test, so they are
 * set or restored around their use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/StepLists.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/runtime/EngineFixture.h"
#include "support/RecordingLogHandler.h"

namespace {

using namespace Engine;
using EngineTesting::EngineTest;
using EngineTesting::Log;
using EngineTesting::LogOf;
using EngineTesting::Record;
using EngineTesting::Recorder;
using Strings = std::vector<std::string>;

// Yields before it records, so starting the routine logs nothing and its first line comes from the
// next routine pass.
Routine EveryFrame(std::string tag) {
    for (;;) {
        co_yield nullptr;
        Record(tag, "Routine");
    }
}

// Its line marks the end-of-frame point, which falls after the after-frame steps and before
// deferred destruction.
Routine EveryEndOfFrame(std::string tag) {
    for (;;) {
        co_yield WaitForEndOfFrame();
        Record(tag, "EndOfFrame");
    }
}

// Resumes once per physics step, so a frame with two physics steps logs two lines.
Routine EveryFixedUpdate(std::string tag) {
    for (;;) {
        co_yield WaitForFixedUpdate();
        Record(tag, "FixedRoutine");
    }
}

using FrameLoop = EngineTest;

// Puts one source of log lines on each stage of the frame, then compares whole frames. In frame 1
// the fixed routine already runs twice, but "A:Physics" is missing because A has not had its
// first-frame step when the physics steps run. In frame 2 the carried 0.01 s plus 0.05 s makes
// 0.06 s, which gives three physics steps, each followed by the fixed routine.
TEST_F(FrameLoop, RunsTheStepsOfAFrameInTheirFixedOrder) {
    Ref<Recorder> a = MakeRecorder("A");
    Ref<Recorder> b = MakeRecorder("B");
    b->recordFrames = false;
    a->StartRoutine(EveryFrame("A"));
    a->StartRoutine(EveryEndOfFrame("A"));
    a->StartRoutine(EveryFixedUpdate("A"));
    SceneRegistry::CreateScene("Other");
    // The unload completes inside the next frame, so the callback shows where finished operations
    // are reported: after the frame steps and before the routine pass.
    SceneRegistry::UnloadSceneAsync(SceneRegistry::GetSceneByName("Other"))->AddCompleted([](AsyncOperation&) {
        Record("Op", "Completed");
    });
    // Destroy is deferred: B still gets its first-frame step in frame 1, and its disable and
    // destruction steps come at the very end of that frame.
    Object::Destroy(b->sceneObject());
    Log().clear();

    // 0.05 s frames: two physics steps in the first frame, three in the second (0.01 s carried).
    const std::vector<Strings> expected = {
        {"A:FixedRoutine", "A:FixedRoutine", "A:FirstFrame", "B:FirstFrame", "A:Frame", "Op:Completed", "A:Routine",
         "A:AfterFrame", "A:EndOfFrame", "B:Disable", "B:Destruction"},
        {"A:Physics", "A:FixedRoutine", "A:Physics", "A:FixedRoutine", "A:Physics", "A:FixedRoutine", "A:Frame",
         "A:Routine", "A:AfterFrame", "A:EndOfFrame"},
    };
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        // Clearing per frame keeps each comparison to the lines of that one frame.
        Log().clear();
        Application::Step(0.05);
        EXPECT_EQ(Log(), expected[frame]) << "frame " << frame + 1;
    }
    // A Ref tests false once its object is destroyed, although the variable itself still exists.
    EXPECT_FALSE(b);
}

// Logs its steps with the frame number.
class Stamp : public Behaviour {
    ENGINE_COMPONENT(Stamp, Behaviour)

public:
    /// The tag the next Stamp takes (its enable step runs inside AddComponent).
    static inline std::string nextTag = "S";
    // Copied while the component is constructed, so a later change of nextTag does not rename an
    // existing Stamp.
    std::string tag = nextTag;

protected:
    void EnableStep() override { Mark("Enable"); }
    Routine FirstFrameStep() override {
        Mark("FirstFrame");
        return {};
    }
    void FrameStep() override { Mark("Frame"); }
    void AfterFrameStep() override { Mark("AfterFrame"); }
    void PhysicsStep() override { Mark("Physics"); }

private:
    // Writes lines such as "New:Enable@2", which lets a test check both the order of the steps and
    // the frame they ran in.
    void Mark(const std::string& step) { Record(tag, step + "@" + std::to_string(Time::frameCount())); }
};

// The tag must be set before AddComponent, because the enable step logs with it inside that call.
// It is put back afterwards so that later Stamps are "S" again.
void SpawnNew() {
    Stamp::nextTag = "New";
    SceneObject::Create("New")->AddComponent<Stamp>();
    Stamp::nextTag = "S";
}

// Creates a Stamp "New" at one moment of one frame.
class Spawner : public Behaviour {
    ENGINE_COMPONENT(Spawner, Behaviour)

public:
    static inline std::string moment;
    // Frame 2 is the default, since by then the Spawner has had its own first-frame step and takes
    // part in the physics, frame and after-frame passes.
    static inline std::int32_t frame = 2;

protected:
    // Both routines yield before they call At, so they can be started here without spawning
    // anything yet.
    void CreationStep() override {
        StartRoutine(OnRoutinePass());
        StartRoutine(OnEndOfFrame());
    }
    Routine FirstFrameStep() override {
        At("FirstFrame");
        return {};
    }
    void PhysicsStep() override { At("Physics"); }
    void FrameStep() override { At("Frame"); }
    void AfterFrameStep() override { At("AfterFrame"); }

private:
    // A null yield resumes in the routine pass, which makes At("Routine") run at exactly that
    // stage of the frame.
    Routine OnRoutinePass() {
        for (;;) {
            co_yield nullptr;
            At("Routine");
        }
    }
    Routine OnEndOfFrame() {
        for (;;) {
            co_yield WaitForEndOfFrame();
            At("EndOfFrame");
        }
    }
    // Each hook reports its own name here, and only the one matching both the moment and the frame
    // spawns. The spawned_ flag keeps it to one Stamp even if that hook runs again in the same
    // frame, as a physics step can.
    void At(const std::string& now) {
        if (now != moment || Time::frameCount() != frame || spawned_) return;
        spawned_ = true;
        SpawnNew();
    }
    bool spawned_ = false;
};

// One row: where and in which frame the Stamp is created, and the frame in which its first-frame
// step is expected.
struct SpawnCase {
    const char* moment;
    std::int32_t frame;
    std::int32_t firstFrame;
};
void PrintTo(const SpawnCase& row, std::ostream* out) { *out << row.moment; }

class BehaviourCreatedDuringAFrame : public EngineTest, public ::testing::WithParamInterface<SpawnCase> {};

// A new behaviour waits for the next first-frame pass that begins after its creation. Created in a
// physics step of frame 2, it still starts in frame 2, because physics runs ahead of that pass.
// Created in the frame step of frame 2, it has missed the pass and starts in frame 3.
TEST_P(BehaviourCreatedDuringAFrame, StartsInTheFirstFirstFramePassAfterIt) {
    const SpawnCase row = GetParam();
    Spawner::moment = row.moment;
    Spawner::frame = row.frame;
    SceneObject::Create("Spawner")->AddComponent<Spawner>();
    for (std::int32_t frame = 1; frame <= 4; ++frame) {
        // 0.02 s frames: exactly one physics step each.
        Application::Step(0.02);
        // Step has returned but frameCount is still 2, so the enable step logs "@2" and the
        // first-frame step follows in frame 3.
        if (std::string(row.moment) == "BetweenFrames" && frame == row.frame) SpawnNew();
    }
    const std::string at = "@" + std::to_string(row.firstFrame);
    const Strings stamps = LogOf("New");
    // Stops the test here if lines are missing, because the checks below index the first three.
    ASSERT_GE(stamps.size(), 3u);
    // First-frame step first, no per-frame step before it, and its own frame step in the same frame.
    EXPECT_EQ(stamps[0], "New:Enable@" + std::to_string(row.frame));
    EXPECT_EQ(stamps[1], "New:FirstFrame" + at);
    EXPECT_EQ(stamps[2], "New:Frame" + at);
}

// The "FirstFrame" row uses frame 1 because the Spawner's own first-frame step runs once, in that
// frame. The new Stamp does not join the pass already under way and starts in frame 2.
INSTANTIATE_TEST_SUITE_P(Moments, BehaviourCreatedDuringAFrame,
                         ::testing::Values(SpawnCase{"Physics", 2, 2}, SpawnCase{"FirstFrame", 1, 2},
                                           SpawnCase{"Frame", 2, 3}, SpawnCase{"Routine", 2, 3},
                                           SpawnCase{"AfterFrame", 2, 3}, SpawnCase{"EndOfFrame", 2, 3},
                                           SpawnCase{"BetweenFrames", 2, 3}),
                         [](const auto& info) { return std::string(info.param.moment); });

// Enables another behaviour from its frame step.
class Enabler : public Behaviour {
    ENGINE_COMPONENT(Enabler, Behaviour)

public:
    Ref<Behaviour> target;

protected:
    void FrameStep() override {
        // Frame 2 is the first frame the Enabler takes part in, because the test adds it after
        // frame 1.
        if (Time::frameCount() == 2) target->SetEnabled(true);
    }
};

// In frame 2 the Stamp is off during the physics pass and is switched on in the middle of the
// frame pass. That pass does not pick it up, but the after-frame pass of the same frame does.
// Frame 3 then runs its physics, frame and after-frame steps as usual.
TEST_F(FrameLoop, ABehaviourEnabledDuringAPassJoinsTheNextPassOfThatList) {
    Ref<Stamp> stamp = SceneObject::Create("Stamp")->AddComponent<Stamp>();
    Application::Step(0.02);
    stamp->SetEnabled(false);
    SceneObject::Create("Enabler")->AddComponent<Enabler>()->target = stamp;
    Log().clear();
    Application::Step(0.02);
    EXPECT_EQ(Log(), (Strings{"S:Enable@2", "S:AfterFrame@2"})) << "no first-frame step again, no frame step in the pass it joined";
    Log().clear();
    Application::Step(0.02);
    EXPECT_EQ(Log(), (Strings{"S:Physics@3", "S:Frame@3", "S:AfterFrame@3"}));
}

// Overrides no step, so it is counted in the first-frame list and in none of the others.
class Idle : public Behaviour {
    ENGINE_COMPONENT(Idle, Behaviour)
};

class FrameOnly : public Behaviour {
    ENGINE_COMPONENT(FrameOnly, Behaviour)

protected:
    void FrameStep() override {}
};

// Inherits its override instead of declaring one, to check that an inherited step counts as
// overridden too.
class FromFrameOnly : public FrameOnly {
    ENGINE_COMPONENT(FromFrameOnly, FrameOnly)
};

class AfterAndPhysics : public Behaviour {
    ENGINE_COMPONENT(AfterAndPhysics, Behaviour)

protected:
    void AfterFrameStep() override {}
    void PhysicsStep() override {}
};

// Four behaviours wait for their first frame, and the other lists fill only after it. Then the
// frame list holds FrameOnly and FromFrameOnly, while AfterAndPhysics is in the after-frame and
// physics lists.
TEST_F(FrameLoop, OnlyBehavioursThatOverrideAStepAreInItsList) {
    using Detail::StepLists;
    Ref<SceneObject> object = SceneObject::Create("Object");
    object->AddComponent<Idle>();
    object->AddComponent<FrameOnly>();
    object->AddComponent<FromFrameOnly>();
    Ref<AfterAndPhysics> both = object->AddComponent<AfterAndPhysics>();
    EXPECT_EQ(StepLists::Count(StepLists::FirstFrame), 4u) << "every new behaviour waits for its first frame";
    EXPECT_EQ(StepLists::Count(StepLists::Frame), 0u);
    // A delta of zero is still a full frame, so the first-frame pass runs without any time
    // passing.
    Application::Step(0.0);
    EXPECT_EQ(StepLists::Count(StepLists::FirstFrame), 0u);
    EXPECT_EQ(StepLists::Count(StepLists::Frame), 2u);
    EXPECT_EQ(StepLists::Count(StepLists::AfterFrame), 1u);
    EXPECT_EQ(StepLists::Count(StepLists::Physics), 1u);

    both->SetEnabled(false);
    EXPECT_EQ(StepLists::Count(StepLists::AfterFrame), 0u);
    // Deactivating the object takes its behaviours out of the lists, though their own enabled
    // flags are untouched.
    object->SetActive(false);
    EXPECT_EQ(StepLists::Count(StepLists::Frame), 0u);
    object->SetActive(true);
    EXPECT_EQ(StepLists::Count(StepLists::Frame), 2u) << "a started behaviour rejoins at once";
    EXPECT_EQ(StepLists::Count(StepLists::FirstFrame), 0u);
}

// Keeps what Time reported during the latest physics step, so the test can check it after the
// frame.
class PhysicsCounter : public Behaviour {
    ENGINE_COMPONENT(PhysicsCounter, Behaviour)

public:
    int steps = 0;
    float deltaInStep = 0.0f;
    bool inFixedStep = false;

protected:
    void PhysicsStep() override {
        ++steps;
        deltaInStep = Time::deltaTime();
        inFixedStep = Time::inFixedTimeStep();
    }
};

// secondFrameSteps counts the second frame alone, not the total of both frames.
struct PhysicsCase {
    const char* name;
    double delta;
    float timeScale;
    int firstFrameSteps;
    int secondFrameSteps;
};
void PrintTo(const PhysicsCase& row, std::ostream* out) { *out << row.name; }

class PhysicsSteps : public EngineTest, public ::testing::WithParamInterface<PhysicsCase> {};

// Two equal frames show the carried remainder. At 0.05 s and half speed, frame 1 adds 0.025 s,
// giving one step with 0.005 s left, and frame 2 reaches 0.03 s, giving one more. The 1.0 s frames
// yield only 16 and 17 steps, 0.66 s of physics in all, because the time a frame may add is
// capped.
TEST_P(PhysicsSteps, AccumulateScaledClampedTimeAndCarryTheRemainder) {
    const PhysicsCase row = GetParam();
    Ref<PhysicsCounter> counter = SceneObject::Create("Counter")->AddComponent<PhysicsCounter>();
    // Gets the first-frame step done without adding physics time, since the counter receives no
    // physics steps before it. The measured frames then start with an empty accumulator.
    Application::Step(0.0);
    Time::SetTimeScale(row.timeScale);
    Application::Step(row.delta);
    EXPECT_EQ(counter->steps, row.firstFrameSteps);
    Application::Step(row.delta);
    EXPECT_EQ(counter->steps - row.firstFrameSteps, row.secondFrameSteps);
    // Rows without a physics step, such as "Frozen", leave these fields at their defaults. In the
    // other rows deltaTime reads the fixed 0.02 inside a step, at half speed as well.
    if (counter->steps > 0) {
        EXPECT_EQ(counter->deltaInStep, 0.02f);
        EXPECT_TRUE(counter->inFixedStep);
    }
    EXPECT_FALSE(Time::inFixedTimeStep());
}

INSTANTIATE_TEST_SUITE_P(Frames, PhysicsSteps,
                         ::testing::Values(PhysicsCase{"TwoAndAHalfSteps", 0.05, 1.0f, 2, 3},
                                           PhysicsCase{"HalfAStep", 0.01, 1.0f, 0, 1},
                                           PhysicsCase{"LongFrameClamped", 1.0, 1.0f, 16, 17},
                                           PhysicsCase{"HalfSpeed", 0.05, 0.5f, 1, 1},
                                           PhysicsCase{"Frozen", 0.05, 0.0f, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Throws from the step named in `throwIn`.
class Thrower : public Behaviour {
    ENGINE_COMPONENT(Thrower, Behaviour)

public:
    // Static because the creation and enable steps run inside AddComponent, before a test has an
    // instance it could configure.
    static inline std::string throwIn;
    static inline bool thrown = false;

protected:
    void CreationStep() override { Throw("CreationStep"); }
    void EnableStep() override { Throw("EnableStep"); }
    Routine FirstFrameStep() override {
        Throw("FirstFrameStep");
        return {};
    }
    void FrameStep() override { Throw("FrameStep"); }
    void AfterFrameStep() override { Throw("AfterFrameStep"); }
    void PhysicsStep() override { Throw("PhysicsStep"); }
    void DisableStep() override { Throw("DisableStep"); }
    void DestructionStep() override { Throw("DestructionStep"); }
    void PauseStep(bool) override { Throw("PauseStep"); }
    void QuitStep() override { Throw("QuitStep"); }

private:
    // Once only, so that every row reports exactly one error.
    static void Throw(const std::string& step) {
        if (step != throwIn || thrown) return;
        // Set before the throw, since nothing after it runs. The flag is shared by all instances,
        // so a test must reset it before it adds a Thrower.
        thrown = true;
        throw InvalidOperationException("thrown in " + step);
    }
};

class ExceptionInAStep : public EngineTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Must be declared before installed_: members are built in this order, so the handler exists
    // when Install is called, and it is destroyed after the installation.
    TestSupport::RecordingLogHandler log_;
    TestSupport::RecordingLogHandler::Installation installed_ = log_.Install();
};

// Walks one Thrower through its life so that whichever step the row names is reached, with a
// recorder created on either side of it. Exactly one error must be reported, and both recorders
// must still get their quit step.
TEST_P(ExceptionInAStep, IsReportedAndTheFrameGoesOn) {
    const std::string step = GetParam();
    Thrower::throwIn = step;
    Thrower::thrown = false;
    MakeRecorder("Before");
    Ref<Thrower> thrower = SceneObject::Create("Thrower")->AddComponent<Thrower>();
    MakeRecorder("After");
    ASSERT_TRUE(thrower) << "the behaviour stays, whatever its creation step did";
    Application::Step(0.02);
    // Switching off and on again reaches the disable step and runs the enable step a second time,
    // which no longer throws if it did the first time.
    thrower->SetEnabled(false);
    thrower->SetEnabled(true);
    Application::Pause(true);
    Application::Pause(false);
    // The destruction step runs at the end of the Step that follows, so only the recorders are
    // left when Quit is called.
    Object::Destroy(thrower->sceneObject());
    Application::Step(0.02);
    Application::Quit();

    // Ends the test if there is no error, because front() on an empty list would be undefined
    // behaviour.
    ASSERT_EQ(Application::Errors().size(), 1u);
    const EngineError& error = Application::Errors().front();
    EXPECT_EQ(error.step, step);
    EXPECT_EQ(error.message, "thrown in " + step);
    EXPECT_EQ(log_.Texts(), Strings{"InvalidOperationException: thrown in " + step});
    EXPECT_EQ(error.objectName, "Thrower");
    EXPECT_TRUE(error.exception);
    // The recorders' steps all ran around it.
    const Strings after1 = LogOf("After");
    EXPECT_NE(std::find(after1.begin(), after1.end(), "After:AfterFrame"), after1.end());
    EXPECT_EQ(after1.back(), "After:Quit");
    EXPECT_EQ(LogOf("Before").back(), "Before:Quit");
}

INSTANTIATE_TEST_SUITE_P(Steps, ExceptionInAStep,
                         ::testing::Values("CreationStep", "EnableStep", "FirstFrameStep", "FrameStep", "AfterFrameStep",
                                           "DisableStep", "DestructionStep", "PauseStep"),
                         [](const auto& info) { return std::string(info.param); });

// The 0.04 s frame holds two physics steps. The Thrower fails in the first, yet "After" gets that
// step, the second one and the rest of the frame.
TEST_F(FrameLoop, ExceptionInAPhysicsStepStopsOnlyThatCall) {
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    Thrower::throwIn = "PhysicsStep";
    Thrower::thrown = false;
    SceneObject::Create("Thrower")->AddComponent<Thrower>();
    MakeRecorder("After");
    // Starts both behaviours without a physics step, so the exception falls in the frame measured
    // below.
    Application::Step(0.0);
    Log().clear();
    Application::Step(0.04);
    EXPECT_EQ(Application::Errors().size(), 1u);
    EXPECT_EQ(log.Texts(), Strings{"InvalidOperationException: thrown in PhysicsStep"});
    EXPECT_EQ(LogOf("After"), (Strings{"After:Physics", "After:Physics", "After:Frame", "After:AfterFrame"}));
}

// Three pause calls give two lines: the repeated Pause(true) changes nothing, and the disabled and
// inactive recorders are passed over.
TEST_F(FrameLoop, PauseReachesActiveAndEnabledBehavioursOnChangesOnly) {
    MakeRecorder("Live");
    Ref<Recorder> disabled = MakeRecorder("Disabled");
    disabled->SetEnabled(false);
    Ref<Recorder> inactive = MakeRecorder("Inactive");
    inactive->sceneObject()->SetActive(false);
    Log().clear();
    Application::Pause(true);
    Application::Pause(true);
    EXPECT_TRUE(Application::IsPaused());
    Application::Pause(false);
    EXPECT_EQ(Log(), (Strings{"Live:Pause", "Live:Resume"}));
}

// Outside a frame, Quit runs the quit steps at once. A second Quit adds no line, and RunFrames
// steps nothing afterwards, so frameCount stays at 1.
TEST_F(FrameLoop, QuitRunsQuitStepsThenStopsTheLoop) {
    MakeRecorder("A");
    Application::Step(0.02);
    Log().clear();
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_EQ(Log(), (Strings{"A:Quit"}));
    Application::Quit();
    Application::RunFrames(3, 0.02);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_EQ(Log(), (Strings{"A:Quit"}));
}

// Quits from its frame step and destroys another object.
class Quitter : public Behaviour {
    ENGINE_COMPONENT(Quitter, Behaviour)

public:
    Ref<SceneObject> victim;

protected:
    void FrameStep() override {
        Application::Quit();
        // Runs inside the frame step, where the request has been made but has not taken effect.
        EXPECT_FALSE(Application::IsQuitting()) << "the quit waits for the end of the frame";
        Object::Destroy(victim);
    }
};

// The rest of the frame still runs after the request, so A gets its after-frame step. Deferred
// destruction then comes before the quit steps: A ends with "A:Destruction" and has no "A:Quit",
// while B ends with "B:Quit".
TEST_F(FrameLoop, QuitDuringAFrameRunsAtItsEnd) {
    Ref<Recorder> a = MakeRecorder("A");
    SceneObject::Create("Quitter")->AddComponent<Quitter>()->victim = a->sceneObject();
    MakeRecorder("B");
    Log().clear();
    Application::Step(0.0);
    EXPECT_EQ(LogOf("A"), (Strings{"A:FirstFrame", "A:Frame", "A:AfterFrame", "A:Disable", "A:Destruction"}));
    EXPECT_EQ(LogOf("B").back(), "B:Quit");
    EXPECT_TRUE(Application::IsQuitting());
}

// Steps a frame from inside one.
class Nester : public Behaviour {
    ENGINE_COMPONENT(Nester, Behaviour)

protected:
    // The nested call throws out of this step, and the outer frame reports it like any other
    // exception in a step.
    void FrameStep() override { Application::Step(0.1); }
};

// Negative, infinite and NaN deltas throw straight to the caller, whereas the nested call surfaces
// as a reported error. Only the outer Step(0.1) counts as a frame, hence a frameCount of 1.
TEST_F(FrameLoop, StepRefusesBadDeltasAndNesting) {
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    EXPECT_THROW(Application::Step(-0.1), ArgumentOutOfRangeException);
    EXPECT_THROW(Application::Step(std::numeric_limits<double>::infinity()), ArgumentOutOfRangeException);
    EXPECT_THROW(Application::Step(std::numeric_limits<double>::quiet_NaN()), ArgumentOutOfRangeException);
    SceneObject::Create("Nester")->AddComponent<Nester>();
    Application::Step(0.1);
    ASSERT_EQ(Application::Errors().size(), 1u);
    EXPECT_EQ(Application::Errors().front().message, "A frame cannot be stepped from inside a frame.");
    EXPECT_EQ(log.Texts(), Strings{"InvalidOperationException: A frame cannot be stepped from inside a frame."});
    EXPECT_EQ(Time::frameCount(), 1);
}

} // namespace
