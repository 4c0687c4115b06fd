/*
 * Switches a button between two looks by recolouring its background, its icon and the button's own
 * colour set. CreationStep has to run before Enable or Disable, because it captures the colours
 * that Enable puts back.
 */
#include "game/menus/CS_SideButton.h"

#include "engine/lang/Registry.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/sprites/Image.h"

namespace Game {

void CS_SideButton::Reflect(Engine::TypeBuilder<CS_SideButton>& builder) {
    builder.Field("Background", &CS_SideButton::Background);
    builder.Field("DisabledColour", &CS_SideButton::DisabledColour);
    builder.Field("Icon", &CS_SideButton::Icon);
}

void CS_SideButton::CreationStep() {
    Behaviour::CreationStep();
    // Taken before Disable can recolour the background; read later, the grey could be stored as
    // the enabled colour.
    if (Background) EnabledColour = Background->color();
    button = GetComponent<Engine::UI::Button>();
    if (button) colorBlockEnabled = button->colors();
    const Engine::Colour white = Engine::Colour::white();
    // The same white for the listed states, with a multiplier of 1, keeps the disabled look from
    // changing when the button is highlighted or pressed.
    colorBlockDisabled.m_NormalColor = white;
    colorBlockDisabled.m_HighlightedColor = white;
    colorBlockDisabled.m_PressedColor = white;
    colorBlockDisabled.m_SelectedColor = white;
    colorBlockDisabled.m_DisabledColor = white;
    colorBlockDisabled.m_ColorMultiplier = 1.0f;
}

void CS_SideButton::SetTo(bool a_bEnable) {
    if (a_bEnable) Enable();
    else Disable();
}

void CS_SideButton::Enable() {
    if (Background) Background->SetColor(EnabledColour);
    if (Icon) Icon->SetColor(Engine::Colour::white());
    if (button) button->SetColors(colorBlockEnabled);
}

void CS_SideButton::Disable() {
    if (Background) Background->SetColor(DisabledColour);
    if (Icon) Icon->SetColor(DisabledColour);
    if (button) button->SetColors(colorBlockDisabled);
}

} // namespace Game
