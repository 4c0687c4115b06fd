#pragma once
// The device's vibrator (the activity's system service "vibrator") and the engine's default
// vibration. The stand-in has a vibrator, records every call in order, and can be scripted: no
// vibrator, or every vibrate call failing (InvalidOperationException, as the Android call's error
// reaches the caller). ResetToDefaults() goes back. Safe from any thread.

#include <cstdint>
#include <vector>

namespace Engine {

/// The vibrator (see the top of this header).
class Vibrator {
public:
    Vibrator() = delete;

    /// One recorded call.
    struct Call {
        enum class Kind { OneShot, Pattern, Default };
        Kind kind = Kind::OneShot;
        /// One-shot: the duration; pattern: pause, vibration, pause, ... in milliseconds.
        std::vector<std::int64_t> milliseconds;
        /// Pattern: the index to repeat from, -1 for none.
        std::int32_t repeat = -1;

        friend bool operator==(const Call&, const Call&) = default;
    };

    /// hasVibrator().
    static bool HasVibrator();
    /// vibrate(milliseconds).
    static void Vibrate(std::int64_t milliseconds);
    /// vibrate(pattern, repeat).
    static void Vibrate(const std::vector<std::int64_t>& pattern, std::int32_t repeat);
    /// The engine's default device vibration.
    static void DefaultVibrate();

    /// Test: whether the device has a vibrator.
    static void SetHasVibrator(bool hasVibrator);
    /// Test: makes every vibrate call fail (or succeed again).
    static void SetFailing(bool failing);
    /// The calls since the last reset, in order (failed ones included).
    static std::vector<Call> Calls();
    /// A vibrator, no failures, no calls.
    static void ResetToDefaults();
};

} // namespace Engine
