/*
 * Runs the game's registration functions one after another on one registry, so the call order
 * fixes the type order.
 */
#include "game/GameTypes.h"

#include "game/GameTypeLists.h"

namespace Game {

void RegisterGameTypes(Engine::Registry& registry) {
    RegisterSimulationTypes(registry);
    RegisterSimulationDataTypes(registry);
    RegisterScaffoldsTypes(registry);
    RegisterStationsTypes(registry);
    // The airport's menus.
    RegisterMenusTypes(registry);
}

} // namespace Game
