#pragma once
// What the security, passport and bus lanes share about being bought: the per-world save key
// ("InputUnlocked", "OutputUnlocked" or "BusUnlocked" + lane + world, both in decimal, no separator,
// holding the integer 1), its reading and writing, the economy taken from the director when a lane
// has none yet, and the lane's body or its click-to-unlock marker shown for its state. The tap areas
// write the keys the lanes read, through the same functions.

#include <cstdint>
#include <string>

#include "engine/object/Ref.h"

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Game {

class IdleGameManager;

/// The key prefixes of the three lane kinds.
inline constexpr const char* InputUnlockedPrefix = "InputUnlocked";
inline constexpr const char* OutputUnlockedPrefix = "OutputUnlocked";
inline constexpr const char* BusUnlockedPrefix = "BusUnlocked";

/// prefix + lane + world, e.g. "OutputUnlocked20" for lane 2 in world 0.
std::string LaneUnlockKey(const char* prefix, std::int32_t lane, std::int32_t world);
/// Whether the save holds the integer 1 under the key; false without an economy or a save.
bool SavedFlagOf(const Engine::Ref<IdleGameManager>& manager, const std::string& key);
/// Whether the lane is saved as bought in the economy's current world.
bool LaneUnlockSaved(const Engine::Ref<IdleGameManager>& manager, const char* prefix, std::int32_t lane);
/// Saves the lane as bought in the economy's current world; false (nothing written) without an
/// economy or a save.
bool SaveLaneUnlock(const Engine::Ref<IdleGameManager>& manager, const char* prefix, std::int32_t lane);
/// Takes the director's economy when the lane has none; answers whether the lane had one already
/// (a lane without one skips its check this time, as it always has).
bool HadIdleManager(Engine::Ref<IdleGameManager>& manager);
/// The body active and the marker inactive for an open lane (bought and in reach); otherwise the
/// body inactive and the marker active exactly while the lane is in reach. Answers whether it is open.
bool ShowLaneState(bool inReach, bool unlocked, const Engine::Ref<Engine::SceneObject>& body,
                   const Engine::Ref<Engine::SceneObject>& clickToUnlock);

} // namespace Game
