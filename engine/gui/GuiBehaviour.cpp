/*
 * Adds the behaviour to the GUI pass after the base enable step and removes it before the base
 * disable step.
 */
#include "engine/gui/GuiBehaviour.h"

#include "engine/gui/Gui.h"

namespace Engine {

void GuiBehaviour::EnableStep() {
    Behaviour::EnableStep();
    Gui::Join(*this);
}

void GuiBehaviour::DisableStep() {
    Gui::Leave(*this);
    Behaviour::DisableStep();
}

} // namespace Engine
