#pragma once
// The airport camera's controller on the main camera, in the least form the game idle manager
// drives: the two full sweeps and their speed. The sweep's movement, the drag, the limits and the
// section moves come with the camera itself; until then a sweep only records that it was asked for.

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"

namespace Game {

/// The camera controller (see the top of this header).
class CS_Cam : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_Cam, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_Cam>& builder);

public:
    /// Step of a full sweep, per frame.
    float fSpeedMoving = 0.2f;
    /// A scripted move is running.
    bool bMovingCam = false;
    /// The sweep runs rightwards.
    bool bLeft = false;

    /// true starts the sweep from the left limit rightwards; false stops the move.
    void SetChangeCam(bool value);
    /// true starts the mirror sweep leftwards; false stops the move.
    void SetChangeCamRight(bool value);
    void SetChangeSpeed(float value) { fSpeedMoving = value; }
};

} // namespace Game
