/*
 * Connects one lane to the economy: levels bought there become queue capacity, detector time and
 * the model's "level". Initialise subscribes to currency and level changes, and while the lane is
 * locked each of these repeats CheckOnUnlock, which reads the saved unlock and hands the lane to
 * the director. ReadLevels refreshes the cached numbers and SetLevelParameter the model; they are
 * separate so that a purchase can count before it is shown. The timer, scan and dance methods just
 * pass state to animators and images.
 */
#include "game/simulation/stations/CheckInService.h"

#include <algorithm>
#include <string>

#include "engine/lang/Registry.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/sprites/Image.h"
#include "engine/world/paths/SplinePath.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/stations/CS_BagDropOff.h"
#include "game/simulation/stations/LaneUnlock.h"
#include "template/idle/economy/IdleEnumerations.h"

namespace Game {

namespace {

using Template::IdleUpgrade;
using Template::PartialZone;

// The lane's animator parameters, hashed once for every lane.
const std::int32_t SecurityRvId = Engine::Animator::StringToHash("SecurityRV");
const std::int32_t SecurityRv02Id = Engine::Animator::StringToHash("SecurityRV_02");
const std::int32_t LevelId = Engine::Animator::StringToHash("level");
const std::int32_t XrayScanId = Engine::Animator::StringToHash("XrayScan");
const std::int32_t XrayFlashId = Engine::Animator::StringToHash("XrayFlash");
const std::int32_t ActiveId = Engine::Animator::StringToHash("Active");
const std::int32_t TimerRvId = Engine::Animator::StringToHash("Timer RV");

} // namespace

void CheckInService::Reflect(Engine::TypeBuilder<CheckInService>& builder) {
    builder.Field("QueuePath", &CheckInService::QueuePath);
    builder.Field("BagCheckIn", &CheckInService::BagCheckIn);
    builder.Field("iZone", &CheckInService::iZone);
    builder.Field("Object", &CheckInService::Object);
    builder.Field("ClickToUnlockObject", &CheckInService::ClickToUnlockObject);
    builder.Field("UpgradeParticles", &CheckInService::UpgradeParticles);
    builder.Field("TimerImage", &CheckInService::TimerImage);
    builder.Field("TimerCanvas", &CheckInService::TimerCanvas);
    builder.Field("CounterGirl", &CheckInService::CounterGirl);
}

// The manager answers capacity and rate for its selected input zone, so the lane has to be
// selected before either is read, and it stays selected afterwards. The detector time is the
// multiplier times 3 s: 0.5 gives 1.5 s. Without a manager the old values stay.
void CheckInService::ReadLevels() {
    if (!idleManager) return;
    idleManager->SetInputZone(iZone);
    iMaxPeople = idleManager->InputCapacity1();
    fTimeAtMetalDetector = static_cast<float>(idleManager->InputRateMultiplier()) * c_fStartTimeAtCheckIn;
}

std::int32_t CheckInService::CapacityLevel() const {
    if (!idleManager) return 0;
    // Names the lane explicitly, so unlike ReadLevels it does not depend on the selected input
    // zone.
    return idleManager->GetUpgradeLevel(IdleUpgrade::InputCapacity1, idleManager->World(), idleManager->Zone(), PartialZone::INPUT, iZone);
}

void CheckInService::SetLevelParameter() {
    if (anim && idleManager) anim->SetInteger(LevelId, CapacityLevel());
}

void CheckInService::Initialise(const Engine::Ref<IdleGameManager>& manager) {
    // Must run before idleManager is overwritten, since the handlers are removed from the old
    // manager. Calling again with the same manager skips this and the subscription below, so each
    // handler stays registered once.
    if (subscribed_ && idleManager != manager) {
        // A second manager replaces the first: the first no longer reaches this lane.
        if (idleManager) {
            idleManager->CurrencyHasChanged().Remove(Engine::Action<double, double>::Bind<&CheckInService::IdleManager_CurrencyHasChanged>(this));
            idleManager->PlayerHasLevelledUp().Remove(Engine::Action<std::int32_t>::Bind<&CheckInService::IdleManager_PlayerHasLevelledUp>(this));
        }
        subscribed_ = false;
    }
    idleManager = manager;
    // Depth first in child order, inactive objects included: the body holding it starts inactive.
    if (!anim) anim = GetComponentInChildren<Engine::Animator>(true);
    if (idleManager && !subscribed_) {
        idleManager->CurrencyHasChanged().Add(Engine::Action<double, double>::Bind<&CheckInService::IdleManager_CurrencyHasChanged>(this));
        idleManager->PlayerHasLevelledUp().Add(Engine::Action<std::int32_t>::Bind<&CheckInService::IdleManager_PlayerHasLevelledUp>(this));
        subscribed_ = true;
    }
    SetLevelParameter();
    // Capacity and detector time are read before CheckOnUnlock may hand the lane to the director.
    ReadLevels();
    CheckOnUnlock();
}

void CheckInService::DestructionStep() {
    // The handlers are bound to this object, so the manager must not keep them after the lane is
    // gone.
    if (subscribed_ && idleManager) {
        idleManager->CurrencyHasChanged().Remove(Engine::Action<double, double>::Bind<&CheckInService::IdleManager_CurrencyHasChanged>(this));
        idleManager->PlayerHasLevelledUp().Remove(Engine::Action<std::int32_t>::Bind<&CheckInService::IdleManager_PlayerHasLevelledUp>(this));
    }
    subscribed_ = false;
    Behaviour::DestructionStep();
}

// Unlocked and in reach are separate conditions. With unlock level 5 and Level 4, a saved lane
// still sets bUnlocked and goes to the director, but ShowLaneState is told it is out of reach. The
// flag is raised here and not lowered; Reset does that.
void CheckInService::CheckOnUnlock() {
    if (!HadIdleManager(idleManager)) return;
    if (LaneUnlockSaved(idleManager, InputUnlockedPrefix, iZone)) {
        bUnlocked = true;
        if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance())
            director->AddToAvailablePath(Engine::Ref<CheckInService>(this));
    }
    const bool inReach = idleManager->Level() >= idleManager->GetInputZoneUnlockLevel(iZone);
    if (inReach && bUnlocked) ReadLevels();
    ShowLaneState(inReach, bUnlocked, Object, ClickToUnlockObject);
}

