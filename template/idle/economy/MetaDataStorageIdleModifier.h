#pragma once
// Worlds and zones: each carries the player level that makes it available and the 23 multipliers the
// economy applies to rates, values and costs while the player is in it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "template/idle/economy/IdleEnumerations.h"
#include "template/idle/economy/MetaDataStorageNodeIdle.h"

namespace Template {

/// The level and multipliers of a world or zone (abstract).
class MetaDataStorageIdleModifier : public MetaDataStorageNodeIdle {
    ENGINE_REFLECTED(MetaDataStorageIdleModifier, MetaDataStorageNodeIdle)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageIdleModifier>& builder);

public:
    /// The multipliers serving an upgrade; an upgrade without one fails with an invalid-operation
    /// error naming it.
    double GetRateMultiplier(IdleUpgrade upgrade) const;
    double GetValueMultiplier(IdleUpgrade upgrade) const;
    double GetCostMultiplier(IdleUpgrade upgrade) const;

    /// The player level at which the world or zone becomes available.
    std::int32_t unlockLevel = 0;
    double inputRateMultiplier = 1.0;
    double inputRateCostMultiplier = 1.0;
    double inputCapacity1CostMultiplier = 1.0;
    double inputCapacity2CostMultiplier = 1.0;
    double productValueMultiplier = 1.0;
    double productCostMultiplier = 1.0;
    double processingRateMultiplier = 1.0;
    double processingCostMultiplier = 1.0;
    double processingCapacity1CostMultiplier = 1.0;
    double processingCapacity2CostMultiplier = 1.0;
    double outputRateMultiplier = 1.0;
    double outputRateCostMultiplier = 1.0;
    double outputCapacity1CostMultiplier = 1.0;
    double outputCapacity2CostMultiplier = 1.0;
    double deliveryRateMultiplier = 1.0;
    double deliveryRateCostMultiplier = 1.0;
    double deliveryCapacity1CostMultiplier = 1.0;
    double deliveryCapacity2CostMultiplier = 1.0;
    double delivery2RateCostMultiplier = 1.0;
    double delivery2RateMultiplier = 1.0;
    double productBusValueMultiplier = 1.0;
    double productBusCostMultiplier = 1.0;
    double delivery2Capacity1CostMultiplier = 1.0;
};

/// One world; the list index is the world index.
class MetaDataStorageIdleWorld : public MetaDataStorageIdleModifier {
    ENGINE_REFLECTED(MetaDataStorageIdleWorld, MetaDataStorageIdleModifier)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageIdleWorld>& builder);

public:
    /// The world's label.
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;
    /// Unlocked once the player level is at least unlockLevel.
    bool IsUnlocked(std::int32_t playerLevel) const { return playerLevel >= unlockLevel; }

    /// The world's label, shown by authoring tools.
    std::string world;
    /// The world's identifier: with the globals' useWorldId the save-key suffix and the name's key.
    std::string id;
    /// Put before soft-currency amounts of this world.
    std::string currencyPrefix = "$";
    /// Not read by the system.
    std::string currencySuffix;
    /// Soft currency a player starts the world with.
    double initialCurrency = 0;
    /// The world's price as shown in the game's world list.
    double cost = 0;
};

/// One zone, in zone order.
class MetaDataStorageIdleZone : public MetaDataStorageIdleModifier {
    ENGINE_REFLECTED(MetaDataStorageIdleZone, MetaDataStorageIdleModifier)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageIdleZone>& builder);

public:
    /// "Zone " and the index.
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;

    /// Soft currency needed to unlock the zone.
    double cost = 0;
};

} // namespace Template
