#include "engine/platform/PlatformTypes.h"

#include "engine/lang/Registry.h"
#include "engine/platform/SystemInfo.h"

namespace Engine {

void RegisterPlatformTypes(Registry& registry) {
    registry.Enum<BatteryStatus>(ENGINE_ENUM_NAMES(Unknown, Charging, Discharging, NotCharging, Full));
}

} // namespace Engine
