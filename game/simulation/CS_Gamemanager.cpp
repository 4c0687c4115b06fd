/*
 * Directs the airport's passengers through their stages, from the waiting hall to the plane and
 * from the plane to the bus. Each stage has a list and a counter in iListCount that must change
 * together, which is why changes go through AddToList and RemoveFromList. The component disables
 * itself on creation; Initialise needs an idle manager, wires up the stations and enables it. From
 * then on FrameStep runs the stages in a fixed order, and later stages rely on flags and list
 * moves made by earlier ones.
 */
#include "game/simulation/CS_Gamemanager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/lang/Registry.h"
#include "engine/animation/animator/Animator.h"
#include "engine/lang/Exception.h"
#include "engine/log/Logger.h"
#include "engine/math/Random.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/paths/SplinePath.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "game/menus/CS_UIManager.h"
#include "game/simulation/CS_Cam.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/MoneyFormat.h"
#include "game/simulation/PoolManager.h"
#include "game/simulation/stations/CS_Board.h"
#include "game/simulation/stations/CS_BusService.h"
#include "game/simulation/stations/CS_BusSystem.h"
#include "game/simulation/stations/CS_Carousel.h"
#include "game/simulation/stations/CS_CarouselUpgrade.h"
#include "game/simulation/stations/CS_CheckIn.h"
#include "game/simulation/stations/CS_PassportOffice.h"
#include "game/simulation/stations/CS_Plane.h"
#include "game/simulation/stations/CheckInService.h"
#include "game/simulation/stations/PassportPaths.h"
#include "template/idle/economy/IdleEnumerations.h"
#include "template/idle/economy/MetaDataStorageIdleGlobals.h"
#include "template/idle/economy/MetaDataStorageIdleHardCurrencyItem.h"

