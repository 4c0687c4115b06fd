#include "game/simulation/stations/CheckInService.h"

#include <algorithm>
#include <string>

#include "engine/lang/Registry.h"
#include "engine/animation/animator/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/sprites/Image.h"
#include "engine/world/paths/SplinePath.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/stations/CS_BagDropOff.h"

namespace Game {

namespace {

/// Whether the save holds the integer 1 under the key (a lane bought in this world).
bool SavedFlagOf(const Engine::Ref<IdleGameManager>& manager, const std::string& key) {
    const auto save = manager ? manager->TemplateSaveGameManager() : Engine::Ref<Template::TemplateSaveGameManager>();
    return save && save->GetInt(key, 0) == 1;
}

} // namespace

void CheckInService::Reflect(Engine::TypeBuilder<CheckInService>& builder) {
    builder.Field("QueuePath", &CheckInService::QueuePath);
    builder.Field("BagCheckIn", &CheckInService::BagCheckIn);
    builder.Field("iZone", &CheckInService::iZone);
    builder.Field("Object", &CheckInService::Object);
    builder.Field("ClickToUnlockObject", &CheckInService::ClickToUnlockObject);
    builder.Field("TimerImage", &CheckInService::TimerImage);
    builder.Field("TimerCanvas", &CheckInService::TimerCanvas);
    builder.Field("CounterGirl", &CheckInService::CounterGirl);
}

void CheckInService::ReadLevels() {
    if (!idleManager) return;
    idleManager->SetInputZone(iZone);
    iMaxPeople = idleManager->InputCapacity1();
    fTimeAtMetalDetector = static_cast<float>(idleManager->InputRateMultiplier()) * c_fStartTimeAtCheckIn;
}

void CheckInService::Initialise(const Engine::Ref<IdleGameManager>& manager) {
    idleManager = manager;
    if (!anim) anim = GetComponentInChildren<Engine::Animator>(true);
    if (idleManager && !subscribed_) {
        idleManager->CurrencyHasChanged().Add(Engine::Action<double, double>::Bind<&CheckInService::IdleManager_CurrencyHasChanged>(this));
        idleManager->PlayerHasLevelledUp().Add(Engine::Action<std::int32_t>::Bind<&CheckInService::IdleManager_PlayerHasLevelledUp>(this));
        subscribed_ = true;
    }
    ReadLevels();
    CheckOnUnlock();
}

void CheckInService::CheckOnUnlock() {
    if (!idleManager) {
        if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) idleManager = director->GetIdleManager();
        return;
    }
    const std::string key = "InputUnlocked" + std::to_string(iZone) + std::to_string(idleManager->World());
    if (SavedFlagOf(idleManager, key)) {
        bUnlocked = true;
        if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance())
            director->AddToAvailablePath(Engine::Ref<CheckInService>(this));
    }
    const bool inReach = idleManager->Level() >= idleManager->GetInputZoneUnlockLevel(iZone);
    if (inReach && bUnlocked) {
        ReadLevels();
        if (Object) Object->SetActive(true);
        if (ClickToUnlockObject) ClickToUnlockObject->SetActive(false);
    } else {
        if (Object) Object->SetActive(false);
        if (ClickToUnlockObject) ClickToUnlockObject->SetActive(inReach);
    }
}

void CheckInService::Unlock() {
    if (!bUnlocked) CheckOnUnlock();
}

void CheckInService::UpdateSpeed() { ReadLevels(); }

void CheckInService::Reset() {
    ReadLevels();
    bUnlocked = false;
    SetTimerActive(false);
    Queue.clear();
    CheckOnUnlock();
}

void CheckInService::AddPersonToQueue(const Engine::Ref<CS_People>& person) {
    if (!person || std::find(Queue.begin(), Queue.end(), person) != Queue.end()) return;
    Queue.push_back(person);
}

void CheckInService::RemovePersonFromQueue(const Engine::Ref<CS_People>& person) {
    const auto found = std::find(Queue.begin(), Queue.end(), person);
    if (found != Queue.end()) Queue.erase(found);
}

bool CheckInService::HasSpaceInQueue() const {
    // A passenger destroyed without leaving the queue holds no place.
    const auto live = std::count_if(Queue.begin(), Queue.end(), [](const Engine::Ref<CS_People>& p) { return static_cast<bool>(p); });
    return live < iMaxPeople;
}

void CheckInService::SetTimerActive(bool b) {
    if (TimerCanvas) TimerCanvas->SetBool("Active", b);
}

void CheckInService::SetTimer(float remaining, bool speedUp, float speedUpTime) {
    const float total = speedUp ? speedUpTime : fTimeAtMetalDetector;
    if (TimerImage) TimerImage->SetFillAmount(total > 0.0f ? (total - remaining) / total : 1.0f);
    if (TimerCanvas && TimerCanvas->GetBool("Timer RV") != speedUp) TimerCanvas->SetBool("Timer RV", speedUp);
}

void CheckInService::SetTimerAlpha(float a) {
    if (!TimerCanvas) return;
    if (const auto group = TimerCanvas->GetComponent<Engine::UI::CanvasGroup>()) group->SetAlpha(a);
}

void CheckInService::SetScan(bool b) {
    if (anim) anim->SetBool("XrayScan", b);
}

void CheckInService::XrayFlash() {
    if (anim) anim->SetTrigger("XrayFlash");
}

void CheckInService::DanceGirl(bool b) {
    if (CounterGirl && CounterGirl->GetBool("SecurityRV") != b) CounterGirl->SetBool("SecurityRV", b);
    if (Object) {
        if (const auto body = Object->GetComponent<Engine::Animator>(); body && body->GetBool("SecurityRV_02") != b)
            body->SetBool("SecurityRV_02", b);
    }
}

void CheckInService::IdleManager_CurrencyHasChanged(double, double) {
    if (!bUnlocked) CheckOnUnlock();
}

void CheckInService::IdleManager_PlayerHasLevelledUp(std::int32_t) {
    if (!bUnlocked) CheckOnUnlock();
}

} // namespace Game
