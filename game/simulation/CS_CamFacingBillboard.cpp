#include "game/simulation/CS_CamFacingBillboard.h"

#include "engine/lang/Registry.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/world/camera/Camera.h"

namespace Game {

void CS_CamFacingBillboard::Reflect(Engine::TypeBuilder<CS_CamFacingBillboard>&) {}

Engine::Routine CS_CamFacingBillboard::FirstFrameStep() {
    cam = Engine::Camera::main();
    return Engine::Behaviour::FirstFrameStep();
}

void CS_CamFacingBillboard::FrameStep() {
    if (!cam) return;
    const Engine::Vector3 towards = cam->transform()->position() - transform()->position();
    // Standing on the camera there is no direction to face: keep the rotation.
    if (towards.sqrMagnitude() == 0.0f) return;
    transform()->SetRotation(Engine::Quaternion::LookRotation(towards));
}

} // namespace Game
