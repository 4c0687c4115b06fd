/*
 * Keeps a passport lane's state: whether it is bought, its queue places and booth time, who holds
 * the booth, and what its animators show. ReadLevels copies capacity and time from the economy
 * into fields that the queue and timer methods then use, so it runs again after each upgrade.
 * Economy events, Unlock and Reset lead to CheckOnUnlock, which turns the saved purchase into
 * bUnlocked. Initialise has to come first, as it finds the animator and subscribes to the economy.
 * Delayed changes run as routines, with an immediate change instead on an inactive object.
 */
#include "game/simulation/stations/PassportPaths.h"

#include <algorithm>
#include <string>

#include "engine/lang/Registry.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/sprites/Image.h"
#include "engine/world/paths/SplinePath.h"
#include "template/idle/economy/IdleEnumerations.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/stations/LaneUnlock.h"

namespace Game {

// Runtime state such as anim, bUnlocked and iPeople is not registered; Initialise, CheckOnUnlock
// and the queue calls fill it.
void PassportPaths::Reflect(Engine::TypeBuilder<PassportPaths>& builder) {
    builder.Field("QueuePath", &PassportPaths::QueuePath);
    builder.Field("fBoothPos", &PassportPaths::fBoothPos);
    builder.Field("iZone", &PassportPaths::iZone);
    builder.Field("Object", &PassportPaths::Object);
    builder.Field("ClickToUnlockObject", &PassportPaths::ClickToUnlockObject);
    builder.Field("UpgradeParticles", &PassportPaths::UpgradeParticles);
    builder.Field("fStartQueue", &PassportPaths::fStartQueue);
    builder.Field("LineObject", &PassportPaths::LineObject);
    builder.Field("TimerImage", &PassportPaths::TimerImage);
    builder.Field("TimerCanvas", &PassportPaths::TimerCanvas);
    builder.Field("CounterGirl", &PassportPaths::CounterGirl);
}

namespace {

// Also false while there is no director, which keeps the lights and the queue stand off.
bool ArrivalsOpen() {
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    return director && director->LeftSectionUnlocked();
}

} // namespace

std::int32_t PassportPaths::Hash(const char* name) { return Engine::Animator::StringToHash(name); }

// The lane is selected first because the capacity and rate calls take no lane argument, and it
// stays selected afterwards. A rate multiplier of 0.5 gives a booth time of 0.5 x 3.0 = 1.5.
// Without an economy the previous values remain.
void PassportPaths::ReadLevels() {
    if (!idleManager) return;
    idleManager->SetOutputZone(iZone);
    iMaxPeople = idleManager->OutputCapacity1();
    fTimeAtPassport = static_cast<float>(idleManager->OutputRateMultiplier()) * c_fStartTimeAtPassport;
}

// Names the lane in the call itself, so the result does not rely on which output zone ReadLevels
// selected last.
std::int32_t PassportPaths::CapacityLevel() const {
    if (!idleManager) return 0;
    return idleManager->GetUpgradeLevel(Template::IdleUpgrade::OutputCapacity1, idleManager->World(), idleManager->Zone(),
                                        Template::PartialZone::OUTPUT, iZone);
}

std::int32_t PassportPaths::RateLevel() const {
    if (!idleManager) return 0;
    return idleManager->GetUpgradeLevel(Template::IdleUpgrade::OutputRate, idleManager->World(), idleManager->Zone(),
                                        Template::PartialZone::OUTPUT, iZone);
}

void PassportPaths::SetAnimSpeed(float speed) {
    if (anim) anim->SetSpeed(speed);
}

// Each setter runs only on a difference, so repeated calls leave a settled animator and stand
// alone.
void PassportPaths::FollowArrivals() {
    const bool open = ArrivalsOpen();
    if (anim && anim->GetBool(iLightingOn) != open) anim->SetBool(iLightingOn, open);
    if (LineObject && LineObject->activeSelf() != open) LineObject->SetActive(open);
}

void PassportPaths::PlaceLineObject() {
    if (!LineObject || !QueuePath) return;
    const Engine::Ref<Engine::Transform> stand = LineObject->transform();
    // Every call starts again from the path point, so the offset below, turned into the stand's
    // own orientation, does not add up over repeated placements.
    stand->SetPosition(QueuePath->EvaluatePosition(GetStartOfQueue()));
    stand->SetPosition(stand->position() + stand->TransformDirection(Engine::Vector3(-0.9f, 0.0f, 2.25f)));
}

void PassportPaths::Initialise(const Engine::Ref<IdleGameManager>& manager) {
    idleManager = manager;
    // Children in hierarchy order, inactive ones too: the body is found even while the lane is dark.
    anim = GetComponentInChildren<Engine::Animator>(true);
    // The flag keeps a second Initialise from binding the handlers twice, which would run them
    // twice per event.
    if (idleManager && !subscribed_) {
        idleManager->CurrencyHasChanged().Add(Engine::Action<double, double>::Bind<&PassportPaths::IdleManager_CurrencyHasChanged>(this));
        idleManager->PlayerHasLevelledUp().Add(Engine::Action<std::int32_t>::Bind<&PassportPaths::IdleManager_PlayerHasLevelledUp>(this));
        subscribed_ = true;
    }
    ShowUpgradeCapacity();
    const bool open = ArrivalsOpen();
    // A lit lane reaches its lit state at once, then plays at normal speed.
    SetAnimSpeed(open ? 20.0f : 1.0f);
    if (anim) anim->SetBool(iLightingOn, open);
    if (LineObject) LineObject->SetActive(open);
    // CheckOnUnlock reads the levels only for an open lane, so a locked one gets its capacity and
    // booth time here.
    ReadLevels();
    CheckOnUnlock();
    RestoreAnimSpeed();
}

void PassportPaths::RestoreAnimSpeed() {
    // Without a running object no routine can wait: normal speed at once.
    if (sceneObject()->activeInHierarchy()) StartRoutine(ResetAnimSpeed());
    else SetAnimSpeed(1.0f);
}

Engine::Routine PassportPaths::ResetAnimSpeed() {
    // At speed 20 this wait covers 0.3 x 20 = 6 seconds of animation, enough to jump ahead before
    // normal speed returns.
    co_yield Engine::WaitForSeconds(0.3f);
    SetAnimSpeed(1.0f);
}

// Sets bUnlocked from the save but does not clear it; Reset does that. A lane that receives its
// economy only in this call returns with nothing else changed and is checked on the next one.
void PassportPaths::CheckOnUnlock() {
    if (!HadIdleManager(idleManager)) return;
    if (LaneUnlockSaved(idleManager, OutputUnlockedPrefix, iZone)) {
        bUnlocked = true;
        if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance())
            director->AddToAvailablePath(Engine::Ref<PassportPaths>(this));
        SetAnimSpeed(20.0f);
        FollowArrivals();
        // Back to normal speed also for a lane bought while the arrivals side (whose officers set it) is closed.
        RestoreAnimSpeed();
    }
    // The level is a second condition beside the purchase: with an unlock level of 5, a bought
    // lane at level 4 shows neither its body nor its marker.
    const bool inReach = idleManager->Level() >= idleManager->GetOutputZoneUnlockLevel(iZone);
    if (inReach && bUnlocked) {
        if (anim && !anim->GetBool(iLightingOn) && ArrivalsOpen()) anim->SetBool(iLightingOn, true);
        ReadLevels();
        PlaceLineObject();
    }
    ShowLaneState(inReach, bUnlocked, Object, ClickToUnlockObject);
}

