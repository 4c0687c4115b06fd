#pragma once
// One passenger. A departing passenger wanders the waiting hall, walks to a security lane, queues,
// drops its bag on the belt, stands in the metal detector, then walks the departure path through the
// gate into the plane. An arriving passenger comes down the plane's stairs, queues at a passport
// booth, walks to a pick-up point at the carousel, waits for a bag, then leaves or queues at a bus
// lane and boards a bus.
//
// The director (CS_Gamemanager) keeps the passenger in the list of its stage, sets its speeds and its
// spacing flags and moves it between lists; the passenger runs its stage's behaviour every frame,
// drives the timer of the station it occupies and shows emotions. It moves either along a spline
// path with its cart (`Dolly`) or on the navigation mesh with its agent; enabling one disables the
// other.
//
// Frame order: the director's stage pass runs in the director's frame step; the passenger's own frame
// step (dispatch, then the emotions check) runs in its after-frame step, so it always sees the flags
// and speeds the director set in the same frame, whatever the order of the frame list.
//
// Never stuck: a walk on the mesh that ends short of its destination (no full path), or that has
// not arrived after c_fMaxWalkTime seconds, is given up and counts as arrived; a destination
// asked for while the agent could not take it is asked again every frame, and the remaining distance
// reads as unreached until it is taken; a passenger whose lane or path is gone leaves the airport
// (out of every list and queue, then destroyed); a bag is taken by one passenger only (it leaves the
// belt at the first pick-up); a passenger destroyed from outside leaves every list and lane queue,
// gives back its place on its passport lane and frees a booth it holds.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/math/Colour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/world/physics/ITriggerListener.h"

namespace Engine {
class Animator;
class Collider;
class NavigationAgent;
class PathCart;
class SceneObject;
class SplinePath;
class TrailRenderer;
class Transform;
} // namespace Engine

namespace Engine::UI {
class Image;
} // namespace Engine::UI

namespace Game {

class CheckInService;
class PassportPaths;
class CS_BusService;
class CS_Bag;
class CS_Gamemanager;
struct Points;

/// The stage a passenger is in (named in the anger analytics event).
enum class State : std::int32_t { WAITING = 0, SECURITY = 1, DEPARTURE = 2, ARRIVAL = 3, PASSPORT = 4, BAGGAGE = 5, BUS = 6 };

/// The member's name; a value outside the enumeration gives its number.
std::string ToString(State value);

/// A passenger (see the top of this header).
class CS_People : public Engine::Behaviour, public Engine::ITriggerListener {
    ENGINE_COMPONENT(CS_People, Engine::Behaviour)
    static void Reflect(::Engine::TypeBuilder<CS_People>& builder);

public:
    CS_People();

