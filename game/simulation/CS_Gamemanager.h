#pragma once
// The airport director: one scene behaviour of the asset scene, reached by every station, vehicle,
// board, passenger and menu through Instance. It keeps every passenger in one of eleven lists by
// stage and runs the stage pass every frame:
//
//   1 board set-up (once)   2 security   3 departure and the gate   4 arrivals   5 off-plane
//   6 passport   7 to-plane   8 carousel   9 bus (while the bus side is in use)   10 waiting hall
//
// Life: created disabled (no pass, Interactables inactive); the game idle manager hands itself over
// (SetIdleManager), sets the left section's level and calls Initialise, which enables the pass and
// starts the start routine (WaitAFewFramesIntialise) that decides first run or returning player.
//
// Lists change only through AddToList and RemoveFromList, which keep iListCount[t] equal to the
// length of list t. A stage walks its list by index while the index is below the count, re-reading
// the count after each passenger, so a passenger removed during the walk lets its successor into its
// index, and that one is handled on the next frame. A passenger destroyed from outside reads as none:
// a stage that meets one takes it out of the list (through RemoveFromList) and goes on.
//
// The stage pass runs in the director's frame step; passengers run theirs in no fixed order against
// it, which is why every decision here reads the state afresh each frame rather than caching it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace Engine {
class Animator;
class Camera;
class Object;
class SceneObject;
class SceneObjectTemplate;
class SplinePath;
class Transform;
class Value;
} // namespace Engine

namespace Engine::UI {
class Canvas;
} // namespace Engine::UI

namespace Kestrune {
class SaveGameManager;
} // namespace Kestrune

namespace Template {
class MetaDataStorageIdleHardCurrencyItem;
} // namespace Template

namespace Game {

class CS_Bag;
class CS_Board;
class CS_Cam;
class CS_BusService;
class CS_BusSystem;
class CS_Carousel;
class CS_CheckIn;
class CS_PassportOffice;
class CS_People;
class CS_Plane;
class CheckInService;
class IdleGameManager;
class PassportPaths;

/// A flight's status on a board.
enum class STATUS : std::int32_t;
/// A station area (GameEnumerations.h).
enum class Area : std::int32_t;

/// Indexes the passenger lists and their counts.
enum class ListType : std::int32_t {
    CHECKIN = 0,
    DEPARTURE = 1,
    PASSPORT = 2,
    ARRIVALS = 3,
    OFFPLANE = 4,
    TOPLANE = 5,
    CAROUSEL = 6,
    METALDETECTOR = 7,
    WAITING = 8,
    BUS = 9,
    EXITING = 10,
};

/// The number of passenger lists.
inline constexpr std::int32_t ListTypeCount = 11;

std::string ToString(ListType value);

/// The airport director (see the top of this header).
class CS_Gamemanager : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_Gamemanager, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_Gamemanager>& builder);

