/*
 * Runs a bus lane: whether it is unlocked, its queue, its ticket booth timer and the upgrades that
 * set its capacity and booth time. Initialise connects it to the economy and must come before
 * anything that reads levels, since those methods do nothing without a manager. CheckOnUnlock is
 * the central step: start-up, Reset, Unlock and, while the lane is locked, the currency and level
 * events all lead to it, and it decides what the lane shows. FrameStep then follows the bus
 * section opening or closing. The queue itself is passive: passengers are added and removed by
 * callers.
 */
#include "game/simulation/stations/CS_BusService.h"

#include <algorithm>
#include <string>

#include "engine/lang/Registry.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/runtime/Time.h"
#include "template/idle/economy/IdleEnumerations.h"
#include "engine/animation/animator/Animator.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/sprites/Image.h"
#include "engine/world/paths/SplinePath.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/stations/CS_Bus.h"
#include "game/simulation/stations/LaneUnlock.h"

namespace Game {

void CS_BusService::Reflect(Engine::TypeBuilder<CS_BusService>& builder) {
    builder.Field("Bus", &CS_BusService::Bus);
    builder.Field("QueuePath", &CS_BusService::QueuePath);
    builder.Field("fBoothPos", &CS_BusService::fBoothPos);
    builder.Field("iZone", &CS_BusService::iZone);
    builder.Field("Object", &CS_BusService::Object);
    builder.Field("ClickToUnlockObject", &CS_BusService::ClickToUnlockObject);
    builder.Field("Girl", &CS_BusService::Girl);
    builder.Field("TimerImage", &CS_BusService::TimerImage);
    builder.Field("TimerCanvas", &CS_BusService::TimerCanvas);
    builder.Field("UpgradeParticles", &CS_BusService::UpgradeParticles);
}

void CS_BusService::CreationStep() {
    Behaviour::CreationStep();
    Queue.clear();
    // Parameter names are hashed once here; the fields are 0 before this, so animator calls that
    // use them depend on this step having run.
    levelHash = Engine::Animator::StringToHash("level");
    newPassengerHash = Engine::Animator::StringToHash("NewPassenger");
    officerAppearHash = Engine::Animator::StringToHash("OfficerAppear");
    timerRvHash = Engine::Animator::StringToHash("Timer RV");
    activeHash = Engine::Animator::StringToHash("Active");
    FindParts();
}

// Looks up only what is still missing, so it can be called repeatedly, and a reference set
// beforehand is kept.
void CS_BusService::FindParts() {
    // Depth first from the lane itself, inactive objects included: the body comes before the attendant.
    if (!anim) anim = GetComponentInChildren<Engine::Animator>(true);
    if (!TimerAlpha && TimerCanvas) TimerAlpha = TimerCanvas->GetComponent<Engine::UI::CanvasGroup>();
}

std::int32_t CS_BusService::CapacityLevel() const {
    if (!idleManager) return 0;
    // World, zone and lane are passed explicitly, so this reading does not depend on the lane last
    // selected with SetBusZone.
    return idleManager->GetUpgradeLevel(Template::IdleUpgrade::Delivery2Capacity1, idleManager->World(), idleManager->Zone(),
                                        Template::PartialZone::BUS, iZone);
}

void CS_BusService::ApplyOfficer(bool sectionOpen) {
    if (anim) anim->SetBool(officerAppearHash, sectionOpen);
    if (!Bus) return;
    Bus->sceneObject()->SetActive(sectionOpen);
    // Hiding the bus mid-trip ends its departure routine with leaving_ still set; SetToArrive
    // clears that and restarts the full wait.
    if (sectionOpen) Bus->SetToArrive();
}

void CS_BusService::ReadLevels() {
    if (!idleManager) return;
    // The lane must be selected first: the two readings below take no lane argument and would
    // otherwise return another lane's values.
    idleManager->SetBusZone(iZone);
    iMaxPeople = idleManager->Delivery2Capacity1();
    // The multiplier scales the 3 s base time, so 0.5 gives 1.5 s at the booth.
    fTimeAtBooth = static_cast<float>(idleManager->Delivery2RateMultiplier()) * c_fStartTimeAtBooth;
}

void CS_BusService::Initialise(const Engine::Ref<IdleGameManager>& manager) {
    idleManager = manager;
    // Guards against a second Initialise adding the handlers twice, which would run each unlock
    // check twice per event.
    if (idleManager && !subscribed_) {
        idleManager->CurrencyHasChanged().Add(Engine::Action<double, double>::Bind<&CS_BusService::IdleManager_CurrencyHasChanged>(this));
        idleManager->PlayerHasLevelledUp().Add(Engine::Action<std::int32_t>::Bind<&CS_BusService::IdleManager_PlayerHasLevelledUp>(this));
        subscribed_ = true;
    }
    // The parts come first because ShowUpgradeCapacity needs the animator.
    FindParts();
    ShowUpgradeCapacity();
    ReadLevels();
    CheckOnUnlock();
}

// Brings the lane's state and appearance in line with the saved unlock, the player's level and the
// bus section. Without a director, or with the bus side unused, it returns and leaves the lane as
// it was.
void CS_BusService::CheckOnUnlock() {
    if (!HadIdleManager(idleManager)) return;
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    if (!director || !director->UsingBusSection()) return;
    const bool sectionOpen = director->BusSectionUnlocked();
    // The saved key is what turns bUnlocked on; only Reset turns it off again.
    if (LaneUnlockSaved(idleManager, BusUnlockedPrefix, iZone)) {
        bUnlocked = true;
        director->AddToAvailablePath(Engine::Ref<CS_BusService>(this));
        if (anim && anim->GetBool(officerAppearHash) != sectionOpen) ApplyOfficer(sectionOpen);
    }
    // Reaching the level is separate from having unlocked the lane: a player at exactly the
    // required level is in reach, but the lane still needs its saved key.
    const bool inReach = idleManager->Level() >= idleManager->GetBusZoneUnlockLevel(iZone);
    if (inReach && bUnlocked) ReadLevels();
    if (ShowLaneState(inReach, bUnlocked, Object, ClickToUnlockObject)) {
        ApplyOfficer(sectionOpen);
    } else {
        // A lane that is not shown as open hides its bus and withdraws the officer, whatever the
        // section's state.
        if (Bus) Bus->sceneObject()->SetActive(false);
        if (anim) anim->SetBool(officerAppearHash, false);
    }
}

void CS_BusService::FrameStep() {
    Behaviour::FrameStep();
    if (!bUnlocked || !anim) return;
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    if (!director) return;
    const bool sectionOpen = director->BusSectionUnlocked();
    // The animator's flag doubles as the last applied state. Without this return, SetToArrive
    // would put the bus's timer back to 30 s on every frame and its wait would never run out.
    if (anim->GetBool(officerAppearHash) == sectionOpen) return;
    anim->SetBool(officerAppearHash, sectionOpen);
    if (Bus) {
        Bus->sceneObject()->SetActive(true);
        Bus->SetToArrive();
    }
}

void CS_BusService::UpgradeCapacity() {
    if (!idleManager) return;
    idleManager->Upgrade(Template::IdleUpgrade::Delivery2Capacity1, idleManager->World(), idleManager->Zone(), Template::PartialZone::BUS, iZone);
    // Reselects the lane and reads the capacity back instead of adding to it, so a refused
    // purchase leaves iMaxPeople correct.
    idleManager->SetBusZone(iZone);
    iMaxPeople = idleManager->Delivery2Capacity1();
}

void CS_BusService::UpgradeRate() {
    if (!idleManager) return;
    idleManager->Upgrade(Template::IdleUpgrade::Delivery2Rate, idleManager->World(), idleManager->Zone(), Template::PartialZone::BUS, iZone);
    idleManager->SetBusZone(iZone);
    // Same read-back as for capacity; the new time becomes the timer's full length at the next
    // SetTimer call without a speed-up.
    fTimeAtBooth = static_cast<float>(idleManager->Delivery2RateMultiplier()) * c_fStartTimeAtBooth;
}

void CS_BusService::UpgradeProductBus() {
    if (!idleManager) return;
    // Nothing is read back, as no field of the lane is derived from this upgrade.
    idleManager->Upgrade(Template::IdleUpgrade::ProductBus, idleManager->World(), idleManager->Zone(), Template::PartialZone::BUS, iZone);
}

void CS_BusService::ShowUpgrade() {
    if (UpgradeParticles) UpgradeParticles->Play();
}

void CS_BusService::ShowUpgradeCapacity() {
    if (anim && idleManager) anim->SetInteger(levelHash, CapacityLevel());
}

void CS_BusService::Unlock() {
    // Saves nothing itself: the unlock key must already be stored when this is called, or the lane
    // stays locked.
    if (!bUnlocked) CheckOnUnlock();
}

void CS_BusService::Reset() {
    if (Bus) Bus->DestroyAllPassengers();
    ShowUpgradeCapacity();
    if (anim) anim->SetSpeed(0.5f);
    // Cleared so that CheckOnUnlock decides afresh from the saved key; otherwise a lane unlocked
    // earlier would stay unlocked without one.
    bUnlocked = false;
    SetTimerActive(false);
    ReadLevels();
    // Lowered before the check, so an open section differs from the flag and the officer and bus
    // are set up again. The queue is not touched here; ScrubQueue empties it.
    if (anim) anim->SetBool(officerAppearHash, false);
    CheckOnUnlock();
}

void CS_BusService::AddToQueue(const Engine::Ref<CS_People>& person) {
    // A passenger listed twice would use up two places in HasSpace, so repeats and null are
    // ignored. Capacity is not tested here; callers ask HasSpace first if they need the limit.
    if (person && std::find(Queue.begin(), Queue.end(), person) == Queue.end()) Queue.push_back(person);
}

void CS_BusService::RemoveFromQueue(const Engine::Ref<CS_People>& person) {
    const auto found = std::find(Queue.begin(), Queue.end(), person);
    if (found != Queue.end()) Queue.erase(found);
}

bool CS_BusService::HasSpace() const { return static_cast<std::int32_t>(Queue.size()) < iMaxPeople; }

float CS_BusService::PercentageFull() const {
    if (iMaxPeople <= 0) return 1.0f;
    // Three passengers for four places give 0.75. The result can exceed 1, because adding to the
    // queue does not enforce the limit.
    return static_cast<float>(Queue.size()) / static_cast<float>(iMaxPeople);
}

void CS_BusService::ScrubQueue() {
    while (!Queue.empty()) {
        // Copied, not referenced, since the erase below would leave a reference pointing at the
        // next passenger or past the end.
        const Engine::Ref<CS_People> first = Queue.front();
        Queue.erase(Queue.begin());
        if (first) Engine::Object::Destroy(first->sceneObject());
    }
}

// Compares path positions, not places in the list. For a passenger at 2.0, another at 3.1 blocks
// the booth and one at 1.4 does not; at equal positions neither blocks the other. Passengers off
// their carts are skipped.
bool CS_BusService::IsBoothFree(const Engine::Ref<CS_People>& person) const {
    if (Queue.empty() || !person) return true;
    const float mine = person->GetPosition();
    for (const Engine::Ref<CS_People>& other : Queue) {
        if (!other || other == person || !other->UsingDolly()) continue;
        if (other->GetPosition() > mine) return false;
    }
    return true;
}

void CS_BusService::SetTimerActive(bool b) {
    if (TimerCanvas) TimerCanvas->SetBool(activeHash, b);
}

void CS_BusService::SetTimer(float remaining, bool speedUp, float speedUpTime) {
    const float total = speedUp ? speedUpTime : fTimeAtBooth;
    // The image fills as time runs down: 0.75 s left of 3 s gives 0.75. A total of zero shows a
    // full timer and avoids the division.
    if (TimerImage) TimerImage->SetFillAmount(total > 0.0f ? (total - remaining) / total : 1.0f);
    // Written only on a change, so frequent timer updates do not keep setting the animator.
    if (TimerCanvas && TimerCanvas->GetBool(timerRvHash) != speedUp) TimerCanvas->SetBool(timerRvHash, speedUp);
}

void CS_BusService::SetTimerAlpha(float a) {
    // Searches again in case the canvas was assigned after the lane was created.
    FindParts();
    if (TimerAlpha) TimerAlpha->SetAlpha(a);
}

void CS_BusService::Bounce() {
    FindParts();
    if (anim) anim->SetTrigger(newPassengerHash);
}

void CS_BusService::DanceGirl(bool b) {
    if (Girl && Girl->GetBool("SecurityRV") != b) Girl->SetBool("SecurityRV", b);
}

void CS_BusService::IdleManager_CurrencyHasChanged(double, double) {
    // The amounts are ignored: the event is just a cue to look at the unlock state again, and it
    // costs nothing more once the lane is unlocked.
    if (!bUnlocked) CheckOnUnlock();
}

void CS_BusService::IdleManager_PlayerHasLevelledUp(std::int32_t) {
    // A new level can bring the lane within reach, which changes what a locked lane shows.
    if (!bUnlocked) CheckOnUnlock();
}

} // namespace Game
