/*
 * Names a plane's data node by its index and registers its authored fields and one run-time field.
 */
#include "game/simulation/data/PlanesData.h"

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"

std::string PlanesData::GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>&) const {
    return "Plane" + Engine::Text::ToString(index);
}

void PlanesData::Reflect(Engine::TypeBuilder<PlanesData>& builder) {
    builder.Field("initialCost", &PlanesData::initialCost);
    // The registered name repeats the member's spelling letter for letter; correcting only one of
    // them makes the two differ.
    builder.Field("productCapCostMulitplier", &PlanesData::productCapCostMulitplier);
    builder.Field("displayName", &PlanesData::displayName);
    builder.Field("unlockLevel", &PlanesData::unlockLevel);
    builder.Field("seats", &PlanesData::seats);
    // Marked as not stored because the value is worked out during play.
    builder.Field("iCurrentSeats", &PlanesData::iCurrentSeats).Stored(false);
}
