#pragma once
// Facts about the device as the engine reports them: its model name and its battery's state and
// charge level (0 to 1, or -1 when the platform cannot tell).
//
// The stand-in reports a model "Headless" with the battery Unknown at level -1, as a machine without
// a battery would. Tests set other facts and go back with ResetToDefaults(). Safe from any thread.

#include <string>

namespace Engine {

/// The battery's state; the names are what analytics receives.
enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

/// Device facts (see the top of this header).
class SystemInfo {
public:
    SystemInfo() = delete;

    /// The device's model name.
    static std::string deviceModel();
    /// The battery's state.
    static BatteryStatus batteryStatus();
    /// The charge level from 0 to 1; -1 when unknown.
    static float batteryLevel();

    /// Test: the model name.
    static void SetDeviceModel(std::string model);
    /// Test: the battery's state and level.
    static void SetBattery(BatteryStatus status, float level);
    /// "Headless", Unknown, -1.
    static void ResetToDefaults();
};

} // namespace Engine
