#include "game/simulation/CS_Cam.h"

#include "engine/lang/Registry.h"

namespace Game {

void CS_Cam::Reflect(Engine::TypeBuilder<CS_Cam>& builder) { builder.Field("fSpeedMoving", &CS_Cam::fSpeedMoving); }

void CS_Cam::SetChangeCam(bool value) {
    bMovingCam = value;
    bLeft = true;
}

void CS_Cam::SetChangeCamRight(bool value) {
    bMovingCam = value;
    bLeft = false;
}

} // namespace Game
