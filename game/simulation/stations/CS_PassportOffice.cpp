/*
 * Passes office-wide calls on to the booths in CheckInPaths and skips empty slots. Single booths
 * are reached through GetPassport, whose empty result makes calls with a bad index do nothing.
 */
#include "game/simulation/stations/CS_PassportOffice.h"

#include "engine/lang/Registry.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/stations/PassportPaths.h"

namespace Game {

void CS_PassportOffice::Reflect(Engine::TypeBuilder<CS_PassportOffice>& builder) {
    builder.Field("CheckInPaths", &CS_PassportOffice::CheckInPaths);
}

void CS_PassportOffice::Initialise(const Engine::Ref<IdleGameManager>& manager) {
    for (const Engine::Ref<PassportPaths>& booth : CheckInPaths)
        if (booth) booth->Initialise(manager);
}

void CS_PassportOffice::Reset() {
    for (const Engine::Ref<PassportPaths>& booth : CheckInPaths)
        if (booth) booth->Reset();
}

void CS_PassportOffice::UpdateSpeed() {
    for (const Engine::Ref<PassportPaths>& booth : CheckInPaths)
        if (booth) booth->UpdateSpeed();
}

Engine::Ref<PassportPaths> CS_PassportOffice::GetPassport(std::int32_t n) const {
    // The bounds are tested before the cast to an unsigned index; with four booths, 0 to 3 are
    // valid.
    if (n < 0 || n >= static_cast<std::int32_t>(CheckInPaths.size())) return {};
    return CheckInPaths[static_cast<std::size_t>(n)];
}

void CS_PassportOffice::MakeGirlsDance(bool b) {
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    // While the left section is closed, or without a director, the booths are not told anything,
    // not even to stop.
    if (!director || !director->LeftSectionUnlocked()) return;
    for (const Engine::Ref<PassportPaths>& booth : CheckInPaths)
        if (booth) booth->DanceGirl(b);
}

void CS_PassportOffice::UpgradePassport(std::int32_t n) {
    if (const Engine::Ref<PassportPaths> booth = GetPassport(n)) booth->ShowUpgrade();
}

void CS_PassportOffice::ShowUpgrade(std::int32_t n) {
    // An inactive office shows the capacity at once instead of starting the delayed routine.
    if (sceneObject()->activeInHierarchy()) StartRoutine(Show(n));
    else if (const Engine::Ref<PassportPaths> booth = GetPassport(n)) booth->ShowUpgradeCapacity();
}

Engine::Routine CS_PassportOffice::Show(std::int32_t n) {
    // Only the number is held across the wait; the booth is looked up afterwards, so one removed
    // meanwhile is skipped.
    co_yield Engine::WaitForSeconds(0.1f);
    if (const Engine::Ref<PassportPaths> booth = GetPassport(n)) booth->ShowUpgradeCapacity();
}

} // namespace Game
