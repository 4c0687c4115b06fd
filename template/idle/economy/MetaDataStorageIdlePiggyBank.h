#pragma once
// The piggy bank's tuning; at most one per asset.
#include <cstdint>
#include <string>
#include <vector>
#include "engine/lang/Reflected.h"
#include "template/idle/economy/MetaDataStorageNodeIdle.h"

namespace Template {

/// The piggy bank's tuning (see the top of this header).
class MetaDataStorageIdlePiggyBank : public MetaDataStorageNodeIdle {
    ENGINE_REFLECTED(MetaDataStorageIdlePiggyBank, MetaDataStorageNodeIdle)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageIdlePiggyBank>& builder);

public:
    /// "Piggy Bank".
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;

    /// The starting amount.
    double initialPiggyBankCurrency = 0;
    /// The bank's cap.
    double piggyBankCap = 0;
    /// Not read by the system.
    double areaUnlocked = 0;
    double scUpgrade = 0;
    double hcUpgrade = 0;
    double adWatched = 0;
};

} // namespace Template
