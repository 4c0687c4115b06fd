/*
 * Passes hall-wide calls on to the lanes in CheckInPaths, skipping empty slots. Calls for a single
 * lane go through GetLane, so an index outside the list does nothing. ShowUpgrade delays the
 * capacity display through the Show routine, or skips the delay when the hall is inactive.
 */
#include "game/simulation/stations/CS_CheckIn.h"

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "game/simulation/stations/CheckInService.h"

namespace Game {

void CS_CheckIn::Reflect(Engine::TypeBuilder<CS_CheckIn>& builder) { builder.Field("CheckInPaths", &CS_CheckIn::CheckInPaths); }

void CS_CheckIn::Initialise(const Engine::Ref<IdleGameManager>& manager) {
    for (const Engine::Ref<CheckInService>& lane : CheckInPaths)
        if (lane) lane->Initialise(manager);
}

void CS_CheckIn::Reset() {
    for (const Engine::Ref<CheckInService>& lane : CheckInPaths)
        if (lane) lane->Reset();
}

void CS_CheckIn::UpdateSpeed() {
    for (const Engine::Ref<CheckInService>& lane : CheckInPaths)
        if (lane) lane->UpdateSpeed();
}

// There is no section check here, so the call reaches the lanes whatever is unlocked.
void CS_CheckIn::MakeGirlsDance(bool b) {
    for (const Engine::Ref<CheckInService>& lane : CheckInPaths)
        if (lane) lane->DanceGirl(b);
}

void CS_CheckIn::UpgradeCheckIn(std::int32_t n) {
    if (const Engine::Ref<CheckInService> lane = GetLane(n)) lane->ShowUpgrade();
}

void CS_CheckIn::ShowUpgrade(std::int32_t n) {
    if (sceneObject()->activeInHierarchy()) {
        StartRoutine(Show(n));
    } else if (const Engine::Ref<CheckInService> lane = GetLane(n)) {
        lane->ShowUpgradeCapacity();
    }
}

Engine::Routine CS_CheckIn::Show(std::int32_t n) {
    co_yield Engine::WaitForSeconds(0.1f);
    // The lane is looked up after the wait: it may have gone meanwhile.
    if (const Engine::Ref<CheckInService> lane = GetLane(n)) lane->ShowUpgradeCapacity();
}

Engine::Ref<CheckInService> CS_CheckIn::GetLane(std::int32_t n) const {
    // The test is done on signed values, since a negative n cast to size_t would become a huge
    // index.
    if (n < 0 || n >= static_cast<std::int32_t>(CheckInPaths.size())) return {};
    return CheckInPaths[static_cast<std::size_t>(n)];
}

} // namespace Game
