/*
 * Gives the piggy bank's tuning node a fixed label, whatever its index or siblings, and registers
 * its six numbers with the type builder.
 */
#include "template/idle/economy/MetaDataStorageIdlePiggyBank.h"

#include "engine/lang/Registry.h"

namespace Template {

std::string MetaDataStorageIdlePiggyBank::GetDisplayName(int, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>&) const { return "Piggy Bank"; }

void MetaDataStorageIdlePiggyBank::Reflect(Engine::TypeBuilder<MetaDataStorageIdlePiggyBank>& builder) {
    // The string is a separate copy of the member's name, so renaming the member does not change
    // the name the field is registered under.
    builder.Field("initialPiggyBankCurrency", &MetaDataStorageIdlePiggyBank::initialPiggyBankCurrency);
    builder.Field("piggyBankCap", &MetaDataStorageIdlePiggyBank::piggyBankCap);
    builder.Field("areaUnlocked", &MetaDataStorageIdlePiggyBank::areaUnlocked);
    builder.Field("scUpgrade", &MetaDataStorageIdlePiggyBank::scUpgrade);
    builder.Field("hcUpgrade", &MetaDataStorageIdlePiggyBank::hcUpgrade);
    builder.Field("adWatched", &MetaDataStorageIdlePiggyBank::adWatched);
}

} // namespace Template
