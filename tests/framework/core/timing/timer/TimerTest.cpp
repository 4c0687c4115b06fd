/*
 * Plays the part of the driver that timers depend on: it starts a timer, moves the clock, checks
 * whether the remaining time has run out and only then handles the expiry. The answer of the
 * handling tells whether the timer restarts or is finished, and the callbacks record what happened
 * in the fixture's log. The first tests use timers on the steady clock, the last ones a timer on
 * game time that can be paused and scaled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/TimeSpan.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/DeviceClock.h"
#include "engine/runtime/Time.h"
#include "framework/core/timing/MonotonicTime.h"
#include "framework/core/timing/timer/FiniteRepeatTimer.h"
#include "framework/core/timing/timer/InfiniteRepeatTimer.h"
#include "framework/core/timing/timer/OneShotTimer.h"
#include "framework/core/timing/timer/UpdateDependentTimer.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"

namespace {

using Engine::DeviceClock;
using Engine::TimeSpan;
using Kestrune::Timing::MonotonicTime;
using Kestrune::Timing::Timer::BaseTimer;
using Kestrune::Timing::Timer::FiniteRepeatTimer;
using Kestrune::Timing::Timer::InfiniteRepeatTimer;
using Kestrune::Timing::Timer::OneShotTimer;
using Kestrune::Timing::Timer::TimerState;
using Kestrune::Timing::Timer::UpdateDependentTimer;
using testing::ElementsAre;

TimeSpan Seconds(double seconds) { return TimeSpan::FromSeconds(seconds); }

/// A clean engine; the steady clock moves with DeviceClock::Advance (no frame) or with frames.
class Timers : public ::testing::Test {
protected:
    /// Callbacks of timer class T that log "<name>" into `log`.
    template <typename TCallbacks>
    TCallbacks Logging() {
        TCallbacks callbacks;
        // The parameter is auto& because each timer class passes its own type to its callbacks.
        // The lambdas write to the fixture's log, so the timers must not outlive the fixture.
        callbacks.AddOnExpiry([this](auto&) { log.push_back("expiry"); });
        callbacks.AddOnCancel([this](auto&) { log.push_back("cancel"); });
        return callbacks;
    }

    /// The driver's check: handles the expiry once the remaining time has run out.
    static bool Due(const BaseTimer<>& timer) { return timer.timeRemaining() <= TimeSpan::Zero; }
    // Does not check whether the timer is due, so a test calls Due first. Restarting means that a
    // new expiry time has been set, Finished that the timer is done.
    static TimerState Handle(BaseTimer<>& timer) { return BaseTimer<>::Manipulator::HandleTimerExpiry(timer); }
    static void Start(BaseTimer<>& timer) { BaseTimer<>::Manipulator::StartTimer(timer); }

    std::vector<std::string> log;
    Engine::TestEngine engine_;
};

TEST_F(Timers, OneShotTimerExpiresOnceAfterItsDuration) {
    OneShotTimer timer(Seconds(2), Logging<OneShotTimer::Callbacks>());
    // Keeps the address to prove that the callback receives the timer itself and not a copy.
    OneShotTimer* received = nullptr;
    timer.TimerCallbacks().AddOnExpiry([&](OneShotTimer& expired) { received = &expired; });
    Start(timer);
    // The virtual clock stands still between calls, so this reading equals the moment of the
    // start.
    const MonotonicTime started = MonotonicTime::now();
    EXPECT_EQ(timer.expiryTime(), started.Add(Seconds(2)));
    EXPECT_EQ(timer.timeRemaining(), Seconds(2));

    DeviceClock::Advance(1.999);
    EXPECT_FALSE(Due(timer));
    // Reaches the duration exactly: a remaining time of zero already counts as due.
    DeviceClock::Advance(0.001);
    ASSERT_TRUE(Due(timer));
    EXPECT_EQ(Handle(timer), TimerState::Finished);
    EXPECT_EQ(received, &timer);
    EXPECT_THAT(log, ElementsAre("expiry"));

    DeviceClock::Advance(0.5);
    // Remaining time goes below zero after the expiry, so it also shows how late the driver is.
    EXPECT_EQ(timer.timeRemaining(), Seconds(-0.5));
    // The expiry is a reading of the steady clock, which stood at one hour when the timer started;
    // two seconds later is 01:00:02.
    EXPECT_EQ(timer.ToString(), "[OneShotTimer: expiryTime=01:00:02, duration=00:00:02]");
}

TEST_F(Timers, FiniteRepeatTimerExpiresOneTimeMoreThanItsRepeatsThenCompletes) {
    struct Row {
        int numRepeats;
        std::vector<TimerState> states;
        std::vector<std::string> log;
    };
    const Row rows[] = {
        {0, {TimerState::Finished}, {"expiry", "complete"}},
        {2, {TimerState::Restarting, TimerState::Restarting, TimerState::Finished}, {"expiry", "expiry", "expiry", "complete"}},
        {-1, {TimerState::Finished}, {"expiry", "complete"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.numRepeats);
        log.clear();
        FiniteRepeatTimer::Callbacks callbacks = Logging<FiniteRepeatTimer::Callbacks>();
        callbacks.AddOnComplete([this](FiniteRepeatTimer&) { log.push_back("complete"); });
        // The count is of repeats after the first expiry. With 2 the timer expires at 1 s and 2 s
        // as Restarting and at 3 s as Finished, three expiries in all. A negative count behaves
        // like 0 and expires once.
        FiniteRepeatTimer timer(Seconds(1), row.numRepeats, std::move(callbacks));
        EXPECT_EQ(timer.repeatsRemaining(), row.numRepeats);
        Start(timer);
        std::vector<TimerState> states;
        // The limit of ten seconds ends the loop even if a timer never reports Finished.
        for (int second = 0; second < 10 && (states.empty() || states.back() != TimerState::Finished); ++second) {
            DeviceClock::Advance(1.0);
            if (Due(timer)) states.push_back(Handle(timer));
        }
        EXPECT_EQ(states, row.states);
        EXPECT_EQ(log, row.log);
        EXPECT_EQ(timer.numRepeats(), row.numRepeats);
        // A negative count is never decreased and stays as given, while the others run down to 0.
        EXPECT_EQ(timer.repeatsRemaining(), row.numRepeats < 0 ? row.numRepeats : 0);
    }
}

TEST_F(Timers, RepeatingTimersHandledLateRestartFromThePreviousExpiryWithoutDrifting) {
    InfiniteRepeatTimer infinite(Seconds(1), Logging<InfiniteRepeatTimer::Callbacks>());
    FiniteRepeatTimer finite(Seconds(1), 5, FiniteRepeatTimer::Callbacks());
    Start(infinite);
    Start(finite);
    const MonotonicTime started = MonotonicTime::now();
    for (int expiry = 1; expiry <= 4; ++expiry) {
        SCOPED_TRACE(expiry);
        DeviceClock::Advance(expiry == 1 ? 1.3 : 1.0); // handled 0.3 s late every time
        ASSERT_TRUE(Due(infinite));
        EXPECT_EQ(Handle(infinite), TimerState::Restarting);
        EXPECT_EQ(Handle(finite), TimerState::Restarting);
        // The casts give both pointers the same type, which the braced list needs for its element
        // type to be deduced.
        for (const BaseTimer<>* timer : {static_cast<const BaseTimer<>*>(&infinite), static_cast<const BaseTimer<>*>(&finite)}) {
            // The next expiry is the previous expiry plus the duration, not the moment of handling
            // plus the duration. After the first round the clock is at 1.3 s and the next expiry
            // at 2 s, with 0.7 s left; counting from the handling would give 2.3 s and add 0.3 s
            // of delay each round.
            EXPECT_EQ(timer->expiryTime(), started.Add(Seconds(expiry + 1)));
            EXPECT_EQ(timer->timeRemaining(), Seconds(0.7));
        }
    }
    EXPECT_EQ(log.size(), 4U);
    EXPECT_EQ(finite.repeatsRemaining(), 1);
}

TEST_F(Timers, NormalizedTimeIsTheElapsedShareUncappedAndOneForAnElapsedZeroDuration) {
    OneShotTimer timer(Seconds(10), OneShotTimer::Callbacks());
    Start(timer);
    EXPECT_EQ(timer.NormalizedTime(), 0.0f);
    DeviceClock::Advance(5.0);
    EXPECT_EQ(timer.NormalizedTime(), 0.5f);
    DeviceClock::Advance(10.0);
    // 15 s of 10 s give 1.5, so a caller that needs a share of at most 1 has to cap it.
    EXPECT_EQ(timer.NormalizedTime(), 1.5f);

    OneShotTimer instant(TimeSpan::Zero, OneShotTimer::Callbacks());
    Start(instant);
    // With no time elapsed the share would be zero divided by zero; the timer answers 0 although
    // it is already due.
    EXPECT_EQ(instant.NormalizedTime(), 0.0f);
    EXPECT_TRUE(Due(instant));
    DeviceClock::Advance(0.25);
    EXPECT_EQ(instant.NormalizedTime(), 1.0f); // not infinity
}

TEST_F(Timers, CancelOnlyCallsTheCancelCallbacks) {
    InfiniteRepeatTimer timer(Seconds(1), Logging<InfiniteRepeatTimer::Callbacks>());
    Start(timer);
    const MonotonicTime expiry = timer.expiryTime();
    EXPECT_TRUE(timer.Cancel());
    // Cancelling is not remembered: a second call succeeds again and runs the callbacks again. The
    // expiry time stays too, so it is the driver that has to stop handling the timer.
    EXPECT_TRUE(timer.Cancel());
    EXPECT_THAT(log, ElementsAre("cancel", "cancel"));
    EXPECT_EQ(timer.expiryTime(), expiry);

    // Kept in a variable because removal has to be given the same handler that was added.
    const InfiniteRepeatTimer::Callbacks::TimerAction handler([this](InfiniteRepeatTimer&) { log.push_back("other"); });
    timer.TimerCallbacks().AddOnCancel(handler);
    timer.TimerCallbacks().RemoveOnCancel(handler);
    log.clear();
    static_cast<void>(timer.Cancel());
    EXPECT_THAT(log, ElementsAre("cancel"));
}

TEST_F(Timers, ANegativeDurationIsRefused) {
    // The constructor itself throws, so no timer with a negative duration ever exists. Zero is
    // accepted, as the instant timer above shows.
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>(
        [] { OneShotTimer(Seconds(-1), OneShotTimer::Callbacks()); }, "A timer's duration cannot be negative.", "duration");
}

// --- game-time timers ---

/// Frames of 0.25 s of unscaled time (well below the engine's frame cap).
void GameFrames(int count) {
    // Four frames make one second of unscaled time.
    for (int i = 0; i < count; ++i) Engine::Application::Step(0.25);
}

TEST_F(Timers, PausedGameTimeTimerKeepsItsRemainingTimeUntilResumed) {
    UpdateDependentTimer timer(Seconds(10), Logging<UpdateDependentTimer::Callbacks>());
    Start(timer);
    EXPECT_EQ(timer.timeRemaining(), Seconds(10));
    GameFrames(16); // 4 s
    timer.PauseTimer(true);
    EXPECT_TRUE(timer.IsPaused());
    EXPECT_EQ(timer.timeRemaining(), Seconds(6));
    GameFrames(8);
    // Must not begin a new pause, or the 2 s of the first eight frames would be lost from the 5 s
    // that the timer stands still.
    timer.PauseTimer(true); // no further effect
    GameFrames(12);        // 5 s paused in all
    EXPECT_EQ(timer.timeRemaining(), Seconds(6));
    timer.PauseTimer(false);
    timer.PauseTimer(false);
    EXPECT_FALSE(timer.IsPaused());
    EXPECT_EQ(timer.timeRemaining(), Seconds(6));
    // Resuming moves the expiry by the paused time, so it lies 6 s from now. The second resume
    // must not move it again.
    EXPECT_EQ(timer.expiryTime(), MonotonicTime::now().Add(Seconds(6)));

    // 24 frames are 6 s, exactly the time that was left.
    GameFrames(24);
    ASSERT_TRUE(Due(timer));
    EXPECT_EQ(Handle(timer), TimerState::Finished);
    EXPECT_THAT(log, ElementsAre("expiry"));
}

TEST_F(Timers, GameTimeTimerAtHalfSpeedLastsTwiceAsLongInRealTime) {
    // Each 0.25 s frame now counts as 0.125 s of game time, so 2 s take 16 frames, or 4 s on the
    // steady clock.
    Engine::Time::SetTimeScale(0.5f);
    UpdateDependentTimer timer(Seconds(2), UpdateDependentTimer::Callbacks());
    const MonotonicTime started = MonotonicTime::now();
    int frames = 0;
    // The frame limit keeps a timer that never becomes due from hanging the test; the count check
    // below then fails instead.
    while (!Due(timer) && frames < 100) {
        GameFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(MonotonicTime::TimeUntilNow(started), Seconds(4));
}

} // namespace
