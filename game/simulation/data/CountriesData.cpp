/*
 * Names a country's data node by its index and registers its fields, prices and factors as well as
 * the identity text.
 */
#include "game/simulation/data/CountriesData.h"

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"

// The label comes from the index alone, "Country2" for 2, and not from the displayName field.
std::string CountriesData::GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>&) const {
    return "Country" + Engine::Text::ToString(index);
}

void CountriesData::Reflect(Engine::TypeBuilder<CountriesData>& builder) {
    builder.Field("costMultiplier", &CountriesData::costMultiplier);
    builder.Field("productValMultiplier", &CountriesData::productValMultiplier);
    builder.Field("unlockLevel", &CountriesData::unlockLevel);
    builder.Field("displayName", &CountriesData::displayName);
    builder.Field("initialCost", &CountriesData::initialCost);
}