    // ---- Fields, in declaration order ----
    /// The bag colour it wants (Colour): drawn when it leaves the passport booth.
    std::int32_t colour = 0;
    /// Where a held bag is attached.
    Engine::Ref<Engine::Transform> BagPosition;
    /// The emotion bubble (bool "EmojiSpawn").
    Engine::Ref<Engine::Animator> EmojiCanvas;
    std::vector<Engine::Ref<Engine::UI::Image>> HappyImage;
    std::vector<Engine::Ref<Engine::UI::Image>> AngryImage;
    /// The bag-colour icon of the bubble.
    Engine::Ref<Engine::UI::Image> BagImage;
    /// Indexed by `colour`: BLUE, GREEN, BROWN.
    std::vector<Engine::Colour> BagColours;
    /// Child 3: the navigation obstacle a standing passenger becomes.
    Engine::Ref<Engine::SceneObject> NavBlock;
    State state = State::WAITING;
    Engine::Vector3 Target;
    Engine::Quaternion TargetRotation = Engine::Quaternion::identity();
    float fSpeed = 4.0f;
    float fCurrAgentSpeed = 0.0f;
    float fDesiredSpeed = 4.0f;
    bool bAtPickUp = false;
    float fMinDistance = 0.2f;
    /// The first animator among the children: int "Speed", bool "Suitcase".
    Engine::Ref<Engine::Animator> anim;
    Engine::Vector3 SpawnPos;
    /// The pick-up point it was sent to (the point's transform; its taken flag lives on the carousel).
    Engine::Ref<Engine::Transform> point;
    std::int32_t iPickUpNumber = 0;
    bool bPaused = false;
    std::int32_t iAnimSpeed = 1;
    Engine::Ref<Engine::NavigationAgent> agent;
    Engine::Ref<Engine::TrailRenderer> trail;
    Engine::Ref<Engine::PathCart> Dolly;
    Engine::Ref<CheckInService> checkInService;
    Engine::Ref<PassportPaths> passportService;
    Engine::Ref<CS_BusService> busService;
    float fMetalDetectorPos = 0.0f;
    float fDollySpeed = 0.0f;
    float fCurrSpeed = 0.0f;
    float fTimeAtDetetector = 0.0f;
    float fTimeAtBooth = 0.0f;
    float fBoothPos = 0.0f;
    std::int32_t iCurrentPassPath = 0;
    bool bAtCarousel = false;
    bool bAtPassport = false;
    bool bAtCheckIn = false;
    bool bAtDepature = false;
    bool bAtBusStation = false;
    bool bAtMetalDetector = false;
    bool bBeenThroughMetalDetector = false;
    bool bWalkingToBus = false;
    bool bHasBag = false;
    bool bTooClose = false;
    bool bClosingIn = false;
    bool bBoarding = false;
    bool bAtBooth = false;
    bool bGoingToBusPath = false;
    bool bCheckOnce = false;
    bool bFlashed = false;
    bool bWaitingForBagDropOff = false;
    bool bWalkingToBooth = false;
    bool bChosenABooth = false;
    static constexpr float c_fBaseWaitTime = 15.0f;
    float fPercentageDiff = 1.5f;
    static constexpr std::int32_t c_iChanceToFeel = 4;
    float fTimeTillAngry = 0.0f;
    float fTimeInQueue = 0.0f;
    bool bHappy = false;
    bool bStartCoOnce = false;
    bool bAddedToQueue = false;
    Engine::Ref<CS_Bag> bag;
    bool bFeeling = false;
    float fEndOfStairs = 3.8f;
    float fWanderRadius = 20.0f;
    float fWanderTimer = 12.0f;
    float fTimeStandStill = 4.0f;
    float fTimeWandering = 0.0f;
    bool bGoingToCheckIn = false;
    float fTotalTimeWaiting = 0.0f;
    float fTimeTillLeaving = 0.0f;
    static constexpr float c_fBaseLeaveTime = 20.0f;
    bool bLeaving = false;
    bool bSpeedUp = false;
    static constexpr float c_fSpeedTimer = 0.5f;
    Engine::Vector3 v3StartAgent;
    Engine::Ref<CheckInService> GoingToPath;
    float fPointToGoTo = 0.0f;
    bool bWalkToSpot = false;
    Engine::Vector3 v3AngryPoint;
    std::int32_t iSpeedHash = 0;
    float fDist = 100.0f;
    float fCurrentPoint = 0.0f;
    bool bDecisionMade = false;
    /// Set by the director when the passenger waits at the gate.
    bool bWaitingToBoard = false;

    /// A walk on the navigation mesh that has not arrived after this many seconds is given up.
    static constexpr float c_fMaxWalkTime = 30.0f;
    /// The path object name of the plane's arrival path.
    static constexpr const char* c_sArrivalPathName = "ArrivalMain";

