/*
 * Moves one passenger through the airport as a state machine driven from AfterFrameStep: the walk
 * is tracked first, then the behaviour of the current stage runs, and the emotions come last. In
 * the hall and at the carousel the navigation agent moves the passenger; in security, departure,
 * arrival, passport and bus lanes the Dolly cart carries it along a path, and SetAgent and UseCart
 * switch between the two. Lanes, booths and pick-up points are shared with other passengers
 * through the director and the services, so places taken there are tracked by flags and handed
 * back.
 */
#include "game/simulation/CS_People.h"

#include <cmath>
#include <string>

#include "engine/animation/animator/Animator.h"
#include "engine/animation/constraints/RotationConstraint.h"
#include "engine/animation/particles/TrailRenderer.h"
#include "engine/math/Random.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/ui/sprites/Image.h"
#include "engine/world/navigation/NavigationAgent.h"
#include "engine/world/navigation/NavigationHit.h"
#include "engine/world/navigation/NavigationMesh.h"
#include "engine/world/paths/PathCart.h"
#include "engine/world/paths/SplinePath.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/Rigidbody.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/stations/CS_Bag.h"
#include "game/simulation/stations/CS_BagDropOff.h"
#include "game/simulation/stations/CS_Board.h"
#include "game/simulation/stations/CS_Bus.h"
#include "game/simulation/stations/CS_BusService.h"
#include "game/simulation/stations/CS_Carousel.h"
#include "game/simulation/stations/CheckInService.h"
#include "game/simulation/stations/PassportPaths.h"

