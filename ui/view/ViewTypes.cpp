#include "engine/lang/Registry.h"
#include "ui/UiTypeLists.h"
#include "ui/view/UiButtonDraggablePopulator.h"
#include "ui/view/UiButtonPopulator.h"
#include "ui/view/UiFeedbackPopulator.h"
#include "ui/view/UiInteractablePopulator.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

void RegisterViewTypes(Engine::Registry& registry) {
    registry.Class<UiPopulator>();
    // Interaction populators
    registry.Class<UiFeedbackPopulator>();
    registry.Class<UiInteractablePopulator>();
    registry.Enum<UiInteractablePopulator::ImageChangeFlags>(ENGINE_ENUM_NAMES(None, Colour, Material)).FlagsEnum();
    registry.Struct<UiInteractablePopulator::ImageReference>();
    registry.Struct<UiInteractablePopulator::KestruneImageReference>();
    registry.Struct<UiInteractablePopulator::TextReference>();
    registry.Class<UiButtonPopulator>();
    registry.Enum<UiButtonPopulator::ClickState>(ENGINE_ENUM_NAMES(PressedUp, PressedDown, Clicked));
    registry.Class<UiButtonDraggablePopulator>();
}

} // namespace Kestrune::Ui
