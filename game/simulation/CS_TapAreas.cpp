#include "game/simulation/CS_TapAreas.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/lang/Registry.h"
#include "engine/object/Transform.h"
#include "engine/world/physics/BoxCollider.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/stations/CS_BusService.h"
#include "game/simulation/stations/CS_Carousel.h"
#include "game/simulation/stations/CheckInService.h"
#include "game/simulation/stations/LaneUnlock.h"
#include "game/simulation/stations/PassportPaths.h"

namespace Game {

using Template::IdleUpgrade;

void CS_TapAreas::Reflect(Engine::TypeBuilder<CS_TapAreas>& builder) {
    builder.Field("area", &CS_TapAreas::area);
    builder.Field("zone", &CS_TapAreas::zone);
    builder.Field("checkIn", &CS_TapAreas::checkIn);
    builder.Field("passport", &CS_TapAreas::passport);
    builder.Field("bus", &CS_TapAreas::bus);
    builder.Field("baggageClaim", &CS_TapAreas::baggageClaim);
    builder.Field("bUnlocked", &CS_TapAreas::bUnlocked);
    builder.Field("TapGlow", &CS_TapAreas::TapGlow);
}

bool CS_TapAreas::EnsureIdleManager() {
    if (!idleManager) {
        if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) idleManager = director->GetIdleManager();
    }
    return static_cast<bool>(idleManager);
}

void CS_TapAreas::Initialise() {
    box = GetComponent<Engine::BoxCollider>();
    EnsureIdleManager();
    ApplyUnlockRule();
    Setupgrades();
}

void CS_TapAreas::Reset() {
    ApplyUnlockRule();
    Setupgrades();
}

void CS_TapAreas::ApplyUnlockRule() {
    if (bUnlocked) {
        if (idleManager) Unlock();
        return;
    }
    switch (zone) {
    case Zone::NONE: bUnlocked = true; break;
    case Zone::INPUT: bUnlocked = LaneUnlockSaved(idleManager, InputUnlockedPrefix, GetZoneNum()); break;
    case Zone::OUTPUT: bUnlocked = LaneUnlockSaved(idleManager, OutputUnlockedPrefix, GetZoneNum()); break;
    case Zone::BUS: bUnlocked = LaneUnlockSaved(idleManager, BusUnlockedPrefix, GetZoneNum()); break;
    default: break;
    }
}

void CS_TapAreas::Setupgrades() {
    switch (zone) {
    case Zone::NONE: upgrades = {IdleUpgrade::DeliveryRate, IdleUpgrade::DeliveryCapacity1}; break;
    case Zone::INPUT: upgrades = {IdleUpgrade::InputRate, IdleUpgrade::InputCapacity1}; break;
    case Zone::OUTPUT: upgrades = {IdleUpgrade::OutputRate, IdleUpgrade::OutputCapacity1}; break;
    case Zone::BUS: upgrades = {IdleUpgrade::ProductBus, IdleUpgrade::Delivery2Rate, IdleUpgrade::Delivery2Capacity1}; break;
    default: break;
    }
}

void CS_TapAreas::Unlock() {
    bUnlocked = true;
    EnsureIdleManager();
    switch (zone) {
    case Zone::BUS:
        SaveLaneUnlock(idleManager, BusUnlockedPrefix, GetZoneNum());
        if (bus) bus->Unlock();
        break;
    case Zone::OUTPUT:
        SaveLaneUnlock(idleManager, OutputUnlockedPrefix, GetZoneNum());
        if (passport) passport->Unlock();
        break;
    case Zone::INPUT:
        SaveLaneUnlock(idleManager, InputUnlockedPrefix, GetZoneNum());
        if (checkIn && !checkIn->bUnlocked) checkIn->CheckOnUnlock();
        break;
    default: break;
    }
}

void CS_TapAreas::Upgrade(IdleUpgrade kind) {
    switch (zone) {
    case Zone::NONE:
        // The carousel's upgrades belong to the world, not to a lane.
        if (EnsureIdleManager()) idleManager->Upgrade(kind, idleManager->World(), idleManager->Zone());
        break;
    case Zone::INPUT:
        if (!checkIn) break;
        if (kind == IdleUpgrade::InputRate) checkIn->UpgradeRate();
        else if (kind == IdleUpgrade::InputCapacity1) checkIn->UpgradeCapacity();
        break;
    case Zone::OUTPUT:
        if (!passport) break;
        if (kind == IdleUpgrade::OutputRate) passport->UpgradeRate();
        else if (kind == IdleUpgrade::OutputCapacity1) passport->UpgradeCapacity();
        break;
    case Zone::BUS:
        if (!bus) break;
        if (kind == IdleUpgrade::Delivery2Rate) bus->UpgradeRate();
        else if (kind == IdleUpgrade::ProductBus) bus->UpgradeProductBus();
        else if (kind == IdleUpgrade::Delivery2Capacity1) bus->UpgradeCapacity();
        break;
    default: break;
    }
}

bool CS_TapAreas::UnlockLevelReached() {
    const bool lane = zone == Zone::INPUT || zone == Zone::OUTPUT || zone == Zone::BUS;
    if (!lane) return true;
    if (!EnsureIdleManager()) return false;
    const std::int32_t level = idleManager->Level();
    switch (zone) {
    case Zone::INPUT: return level >= idleManager->GetInputZoneUnlockLevel(GetZoneNum());
    case Zone::OUTPUT: return level >= idleManager->GetOutputZoneUnlockLevel(GetZoneNum());
    default: {
        const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
        if (!director || !director->UsingBusSection()) return false;
        return level >= idleManager->GetBusZoneUnlockLevel(GetZoneNum());
    }
    }
}

std::int32_t CS_TapAreas::GetUnlockLevel() {
    if (zone != Zone::INPUT && zone != Zone::OUTPUT && zone != Zone::BUS) return 0;
    if (!EnsureIdleManager()) return 0;
    switch (zone) {
    case Zone::INPUT: return idleManager->GetInputZoneUnlockLevel(GetZoneNum());
    case Zone::OUTPUT: return idleManager->GetOutputZoneUnlockLevel(GetZoneNum());
    default: return idleManager->GetBusZoneUnlockLevel(GetZoneNum());
    }
}

std::int32_t CS_TapAreas::GetZoneNum() const {
    switch (zone) {
    case Zone::INPUT: return checkIn ? checkIn->iZone : 0;
    case Zone::OUTPUT: return passport ? passport->iZone : 0;
    case Zone::BUS: return bus ? bus->iZone : 0;
    default: return 0;
    }
}

void CS_TapAreas::SetSelected(bool selected) {
    if (!selected) return;
    if (area == Area::BAGGAGE) {
        if (baggageClaim) {
            if (const Engine::Ref<Engine::ParticleSystem> effect = baggageClaim->GetCurrentParticleSystem()) effect->Play();
        }
        return;
    }
    if (TapGlow) TapGlow->Play();
}

void CS_TapAreas::CheckOnBoxes() {
    if (!box) return;
    switch (zone) {
    case Zone::NONE: box->SetEnabled(true); break;
    case Zone::INPUT:
        if (checkIn) box->SetEnabled(checkIn->CanUnlock());
        break;
    case Zone::OUTPUT:
        if (passport) box->SetEnabled(passport->CanUnlock());
        break;
    default: break;
    }
}

Engine::Vector3 CS_TapAreas::GetPosition() const { return transform()->position(); }

} // namespace Game