namespace Game {

namespace {

// The smallest positive float: SetSpeed compares against it, so even a tiny change of speed counts
// as a change.
constexpr float kFloatEpsilon = std::numeric_limits<float>::denorm_min();
// Stands for a distance that is not known yet; it fails the "close enough" tests.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

float Distance(const Engine::Vector3& a, const Engine::Vector3& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

Engine::Vector3 InsideUnitSphere() {
    // Rejection sampling: about half the draws of the cube land in the ball.
    for (;;) {
        const Engine::Vector3 p(Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f),
                                Engine::Random::Range(-1.0f, 1.0f));
        // Points in the cube's corners are drawn again, which keeps the result even over the ball:
        // (0.8, 0.8, 0) has a squared length of 1.28 and is rejected.
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

} // namespace

std::string ToString(State value) {
    switch (value) {
    case State::WAITING: return "WAITING";
    case State::SECURITY: return "SECURITY";
    case State::DEPARTURE: return "DEPARTURE";
    case State::ARRIVAL: return "ARRIVAL";
    case State::PASSPORT: return "PASSPORT";
    case State::BAGGAGE: return "BAGGAGE";
    case State::BUS: return "BUS";
    }
    // Reached by a value outside the named states, which is then printed as its number.
    return std::to_string(static_cast<std::int32_t>(value));
}

CS_People::CS_People()
    : BagColours{Engine::Colour(0.2313726f, 0.2313726f, 1.0f, 1.0f), Engine::Colour(0.0f, 1.0f, 0.0f, 1.0f),
                 Engine::Colour(0.7058824f, 0.3568628f, 0.0f, 1.0f)} {}

// ---- Start-up and dispatch ----

Engine::Routine CS_People::FirstFrameStep() {
    anim = GetComponentInChildren<Engine::Animator>(true);
    iSpeedHash = Engine::Animator::StringToHash("Speed");
    if (!trail) trail = GetComponentInChildren<Engine::TrailRenderer>(true);
    if (trail) trail->SetEmitting(false);
    const Engine::Ref<Engine::Transform> own = transform();
    // Found by its place, not by name: the block is the fourth child, as the body is the first
    // (see Body), so the order of the template's children matters.
    if (own->childCount() > 3) NavBlock = own->GetChild(3)->sceneObject();
    if (NavBlock) NavBlock->SetActive(false);
    SpawnPos = own->position();
    if (!agent) agent = GetComponent<Engine::NavigationAgent>();
    EnsureDolly();
    bTooClose = bClosingIn = false;
    // The bubble keeps the director's facing, whichever way the passenger turns.
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    if (const Engine::Ref<Engine::RotationConstraint> constraint = GetComponentInChildren<Engine::RotationConstraint>(true); constraint && director)
        constraint->AddSource(Engine::ConstraintSource{director->transform(), 1.0f});
    fTimeWandering = 0.0f;
    // Each passenger draws its own patience. With a base of 20 and a factor of 1.5, anger is due
    // after 20 to 30 seconds and leaving after 20 to 60.
    fTimeTillAngry = Engine::Random::Range(c_fBaseWaitTime, c_fBaseWaitTime * fPercentageDiff);
    fTimeTillLeaving = Engine::Random::Range(c_fBaseLeaveTime, c_fBaseLeaveTime * fPercentageDiff * 2.0f);
    return Engine::Routine();
}

void CS_People::AfterFrameStep() {
    // LeaveAirport destroys the object with Destroy, not at once, so a frame step may still run on
    // a passenger that has left. The test is repeated below because a behaviour may have called
    // LeaveAirport in this same frame.
    if (bGone) return;
    TrackWalk();
    if (!bAtBusStation) {
        // The latest stage is tested first because earlier flags may stay set: SetToCarousel
        // leaves bAtPassport true, and testing that first would hold the passenger in the passport
        // stage.
        if (bAtCarousel) CarouselBehaviour();
        else if (bAtPassport) ArrivalBehaviour();
        else if (bAtDepature) DepartureBehaviour();
        else if (bAtCheckIn) SecurityBehaviour();
        else WaitingBehaviour();
    }
    if (bGone) return;
    // A test of its own, not an else: CarouselBehaviour may have set bAtBusStation just now, and
    // the bus stage then starts in the same frame. bPaused ends it once the passenger has boarded.
    if (bAtBusStation && !bPaused) BusStationBehaviour();
    if (bGone) return;
    // Last, because it reads the queue time and pause flag that the behaviours have just updated.
    EmotionsCheck();
}

void CS_People::DestructionStep() {
    // Covers a passenger destroyed without LeaveAirport. After LeaveAirport the flags are already
    // cleared, so the booth and the lane place are not given back twice; ForgetPerson is called on
    // both occasions.
    ReleaseBooth();
    if (bCountedOnPassportLane && passportService) passportService->RemovePerson();
    bCountedOnPassportLane = false;
    if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) director->ForgetPerson(Engine::Ref<CS_People>(this));
    Behaviour::DestructionStep();
}

// ---- Walking on the mesh ----

bool CS_People::EnsureAgent() {
    // Takes the known agent, then one on the object, and adds one as a last resort. It also
    // switches the agent on but leaves the cart alone; SetAgent is the call that changes both.
    if (!agent) agent = GetComponent<Engine::NavigationAgent>();
    if (!agent) agent = sceneObject()->AddComponent<Engine::NavigationAgent>();
    if (!agent->enabled()) agent->SetEnabled(true);
    return static_cast<bool>(agent);
}

void CS_People::EnsureDolly() {
    if (!Dolly) Dolly = GetComponent<Engine::PathCart>();
    if (!Dolly) Dolly = sceneObject()->AddComponent<Engine::PathCart>();
}

void CS_People::WalkTo(const Engine::Vector3& destination) {
    EnsureAgent();
    v3Destination = destination;
    bWalking = true;
    // Each order starts afresh: a mark left by an abandoned walk would make this one count as
    // arrived at once, and an old time would shorten its limit.
    bWalkGivenUp = false;
    fWalkTime = 0.0f;
    // A refused destination is kept as pending, and TrackWalk asks again each frame until it is
    // taken or the time limit ends the walk.
    bDestinationPending = !agent->SetDestination(destination);
}

void CS_People::StandStill() {
    if (agent && agent->hasPath()) agent->ResetPath();
    bWalking = false;
    bDestinationPending = false;
    // Cleared too, so that RemainingDistance asks the agent again instead of reporting 0.
    bWalkGivenUp = false;
}

void CS_People::TrackWalk() {
    if (!bWalking || bWalkGivenUp) return;
    if (!agent || !agent->enabled()) {
        // The walk ended with the switch to the cart.
        bWalking = false;
        bDestinationPending = false;
        return;
    }
    fWalkTime += Engine::Time::deltaTime();
    if (bDestinationPending) bDestinationPending = !agent->SetDestination(v3Destination);
    // The time limit catches what the path status cannot, such as a destination that is refused
    // again and again or a passenger stuck on the way.
    bool giveUp = fWalkTime >= c_fMaxWalkTime;
    // The status is read only for an accepted order on the mesh; before that it would say nothing
    // about this walk.
    if (!bDestinationPending && agent->isOnMesh()) {
        const Engine::NavigationPathStatus status = agent->pathStatus();
        // A partial path stops short of the destination, so at its end the passenger will get no
        // nearer.
        const bool atPartialEnd = status == Engine::NavigationPathStatus::Partial && agent->remainingDistance() <= fMinDistance;
        // No path although one was taken: the destination is out of reach.
        const bool invalid = status == Engine::NavigationPathStatus::Invalid && Distance(agent->nextPosition(), v3Destination) > fMinDistance;
        giveUp = giveUp || atPartialEnd || invalid;
    }
    if (!giveUp) return;
    // Counts as arrived, so the stage that waits for the arrival goes on: the next stage puts the
    // passenger where it belongs (a cart on its path, the pick-up spot) or it leaves.
    bWalkGivenUp = true;
    bDestinationPending = false;
}

float CS_People::RemainingDistance() const {
    // Zero passes the arrival tests, while the infinity below fails them, so an order that is
    // still pending is not mistaken for an arrival.
    if (bWalkGivenUp) return 0.0f;
    if (bDestinationPending || !agent || !agent->isOnMesh()) return kInfinity;
    return agent->remainingDistance();
}

bool CS_People::WalkGivenUp() const { return bWalkGivenUp; }

Engine::Vector3 CS_People::RandomNavSphere(const Engine::Vector3& origin, float distance, std::int32_t areas) {
    const Engine::Vector3 direction = InsideUnitSphere();
    const Engine::Vector3 sample(origin.x + direction.x * distance, origin.y + direction.y * distance, origin.z + direction.z * distance);
    Engine::NavigationHit hit;
    // The mesh is searched within the same distance around the sample, so the result may lie
    // further out than asked: with a distance of 5, up to 10 from the origin. If nothing is found,
    // the origin serves as the answer and the walk goes nowhere.
    if (Engine::NavigationMesh::SamplePosition(sample, hit, distance, areas)) return hit.position;
    return origin;
}

// ---- Speeds and paths ----

void CS_People::DollyNullCheck() {
    // The setters below go through this because they may be called before FirstFrameStep has
    // looked up the parts. A hash of 0 means not computed yet.
    EnsureDolly();
    if (!anim) anim = GetComponentInChildren<Engine::Animator>(true);
    if (iSpeedHash == 0) iSpeedHash = Engine::Animator::StringToHash("Speed");
}

void CS_People::SetDollySpeed(float v) {
    DollyNullCheck();
    Dolly->SetSpeed(v);
    // fDollySpeed is the base that SpeedUp multiplies and later restores; fCurrSpeed is the speed
    // in use. Setting both puts a multiplier in force out of effect, though bSpeedUp stays as it
    // is.
    fDollySpeed = fCurrSpeed = v;
}

// Changes the fields alone; the agent gets the new speed when SetSpeed is next called with
// fCurrAgentSpeed, as CarouselBehaviour does.
void CS_People::SetAgentSpeed(float v) { fCurrAgentSpeed = fDesiredSpeed = fSpeed = v; }

void CS_People::SetPath(const Engine::Ref<Engine::SplinePath>& path) {
    DollyNullCheck();
    Dolly->SetPath(path);
}

void CS_People::SetPosition(float x) {
    DollyNullCheck();
    Dolly->SetPosition(x);
}

Engine::Ref<Engine::SplinePath> CS_People::GetPath() const { return Dolly ? Dolly->path() : Engine::Ref<Engine::SplinePath>(); }

float CS_People::GetPosition() const { return Dolly ? Dolly->position() : 0.0f; }

float CS_People::GetDollySpeedPerFrame() const { return fCurrSpeed * Engine::Time::deltaTime(); }

bool CS_People::UsingDolly() const { return Dolly && Dolly->enabled(); }

void CS_People::SetAgent(bool b) {
    DollyNullCheck();
    if (!agent) agent = GetComponent<Engine::NavigationAgent>();
    if (!agent) agent = sceneObject()->AddComponent<Engine::NavigationAgent>();
    // Switched opposite ways, so that cart and agent do not both move the passenger.
    Dolly->SetEnabled(!b);
    agent->SetEnabled(b);
    // Ends the walk now instead of leaving it to the next TrackWalk, so the rest of this frame
    // does not see a walk in progress.
    if (!b) StandStill();
}

void CS_People::UseCart() {
    // Called at the top of each cart stage every frame, so it writes only on a real change. Unlike
    // SetAgent it adds no missing part and leaves the walk flags to TrackWalk.
    if (agent && agent->enabled()) agent->SetEnabled(false);
    if (Dolly && !Dolly->enabled()) Dolly->SetEnabled(true);
}

void CS_People::SetStartAgentPos(const Engine::Vector3& position) {
    // Kept as the way out: WaitingBehaviour walks a leaving passenger back to this point.
    v3StartAgent = position;
    transform()->SetPosition(position);
    // The agent has a position of its own, which the arrival tests read through nextPosition, so
    // it has to move along with the transform.
    if (agent && agent->enabled()) agent->Warp(position);
}

void CS_People::SetStartAsParent() {
    const Engine::Ref<Engine::Transform> parent = transform()->parent();
    // Only records the way out; nothing moves. Without a parent it is the place where the
    // passenger stands now.
    v3StartAgent = parent ? parent->position() : transform()->position();
}

void CS_People::SetDestination(const Engine::Vector3& position) {
    EnsureAgent();
    // The goal is scattered, so passengers sent to one position do not all head for the same
    // point.
    WalkTo(RandomNavSphere(position, 5.0f, Engine::NavigationMesh::AllAreas));
    UpdateAnimations(true);
}

void CS_People::SetSpeed(bool useAgent, float v) {
    // Written as a negated test to catch NaN, for which every such comparison is false. So -1, NaN
    // and infinity all become 0.
    if (!(v >= 0.0f) || !std::isfinite(v)) v = 0.0f;
    if (useAgent) {
        // Off the mesh nothing is set; a caller that repeats the call each frame gets its speed in
        // once the agent is back on it.
        if (agent && agent->isOnMesh() && std::fabs(agent->speed() - v) > kFloatEpsilon) {
            agent->SetSpeed(v);
            UpdateAnimations(true);
        }
        return;
    }
    // Leaves fCurrSpeed alone, so a cart stopped with 0 finds its old speed again at the next
    // CheckOnDistance.
    if (Dolly && std::fabs(Dolly->speed() - v) > kFloatEpsilon) {
        Dolly->SetSpeed(v);
        UpdateAnimations(false);
    }
}

void CS_People::UpdateAnimations(bool useAgent) {
    if (iSpeedHash == 0 || !anim) return;
    std::int32_t value = 0;
    // SpeedUp sets iAnimSpeed to 3 and back to 1; 0 is sent for standing, which means an agent
    // within 0.5 of its goal or a cart at speed 0.
    if (useAgent) value = (agent && agent->remainingDistance() > 0.5f) ? iAnimSpeed : 0;
    else if (Dolly) value = Dolly->speed() != 0.0f ? iAnimSpeed : 0;
    else return;
    anim->SetInteger(iSpeedHash, value);
}

void CS_People::CheckOnDistance() {
    // Too close outranks closing in. The half is taken from fCurrSpeed, not from the cart's
    // present speed, so it does not shrink frame by frame: with 3 the cart gets 0, 1.5 or 3.
    if (bTooClose) SetSpeed(false, 0.0f);
    else if (bClosingIn) SetSpeed(false, fCurrSpeed * 0.5f);
    else SetSpeed(false, fCurrSpeed);
}

float CS_People::CountDown(float remaining) const {
    // A speed-up cuts a long wait down to c_fSpeedTimer and leaves a shorter one as it is: if that
    // were 1, then 8 seconds would become 1 and 0.6 would stay 0.6, each less the frame's time.
    // The result may fall below 0, and the caller has to store it.
    if (bSpeedUp && remaining >= c_fSpeedTimer) remaining = c_fSpeedTimer;
    return remaining - Engine::Time::deltaTime();
}

// ---- Bags ----

void CS_People::GiveBag(const Engine::Ref<CS_Bag>& given) {
    bHasBag = true;
    bag = given;
    HoldBag(given);
}

void CS_People::HoldBag(const Engine::Ref<CS_Bag>& held) {
    if (!held) return;
    const Engine::Ref<Engine::Transform> own = held->transform();
    // The parent carries the bag, so it is what gets moved and turned; a bag without a parent is
    // moved itself.
    const Engine::Ref<Engine::Transform> parent = own->parent() ? own->parent() : own;
    if (BagPosition) {
        parent->SetParent(BagPosition, false);
        parent->SetLocalPosition(Engine::Vector3::zero());
    }
    if (!anim) anim = GetComponentInChildren<Engine::Animator>(true);
    if (anim) anim->SetBool("Suitcase", held->IsSuitcase);
    held->GiveBag();
    // Local angles, so they are set after the bag hangs on BagPosition and relate to the hand, not
    // to its former place.
    parent->SetLocalEulerAngles(held->IsSuitcase ? Engine::Vector3(277.4175f, 252.9525f, 51.04596f) : Engine::Vector3::zero());
}

void CS_People::DeleteBag() {
    if (BagPosition) {
        // Counting down keeps the remaining indices valid whether or not a child leaves the list
        // at once.
        for (std::int32_t i = BagPosition->childCount() - 1; i >= 0; --i) Engine::Object::Destroy(BagPosition->GetChild(i)->sceneObject());
    }
    bHasBag = false;
}

void CS_People::CheckInBag(float beltPosition) {
    if (checkInService && checkInService->BagCheckIn && bag) checkInService->BagCheckIn->DropOffBag(bag, beltPosition);
    bHasBag = false;
    // SecurityBehaviour keeps the cart at speed 0 while this is set; BagDropOff clears it when the
    // body has turned back.
    bWaitingForBagDropOff = true;
    TurnBody(90.0f);
    // The flag is passed as it is now, so a speed-up that comes during the wait does not shorten
    // it.
    StartRoutine(BagDropOff(bSpeedUp));
}

Engine::Routine CS_People::BagDropOff(bool spedUp) {
    if (!spedUp) co_yield Engine::WaitForSeconds(1.0f);
    TurnBody(0.0f);
    bWaitingForBagDropOff = false;
}

// ---- Stages ----

void CS_People::SetToCheckIn(const Engine::Ref<CheckInService>& lane) {
    bAtCheckIn = true;
    checkInService = lane;
}

void CS_People::SetToDeparture() {
    // Needed although the dispatch tests departure first: EmotionsCheck and later code read the
    // stage flags too.
    bAtCheckIn = false;
    bAtDepature = true;
}

void CS_People::SetToPassport() { bAtPassport = true; }

void CS_People::SetToCarousel() {
    bAtCarousel = true;
    SetAgent(true);
}

void CS_People::SetPassportService(const Engine::Ref<PassportPaths>& lane) {
    // Refused before anything is stored, so a bad call leaves the passenger's old lane data whole.
    if (!lane) throw Engine::ArgumentNullException("lane");
    passportService = lane;
    iCurrentPassPath = lane->iZone;
    fBoothPos = lane->fBoothPos;
    fTimeAtBooth = lane->fTimeAtPassport;
    // Takes a place on the lane that must be given back once, and the flag below records that
    // debt. Unlike ChangePaths, this returns no earlier place, so the passenger should not be
    // counted on another lane when it is called.
    lane->AddPerson();
    bCountedOnPassportLane = true;
}

void CS_People::SetMetalDetector(bool b) {
    // Both are set together but end apart: SecurityBehaviour clears the first when the scan is
    // over, while the second stays and permits the switch to departure at the end of the path.
    bAtMetalDetector = bBeenThroughMetalDetector = b;
    if (!checkInService) return;
    checkInService->SetTimerActive(b);
    // Loaded from the lane at each call, so calling it again starts the passenger's countdown
    // over.
    fTimeAtDetetector = checkInService->fTimeAtMetalDetector;
}

std::int32_t CS_People::GetCheckInLevel() const { return checkInService ? checkInService->iMaxPeople : 0; }

void CS_People::SetToBoarding() {
    // The guard keeps AddCoins from being called twice for one passenger.
    if (bBoarding) return;
    bBoarding = true;
    if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) director->AddCoins(Engine::Ref<CS_People>(this));
}

void CS_People::SetGoingToCheckIn(const Engine::Ref<CheckInService>& lane) {
    bGoingToCheckIn = true;
    GoingToPath = lane;
    // Start value of the search for the nearest queue point. If no point is nearer than 100,
    // fCurrentPoint stays 0 and the passenger heads for the start of the path.
    fDist = 100.0f;
    fCurrentPoint = 0.0f;
    if (lane && lane->QueuePath) {
        const Engine::Ref<Engine::SplinePath> path = lane->QueuePath;
        const Engine::Vector3 own = transform()->position();
        // Tries whole path positions below the maximum: a path with a maximum of 5 is tested at 0,
        // 1, 2, 3 and 4. On a tie the earlier point wins.
        for (std::int32_t i = 0; static_cast<float>(i) < path->MaxPosition(); ++i) {
            const float d = Distance(path->EvaluatePosition(static_cast<float>(i)), own);
            if (d < fDist) {
                fDist = d;
                fCurrentPoint = static_cast<float>(i);
            }
        }
    }
    fPointToGoTo = fCurrentPoint;
    if (fTimeInQueue < c_fBaseWaitTime && !bFeeling) MakeHappy();
    if (lane && lane->QueuePath) WalkTo(lane->QueuePath->EvaluatePosition(fPointToGoTo));
}

void CS_People::ChangePaths(const Engine::Ref<PassportPaths>& lane) {
    if (!lane) throw Engine::ArgumentNullException("lane");
    // The old place is given back before passportService is replaced, since afterwards the old
    // lane could no longer be reached from here.
    if (bCountedOnPassportLane && passportService) passportService->RemovePerson();
    passportService = lane;
    iCurrentPassPath = lane->iZone;
    SetPath(lane->QueuePath);
    SetPosition(0.0f);
    // SetPath above has made sure that the cart exists, so Dolly can be used without a test.
    Dolly->SetSpeed(fCurrSpeed);
    fBoothPos = lane->fBoothPos;
    fTimeAtBooth = lane->fTimeAtPassport;
    // Arms the single mood check that ArrivalBehaviour makes when the passenger stands at the
    // booth.
    bCheckOnce = true;
    lane->AddPerson();
    bCountedOnPassportLane = true;
    if (!bFeeling) MakeHappy();
    fTimeInQueue = 0.0f;
    bChosenABooth = false;
}

bool CS_People::CanChangePaths() const { return passportService && Dolly && passportService->CanChangePaths(GetPosition()); }

void CS_People::LeaveAirport() {
    if (bGone) return;
    // Set before the clean-up, so a second call returns at once and AfterFrameStep does nothing
    // more for this passenger.
    bGone = true;
    ReleaseBooth();
    if (bCountedOnPassportLane && passportService) passportService->RemovePerson();
    bCountedOnPassportLane = false;
    if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) director->ForgetPerson(Engine::Ref<CS_People>(this));
    Engine::Object::Destroy(sceneObject());
}

