/*
 * Describes the scaffold classes to the engine's type registry and names the store asset's fields
 * for reflection.
 */
#include "engine/lang/Registry.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/ui/sprites/Sprite.h"
#include "game/GameTypeLists.h"
#include "game/scaffolds/GameIdleTemplateInitialiser.h"
#include "game/scaffolds/GameManager.h"
#include "game/scaffolds/GameStoreAsset.h"
#include "game/scaffolds/GameStoreManager.h"
#include "game/scaffolds/GameTemplateInitialiser.h"
#include "game/scaffolds/StandaloneGameManager.h"

namespace Game {

// The names are plain strings, so renaming a member does not change the name given to the builder.
void GameStoreAsset::Reflect(Engine::TypeBuilder<GameStoreAsset>& builder) {
    builder.Field("defaultIcon", &GameStoreAsset::defaultIcon);
    builder.Field("purchaseEffectObject", &GameStoreAsset::purchaseEffectObject);
}

// GameExperimentDefaults is left out: it is a plain class without the reflection macro the others
// carry.
void RegisterScaffoldsTypes(Engine::Registry& registry) {
    registry.Class<GameIdleTemplateInitialiser>();
    registry.Class<GameTemplateInitialiser>();
    registry.Class<GameManager>();
    registry.Class<GameStoreManager>();
    registry.Class<GameStoreAsset>();
    registry.Class<StandaloneGameManager>();
}

} // namespace Game
