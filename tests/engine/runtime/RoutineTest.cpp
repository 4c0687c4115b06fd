/*
 * Checks when routines resume, end and report errors, mostly by starting coroutines on an empty
 * behaviour and stepping frames by hand. A routine runs up to its first yield inside StartRoutine,
 * and the kind of instruction it yields decides where it continues. Log lines carry the frame
 * number, so a test can tell an immediate continuation, "@0" before any frame, from one in a later
 * frame. The last tests drive a Routine directly through MoveNext and Current, without a behaviour
 * or a frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/EngineFixture.h"
#include "engine/runtime/Time.h"
#include "support/ExpectThrow.h"
#include "support/RecordingLogHandler.h"

namespace {

using namespace Engine;
using EngineTesting::EngineTest;
using EngineTesting::Log;
using EngineTesting::Record;
using Strings = std::vector<std::string>;

// A behaviour to run routines on.
class Host : public Behaviour {
    ENGINE_COMPONENT(Host, Behaviour)
};

// Logs "Start" at once, yields one instruction, then logs "Resumed@<frame>".
Routine YieldOnce(std::function<YieldInstruction()> make) {
    // The function is taken by value, so the coroutine keeps its own copy, and the instruction is
    // built only when the routine reaches the yield.
    Record("R", "Start");
    co_yield make();
    Record("R", "Resumed@" + std::to_string(Time::frameCount()));
}

// A function makes the instruction, so that each test gets a fresh one; resumed is the log text
// expected after "R:".
struct WaitCase {
    const char* name;
    std::function<YieldInstruction()> make;
    const char* resumed;
};
void PrintTo(const WaitCase& row, std::ostream* out) { *out << row.name; }

class EveryWait : public EngineTest, public ::testing::WithParamInterface<WaitCase> {};

// Global so that the "Operation" row can read it from a lambda without captures. That lambda runs
// inside the test, after the operation for this run has been created.
std::shared_ptr<AsyncOperation> operationDoneAfterFrameTwo;

// The frame length of 0.125 s is exact in binary, so waits end on a precise frame: 0.25 s after
// two frames, 0.375 s after three. The loop runs four frames, past the latest expected resume, and
// the exact log comparison shows that the routine resumed once.
TEST_P(EveryWait, ResumesTheRoutineWhenItsWaitEnds) {
    const WaitCase& row = GetParam();
    operationDoneAfterFrameTwo = std::make_shared<AsyncOperation>();
    Ref<Host> host = SceneObject::Create("Host")->AddComponent<Host>();
    host->StartRoutine(YieldOnce(row.make));
    // 0.125 s frames: six physics steps each; "Resumed@0" means it went on before the first frame.
    for (int frame = 1; frame <= 4; ++frame) {
        Application::Step(0.125);
        // Completed between frames 2 and 3, so the waiting routine continues in frame 3.
        if (frame == 2) operationDoneAfterFrameTwo->Complete();
    }
    EXPECT_EQ(Log(), (Strings{"R:Start", std::string("R:") + row.resumed}));
}

// Conditions are tested as soon as they are yielded, so a true WaitUntil, a zero realtime wait and
// a null operation continue before the first frame. WaitForSeconds(0) differs: it still waits for
// frame 1.
INSTANTIATE_TEST_SUITE_P(
    Waits, EveryWait,
    ::testing::Values(
        WaitCase{"Null", [] { return YieldInstruction(nullptr); }, "Resumed@1"},
        WaitCase{"NextFrame", [] { return YieldInstruction(NextFrame{}); }, "Resumed@1"},
        WaitCase{"Seconds", [] { return YieldInstruction(WaitForSeconds(0.25f)); }, "Resumed@2"},
        WaitCase{"ZeroSeconds", [] { return YieldInstruction(WaitForSeconds(0.0f)); }, "Resumed@1"},
        WaitCase{"SecondsRealtime", [] { return YieldInstruction(WaitForSecondsRealtime(0.375f)); }, "Resumed@3"},
        WaitCase{"ZeroSecondsRealtime", [] { return YieldInstruction(WaitForSecondsRealtime(0.0f)); }, "Resumed@0"},
        WaitCase{"EndOfFrame", [] { return YieldInstruction(WaitForEndOfFrame()); }, "Resumed@1"},
        WaitCase{"FixedUpdate", [] { return YieldInstruction(WaitForFixedUpdate()); }, "Resumed@1"},
        WaitCase{"Until", [] { return YieldInstruction(WaitUntil([] { return Time::frameCount() >= 3; })); }, "Resumed@3"},
        WaitCase{"UntilAlreadyTrue", [] { return YieldInstruction(WaitUntil([] { return true; })); }, "Resumed@0"},
        WaitCase{"While", [] { return YieldInstruction(WaitWhile([] { return Time::frameCount() < 2; })); }, "Resumed@2"},
        WaitCase{"Operation", [] { return YieldInstruction(operationDoneAfterFrameTwo); }, "Resumed@3"},
        WaitCase{"NullOperation", [] { return YieldInstruction(std::shared_ptr<AsyncOperation>()); }, "Resumed@0"}),
    [](const auto& info) { return std::string(info.param.name); });

using Routines = EngineTest;

// The first frame runs two physics steps and keeps 0.01 s. Another 0.005 s stays below the 0.02 s
// step, so the count does not move.
TEST_F(Routines, WaitForFixedUpdateResumesAfterEachPhysicsStep) {
    Ref<Host> host = SceneObject::Create("Host")->AddComponent<Host>();
    int resumed = 0;
    // The counter is a parameter, not a capture: captures live in the closure, a temporary that is
    // gone after this statement, while the coroutine goes on using its frame.
    host->StartRoutine([](int& count) -> Routine {
        for (;;) {
            co_yield WaitForFixedUpdate();
            ++count;
            EXPECT_TRUE(Time::inFixedTimeStep());
        }
    }(resumed));
    Application::Step(0.05);
    EXPECT_EQ(resumed, 2);
    Application::Step(0.005);
    EXPECT_EQ(resumed, 2) << "no physics step (0.015 s accumulated), no resume";
}

Routine Child() {
    Record("Child", "Start");
    co_yield nullptr;
    Record("Child", "End@" + std::to_string(Time::frameCount()));
}

Routine Parent() {
    Record("Parent", "Start");
    co_yield Child();
    Record("Parent", "After@" + std::to_string(Time::frameCount()));
    // An empty routine has nothing to wait for, so the parent goes on in the same frame.
    co_yield Routine();
    Record("Parent", "AfterEmpty@" + std::to_string(Time::frameCount()));
}

// Starting the parent also runs the child up to its first yield. In frame 1 the child ends, and
// the parent continues at once and passes the empty routine, so all the remaining lines carry
// "@1".
TEST_F(Routines, NestedRoutineRunsItsFirstPartAtOnceAndTheParentContinuesWhenItEnds) {
    Ref<Host> host = SceneObject::Create("Host")->AddComponent<Host>();
    host->StartRoutine(Parent());
    EXPECT_EQ(Log(), (Strings{"Parent:Start", "Child:Start"}));
    Application::Step(0.1);
    EXPECT_EQ(Log(), (Strings{"Parent:Start", "Child:Start", "Child:End@1", "Parent:After@1", "Parent:AfterEmpty@1"}));
}

// The handle still tests true for a routine that has already ended; only IsRunning tells the two
// states apart.
TEST_F(Routines, ARoutineThatNeverYieldsEndsInsideStartRoutine) {
    Ref<Host> host = SceneObject::Create("Host")->AddComponent<Host>();
    const RoutineHandle handle = host->StartRoutine([]() -> Routine {
        Record("R", "Ran");
        co_return;
    }());
    EXPECT_TRUE(handle);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Log(), (Strings{"R:Ran"}));
}

// Adds one per routine pass after the start. It holds a reference, so the caller's int must live
// for as long as the routine may be resumed.
Routine Counter(int& count) {
    for (;;) {
        co_yield nullptr;
        ++count;
    }
}

// After frame 1 the counts are 1, 1, 1. Stopping the first routine leaves 1, 2, 2 after frame 2,
// and stopping the rest of the host's routines leaves 1, 2, 3 after frame 3, as the other host's
// routine runs on.
TEST_F(Routines, StopRoutineAndStopAllEndOnlyTheirRoutines) {
    Ref<Host> host = SceneObject::Create("Host")->AddComponent<Host>();
    Ref<Host> other = SceneObject::Create("Other")->AddComponent<Host>();
    int a = 0, b = 0, c = 0;
    const RoutineHandle first = host->StartRoutine(Counter(a));
    const RoutineHandle second = host->StartRoutine(Counter(b));
    const RoutineHandle third = other->StartRoutine(Counter(c));
    Application::Step(0.1);
    host->StopRoutine(first);
    other->StopRoutine(second);  // not its routine: nothing happens
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    Application::Step(0.1);
    EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{1, 2, 2}));
    host->StopAllRoutines();
    Application::Step(0.1);
    EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(third.IsRunning());
    // Stopping an empty handle is allowed and does nothing.
    host->StopRoutine(RoutineHandle());
}

// Routines depend on the active state of the object, not on the enabled flag of the behaviour.
// Deactivation ends them for good, so the count stays at 1 after the object is active again.
TEST_F(Routines, DeactivatingTheObjectStopsRoutinesDisablingTheBehaviourDoesNot) {
    Ref<Host> host = SceneObject::Create("Host")->AddComponent<Host>();
    int count = 0;
    const RoutineHandle handle = host->StartRoutine(Counter(count));
    host->SetEnabled(false);
    Application::Step(0.1);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(handle.IsRunning());
    host->sceneObject()->SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    host->sceneObject()->SetActive(true);
    Application::Step(0.1);
    EXPECT_EQ(count, 1) << "a stopped routine does not come back";
}

TEST_F(Routines, DestroyingTheBehaviourEndsItsRoutines) {
    Ref<Host> host = SceneObject::Create("Host")->AddComponent<Host>();
    int count = 0;
    const RoutineHandle handle = host->StartRoutine(Counter(count));
    // Deferred to the end of the frame, so the routine still gets its pass in the next Step.
    Object::Destroy(host);
    Application::Step(0.1);
    EXPECT_EQ(count, 1) << "alive until the end of the frame";
    EXPECT_FALSE(handle.IsRunning());
    Application::Step(0.1);
    EXPECT_EQ(count, 1);
}

// An empty routine and an inactive object are refused with different exceptions, thrown to the
// caller and not collected as reported errors.
TEST_F(Routines, StartRoutineRefusesEmptyRoutinesAndInactiveObjects) {
    Ref<Host> host = SceneObject::Create("Host")->AddComponent<Host>();
    EXPECT_THROW(host->StartRoutine(Routine()), ArgumentNullException);
    host->sceneObject()->SetActive(false);
    TestSupport::ExpectThrows<InvalidOperationException>(
        [&] {
            int count = 0;
            host->StartRoutine(Counter(count));
        },
        "The routine cannot be started because the scene object 'Host' is inactive.");
}

// Errors are listed in the order they happen, not in the order the routines were started. The
// predicate throws during its StartRoutine call, while the routine started before it fails only in
// frame 1. The counting routine on the same host is unaffected and reaches 2.
TEST_F(Routines, AnExceptionEndsTheRoutineAndIsReported) {
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    Ref<Host> host = SceneObject::Create("Host")->AddComponent<Host>();
    int count = 0;
    host->StartRoutine(Counter(count));
    const RoutineHandle failing = host->StartRoutine([]() -> Routine {
        co_yield nullptr;
        throw InvalidOperationException("routine failed");
    }());
    const RoutineHandle failingPredicate = host->StartRoutine([]() -> Routine {
        co_yield WaitUntil([]() -> bool { throw InvalidOperationException("predicate failed"); });
    }());
    Application::Step(0.1);
    Application::Step(0.1);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_FALSE(failingPredicate.IsRunning());
    EXPECT_EQ(count, 2);
    ASSERT_EQ(Application::Errors().size(), 2u);
    EXPECT_EQ(Application::Errors()[0].message, "predicate failed") << "checked at once when yielded";
    EXPECT_EQ(Application::Errors()[1].message, "routine failed");
    EXPECT_EQ(Application::Errors()[1].step, "Routine");
    EXPECT_EQ(Application::Errors()[1].object, host);
    EXPECT_EQ(log.Texts(), (Strings{"InvalidOperationException: predicate failed",
                                     "InvalidOperationException: routine failed"}));
}

// Destroys its own object from inside a routine, then goes on using its locals.
class SelfDestroyer : public Behaviour {
    ENGINE_COMPONENT(SelfDestroyer, Behaviour)

public:
    bool afterDestroy = false;

protected:
    Routine FirstFrameStep() override {
        std::string local = "still here";
        co_yield nullptr;
        // Destroys the behaviour whose routine is executing. The coroutine frame has to survive
        // until control leaves it, because the next line still reads the local string.
        Object::DestroyImmediate(sceneObject());
        afterDestroy = local == "still here" && !sceneObject();
        // The routine ends at this yield, so the line below it is not reached.
        co_yield nullptr;
        Record("SelfDestroyer", "never");
    }
};

TEST_F(Routines, ARoutineThatDestroysItsOwnBehaviourEndsAtItsNextYield) {
    Ref<SelfDestroyer> destroyer = SceneObject::Create("Destroyer")->AddComponent<SelfDestroyer>();
    Application::Step(0.1);
    Application::Step(0.1);
    EXPECT_FALSE(destroyer);
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(Application::Errors().empty());
}

// The null yield made in the first-frame pass of frame 1 does not resume in the routine pass of
// that same frame. The destroyer therefore lives through the first Step and is gone after the
// second.
TEST_F(Routines, FirstFrameStepMayBeARoutine) {
    Ref<SelfDestroyer> destroyer = SceneObject::Create("Destroyer")->AddComponent<SelfDestroyer>();
    Application::Step(0.1);
    EXPECT_TRUE(destroyer) << "the first part ran in the first-frame pass and waits";
    Application::Step(0.1);
    EXPECT_FALSE(destroyer);
}

// Yields one instruction of each kind tested below and then throws, so the end of the routine is
// seen as an exception.
Routine Manual() {
    co_yield nullptr;
    co_yield WaitForSeconds(1.5f);
    co_yield WaitForSecondsRealtime(2.0f);
    co_yield WaitForEndOfFrame();
    co_yield WaitForFixedUpdate();
    co_yield WaitUntil([] { return true; });
    co_yield WaitWhile([] { return false; });
    co_yield std::make_shared<AsyncOperation>();
    co_yield Child();
    throw InvalidOperationException("after the last yield");
}

// MoveNext only advances the coroutine; any waiting is up to the caller. The loop therefore runs
// through the 1.5 s and 2 s waits and the unfinished operation without a frame, and the child logs
// "End@0".
TEST_F(Routines, MoveNextAndCurrentExposeEveryYield) {
    using Kind = YieldInstruction::Kind;
    Routine routine = Manual();
    EXPECT_TRUE(routine);
    EXPECT_FALSE(routine.IsDone());
    std::vector<Kind> kinds;
    while (true) {
        bool more = false;
        try {
            more = routine.MoveNext();
        } catch (const InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "after the last yield");
            break;
        }
        // Leaves the loop if the routine finishes without throwing; otherwise only the exception
        // ends it.
        ASSERT_TRUE(more);
        YieldInstruction& current = routine.Current();
        kinds.push_back(current.kind());
        // Get returns null when the current instruction is of another kind, so this check applies
        // to the one matching yield.
        if (const WaitForSeconds* wait = current.Get<WaitForSeconds>()) {
            EXPECT_EQ(wait->seconds, 1.5f);
        }
        if (Routine* nested = current.Get<Routine>()) {
            // The framework steps nested enumerators itself.
            Routine child = std::move(*nested);
            while (child.MoveNext()) {}
            EXPECT_TRUE(child.IsDone());
        }
    }
    EXPECT_TRUE(routine.IsDone());
    // After an exception the routine counts as done, and a further MoveNext returns false instead
    // of throwing again.
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::NextFrame, Kind::WaitForSeconds, Kind::WaitForSecondsRealtime, Kind::WaitForEndOfFrame,
                                        Kind::WaitForFixedUpdate, Kind::WaitUntil, Kind::WaitWhile, Kind::Operation, Kind::Routine}));
    EXPECT_EQ(EngineTesting::Log(), (Strings{"Child:Start", "Child:End@0"}));
    EngineTesting::Log().clear();

    // A default-constructed routine is false and done, yet Current can still be read and gives a
    // NextFrame instruction.
    Routine empty;
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty.IsDone());
    EXPECT_FALSE(empty.MoveNext());
    EXPECT_EQ(empty.Current().kind(), Kind::NextFrame);
}

TEST_F(Routines, ARoutineCannotStepItself) {
    Routine* self = nullptr;
    Routine routine = [](Routine*& me) -> Routine {
        EXPECT_THROW(me->MoveNext(), InvalidOperationException);
        co_return;
    }(self);
    // The body does not start until MoveNext, so self can be set after the coroutine is created.
    // The reference parameter then sees the new value, and the nested MoveNext is refused while
    // the outer one is running.
    self = &routine;
    EXPECT_FALSE(routine.MoveNext());
}

} // namespace