void CS_People::ReleaseBooth() {
    // bHoldingBooth makes this safe to repeat: the booth is handed back once, to the lane that
    // passportService names at that moment.
    if (bHoldingBooth && passportService) passportService->TakeFromBooth();
    bHoldingBooth = false;
}

Engine::Routine CS_People::FreeBoothAtEndOfFrame() {
    // The booth stays taken for the rest of this frame, so another passenger updated later in the
    // frame does not step in yet. If this passenger is destroyed first, DestructionStep frees the
    // booth instead.
    co_yield Engine::WaitForEndOfFrame();
    ReleaseBooth();
}

Engine::Routine CS_People::ReChoose() {
    // Has no end of its own, so bStartCoOnce has to keep ArrivalBehaviour from starting a second
    // one. Every 2 seconds it makes the passenger free to choose a lane again.
    for (;;) {
        co_yield Engine::WaitForSeconds(2.0f);
        bChosenABooth = false;
    }
}

// ---- Behaviours ----

void CS_People::WaitingBehaviour() {
    state = State::WAITING;
    const float dt = Engine::Time::deltaTime();
    fTimeInQueue += dt;
    UpdateAnimations(true);
    if (!agent || !agent->enabled()) {
        EnsureAgent();
        fTimeWandering = 0.0f;
    }
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();

    // The branches go by priority: leaving, walking to the anger spot, going to check-in,
    // wandering. Each of the first three returns, so one of them alone steers the walk.
    if (bLeaving) {
        // The comparison notices when something else has redirected the walk. An unchanged
        // destination is not sent again, because WalkTo would restart the time limit each frame
        // and the walk could not be given up.
        if (!bWalking || Distance(v3Destination, v3StartAgent) > 0.0f) WalkTo(v3StartAgent);
        if (bWalkGivenUp || Distance(agent->nextPosition(), v3StartAgent) <= 2.0f) {
            if (director) director->RemoveFromWaiting(Engine::Ref<CS_People>(this));
            LeaveAirport();
        }
        return;
    }
    // EmotionsCheck has made the roll and sent the passenger off; the bubble waits until it is
    // within 2 units. bFeeling, set by the roll, bars another one on the way.
    if (bWalkToSpot) {
        if (!bWalking) WalkTo(v3AngryPoint);
        if (RemainingDistance() <= 2.0f) {
            FeelAngry();
            bWalkToSpot = false;
            StandStill();
        }
        return;
    }
    if (bGoingToCheckIn) {
        const Engine::Ref<CheckInService> lane = GoingToPath;
        if (!lane || !lane->QueuePath) {
            // The lane went away under it: back to wandering; the hall sends it again.
            if (lane) lane->RemovePersonFromQueue(Engine::Ref<CS_People>(this));
            bGoingToCheckIn = false;
            GoingToPath = nullptr;
            StandStill();
            return;
        }
        // Worked out each frame, so a change of fPointToGoTo or of the path redirects the walk.
        const Engine::Vector3 goal = lane->QueuePath->EvaluatePosition(fPointToGoTo);
        if (!bWalking || Distance(v3Destination, goal) > 0.0f) WalkTo(goal);
        if (bWalkGivenUp || Distance(agent->nextPosition(), goal) <= 0.5f) {
            // Change from mesh to cart. The cart starts at the queue position the agent was
            // walking to, so the passenger shifts by at most 0.5, unless the walk was given up
            // further away.
            SetAgent(false);
            SetPath(lane->QueuePath);
            SetPosition(fPointToGoTo);
            Dolly->SetSpeed(fCurrAgentSpeed);
            // From the next frame on this flag hands the passenger to SecurityBehaviour, which
            // relies on the lane and path set here.
            bAtCheckIn = true;
            checkInService = lane;
            ShowBubble(false);
            fTimeInQueue = 0.0f;
            if (director) director->AddToCheckIn(Engine::Ref<CS_People>(this));
        }
        return;
    }

    // Counted only in the wandering branch, so time spent on the way to a lane does not bring
    // leaving nearer; fTimeInQueue above runs in every branch.
    fTotalTimeWaiting += dt;
    fTimeWandering += dt;
    if (bWalking && RemainingDistance() <= 0.5f) StandStill();
    // One round is a walk of up to fWanderTimer seconds and a stand of fTimeStandStill. With 2 and
    // 4, the passenger stops at 2 and sets off again at 6. The next round draws 1 to 3 and 3 to 5
    // whole seconds.
    if (fTimeWandering >= fWanderTimer + fTimeStandStill) {
        WalkTo(RandomNavSphere(transform()->position(), fWanderRadius, Engine::NavigationMesh::AllAreas));
        fWanderTimer = static_cast<float>(Engine::Random::Range(1, 4));
        fTimeStandStill = static_cast<float>(Engine::Random::Range(3, 6));
        fTimeWandering = 0.0f;
    } else if (fTimeWandering >= fWanderTimer && bWalking) {
        StandStill();
    }
    if (fTotalTimeWaiting >= fTimeTillLeaving) {
        // The flag makes the leaving branch take over next frame, and nothing in this class takes
        // it back.
        bLeaving = true;
        WalkTo(v3StartAgent);
    }
}

