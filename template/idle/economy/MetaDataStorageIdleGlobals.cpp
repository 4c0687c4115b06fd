/*
 * Registers the economy-wide settings by name, gives their node a fixed label and derives the
 * level-up factor from two of them, levelUpValueTime and cycleTime.
 */
#include "template/idle/economy/MetaDataStorageIdleGlobals.h"

#include "engine/lang/Registry.h"

namespace Template {

// Neither the index nor the node list matters, so the label stays the same wherever the node
// stands.
std::string MetaDataStorageIdleGlobals::GetDisplayName(int, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>&) const {
    return "Globals";
}

double MetaDataStorageIdleGlobals::LevelUpValueMultiplier() const {
    // A cycle time of 0 would make the division below infinite or NaN, so the factor is 0 instead.
    if (cycleTime == 0.0f) return 0.0;
    // The number of cycles that fit in levelUpValueTime, fractions kept: 90 over a cycle time of 4
    // gives 22.5. The division is done in float and widened afterwards, so the result has float
    // precision.
    return static_cast<double>(static_cast<float>(levelUpValueTime) / cycleTime);
}

void MetaDataStorageIdleGlobals::Reflect(Engine::TypeBuilder<MetaDataStorageIdleGlobals>& builder) {
    // The string is the name the field is registered under, apart from the member pointer beside
    // it, so renaming the member alone leaves the registered name as it was.
    builder.Field("cycleTime", &MetaDataStorageIdleGlobals::cycleTime);
    builder.Field("cycleBusTime", &MetaDataStorageIdleGlobals::cycleBusTime);
    builder.Field("minimumOfflineTime", &MetaDataStorageIdleGlobals::minimumOfflineTime);
    builder.Field("maximumOfflineTime", &MetaDataStorageIdleGlobals::maximumOfflineTime);
    builder.Field("maximumManagedOfflineTime", &MetaDataStorageIdleGlobals::maximumManagedOfflineTime);
    builder.Field("offlineAdvertMultiplier", &MetaDataStorageIdleGlobals::offlineAdvertMultiplier);
    builder.Field("offlineHardCurrencyMultiplier", &MetaDataStorageIdleGlobals::offlineHardCurrencyMultiplier);
    builder.Field("offlineHardCurrencyCost", &MetaDataStorageIdleGlobals::offlineHardCurrencyCost);
    builder.Field("levelUpAdvertMultiplier", &MetaDataStorageIdleGlobals::levelUpAdvertMultiplier);
    builder.Field("levelUpHardCurrencyMultiplier", &MetaDataStorageIdleGlobals::levelUpHardCurrencyMultiplier);
    builder.Field("levelUpHardCurrencyCost", &MetaDataStorageIdleGlobals::levelUpHardCurrencyCost);
    builder.Field("bankCollectAdvertMultiplier", &MetaDataStorageIdleGlobals::bankCollectAdvertMultiplier);
    builder.Field("minimumOpportunityLockout", &MetaDataStorageIdleGlobals::minimumOpportunityLockout);
    builder.Field("levelUpValueTime", &MetaDataStorageIdleGlobals::levelUpValueTime);
    builder.Field("initialInputCap", &MetaDataStorageIdleGlobals::initialInputCap);
    builder.Field("initialOutputCap", &MetaDataStorageIdleGlobals::initialOutputCap);
    builder.Field("adSkipCost", &MetaDataStorageIdleGlobals::adSkipCost);
    builder.Field("useWorldId", &MetaDataStorageIdleGlobals::useWorldId);
    builder.Field("initialHardCurrency", &MetaDataStorageIdleGlobals::initialHardCurrency);
    builder.Field("crossPromotionDuration", &MetaDataStorageIdleGlobals::crossPromotionDuration);
}

} // namespace Template
