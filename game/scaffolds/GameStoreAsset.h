#pragma once
// The level-based flavour's store settings of the game: a default product icon and the effect shown
// on a purchase. This game has no store, so nothing reads it.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/enginewrapper/EngineDataObject.h"

namespace Engine {
class SceneObjectTemplate;
}
namespace Engine::UI {
class Sprite;
}

namespace Game {

/// The store settings asset (see the top of this header).
class GameStoreAsset : public Kestrune::EngineWrapper::EngineDataObject {
    ENGINE_REFLECTED(GameStoreAsset, Kestrune::EngineWrapper::EngineDataObject)
    static void Reflect(Engine::TypeBuilder<GameStoreAsset>& builder);

public:
    Engine::Ref<Engine::UI::Sprite> defaultIcon;
    Engine::Ref<Engine::SceneObjectTemplate> purchaseEffectObject;
};

} // namespace Game