void CS_People::SecurityBehaviour() {
    state = State::SECURITY;
    if (!Dolly) return;
    UseCart();
    const Engine::Ref<CheckInService> lane = checkInService;
    // With no lane or path there is nothing to ride, so the passenger leaves instead of standing
    // there for good.
    if (!lane || !Dolly->path()) {
        LeaveAirport();
        return;
    }
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    if (!bAtMetalDetector) {
        fTimeInQueue += Engine::Time::deltaTime();
        // The end of the path alone is not enough; a passenger that has not been through the
        // detector is not passed on.
        if (Dolly->IsAtEnd() && bBeenThroughMetalDetector) {
            fTimeInQueue = 0.0f;
            if (director) director->SwitchToDeparture(Engine::Ref<CS_People>(this));
        } else if (bWaitingForBagDropOff) {
            SetSpeed(false, 0.0f);
        } else {
            CheckOnDistance();
        }
        if (GetPosition() >= 4.0f && NavBlock && NavBlock->activeSelf()) NavBlock->SetActive(false);
        return;
    }
    ShowBubble(false);
    fTimeInQueue = 0.0f;
    SetSpeed(false, 0.0f);
    // Pinned every frame, so the passenger stands exactly at the detector however far the cart had
    // rolled.
    Dolly->SetPosition(fMetalDetectorPos);
    const float t = CountDown(fTimeAtDetetector);
    fTimeAtDetetector = t;
    lane->SetTimer(t, bSpeedUp, c_fSpeedTimer);
    // One flash in the last second. After it the scan stays off, since the last branch below turns
    // it on only while bFlashed is unset.
    if (t <= 1.0f && !bFlashed) {
        bFlashed = true;
        lane->SetScan(false);
        lane->XrayFlash();
    }
    if (t <= 0.0f) {
        // The time may be up while departure is full. The passenger then keeps its place, the
        // timer is dimmed to 0.2, and the question is asked again each frame; once there is space
        // the alpha goes back to 1.
        if (director && director->IsDepartSpace()) {
            bAtMetalDetector = false;
            lane->SetScan(false);
            lane->SetTimerActive(false);
            lane->RemovePersonFromQueue(Engine::Ref<CS_People>(this));
            lane->SetTimerAlpha(1.0f);
        } else {
            lane->SetScan(false);
            lane->SetTimerAlpha(0.2f);
        }
    } else if (!bFlashed) {
        lane->SetScan(true);
    }
}

