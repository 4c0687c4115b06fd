/*
 * Names a passport lane's data node by its index and registers its cost, factor and unlock fields.
 */
#include "game/simulation/data/OutputZones.h"

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"

std::string OutputZones::GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>&) const {
    return "Zone" + Engine::Text::ToString(index);
}

// The same layout as InputZone, but the three factors are registered under output names, so the
// two sets are not interchangeable.
void OutputZones::Reflect(Engine::TypeBuilder<OutputZones>& builder) {
    builder.Field("InitialCost", &OutputZones::InitialCost);
    builder.Field("outputRateMultiplier", &OutputZones::outputRateMultiplier);
    builder.Field("outputCostMultiplier", &OutputZones::outputCostMultiplier);
    builder.Field("outputCapCostMultiplier", &OutputZones::outputCapCostMultiplier);
    builder.Field("unlockLevel", &OutputZones::unlockLevel);
}
