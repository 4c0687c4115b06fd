#include "game/simulation/stations/PassportPaths.h"

#include <string>

#include "engine/lang/Registry.h"
#include "engine/animation/animator/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/sprites/Image.h"
#include "engine/world/paths/SplinePath.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManager.h"

namespace Game {

namespace {

/// Whether the save holds the integer 1 under the key (a lane bought in this world).
bool SavedFlagOf(const Engine::Ref<IdleGameManager>& manager, const std::string& key) {
    const auto save = manager ? manager->TemplateSaveGameManager() : Engine::Ref<Template::TemplateSaveGameManager>();
    return save && save->GetInt(key, 0) == 1;
}

} // namespace

void PassportPaths::Reflect(Engine::TypeBuilder<PassportPaths>& builder) {
    builder.Field("QueuePath", &PassportPaths::QueuePath);
    builder.Field("fBoothPos", &PassportPaths::fBoothPos);
    builder.Field("iZone", &PassportPaths::iZone);
    builder.Field("Object", &PassportPaths::Object);
    builder.Field("ClickToUnlockObject", &PassportPaths::ClickToUnlockObject);
    builder.Field("fStartQueue", &PassportPaths::fStartQueue);
    builder.Field("LineObject", &PassportPaths::LineObject);
    builder.Field("TimerImage", &PassportPaths::TimerImage);
    builder.Field("TimerCanvas", &PassportPaths::TimerCanvas);
    builder.Field("CounterGirl", &PassportPaths::CounterGirl);
}

void PassportPaths::ReadLevels() {
    if (!idleManager) return;
    idleManager->SetOutputZone(iZone);
    iMaxPeople = idleManager->OutputCapacity1();
    fTimeAtPassport = static_cast<float>(idleManager->OutputRateMultiplier()) * c_fStartTimeAtPassport;
}

void PassportPaths::Initialise(const Engine::Ref<IdleGameManager>& manager) {
    idleManager = manager;
    if (idleManager && !subscribed_) {
        idleManager->CurrencyHasChanged().Add(Engine::Action<double, double>::Bind<&PassportPaths::IdleManager_CurrencyHasChanged>(this));
        idleManager->PlayerHasLevelledUp().Add(Engine::Action<std::int32_t>::Bind<&PassportPaths::IdleManager_PlayerHasLevelledUp>(this));
        subscribed_ = true;
    }
    ReadLevels();
    CheckOnUnlock();
}

void PassportPaths::CheckOnUnlock() {
    if (!idleManager) {
        if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) idleManager = director->GetIdleManager();
        return;
    }
    const std::string key = "OutputUnlocked" + std::to_string(iZone) + std::to_string(idleManager->World());
    if (SavedFlagOf(idleManager, key)) {
        bUnlocked = true;
        if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance())
            director->AddToAvailablePath(Engine::Ref<PassportPaths>(this));
    }
    const bool inReach = idleManager->Level() >= idleManager->GetOutputZoneUnlockLevel(iZone);
    if (inReach && bUnlocked) {
        ReadLevels();
        if (Object) Object->SetActive(true);
        if (ClickToUnlockObject) ClickToUnlockObject->SetActive(false);
    } else {
        if (Object) Object->SetActive(false);
        if (ClickToUnlockObject) ClickToUnlockObject->SetActive(inReach);
    }
}

void PassportPaths::Unlock() {
    if (!bUnlocked) CheckOnUnlock();
}

void PassportPaths::UpdateSpeed() { ReadLevels(); }

void PassportPaths::Reset() {
    StopAllRoutines();
    bBoothFull = false;
    bUnlocked = false;
    SetTimerActive(false);
    iPeople = 0;
    ReadLevels();
    CheckOnUnlock();
}

void PassportPaths::RemovePerson() {
    if (iPeople > 0) --iPeople;
}

float PassportPaths::PercentageFull() const {
    if (iMaxPeople <= 0) return 1.0f;
    return static_cast<float>(iPeople) / static_cast<float>(iMaxPeople);
}

float PassportPaths::GetStartOfQueue() const { return fStartQueue + fMinDistBetweenPeople * static_cast<float>(iMaxPeople - 1); }

bool PassportPaths::CanChangePaths(float position) const { return fStartQueue - 0.5f <= position && position <= fStartQueue - 0.3f; }

void PassportPaths::SetDismiss(bool b) {
    if (!LineObject) return;
    if (const auto stand = LineObject->GetComponentInChildren<Engine::Animator>(true)) stand->SetBool("SecurityDismiss", b);
}

void PassportPaths::AddToBooth() {
    bBoothFull = true;
    SetDismiss(false);
}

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
    if (TimerCanvas) TimerCanvas->SetBool("Active", b);
}

void PassportPaths::SetTimer(float remaining, bool speedUp, float speedUpTime) {
    const float total = speedUp ? speedUpTime : fTimeAtPassport;
    if (TimerImage) TimerImage->SetFillAmount(total > 0.0f ? (total - remaining) / total : 1.0f);
    if (TimerCanvas && TimerCanvas->GetBool("Timer RV") != speedUp) TimerCanvas->SetBool("Timer RV", speedUp);
}

void PassportPaths::SetTimerAlpha(float a) {
    if (!TimerCanvas) return;
    if (const auto group = TimerCanvas->GetComponent<Engine::UI::CanvasGroup>()) group->SetAlpha(a);
}

void PassportPaths::Bounce() {
    if (const auto body = GetComponentInChildren<Engine::Animator>(true)) body->SetTrigger("NewPassenger");
}

void PassportPaths::DanceGirl(bool b) {
    if (CounterGirl && CounterGirl->GetBool("SecurityRV") != b) CounterGirl->SetBool("SecurityRV", b);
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
}

} // namespace Game
