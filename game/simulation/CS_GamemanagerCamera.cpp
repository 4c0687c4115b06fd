// The director's reach of the camera controller: the left edge while the bus side is in use, and the
// end of a scripted move when the world's environment changes.

#include "engine/object/SceneObject.h"
#include "engine/world/camera/Camera.h"
#include "game/simulation/CS_Cam.h"
#include "game/simulation/CS_Gamemanager.h"

namespace Game {

Engine::Ref<CS_Cam> CS_Gamemanager::CamController() const {
    const Engine::Ref<Engine::Camera> camera = cam ? cam : Engine::Camera::main();
    return camera ? camera->GetComponent<CS_Cam>() : Engine::Ref<CS_Cam>();
}

} // namespace Game