void CheckInService::Unlock() {
    // Does not force the lane open: the saved unlock must already exist for CheckOnUnlock to find
    // it. The test keeps an open lane from being handed to the director again.
    if (!bUnlocked) CheckOnUnlock();
}

bool CheckInService::CanUnlock() const {
    if (!idleManager) return bUnlocked;
    return idleManager->Level() >= idleManager->GetInputZoneUnlockLevel(iZone);
}

void CheckInService::UpgradeRate() {
    if (!idleManager) return;
    idleManager->Upgrade(IdleUpgrade::InputRate, idleManager->World(), idleManager->Zone(), PartialZone::INPUT, iZone);
    ReadLevels();
}

// The model is left alone here; it changes when ShowUpgradeCapacity is called.
void CheckInService::UpgradeCapacity() {
    if (!idleManager) return;
    idleManager->Upgrade(IdleUpgrade::InputCapacity1, idleManager->World(), idleManager->Zone(), PartialZone::INPUT, iZone);
    ReadLevels();
    // Comes after ReadLevels so that iMaxPeople is already the new value when the director
    // recomputes.
    if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) director->CheckOnMaxCheckIn();
}

void CheckInService::FreeUpgradeCapacity() {
    if (!idleManager) return;
    idleManager->FreeUpgrade(IdleUpgrade::InputCapacity1, idleManager->World(), idleManager->Zone(), PartialZone::INPUT, iZone);
    ReadLevels();
    SetLevelParameter();
    if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) director->CheckOnMaxCheckIn();
}

void CheckInService::ShowUpgrade() {
    if (UpgradeParticles) UpgradeParticles->Play();
}

