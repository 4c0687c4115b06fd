#pragma once
// One station area the player can buy or upgrade: an invisible box over the station through which
// the menus find it on screen, make it glow and reach the station. A lane's area owns the lane's
// per-world unlock key ("InputUnlocked", "OutputUnlocked" or "BusUnlocked" + lane + world); the
// lane reads the same key. The carousel's area (zone NONE) is always unlocked.
//
// Unlock rule at Initialise and Reset: an area already flagged unlocked (preset in the scene, or by
// the director on a new world) runs Unlock once an economy is present; otherwise the carousel's area
// becomes unlocked and a lane's area follows its key. Then the upgrade list is set for the zone.

#include <cstdint>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/simulation/GameEnumerations.h"
#include "template/idle/economy/IdleEnumerations.h"

namespace Engine {
class BoxCollider;
class ParticleSystem;
} // namespace Engine

namespace Game {

class CS_BusService;
class CS_Carousel;
class CheckInService;
class IdleGameManager;
class PassportPaths;

/// A station's tap area (see the top of this header).
class CS_TapAreas : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_TapAreas, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_TapAreas>& builder);

public:
    Area area = Area::NONE;
    Zone zone = Zone::NONE;
    /// The upgrade kinds the area offers (Setupgrades); two entries by default.
    std::vector<Template::IdleUpgrade> upgrades{Template::IdleUpgrade::DeliveryRate, Template::IdleUpgrade::DeliveryCapacity1};
    /// The station of the zone: security lane (INPUT), passport lane (OUTPUT), bus lane (BUS), carousel (NONE).
    Engine::Ref<CheckInService> checkIn;
    Engine::Ref<PassportPaths> passport;
    Engine::Ref<CS_BusService> bus;
    Engine::Ref<CS_Carousel> baggageClaim;
    /// Unlocked in the current world; may be preset in the scene.
    bool bUnlocked = false;
    /// Taken from the director.
    Engine::Ref<IdleGameManager> idleManager;
    /// Played when the area's tab is selected.
    Engine::Ref<Engine::ParticleSystem> TapGlow;
    /// The area's own tap box, taken at Initialise.
    Engine::Ref<Engine::BoxCollider> box;

    /// Scene set-up by the director: the box and the economy, then the unlock rule and Setupgrades.
    void Initialise();
    /// A new world: the unlock rule and Setupgrades, keeping box and economy.
    void Reset();
    /// Marks the area unlocked, saves a lane's key for the current world and opens the lane.
    void Unlock();
    /// Routes one purchase to the station; a kind the zone does not offer is ignored.
    void Upgrade(Template::IdleUpgrade kind);
    /// Whether Level has reached the lane's unlock level (the bus side must be in use for a bus
    /// lane); true for zones without lanes; false for a lane area without an economy.
    bool UnlockLevelReached();
    /// The lane node's unlockLevel - 1; 0 for other zones and without an economy.
    std::int32_t GetUnlockLevel();
    /// The station's lane index for INPUT, OUTPUT and BUS; 0 otherwise.
    std::int32_t GetZoneNum() const;
    /// True plays the glow (the carousel's current stage effect for BAGGAGE); false does nothing.
    void SetSelected(bool selected);
    /// The tap box on for the carousel always, for a security or passport lane exactly when it can be
    /// unlocked; other zones unchanged.
    void CheckOnBoxes();
    /// The upgrade kinds of the zone.
    void Setupgrades();

    Engine::Vector3 GetPosition() const;
    Zone GetZone() const { return zone; }
    Area GetArea() const { return area; }
    bool IsUnlocked() const { return bUnlocked; }
    const std::vector<Template::IdleUpgrade>& GetUpgrades() const { return upgrades; }

private:
    /// The economy from the director when missing; answers whether there is one.
    bool EnsureIdleManager();
    void ApplyUnlockRule();
};

} // namespace Game
