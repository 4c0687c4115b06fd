#pragma once
// The services framework's registration list, one function per folder, called by
// RegisterFrameworkServicesTypes in the order below, which is the registration order.

namespace Engine {
class Registry;
}

namespace Kestrune {

void RegisterPathTypes(Engine::Registry& registry);
void RegisterFileTypes(Engine::Registry& registry);
/// The URL file cache.
void RegisterCacheTypes(Engine::Registry& registry);
void RegisterApplicationTypes(Engine::Registry& registry);
void RegisterDeviceTypes(Engine::Registry& registry);
void RegisterLocaleTypes(Engine::Registry& registry);
void RegisterDataStorageTypes(Engine::Registry& registry);
void RegisterLocalisationTypes(Engine::Registry& registry);
void RegisterDebugTypes(Engine::Registry& registry);
/// Asset bundles, the asset manager and its loaders.
void RegisterAssetTypes(Engine::Registry& registry);
void RegisterSceneInitialiserTypes(Engine::Registry& registry);
void RegisterScreenCaptureTypes(Engine::Registry& registry);
/// The native plug-in bridges: install referrer and advertising identifier.
void RegisterPluginTypes(Engine::Registry& registry);
/// REST networking and command sessions.
void RegisterNetworkingTypes(Engine::Registry& registry);
void RegisterAudioManagementTypes(Engine::Registry& registry);
void RegisterInputManagementTypes(Engine::Registry& registry);
void RegisterTimelineClipTypes(Engine::Registry& registry);
void RegisterVirtualArchetypeTypes(Engine::Registry& registry);
/// The lightmap merger.
void RegisterServiceUtilityTypes(Engine::Registry& registry);
void RegisterAssetMappingTypes(Engine::Registry& registry);
/// Interpolation, splines, motion and fixed point.
void RegisterServicesMathsTypes(Engine::Registry& registry);
void RegisterGeometryTypes(Engine::Registry& registry);
void RegisterReportingTypes(Engine::Registry& registry);
/// The touch manager, touchable objects, gestures and their notifications.
void RegisterTouchTypes(Engine::Registry& registry);
void RegisterCameraManagementTypes(Engine::Registry& registry);

} // namespace Kestrune