void CS_People::DepartureBehaviour() {
    state = State::DEPARTURE;
    if (!Dolly) return;
    UseCart();
    if (!Dolly->path()) {
        LeaveAirport();
        return;
    }
    if (!bBoarding) {
        fTimeInQueue += Engine::Time::deltaTime();
        CheckOnDistance();
        return;
    }
    // The mood is judged on the first boarding frame only, and before the queue time it depends on
    // is set to 0 below.
    if (!bCheckOnce) {
        bCheckOnce = true;
        if (fTimeInQueue < c_fBaseWaitTime && !bFeeling) MakeHappy();
    }
    fTimeInQueue = 0.0f;
    CheckOnDistance();
    if (Dolly->IsAtEnd()) {
        if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) director->RemoveFromDeparture(Engine::Ref<CS_People>(this));
        LeaveAirport();
    }
}

void CS_People::ArrivalBehaviour() {
    if (!Dolly) return;
    UseCart();
    const Engine::Ref<Engine::SplinePath> path = Dolly->path();
    if (!path) {
        LeaveAirport();
        return;
    }
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    if (!director) return;
    const float x = GetPosition();
    // The way from the plane and the passport lane share this behaviour and are told apart by the
    // name of the path's scene object, so renaming that object changes the flow.
    if (path->sceneObject()->name() == c_sArrivalPathName) {
        state = State::ARRIVAL;
        if (Dolly->IsAtEnd()) {
            // Tried again every frame at the end of the path until a passport lane has room.
            SetToPassportPath();
            return;
        }
        // Free to move while short of fEndOfStairs, when at position 1 or less in the arrival
        // order, or when more than 9 people are at the plane. Anyone else needs bCanEnter and
        // otherwise stands still.
        if (x < fEndOfStairs || director->GetArrivalPosition(Engine::Ref<CS_People>(this)) <= 1 || director->GetPeopleAtPlane() > 9) {
            CheckOnDistance();
        } else if (director->bCanEnter) {
            CheckOnDistance();
            // A passenger let in before position 6 is put there at once instead of riding the
            // stretch.
            if (x < 6.0f) Dolly->SetPosition(6.0f);
        } else {
            SetSpeed(false, 0.0f);
        }
        fTimeInQueue += Engine::Time::deltaTime();
        return;
    }

    const Engine::Ref<PassportPaths> lane = passportService;
    if (!lane || !lane->QueuePath) {
        LeaveAirport();
        return;
    }
    // Tested before the position, because the cart stands at fBoothPos: the arrival test below
    // would otherwise reload fTimeAtBooth every frame and the countdown would not finish.
    if (bAtBooth) {
        if (bCheckOnce) {
            if (fTimeInQueue < c_fBaseWaitTime && !bFeeling) MakeHappy();
            bCheckOnce = false;
        }
        state = State::PASSPORT;
        SetSpeed(false, 0.0f);
        Dolly->SetPosition(fBoothPos);
        const float t = CountDown(fTimeAtBooth);
        fTimeAtBooth = t;
        lane->SetTimer(t, bSpeedUp, c_fSpeedTimer);
        // With the time up but the carousel full, the passenger keeps the booth, and the timer is
        // dimmed until there is space.
        if (t <= 0.0f && director->SpaceAtCarousel()) {
            TurnBody(0.0f);
            lane->Bounce();
            lane->RemovePerson();
            // The place was given back just above; without this, LeaveAirport or DestructionStep
            // would give it back again.
            bCountedOnPassportLane = false;
            bAtBooth = false;
            lane->SetTimerActive(false);
            SetAgent(true);
            director->SetToCarousel(Engine::Ref<CS_People>(this));
            // Gives 0, 1 or 2, one for each default entry of BagColours; OnTriggerEnter compares
            // it with the bag's own colour.
            colour = Engine::Random::Range(0, 3);
            StartRoutine(FreeBoothAtEndOfFrame());
            bWalkingToBooth = false;
        } else {
            lane->SetTimerAlpha(t <= 0.0f ? 0.2f : 1.0f);
        }
        return;
    }
    if (x >= fBoothPos) {
        state = State::PASSPORT;
        fTimeAtBooth = lane->fTimeAtPassport;
        bAtBooth = true;
        TurnBody(90.0f);
        lane->SetTimerActive(true);
        return;
    }
    if (x < lane->GetStartOfQueue()) {
        state = State::PASSPORT;
        fTimeInQueue += Engine::Time::deltaTime();
        CheckOnDistance();
        return;
    }
    if (lane->IsBoothFree()) {
        SetSpeed(false, fCurrSpeed);
        // Reserves the booth while the cart is still on its way. From then on the booth may read
        // as taken because of this very passenger, and bWalkingToBooth keeps the branch below from
        // stopping it.
        lane->AddToBooth();
        bHoldingBooth = true;
        bWalkingToBooth = true;
    } else if (!bWalkingToBooth) {
        SetSpeed(false, 0.0f);
        // Puts a cart that rolled past the start of the queue back on it to wait for the booth.
        Dolly->SetPosition(lane->GetStartOfQueue());
        if (bChosenABooth && !bStartCoOnce) {
            bStartCoOnce = true;
            StartRoutine(ReChoose());
        }
    }
}