    // ---- Speeds and paths (director and stations) ----
    /// Ensures the cart; cart speed, `fDollySpeed` and `fCurrSpeed` = v.
    void SetDollySpeed(float v);
    /// `fCurrAgentSpeed` = `fDesiredSpeed` = `fSpeed` = v.
    void SetAgentSpeed(float v);
    /// Ensures the cart and puts it on the path.
    void SetPath(const Engine::Ref<Engine::SplinePath>& path);
    /// The cart's position (ensures the cart).
    void SetPosition(float x);
    /// The cart's path; empty without a cart.
    Engine::Ref<Engine::SplinePath> GetPath() const;
    /// The cart's position; 0 without a cart.
    float GetPosition() const;
    /// `fCurrSpeed` × frame time.
    float GetDollySpeedPerFrame() const;
    /// The cart is enabled.
    bool UsingDolly() const;
    /// Ensures a cart and the agent: the cart is enabled exactly when b is false, the agent exactly when b is true.
    void SetAgent(bool b);
    /// `v3StartAgent` = position, and the agent is placed there at once.
    void SetStartAgentPos(const Engine::Vector3& position);
    /// `v3StartAgent` = the parent's position.
    void SetStartAsParent();
    /// Ensures an enabled agent and sends it to a random mesh point within 5 of the position.
    void SetDestination(const Engine::Vector3& position);
    /// Adds a cart when there is none and finds the animator and the "Speed" hash when missing.
    void DollyNullCheck();

    // ---- Bags ----
    /// `bHasBag` = true, `bag` = bag, then HoldBag.
    void GiveBag(const Engine::Ref<CS_Bag>& bag);
    /// Attaches the bag's parent to `BagPosition` and turns it (suitcase angles or none).
    void HoldBag(const Engine::Ref<CS_Bag>& bag);
    /// Destroys the bag object under `BagPosition`; `bHasBag` = false.
    void DeleteBag();
    bool HasABag() const { return bHasBag; }
    /// Hands the bag to the lane's belt at the belt position and stands at the belt for a second.
    void CheckInBag(float beltPosition);

    // ---- Stages ----
    void SetToCheckIn(const Engine::Ref<CheckInService>& lane);
    void SetToDeparture();
    void SetToPassport();
    /// `bAtCarousel` = true, agent on, cart off.
    void SetToCarousel();
    /// The passport lane, its booth position and time, and one more passenger counted on it.
    void SetPassportService(const Engine::Ref<PassportPaths>& lane);
    /// Into (true) or out of the detector of its lane.
    void SetMetalDetector(bool b);
    void SetMetalDetectorPosition(float x) { fMetalDetectorPos = x; }
    bool BeenThroughMetalDetector() const { return bBeenThroughMetalDetector; }
    /// The capacity of its security lane (0 without one).
    std::int32_t GetCheckInLevel() const;
    /// Only the first time: `bBoarding` = true and the director pays for the boarding.
    void SetToBoarding();
    /// Sent from the hall to a lane: walks to the nearest whole-number position of the lane's queue path.
    void SetGoingToCheckIn(const Engine::Ref<CheckInService>& lane);
    /// A passport lane choice: moves to the lane's queue path at position 0.
    void ChangePaths(const Engine::Ref<PassportPaths>& lane);
    /// Whether the cart's position lies in its passport lane's change window.
    bool CanChangePaths() const;
    /// Marks the lane choice made.
    void ChosenABooth() { bChosenABooth = true; }
    bool HasChosenBooth() const { return bChosenABooth; }
    std::int32_t GetCurrentPassportPathNum() const { return iCurrentPassPath; }
    bool GoingToCheckIn() const { return bGoingToCheckIn; }
    bool IsLeaving() const { return bLeaving; }

    // ---- Speed-ups ----
    /// Every frame from the director's stage: on with the multiplier, or off.
    void SpeedUp(bool on, float multiplier);
    /// `fSpeed` = 2 × `fDesiredSpeed`, the agent takes `fCurrAgentSpeed`, the trail emits.
    void SpeedUp();

    // ---- Carousel ----
    /// Sent to a pick-up point: walks there; `Target`, `TargetRotation`, `iPickUpNumber`, `point`.
    void SetTarget(const Points& target);
    Engine::Vector3 GetTarget() const { return Target; }
    bool IsAtPickUp() const { return bAtPickUp; }
    std::int32_t GetPickUpNumber() const { return iPickUpNumber; }
    void SetPickUpNumber(std::int32_t n) { iPickUpNumber = n; }