public:
    using PeopleList = std::vector<Engine::Ref<CS_People>>;

    // ---- Named constants ----
    static constexpr float c_fStartDollySpeed = 1.2f;
    static constexpr float c_fStartCarouselPeopleSpeed = 6.0f;
    static constexpr float c_fStartTimeBetweenSpawn = 2.0f;
    static constexpr float c_fStartCarouselAgentSpeed = 4.5f;
    static constexpr std::int32_t c_iMaxAtDepart = 38;
    static constexpr float c_fStartTimeAtPassport = 3.0f;
    static constexpr std::int32_t c_iMaxPeopleWaiting = 30;
    static constexpr float c_fStartCamPos = 20.0f;

    // ---- Fields, in declaration order ----
    Engine::Ref<IdleGameManager> idleManager;
    /// One per world; only the current world's is active.
    std::vector<Engine::Ref<Engine::SceneObject>> Environments;
    /// Parent of the tappable ambient objects; inactive until Initialise.
    Engine::Ref<Engine::SceneObject> Interactables;
    Engine::Ref<Engine::Transform> peopleParent;
    /// Parent of the coin labels.
    Engine::Ref<Engine::UI::Canvas> UICanvas;
    Engine::Ref<CS_Plane> plane;
    std::vector<Engine::Ref<Engine::Transform>> ExitPoints;
    Engine::Ref<Engine::Transform> AwayFromBusStationPoint;
    Engine::Ref<CS_CheckIn> CheckInSystem;
    Engine::Ref<CS_PassportOffice> PassportSystem;
    Engine::Ref<CS_BusSystem> BusSystem;
    Engine::Ref<CS_Board> DepartureBoard;
    Engine::Ref<CS_Board> ArrivalBoard;
    /// Bools "DepOpen" (departure gate) and "ArrOpen" (arrival door).
    Engine::Ref<Engine::Animator> DoorAnim;
    /// Points in the waiting hall.
    std::vector<Engine::Ref<Engine::Transform>> NavPositions;
    /// Bool "LightingOn"; playback speed 0.5 while the left section is locked, 20 once open.
    Engine::Ref<Engine::Animator> LeftSectionUnlock;
    Engine::Ref<Engine::SceneObject> LeftSectionUnlockText;
    Engine::Ref<Engine::SceneObject> BusSectionUnlockText;
    /// Bool "SecurityRV".
    Engine::Ref<Engine::Animator> GateGirl;
    /// Bool "TicketRV_02".
    Engine::Ref<Engine::Animator> GateAnimator;
    std::vector<Engine::Ref<Engine::SceneObjectTemplate>> personArchetype;
    std::vector<Engine::Ref<Engine::SceneObjectTemplate>> bagArchetypes;
    Engine::Ref<Engine::SceneObjectTemplate> coinArchetype;
    /// Colour-matched bag pick-up.
    bool UseColours = false;
    Engine::Ref<CS_Carousel> carousel;
    /// From the security exit through the gate into the plane.
    Engine::Ref<Engine::SplinePath> DeparturePath;
    /// Path position of the metal detector on every security queue path.
    float fMetalDetectorPosition = 5.0f;
    /// Path position of the bag belt on every security queue path.
    float fBagDropOffPosition = 4.0f;
    /// From the plane's door down the stairs.
    Engine::Ref<Engine::SplinePath> ArrivalPath;
    /// Path position of the gate on DeparturePath (spelled so).
    float fEndOfDepartueQueue = 0.0f;
    /// The gem multiplier "planespeed".
    double dCurrentPlaneModifier = 1.0;
    /// The security hall's capacity.
    std::int32_t iMaxPeopleAtCheckIn = 6;
    /// Queue gap.
    float fMinDistBetweenPeople = 0.3f;
    /// Walking speed of passengers on the navigation mesh.
    float fCarouselPeopleSpeed = 6.0f;
    /// Path speed of passengers.
    float fDollySpeed = 1.2f;
    /// Path speed into and out of the plane.
    float fDollyPlaneSpeed = 1.2f;
    /// Mean spawn interval, seconds.
    float fTimeBetweenSpawn = 2.0f;
    /// The departure gate is open for boarding.
    bool bCanBoard = false;
    /// Arriving passengers may come down the stairs.
    bool bCanEnter = false;
    /// A new plane may let its passengers off.
    bool bCanSpawn = false;
    /// Levels (counted from 0) at which the left and bus sections open.
    std::int32_t iMinUnlockLeftLevel = 4;
    std::int32_t iMinUnlockBusLevel = 4;
    /// Unlocked lanes in unlock order.
    std::vector<Engine::Ref<CheckInService>> AvailableCheckInPaths;
    std::vector<Engine::Ref<CS_BusService>> AvailableBusPaths;
    std::vector<Engine::Ref<PassportPaths>> AvailablePassportPaths;
    // The eleven passenger lists, made by SetLists.
    PeopleList PeopleInCheckIn;
    PeopleList PeopleAtDeparture;
    PeopleList PeopleAtPassPort;
    PeopleList PeopleAtArrivals;
    PeopleList PeopleOffPlane;
    PeopleList PeopleToPlane;
    PeopleList PeopleAtCarousel;
    PeopleList PeopleThroughMetalDetector;
    PeopleList PeopleWaiting;
    PeopleList PeopleAtBus;
    PeopleList PeopleExiting;
    /// The length of each list, indexed by ListType.
    std::array<std::int32_t, ListTypeCount> iListCount{};
    /// Lengths of the three lane lists.
    std::int32_t iBusPathAvailable = 0;
    std::int32_t iCheckInPathsAvailable = 0;
    std::int32_t iPassportPathsAvailable = 0;
    /// The main camera, taken in Initialise.
    Engine::Ref<Engine::Camera> cam;
    /// Passengers past a metal detector, counted afresh by every security stage.
    std::int32_t iPeopleWalkingToDeparture = 0;
    /// The gate has been closed for this plane.
    bool bCloseGate = true;
    bool bLeftSideUnlocked = false;
    /// The bus side is in use (Initialise sets it).
    bool bUsingBusSide = false;
    std::string sWalkSpeed = "walkspeed";
    std::string sPlaneSpeed = "planespeed";
    std::string sBagValue = "baggagevalue";
    /// Cleared when the start routine finds a returning player.
    bool bFirstTime = true;
    /// The boards are set up.
    bool bCheckOnce = false;
    /// Free capacity levels of the first lanes.
    std::int32_t iStartCheckInLevel = 2;
    std::int32_t iStartPassportLevel = 2;
    /// A picked-up bag earns money.
    bool bCanPayForBag = false;
    /// The gem multiplier "baggagevalue".
    double dBagValue = 0.0;
    /// The airport-wide speed-up is on.
    bool bAirportSpeedUp = false;
    float fAirportSpeedModifier = 2.0f;
    // Hashes of the door, gate and section animator parameters, taken in Initialise.
    std::int32_t iDepOpenHash = 0;
    std::int32_t iArrOpenHash = 0;
    std::int32_t iTicketRVHash = 0;
    std::int32_t iSecurityRVHash = 0;
    std::int32_t iLightingOnHash = 0;
    /// Walk multiplier x plane multiplier.
    double dPeopleSpeedPlaneMultiplier = 1.0;
    /// Sum of the capacities of the available security lanes.
    std::int32_t iPeople = 0;
    bool bBusSideUnlocked = false;

    // ---- Static members ----
    static Engine::Ref<CS_Gamemanager> Instance();
    static void SetInstance(const Engine::Ref<CS_Gamemanager>& value);
    /// The money suffixes, "K" to "RR".
    static const std::array<std::string, 22> StringSuffixes;

    /// The idle manager's save store. InvalidOperationException without an idle manager.
    Kestrune::SaveGameManager& SaveGameManager() const;

    // ---- Life cycle ----
    /// Sets up the airport and enables the stage pass (see the top of this header).
    /// InvalidOperationException, changing nothing, when no idle manager was handed over.
    void Initialise();
    void SetIdleManager(const Engine::Ref<IdleGameManager>& manager);
    /// The handed-over idle manager; when empty or destroyed, the first one in the scene (kept then).
    Engine::Ref<IdleGameManager> GetIdleManager();
    /// Store level - 1.
    void SetUnlockLeftLevel(std::int32_t level);
    void SetUnlockBusLevel(std::int32_t level);
    /// Only the world's environment active. A world outside Environments leaves all inactive (logged).
    void SetEnvironment(std::int32_t world);
    /// Makes the eleven lists empty (with their counts) and initialises the stations.
    void SetLists();

    // ---- Lists ----
    /// The list of a type. ArgumentOutOfRangeException for a value outside ListType.
    PeopleList& List(ListType type);
    const PeopleList& List(ListType type) const;
    /// Appends the passenger and counts it, unless the list holds it already. ArgumentNullException
    /// for an empty passenger; ArgumentException when the list is not the type's list.
    void AddToList(const Engine::Ref<CS_People>& person, PeopleList& list, ListType type);
    /// Removes the passenger and uncounts it, when the list holds it. A destroyed passenger is found
    /// by identity, so it can be taken out too. ArgumentException when the list is not the type's.
    void RemoveFromList(const Engine::Ref<CS_People>& person, PeopleList& list, ListType type);
    /// Shorthands on the type's own list.
    void AddToList(const Engine::Ref<CS_People>& person, ListType type) { AddToList(person, List(type), type); }
    void RemoveFromList(const Engine::Ref<CS_People>& person, ListType type) { RemoveFromList(person, List(type), type); }
    /// Takes the passenger out of every list (a passenger that is going away).
    void RemoveFromAllLists(const Engine::Ref<CS_People>& person);

    // Transfers.
    void AddToCheckIn(const Engine::Ref<CS_People>& p);
    /// Moves p onto the departure path unless the last passenger there is still within 0.5 of its
    /// start; answers whether it moved (p asks again on a later frame otherwise).
    bool SwitchToDeparture(const Engine::Ref<CS_People>& p);
    void AddToPassport(const Engine::Ref<CS_People>& p);
    void SetToArrivals(const Engine::Ref<CS_People>& p);
    /// PASSPORT -> CAROUSEL and off to a free pick-up point; a passenger for which the carousel has
    /// no free point waits in CAROUSEL (logged) and gets the next one the carousel stage finds free.
    void SetToCarousel(const Engine::Ref<CS_People>& p);
    void SetToBusPeople(const Engine::Ref<CS_People>& p);
    void SetToExiting(const Engine::Ref<CS_People>& p);
    void RemoveFromDeparture(const Engine::Ref<CS_People>& p);
    void RemoveFromWaiting(const Engine::Ref<CS_People>& p);
    void RemovePersonFromCarousel(const Engine::Ref<CS_People>& p);
    void RemoveFromToBus(const Engine::Ref<CS_People>& p);
    void RemoveFromExit(const Engine::Ref<CS_People>& p);

    // ---- Queries ----
    bool IsDepartSpace() const;
    bool SpaceAtCarousel() const;
    std::int32_t GetPeopleAtPlane() const;
    /// -1 when absent.
    std::int32_t GetArrivalPosition(const Engine::Ref<CS_People>& p) const;
    std::int32_t GetPeopleAtArrivals() const;
    bool HasArrivalSpace() const { return bCanEnter; }
    bool IsCheckInSpeed() const;
    bool LeftSectionUnlocked() const { return bLeftSideUnlocked; }
    bool BusSectionUnlocked() const { return bBusSideUnlocked; }
    bool UsingBusSection() const { return bUsingBusSide; }
    bool IfUsingColours() const { return UseColours; }
    bool BusSectionCanUnlock();
    /// A random live exit point; empty when there is none.
    Engine::Ref<Engine::Transform> GetExitPoint() const;
    Engine::Ref<Engine::Transform> GetOffBusStationPoint() const { return AwayFromBusStationPoint; }
    Engine::Ref<CS_Board> GetDepartureBoard() const { return DepartureBoard; }
    Engine::Ref<CS_Board> GetArrivalBoard() const { return ArrivalBoard; }
    std::int32_t GetSpawnNumber(const Engine::Ref<Engine::Transform>& point) const;

    // ---- Boards, plane and carousel ----
    void UpdateDepartureBoard();
    void UpdateArrivalBoard();
    void SetDeparturesTo(STATUS status);
    void SetArrivalsTo(STATUS status);
    void TakeFromPlane();
    void UpgradePlane(bool b);
    void RemoveBag(const Engine::Ref<CS_Bag>& bag);
    void FreePickUpPoint(const Engine::Ref<Engine::Transform>& point);
    /// Moves every carousel passenger to the new model's point of its own pick-up number.
    void ChangePickUpPositions(std::int32_t model);

    // ---- Speeds, speed-ups and sections ----
    /// Path and walking speeds from the gem multipliers.
    void SetPeopleSpeed();
    /// Applies the speeds to every list's passengers.
    void UpdatePeopleSpeed();
    void UpdateListSpeed(PeopleList& list);
    void SetToPlaneSpeed(const Engine::Ref<CS_People>& p);
    void SpeedUplAllAirport(bool b);
    /// Sets a stage key's flag and multiplier; a key the idle manager's tables lack is ignored.
    void SetSpeedUp(const std::string& key, bool b, float multiplier);
    void ResetSpeed();
    /// Opens the left and bus sections when the level allows.
    void CheckHiddenAreas();
    bool UsedBus();
    void CheckForLights();
    void CheckForBus();

    // ---- Money ----
    /// The shared money form (MoneyShortValue).
    static std::string ShortValue(double value);
    void AddCoins(const Engine::Ref<CS_People>& person);
    void BagMoney(const Engine::Ref<CS_People>& person);
    /// A coin label of the whole amount and its credit, without further multipliers.
    void AddCertainCoins(const Engine::Ref<CS_People>& person, double amount);
    void AddBusCoins(const Engine::Ref<CS_People>& person, std::int32_t lane);

    // ---- Pools ----
    void CreatePool(const Engine::Ref<Engine::Object>& objectTemplate, std::int32_t size, const Engine::Ref<Engine::Transform>& parent);
    void CheckOnDepartureQueue() {}

    // ---- The stage pass (public so a test can drive one stage) ----
    void BoardSetUp();
    void SecurityStage();
    void DepartureStage();
    void ArrivalsStage();
    void OffPlaneStage();
    void PassportStage();
    void ToPlaneStage();
    void CarouselStage();
    void BusStage();
    void WaitingHallStage();

    /// The start routine (spelled so).
    Engine::Routine WaitAFewFramesIntialise();

    // ==== Queues, spacing and lane choice (agent) ====
    // Lane lists: a lane is listed once, in unlock order; its place is its index below. Queries on
    // an empty list, or past its end, answer none (empty Ref), and callers skip.
    void AddToAvailablePath(const Engine::Ref<CheckInService>& lane);
    void AddToAvailablePath(const Engine::Ref<PassportPaths>& lane);
    void AddToAvailablePath(const Engine::Ref<CS_BusService>& lane);
    /// iPeople = iMaxPeopleAtCheckIn = the summed capacity of the available security lanes; 1 when
    /// that is not above 0.
    void CheckOnMaxCheckIn();
    /// Path spacing against the nearest passenger of the list at or ahead of the person on the same
    /// path (at an equal position, the one earlier in the list is ahead); both flags false for a
    /// person not in the list or with nobody ahead. Gap max(g0, fCurrSpeed x frame time).
    void CheckOnDistance(const PeopleList& list, const Engine::Ref<CS_People>& person, const Engine::Ref<Engine::SplinePath>& path);
    /// Path spacing against the list neighbour ahead, whatever its path; gap g0, doubled in OFFPLANE.
    void CheckOnDistance(const PeopleList& list, const Engine::Ref<CS_People>& person);
    /// Straight-line spacing against the list neighbour ahead; gap g0.
    void CheckOnDistanceWorld(const PeopleList& list, const Engine::Ref<CS_People>& person);
    Engine::Ref<CheckInService> RandomCheckInWithQueueSpace();
    Engine::Ref<Engine::SplinePath> GetRandomCheckInPath();
    Engine::Ref<PassportPaths> GetPassportPath(std::int32_t i) const;
    Engine::Ref<PassportPaths> GetRandomPassportPath();
    /// The available passport lane of booth number `zone` (its iZone); none when that booth is not open.
    Engine::Ref<PassportPaths> GetPassportPathOfZone(std::int32_t zone) const;
    /// False when a passenger of PASSPORT on lane i's queue path stands at 0.7 or less (true for no lane i).
    bool SpaceInPassportPath(std::int32_t i) const;
    /// False when a passenger of PASSPORT other than `person` on the path stands at 0.5 or less.
    bool IsSpaceOnPath(const Engine::Ref<Engine::SplinePath>& path, const Engine::Ref<CS_People>& person) const;
    bool IsSpaceOnPath(const Engine::Ref<Engine::SplinePath>& path) const;
    bool SpaceInBusPaths() const;
    /// The least full available bus lane (the first when none is below full); none without lanes.
    Engine::Ref<CS_BusService> GetRandomBusPath() const;
    /// The weighted passport lane switch of a passenger near the head of its queue.
    void MakeAChoice(const Engine::Ref<CS_People>& person);
    /// Takes a passenger that is going away out of every list and every lane queue.
    void ForgetPerson(const Engine::Ref<CS_People>& person);


    // ==== Spawning, arrivals and the waiting hall (spawn) ====
    /// The spawn routine: one step each time it resumes (SpawnStep), then the step's wait (a wait of 0
    /// resumes next frame). Runs until the director's routines are stopped or the director is gone.
    Engine::Routine SpawnPerson();
    /// One step of the spawn routine: at most one departing passenger, straight into a security lane
    /// with room or into the hall; answers the wait before the next step in seconds.
    float SpawnStep();
    /// The arrival routine of the landed plane, started by the plane as its own routine; ends after
    /// the plane's passengers, or as soon as the director or the plane is gone.
    Engine::Routine SpawnArrivals();
    /// The returning player's population of the security lanes, passport lanes, waiting hall and
    /// departure queue.
    void SetUpCheckIn();
    void SetUpPassport();
    void SetUpWaiting();
    void SetUpDepartures();
    /// A passenger made from a random entry of personArchetype under peopleParent; empty (logged)
    /// when there is no template or it carries no CS_People.
    Engine::Ref<CS_People> CreatePerson();
    /// Gives the passenger a bag made from a random entry of bagArchetypes; false (logged) when none
    /// can be made.
    bool GiveABag(const Engine::Ref<CS_People>& person);
    /// A spawn wait: uniform in [0.8 T, 1.2 T] for T = fTimeBetweenSpawn (the start value when T is
    /// not a finite number of 0 or more).
    float SpawnInterval() const;
    /// The wait between two arrivals: 1 s at multipliers of exactly 1, else 1 / (plane x 2 x walk and
    /// plane) in single precision, and 1 s when that is not a finite positive wait.
    float ArrivalInterval() const;

    // ==== First run, free upgrades and new-world reset; tap areas (taps) ====
    /// Initialise() on every tap area in the scene, inactive ones included.
    void InitialiseTapAreas();
    /// iStartCheckInLevel free capacity levels on the first available security lane, then
    /// iStartPassportLevel on the first available passport lane; a kind without an available lane
    /// gets none (logged).
    void SetInitialCap();
    /// The first run's opening scene: four passengers at the gate, the first security lane's queue
    /// (SetUpReset) and the waiting hall.
    void SetUpFirstTime();
    /// The new world's opening scene: iStartCheckInLevel - 1 passengers on the first available
    /// security lane (places before the path's start stay empty), then the waiting hall.
    void SetUpReset();
    /// The new-world reset: everything torn down and locked again, the first lanes reopened, the free
    /// levels granted two frames later and spawning resumed once the airport is empty. The gate closes.
    void ResetGame();
    /// Tears down every passenger list (BUS through KillBus), then zeroes all counts.
    void KillAllPeople();
    /// Empties the list from the front, destroying each passenger not destroyed yet.
    void KillAll(PeopleList& list);
    void KillBus();
    /// The carousel drops its bags; at the end of the frame every bag object in the scene goes.
    void KillAllBags();
    /// Two frame ends, then the free levels and the emptiness routine.
    Engine::Routine SetUpFreeUpgrades();
    /// Each frame: once CHECKIN to WAITING are empty (BUS and EXITING do not count), the opening
    /// scene and the spawn routine, then it ends.
    Engine::Routine WhenAllListsAreEmpty();
    /// A passenger of the torn-down airport that is not destroyed yet: AddToList refuses it.
    bool IsTornDown(const Engine::Ref<CS_People>& person) const;
    // ==== end of first run and new-world reset ====
    // ==== The camera controller (camera) ====
    /// The left edge the camera may reach while the bus side is in use.
    static constexpr float kBusSideCamMin = -100.0f;
    /// The controller on the main camera (cam, else the current main camera); empty without one.
    Engine::Ref<CS_Cam> CamController() const;

    // ==== Sections, speeds and upgrade effects (sections) ====
    /// The effect of an upgrade the menu bought for one station area: the carousel's particles for
    /// BAGGAGE; for lane n of the passport, security and bus areas the lane's particles and its new
    /// capacity stage 0.1 s later. NONE, any other value and a lane the station lacks show nothing.
    void Upgrade(Area area);
    /// One product of the current destination credited without a label.
    void AddMoney();
    /// `n` gems credited for `source`.
    void AddGem(const Engine::Ref<Engine::Object>& source, std::int32_t n);

    // ==== Run tally (run) ====
    /// What the airport did, for the executable's closing line: passengers served by each station
    /// and the soft currency its products credited.
    struct RunTally {
        /// Through a metal detector onto the departure path.
        std::int64_t security = 0;
        /// Through a passport booth on to the carousel.
        std::int64_t passport = 0;
        /// Picked up their bag at the carousel.
        std::int64_t carousel = 0;
        /// Seated in a bus.
        std::int64_t bus = 0;
        /// Through the gate into the plane.
        std::int64_t boarded = 0;
        /// The sum of count x value of every product the economy processed since Initialise.
        double currencyEarned = 0.0;
    };
    const RunTally& GetRunTally() const { return runTally_; }
    /// Whether Initialise ran, so the airport was open.
    bool AirportRan() const { return airportRan_; }

