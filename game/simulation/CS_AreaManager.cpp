/*
 * Maps a zone and a lane number to a tap area and forwards unlocks, upgrades and queries to it.
 * Area lookups end in At, which gives an empty reference for a bad index, and the upgrade and
 * unlock forwarders then do nothing. LaneArea adds the choice of array for the lane zones; the
 * carousel is reached through GetBaggage. Prices and money come from the economy, found through
 * CS_Gamemanager, and BuyZone joins the two sides: area checks, then payment, then unlock.
 */
#include "game/simulation/CS_AreaManager.h"

#include <string>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_TapAreas.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/data/BusZone.h"
#include "game/simulation/data/InputZone.h"
#include "game/simulation/data/OutputZones.h"

namespace Game {

namespace {

// With three areas, index 2 gives the last one, while 3 and -1 give an empty reference. An empty
// array gives none even for index 0, which covers GetBaggage when no carousel area is set.
Engine::Ref<CS_TapAreas> At(const std::vector<Engine::Ref<CS_TapAreas>>& areas, std::int32_t i) {
    if (i < 0 || i >= static_cast<std::int32_t>(areas.size())) return {};
    return areas[static_cast<std::size_t>(i)];
}

// Must name the same zones as LaneArea. A zone added to both also needs its own case in
// GetUnlockCost, whose default branch reads bus data.
bool IsLaneZone(Zone zone) { return zone == Zone::INPUT || zone == Zone::OUTPUT || zone == Zone::BUS; }

} // namespace

void CS_AreaManager::Reflect(Engine::TypeBuilder<CS_AreaManager>& builder) {
    builder.Field("CheckIns", &CS_AreaManager::CheckIns);
    builder.Field("Passport", &CS_AreaManager::Passport);
    builder.Field("Baggage", &CS_AreaManager::Baggage);
    builder.Field("Buses", &CS_AreaManager::Buses);
}

Engine::Ref<CS_AreaManager> CS_AreaManager::Instance() { return instance_; }

// The first manager created keeps the role. A later one destroys its whole scene object, not just
// this component, so anything else on that object goes with it.
void CS_AreaManager::CreationStep() {
    Behaviour::CreationStep();
    const Engine::Ref<CS_AreaManager> self(this);
    if (instance_ && instance_ != self) Engine::Object::Destroy(sceneObject());
    else instance_ = self;
}

// The comparison matters for a duplicate: its destruction must not clear the reference to the
// manager that stays.
void CS_AreaManager::DestructionStep() {
    // The menus ask Instance at any time: a destroyed manager must not stay reachable.
    if (instance_ == Engine::Ref<CS_AreaManager>(this)) instance_ = {};
    Behaviour::DestructionStep();
}

Engine::Ref<CS_TapAreas> CS_AreaManager::GetCheckIn(std::int32_t i) const { return At(CheckIns, i); }
Engine::Ref<CS_TapAreas> CS_AreaManager::GetPassport(std::int32_t i) const { return At(Passport, i); }
Engine::Ref<CS_TapAreas> CS_AreaManager::GetBus(std::int32_t i) const { return At(Buses, i); }
Engine::Ref<CS_TapAreas> CS_AreaManager::GetBaggage() const { return At(Baggage, 0); }

Engine::Ref<CS_TapAreas> CS_AreaManager::LaneArea(Zone zone, std::int32_t i) const {
    switch (zone) {
    case Zone::INPUT: return GetCheckIn(i);
    case Zone::OUTPUT: return GetPassport(i);
    case Zone::BUS: return GetBus(i);
    default: return {};
    }
}

void CS_AreaManager::UpgradeCheckIn(std::int32_t i, Template::IdleUpgrade kind) {
    if (const Engine::Ref<CS_TapAreas> area = GetCheckIn(i)) area->Upgrade(kind);
}

void CS_AreaManager::UpgradePassport(std::int32_t i, Template::IdleUpgrade kind) {
    if (const Engine::Ref<CS_TapAreas> area = GetPassport(i)) area->Upgrade(kind);
}

void CS_AreaManager::UpgradeBus(std::int32_t i, Template::IdleUpgrade kind) {
    if (const Engine::Ref<CS_TapAreas> area = GetBus(i)) area->Upgrade(kind);
}

void CS_AreaManager::UpgradeBaggage(Template::IdleUpgrade kind) {
    if (const Engine::Ref<CS_TapAreas> area = GetBaggage()) area->Upgrade(kind);
}

void CS_AreaManager::UnlockZone(Zone zone, std::int32_t i) {
    if (const Engine::Ref<CS_TapAreas> area = LaneArea(zone, i)) area->Unlock();
}

// Zones without lanes count as open, so they are answered before the area lookup, which would find
// none and turn the result into false.
bool CS_AreaManager::IsZoneUnlocked(Zone zone, std::int32_t i) const {
    if (!IsLaneZone(zone)) return true;
    const Engine::Ref<CS_TapAreas> area = LaneArea(zone, i);
    return area && area->IsUnlocked();
}

// Asks about the level alone: a lane that is already unlocked is not ruled out here, and BuyZone
// tests for that separately.
bool CS_AreaManager::IsZoneUnlockalbe(Zone zone, std::int32_t i) const {
    const Engine::Ref<CS_TapAreas> area = LaneArea(zone, i);
    return area && area->UnlockLevelReached();
}

// A stored level of 4 is returned as 5 and a stored 0 as 1, which leaves 0 to say that there is no
// area.
std::int32_t CS_AreaManager::GetUnlockLevel(Zone zone, std::int32_t i) const {
    const Engine::Ref<CS_TapAreas> area = LaneArea(zone, i);
    return area ? area->GetUnlockLevel() + 1 : 0;
}

// The zone is checked before the economy is looked up, so a zone without lanes gives the
// ArgumentException even when there is no economy. A node that is empty or of another type reads
// as price 0.
double CS_AreaManager::GetUnlockCost(Zone zone, std::int32_t i) const {
    if (!IsLaneZone(zone)) throw Engine::ArgumentException("Zone " + Game::ToString(zone) + " has no lanes to unlock", "zone");
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    const Engine::Ref<IdleGameManager> economy = director ? director->GetIdleManager() : Engine::Ref<IdleGameManager>();
    if (!economy) throw Engine::InvalidOperationException("CS_AreaManager: no economy to read the price of a lane from");
    // The lane's own station index, as its key uses it; the area's array index when it has no area.
    const Engine::Ref<CS_TapAreas> area = LaneArea(zone, i);
    // An area at index 1 whose GetZoneNum is 4, for example, is priced from the economy's lane 4,
    // not lane 1.
    const std::int32_t lane = area ? area->GetZoneNum() : i;
    switch (zone) {
    case Zone::INPUT: {
        const Engine::Ref<::InputZone> node = economy->GetInputZone(lane).As<::InputZone>();
        return node ? node->InitialCost : 0.0;
    }
    case Zone::OUTPUT: {
        const Engine::Ref<::OutputZones> node = economy->GetOutputZone(lane).As<::OutputZones>();
        return node ? node->InitialCost : 0.0;
    }
    // Only BUS arrives here, because IsLaneZone has turned the other zones away.
    default: {
        const Engine::Ref<::BusZone> node = economy->GetBusZone(lane).As<::BusZone>();
        return node ? node->InitialCost : 0.0;
    }
    }
}

// A wrong zone or lane throws, while an ordinary refusal returns false. The economy is tested here
// too, so its absence counts as a refusal and does not become the InvalidOperationException of
// GetUnlockCost.
bool CS_AreaManager::BuyZone(Zone zone, std::int32_t i) {
    if (!IsLaneZone(zone)) throw Engine::ArgumentException("Zone " + Game::ToString(zone) + " has no lanes to unlock", "zone");
    const Engine::Ref<CS_TapAreas> area = LaneArea(zone, i);
    if (!area) throw Engine::ArgumentOutOfRangeException("i", "No " + Game::ToString(zone) + " lane " + std::to_string(i) + " in the area manager");
    if (area->IsUnlocked() || !area->UnlockLevelReached()) return false;
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    const Engine::Ref<IdleGameManager> economy = director ? director->GetIdleManager() : Engine::Ref<IdleGameManager>();
    if (!economy) return false;
    // The price is read now, not when the button last refreshed: that is the price paid.
    const double cost = GetUnlockCost(zone, i);
    const double have = economy->Currency();
    // The negated comparison also refuses a NaN price, for which cost >= 0.0 is false; a plain
    // cost < 0.0 would let it through. A balance equal to the price is enough: 300 against 300
    // buys the lane and leaves 0.
    if (!(cost >= 0.0) || have < cost) return false;
    // The refusals all lie above this line, so no balance is reduced for a lane that is then
    // turned down.
    economy->SetCurrency(have - cost);
    area->Unlock();
    return true;
}

} // namespace Game
