#include "game/menus/CS_MenuButton.h"

#include "engine/lang/Registry.h"
#include "engine/ui/sprites/Sprite.h"

namespace Game {

void CS_MenuButton::Reflect(Engine::TypeBuilder<CS_MenuButton>& builder) {
    builder.Field("NotActive", &CS_MenuButton::NotActive);
    builder.Field("Active", &CS_MenuButton::Active);
}

} // namespace Game
