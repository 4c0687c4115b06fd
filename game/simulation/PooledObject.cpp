/*
 * Restarts a reused copy by switching its scene object off and on again.
 */
#include "game/simulation/PooledObject.h"

#include "engine/object/SceneObject.h"

namespace Game {

void PooledObject::OnReUse() {
    const Engine::Ref<Engine::SceneObject> owner = sceneObject();
    owner->SetActive(false);
    owner->SetActive(true);
}

} // namespace Game
