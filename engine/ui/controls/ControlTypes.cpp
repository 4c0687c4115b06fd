/*
 * Registers the UI controls with the type registry, along with the enums, structs and event
 * classes they use. The nested types of a control are registered ahead of the control itself, and
 * Selectable ahead of the controls built on it.
 */
#include "engine/ui/controls/ControlTypes.h"

#include "engine/lang/Registry.h"
#include "engine/ui/controls/AnimationTriggers.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ColorBlock.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/SpriteState.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"

namespace Engine::UI {

void RegisterUiControlTypes(Registry& registry) {
    registry.Enum<Selectable::Transition>(ENGINE_ENUM_NAMES(None, ColorTint, SpriteSwap, Animation));
    registry.Enum<Selectable::SelectionState>(ENGINE_ENUM_NAMES(Normal, Highlighted, Pressed, Selected, Disabled));
    registry.Struct<ColorBlock>();
    registry.Struct<SpriteState>();
    registry.Struct<AnimationTriggers>();
    registry.Class<Selectable>();
    // The event is a reflected type of its own, so it is registered besides the button that holds
    // it.
    registry.Class<Button::ButtonClickedEvent>();
    registry.Class<Button>();
    // Scrollbar and Slider each nest a Direction with the same four names. They are separate
    // types, so each has its own registration.
    registry.Enum<Scrollbar::Direction>(ENGINE_ENUM_NAMES(LeftToRight, RightToLeft, BottomToTop, TopToBottom));
    registry.Class<Scrollbar::ScrollEvent>();
    registry.Class<Scrollbar>();
    registry.Enum<ScrollRect::MovementType>(ENGINE_ENUM_NAMES(Unrestricted, Elastic, Clamped));
    registry.Enum<ScrollRect::ScrollbarVisibility>(ENGINE_ENUM_NAMES(Permanent, AutoHide, AutoHideAndExpandViewport));
    registry.Class<ScrollRect::ScrollRectEvent>();
    registry.Class<ScrollRect>();
    registry.Enum<Toggle::ToggleTransition>(ENGINE_ENUM_NAMES(None, Fade));
    registry.Class<Toggle::ToggleEvent>();
    registry.Class<Toggle>();
    registry.Class<ToggleGroup>();
    registry.Enum<Slider::Direction>(ENGINE_ENUM_NAMES(LeftToRight, RightToLeft, BottomToTop, TopToBottom));
    registry.Class<Slider::SliderEvent>();
    registry.Class<Slider>();
    // These are the presets that InputField::EnforceContentType expands into line, input, keyboard
    // and validation settings. A preset added to the enum needs a case there as well as a name
    // here.
    registry.Enum<InputField::ContentType>(ENGINE_ENUM_NAMES(Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name,
                                                             EmailAddress, Password, Pin, Custom));
    registry.Enum<InputField::InputType>(ENGINE_ENUM_NAMES(Standard, AutoCorrect, Password));
    registry.Enum<InputField::CharacterValidation>(ENGINE_ENUM_NAMES(None, Integer, Decimal, Alphanumeric, Name, EmailAddress));
    registry.Enum<InputField::LineType>(ENGINE_ENUM_NAMES(SingleLine, MultiLineSubmit, MultiLineNewline));
    // One event class serves all five events of the field.
    registry.Class<InputField::TextEvent>();
    registry.Class<InputField>();
}

} // namespace Engine::UI
