#pragma once
// The economy's lookup tables, built once from the authored economy data when the economy manager
// initialises (its SetupData) and read-only afterwards: per (upgrade, level) the cost, the display
// number, the optional display name, a rate node's multiplier and a capacity node's amount; per upgrade
// its highest level (count - 1, so an upgrade without nodes has -1); per level the product and bus
// product values; per destination, plane and station the factors of the airport's nodes.
//
// Keys are shared pairs: GetUpgradeTuple hands out one pair object per (upgrade, level), made the first
// time it is asked for, and every table is keyed by that object, so a repeated lookup allocates nothing.
// The cost, display and maximum tables are filled with adds that refuse a key already present (building
// twice fails at the first repeated add); the rate and capacity tables by assignment.
//
// The airport's nodes (CountriesData, PlanesData, InputZone, OutputZones, BusZone) belong to the game,
// which the template does not link: they are read through the type registry by their class and field
// names, so data without them (or a registry without the game) gives empty station lists.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/object/Ref.h"
#include "template/idle/economy/IdleEnumerations.h"

namespace Kestrune {
class DataStorageAsset;
}

namespace Template {

class MetaDataStorageNodeIdle;

/// The economy's lookup tables (see the top of this header). Owned by the economy manager.
class IdleUpgradeTables {
public:
    using UpgradeTuple = std::pair<IdleUpgrade, std::int32_t>;
    using TupleKey = const UpgradeTuple*;

    /// Builds every table from the data, in the fixed order of the upgrades (see the .cpp).
    /// ArgumentException "An item with the same key has already been added. Key: (<upgrade>, <level>)"
    /// when the tables already hold an entry, as a second build does.
    void Build(const Kestrune::DataStorageAsset& data);

    /// The shared pair of (upgrade, level), made on first use.
    TupleKey GetUpgradeTuple(IdleUpgrade upgrade, std::int32_t level) const;
    /// Count - 1 of the upgrade's level nodes; KeyNotFoundException for an upgrade without a table
    /// (Deliver2Chance, or any before Build).
    std::int32_t GetMaximumUpgradeLevel(IdleUpgrade upgrade) const;
    /// The purchase price of a destination; ArgumentOutOfRangeException ("country") outside the list.
    double GetInitialCost(std::int32_t country) const;
    /// The purchase price of a plane (the country is not used); ArgumentOutOfRangeException ("plane").
    double GetInitialCost(std::int32_t country, std::int32_t plane) const;

    /// The level's cost and display number; KeyNotFoundException "The given key '(<upgrade>, <level>)'
    /// was not present in the dictionary." when the level has no node.
    double Cost(IdleUpgrade upgrade, std::int32_t level) const;
    double Display(IdleUpgrade upgrade, std::int32_t level) const;
    /// The level's display name; none when the node has an empty one or there is no node.
    std::optional<std::string> DisplayName(IdleUpgrade upgrade, std::int32_t level) const;
    /// A rate node's multiplier and a capacity node's amount; none when the level has no such node.
    std::optional<double> Rate(IdleUpgrade upgrade, std::int32_t level) const;
    std::optional<std::int32_t> Capacity(IdleUpgrade upgrade, std::int32_t level) const;

    // Tables keyed by the shared pairs.
    mutable std::map<IdleUpgrade, std::map<std::int32_t, std::unique_ptr<UpgradeTuple>>> tupleMap;
    std::unordered_map<TupleKey, double> upgradeCostMap;
    std::unordered_map<TupleKey, double> upgradeLevelDisplayMap;
    std::unordered_map<TupleKey, std::string> upgradeLevelDisplayNameMap;
    std::unordered_map<TupleKey, double> rateMap;
    std::unordered_map<TupleKey, std::int32_t> capacityMap;
    std::map<IdleUpgrade, std::int32_t> maximumUpgradeLevelMap;

    // Lists by level.
    std::vector<double> productValueList;
    std::vector<double> busProductValueList;

    // Lists by destination, plane and station, in authored order.
    std::vector<double> productValMultiplier;
    std::vector<double> productInitialCost;
    std::vector<double> productCostMultiplier;
    std::vector<double> prossCapCostMultiplier;
    std::vector<double> processCapInitialCost;
    std::vector<double> inputRateCostMultiplier;
    std::vector<double> inputCapCostMultiplier;
    std::vector<double> outputRateCostMultiplier;
    std::vector<double> outputCapCostMultiplier;
    std::vector<double> busProductValMultiplier;
    std::vector<double> busDeliveryCapCostMultiplier;
    std::vector<double> busDeliveryRateCostMultiplier;
    std::vector<Engine::Ref<MetaDataStorageNodeIdle>> inputZones;
    std::vector<Engine::Ref<MetaDataStorageNodeIdle>> outputZones;
    std::vector<Engine::Ref<MetaDataStorageNodeIdle>> busZones;

private:
    template <typename T>
    void AddUpgrade(const Kestrune::DataStorageAsset& data, IdleUpgrade upgrade);
};

} // namespace Template