protected:
    void CreationStep() override;
    void FrameStep() override;
    void DestructionStep() override;

private:
    /// The speed-up flag and multiplier of a stage key (the airport-wide one wins).
    struct StageSpeed {
        bool on = false;
        float multiplier = 1.0f;
    };
    StageSpeed SpeedOf(const char* key) const;
    StageSpeed KeylessSpeed() const;
    /// Whether the stage key's flag (or the airport-wide one) is on.
    bool SpeedFlag(const char* key) const;
    /// The passenger at index i of the list, or empty after taking a destroyed one out.
    Engine::Ref<CS_People> LiveAt(ListType type, std::int32_t& i);
    /// A gem multiplier of the idle manager; 1 without one.
    double GemMultiplier(const std::string& identifier) const;
    void SetDoor(std::int32_t hash, const char* name, bool value);
    void OnHardCurrencyItemChanged(Engine::Ref<Template::MetaDataStorageIdleHardCurrencyItem> item, std::int32_t level);

    static inline Engine::Ref<CS_Gamemanager> instance_;
    bool subscribedToGems_ = false;

    // ==== First run and new-world reset (taps) ====
    /// The first available security lane's queue, j = 0 .. count - 1 at the detector - (j + 1.5).
    void PlaceOnFirstCheckIn(std::int32_t count);
    /// The nine lists the emptiness routine waits for are empty, after pruning destroyed entries.
    bool OpeningListsEmpty();
    Engine::Routine DestroyBagsAtEndOfFrame();
    /// Passengers torn down by the reset and not destroyed yet (their objects go at the frame's end).
    std::vector<Engine::Ref<CS_People>> tornDown_;
    // ==== end of first run and new-world reset ====

    // ==== Run tally (run) ====
    void StartRunTally();
    void StopRunTally();
    /// Counts a passenger entering a list that a station has just served it into.
    void TallyEntry(const Engine::Ref<CS_People>& person, ListType type);
    /// Counts a passenger of BUS taking its seat.
    void TallySeated(const Engine::Ref<CS_People>& person);
    void TallyProduct(std::int32_t count, double value, const Engine::Value& reference);
    RunTally runTally_;
    bool airportRan_ = false;
    Engine::Ref<IdleGameManager> talliedEconomy_;
};

} // namespace Game
