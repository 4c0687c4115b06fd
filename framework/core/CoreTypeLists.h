#pragma once
// The core framework's registration list, one function per folder. RegisterFrameworkCoreTypes calls
// them in the order below, which is the registration order; a folder whose classes come in two runs
// of that order has one function per run.

namespace Engine {
class Registry;
}

namespace Kestrune {

void RegisterLoggingTypes(Engine::Registry& registry);
void RegisterAsyncOperationTypes(Engine::Registry& registry);
void RegisterErrorTypes(Engine::Registry& registry);
/// The operation log category and handles.
void RegisterAsyncHandleTypes(Engine::Registry& registry);
void RegisterReferenceCountTypes(Engine::Registry& registry);
void RegisterCollectionTypes(Engine::Registry& registry);
void RegisterJsonTypes(Engine::Registry& registry);
void RegisterUtilityTypes(Engine::Registry& registry);
void RegisterMathsTypes(Engine::Registry& registry);
/// The update kinds and states.
void RegisterUpdateStateTypes(Engine::Registry& registry);
void RegisterEngineWrapperTypes(Engine::Registry& registry);
/// The executors and the update registry.
void RegisterExecutorTypes(Engine::Registry& registry);
void RegisterHierarchyTypes(Engine::Registry& registry);
/// Notification interfaces and triggers.
void RegisterNotificationTypes(Engine::Registry& registry);
void RegisterManagerTypes(Engine::Registry& registry);
void RegisterNotificationManagerTypes(Engine::Registry& registry);
void RegisterInitialisationTypes(Engine::Registry& registry);
/// The main-thread queue and its executables.
void RegisterExecutionQueueTypes(Engine::Registry& registry);
void RegisterSceneManagementTypes(Engine::Registry& registry);
void RegisterVersioningTypes(Engine::Registry& registry);
void RegisterSaveGameTypes(Engine::Registry& registry);
/// Notification objects and the setup guard.
void RegisterNotificationObjectTypes(Engine::Registry& registry);
void RegisterPatternTypes(Engine::Registry& registry);
void RegisterAudioTypes(Engine::Registry& registry);
void RegisterAssetManagementTypes(Engine::Registry& registry);
/// The steady, Unix and trusted time sources.
void RegisterTimingTypes(Engine::Registry& registry);
void RegisterTimerTypes(Engine::Registry& registry);
void RegisterStateManagementTypes(Engine::Registry& registry);
/// The game's timeline notifications.
void RegisterTimelineNotificationTypes(Engine::Registry& registry);
/// The inspector attributes.
void RegisterInspectorTypes(Engine::Registry& registry);
void RegisterConfigurationTypes(Engine::Registry& registry);

} // namespace Kestrune
