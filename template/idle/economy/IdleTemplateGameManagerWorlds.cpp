// Worlds and zones of the idle economy manager: which world and zone are current, their unlock and
// activation flags, and the counts the menus show as hints.
//
// The saved world is only a wish: it is read back as world 0 when it lies outside the world list
// (negative included) or is not unlocked at the player's level, so a damaged save or a table with
// fewer worlds never addresses keys of a world that does not exist.

#include <limits>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "template/idle/economy/MetaDataStorageIdleModifier.h"

namespace Template {

// ---- Worlds ----

std::int32_t IdleTemplateGameManager::World() const {
    const std::int32_t saved = SaveGame().GetInt(WorldKey, 0);
    if (saved < 0 || saved >= WorldCount()) return 0;
    // A world the player has entered stays in force when the level goes back to the first one, as it
    // does on the move to a new world; a saved world never entered must be reached by level.
    return GetWorldUnlocked(saved) || GetWorldActivated(saved) ? saved : 0;
}

bool IdleTemplateGameManager::GetWorldUnlocked(std::int32_t world) const { return Level() >= GetWorldUnlockLevel(world); }
std::int32_t IdleTemplateGameManager::GetWorldUnlockLevel(std::int32_t world) const { return GetWorld(world)->unlockLevel; }
std::string IdleTemplateGameManager::GetWorldCurrencyPrefix(std::int32_t world) const { return GetWorld(world)->currencyPrefix; }
double IdleTemplateGameManager::GetStartingCurrency(std::int32_t world) const { return GetWorld(world)->initialCurrency; }

bool IdleTemplateGameManager::GetWorldActivated(std::int32_t world) const { return SaveGame().GetBoolean(GetWorldActivatedKey(world), false); }

std::int32_t IdleTemplateGameManager::UnusedWorldCount() const {
    std::int32_t count = 0;
    for (std::int32_t w = 0; w < WorldCount(); ++w) {
        if (!GetWorldUnlocked(w) || GetWorldActivated(w)) continue;
        // Below the smallest positive single: nothing was ever earned there.
        if (SaveGame().GetDouble(SoftCurrencyKey + GetKeySuffix(w), 0.0) < std::numeric_limits<float>::denorm_min()) ++count;
    }
    return count;
}

void IdleTemplateGameManager::SelectWorld(std::int32_t world) {
    GetWorld(world);
    const std::int32_t old = World();
    SaveGame().SetInt(WorldKey, world);
    DropWorldCaches();
    // Read back, so a world that is not unlocked activates the world actually in force.
    const std::int32_t current = World();
    SaveGame().SetBoolean(GetWorldActivatedKey(current), true);
    worldHasChanged.Raise(old, current);
    if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager()) analytics->LogIdleSelectWorld(current);
}

// ---- Zones ----

bool IdleTemplateGameManager::GetZoneUnlocked(std::int32_t zoneIndex) const {
    if (zoneIndex == 0) return true;
    return SaveGame().GetBoolean(GetZoneUnlockedKey(zoneIndex, World()), false);
}

bool IdleTemplateGameManager::GetZoneActivated(std::int32_t zoneIndex) const {
    if (zoneIndex == 0) return true;
    return SaveGame().GetBoolean(GetZoneActivatedKey(zoneIndex, World()), false);
}

std::int32_t IdleTemplateGameManager::UnusedZoneCount() const {
    std::int32_t count = 0;
    for (std::int32_t z = 1; z < ZoneCount(); ++z)
        if (GetZoneUnlocked(z) && !GetZoneActivated(z)) ++count;
    return count;
}

std::int32_t IdleTemplateGameManager::GetZoneUnlockLevel(std::int32_t zoneIndex) const { return GetZone(zoneIndex)->unlockLevel; }
double IdleTemplateGameManager::GetZoneUnlockCost(std::int32_t zoneIndex) const { return GetZone(zoneIndex)->cost; }

bool IdleTemplateGameManager::CanUnlockZone(std::int32_t zoneIndex, bool ignoreCost) {
    if (zoneIndex == 0) throw Engine::InvalidOperationException("Zone zero is implicitly unlocked");
    if (Level() < GetZoneUnlockLevel(zoneIndex)) return false;
    const bool prior = GetZoneUnlocked(zoneIndex - 1);
    if (!prior || ignoreCost) return prior;
    return Currency() >= GetZoneUnlockCost(zoneIndex);
}

void IdleTemplateGameManager::UnlockZone(std::int32_t zoneIndex) {
    const std::string name = Engine::Text::ToString(zoneIndex);
    if (GetZoneUnlocked(zoneIndex)) throw Engine::InvalidOperationException("Zone " + name + " is already unlocked");
    const double cost = GetZoneUnlockCost(zoneIndex);
    RequireCurrency("unlock zone", name, cost);
    SaveGame().SetBoolean(GetZoneUnlockedKey(zoneIndex, World()), true);
    SetCurrency(Currency() - cost);
    LogCurrencySink("ZoneUnlocked", name, cost);
    ShowInterstitial(AdvertServedReason::Upgrade, {}, {});
    zoneHasUnlocked.Raise(zoneIndex);
}

void IdleTemplateGameManager::SelectZone(std::int32_t zoneIndex) {
    if (!GetZoneUnlocked(zoneIndex))
        throw Engine::InvalidOperationException("Zone " + Engine::Text::ToString(zoneIndex) + " is not unlocked");
    const std::int32_t old = zone;
    zone = zoneIndex;
    SaveGame().SetBoolean(GetZoneActivatedKey(zoneIndex, World()), true);
    zoneHasChanged.Raise(old, zoneIndex);
}

} // namespace Template
