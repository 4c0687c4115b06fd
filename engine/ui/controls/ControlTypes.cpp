#include "engine/ui/controls/ControlTypes.h"

#include "engine/lang/Registry.h"
#include "engine/ui/controls/AnimationTriggers.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ColorBlock.h"
#include "engine/ui/controls/InputField.h"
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
    registry.Enum<InputField::ContentType>(ENGINE_ENUM_NAMES(Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name,
                                                             EmailAddress, Password, Pin, Custom));
    registry.Enum<InputField::InputType>(ENGINE_ENUM_NAMES(Standard, AutoCorrect, Password));
    registry.Enum<InputField::CharacterValidation>(ENGINE_ENUM_NAMES(None, Integer, Decimal, Alphanumeric, Name, EmailAddress));
    registry.Enum<InputField::LineType>(ENGINE_ENUM_NAMES(SingleLine, MultiLineSubmit, MultiLineNewline));
    registry.Class<InputField::TextEvent>();
    registry.Class<InputField>();
}

} // namespace Engine::UI
