#pragma once
// The steady clock for durations: seconds since the device booted, sleep included, never moved by
// a change of the wall clock. The reading comes from the platform's elapsed real time
// (Engine::DeviceClock: CLOCK_BOOTTIME here, an in-memory clock in virtual runs and tests, which is
// how a test sets and advances it). Main thread only.

#include <cstdint>

namespace Kestrune {

/// The steady clock (see the top of this header).
class SteadyTime {
public:
    SteadyTime() = delete;

    /// Seconds on the steady clock.
    static double Now() { return GetSteadyTimeNow(); }
    /// Reads the platform's elapsed real time (milliseconds since boot) as seconds.
    static double GetSteadyTimeNow();

private:
    using ElapsedRealtime = std::int64_t (*)();
    /// The platform's elapsed-real-time call, looked up on first use.
    static inline ElapsedRealtime AndroidSystemClock = nullptr;
};

} // namespace Kestrune
