/*
 * Passes one registry through the registration function of each core area in turn. No result is
 * examined, so an exception thrown by one call leaves the areas after it unregistered. A type
 * added to an area's existing function needs no change here, while a new function needs its own
 * call in this list.
 */
#include "framework/core/FrameworkCoreTypes.h"

#include "framework/core/CoreTypeLists.h"

namespace Kestrune {

void RegisterFrameworkCoreTypes(Engine::Registry& registry) {
    RegisterLoggingTypes(registry);
    RegisterAsyncOperationTypes(registry);
    RegisterErrorTypes(registry);
    // Defined beside RegisterAsyncOperationTypes but called apart from it, so the error types are
    // registered between the two.
    RegisterAsyncHandleTypes(registry);
    RegisterReferenceCountTypes(registry);
    RegisterCollectionTypes(registry);
    RegisterJsonTypes(registry);
    RegisterUtilityTypes(registry);
    RegisterMathsTypes(registry);
    RegisterUpdateStateTypes(registry);
    RegisterEngineWrapperTypes(registry);
    RegisterExecutorTypes(registry);
    RegisterHierarchyTypes(registry);
    RegisterNotificationTypes(registry);
    RegisterManagerTypes(registry);
    RegisterNotificationManagerTypes(registry);
    RegisterInitialisationTypes(registry);
    RegisterExecutionQueueTypes(registry);
    RegisterSceneManagementTypes(registry);
    RegisterVersioningTypes(registry);
    RegisterSaveGameTypes(registry);
    RegisterNotificationObjectTypes(registry);
    RegisterPatternTypes(registry);
    RegisterAudioTypes(registry);
    RegisterAssetManagementTypes(registry);
    RegisterTimingTypes(registry);
    RegisterTimerTypes(registry);
    RegisterStateManagementTypes(registry);
    RegisterTimelineNotificationTypes(registry);
    RegisterInspectorTypes(registry);
    RegisterConfigurationTypes(registry);
}

} // namespace Kestrune
