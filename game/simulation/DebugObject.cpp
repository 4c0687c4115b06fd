#include "game/simulation/DebugObject.h"

#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"

namespace Game {

void DebugObject::CreationStep() {
    Behaviour::CreationStep();
    Engine::Object::DestroyImmediate(sceneObject());
}

} // namespace Game
