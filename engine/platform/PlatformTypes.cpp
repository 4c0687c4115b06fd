/*
 * Puts enums and classes of the platform layer into the registry it is handed. Each enum goes in
 * with a list of its value names, while the two SDK classes are registered by type alone. Nothing
 * is stored here.
 */
#include "engine/platform/PlatformTypes.h"

#include "engine/lang/Registry.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/MediationSdk.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/platform/SystemInfo.h"

namespace Engine {

void RegisterPlatformTypes(Registry& registry) {
    registry.Enum<BatteryStatus>(ENGINE_ENUM_NAMES(Unknown, Charging, Discharging, NotCharging, Full));
    registry.Enum<MediationConsentDialogState>(ENGINE_ENUM_NAMES(Unknown, Applies, DoesNotApply));
    registry.Enum<MediationDisplayOutcome>(ENGINE_ENUM_NAMES(Watched, Closed, Fails));
    registry.Class<MediationSdkScript>();
    registry.Class<AttributionSdk>();

    // The running platform.
    registry.Enum<RuntimePlatform>(ENGINE_ENUM_NAMES(LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer));
}

} // namespace Engine
