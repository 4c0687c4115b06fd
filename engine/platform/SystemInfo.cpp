/*
 * Serves the device's model and battery readings from one locked state, built on first use and
 * filled with defaults until a setter replaces them. Values are stored as given, with no range
 * check.
 */
#include "engine/platform/SystemInfo.h"

#include <utility>

#include "engine/platform/StandInState.h"

namespace Engine {

namespace {

struct State {
    std::string model = "Headless";
    BatteryStatus status = BatteryStatus::Unknown;
    float level = -1.0f;
};

StandInState<State>& Device() {
    static StandInState<State> shared;
    return shared;
}

} // namespace

std::string SystemInfo::deviceModel() { return Device().Get(&State::model); }

BatteryStatus SystemInfo::batteryStatus() { return Device().Get(&State::status); }

float SystemInfo::batteryLevel() { return Device().Get(&State::level); }

void SystemInfo::SetDeviceModel(std::string model) { Device().Set(&State::model, std::move(model)); }

void SystemInfo::SetBattery(BatteryStatus status, float level) {
    // Both fields change under one lock, so a reader that has seen the new status does not then
    // read the old level.
    Device().With([&](State& state) {
        state.status = status;
        state.level = level;
    });
}

void SystemInfo::ResetToDefaults() { Device().Reset(); }

} // namespace Engine
