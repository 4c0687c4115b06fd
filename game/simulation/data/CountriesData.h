#pragma once
// One destination country; its position among the countries is its index everywhere.
// The node lives in the global namespace: the economy data names it by its plain class name.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "template/idle/economy/MetaDataStorageNodeIdle.h"

/// An airport data node of the economy data (see the top of this header).
class CountriesData : public Template::MetaDataStorageNodeIdle {
    ENGINE_REFLECTED(CountriesData, Template::MetaDataStorageNodeIdle)
    static void Reflect(Engine::TypeBuilder<CountriesData>& builder);

public:
    /// "Country" followed by the index in decimal.
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;

    /// Factor on the cost of every level of this country's product upgrade.
    double costMultiplier = 0;
    /// Factor on the value of one boarding passenger flying to this country.
    double productValMultiplier = 0;
    /// Level from which the destination's button can be bought.
    double unlockLevel = 0;
    /// The destination's identity: lower-cased, its title key; matched, ignoring case, against
    /// the flag sprites' names; the key under which it is marked unlocked.
    std::string displayName;
    /// Price of buying the destination.
    double initialCost = 0;
};
