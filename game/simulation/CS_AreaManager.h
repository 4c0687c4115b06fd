#pragma once
// The scene's one area manager: the tap areas grouped by station kind, index = lane (Baggage holds
// the carousel's area first), so the menus address a station as (zone, lane). Lane unlocks and
// upgrades reach the stations through here. BuyZone is the one paid unlock: it reads the lane's
// price from the economy data right before paying, pays through the economy and refuses a lane
// that is already unlocked, so a second press of the same button pays nothing.

#include <cstdint>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/simulation/GameEnumerations.h"
#include "template/idle/economy/IdleEnumerations.h"

namespace Game {

class CS_TapAreas;

/// The area manager (see the top of this header).
class CS_AreaManager : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_AreaManager, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_AreaManager>& builder);

public:
    std::vector<Engine::Ref<CS_TapAreas>> CheckIns;
    std::vector<Engine::Ref<CS_TapAreas>> Passport;
    std::vector<Engine::Ref<CS_TapAreas>> Baggage;
    std::vector<Engine::Ref<CS_TapAreas>> Buses;

    /// The one area manager; empty before creation and after its destruction.
    static Engine::Ref<CS_AreaManager> Instance();

    /// Lane i's area; none outside the array.
    Engine::Ref<CS_TapAreas> GetCheckIn(std::int32_t i) const;
    Engine::Ref<CS_TapAreas> GetPassport(std::int32_t i) const;
    Engine::Ref<CS_TapAreas> GetBus(std::int32_t i) const;
    Engine::Ref<CS_TapAreas> GetBaggage() const;

    /// The area's Upgrade(kind); nothing for a lane without an area.
    void UpgradeCheckIn(std::int32_t i, Template::IdleUpgrade kind);
    void UpgradePassport(std::int32_t i, Template::IdleUpgrade kind);
    void UpgradeBus(std::int32_t i, Template::IdleUpgrade kind);
    void UpgradeBaggage(Template::IdleUpgrade kind);

    /// Lane i's area Unlock() for BUS, OUTPUT and INPUT (no payment); other zones are ignored.
    void UnlockZone(Zone zone, std::int32_t i);
    /// The area's flag for BUS, OUTPUT and INPUT (false for a lane without an area); true otherwise.
    bool IsZoneUnlocked(Zone zone, std::int32_t i) const;
    /// The area's UnlockLevelReached() for BUS, OUTPUT and INPUT (spelled so); false otherwise.
    bool IsZoneUnlockalbe(Zone zone, std::int32_t i) const;
    /// The level shown to the player: the area's GetUnlockLevel() + 1; 0 for other zones.
    std::int32_t GetUnlockLevel(Zone zone, std::int32_t i) const;

    /// The lane's price from its economy node (InitialCost). ArgumentException ("zone") for a zone
    /// without lanes; the economy's ArgumentOutOfRangeException ("zone") for a lane it does not hold;
    /// InvalidOperationException without an economy.
    double GetUnlockCost(Zone zone, std::int32_t i) const;
    /// The paid unlock of lane i: refused (false, nothing paid) when the lane is unlocked already, its
    /// unlock level is not reached or the soft currency is below its price; otherwise the price is
    /// paid through the economy and the lane unlocked. ArgumentException ("zone") for a zone without
    /// lanes, ArgumentOutOfRangeException ("i") for a lane without an area.
    bool BuyZone(Zone zone, std::int32_t i);

protected:
    void CreationStep() override;
    void DestructionStep() override;

private:
    /// Lane i's area of a lane zone (BUS, OUTPUT, INPUT); none for other zones or outside the array.
    Engine::Ref<CS_TapAreas> LaneArea(Zone zone, std::int32_t i) const;

    static inline Engine::Ref<CS_AreaManager> instance_;
};

} // namespace Game