void PassportPaths::Unlock() {
    // CheckOnUnlock adds a bought lane to the director's available paths on each run, so a lane
    // already unlocked is kept out of it here.
    if (!bUnlocked) CheckOnUnlock();
}

bool PassportPaths::CanUnlock() const {
    if (!idleManager) return bUnlocked;
    return idleManager->Level() >= idleManager->GetOutputZoneUnlockLevel(iZone);
}

void PassportPaths::UpgradeCapacity() {
    if (!idleManager) return;
    idleManager->Upgrade(Template::IdleUpgrade::OutputCapacity1, idleManager->World(), idleManager->Zone(), Template::PartialZone::OUTPUT, iZone);
    // Has to precede PlaceLineObject: the queue head is computed from iMaxPeople, and the stand
    // would otherwise be placed by the old capacity.
    ReadLevels();
    PlaceLineObject();
}

void PassportPaths::FreeUpgradeCapacity() {
    if (!idleManager) return;
    idleManager->FreeUpgrade(Template::IdleUpgrade::OutputCapacity1, idleManager->World(), idleManager->Zone(), Template::PartialZone::OUTPUT, iZone);
    ReadLevels();
    PlaceLineObject();
    ShowUpgradeCapacity();
}

void PassportPaths::UpgradeRate() {
    if (!idleManager) return;
    idleManager->Upgrade(Template::IdleUpgrade::OutputRate, idleManager->World(), idleManager->Zone(), Template::PartialZone::OUTPUT, iZone);
    // The stand is not moved, because booth time has no part in the position of the queue head.
    ReadLevels();
}

void PassportPaths::UpdateSpeed() { ReadLevels(); }

void PassportPaths::ShowUpgrade() {
    if (UpgradeParticles) UpgradeParticles->Play();
}

void PassportPaths::ShowUpgradeCapacity() {
    if (anim) anim->SetInteger(iLevel, CapacityLevel());
}

void PassportPaths::Reset() {
    // Ends a pending booth wait too: the new world starts with a free booth.
    StopAllRoutines();
    if (anim) anim->SetBool(iLightingOn, false);
    if (LineObject) LineObject->SetActive(false);
    bBoothFull = false;
    ShowUpgradeCapacity();
    SetAnimSpeed(1.0f);
    // Cleared before CheckOnUnlock, which can only set it, so that the key of the current world
    // decides afresh.
    bUnlocked = false;
    SetTimerActive(false);
    iPeople = 0;
    ReadLevels();
    CheckOnUnlock();
    RestoreAnimSpeed();
}

