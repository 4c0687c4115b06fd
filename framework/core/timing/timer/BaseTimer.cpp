/*
 * Keeps a timer's start, expiry and duration on the steady clock and works out the remaining and
 * elapsed time from them on request. Restart, NormalizedTime and ToString read through the virtual
 * accessors, so a subclass that overrides expiryTime or timeRemaining changes their results too.
 */
#include "framework/core/timing/timer/BaseTimer.h"

#include "engine/lang/Type.h"

namespace Kestrune::Timing::Timer {

BaseTimer<void>::BaseTimer(Engine::TimeSpan duration) : duration_(duration) {
    if (duration < Engine::TimeSpan::Zero) throw Engine::ArgumentOutOfRangeException("duration", "A timer's duration cannot be negative.");
}

void BaseTimer<void>::Start() {
    startTime = MonotonicTime::now();
    SetExpiryTime(startTime.Add(duration()));
}

MonotonicTime BaseTimer<void>::expiryTime() const { return expiryTime_; }

void BaseTimer<void>::SetExpiryTime(MonotonicTime value) { expiryTime_ = value; }

Engine::TimeSpan BaseTimer<void>::timeRemaining() const { return expiryTime() - MonotonicTime::now(); }

void BaseTimer<void>::SetDuration(Engine::TimeSpan value) { duration_ = value; }

void BaseTimer<void>::Restart() {
    // Counting from the old expiry, a 100 ms timer due at 1000 ms but handled at 1030 ms is next
    // due at 1100 ms.
    const MonotonicTime previousExpiry = expiryTime();
    startTime = previousExpiry;
    SetExpiryTime(previousExpiry.Add(duration()));
}

float BaseTimer<void>::NormalizedTime() const {
    const double durationMilliseconds = duration().TotalMilliseconds();
    // With a 200 ms duration and 50 ms left, 150 ms have elapsed and the result is 0.75; 100 ms
    // past the expiry it is 1.5.
    const double elapsed = durationMilliseconds - timeRemaining().TotalMilliseconds();
    if (!(elapsed > 0.0)) return 0.0f;
    // A zero duration has run its whole course as soon as any time has passed; dividing by it
    // would hand out infinity.
    if (durationMilliseconds <= 0.0) return 1.0f;
    return static_cast<float>(elapsed / durationMilliseconds);
}

std::string BaseTimer<void>::ToString() const {
    return "[" + GetType().Name() + ": expiryTime=" + expiryTime().ToString() + ", duration=" + duration().ToString() + "]";
}

} // namespace Kestrune::Timing::Timer
