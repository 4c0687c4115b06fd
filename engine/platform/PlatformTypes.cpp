#include "engine/platform/PlatformTypes.h"

#include "engine/lang/Registry.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/SystemInfo.h"

namespace Engine {

void RegisterPlatformTypes(Registry& registry) {
    registry.Enum<BatteryStatus>(ENGINE_ENUM_NAMES(Unknown, Charging, Discharging, NotCharging, Full));
    registry.Class<AttributionSdk>();
}

} // namespace Engine
