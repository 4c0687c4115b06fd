/*
 * Checks frame time, device clocks and asynchronous operations by stepping the engine by hand.
 * Application::Step and RunFrames are given the length of a frame in seconds, so a test decides
 * how much time passes and can compare exact values. Coroutines and handlers leave entries in a
 * log or a local list, whose order and frame numbers show when they ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/DateTime.h"
#include "engine/lang/Exception.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/DeviceClock.h"
#include "engine/runtime/EngineFixture.h"
#include "engine/runtime/Time.h"
#include "support/RecordingLogHandler.h"

namespace {

using namespace Engine;
using EngineTesting::EngineTest;
using EngineTesting::Log;
using EngineTesting::Record;
using Strings = std::vector<std::string>;

// Adds nothing to Behaviour; the tests need a component on which to start routines.
class Host : public Behaviour {
    ENGINE_COMPONENT(Host, Behaviour)
};

using Timing = EngineTest;

TEST_F(Timing, FramesAdvanceScaledAndUnscaledTime) {
    EXPECT_EQ(Time::frameCount(), 0);
    Application::Step(0.25);
    Time::SetTimeScale(0.5f);
    Application::Step(0.25);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_EQ(Time::deltaTime(), 0.125f);
    EXPECT_EQ(Time::unscaledDeltaTime(), 0.25f);
    // The first frame adds 0.25 and the second 0.25 * 0.5 = 0.125. These are exact in binary, so
    // no tolerance is needed.
    EXPECT_EQ(Time::time(), 0.375f);
    EXPECT_EQ(Time::unscaledTime(), 0.5f);
    EXPECT_EQ(Time::realtimeSinceStartup(), 0.5f);
    // Physics advances in whole steps of 0.36 / 18 = 0.02. A 19th step would reach 0.38, past the
    // scaled time of 0.375.
    EXPECT_FLOAT_EQ(Time::fixedTime(), 0.36f) << "18 physics steps";

    Time::SetTimeScale(1.0f);
    Application::Step(2.0);
    EXPECT_EQ(Time::deltaTime(), 0.3333f) << "a long frame counts as maximumDeltaTime of scaled time";
    // The cap applies to scaled time alone: the unscaled total grows by the full two seconds, from
    // 0.5 to 2.5.
    EXPECT_EQ(Time::unscaledDeltaTime(), 2.0f);
    EXPECT_EQ(Time::unscaledTime(), 2.5f);
}

TEST_F(Timing, SettersRefuseValuesOutOfRange) {
    EXPECT_THROW(Time::SetTimeScale(-1.0f), ArgumentOutOfRangeException);
    EXPECT_THROW(Time::SetTimeScale(std::numeric_limits<float>::infinity()), ArgumentOutOfRangeException);
    EXPECT_THROW(Time::SetFixedDeltaTime(0.0f), ArgumentOutOfRangeException);
    EXPECT_THROW(Time::SetMaximumDeltaTime(-0.1f), ArgumentOutOfRangeException);
    // Zero is refused as a physics step but is a valid scale, where it stops scaled time.
    Time::SetTimeScale(0.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

// Suspends once on the instruction, then records the frame in which it resumed. The parameters are
// taken by value because the coroutine outlives the call, and references to the caller's
// temporaries would dangle.
Routine Wait(YieldInstruction instruction, std::string tag) {
    co_yield std::move(instruction);
    Record(tag, "Done@" + std::to_string(Time::frameCount()));
}

TEST_F(Timing, TimeScaleSlowsWaitForSecondsButNotTheRealtimeWait) {
    Ref<Host> host = SceneObject::Create("Host")->AddComponent<Host>();
    Time::SetTimeScale(0.5f);
    host->StartRoutine(Wait(WaitForSeconds(0.5f), "Scaled"));
    host->StartRoutine(Wait(WaitForSecondsRealtime(0.5f), "Realtime"));
    Application::RunFrames(10, 0.125);
    // The realtime wait needs 0.5 / 0.125 = 4 frames. At half scale a frame adds 0.0625, so the
    // scaled wait needs 8.
    EXPECT_EQ(Log(), (Strings{"Realtime:Done@4", "Scaled:Done@8"}));
}

TEST_F(Timing, FrozenTimeHoldsScaledWaitsAndPhysics) {
    Ref<Host> host = SceneObject::Create("Host")->AddComponent<Host>();
    Time::SetTimeScale(0.0f);
    host->StartRoutine(Wait(WaitForSeconds(0.1f), "Scaled"));
    host->StartRoutine(Wait(WaitForSecondsRealtime(0.1f), "Realtime"));
    host->StartRoutine(Wait(WaitForFixedUpdate(), "Fixed"));
    Application::RunFrames(5, 0.125);
    // The first frame of 0.125 already covers the realtime wait of 0.1. The other two stay
    // suspended, as scaled time stands still and no physics step runs.
    EXPECT_EQ(Log(), (Strings{"Realtime:Done@1"}));
}

TEST_F(Timing, VirtualDeviceClocksFollowTheFramesAndTheTests) {
    ASSERT_TRUE(DeviceClock::IsVirtual());
    const DateTime start = DeviceClock::DefaultVirtualUtc();
    EXPECT_EQ(DateTime::UtcNow(), start) << "DateTime reads the virtual wall clock";
    EXPECT_EQ(DeviceClock::SecondsSinceBoot(), DeviceClock::kDefaultVirtualBootSeconds);

    Application::Step(1.5);
    EXPECT_EQ(DateTime::UtcNow(), start.AddSeconds(1.5));
    // The step's 1,500 ms come on top of a boot clock that starts at 3,600,000 ms.
    EXPECT_EQ(DeviceClock::ElapsedRealtimeMilliseconds(), 3'601'500);

    // The device sleeps: both clocks move, no frame runs, realtime counts the sleep.
    DeviceClock::Sleep(60.0);
    EXPECT_EQ(Time::frameCount(), 1);
    // 1.5 seconds from the frame and 60 from the sleep.
    EXPECT_EQ(Time::realtimeSinceStartupAsDouble(), 61.5);
    EXPECT_EQ(DateTime::UtcNow(), start.AddSeconds(61.5));

    // The user moves the wall clock back a day: the boot clock does not jump.
    DeviceClock::SetUtcNow(start.AddDays(-1.0));
    EXPECT_EQ(DateTime::UtcNow(), start.AddDays(-1.0));
    EXPECT_EQ(Time::realtimeSinceStartupAsDouble(), 61.5);
    EXPECT_THROW(DeviceClock::Advance(-1.0), ArgumentOutOfRangeException);
}

// The first engine lives in an inner block so that its destructor runs in the middle of the test.
// A second one then shows that frame count, pause state and objects do not carry over.
TEST(TestEngineScope, GivesTheSystemClockBackAndResetsTheEngine) {
    {
        TestEngine engine;
        EXPECT_TRUE(DeviceClock::IsVirtual());
        SceneObject::Create("Leftover");
        Application::Step(0.5);
        Application::Pause(true);
    }
    EXPECT_FALSE(DeviceClock::IsVirtual());
    // Only virtual clocks can be moved by hand, so advancing is refused once the system clock is
    // back.
    EXPECT_THROW(DeviceClock::Advance(1.0), InvalidOperationException);
    // Relies on the default virtual date lying in the past.
    EXPECT_GT(DateTime::UtcNow(), DeviceClock::DefaultVirtualUtc()) << "the system clock again";
    TestEngine engine;
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_EQ(Object::FindObjectsOfType<SceneObject>(true).size(), 0u);
}

using Operations = EngineTest;

TEST_F(Operations, CompletedRunsOnceAndLateHandlersRunAtOnce) {
    auto operation = std::make_shared<AsyncOperation>();
    int calls = 0;
    operation->AddCompleted([&](AsyncOperation& done) {
        ++calls;
        EXPECT_TRUE(done.isDone());
        EXPECT_EQ(done.progress(), 1.0f);
    });
    operation->SetProgress(1.5f);
    EXPECT_EQ(operation->progress(), 1.0f) << "clamped";
    operation->SetProgress(0.25f);
    // Progress that has reached 1 does not finish the operation; that takes Complete or Fail.
    EXPECT_FALSE(operation->isDone());
    operation->Complete();
    // The first finish wins: the second Complete and the late Fail change neither the call count
    // nor the error.
    operation->Complete();
    operation->Fail("too late");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(operation->failed());
    EXPECT_EQ(operation->error(), "");
    operation->AddCompleted([&](AsyncOperation&) { ++calls; });
    EXPECT_EQ(calls, 2) << "a handler added after completion runs at once";
}

TEST_F(Operations, FailureIsVisibleAndHandlerExceptionsAreReported) {
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    auto operation = std::make_shared<AsyncOperation>();
    Strings seen;
    // Kept in a variable because the same handler has to be passed to both AddCompleted and
    // RemoveCompleted.
    const AsyncOperation::CompletedHandler removed = [&](AsyncOperation&) { seen.push_back("removed"); };
    // Added first, so that its exception would stop the later handlers if it were not caught for
    // each handler separately.
    operation->AddCompleted([](AsyncOperation&) { throw InvalidOperationException("handler failed"); });
    operation->AddCompleted(removed);
    operation->AddCompleted([&](AsyncOperation& done) { seen.push_back(done.error()); });
    operation->RemoveCompleted(removed);
    operation->Fail("file missing");
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(operation->failed());
    EXPECT_EQ(seen, (Strings{"file missing"}));
    // The exception reaches two places: the application's error list, with the step it came from,
    // and the log, with its type name in front.
    ASSERT_EQ(Application::Errors().size(), 1u);
    EXPECT_EQ(Application::Errors().front().step, "Completed");
    EXPECT_EQ(Application::Errors().front().message, "handler failed");
    EXPECT_EQ(log.Texts(), Strings{"InvalidOperationException: handler failed"});
}

} // namespace