void CS_People::SetToPassportPath() {
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    // The director is used without a test; ArrivalBehaviour, which calls this, has already
    // returned if there is none.
    const Engine::Ref<PassportPaths> lane = director->GetPassportPath(iCurrentPassPath);
    if (lane && lane->QueuePath && director->SpaceInPassportPath(iCurrentPassPath)) {
        passportService = lane;
        SetPath(lane->QueuePath);
        SetPosition(0.0f);
        fBoothPos = lane->fBoothPos;
        director->AddToPassport(Engine::Ref<CS_People>(this));
        director->TakeFromPlane();
        Dolly->SetSpeed(fCurrSpeed);
        fTimeInQueue = 0.0f;
        director->SetArrivalsTo(STATUS::Unloading);
        // Keeps the lane count to one per passenger. The flag set here also arms the mood check at
        // the booth, where ArrivalBehaviour clears it.
        if (!bCheckOnce) {
            bCheckOnce = true;
            fTimeAtBooth = lane->fTimeAtPassport;
            lane->AddPerson();
            bCountedOnPassportLane = true;
            if (!bFeeling) MakeHappy();
        }
        return;
    }
    // No room: the passenger waits at the end of the path and the arrivals show as delayed until a
    // later try succeeds and sets them to unloading.
    if (Dolly->speed() != 0.0f) SetSpeed(false, 0.0f);
    director->SetArrivalsTo(STATUS::Delayed);
}

void CS_People::CarouselBehaviour() {
    state = State::BAGGAGE;
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    if (!director) return;
    const bool useColours = director->IfUsingColours();
    const Engine::Ref<CS_People> self(this);
    // Needs a goal, which is a pick-up point or a bag in hand, and an agent that can report a
    // distance. An abandoned walk is let in even off the mesh, because its distance counts as 0.
    if (agent && agent->enabled() && (agent->isOnMesh() || bWalkGivenUp) && (point || bHasBag)) {
        const float r = RemainingDistance();
        const float m = fMinDistance;
        SetSpeed(true, fCurrAgentSpeed);
        // Three steps follow each other: arrive at the pick-up point and pause, choose where to go
        // once the bag is in hand, then join the bus lane or leave. With fMinDistance at 0.5 they
        // begin within 0.5, 2.5 and 1.75 of the current goal.
        if (r <= m && !bAtPickUp && !bPaused) {
            bAtPickUp = true;
            UpdateAnimations(true);
            transform()->SetRotation(TargetRotation);
            fTimeInQueue = 0.0f;
            bPaused = true;
            StandStill();
            if (useColours) ShowBagColour();
        } else if (r <= 5.0f * m && bAtPickUp && !bPaused && !bDecisionMade) {
            const Engine::Ref<CS_BusService> lane = director->SpaceInBusPaths() ? director->GetRandomBusPath() : Engine::Ref<CS_BusService>();
            if (lane && lane->QueuePath) {
                busService = lane;
                WalkTo(lane->QueuePath->EvaluatePosition(0.0f));
                bGoingToBusPath = true;
                fBoothPos = lane->fBoothPos;
            } else {
                const Engine::Ref<Engine::Transform> away = director->GetOffBusStationPoint();
                WalkTo(away ? away->position() : transform()->position());
                // Makes anger due at once, so EmotionsCheck may roll for it at the end of this
                // frame.
                fTimeInQueue = fTimeTillAngry;
            }
            // The walk now has a new goal; this keeps the choice from being made again on the way
            // there.
            bDecisionMade = true;
        } else if (r <= 3.5f * m && bAtPickUp && !bPaused && bDecisionMade) {
            const Engine::Ref<CS_BusService> lane = busService;
            // Space is asked for again on arrival, since the lane may have filled up during the
            // walk.
            if (bGoingToBusPath && lane && lane->QueuePath && lane->HasSpace()) {
                SetAgent(false);
                SetPath(lane->QueuePath);
                SetPosition(0.0f);
                Dolly->SetSpeed(fCurrSpeed);
                lane->AddToQueue(self);
                director->SetToBusPeople(self);
                bAtBusStation = true;
                fTimeAtBooth = lane->fTimeAtBooth;
            } else if (bGoingToBusPath) {
                const Engine::Ref<Engine::Transform> away = director->GetOffBusStationPoint();
                WalkTo(away ? away->position() : transform()->position());
                // Sends the passenger to the last branch at its next arrival, where it leaves the
                // airport.
                bGoingToBusPath = false;
                fTimeInQueue = fTimeTillAngry;
            } else {
                director->RemoveFromExit(self);
                LeaveAirport();
                return;
            }
        } else {
            UpdateAnimations(true);
            // On the way NavBlock is off and the agent on; on arrival it is the other way round.
            // With the agent off the outer condition fails, so this part rests until a walk order,
            // such as the one in OnTriggerEnter, enables the agent again.
            if (r > m) {
                SetNavBlock(false);
                agent->SetEnabled(true);
            } else {
                SetNavBlock(true);
                agent->SetEnabled(false);
            }
        }
    }
    if (bAtPickUp && bPaused) {
        if (useColours && !BubbleShowing()) ShowBagColour();
        fTimeInQueue += Engine::Time::deltaTime();
        // Holds the passenger on the pick-up spot, facing as the spot does, until OnTriggerEnter
        // clears bPaused.
        transform()->SetPositionAndRotation(Target, TargetRotation);
    }
}

void CS_People::BusStationBehaviour() {
    if (!Dolly) return;
    UseCart();
    const Engine::Ref<CS_BusService> lane = busService;
    if (!lane || !lane->QueuePath || !Dolly->path()) {
        LeaveAirport();
        return;
    }
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    const Engine::Ref<CS_People> self(this);
    // Tested from the last step back: walking to the bus, standing at the booth, reaching it,
    // queueing. The cart's position alone could not tell these apart.
    if (bWalkingToBus) {
        if (fTimeInQueue < c_fBaseWaitTime && !bFeeling) MakeHappy();
        if (!Dolly->IsAtEnd()) {
            CheckOnDistance();
            return;
        }
        const Engine::Ref<CS_Bus> bus = lane->GetBus();
        if (!bus) {
            LeaveAirport();
            return;
        }
        // A running cart would pull the passenger off the seat. bPaused, set below, keeps this
        // behaviour and its UseCart from running again and switching the cart back on.
        Dolly->SetEnabled(false);
        bus->AddToBus(self);
        const Points seat = bus->GetRandomSeat();
        // A seat without a transform leaves the passenger where it stands, though it still counts
        // as boarded.
        if (seat.transform) {
            transform()->SetPositionAndRotation(seat.transform->position(), seat.transform->rotation());
            transform()->SetParent(seat.transform);
        }
        bPaused = true;
        if (director) director->RemoveFromToBus(self);
        bSpeedUp = false;
        // Has to come before UpdateAnimations, which reads the cart's speed and sends the standing
        // value for 0.
        Dolly->SetSpeed(0.0f);
        UpdateAnimations(false);
        DeleteBag();
        return;
    }
    const float x = GetPosition();
    if (bAtBooth) {
        if (!bCheckOnce) {
            bCheckOnce = true;
            if (fTimeAtBooth < c_fBaseWaitTime && !bFeeling) MakeHappy();
        }
        state = State::BUS;
        SetSpeed(false, 0.0f);
        Dolly->SetPosition(fBoothPos);
        const float t = CountDown(fTimeAtBooth);
        fTimeAtBooth = t;
        lane->SetTimer(t, bSpeedUp, c_fSpeedTimer);
        const Engine::Ref<CS_Bus> bus = lane->GetBus();
        // Three things must hold together: the time is up, the bus is at the station and it has
        // space. Until then the passenger keeps the booth and the timer is dimmed once it has run
        // out.
        if (t <= 0.0f && bus && bus->HasSpace() && bus->AtStation()) {
            bWalkingToBus = true;
            bAtBooth = false;
            bus->AddPerson(self);
            lane->RemoveFromQueue(self);
            TurnBody(270.0f);
            if (director) director->AddBusCoins(self, lane->iZone);
            lane->SetTimerActive(false);
            lane->Bounce();
        } else {
            lane->SetTimerAlpha(t <= 0.0f ? 0.2f : 1.0f);
        }
        return;
    }
    if (x >= fBoothPos) {
        state = State::BUS;
        fTimeAtBooth = lane->fTimeAtBooth;
        bAtBooth = true;
        TurnBody(90.0f);
        lane->SetTimerActive(true);
        return;
    }
    if (!bWalkingToBooth) {
        fTimeInQueue += Engine::Time::deltaTime();
        // Holds the cart at the start of the queue until the booth is free for this passenger.
        // After that bWalkingToBooth skips this part and the cart rides on to fBoothPos.
        if (x >= lane->GetStartOfQueue()) {
            Dolly->SetPosition(lane->GetStartOfQueue());
            if (!lane->IsBoothFree(self)) {
                SetSpeed(false, 0.0f);
                return;
            }
            bWalkingToBooth = true;
        }
    }
    CheckOnDistance();
}

