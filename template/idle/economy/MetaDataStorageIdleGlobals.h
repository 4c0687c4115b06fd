#pragma once
// The idle economy's global tuning; exactly one per asset. Times are in seconds.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "template/idle/economy/MetaDataStorageNodeIdle.h"

namespace Template {

/// The idle economy's global tuning (see the top of this header).
class MetaDataStorageIdleGlobals : public MetaDataStorageNodeIdle {
    ENGINE_REFLECTED(MetaDataStorageIdleGlobals, MetaDataStorageNodeIdle)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageIdleGlobals>& builder);

public:
    /// "Globals".
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;

    /// levelUpValueTime / cycleTime in single precision; 0 while cycleTime is 0 rather than an
    /// infinity or a not-a-number.
    double LevelUpValueMultiplier() const;

    /// One production cycle; offline earnings count duration / cycleTime cycles of the yield.
    float cycleTime = 0;
    /// The same for the bus yield.
    float cycleBusTime = 0;
    /// An absence at least this long raises the offline-earnings dialog; a shorter one is credited at once.
    std::int32_t minimumOfflineTime = 0;
    /// The duration behind MaximumOfflineReward.
    std::int32_t maximumOfflineTime = 0;
    /// Cap of the absence counted when coming back online, and the duration behind MaximumManagedOfflineReward.
    std::int32_t maximumManagedOfflineTime = 0;
    double offlineAdvertMultiplier = 0;
    double offlineHardCurrencyMultiplier = 0;
    double offlineHardCurrencyCost = 0;
    double levelUpAdvertMultiplier = 0;
    double levelUpHardCurrencyMultiplier = 0;
    double levelUpHardCurrencyCost = 0;
    double bankCollectAdvertMultiplier = 3.0;
    /// Least time between the last completion or revocation of any opportunity and the next offer.
    std::int32_t minimumOpportunityLockout = 0;
    /// Seconds of yield paid as level-up reward when the level's own reward is not positive.
    std::int32_t levelUpValueTime = 0;
    std::int32_t initialInputCap = 0;
    std::int32_t initialOutputCap = 0;
    /// Hard-currency price of taking an opportunity without the rewarded placement.
    double adSkipCost = 0;
    /// Save keys and world localisation keys use the world's id instead of its index.
    bool useWorldId = false;
    double initialHardCurrency = 0;
    /// Not read by the system.
    double crossPromotionDuration = 60.0;
};

} // namespace Template
