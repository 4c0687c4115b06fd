/*
 * Names a security lane's data node by its index and registers its cost, factor and unlock fields.
 */
#include "game/simulation/data/InputZone.h"

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"

// Index 1 gives "Zone1", the same text OutputZones gives, so the label alone does not tell the
// lane's kind.
std::string InputZone::GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>&) const {
    return "Zone" + Engine::Text::ToString(index);
}

void InputZone::Reflect(Engine::TypeBuilder<InputZone>& builder) {
    builder.Field("InitialCost", &InputZone::InitialCost);
    builder.Field("inputRateMultiplier", &InputZone::inputRateMultiplier);
    builder.Field("inputCostMultiplier", &InputZone::inputCostMultiplier);
    builder.Field("inputCapCostMultiplier", &InputZone::inputCapCostMultiplier);
    builder.Field("unlockLevel", &InputZone::unlockLevel);
}
