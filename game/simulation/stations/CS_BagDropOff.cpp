/*
 * Passes a bag from a passenger's hand to a security belt: it detaches the bag's root, puts the
 * bag's cart on the belt path and sets its speed. From there CS_Bag moves itself.
 */
#include "game/simulation/stations/CS_BagDropOff.h"

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/world/paths/SplinePath.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/stations/CS_Bag.h"

namespace Game {

void CS_BagDropOff::Reflect(Engine::TypeBuilder<CS_BagDropOff>& builder) { builder.Field("path", &CS_BagDropOff::path); }

void CS_BagDropOff::CreationStep() {
    Behaviour::CreationStep();
    if (!path) path = GetComponent<Engine::SplinePath>();
    // Replaces whatever fSpeed held before creation.
    fSpeed = 0.5f;
}

void CS_BagDropOff::DropOffBag(const Engine::Ref<CS_Bag>& bag) {
    if (!bag) return;
    DropOffBag(bag, 0.0f);
    // Set again after the call above, which may have chosen 1.5, so this overload ends at fSpeed
    // even during the security speed-up.
    bag->SetSpeed(fSpeed);
}

void CS_BagDropOff::DropOffBag(const Engine::Ref<CS_Bag>& bag, float position) {
    if (!bag) return;
    // The whole spawned bag leaves the passenger's hand.
    bag->Root()->transform()->SetParent({}, true);
    bag->CheckInBag(path, position);
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    bag->SetSpeed(director && director->IsCheckInSpeed() ? 1.5f : fSpeed);
}

} // namespace Game
