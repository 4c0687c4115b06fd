/*
 * Gives a bus lane's data node its display name and registers its price, factor and unlock fields
 * under their text names.
 */
#include "game/simulation/data/BusZone.h"

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"

// The index is used as it comes, so index 0 gives "Bus0"; the node list is ignored.
std::string BusZone::GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>&) const {
    return "Bus" + Engine::Text::ToString(index);
}

// Each string is spelled like its member; renaming a member leaves the registered name unchanged.
void BusZone::Reflect(Engine::TypeBuilder<BusZone>& builder) {
    builder.Field("InitialCost", &BusZone::InitialCost);
    builder.Field("productValueMultiplier", &BusZone::productValueMultiplier);
    builder.Field("productCostMultiplier", &BusZone::productCostMultiplier);
    builder.Field("deliveryRateMultiplier", &BusZone::deliveryRateMultiplier);
    builder.Field("deliveryRateCostMultiplier", &BusZone::deliveryRateCostMultiplier);
    builder.Field("capacityCostMultiplier", &BusZone::capacityCostMultiplier);
    builder.Field("chanceModifierCostMultiplier", &BusZone::chanceModifierCostMultiplier);
    builder.Field("unlockLevel", &BusZone::unlockLevel);
}
