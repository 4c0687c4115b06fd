#include "engine/ui/controls/ControlTypes.h"

#include "engine/lang/Registry.h"
#include "engine/ui/controls/AnimationTriggers.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ColorBlock.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/SpriteState.h"

namespace Engine::UI {

void RegisterUiControlTypes(Registry& registry) {
    registry.Enum<Selectable::Transition>(ENGINE_ENUM_NAMES(None, ColorTint, SpriteSwap, Animation));
    registry.Enum<Selectable::SelectionState>(ENGINE_ENUM_NAMES(Normal, Highlighted, Pressed, Selected, Disabled));
    registry.Struct<ColorBlock>();
    registry.Struct<SpriteState>();
    registry.Struct<AnimationTriggers>();
    registry.Class<Selectable>();
    registry.Class<Button::ButtonClickedEvent>();
    registry.Class<Button>();
}

} // namespace Engine::UI
