#pragma once
// One passport lane; its position among the passport lanes is its lane index (0, 1, 2).
// The node lives in the global namespace: the economy data names it by its plain class name.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "template/idle/economy/MetaDataStorageNodeIdle.h"

/// An airport data node of the economy data (see the top of this header).
class OutputZones : public Template::MetaDataStorageNodeIdle {
    ENGINE_REFLECTED(OutputZones, Template::MetaDataStorageNodeIdle)
    static void Reflect(Engine::TypeBuilder<OutputZones>& builder);

public:
    /// "Zone" followed by the index in decimal.
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;

    /// Price of unlocking the lane.
    double InitialCost = 0;
    /// Authored; play does not read it.
    double outputRateMultiplier = 0;
    /// Factor on the cost of every level of the lane's output rate upgrade.
    double outputCostMultiplier = 0;
    /// Factor on the cost of every level of the lane's first output capacity upgrade.
    double outputCapCostMultiplier = 0;
    /// The level, as shown to the player, at which the lane can be unlocked.
    std::int32_t unlockLevel = 0;
};
