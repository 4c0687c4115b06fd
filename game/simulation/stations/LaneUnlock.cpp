/*
 * Turns a lane's purchase into a save entry and back, and shows the result on its scene objects.
 * SaveLaneUnlock and LaneUnlockSaved build the key through the same function and take the world
 * from the economy, so a written purchase is found again while the world stays the same.
 */
#include "game/simulation/stations/LaneUnlock.h"

#include "engine/object/SceneObject.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManager.h"

namespace Game {

std::string LaneUnlockKey(const char* prefix, std::int32_t lane, std::int32_t world) {
    return std::string(prefix) + std::to_string(lane) + std::to_string(world);
}

bool SavedFlagOf(const Engine::Ref<IdleGameManager>& manager, const std::string& key) {
    // Without a manager this is an empty reference, so one null test below covers both a missing
    // economy and a missing save.
    const auto save = manager ? manager->TemplateSaveGameManager() : Engine::Ref<Template::TemplateSaveGameManager>();
    return save && save->GetInt(key, 0) == 1;
}

bool LaneUnlockSaved(const Engine::Ref<IdleGameManager>& manager, const char* prefix, std::int32_t lane) {
    // The manager is tested first because building the key already calls World() on it.
    return manager && SavedFlagOf(manager, LaneUnlockKey(prefix, lane, manager->World()));
}

bool SaveLaneUnlock(const Engine::Ref<IdleGameManager>& manager, const char* prefix, std::int32_t lane) {
    const auto save = manager ? manager->TemplateSaveGameManager() : Engine::Ref<Template::TemplateSaveGameManager>();
    if (!save) return false;
    save->SetInt(LaneUnlockKey(prefix, lane, manager->World()), 1);
    return true;
}

bool HadIdleManager(Engine::Ref<IdleGameManager>& manager) {
    if (manager) return true;
    // The caller's reference is filled here, yet the answer stays false; the next call is the
    // first to answer true.
    if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) manager = director->GetIdleManager();
    return false;
}

bool ShowLaneState(bool inReach, bool unlocked, const Engine::Ref<Engine::SceneObject>& body,
                   const Engine::Ref<Engine::SceneObject>& clickToUnlock) {
    const bool open = inReach && unlocked;
    if (body) body->SetActive(open);
    if (clickToUnlock) clickToUnlock->SetActive(!open && inReach);
    return open;
}

} // namespace Game
