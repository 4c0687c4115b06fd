#pragma once
// One security lane; its position among the security lanes is its lane index (0, 1, 2).
// The node lives in the global namespace: the economy data names it by its plain class name.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "template/idle/economy/MetaDataStorageNodeIdle.h"

/// An airport data node of the economy data (see the top of this header).
class InputZone : public Template::MetaDataStorageNodeIdle {
    ENGINE_REFLECTED(InputZone, Template::MetaDataStorageNodeIdle)
    static void Reflect(Engine::TypeBuilder<InputZone>& builder);

public:
    /// "Zone" followed by the index in decimal.
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;

    /// Price of unlocking the lane.
    double InitialCost = 0;
    /// Authored; play does not read it.
    double inputRateMultiplier = 0;
    /// Factor on the cost of every level of the lane's input rate upgrade.
    double inputCostMultiplier = 0;
    /// Factor on the cost of every level of the lane's first input capacity upgrade.
    double inputCapCostMultiplier = 0;
    /// The level, as shown to the player, at which the lane can be unlocked.
    std::int32_t unlockLevel = 0;
};
