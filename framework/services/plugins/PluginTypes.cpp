/*
 * Registers the types of both plug-in bridges with the engine's registry in one call, nested data
 * classes before the classes that hold them.
 */
#include "engine/lang/Registry.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/plugins/AdvertisingIdentifier.h"
#include "framework/services/plugins/InstallReferrer.h"

namespace Kestrune {

void RegisterPluginTypes(Engine::Registry& registry) {
    // The names are listed by hand, so a value added to Response has to be added here too.
    registry.Enum<InstallReferrer::Response>(ENGINE_ENUM_NAMES(Ok, Unavailable, NotSupported));
    registry.Class<InstallReferrer::Result::FacebookData::SourceData>();
    registry.Class<InstallReferrer::Result::FacebookData::DecodedData>();
    registry.Class<InstallReferrer::Result::FacebookData>();
    registry.Class<InstallReferrer::Result>();
    registry.Class<InstallReferrer>();
    registry.Class<AdvertisingIdentifier>();
}

} // namespace Kestrune
