/*
 * Enters the scene manager, its nested types, the scene interfaces and the notifications in the
 * engine's registry, and describes which of their members can be reached by name.
 * RegisterSceneManagementTypes adds the types, while the Reflect functions supply members through
 * the builder they are handed.
 */
#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/scenemanagement/IScene.h"
#include "framework/core/scenemanagement/ISceneLoadHandle.h"
#include "framework/core/scenemanagement/NotificationBeforeLoadSceneAssets.h"
#include "framework/core/scenemanagement/NotificationLoadSceneAssetsComplete.h"
#include "framework/core/scenemanagement/NotificationSceneTransitionComplete.h"
#include "framework/core/scenemanagement/SceneLoadedNotification.h"
#include "framework/core/scenemanagement/SceneManager.h"

namespace Kestrune {

void SceneManager::Reflect(Engine::TypeBuilder<SceneManager>& builder) {
    builder.StaticField("LogCategory", &SceneManager::LogCategory).ReadOnly();
}

void NotificationSceneTransitionComplete::Reflect(Engine::TypeBuilder<NotificationSceneTransitionComplete>& builder) {
    // Both names are bound to getters and no setter is given, matching a notification whose values
    // are fixed in its constructor.
    builder.Property("PreviousScene", &NotificationSceneTransitionComplete::PreviousScene);
    builder.Property("LoadedScene", &NotificationSceneTransitionComplete::LoadedScene);
}

void RegisterSceneManagementTypes(Engine::Registry& registry) {
    using namespace SceneManagement;
    using Engine::OwnName;
    // The scene interfaces live beside the scene manager in C++ but are nested in it by name.
    registry.Interface<IScene>(OwnName("Kestrune.SceneManager+IScene"));
    registry.Interface<ISceneLoadHandle>(OwnName("Kestrune.SceneManager+ISceneLoadHandle"));
    registry.Class<SceneManager>();
    // The same six names are spelled out in ManagerStateName in SceneManager.cpp, so a new state
    // has to be added in both places.
    registry.Enum<SceneManager::State>(
        ENGINE_ENUM_NAMES(Idle, LoadingScene, WaitingForActivation, Activated, PreparingLoad, LoadingAssets));
    // The `1 is the number of type arguments: ManagedObject takes one, here Kestrune.SceneManager,
    // and GenericOf ties this closed type to the open generic's name.
    registry.Class<ManagedObject<SceneManager>>("Kestrune.ManagedObject`1[Kestrune.SceneManager]")
        .GenericOf<SceneManager>("Kestrune.ManagedObject`1");
    registry.Class<SceneManager::Scene>();
    registry.Enum<SceneManager::Scene::State>(ENGINE_ENUM_NAMES(Loading, Loaded, Unloaded, Cancelled, Failed));
    registry.Class<SceneManager::AdditiveSceneLoader>();
    registry.Class<SceneLoadedNotification>();
    registry.Class<NotificationBeforeLoadSceneAssets>();
    registry.Class<NotificationLoadSceneAssetsComplete>();
    registry.Class<NotificationSceneTransitionComplete>();
}

} // namespace Kestrune
