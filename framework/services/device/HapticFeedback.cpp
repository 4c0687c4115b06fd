/*
 * Turns impacts, notifications and selections into vibrator calls, each after asking Active().
 * ForceVibrationPermission() goes to the vibrator without that test.
 */
#include "framework/services/device/HapticFeedback.h"

#include <vector>

#include "engine/lang/Exception.h"
#include "engine/platform/Vibrator.h"

namespace Kestrune {

namespace {

// The switch is tested first, so the vibrator is not queried while feedback is off.
bool Active() { return HapticFeedback::enabled && HapticFeedback::Available(); }

} // namespace

bool HapticFeedback::Available() { return Engine::Vibrator::HasVibrator(); }

void HapticFeedback::ImpactVibrate(ImpactStyle style) {
    if (!Active()) return;
    switch (style) {
    case ImpactStyle::Light:
    case ImpactStyle::Medium:
    // The enum's number sets the length: Heavy is 2, so 15 + 5 * 2 = 25 ms. Renumbering the styles
    // would change the durations.
    case ImpactStyle::Heavy: Engine::Vibrator::Vibrate(15 + 5 * static_cast<std::int64_t>(style)); return;
    }
    throw Engine::NotImplementedException();
}

void HapticFeedback::NotificationVibrate(NotificationType type) {
    if (!Active()) return;
    switch (type) {
    case NotificationType::Success: Engine::Vibrator::Vibrate(std::vector<std::int64_t>{0, 15, 185, 15}, -1); return;
    // The two pulses start 200 ms apart in all three patterns, here 25 + 175; only the pulse
    // length differs.
    case NotificationType::Warning: Engine::Vibrator::Vibrate(std::vector<std::int64_t>{0, 25, 175, 25}, -1); return;
    case NotificationType::Error: Engine::Vibrator::Vibrate(std::vector<std::int64_t>{0, 35, 165, 35}, -1); return;
    }
    throw Engine::NotImplementedException();
}

void HapticFeedback::SelectionVibrate() {
    if (Active()) Engine::Vibrator::Vibrate(10);
}

void HapticFeedback::ForceVibrationPermission() { Engine::Vibrator::DefaultVibrate(); }

} // namespace Kestrune
