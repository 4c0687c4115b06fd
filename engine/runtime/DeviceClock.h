#pragma once
// The device's two clocks: the UTC wall clock (behind DateTime::UtcNow) and the boot clock, which
// counts seconds since the device started, sleep included, and never jumps (steady durations).
//
// System mode reads the real clocks (the executable). Virtual mode (tests, and the executable's
// fast mode) keeps both in memory: the frame loop advances them by each frame's unscaled delta,
// and tests may advance them further (Sleep: the device slept) or set the wall clock alone (the
// user changed it). Switching modes wires DateTime::SetUtcClock accordingly. Main thread only.

#include <cstdint>

#include "engine/lang/DateTime.h"

namespace Engine {

/// The device's wall and boot clocks (see the top of this header).
class DeviceClock {
public:
    /// The wall clock a virtual run starts at: 2024-01-01 00:00:00 UTC.
    static DateTime DefaultVirtualUtc();
    /// The boot clock a virtual run starts at, in seconds (one hour after boot).
    static constexpr double kDefaultVirtualBootSeconds = 3600.0;

    /// The current UTC time.
    static DateTime UtcNow();
    /// Seconds since the device booted, sleep included.
    static double SecondsSinceBoot();
    /// Milliseconds since the device booted, sleep included (the platform's elapsed real time).
    static std::int64_t ElapsedRealtimeMilliseconds();

    /// Whether the clocks are virtual.
    static bool IsVirtual() { return virtual_; }
    /// Reads the real clocks from now on; DateTime::UtcNow reads the system clock again.
    static void UseSystemClocks();
    /// Keeps both clocks in memory from the given readings; DateTime::UtcNow reads the virtual clock.
    static void UseVirtualClocks(DateTime utcNow, double secondsSinceBoot);
    /// Virtual mode: both clocks move on by `seconds` (ArgumentOutOfRangeException when negative).
    static void Advance(double seconds);
    /// Virtual mode: the device slept for `seconds` (both clocks move on, no frame runs).
    static void Sleep(double seconds) { Advance(seconds); }
    /// Virtual mode: the wall clock is set (the user changed it); the boot clock is unaffected.
    static void SetUtcNow(DateTime utcNow);

private:
    static void RequireVirtual();
    static inline bool virtual_ = false;
    static inline std::int64_t utcTicks_ = 0;
    static inline std::int64_t bootTicks_ = 0;
};

} // namespace Engine
