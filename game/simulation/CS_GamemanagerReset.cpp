// The director's first run and new-world reset. The first run grants the first security and
// passport lanes their free capacity levels and stages a small opening scene. A new world tears the
// airport down (passengers, bags, sections, lanes, stations, boards), reopens the first lanes through
// their tap areas, grants the free levels again two frames later and resumes spawning once the
// lists the opening scene fills are empty. Passengers torn down stay refused by AddToList until the
// engine has destroyed them, so one that re-adds itself in the frame of the tear-down cannot keep the
// airport from emptying.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/animator/Animator.h"
#include "engine/log/Logger.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/text/Text.h"
#include "engine/world/camera/Camera.h"
#include "game/menus/CS_UIManager.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/CS_TapAreas.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/stations/CS_Bag.h"
#include "game/simulation/stations/CS_Board.h"
#include "game/simulation/stations/CS_BusSystem.h"
#include "game/simulation/stations/CS_Carousel.h"
#include "game/simulation/stations/CS_CheckIn.h"
#include "game/simulation/stations/CS_PassportOffice.h"
#include "game/simulation/stations/CS_Plane.h"
#include "game/simulation/stations/CheckInService.h"
#include "game/simulation/stations/PassportPaths.h"
#include "template/idle/economy/MetaDataStorageIdleGlobals.h"

