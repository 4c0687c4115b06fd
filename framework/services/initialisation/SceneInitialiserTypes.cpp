/*
 * Adds the scene initialiser, the scene type nested in it and three scene-asset notification types
 * to the type registry passed in. The nested type gets its own Class call; the call for
 * SceneInitialiser does not name it.
 */
#include "engine/lang/Registry.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/initialisation/NotificationAssetSceneLoaded.h"
#include "framework/services/initialisation/NotificationAssetSceneUnloaded.h"
#include "framework/services/initialisation/NotificationLoadSceneAssets.h"
#include "framework/services/initialisation/SceneInitialiser.h"

namespace Kestrune {

void RegisterSceneInitialiserTypes(Engine::Registry& registry) {
    registry.Class<SceneInitialiser>();
    registry.Class<SceneInitialiser::InitialiserScene>();
    registry.Class<NotificationLoadSceneAssets>();
    registry.Class<NotificationAssetSceneLoaded>();
    registry.Class<NotificationAssetSceneUnloaded>();
}

} // namespace Kestrune
