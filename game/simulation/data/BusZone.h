#pragma once
// One bus lane; its position among the bus lanes is its lane index (0, 1, 2).
// The node lives in the global namespace: the economy data names it by its plain class name.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "template/idle/economy/MetaDataStorageNodeIdle.h"

/// An airport data node of the economy data (see the top of this header).
class BusZone : public Template::MetaDataStorageNodeIdle {
    ENGINE_REFLECTED(BusZone, Template::MetaDataStorageNodeIdle)
    static void Reflect(Engine::TypeBuilder<BusZone>& builder);

public:
    /// "Bus" followed by the index in decimal.
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;

    /// Price of unlocking the bus lane.
    double InitialCost = 0;
    /// Factor on the value of one bus passenger of this lane.
    double productValueMultiplier = 0;
    /// Authored per lane; no price uses it (the bus product upgrade has no per-lane factor).
    double productCostMultiplier = 0;
    /// Authored; play does not read it.
    double deliveryRateMultiplier = 0;
    /// Factor on the cost of every level of the lane's second delivery rate upgrade.
    double deliveryRateCostMultiplier = 0;
    /// Factor on the cost of every level of the lane's second delivery capacity upgrade.
    double capacityCostMultiplier = 0;
    /// Authored per lane; no price uses it.
    double chanceModifierCostMultiplier = 0;
    /// The level, as shown to the player, at which the bus lane can be unlocked.
    std::int32_t unlockLevel = 0;
};