void CheckInService::ShowUpgradeCapacity() { SetLevelParameter(); }

void CheckInService::UpdateSpeed() { ReadLevels(); }

void CheckInService::Reset() {
    SetLevelParameter();
    ReadLevels();
    // Cleared before CheckOnUnlock, which can raise the flag but not lower it; otherwise the
    // previous world's unlock would carry over.
    bUnlocked = false;
    SetTimerActive(false);
    Queue.clear();
    CheckOnUnlock();
}

// A null or already queued passenger is ignored, so nobody takes two places. Capacity is not
// tested here; callers ask HasSpaceInQueue first if it matters.
void CheckInService::AddPersonToQueue(const Engine::Ref<CS_People>& person) {
    if (!person || std::find(Queue.begin(), Queue.end(), person) != Queue.end()) return;
    Queue.push_back(person);
}

void CheckInService::RemovePersonFromQueue(const Engine::Ref<CS_People>& person) {
    const auto found = std::find(Queue.begin(), Queue.end(), person);
    // Erasing keeps the order of the others; a passenger not in the queue changes nothing.
    if (found != Queue.end()) Queue.erase(found);
}

bool CheckInService::HasSpaceInQueue() const {
    // A passenger destroyed without leaving the queue holds no place.
    const auto live = std::count_if(Queue.begin(), Queue.end(), [](const Engine::Ref<CS_People>& p) { return static_cast<bool>(p); });
    // With capacity 3 and three entries, one of them destroyed, 2 < 3 leaves room for another.
    return live < iMaxPeople;
}

void CheckInService::SetTimerActive(bool b) {
    if (TimerCanvas) TimerCanvas->SetBool(ActiveId, b);
}

// The fill grows as time runs out: 0.75 s left of 3 s gives 2.25 / 3 = 0.75. A total of 0 or less
// shows a full ring instead of dividing by it. The caller passes the remaining time, as the lane
// does not count it down.
void CheckInService::SetTimer(float remaining, bool speedUp, float speedUpTime) {
    const float total = speedUp ? speedUpTime : fTimeAtMetalDetector;
    if (TimerImage) TimerImage->SetFillAmount(total > 0.0f ? (total - remaining) / total : 1.0f);
    if (TimerCanvas && TimerCanvas->GetBool(TimerRvId) != speedUp) TimerCanvas->SetBool(TimerRvId, speedUp);
}

void CheckInService::SetTimerAlpha(float a) {
    if (!TimerCanvas) return;
    // The group is looked up on the timer animator's own object; without one the call has no
    // effect.
    if (const auto group = TimerCanvas->GetComponent<Engine::UI::CanvasGroup>()) group->SetAlpha(a);
}

void CheckInService::SetScan(bool b) {
    if (anim) anim->SetBool(XrayScanId, b);
}

void CheckInService::XrayFlash() {
    if (anim) anim->SetTrigger(XrayFlashId);
}

// Sets two animators, the attendant's and the one sitting directly on Object, which is fetched
// separately from anim. Each is written just when its value differs, so repeated calls are
// harmless.
void CheckInService::DanceGirl(bool b) {
    if (CounterGirl && CounterGirl->GetBool(SecurityRvId) != b) CounterGirl->SetBool(SecurityRvId, b);
    if (Object) {
        if (const auto body = Object->GetComponent<Engine::Animator>(); body && body->GetBool(SecurityRv02Id) != b)
            body->SetBool(SecurityRv02Id, b);
    }
}

// The amounts do not matter; a currency change is simply an occasion to look for the saved unlock
// again while the lane is locked.
void CheckInService::IdleManager_CurrencyHasChanged(double, double) {
    if (!bUnlocked) CheckOnUnlock();
}

// A new level can also bring the lane within reach, so the check refreshes what a still locked
// lane shows.
void CheckInService::IdleManager_PlayerHasLevelledUp(std::int32_t) {
    if (!bUnlocked) CheckOnUnlock();
}

} // namespace Game
