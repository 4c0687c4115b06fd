/*
 * Adds a small turn to the local rotation each frame, scaled by the frame time.
 */
#include "ui/widgets/UiSpinner.h"

#include "engine/lang/Registry.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"

namespace Kestrune::Ui {

void UiSpinner::FrameStep() {
    Behaviour::FrameStep();
    const float angle = speed * Engine::Time::deltaTime();
    // Leaves the transform untouched when there is no turn, as with speed 0 or stopped time.
    if (angle == 0.0f) return;
    Engine::Transform& own = *transform();
    // Speed 90 over a 0.5 s frame turns 45 degrees.
    own.SetLocalRotation(own.localRotation() * Engine::Quaternion::Euler(0.0f, 0.0f, angle));
}

void UiSpinner::Reflect(Engine::TypeBuilder<UiSpinner>& builder) { builder.Field("speed", &UiSpinner::speed); }

} // namespace Kestrune::Ui
