/*
 * Describes the device classes to the engine's type registry. The Reflect() functions expose
 * static fields, while RegisterDeviceTypes() adds the classes, with each nested enum registered
 * ahead of the class that holds it.
 */
#include "engine/lang/Registry.h"
#include "framework/core/logging/DebugLogging.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/device/DeviceHelper.h"
#include "framework/services/device/DeviceSettings.h"
#include "framework/services/device/HapticFeedback.h"
#include "framework/services/device/ScreenSizeHelper.h"

namespace Kestrune {

void DeviceSettings::Reflect(Engine::TypeBuilder<DeviceSettings>& builder) {
    DebugLogging::ReflectCategory(builder, "LogCategory", &DeviceSettings::LogCategory);
}

void HapticFeedback::Reflect(Engine::TypeBuilder<HapticFeedback>& builder) {
    DebugLogging::ReflectCategory(builder, "LogCategory", &HapticFeedback::LogCategory);
    // The pointer refers to the live switch that Active() reads, not to a copy of it.
    builder.StaticField("enabled", &HapticFeedback::enabled);
}

void RegisterDeviceTypes(Engine::Registry& registry) {
    registry.Class<Helper::DeviceHelper>();
    // The names stand in the order of their values, Unlisted 0 to SixteenByTen 3; a value added to
    // the enum should be added here too.
    registry.Enum<Helper::ScreenSizeHelper::AspectRatio>(ENGINE_ENUM_NAMES(Unlisted, FourByThree, SixteenByNine, SixteenByTen));
    registry.Class<Helper::ScreenSizeHelper>();
    registry.Enum<DeviceSettings::Category>(ENGINE_ENUM_NAMES(Application, Advertising));
    registry.Class<DeviceSettings>();
    registry.Enum<HapticFeedback::ImpactStyle>(ENGINE_ENUM_NAMES(Light, Medium, Heavy));
    registry.Enum<HapticFeedback::NotificationType>(ENGINE_ENUM_NAMES(Success, Warning, Error));
    registry.Class<HapticFeedback>();
}

} // namespace Kestrune