    // ---- Flags ----
    /// `NavBlock` (found again as child 3 when missing) active = b.
    void SetNavBlock(bool b);
    void SetTooClose(bool b) { bTooClose = b; }
    void SetClosingIn(bool b) { bClosingIn = b; }
    void SetWaitingToBoard() { bWaitingToBoard = true; }

    /// A random mesh point within `distance` of origin + a random point of the unit ball × distance;
    /// `origin` itself when no mesh point lies within reach.
    static Engine::Vector3 RandomNavSphere(const Engine::Vector3& origin, float distance, std::int32_t areas);

    /// The remaining distance of the agent's walk; infinite while a destination waits to be taken
    /// or without an enabled agent on the mesh, 0 once the walk has been given up.
    float RemainingDistance() const;
    /// The walk on the mesh has been given up (no valid path, or too long without arriving).
    bool WalkGivenUp() const;

    /// Takes the bag (the pick-up rule of the trigger contact), when the passenger may.
    void OnTriggerEnter(const Engine::Ref<Engine::Collider>& other) override;

protected:
    Engine::Routine FirstFrameStep() override;
    void AfterFrameStep() override;
    void DestructionStep() override;

private:
    // Behaviours of the dispatch.
    void WaitingBehaviour();
    void SecurityBehaviour();
    void DepartureBehaviour();
    void ArrivalBehaviour();
    void SetToPassportPath();
    void CarouselBehaviour();
    void BusStationBehaviour();
    void EmotionsCheck();

    /// Path speed from the spacing flags.
    void CheckOnDistance();
    /// Agent or cart speed v, animation refreshed when it changed.
    void SetSpeed(bool useAgent, float v);
    /// "Speed" from the agent's remaining distance or the cart's speed.
    void UpdateAnimations(bool useAgent);
    /// The detector and booth countdown: the 0.5 cap while sped up, lowered by the frame time.
    float CountDown(float remaining) const;

    bool bCanFeelEmotions();
    void FeelAngry();
    void CalmYourself();
    void MakeHappy();
    void ShowBubble(bool on);
    bool BubbleShowing() const;
    void ShowBagColour();
    void SetImagesTo(bool b, const std::vector<Engine::Ref<Engine::UI::Image>>& images);
    void TurnBody(float degrees);
    Engine::Ref<Engine::Transform> Body() const;

    /// Sends the agent, remembering the destination until the agent takes it.
    void WalkTo(const Engine::Vector3& destination);
    /// Ensures an enabled agent (found on the object when missing); false when there is none.
    bool EnsureAgent();
    /// Ensures a cart (added when missing).
    void EnsureDolly();
    /// Agent off, cart on: the path stages move by cart only.
    void UseCart();
    /// Drops the walk; the agent stands where it is.
    void StandStill();
    /// Advances the walk timer and retries a destination the agent did not take.
    void TrackWalk();
    /// Out of every list and queue, then destroyed: the passenger's station or path is gone.
    void LeaveAirport();
    /// Releases a passport booth this passenger holds or was about to free.
    void ReleaseBooth();

    Engine::Routine TimedEmotions();
    Engine::Routine BagDropOff(bool spedUp);
    Engine::Routine FreeBoothAtEndOfFrame();
    Engine::Routine ReChoose();

    Engine::Vector3 v3Destination;
    bool bDestinationPending = false;
    bool bWalking = false;
    float fWalkTime = 0.0f;
    bool bWalkGivenUp = false;
    /// Holds its passport booth (taken, not yet freed).
    bool bHoldingBooth = false;
    /// Counted into its passport lane's queue (AddPerson not yet matched by RemovePerson).
    bool bCountedOnPassportLane = false;
    bool bBubbleShown = false;
    /// The bubble showing is a happy one.
    bool bHappyBubble = false;
    /// Left the airport: destroyed at the end of the frame, does nothing more.
    bool bGone = false;
};

} // namespace Game
