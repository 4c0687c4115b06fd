#pragma once
// An asset that holds one sprite, so an image can load its sprite by asset name.

#include "engine/lang/Reflected.h"
#include "engine/lang/Registry.h"
#include "engine/object/DataObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/sprites/Sprite.h"

namespace Kestrune::Ui {

/// One sprite, loadable by asset name.
class SpriteReference : public Engine::DataObject {
    ENGINE_REFLECTED(SpriteReference, Engine::DataObject)
    static void Reflect(Engine::TypeBuilder<SpriteReference>& builder) { builder.Field("sprite", &SpriteReference::sprite); }

public:
    Engine::Ref<Engine::UI::Sprite> sprite;
};

} // namespace Kestrune::Ui