// ---- Speed-ups ----

void CS_People::SpeedUp(bool on, float multiplier) {
    if (!trail) trail = GetComponentInChildren<Engine::TrailRenderer>(true);
    if (on) {
        if (!bSpeedUp) MakeHappy();
        // Multiplies the base speed, not the current one, so a repeated call does not add up: a
        // base of 2 with a multiplier of 3 gives 6 each time.
        fCurrSpeed = fDollySpeed * multiplier;
        bSpeedUp = true;
        // On the mesh the gain is a further 1.3 times: a base of 2 with a multiplier of 2 gives
        // 5.2.
        fCurrAgentSpeed = fSpeed * multiplier * 1.3f;
        if (agent && agent->enabled()) SetSpeed(true, fCurrAgentSpeed);
        // No trail within the first unit of the path for a passenger with bAtPassport set.
        const bool onStairs = bAtPassport && Dolly && Dolly->path() && GetPosition() <= 1.0f;
        if (trail) trail->SetEmitting(!onStairs);
        iAnimSpeed = 3;
        CalmYourself();
        return;
    }
    bSpeedUp = false;
    iAnimSpeed = 1;
    // The bases were left untouched by the speed-up, so they restore the normal pace.
    fCurrSpeed = fDollySpeed;
    fCurrAgentSpeed = fSpeed;
    if (agent && agent->enabled()) SetSpeed(true, fCurrAgentSpeed);
    if (trail) trail->SetEmitting(false);
}

void CS_People::SpeedUp() {
    // Worked out from fDesiredSpeed, so a second call gives the same fSpeed. bSpeedUp is not set
    // here, so CountDown does not shorten a wait.
    fSpeed = 2.0f * fDesiredSpeed;
    if (agent) agent->SetSpeed(fCurrAgentSpeed);
    if (!trail) trail = GetComponentInChildren<Engine::TrailRenderer>(true);
    if (trail) trail->SetEmitting(true);
}

// ---- Carousel ----

void CS_People::SetTarget(const Points& target) {
    EnsureAgent();
    // A target without a transform is ignored and the old target stays.
    if (!target.transform) return;
    Target = target.transform->position();
    TargetRotation = target.transform->rotation();
    // CarouselBehaviour needs point to start, and OnTriggerEnter later hands it back to the
    // director.
    point = target.transform;
    if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) iPickUpNumber = director->GetSpawnNumber(point);
    WalkTo(Target);
}

void CS_People::OnTriggerEnter(const Engine::Ref<Engine::Collider>& other) {
    // Only a passenger that has reached its pick-up point with empty hands takes a bag.
    if (bGone || !bAtPickUp || bHasBag || !other) return;
    // The collider may sit above or below the bag's component, so both directions are searched.
    Engine::Ref<CS_Bag> touched = other->GetComponentInChildren<CS_Bag>(true);
    if (!touched) touched = other->GetComponentInParent<CS_Bag>(true);
    // A bag no longer on the belt is in someone's hand already, even when both touched it in one step.
    if (!touched || !touched->bOnCarousel) return;
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    if (!director) return;
    const bool useColours = director->IfUsingColours();
    if (useColours && static_cast<std::int32_t>(touched->colour) != colour) return;
    const Engine::Ref<CS_People> self(this);

    // Moved from one list to the other before the bag is taken, so the director counts the
    // passenger as leaving from here on.
    director->RemoveFromList(self, ListType::CAROUSEL);
    director->AddToList(self, ListType::EXITING);
    // Freed now, while this passenger has yet to walk off, so another can be given the spot.
    if (point) director->FreePickUpPoint(point);
    director->BagMoney(self);

    bHasBag = true;
    bag = touched;
    const Engine::Ref<Engine::Transform> own = touched->transform();
    const Engine::Ref<Engine::Transform> parent = own->parent() ? own->parent() : own;
    if (BagPosition) {
        parent->SetParent(BagPosition, false);
        parent->SetLocalPosition(Engine::Vector3::zero());
    }
    if (anim) anim->SetBool("Suitcase", touched->IsSuitcase);
    touched->PickUp();
    parent->SetLocalEulerAngles(touched->IsSuitcase ? Engine::Vector3(277.4175f, 252.9525f, 51.04596f) : Engine::Vector3::zero());

    if (const Engine::Ref<Engine::Rigidbody> body = GetComponent<Engine::Rigidbody>()) Engine::Object::Destroy(body);
    const Engine::Ref<Engine::Transform> exit = director->GetExitPoint();
    // Without an exit point the passenger's own position is used, and the walk ends where it
    // began.
    SpawnPos = Target = exit ? exit->position() : transform()->position();
    // Turned off before EnsureAgent switches the agent on, keeping the two opposite as in
    // CarouselBehaviour.
    SetNavBlock(false);
    EnsureAgent();
    if (useColours) {
        ShowBubble(false);
        if (BagImage) {
            BagImage->SetEnabled(true);
            if (colour >= 0 && colour < static_cast<std::int32_t>(BagColours.size())) BagImage->SetColor(BagColours[static_cast<std::size_t>(colour)]);
        }
    }
    if (fTimeInQueue <= c_fBaseWaitTime && !bFeeling) MakeHappy();
    WalkTo(SpawnPos);
    // Lets CarouselBehaviour go on to the choice of a bus lane, and ends the hold on the pick-up
    // spot.
    bPaused = false;
}

void CS_People::SetNavBlock(bool b) {
    if (!NavBlock && transform()->childCount() > 3) NavBlock = transform()->GetChild(3)->sceneObject();
    if (NavBlock && NavBlock->activeSelf() != b) NavBlock->SetActive(b);
}

// ---- Emotions ----

