/*
 * Measures the time left on the engine's game time and derives the expiry from it on each read, so
 * calling Start does not reset the countdown.
 */
#include "framework/core/timing/timer/UpdateDependentTimer.h"

#include <cmath>
#include <cstdint>

#include "engine/runtime/Time.h"

namespace Kestrune::Timing::Timer {

UpdateDependentTimer::UpdateDependentTimer(Engine::TimeSpan duration, Callbacks callbacks)
    : BaseTimer(duration, std::make_unique<Callbacks>(std::move(callbacks))), timeStarted(Engine::Time::timeAsDouble()) {}

Engine::TimeSpan UpdateDependentTimer::timeRemaining() const {
    if (isPaused_) return timeRemainingOnPause;
    // Started at 10 s for 5 s and paused for 3 s in between, the timer has 10 + 3 + 5 - 16 = 2 s
    // left at 16 s.
    const double seconds = timeStarted + totalTimePaused + duration().TotalSeconds() - Engine::Time::timeAsDouble();
    const auto milliseconds = static_cast<std::int64_t>(std::llround(seconds * 1000.0));
    return Engine::TimeSpan(milliseconds * Engine::TimeSpan::TicksPerMillisecond);
}

MonotonicTime UpdateDependentTimer::expiryTime() const { return MonotonicTime::now().Add(timeRemaining()); }

void UpdateDependentTimer::PauseTimer(bool pause) {
    if (pause == isPaused_) return;
    if (pause) {
        // Read before isPaused_ changes, because timeRemaining returns this stored value once the
        // timer is paused.
        timeRemainingOnPause = timeRemaining();
        timeOnPause = Engine::Time::timeAsDouble();
    } else {
        // Adding the length of the pause moves the end by as much, so the countdown resumes where
        // it stopped.
        totalTimePaused += Engine::Time::timeAsDouble() - timeOnPause;
    }
    isPaused_ = pause;
}

} // namespace Kestrune::Timing::Timer