namespace Game {

namespace {

constexpr const char* kLogCategory = "Game.CS_Gamemanager";

// Keys into the idle manager's SpeedUp and SpeedUpMultiplier maps, read through SpeedOf. They must
// match those maps letter for letter, including the capital P inside PeopleAtPassPort, or the
// stage simply runs without its boost.
constexpr const char* kCheckInKey = "PeopleInCheckIn";
constexpr const char* kDepartureKey = "PeopleAtDeparture";
constexpr const char* kPassportKey = "PeopleAtPassPort";
constexpr const char* kCarouselKey = "PeopleAtCarousel";
constexpr const char* kBusKey = "PeopleAtBus";

void Warn(const std::string& message, const Engine::Object* context) {
    Engine::Logger::Default().Log(Engine::LogType::Warning, kLogCategory, message, context);
}

} // namespace

std::string ToString(ListType value) {
    // There is no default case, so a value outside the enumeration falls through to its number: 99
    // becomes "99". Error messages can therefore name a bad list type.
    switch (value) {
    case ListType::CHECKIN: return "CHECKIN";
    case ListType::DEPARTURE: return "DEPARTURE";
    case ListType::PASSPORT: return "PASSPORT";
    case ListType::ARRIVALS: return "ARRIVALS";
    case ListType::OFFPLANE: return "OFFPLANE";
    case ListType::TOPLANE: return "TOPLANE";
    case ListType::CAROUSEL: return "CAROUSEL";
    case ListType::METALDETECTOR: return "METALDETECTOR";
    case ListType::WAITING: return "WAITING";
    case ListType::BUS: return "BUS";
    case ListType::EXITING: return "EXITING";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

// The money form's own table (MoneyFormat.h), so labels and menus can never disagree.
const std::array<std::string, 22> CS_Gamemanager::StringSuffixes = [] {
    std::array<std::string, 22> suffixes;
    // Reads exactly 22 entries, so MoneySuffixes must hold at least that many.
    for (std::size_t i = 0; i < suffixes.size(); ++i) suffixes[i] = std::string(MoneySuffixes[i]);
    return suffixes;
}();

void CS_Gamemanager::Reflect(Engine::TypeBuilder<CS_Gamemanager>& builder) {
    // Some of these values are only starting points: Initialise overwrites iMinUnlockBusLevel,
    // fTimeBetweenSpawn, dCurrentPlaneModifier and fCarouselPeopleSpeed, so a value authored for
    // them does not last.
    builder.Field("Environments", &CS_Gamemanager::Environments);
    builder.Field("Interactables", &CS_Gamemanager::Interactables);
    builder.Field("peopleParent", &CS_Gamemanager::peopleParent);
    builder.Field("UICanvas", &CS_Gamemanager::UICanvas);
    builder.Field("plane", &CS_Gamemanager::plane);
    builder.Field("ExitPoints", &CS_Gamemanager::ExitPoints);
    builder.Field("AwayFromBusStationPoint", &CS_Gamemanager::AwayFromBusStationPoint);
    builder.Field("CheckInSystem", &CS_Gamemanager::CheckInSystem);
    builder.Field("PassportSystem", &CS_Gamemanager::PassportSystem);
    builder.Field("BusSystem", &CS_Gamemanager::BusSystem);
    builder.Field("DepartureBoard", &CS_Gamemanager::DepartureBoard);
    builder.Field("ArrivalBoard", &CS_Gamemanager::ArrivalBoard);
    builder.Field("DoorAnim", &CS_Gamemanager::DoorAnim);
    builder.Field("NavPositions", &CS_Gamemanager::NavPositions);
    builder.Field("LeftSectionUnlock", &CS_Gamemanager::LeftSectionUnlock);
    builder.Field("LeftSectionUnlockText", &CS_Gamemanager::LeftSectionUnlockText);
    builder.Field("BusSectionUnlockText", &CS_Gamemanager::BusSectionUnlockText);
    builder.Field("GateGirl", &CS_Gamemanager::GateGirl);
    builder.Field("GateAnimator", &CS_Gamemanager::GateAnimator);
    builder.Field("personArchetype", &CS_Gamemanager::personArchetype);
    builder.Field("bagArchetypes", &CS_Gamemanager::bagArchetypes);
    builder.Field("coinArchetype", &CS_Gamemanager::coinArchetype);
    builder.Field("UseColours", &CS_Gamemanager::UseColours);
    builder.Field("carousel", &CS_Gamemanager::carousel);
    builder.Field("DeparturePath", &CS_Gamemanager::DeparturePath);
    builder.Field("fMetalDetectorPosition", &CS_Gamemanager::fMetalDetectorPosition);
    builder.Field("fBagDropOffPosition", &CS_Gamemanager::fBagDropOffPosition);
    builder.Field("ArrivalPath", &CS_Gamemanager::ArrivalPath);
    builder.Field("fEndOfDepartueQueue", &CS_Gamemanager::fEndOfDepartueQueue);
    builder.Field("dCurrentPlaneModifier", &CS_Gamemanager::dCurrentPlaneModifier);
    builder.Field("iMaxPeopleAtCheckIn", &CS_Gamemanager::iMaxPeopleAtCheckIn);
    builder.Field("fMinDistBetweenPeople", &CS_Gamemanager::fMinDistBetweenPeople);
    builder.Field("fCarouselPeopleSpeed", &CS_Gamemanager::fCarouselPeopleSpeed);
    builder.Field("fDollySpeed", &CS_Gamemanager::fDollySpeed);
    builder.Field("fDollyPlaneSpeed", &CS_Gamemanager::fDollyPlaneSpeed);
    builder.Field("fTimeBetweenSpawn", &CS_Gamemanager::fTimeBetweenSpawn);
    builder.Field("iMinUnlockLeftLevel", &CS_Gamemanager::iMinUnlockLeftLevel);
    builder.Field("iMinUnlockBusLevel", &CS_Gamemanager::iMinUnlockBusLevel);
    builder.Field("fAirportSpeedModifier", &CS_Gamemanager::fAirportSpeedModifier);
}

// ---- Instance ----

Engine::Ref<CS_Gamemanager> CS_Gamemanager::Instance() { return instance_; }

void CS_Gamemanager::SetInstance(const Engine::Ref<CS_Gamemanager>& value) { instance_ = value; }

// Needs an idle manager that has a save game and throws otherwise, so callers can use the
// reference without a check.
Kestrune::SaveGameManager& CS_Gamemanager::SaveGameManager() const {
    const auto save = idleManager ? idleManager->TemplateSaveGameManager() : Engine::Ref<Template::TemplateSaveGameManager>();
    if (!save) throw Engine::InvalidOperationException("CS_Gamemanager has no idle manager with a save game");
    return *save;
}

// ---- Life cycle ----

void CS_Gamemanager::CreationStep() {
    Behaviour::CreationStep();
    // Stays hidden until Initialise shows it again, so the player has nothing to tap while the
    // stations are not set up.
    if (Interactables) Interactables->SetActive(false);
    AvailableCheckInPaths.clear();
    AvailableBusPaths.clear();
    AvailablePassportPaths.clear();
    const Engine::Ref<CS_Gamemanager> self(this);
    // The first live director keeps the instance and a second one destroys its own scene object.
    if (instance_ && instance_ != self) Engine::Object::Destroy(sceneObject());
    else instance_ = self;
    // No frame step may run before Initialise has cleared the lists and prepared the stations;
    // Initialise enables the component again.
    SetEnabled(false);
}

void CS_Gamemanager::DestructionStep() {
    // A destroyed director must not stay reachable: stations and passengers ask Instance every frame.
    if (instance_ == Engine::Ref<CS_Gamemanager>(this)) instance_ = {};
    // Ends the tally that Initialise started with StartRunTally.
    StopRunTally();
    Behaviour::DestructionStep();
}

void CS_Gamemanager::SetIdleManager(const Engine::Ref<IdleGameManager>& manager) { idleManager = manager; }

Engine::Ref<IdleGameManager> CS_Gamemanager::GetIdleManager() {
    if (!idleManager) {
        // Searches the scene only while no manager is known and keeps the first one found, so
        // later calls cost nothing. Initialise does not search: it throws when no manager has been
        // set by then.
        const std::vector<Engine::Ref<IdleGameManager>> found = Engine::Object::FindObjectsOfType<IdleGameManager>();
        if (!found.empty()) idleManager = found.front();
    }
    return idleManager;
}

// Stored one lower than given and compared with >=. A level of 8 is kept as 7, so the section can
// open once Level() reaches 7.
void CS_Gamemanager::SetUnlockLeftLevel(std::int32_t level) { iMinUnlockLeftLevel = level - 1; }

void CS_Gamemanager::SetUnlockBusLevel(std::int32_t level) { iMinUnlockBusLevel = level - 1; }

double CS_Gamemanager::GemMultiplier(const std::string& identifier) const {
    // Without a manager the factor is 1, which leaves whatever it multiplies unchanged.
    return idleManager ? idleManager->GetHardCurrencyMultiplier(identifier) : 1.0;
}

void CS_Gamemanager::SetDoor(std::int32_t hash, const char* name, bool value) {
    if (!DoorAnim) return;
    // The hashes are computed in Initialise. A hash of 0 counts as not yet computed, and the
    // parameter is then addressed by name.
    if (hash != 0) DoorAnim->SetBool(hash, value);
    else DoorAnim->SetBool(name, value);
}

// Sets the airport up for the idle manager's current world; the order of the steps matters. Hashes
// come before the first animator call that uses them, bUsingBusSide before SetLists, and the
// component is enabled only after lists, environment and plane are ready. The rest, including the
// first passenger, follows at the end of the frame in WaitAFewFramesIntialise.
void CS_Gamemanager::Initialise() {
    if (!idleManager)
        throw Engine::InvalidOperationException("CS_Gamemanager.Initialise: no idle manager has been handed over (SetIdleManager)");
    StartRunTally();
    // 1.
    iMinUnlockBusLevel = 7;
    cam = Engine::Camera::main();
    iDepOpenHash = Engine::Animator::StringToHash("DepOpen");
    iArrOpenHash = Engine::Animator::StringToHash("ArrOpen");
    iTicketRVHash = Engine::Animator::StringToHash("TicketRV_02");
    iSecurityRVHash = Engine::Animator::StringToHash("SecurityRV");
    iLightingOnHash = Engine::Animator::StringToHash("LightingOn");
    // 2. and 3.
    CheckHiddenAreas();
    if (cam) {
        // Only x is replaced; the camera keeps its authored height and depth.
        const Engine::Vector3 at = cam->transform()->position();
        cam->transform()->SetPosition(Engine::Vector3(c_fStartCamPos, at.y, at.z));
    }
    // 4.
    if (LeftSectionUnlock) LeftSectionUnlock->SetBool(iLightingOnHash, bLeftSideUnlocked);
    // 5. A spawn-rate multiplier of 0 (or less) would make the interval infinite: the base interval then.
    const double inputRate = idleManager->GetHardCurrencyMultiplier(Template::IdleUpgrade::InputRate);
    if (inputRate > 0.0) {
        // A multiplier of 2 halves the interval between passengers, and 0.5 doubles it.
        fTimeBetweenSpawn = c_fStartTimeBetweenSpawn / static_cast<float>(inputRate);
    } else {
        fTimeBetweenSpawn = c_fStartTimeBetweenSpawn;
        Warn("The spawn-rate multiplier is " + std::to_string(inputRate) + "; the base spawn interval is kept", this);
    }
    // 6.
    if (coinArchetype && UICanvas) CreatePool(coinArchetype, 10, UICanvas->transform());
    // 7.
    if (!subscribedToGems_) {
        // The flag keeps a second Initialise from binding the handler again, which would handle
        // one level change twice.
        idleManager->HardCurrencyItemHasChangedLevel().Add(
            Engine::Action<Engine::Ref<Template::MetaDataStorageIdleHardCurrencyItem>, std::int32_t>::Bind<&CS_Gamemanager::OnHardCurrencyItemChanged>(
                this));
        subscribedToGems_ = true;
    }
    // 8. and 9.
    bUsingBusSide = true;
    dBagValue = GemMultiplier(sBagValue);
    // A bag value of 0 means that bags earn nothing, so paying for them is switched off
    // altogether.
    bCanPayForBag = dBagValue != 0.0;
    // 10.
    SetLists();
    SetEnvironment(idleManager->World());
    SetPeopleSpeed();
    dCurrentPlaneModifier = GemMultiplier(sPlaneSpeed);
    if (plane) plane->SetSpeed(dCurrentPlaneModifier);
    // 11.
    SetEnabled(true);
    // Frame steps may run from here on, so the steps below must cope with stations that are
    // already working.
    if (Interactables) Interactables->SetActive(true);
    // 12.
    if (carousel) carousel->SetUpgrade();
    CheckOnMaxCheckIn();
    // The walking speed is taken afresh from the base constant, so repeated calls do not compound
    // the multiplier.
    fCarouselPeopleSpeed = static_cast<float>(GemMultiplier(sWalkSpeed)) * c_fStartCarouselAgentSpeed;
    // 13.
    InitialiseTapAreas();
    // 14.
    StartRoutine(WaitAFewFramesIntialise());
}

void CS_Gamemanager::SetLists() {
    // Relies on the ListType values running from 0 to ListTypeCount - 1 without gaps. Clearing a
    // list without its counter would make the stage loops walk past the end of it.
    for (std::int32_t t = 0; t < ListTypeCount; ++t) {
        List(static_cast<ListType>(t)).clear();
        iListCount[static_cast<std::size_t>(t)] = 0;
    }
    if (CheckInSystem) CheckInSystem->Initialise(idleManager);
    if (PassportSystem) PassportSystem->Initialise(idleManager);
    // Initialise sets bUsingBusSide before calling this; otherwise the bus system would be left
    // out and the camera would keep its old left edge.
    if (bUsingBusSide && BusSystem) BusSystem->Initialise(idleManager);
    if (bUsingBusSide)
        if (const Engine::Ref<CS_Cam> controller = CamController()) controller->SetMin(kBusSideCamMin);
}

void CS_Gamemanager::SetEnvironment(std::int32_t world) {
    // All environments go off before one goes on, so two worlds are never shown together. With a
    // world number outside the array none is shown and a warning is logged.
    for (const Engine::Ref<Engine::SceneObject>& environment : Environments)
        if (environment) environment->SetActive(false);
    // A scripted camera move started in the previous world must not carry on into this one.
    if (const Engine::Ref<CS_Cam> controller = CamController()) controller->Reset();
    if (world < 0 || world >= static_cast<std::int32_t>(Environments.size())) {
        Warn("World " + std::to_string(world) + " has no environment (" + std::to_string(Environments.size()) + " authored)", this);
        return;
    }
    if (const Engine::Ref<Engine::SceneObject>& environment = Environments[static_cast<std::size_t>(world)]) environment->SetActive(true);
}

// Finishes the set-up at the end of the frame: menus first, then either the saved airport or a
// first-time one. Spawning starts last, so that a passenger finds the stations already set up.
Engine::Routine CS_Gamemanager::WaitAFewFramesIntialise() {
    co_yield Engine::WaitForEndOfFrame();
    // The airport's menus: bound to the economy, then the side tabs of the open sections.
    if (const Engine::Ref<CS_UIManager> menus = CS_UIManager::Instance()) {
        menus->Initialise(idleManager);
        menus->SetTabs(bLeftSideUnlocked, bBusSideUnlocked);
    }
    Kestrune::SaveGameManager& save = SaveGameManager();
    // The presence of the key decides, not its value. A first run writes it at once, so later
    // starts take the branch for a saved airport.
    if (save.HasKey("FirstTime")) {
        bFirstTime = false;
        SetUpCheckIn();
        if (bLeftSideUnlocked) SetUpPassport();
        SetUpWaiting();
    } else {
        save.SetInt("FirstTime", 1);
        if (const auto globals = idleManager->Globals()) {
            // The starting levels must be read from the globals before SetInitialCap is called;
            // without globals they keep the values they had.
            iStartCheckInLevel = globals->initialInputCap;
            iStartPassportLevel = globals->initialOutputCap;
        }
        SetInitialCap();
        SetUpFirstTime();
    }
    StartRoutine(SpawnPerson());
    SetDoor(iDepOpenHash, "DepOpen", false);
    SetDoor(iArrOpenHash, "ArrOpen", false);
}

// ---- Lists ----

CS_Gamemanager::PeopleList& CS_Gamemanager::List(ListType type) {
    // Shares one switch between both overloads. Casting const away is valid here because this
    // overload is only called on a non-const director.
    return const_cast<PeopleList&>(static_cast<const CS_Gamemanager&>(*this).List(type));
}

const CS_Gamemanager::PeopleList& CS_Gamemanager::List(ListType type) const {
    switch (type) {
    case ListType::CHECKIN: return PeopleInCheckIn;
    case ListType::DEPARTURE: return PeopleAtDeparture;
    case ListType::PASSPORT: return PeopleAtPassPort;
    case ListType::ARRIVALS: return PeopleAtArrivals;
    case ListType::OFFPLANE: return PeopleOffPlane;
    case ListType::TOPLANE: return PeopleToPlane;
    case ListType::CAROUSEL: return PeopleAtCarousel;
    case ListType::METALDETECTOR: return PeopleThroughMetalDetector;
    case ListType::WAITING: return PeopleWaiting;
    case ListType::BUS: return PeopleAtBus;
    case ListType::EXITING: return PeopleExiting;
    }
    // An unknown type throws instead of falling back to some list, since a passenger filed in the
    // wrong place would upset that list's counter.
    throw Engine::ArgumentOutOfRangeException("type", "Not a passenger list: " + std::to_string(static_cast<std::int32_t>(type)));
}

// Adds the passenger at the end, so list order is order of entry. A null passenger or a list that
// does not belong to the type throws; a duplicate is ignored, which lets SecurityStage add the
// same passenger in frame after frame.
void CS_Gamemanager::AddToList(const Engine::Ref<CS_People>& person, PeopleList& list, ListType type) {
    if (!person) throw Engine::ArgumentNullException("person");
    // List and type are passed separately, and a mismatch would change one list but count it for
    // another.
    if (&list != &List(type)) throw Engine::ArgumentException("The list is not the list of " + Game::ToString(type), "list");
    // A passenger of the torn-down airport re-adding itself before its object goes would keep the
    // new world from ever starting.
    if (IsTornDown(person)) return;
    if (std::find(list.begin(), list.end(), person) != list.end()) return;
    list.push_back(person);
    ++iListCount[static_cast<std::size_t>(type)];
    // Reached only for a real new entry, so repeated adds do not inflate the tally.
    TallyEntry(person, type);
}

void CS_Gamemanager::RemoveFromList(const Engine::Ref<CS_People>& person, PeopleList& list, ListType type) {
    if (&list != &List(type)) throw Engine::ArgumentException("The list is not the list of " + Game::ToString(type), "list");
    // Refs compare by identity, so a passenger destroyed meanwhile is still found and taken out.
    const auto found = std::find(list.begin(), list.end(), person);
    // A passenger that is not in the list is no error. The transfer methods use this to remove
    // from each list the passenger might be in without asking first.
    if (found == list.end()) return;
    // Erasing keeps the order of the others, which GetArrivalPosition depends on: it reports a
    // passenger's index as its place.
    list.erase(found);
    --iListCount[static_cast<std::size_t>(type)];
}

void CS_Gamemanager::RemoveFromAllLists(const Engine::Ref<CS_People>& person) {
    for (std::int32_t t = 0; t < ListTypeCount; ++t) RemoveFromList(person, static_cast<ListType>(t));
}

// Gives the live passenger at an index for the stage loops, or an empty Ref when the index is out
// of range or its passenger has been destroyed. Take the list A, B, C with B destroyed: at index 1
// B is removed and C moves there, the loop goes on to 2 and ends, and C gets its turn next frame.
Engine::Ref<CS_People> CS_Gamemanager::LiveAt(ListType type, std::int32_t& i) {
    PeopleList& list = List(type);
    if (i < 0 || i >= static_cast<std::int32_t>(list.size())) return {};
    // A copy, not a reference into the list: the erase in RemoveFromList would otherwise shift
    // another passenger under the name.
    Engine::Ref<CS_People> person = list[static_cast<std::size_t>(i)];
    if (person) return person;
    // Destroyed without leaving its list: it goes now; its successor moves into this index and is
    // handled next frame, as after any removal during a walk.
    RemoveFromList(person, list, type);
    return {};
}

void CS_Gamemanager::AddToCheckIn(const Engine::Ref<CS_People>& p) {
    RemoveFromList(p, ListType::WAITING);
    AddToList(p, ListType::CHECKIN);
}

// Moves a passenger from security into the departure queue, or answers false when the start of the
// queue is still occupied; the caller then has to try again later. The passenger is changed only
// when the answer is true.
bool CS_Gamemanager::SwitchToDeparture(const Engine::Ref<CS_People>& p) {
    if (!p) return false;
    // The last live passenger of the queue decides; one destroyed meanwhile holds no place.
    for (auto it = PeopleAtDeparture.rbegin(); it != PeopleAtDeparture.rend(); ++it) {
        if (!*it) continue;
        // Newcomers are placed at position 0, so the last one must have moved on by more than 0.5.
        // At 0.4 the answer is false, at 0.6 the newcomer may join.
        if ((*it)->GetPosition() <= 0.5f) return false;
        break;
    }
    // Past the detector a passenger is in METALDETECTOR and CHECKIN at once, so both entries have
    // to go.
    RemoveFromList(p, ListType::METALDETECTOR);
    RemoveFromList(p, ListType::CHECKIN);
    AddToList(p, ListType::DEPARTURE);
    p->SetPath(DeparturePath);
    p->SetPosition(0.0f);
    p->SetDollySpeed(fDollySpeed);
    p->SetToDeparture();
    return true;
}

void CS_Gamemanager::AddToPassport(const Engine::Ref<CS_People>& p) {
    // A passenger can come here from either list; removing it from the one it is not in does
    // nothing.
    RemoveFromList(p, ListType::ARRIVALS);
    RemoveFromList(p, ListType::OFFPLANE);
    if (p) p->SetDollySpeed(fDollySpeed);
    AddToList(p, ListType::PASSPORT);
}

void CS_Gamemanager::SetToArrivals(const Engine::Ref<CS_People>& p) {
    RemoveFromList(p, ListType::OFFPLANE);
    if (p) p->SetDollySpeed(fDollySpeed);
    AddToList(p, ListType::ARRIVALS);
}

void CS_Gamemanager::SetToCarousel(const Engine::Ref<CS_People>& p) {
    RemoveFromList(p, ListType::PASSPORT);
    // Throws for a null passenger, so the calls on p below are not reached with one.
    AddToList(p, ListType::CAROUSEL);
    p->SetToCarousel();
    p->SetAgentSpeed(fCarouselPeopleSpeed);
    const Points point = carousel ? carousel->GetAPickUpPoint() : Points{};
    // Without a free point it waits in CAROUSEL; the carousel stage gives it the next one that frees up.
    if (point.transform) p->SetTarget(point);
    else Warn("The carousel has no free pick-up point for " + p->sceneObject()->name() + " yet", this);
}

void CS_Gamemanager::SetToBusPeople(const Engine::Ref<CS_People>& p) {
    RemoveFromList(p, ListType::EXITING);
    AddToList(p, ListType::BUS);
}

// Only adds. An entry in CAROUSEL stays until RemovePersonFromCarousel takes it out.
void CS_Gamemanager::SetToExiting(const Engine::Ref<CS_People>& p) { AddToList(p, ListType::EXITING); }

void CS_Gamemanager::RemoveFromDeparture(const Engine::Ref<CS_People>& p) {
    // Covers both sides of the gate, as DepartureStage moves a boarding passenger from DEPARTURE
    // to TOPLANE.
    RemoveFromList(p, ListType::DEPARTURE);
    RemoveFromList(p, ListType::TOPLANE);
}

void CS_Gamemanager::RemoveFromWaiting(const Engine::Ref<CS_People>& p) { RemoveFromList(p, ListType::WAITING); }

void CS_Gamemanager::RemovePersonFromCarousel(const Engine::Ref<CS_People>& p) { RemoveFromList(p, ListType::CAROUSEL); }

void CS_Gamemanager::RemoveFromToBus(const Engine::Ref<CS_People>& p) {
    TallySeated(p);
    RemoveFromList(p, ListType::BUS);
}

void CS_Gamemanager::RemoveFromExit(const Engine::Ref<CS_People>& p) { RemoveFromList(p, ListType::EXITING); }

// ---- Queries ----

bool CS_Gamemanager::IsDepartSpace() const {
    // Passengers past the detector are counted before they join the queue: 5 in the queue and 2
    // walking make 7. Without them too many could be let through at once. SecurityStage recounts
    // the walking ones each frame.
    return iListCount[static_cast<std::size_t>(ListType::DEPARTURE)] + iPeopleWalkingToDeparture < c_iMaxAtDepart;
}

bool CS_Gamemanager::SpaceAtCarousel() const {
    // Without a carousel there is no space, so the answer is false.
    return carousel && iListCount[static_cast<std::size_t>(ListType::CAROUSEL)] < carousel->iMaxPeople;
}

std::int32_t CS_Gamemanager::GetPeopleAtPlane() const {
    return iListCount[static_cast<std::size_t>(ListType::OFFPLANE)] + (plane ? plane->iPeopleOnBoard : 0);
}

std::int32_t CS_Gamemanager::GetArrivalPosition(const Engine::Ref<CS_People>& p) const {
    // The index counts from 0 in order of entry, and -1 means the passenger is not in the list.
    const auto found = std::find(PeopleOffPlane.begin(), PeopleOffPlane.end(), p);
    return found == PeopleOffPlane.end() ? -1 : static_cast<std::int32_t>(found - PeopleOffPlane.begin());
}

std::int32_t CS_Gamemanager::GetPeopleAtArrivals() const { return iListCount[static_cast<std::size_t>(ListType::ARRIVALS)]; }

bool CS_Gamemanager::IsCheckInSpeed() const { return SpeedFlag(kCheckInKey); }

bool CS_Gamemanager::BusSectionCanUnlock() {
    // Goes through GetIdleManager, which may search the scene, so the camera can ask this before a
    // manager has been handed over. With none found the section stays closed.
    const Engine::Ref<IdleGameManager> manager = GetIdleManager();
    return manager && manager->Level() >= iMinUnlockBusLevel;
}

Engine::Ref<Engine::Transform> CS_Gamemanager::GetExitPoint() const {
    std::vector<Engine::Ref<Engine::Transform>> live;
    for (const Engine::Ref<Engine::Transform>& point : ExitPoints)
        if (point) live.push_back(point);
    if (live.empty()) return {};
    return live[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(live.size())))];
}

std::int32_t CS_Gamemanager::GetSpawnNumber(const Engine::Ref<Engine::Transform>& point) const {
    return carousel ? carousel->GetChildNumber(point) : 0;
}

// ---- Boards, plane and carousel ----

void CS_Gamemanager::UpdateDepartureBoard() {
    if (!DepartureBoard) return;
    // The rows move first, so that the country and seats read below belong to the next flight and
    // not to the one that has just left.
    DepartureBoard->MoveUpRows();
    if (idleManager) {
        idleManager->SetCountry(DepartureBoard->GetCurrentCountry());
        idleManager->SetPlane(DepartureBoard->GetCurrentSeats());
    }
}

void CS_Gamemanager::UpdateArrivalBoard() {
    if (bLeftSideUnlocked && ArrivalBoard) ArrivalBoard->MoveUpRows();
}

void CS_Gamemanager::SetDeparturesTo(STATUS status) {
    if (DepartureBoard) DepartureBoard->SetTo(status);
}

void CS_Gamemanager::SetArrivalsTo(STATUS status) {
    if (ArrivalBoard) ArrivalBoard->SetTo(status);
}

void CS_Gamemanager::TakeFromPlane() {
    if (plane) plane->TakeOffAPerson();
}

void CS_Gamemanager::UpgradePlane(bool b) {
    // False does not withdraw an upgrade already requested; it leaves the plane's flag alone.
    if (b && plane) plane->bUpgradePlane = true;
}

void CS_Gamemanager::RemoveBag(const Engine::Ref<CS_Bag>& bag) {
    if (carousel) carousel->RemoveBag(bag);
}

void CS_Gamemanager::FreePickUpPoint(const Engine::Ref<Engine::Transform>& point) {
    if (carousel) carousel->SetFreePoint(point);
}

// Moves the passengers at the carousel over to the pick-up points of another carousel stage, each
// keeping its number. An index outside the upgrades or an empty stage changes nothing, and a
// passenger whose number has no point there keeps its old target.
void CS_Gamemanager::ChangePickUpPositions(std::int32_t model) {
    if (!carousel || model < 0 || model >= static_cast<std::int32_t>(carousel->Upgrades.size())) return;
    const Engine::Ref<CS_CarouselUpgrade> stage = carousel->Upgrades[static_cast<std::size_t>(model)];
    if (!stage) return;
    for (std::int32_t i = 0; i < iListCount[static_cast<std::size_t>(ListType::CAROUSEL)]; ++i) {
        const Engine::Ref<CS_People> p = LiveAt(ListType::CAROUSEL, i);
        if (!p) continue;
        const std::int32_t number = p->GetPickUpNumber();
        const Points next = stage->GetPickUpPoint(number);
        if (!next.transform) continue;
        stage->SetPointToTaken(next.transform);
        // Asked before the new target is set, because the question is whether the passenger has
        // arrived at its old point.
        const bool standing = p->IsAtPickUp();
        p->SetTarget(next);
        p->SetPickUpNumber(number);
        // Only passengers already standing are placed on the new point at once; those still
        // walking just get the new target.
        if (standing) p->transform()->SetPositionAndRotation(next.transform->position(), next.transform->rotation());
    }
}

// ---- Pools ----

void CS_Gamemanager::CreatePool(const Engine::Ref<Engine::Object>& objectTemplate, std::int32_t size, const Engine::Ref<Engine::Transform>& parent) {
    const Engine::Ref<PoolManager> pools = PoolManager::poolManager();
    if (!pools) {
        Warn("The scene has no pool manager; no pool is made", this);
        return;
    }
    pools->CreatePool(objectTemplate, size, parent);
}

// ---- Stage speed-ups ----

CS_Gamemanager::StageSpeed CS_Gamemanager::KeylessSpeed() const { return {bAirportSpeedUp, fAirportSpeedModifier}; }

CS_Gamemanager::StageSpeed CS_Gamemanager::SpeedOf(const char* key) const {
    // The airport-wide boost overrides the stage's own, flag and multiplier alike.
    if (bAirportSpeedUp) return {true, fAirportSpeedModifier};
    StageSpeed speed;
    if (!idleManager) return speed;
    // Flag and factor are looked up separately, and find does not insert missing keys. Whatever is
    // missing keeps the default of StageSpeed.
    if (const auto flag = idleManager->SpeedUp.find(key); flag != idleManager->SpeedUp.end()) speed.on = flag->second;
    if (const auto factor = idleManager->SpeedUpMultiplier.find(key); factor != idleManager->SpeedUpMultiplier.end())
        speed.multiplier = factor->second;
    return speed;
}

bool CS_Gamemanager::SpeedFlag(const char* key) const { return SpeedOf(key).on; }

// ---- The stage pass ----

void CS_Gamemanager::FrameStep() {
    // The order of the stages is part of the logic. DepartureStage moves passengers into TOPLANE
    // before ToPlaneStage walks that list, and OffPlaneStage must follow ArrivalsStage because it
    // can shut the arrivals door that the other has just opened.
    Behaviour::FrameStep();
    BoardSetUp();
    SecurityStage();
    DepartureStage();
    ArrivalsStage();
    OffPlaneStage();
    PassportStage();
    ToPlaneStage();
    CarouselStage();
    if (bUsingBusSide) BusStage();
    WaitingHallStage();
}

void CS_Gamemanager::BoardSetUp() {
    // Tried each frame until countries and planes are available, then done once; bCheckOnce blocks
    // further set-ups.
    if (bCheckOnce || !idleManager || !idleManager->CountriesAndPlanesAvailable()) return;
    if (DepartureBoard) DepartureBoard->SetUpBoard();
    if (ArrivalBoard) ArrivalBoard->SetUpBoard();
    if (plane) plane->Initialise();
    bCheckOnce = true;
    if (!bFirstTime) SetUpDepartures();
}

void CS_Gamemanager::SecurityStage() {
    // Counted from zero each frame. SecurityStage fills it while walking the list, and
    // IsDepartSpace reads it.
    iPeopleWalkingToDeparture = 0;
    const StageSpeed speed = SpeedOf(kCheckInKey);
    for (std::int32_t i = 0; i < iListCount[static_cast<std::size_t>(ListType::CHECKIN)]; ++i) {
        const Engine::Ref<CS_People> p = LiveAt(ListType::CHECKIN, i);
        if (!p) continue;
        const Engine::Ref<CheckInService> lane = p->checkInService;
        if (lane) {
            const float x = p->GetPosition();
            const std::int32_t c = lane->iMaxPeople;
            // The belt: small lanes hand the bag over earlier, so the bag lands further along the belt.
            const float dropAt = c <= 4 ? fBagDropOffPosition + (1.0f - 0.15f * static_cast<float>(c)) : fBagDropOffPosition;
            if (x >= dropAt && p->HasABag()) {
                // For c = 2 n is 1 and the bag starts at 0.85, for c = 4 n is 3 and it starts at
                // 0.55, for c = 6 it starts at 0.1. From 7 on the result would be negative and is
                // held at 0.
                const std::int32_t n = c >= 2 && c <= 4 ? c - 1 : c;
                p->CheckInBag(std::max(0.0f, 1.0f - 0.15f * static_cast<float>(n)));
            }
            if (!p->BeenThroughMetalDetector()) {
                // The flag is set in one frame and the branch below can run in a later one at the
                // earliest, so a passenger is never flagged and listed in the same pass.
                if (x >= fMetalDetectorPosition) p->SetMetalDetector(true);
            } else if (x > fMetalDetectorPosition) {
                // Repeats each frame and relies on AddToList ignoring duplicates. The passenger
                // also stays in CHECKIN, which is what keeps this loop counting it until
                // SwitchToDeparture succeeds.
                AddToList(p, ListType::METALDETECTOR);
                ++iPeopleWalkingToDeparture;
            }
            // Up to the detector passengers keep their distance along the lane's own path. Beyond
            // it those from different lanes mix, so the spacing is checked against the
            // METALDETECTOR list instead.
            if (x <= fMetalDetectorPosition) CheckOnDistance(PeopleInCheckIn, p, lane->QueuePath);
            else CheckOnDistanceWorld(PeopleThroughMetalDetector, p);
        }
        p->SpeedUp(speed.on, speed.multiplier);
    }
    if (CheckInSystem) CheckInSystem->MakeGirlsDance(speed.on);
}

void CS_Gamemanager::DepartureStage() {
    const float E = fEndOfDepartueQueue;
    const StageSpeed speed = SpeedOf(kDepartureKey);
    // Read once for the whole walk, so a gate that closes part-way through does not stop the
    // passengers still to be handled in this pass.
    const bool gateOpen = bCanBoard && !bCloseGate;
    for (std::int32_t i = 0; i < iListCount[static_cast<std::size_t>(ListType::DEPARTURE)]; ++i) {
        const Engine::Ref<CS_People> p = LiveAt(ListType::DEPARTURE, i);
        if (!p) continue;
        const float x = p->GetPosition();
        CheckOnDistance(PeopleAtDeparture, p);
        bool mayBoard = false;
        if (gateOpen && plane) {
            if (x >= E && plane->iPeopleBoarding < plane->iSeats && !plane->bTimesUp) {
                // The flag makes the plane count each passenger once, however many frames it is
                // handled in.
                if (!p->bAddedToQueue) {
                    p->bAddedToQueue = true;
                    plane->AddPersonBoarding();
                }
                mayBoard = true;
            } else if (plane->iPeopleBoarding == plane->iSeats && p->bAddedToQueue) {
                mayBoard = true;
            }
        }
        if (mayBoard) {
            SetDeparturesTo(STATUS::Boarding);
            p->SetDollySpeed(fDollySpeed);
            p->SetToBoarding();
            // Into the plane first, then the gate check: a passenger that crossed both thresholds in
            // one frame still leaves the departure queue.
            if (x >= E) {
                // The list shrinks during the walk, so the next passenger moves into this index
                // and is handled in the next frame.
                RemoveFromList(p, ListType::DEPARTURE);
                AddToList(p, ListType::TOPLANE);
                plane->AddToTotalPeople();
                p->SetDollySpeed(fDollyPlaneSpeed);
            }
            if (x >= E + 1.0f &&
                ((plane->iPeopleBoarding == plane->iSeats && plane->iPeopleTotalWalkingTo == plane->iPeopleBoarding) || plane->bTimesUp)) {
                SetDoor(iDepOpenHash, "DepOpen", false);
                bCloseGate = true;
            }
        } else if (x >= E) {
            // Holds a passenger that may not board at the end of the queue, so the ones behind it
            // close up instead of walking through the gate.
            p->SetDollySpeed(0.0f);
        }
        p->SpeedUp(speed.on, speed.multiplier);
    }
    // Set only on a change, by comparing with the animator's current value first.
    if (GateGirl && GateGirl->GetBool("SecurityRV") != speed.on) GateGirl->SetBool("SecurityRV", speed.on);
    if (GateAnimator && GateAnimator->GetBool("TicketRV_02") != speed.on) GateAnimator->SetBool("TicketRV_02", speed.on);
    if (!plane) return;
    // The gate cycle. AtAirport is asked only where this order reaches it: it has effects of its own.
    const std::int32_t P = iListCount[static_cast<std::size_t>(ListType::TOPLANE)];
    const std::int32_t S = plane->iSeats, B = plane->iPeopleBoarding;
    const bool T = plane->bTimesUp;
    // Take-off needs an empty TOPLANE list, and then either a full plane with the gate shut and
    // the plane standing at the airport, or an expired timer while boarding is allowed.
    if (P == 0 && ((B == S && bCanBoard && bCloseGate && !plane->TakingOff() && plane->AtAirport()) || (bCanBoard && T))) {
        plane->TakeOff();
        // Both cases above require bCanBoard, so clearing it keeps the take-off from repeating in
        // the next frame.
        bCanBoard = false;
        SetDoor(iDepOpenHash, "DepOpen", false);
        UpdateDepartureBoard();
        bCloseGate = true;
    } else if (plane->iPeopleOnBoard == 0 && plane->AtAirport() && P == 0) {
        bCanBoard = true;
        SetDoor(iDepOpenHash, "DepOpen", true);
        bCloseGate = false;
        plane->StartTimer();
        // Compares for equality: with 10 seats exactly 10 passengers in the queue turn the plane
        // gold, 9 or 11 do not.
        if (iListCount[static_cast<std::size_t>(ListType::DEPARTURE)] == S) plane->SetToGold();
        SetDeparturesTo(STATUS::Boarding);
    } else if (plane->AtAirport() && P == 0) {
        SetDeparturesTo(STATUS::Delayed);
    }
}

void CS_Gamemanager::ArrivalsStage() {
    if (!bLeftSideUnlocked) return;
    // An empty hall lets the next group in, but only for the moment: if nobody is coming off the
    // plane either, OffPlaneStage shuts the door again in the same frame. While the list has
    // passengers the door keeps its state.
    if (PeopleAtArrivals.empty()) {
        bCanEnter = true;
        SetDoor(iArrOpenHash, "ArrOpen", true);
        return;
    }
    const StageSpeed speed = KeylessSpeed();
    for (std::int32_t i = 0; i < iListCount[static_cast<std::size_t>(ListType::ARRIVALS)]; ++i) {
        const Engine::Ref<CS_People> p = LiveAt(ListType::ARRIVALS, i);
        if (!p) continue;
        CheckOnDistance(PeopleAtArrivals, p);
        p->SpeedUp(speed.on, speed.multiplier);
    }
}

void CS_Gamemanager::OffPlaneStage() {
    // Nobody is left to come in, so the door shuts and spawning is allowed again. This overrides
    // the opening made by ArrivalsStage.
    if (PeopleOffPlane.empty()) {
        bCanEnter = false;
        SetDoor(iArrOpenHash, "ArrOpen", false);
        bCanSpawn = true;
        return;
    }
    const StageSpeed speed = KeylessSpeed();
    for (std::int32_t i = 0; i < iListCount[static_cast<std::size_t>(ListType::OFFPLANE)]; ++i) {
        const Engine::Ref<CS_People> p = LiveAt(ListType::OFFPLANE, i);
        if (!p) continue;
        CheckOnDistance(PeopleOffPlane, p);
        p->SpeedUp(speed.on, speed.multiplier);
    }
}

void CS_Gamemanager::PassportStage() {
    const StageSpeed speed = SpeedOf(kPassportKey);
    const Engine::Ref<PassportPaths> thirdBooth = PassportSystem ? PassportSystem->GetPassport(2) : Engine::Ref<PassportPaths>();
    for (std::int32_t i = 0; i < iListCount[static_cast<std::size_t>(ListType::PASSPORT)]; ++i) {
        const Engine::Ref<CS_People> p = LiveAt(ListType::PASSPORT, i);
        if (!p) continue;
        const Engine::Ref<Engine::SplinePath> path = p->GetPath();
        CheckOnDistance(PeopleAtPassPort, p, path);
        // Paths are compared by identity, so sharing the booth's queue path is what counts as
        // being in its queue.
        const bool onThirdBooth = thirdBooth && path == thirdBooth->QueuePath;
        // A choice only makes sense with at least two open paths. Passengers already bound for the
        // third booth and those that have chosen are left alone, so nobody switches back and
        // forth.
        if (iPassportPathsAvailable > 1 && p->CanChangePaths() && !onThirdBooth && !p->HasChosenBooth()) MakeAChoice(p);
        p->SpeedUp(speed.on, speed.multiplier);
    }
    if (PassportSystem) PassportSystem->MakeGirlsDance(speed.on);
}

void CS_Gamemanager::ToPlaneStage() {
    const float E = fEndOfDepartueQueue;
    const StageSpeed speed = SpeedOf(kDepartureKey);
    for (std::int32_t i = 0; i < iListCount[static_cast<std::size_t>(ListType::TOPLANE)]; ++i) {
        const Engine::Ref<CS_People> p = LiveAt(ListType::TOPLANE, i);
        if (!p) continue;
        CheckOnDistance(PeopleToPlane, p);
        // Passengers change lists at E, so most reach E + 1 while in this list and the closing
        // test of DepartureStage has to be made here as well. Checking bCloseGate first shuts the
        // door once only.
        if (!bCloseGate && plane && p->GetPosition() >= E + 1.0f &&
            ((plane->iPeopleBoarding == plane->iSeats && plane->iPeopleTotalWalkingTo == plane->iPeopleBoarding) || plane->bTimesUp)) {
            SetDoor(iDepOpenHash, "DepOpen", false);
            bCloseGate = true;
        }
        p->SpeedUp(speed.on, speed.multiplier);
    }
}

void CS_Gamemanager::CarouselStage() {
    const StageSpeed speed = SpeedOf(kCarouselKey);
    // Both lists share the carousel's boost, so a passenger does not change pace on the way out.
    for (const ListType type : {ListType::CAROUSEL, ListType::EXITING}) {
        for (std::int32_t i = 0; i < iListCount[static_cast<std::size_t>(type)]; ++i) {
            const Engine::Ref<CS_People> p = LiveAt(type, i);
            if (!p) continue;
            // A passenger that found no free pick-up point asks again until one frees up.
            if (type == ListType::CAROUSEL && !p->point && carousel) {
                const Points point = carousel->GetAPickUpPoint();
                if (point.transform) p->SetTarget(point);
            }
            p->SpeedUp(speed.on, speed.multiplier);
        }
    }
    if (carousel) carousel->SpeedUp(speed.on);
}

void CS_Gamemanager::BusStage() {
    const StageSpeed speed = SpeedOf(kBusKey);
    for (std::int32_t i = 0; i < iListCount[static_cast<std::size_t>(ListType::BUS)]; ++i) {
        const Engine::Ref<CS_People> p = LiveAt(ListType::BUS, i);
        if (!p) continue;
        // Spacing is kept per path, as passengers in this list may be on different ones.
        CheckOnDistance(PeopleAtBus, p, p->GetPath());
        p->SpeedUp(speed.on, speed.multiplier);
    }
    if (BusSystem) BusSystem->Dance(speed.on);
}

void CS_Gamemanager::WaitingHallStage() {
    if (PeopleWaiting.empty()) return;
    // One lane is drawn per frame and at most one passenger sent to it. The next frame draws
    // again, by which time the longer queue counts.
    if (const Engine::Ref<CheckInService> lane = RandomCheckInWithQueueSpace()) {
        for (std::int32_t i = 0; i < iListCount[static_cast<std::size_t>(ListType::WAITING)]; ++i) {
            const Engine::Ref<CS_People> p = LiveAt(ListType::WAITING, i);
            // Passengers already on their way stay in WAITING until AddToCheckIn, so they have to
            // be skipped here or they would be queued twice.
            if (!p || p->IsLeaving() || p->GoingToCheckIn()) continue;
            p->SetGoingToCheckIn(lane);
            lane->AddPersonToQueue(p);
            p->SetDollySpeed(fDollySpeed);
            p->SetMetalDetectorPosition(fMetalDetectorPosition);
            break;
        }
    }
    const StageSpeed speed = KeylessSpeed();
    // A second walk, since the first stops at the passenger it sends off while the boost applies
    // to the whole hall.
    for (std::int32_t i = 0; i < iListCount[static_cast<std::size_t>(ListType::WAITING)]; ++i) {
        const Engine::Ref<CS_People> p = LiveAt(ListType::WAITING, i);
        if (p) p->SpeedUp(speed.on, speed.multiplier);
    }
}

} // namespace Game
