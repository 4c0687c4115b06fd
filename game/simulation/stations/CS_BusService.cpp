#include "game/simulation/stations/CS_BusService.h"

#include <algorithm>
#include <string>

#include "engine/lang/Registry.h"
#include "engine/animation/animator/Animator.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/sprites/Image.h"
#include "engine/world/paths/SplinePath.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/stations/CS_Bus.h"

namespace Game {

namespace {

/// Whether the save holds the integer 1 under the key (a lane bought in this world).
bool SavedFlagOf(const Engine::Ref<IdleGameManager>& manager, const std::string& key) {
    const auto save = manager ? manager->TemplateSaveGameManager() : Engine::Ref<Template::TemplateSaveGameManager>();
    return save && save->GetInt(key, 0) == 1;
}

} // namespace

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
}

void CS_BusService::ReadLevels() {
    if (!idleManager) return;
    idleManager->SetBusZone(iZone);
    iMaxPeople = idleManager->Delivery2Capacity1();
    fTimeAtBooth = static_cast<float>(idleManager->Delivery2RateMultiplier()) * c_fStartTimeAtBooth;
}

void CS_BusService::Initialise(const Engine::Ref<IdleGameManager>& manager) {
    idleManager = manager;
    if (idleManager && !subscribed_) {
        idleManager->CurrencyHasChanged().Add(Engine::Action<double, double>::Bind<&CS_BusService::IdleManager_CurrencyHasChanged>(this));
        idleManager->PlayerHasLevelledUp().Add(Engine::Action<std::int32_t>::Bind<&CS_BusService::IdleManager_PlayerHasLevelledUp>(this));
        subscribed_ = true;
    }
    ReadLevels();
    CheckOnUnlock();
}

void CS_BusService::ShowBus(bool sectionOpen) {
    if (!Bus) return;
    Bus->sceneObject()->SetActive(sectionOpen);
    if (sectionOpen) Bus->SetToArrive();
}

void CS_BusService::CheckOnUnlock() {
    if (!idleManager) {
        if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) idleManager = director->GetIdleManager();
        return;
    }
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    if (!director || !director->UsingBusSection()) return;
    const std::string key = "BusUnlocked" + std::to_string(iZone) + std::to_string(idleManager->World());
    if (SavedFlagOf(idleManager, key)) {
        bUnlocked = true;
        director->AddToAvailablePath(Engine::Ref<CS_BusService>(this));
    }
    const bool inReach = idleManager->Level() >= idleManager->GetBusZoneUnlockLevel(iZone);
    if (inReach && bUnlocked) {
        ReadLevels();
        if (Object) Object->SetActive(true);
        if (ClickToUnlockObject) ClickToUnlockObject->SetActive(false);
        ShowBus(director->BusSectionUnlocked());
    } else {
        if (Object) Object->SetActive(false);
        if (Bus) Bus->sceneObject()->SetActive(false);
        if (ClickToUnlockObject) ClickToUnlockObject->SetActive(inReach);
    }
}

void CS_BusService::Unlock() {
    if (!bUnlocked) CheckOnUnlock();
}

void CS_BusService::Reset() {
    if (Bus) Bus->DestroyAllPassengers();
    bUnlocked = false;
    SetTimerActive(false);
    ReadLevels();
    CheckOnUnlock();
}

void CS_BusService::AddToQueue(const Engine::Ref<CS_People>& person) {
    if (person && std::find(Queue.begin(), Queue.end(), person) == Queue.end()) Queue.push_back(person);
}

void CS_BusService::RemoveFromQueue(const Engine::Ref<CS_People>& person) {
    const auto found = std::find(Queue.begin(), Queue.end(), person);
    if (found != Queue.end()) Queue.erase(found);
}

bool CS_BusService::HasSpace() const { return static_cast<std::int32_t>(Queue.size()) < iMaxPeople; }

float CS_BusService::PercentageFull() const {
    if (iMaxPeople <= 0) return 1.0f;
    return static_cast<float>(Queue.size()) / static_cast<float>(iMaxPeople);
}

void CS_BusService::ScrubQueue() {
    while (!Queue.empty()) {
        const Engine::Ref<CS_People> first = Queue.front();
        Queue.erase(Queue.begin());
        if (first) Engine::Object::Destroy(first->sceneObject());
    }
}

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
    if (TimerCanvas) TimerCanvas->SetBool("Active", b);
}

void CS_BusService::SetTimer(float remaining, bool speedUp, float speedUpTime) {
    const float total = speedUp ? speedUpTime : fTimeAtBooth;
    if (TimerImage) TimerImage->SetFillAmount(total > 0.0f ? (total - remaining) / total : 1.0f);
    if (TimerCanvas && TimerCanvas->GetBool("Timer RV") != speedUp) TimerCanvas->SetBool("Timer RV", speedUp);
}

void CS_BusService::SetTimerAlpha(float a) {
    if (!TimerCanvas) return;
    if (const auto group = TimerCanvas->GetComponent<Engine::UI::CanvasGroup>()) group->SetAlpha(a);
}

void CS_BusService::Bounce() {
    if (const auto body = GetComponentInChildren<Engine::Animator>(true)) body->SetTrigger("NewPassenger");
}

void CS_BusService::DanceGirl(bool b) {
    if (Girl && Girl->GetBool("SecurityRV") != b) Girl->SetBool("SecurityRV", b);
}

void CS_BusService::IdleManager_CurrencyHasChanged(double, double) {
    if (!bUnlocked) CheckOnUnlock();
}

void CS_BusService::IdleManager_PlayerHasLevelledUp(std::int32_t) {
    if (!bUnlocked) CheckOnUnlock();
}

} // namespace Game
