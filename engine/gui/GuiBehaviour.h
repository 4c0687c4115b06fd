#pragma once
// A behaviour that draws in the immediate-mode GUI: its GuiStep runs in every GUI pass (see Gui)
// while it is active and enabled. A subclass that overrides the enable or disable step calls the
// base step, which joins or leaves the pass.

#include "engine/object/Behaviour.h"

namespace Engine {

/// A behaviour with a GUI step (see the top of this header).
class GuiBehaviour : public Behaviour {
    ENGINE_COMPONENT(GuiBehaviour, Behaviour)

public:
    GuiBehaviour() = default;

protected:
    /// GUI step: draws this behaviour's controls (every GUI pass).
    virtual void GuiStep() {}

    void EnableStep() override;
    void DisableStep() override;

private:
    friend class Gui;
};

} // namespace Engine
