#include "engine/lang/Registry.h"
#include "game/GameTypeLists.h"

namespace Game {

void RegisterSimulationTypes(Engine::Registry& registry) {
    static_cast<void>(registry);
}

} // namespace Game
