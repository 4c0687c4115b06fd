/*
 * Registers the simulation's data classes, from countries and planes to the input, output and bus
 * zones, with the engine's type registry in a single call.
 */
#include "engine/lang/Registry.h"
#include "game/GameTypeLists.h"
#include "game/simulation/data/BusZone.h"
#include "game/simulation/data/CountriesData.h"
#include "game/simulation/data/InputZone.h"
#include "game/simulation/data/OutputZones.h"
#include "game/simulation/data/PlanesData.h"

namespace Game {

void RegisterSimulationDataTypes(Engine::Registry& registry) {
    registry.Class<CountriesData>();
    registry.Class<PlanesData>();
    registry.Class<InputZone>();
    registry.Class<OutputZones>();
    registry.Class<BusZone>();
}

} // namespace Game
