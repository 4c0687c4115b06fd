/*
 * Runs the services' per-folder registration functions one after another on the one registry it is
 * given. The sequence of calls is itself the registration order, so a new folder's function goes
 * at the same position here and in the list header. Nothing is caught, so an exception from one
 * function ends the run before the later ones.
 */
#include "framework/services/FrameworkServicesTypes.h"

#include "framework/services/ServicesTypeLists.h"

namespace Kestrune {

void RegisterFrameworkServicesTypes(Engine::Registry& registry) {
    RegisterPathTypes(registry);
    RegisterFileTypes(registry);
    RegisterCacheTypes(registry);
    RegisterApplicationTypes(registry);
    RegisterDeviceTypes(registry);
    RegisterLocaleTypes(registry);
    RegisterDataStorageTypes(registry);
    RegisterLocalisationTypes(registry);
    RegisterDebugTypes(registry);
    RegisterAssetTypes(registry);
    RegisterSceneInitialiserTypes(registry);
    RegisterScreenCaptureTypes(registry);
    RegisterPluginTypes(registry);
    RegisterNetworkingTypes(registry);
    RegisterAudioManagementTypes(registry);
    RegisterInputManagementTypes(registry);
    RegisterTimelineClipTypes(registry);
    RegisterVirtualArchetypeTypes(registry);
    RegisterServiceUtilityTypes(registry);
    RegisterAssetMappingTypes(registry);
    RegisterServicesMathsTypes(registry);
    RegisterGeometryTypes(registry);
    RegisterReportingTypes(registry);
    RegisterTouchTypes(registry);
    RegisterCameraManagementTypes(registry);
}

} // namespace Kestrune