namespace Game {

namespace {

constexpr const char* kLogCategory = "Game.CS_Gamemanager";

void Warn(const std::string& message, const Engine::Object* context) {
    Engine::Logger::Default().Log(Engine::LogType::Warning, kLogCategory, message, context);
}

template <typename Lane>
Engine::Ref<Lane> FirstLive(const std::vector<Engine::Ref<Lane>>& lanes) {
    for (const Engine::Ref<Lane>& lane : lanes)
        if (lane) return lane;
    return {};
}

/// The lists whose emptiness lets the new world's opening scene start (BUS and EXITING do not count).
constexpr ListType kOpeningLists[] = {ListType::CHECKIN,  ListType::DEPARTURE, ListType::PASSPORT,      ListType::ARRIVALS, ListType::OFFPLANE,
                                      ListType::TOPLANE,  ListType::CAROUSEL,  ListType::METALDETECTOR, ListType::WAITING};

/// The section's lock label: active, reading the "Level" title and the level as shown (counted from 1).
void ShowLockLabel(const Engine::Ref<Engine::SceneObject>& label, const Engine::Ref<IdleGameManager>& manager, std::int32_t level) {
    if (!label) return;
    label->SetActive(true);
    if (!manager) return;
    if (const auto text = label->GetComponentInChildren<Engine::UI::Text>(true))
        text->SetText(manager->GetTitleTranslate("Level") + " " + std::to_string(level + 1));
}

} // namespace

void CS_Gamemanager::InitialiseTapAreas() {
    for (const Engine::Ref<CS_TapAreas>& area : Engine::Object::FindObjectsOfType<CS_TapAreas>(true))
        if (area) area->Initialise();
}

bool CS_Gamemanager::IsTornDown(const Engine::Ref<CS_People>& person) const {
    return person && std::find(tornDown_.begin(), tornDown_.end(), person) != tornDown_.end();
}

// ---- First run ----

void CS_Gamemanager::SetInitialCap() {
    if (const Engine::Ref<CheckInService> lane = FirstLive(AvailableCheckInPaths)) {
        for (std::int32_t i = 0; i < iStartCheckInLevel; ++i) lane->FreeUpgradeCapacity();
    } else {
        Warn("No security lane is available for the free capacity levels", this);
    }
    if (const Engine::Ref<PassportPaths> lane = FirstLive(AvailablePassportPaths)) {
        for (std::int32_t i = 0; i < iStartPassportLevel; ++i) lane->FreeUpgradeCapacity();
    } else {
        Warn("No passport lane is available for the free capacity levels", this);
    }
}

void CS_Gamemanager::PlaceOnFirstCheckIn(std::int32_t count) {
    const Engine::Ref<CheckInService> lane = FirstLive(AvailableCheckInPaths);
    if (!lane || !lane->QueuePath) return;
    for (std::int32_t j = 0; j < count; ++j) {
        const float position = fMetalDetectorPosition - (static_cast<float>(j) + 1.5f);
        // A long start queue would reach before the path's start: those places stay empty.
        if (position < 0.0f) break;
        if (!PlaceInCheckInQueue(lane, position, position > fBagDropOffPosition)) return;
    }
}

void CS_Gamemanager::SetUpFirstTime() {
    if (DeparturePath) {
        for (std::int32_t i = 0; i < 4; ++i) {
            const float position = fEndOfDepartueQueue - static_cast<float>(i);
            if (position < 0.0f) break;
            const Engine::Ref<CS_People> person = CreatePerson();
            if (!person) return;
            AddToList(person, ListType::DEPARTURE);
            person->SetPath(DeparturePath);
            person->SetAgent(false);
            person->SetPosition(position);
            person->SetDollySpeed(fDollySpeed);
            person->SetToDeparture();
        }
    }
    SetUpReset();
}

void CS_Gamemanager::SetUpReset() {
    PlaceOnFirstCheckIn(iStartCheckInLevel - 1);
    SetUpWaiting();
}

// ---- New world ----

void CS_Gamemanager::ResetGame() {
    const Engine::Ref<IdleGameManager> manager = GetIdleManager();
    // 1. The spawn routine among the others; the plane's arrival routine stops with the plane.
    StopAllRoutines();
    // 2. and 4. Both sections close.
    if (LeftSectionUnlock) {
        LeftSectionUnlock->SetSpeed(0.5f);
        LeftSectionUnlock->SetBool("LightingOn", false);
    }
    ShowLockLabel(LeftSectionUnlockText, manager, iMinUnlockLeftLevel);
    // 3.
    if (cam) {
        const Engine::Vector3 at = cam->transform()->position();
        cam->transform()->SetPosition(Engine::Vector3(c_fStartCamPos, at.y, at.z));
    }
    bLeftSideUnlocked = false;
    bBusSideUnlocked = false;
    ShowLockLabel(BusSectionUnlockText, manager, iMinUnlockBusLevel);
    // 5.
    if (plane) plane->Reset();
    // The gate of the old world's plane: closed, nobody boarding or coming down.
    bCanBoard = false;
    bCloseGate = true;
    bCanEnter = false;
    iPeopleWalkingToDeparture = 0;
    // 6. and 7.
    KillAllPeople();
    KillAllBags();
    // 8.
    AvailableCheckInPaths.clear();
    AvailablePassportPaths.clear();
    AvailableBusPaths.clear();
    iCheckInPathsAvailable = iPassportPathsAvailable = iBusPathAvailable = 0;
    // 9. Each lane reads the new world's keys.
    if (CheckInSystem) CheckInSystem->Reset();
    if (PassportSystem) PassportSystem->Reset();
    if (BusSystem) BusSystem->Reset();
    if (carousel) carousel->Reset();
    // 10.
    if (manager) manager->ResetAvailableCountriesAndPlanes();
    if (const Engine::Ref<CS_UIManager> menus = CS_UIManager::Instance()) menus->ResetButtonData();
    // 11.
    fCarouselPeopleSpeed = static_cast<float>(GemMultiplier(sWalkSpeed)) * c_fStartCarouselAgentSpeed;
    if (manager) {
        if (const auto globals = manager->Globals()) {
            iStartCheckInLevel = globals->initialInputCap;
            iStartPassportLevel = globals->initialOutputCap;
        }
    }
    // 12. Only the first lane of each kind opens without payment, and its key is written for the new world.
    for (const Engine::Ref<CS_TapAreas>& area : Engine::Object::FindObjectsOfType<CS_TapAreas>(true)) {
        if (!area) continue;
        area->bUnlocked = area->area == Area::SECURITY1 || area->area == Area::PASSPORT1 || area->area == Area::BUS1;
        area->Reset();
    }
    CheckOnMaxCheckIn();
    // 13.
    if (DepartureBoard) DepartureBoard->SetUpBoard();
    if (ArrivalBoard) ArrivalBoard->SetUpBoard();
    // 14.
    StartRoutine(SetUpFreeUpgrades());
    // 15.
    SetDoor(iDepOpenHash, "DepOpen", false);
    SetDoor(iArrOpenHash, "ArrOpen", false);
    // 16.
    ResetSpeed();
}

void CS_Gamemanager::KillAll(PeopleList& list) {
    while (!list.empty()) {
        const Engine::Ref<CS_People> person = list.front();
        list.erase(list.begin());
        if (!person) continue;
        if (!IsTornDown(person)) tornDown_.push_back(person);
        Engine::Object::Destroy(person->sceneObject());
    }
}

void CS_Gamemanager::KillAllPeople() {
    // Passengers destroyed since the last reset need no refusal any more.
    tornDown_.erase(std::remove_if(tornDown_.begin(), tornDown_.end(), [](const Engine::Ref<CS_People>& p) { return !p; }), tornDown_.end());
    for (const ListType type : {ListType::CHECKIN, ListType::DEPARTURE, ListType::PASSPORT, ListType::ARRIVALS, ListType::OFFPLANE,
                                ListType::TOPLANE, ListType::CAROUSEL, ListType::METALDETECTOR, ListType::WAITING, ListType::EXITING})
        KillAll(List(type));
    KillBus();
    for (std::int32_t t = 0; t < ListTypeCount; ++t) {
        List(static_cast<ListType>(t)).clear();
        iListCount[static_cast<std::size_t>(t)] = 0;
    }
}

void CS_Gamemanager::KillBus() {
    while (!PeopleAtBus.empty()) {
        const Engine::Ref<CS_People> person = PeopleAtBus.front();
        PeopleAtBus.erase(PeopleAtBus.begin());
        if (BusSystem) BusSystem->RemoveFromQueues(person);
        if (!person) continue;
        if (!IsTornDown(person)) tornDown_.push_back(person);
        Engine::Object::Destroy(person->sceneObject());
    }
    if (BusSystem) BusSystem->ScrubQueues();
}

void CS_Gamemanager::KillAllBags() {
    if (carousel) carousel->KillAllBags();
    StartRoutine(DestroyBagsAtEndOfFrame());
}

Engine::Routine CS_Gamemanager::DestroyBagsAtEndOfFrame() {
    co_yield Engine::WaitForEndOfFrame();
    for (const Engine::Ref<CS_Bag>& bag : Engine::Object::FindObjectsOfType<CS_Bag>(true))
        if (bag) Engine::Object::Destroy(bag->sceneObject());
}

Engine::Routine CS_Gamemanager::SetUpFreeUpgrades() {
    co_yield Engine::WaitForEndOfFrame();
    co_yield Engine::NextFrame();
    co_yield Engine::WaitForEndOfFrame();
    SetInitialCap();
    StartRoutine(WhenAllListsAreEmpty());
    if (const Engine::Ref<CS_UIManager> menus = CS_UIManager::Instance()) {
        menus->SetTabs(bLeftSideUnlocked, bBusSideUnlocked);
        menus->Reset();
    }
}

bool CS_Gamemanager::OpeningListsEmpty() {
    bool empty = true;
    for (const ListType type : kOpeningLists) {
        PeopleList& list = List(type);
        // Destroyed entries are pruned, so a passenger destroyed without leaving its list cannot hold
        // the opening scene back for ever.
        for (std::size_t i = list.size(); i-- > 0;) {
            if (list[i]) continue;
            const Engine::Ref<CS_People> gone = list[i];
            RemoveFromList(gone, list, type);
        }
        if (!list.empty()) empty = false;
    }
    return empty;
}

Engine::Routine CS_Gamemanager::WhenAllListsAreEmpty() {
    while (!OpeningListsEmpty()) co_yield Engine::NextFrame();
    tornDown_.erase(std::remove_if(tornDown_.begin(), tornDown_.end(), [](const Engine::Ref<CS_People>& p) { return !p; }), tornDown_.end());
    SetUpReset();
    StartRoutine(SpawnPerson());
    co_yield Engine::NextFrame();
}

} // namespace Game
