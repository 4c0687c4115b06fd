#pragma once
// Turns its transform about its own forward (view) axis by `speed` degrees per second of game time
// (so it stops while the time scale is 0); a negative speed turns the other way.

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"

namespace Kestrune::Ui {

/// A continuously turning icon (see the top of this header).
class UiSpinner : public Engine::Behaviour {
    ENGINE_COMPONENT(UiSpinner, Engine::Behaviour)

public:
    /// Degrees per second.
    float speed = 1.0f;

protected:
    void FrameStep() override;

private:
    static void Reflect(Engine::TypeBuilder<UiSpinner>& builder);
};

} // namespace Kestrune::Ui