void CS_People::EmotionsCheck() {
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    const bool useColours = director && director->IfUsingColours();
    // While colours are in use, the bubble of a passenger waiting for its bag shows the bag's
    // colour, so no emotion may replace it.
    if (bFeeling || (useColours && bPaused)) return;
    // The speed-up is asked before the roll, so a sped-up passenger never rolls an anger it cannot show.
    if (fTimeInQueue >= fTimeTillAngry && !bSpeedUp && bCanFeelEmotions()) {
        // In these stages the passenger has a place to keep, so the anger shows on the spot; in
        // the hall it first walks to a check-in lane.
        if (bAtCarousel || bAtPassport || bAtDepature || bAtCheckIn || bAtBusStation) {
            FeelAngry();
            return;
        }
        bWalkToSpot = true;
        const Engine::Ref<Engine::SplinePath> path = director ? director->GetRandomCheckInPath() : Engine::Ref<Engine::SplinePath>();
        if (!path) {
            // No lane to walk to: the anger shows where it stands.
            bWalkToSpot = false;
            FeelAngry();
            return;
        }
        const Engine::Vector3 spot = path->EvaluatePosition(5.0f);
        // Beside the lane, not on it: 2.5 less in z than position 5 of the path, so 10 becomes
        // 7.5.
        v3AngryPoint = Engine::Vector3(spot.x, spot.y, spot.z - 2.5f);
        WalkTo(v3AngryPoint);
        return;
    }
    // A failed roll for anger has cleared bHappy, so there is at most one roll per frame.
    if (bHappy && bCanFeelEmotions()) {
        ShowBubble(true);
        SetImagesTo(false, HappyImage);
        SetImagesTo(false, AngryImage);
        if (BagImage) BagImage->SetEnabled(false);
        if (!HappyImage.empty()) {
            const Engine::Ref<Engine::UI::Image> image = HappyImage[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(HappyImage.size())))];
            if (image) image->SetEnabled(true);
        }
        bHappyBubble = true;
        StartRoutine(TimedEmotions());
        return;
    }
    ShowBubble(false);
    bHappy = false;
}

bool CS_People::bCanFeelEmotions() {
    // A chance of one in c_iChanceToFeel: with 4, the draw gives 0 to 3 and one of the four
    // succeeds. Success sets bFeeling, which the caller must follow with a bubble, since
    // TimedEmotions is what clears it after its wait.
    if (Engine::Random::Range(0, c_iChanceToFeel) == 1) {
        bFeeling = true;
        return true;
    }
    ShowBubble(false);
    // A failed roll starts the wait over; otherwise an overdue passenger would roll again every
    // frame and soon be angry for certain.
    fTimeInQueue = 0.0f;
    bHappy = false;
    return false;
}

void CS_People::FeelAngry() {
    ShowBubble(true);
    SetImagesTo(false, HappyImage);
    SetImagesTo(false, AngryImage);
    if (BagImage) BagImage->SetEnabled(false);
    if (!AngryImage.empty()) {
        const Engine::Ref<Engine::UI::Image> image = AngryImage[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(AngryImage.size())))];
        if (image) image->SetEnabled(true);
    }
    // Marks the bubble as an angry one, which CalmYourself may take down.
    bHappyBubble = false;
    if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) {
        if (const Engine::Ref<IdleGameManager> manager = director->GetIdleManager()) {
            manager->LogAnalytics({Game::ToString(state) + " Queue Blockage", std::to_string(manager->Level())});
        }
    }
    StartRoutine(TimedEmotions());
}

Engine::Routine CS_People::TimedEmotions() {
    // Lasts 5 to 9 whole seconds. bFeeling stays set meanwhile, so EmotionsCheck leaves the bubble
    // alone; afterwards a new patience is drawn.
    co_yield Engine::WaitForSeconds(static_cast<float>(Engine::Random::Range(5, 10)));
    bHappy = false;
    if (BubbleShowing()) ShowBubble(false);
    fTimeInQueue = 0.0f;
    bFeeling = false;
    fTimeTillAngry = Engine::Random::Range(c_fBaseWaitTime, c_fBaseWaitTime * fPercentageDiff);
}

void CS_People::CalmYourself() {
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    // The bubble then shows the bag's colour, which a speed-up must not hide.
    if (director && director->IfUsingColours() && bPaused) return;
    if (BubbleShowing() && !bHappyBubble) {
        ShowBubble(false);
        bFeeling = false;
    }
}

// Only a wish: EmotionsCheck still rolls for it, and a failed roll drops it.
void CS_People::MakeHappy() { bHappy = true; }

void CS_People::ShowBubble(bool on) {
    // Kept apart from the canvas, so the emotion logic works for a passenger without one.
    bBubbleShown = on;
    if (!on) bHappyBubble = false;
    // EmotionsCheck may ask for the same state every frame, so the animator is written only on a
    // change.
    if (EmojiCanvas && EmojiCanvas->GetBool("EmojiSpawn") != on) EmojiCanvas->SetBool("EmojiSpawn", on);
}

bool CS_People::BubbleShowing() const { return bBubbleShown; }

void CS_People::ShowBagColour() {
    ShowBubble(true);
    SetImagesTo(false, HappyImage);
    SetImagesTo(false, AngryImage);
    if (!BagImage) return;
    BagImage->SetEnabled(true);
    // A colour outside the list leaves the image's tint as it was.
    if (colour >= 0 && colour < static_cast<std::int32_t>(BagColours.size())) BagImage->SetColor(BagColours[static_cast<std::size_t>(colour)]);
}

void CS_People::SetImagesTo(bool b, const std::vector<Engine::Ref<Engine::UI::Image>>& images) {
    for (const Engine::Ref<Engine::UI::Image>& image : images) {
        if (image) image->SetEnabled(b);
    }
}

Engine::Ref<Engine::Transform> CS_People::Body() const {
    const Engine::Ref<Engine::Transform> own = transform();
    return own->childCount() > 0 ? own->GetChild(0) : Engine::Ref<Engine::Transform>();
}

void CS_People::TurnBody(float degrees) {
    // Turns the first child and not the passenger itself, whose own rotation is left to whatever
    // moves it. The angle is absolute: 0 faces ahead again after a 90 at the booth.
    if (const Engine::Ref<Engine::Transform> body = Body()) body->SetLocalRotation(Engine::Quaternion::Euler(0.0f, degrees, 0.0f));
}

} // namespace Game

namespace Game {

void CS_People::Reflect(::Engine::TypeBuilder<CS_People>& builder) {
    // What a passenger template sets; the rest is run-time state.
    builder.Field("colour", &CS_People::colour);
    builder.Field("BagPosition", &CS_People::BagPosition);
    builder.Field("EmojiCanvas", &CS_People::EmojiCanvas);
    builder.Field("HappyImage", &CS_People::HappyImage);
    builder.Field("AngryImage", &CS_People::AngryImage);
    builder.Field("BagImage", &CS_People::BagImage);
    builder.Field("BagColours", &CS_People::BagColours);
    builder.Field("fSpeed", &CS_People::fSpeed);
    builder.Field("fDesiredSpeed", &CS_People::fDesiredSpeed);
    builder.Field("fMinDistance", &CS_People::fMinDistance);
    builder.Field("fPercentageDiff", &CS_People::fPercentageDiff);
    builder.Field("fEndOfStairs", &CS_People::fEndOfStairs);
    builder.Field("fWanderRadius", &CS_People::fWanderRadius);
    builder.Field("fWanderTimer", &CS_People::fWanderTimer);
    builder.Field("fTimeStandStill", &CS_People::fTimeStandStill);
}

} // namespace Game
