/*
 * Passes terminal-wide calls on to the bus lanes in BusPaths and drives the "BusRV" flag on an
 * animator held by the parent object. Initialise looks that animator up; without one, the lanes
 * still get their calls. Calls for a single lane go through GetPassport, whose empty result for a
 * bad index turns them into no-ops.
 */
#include "game/simulation/stations/CS_BusSystem.h"

#include "engine/lang/Registry.h"
#include "engine/animation/animator/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/stations/CS_BusService.h"

namespace Game {

void CS_BusSystem::Reflect(Engine::TypeBuilder<CS_BusSystem>& builder) { builder.Field("BusPaths", &CS_BusSystem::BusPaths); }

void CS_BusSystem::Initialise(const Engine::Ref<IdleGameManager>& manager) {
    for (const Engine::Ref<CS_BusService>& lane : BusPaths)
        if (lane) lane->Initialise(manager);
    if (const Engine::Ref<Engine::Transform> parent = transform()->parent()) anim = parent->sceneObject()->GetComponent<Engine::Animator>();
    busRvHash = Engine::Animator::StringToHash("BusRV");
}

void CS_BusSystem::Dance(bool b) {
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    if (!director || !director->BusSectionUnlocked()) return;
    // The flag is written only on a change, while the lanes below are told on each call.
    if (anim && anim->GetBool("BusRV") != b) anim->SetBool("BusRV", b);
    for (const Engine::Ref<CS_BusService>& lane : BusPaths)
        if (lane) lane->DanceGirl(b);
}

void CS_BusSystem::RemoveFromQueues(const Engine::Ref<CS_People>& person) {
    for (const Engine::Ref<CS_BusService>& lane : BusPaths)
        if (lane) lane->RemoveFromQueue(person);
}

void CS_BusSystem::ScrubQueues() {
    for (const Engine::Ref<CS_BusService>& lane : BusPaths)
        if (lane) lane->ScrubQueue();
}

void CS_BusSystem::Reset() {
    for (const Engine::Ref<CS_BusService>& lane : BusPaths)
        if (lane) lane->Reset();
    // Cleared directly rather than through Dance, which returns early while the bus section is
    // locked.
    if (anim) anim->SetBool("BusRV", false);
}

Engine::Ref<CS_BusService> CS_BusSystem::GetPassport(std::int32_t n) const {
    // Negative values are refused before the cast, which would turn them into huge indices; with
    // three lanes, 0 to 2 pass.
    if (n < 0 || n >= static_cast<std::int32_t>(BusPaths.size())) return {};
    return BusPaths[static_cast<std::size_t>(n)];
}

} // namespace Game

namespace Game {

void CS_BusSystem::UpgradeBus(std::int32_t n) {
    if (const Engine::Ref<CS_BusService> lane = GetPassport(n)) lane->ShowUpgrade();
}

void CS_BusSystem::ShowUpgrade(std::int32_t n) {
    if (sceneObject()->activeInHierarchy()) StartRoutine(Show(n));
}

Engine::Routine CS_BusSystem::Show(std::int32_t n) {
    // The lane is resolved after the wait, so a list that shrank meanwhile yields none.
    co_yield Engine::WaitForSeconds(0.1f);
    if (const Engine::Ref<CS_BusService> lane = GetPassport(n)) lane->ShowUpgradeCapacity();
}

} // namespace Game
