#pragma once
// One plane type; its position among the planes is its index everywhere. A node with an empty
// displayName is an empty slot of the list of available planes.
// The node lives in the global namespace: the economy data names it by its plain class name.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "template/idle/economy/MetaDataStorageNodeIdle.h"

/// An airport data node of the economy data (see the top of this header).
class PlanesData : public Template::MetaDataStorageNodeIdle {
    ENGINE_REFLECTED(PlanesData, Template::MetaDataStorageNodeIdle)
    static void Reflect(Engine::TypeBuilder<PlanesData>& builder);

public:
    /// "Plane" followed by the index in decimal.
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;

    /// Price of buying the plane.
    double initialCost = 0;
    /// Factor on the cost of every level of this plane's seat upgrade.
    double productCapCostMulitplier = 0;
    /// The plane's identity (the key under which it is marked unlocked) and the name on its button.
    std::string displayName;
    /// Level from which the plane's button can be bought.
    std::int32_t unlockLevel = 0;
    /// Base seat count, shown on the button and copied as a whole number into its base seats.
    double seats = 0;
    /// Run-time, not authored: the current seat count (base seats + the display value of the plane's
    /// current seat level), written by the plane's button and read by the departure board.
    std::int32_t iCurrentSeats = 0;
};
