#pragma once
// Vibration patterns for taps and outcomes through the device's vibrator. Durations in
// milliseconds; a pattern alternates pause and vibration, starting with a pause, and does not repeat:
//     impact Light / Medium / Heavy        one-shot 15 / 20 / 25   (15 + 5 x style)
//     notification Success                 pattern 0, 15, 185, 15
//     notification Warning                 pattern 0, 25, 175, 25
//     notification Error                   pattern 0, 35, 165, 35
//     selection                            one-shot 10
// While `enabled` is false or the device has no vibrator every call returns at once. Errors of the
// vibrator reach the caller. Main thread.

#include <cstdint>
#include <string>

namespace Engine {
template <typename>
class TypeBuilder;
} // namespace Engine

namespace Kestrune {

/// Haptic feedback (static; see the top of this header).
class HapticFeedback {
public:
    static void Reflect(Engine::TypeBuilder<HapticFeedback>& builder);

    HapticFeedback() = delete;

    enum class ImpactStyle : std::int32_t { Light = 0, Medium = 1, Heavy = 2 };
    enum class NotificationType : std::int32_t { Success = 0, Warning = 1, Error = 2 };

    /// The master switch.
    static inline bool enabled = true;
    /// The class's logging category.
    static inline const std::string LogCategory = "Kestrune.HapticFeedback";

    /// Whether the device has a vibrator.
    static bool Available();
    /// NotImplementedException for a style other than the three (only while enabled and available).
    static void ImpactVibrate(ImpactStyle style);
    /// NotImplementedException for a type other than the three (only while enabled and available).
    static void NotificationVibrate(NotificationType type);
    static void SelectionVibrate();
    /// The engine's default device vibration, once (which makes the platform grant the permission).
    static void ForceVibrationPermission();
};

} // namespace Kestrune