void PassportPaths::FrameStep() {
    // Catches the arrivals side opening after the lane was bought. Once the lights are on, the
    // test fails and the frame costs no further work.
    if (bUnlocked && anim && !anim->GetBool(iLightingOn)) FollowArrivals();
}

void PassportPaths::RemovePerson() {
    // A surplus call on an empty lane leaves 0; a negative count would make HasSpace admit too
    // many passengers.
    if (iPeople > 0) --iPeople;
}

float PassportPaths::PercentageFull() const {
    if (iMaxPeople <= 0) return 1.0f;
    // Both counts are converted before dividing: 3 people in 4 places give 0.75, where integer
    // division would give 0.
    return static_cast<float>(iPeople) / static_cast<float>(iMaxPeople);
}

// Capacity pushes the head towards the booth. With a base of 2.0, 0.3 per place and 4 places, the
// head is 2.0 + 0.3 x 3 = 2.9; a booth at 2.5 limits it to 2.2.
float PassportPaths::GetStartOfQueue() const {
    const float head = fStartQueue + fMinDistBetweenPeople * static_cast<float>(iMaxPeople - 1);
    // A head at or past the booth would let a passenger reach the booth without taking it.
    const float last = fBoothPos - fMinDistBetweenPeople;
    // The limit counts only if it lies past the queue's base; otherwise the uncapped head is used.
    return last > fStartQueue ? std::min(head, last) : head;
}

bool PassportPaths::CanChangePaths(float position) const { return fStartQueue - 0.5f <= position && position <= fStartQueue - 0.3f; }

void PassportPaths::SetDismiss(bool b) {
    if (!LineObject) return;
    // Inactive children are searched too, since the stand is hidden while the arrivals side is
    // closed.
    if (const auto stand = LineObject->GetComponentInChildren<Engine::Animator>(true)) stand->SetBool(iSecurityDismiss, b);
}

void PassportPaths::AddToBooth() {
    bBoothFull = true;
    SetDismiss(false);
}

// The dismiss signal is given at once, but the booth stays taken until Wait ends, so IsBoothFree
// holds the next passenger back meanwhile. An inactive lane cannot run the wait and frees the
// booth immediately.
void PassportPaths::TakeFromBooth() {
    SetDismiss(true);
    if (sceneObject()->activeInHierarchy()) StartRoutine(Wait());
    else bBoothFull = false;
}

Engine::Routine PassportPaths::Wait() {
    co_yield Engine::WaitForSeconds(0.5f);
    bBoothFull = false;
}

void PassportPaths::SetTimerActive(bool b) {
    if (TimerCanvas) TimerCanvas->SetBool(iActive, b);
}

// The fill grows as time runs out: with a total of 3 and 1 remaining it is (3 - 1) / 3, about
// 0.67. A total of 0 or less shows a full timer instead of dividing by it.
void PassportPaths::SetTimer(float remaining, bool speedUp, float speedUpTime) {
    const float total = speedUp ? speedUpTime : fTimeAtPassport;
    if (TimerImage) TimerImage->SetFillAmount(total > 0.0f ? (total - remaining) / total : 1.0f);
    if (TimerCanvas && TimerCanvas->GetBool(iTimerRV) != speedUp) TimerCanvas->SetBool(iTimerRV, speedUp);
}

void PassportPaths::SetTimerAlpha(float a) {
    if (!TimerCanvas) return;
    if (const auto group = TimerCanvas->GetComponent<Engine::UI::CanvasGroup>()) group->SetAlpha(a);
}

void PassportPaths::Bounce() {
    if (anim) anim->SetTrigger(iNewPassenger);
}

// Speed is set to normal first, so the dance does not play at the fast speed used to jump to the
// lit state. The parameters are written only when they differ.
void PassportPaths::DanceGirl(bool b) {
    SetAnimSpeed(1.0f);
    if (CounterGirl && CounterGirl->GetBool(iSecurityRV) != b) CounterGirl->SetBool(iSecurityRV, b);
    if (Object) {
        if (const auto body = Object->GetComponent<Engine::Animator>(); body && body->GetBool("PassportRV_02") != b)
            body->SetBool("PassportRV_02", b);
    }
}

void PassportPaths::IdleManager_CurrencyHasChanged(double, double) {
    if (!bUnlocked) CheckOnUnlock();
}

void PassportPaths::IdleManager_PlayerHasLevelledUp(std::int32_t) {
    if (!bUnlocked) CheckOnUnlock();
    // Runs for locked lanes as well, so lights and stand follow the arrivals side here even where
    // FrameStep skips them.
    FollowArrivals();
}

} // namespace Game
