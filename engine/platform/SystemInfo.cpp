#include "engine/platform/SystemInfo.h"

#include <mutex>
#include <utility>

namespace Engine {

namespace {

struct State {
    std::string model = "Headless";
    BatteryStatus status = BatteryStatus::Unknown;
    float level = -1.0f;
};

struct Shared {
    std::mutex mutex;
    State state;
};

Shared& Device() {
    static Shared shared;
    return shared;
}

} // namespace

std::string SystemInfo::deviceModel() {
    Shared& shared = Device();
    std::lock_guard lock(shared.mutex);
    return shared.state.model;
}

BatteryStatus SystemInfo::batteryStatus() {
    Shared& shared = Device();
    std::lock_guard lock(shared.mutex);
    return shared.state.status;
}

float SystemInfo::batteryLevel() {
    Shared& shared = Device();
    std::lock_guard lock(shared.mutex);
    return shared.state.level;
}

void SystemInfo::SetDeviceModel(std::string model) {
    Shared& shared = Device();
    std::lock_guard lock(shared.mutex);
    shared.state.model = std::move(model);
}

void SystemInfo::SetBattery(BatteryStatus status, float level) {
    Shared& shared = Device();
    std::lock_guard lock(shared.mutex);
    shared.state.status = status;
    shared.state.level = level;
}

void SystemInfo::ResetToDefaults() {
    Shared& shared = Device();
    std::lock_guard lock(shared.mutex);
    shared.state = State();
}

} // namespace Engine
