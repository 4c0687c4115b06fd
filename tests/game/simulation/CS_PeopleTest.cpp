// The passenger: movement along a path under the spacing flags, the detector and booth countdowns
// with the speed-up cap, the stage changes from security to the gate and from the plane to a
// passport lane, the hall walk to a lane on the navigation mesh, the patience roll, and the cases in
// which a passenger could wait for ever (its lane or path gone, an unreachable spot, a destination
// the agent could not take, a booth held when it dies, one bag touched by two). The director is never
// initialised, so its stage pass stays off: the test sets the flags the director would set.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/constraints/RotationConstraint.h"
#include "engine/lang/Registry.h"
#include "engine/math/Random.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/EngineError.h"
#include "engine/ui/sprites/Image.h"
#include "engine/world/navigation/NavigationAgent.h"
#include "engine/world/navigation/NavigationSurface.h"
#include "engine/world/navigation/NavigationTriangle.h"
#include "engine/world/paths/PathCart.h"
#include "engine/world/paths/SmoothPath.h"
#include "engine/world/physics/BoxCollider.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/stations/CS_Bag.h"
#include "game/simulation/stations/CS_BusService.h"
#include "game/simulation/stations/CheckInService.h"
#include "game/simulation/stations/PassportPaths.h"
#include "game/simulation/stations/Points.h"
#include "support/TestEngine.h"

namespace {

using Engine::Ref;
using Engine::Vector3;
using Game::CS_Gamemanager;
using Game::CS_People;
using Game::ListType;

// 0.1 has no exact binary form, so summed frames drift slightly. The tests therefore compare with
// a tolerance or choose times that fall between two frames.
constexpr double kFrame = 0.1;

class CS_PeopleTest : public ::testing::Test {
protected:
    // The fixed seed makes random choices the same on each run. The body can use the engine
    // because the members, engine included, are constructed before it runs.
    CS_PeopleTest() {
        Engine::Random::InitState(11);
        director = Engine::SceneObject::Create("Director")->AddComponent<CS_Gamemanager>();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Application::Step(kFrame);
    }

    // Makes length + 1 waypoints, the i-th at start + i * step. The steps used here are one unit
    // long, so a path position is both a distance and a waypoint index: on the security path from
    // z 2, position 3 is z 5.
    static Ref<Engine::SmoothPath> MakePath(const std::string& name, const Vector3& start, const Vector3& step, int length) {
        const Ref<Engine::SmoothPath> path = Engine::SceneObject::Create(name)->AddComponent<Engine::SmoothPath>();
        std::vector<Engine::SmoothPath::Waypoint> points;
        for (int i = 0; i <= length; ++i) {
            const float f = static_cast<float>(i);
            points.push_back({Vector3(start.x + step.x * f, start.y + step.y * f, start.z + step.z * f), 0.0f});
        }
        path->SetWaypoints(points);
        return path;
    }

    /// A 20 x 20 floor from the origin along +x and +z.
    static void MakeFloor() {
        const Vector3 a{0, 0, 0}, b{20, 0, 0}, c{20, 0, 20}, d{0, 0, 20};
        const Ref<Engine::SceneObject> floor = Engine::SceneObject::Create("Floor");
        // The two triangles share the diagonal from a to c and together cover the square. Points
        // outside it are off the mesh, which the test of an unreachable lane uses.
        floor->AddComponent<Engine::NavigationSurface>()->SetTriangles({{a, b, c}, {a, c, d}});
    }

    /// A passenger with a body (child 0) and three more children, the fourth its navigation obstacle.
    static Ref<CS_People> MakePerson(const std::string& name) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        // The order of the names fixes the child indices. The bubble test reads child 1, so a new
        // child belongs at the end.
        for (const char* child : {"Body", "Bubble", "Bag", "NavBlock"}) Engine::SceneObject::Create(child)->transform()->SetParent(object->transform());
        return object->AddComponent<CS_People>();
    }

    // A passenger on a path instead of the navigation mesh: the agent is switched off first. At
    // speed 1.2 it covers 0.12 a frame, the figure behind the frame counts below.
    static Ref<CS_People> MakeRider(const std::string& name, const Ref<Engine::SplinePath>& path, float position) {
        const Ref<CS_People> person = MakePerson(name);
        person->SetAgent(false);
        person->SetDollySpeed(1.2f);
        person->SetPath(path);
        person->SetPosition(position);
        return person;
    }

    Ref<Game::CheckInService> MakeSecurityLane(int capacity) {
        const Ref<Game::CheckInService> lane = Engine::SceneObject::Create("Security")->AddComponent<Game::CheckInService>();
        lane->iMaxPeople = capacity;
        lane->fTimeAtMetalDetector = 3.0f;
        // The path runs from z 2 to z 10 and is 8 long. Queued() puts the detector at position 5,
        // so 3 units are left between the detector and the path's end.
        lane->QueuePath = MakePath("SecurityPath", Vector3(5, 0, 2), Vector3(0, 0, 1), 8);
        // Lanes are registered with the director, which has to know them as available paths. The
        // bus lane further down is deliberately left out of it.
        director->AddToAvailablePath(lane);
        return lane;
    }

    Ref<Game::PassportPaths> MakePassportLane(int capacity) {
        const Ref<Game::PassportPaths> lane = Engine::SceneObject::Create("Passport")->AddComponent<Game::PassportPaths>();
        lane->iMaxPeople = capacity;
        // The queue's head is at 2 and the booth at 4 on a path 6 long, so there is a stretch to
        // walk between being let through and being served.
        lane->fStartQueue = 2.0f;
        lane->fBoothPos = 4.0f;
        lane->fTimeAtPassport = 3.0f;
        lane->QueuePath = MakePath("PassportPath", Vector3(-20, 0, 0), Vector3(0, 0, 1), 6);
        director->AddToAvailablePath(lane);
        return lane;
    }

    /// A passenger in the security queue of the lane.
    Ref<CS_People> Queued(const Ref<Game::CheckInService>& lane, float position) {
        const Ref<CS_People> person = MakeRider("Queued", lane->QueuePath, position);
        person->SetToCheckIn(lane);
        person->SetMetalDetectorPosition(5.0f);
        // A queued passenger is entered twice, in the lane's own queue and in the director's list.
        // The tests check both, since leaving one and not the other would leave a place taken.
        lane->AddPersonToQueue(person);
        director->AddToList(person, ListType::CHECKIN);
        return person;
    }

    // The list type's value is the index into the director's counters, so the enum and the array
    // must keep the same order.
    std::int32_t Count(ListType type) const { return director->iListCount[static_cast<std::size_t>(type)]; }

    /// No step, routine or callback may have thrown.
    void TearDown() override {
        // Errors thrown inside a step are collected by the application and do not reach the test.
        // Without this loop a test could pass although a routine had thrown.
        for (const Engine::EngineError& error : Engine::Application::Errors())
            ADD_FAILURE() << error.step << " of " << error.objectName << " threw: " << error.message;
    }

    // Declared before the director, so the engine is constructed first and destroyed last. The
    // director could not be created without it.
    Engine::TestEngine engine;
    Ref<CS_Gamemanager> director;
};

// ---- Movement along a path ----

TEST_F(CS_PeopleTest, RidesItsPathAtItsSpeedAndAppliesTheSpacingFlags) {
    const Ref<Game::CheckInService> lane = MakeSecurityLane(3);
    const Ref<CS_People> person = Queued(lane, 0.0f);
    // 10 frames of 0.1 s at speed 1.2 give 1.2.
    Frames(10);
    EXPECT_NEAR(person->GetPosition(), 1.2f, 1e-3f);

    person->SetTooClose(true);
    // One frame is run after each change of flag before the position is read, so the measured
    // stretch lies wholly under the new flag.
    Frames(1);
    const float stopped = person->GetPosition();
    Frames(3);
    EXPECT_FLOAT_EQ(person->GetPosition(), stopped) << "too close: it stands";

    person->SetTooClose(false);
    person->SetClosingIn(true);
    Frames(1);
    const float closing = person->GetPosition();
    // 5 frames at half of 1.2 give 0.3. The same 5 frames at full speed give the 0.6 checked
    // below.
    Frames(5);
    EXPECT_NEAR(person->GetPosition() - closing, 0.3f, 1e-3f) << "closing in: half its speed";

    person->SetClosingIn(false);
    Frames(1);
    const float free = person->GetPosition();
    Frames(5);
    EXPECT_NEAR(person->GetPosition() - free, 0.6f, 1e-3f);
}

TEST_F(CS_PeopleTest, ItsBubbleKeepsTheDirectorsFacingWhileTheBodyTurns) {
    director->transform()->SetRotation(Engine::Quaternion::Euler(0.0f, 45.0f, 0.0f));
    const Ref<Game::CheckInService> lane = MakeSecurityLane(3);
    const Ref<CS_People> person = Queued(lane, 0.0f);
    const Ref<Engine::Transform> bubble = person->transform()->GetChild(1);
    const Ref<Engine::RotationConstraint> constraint = bubble->sceneObject()->AddComponent<Engine::RotationConstraint>();
    // The constraint starts without a source. The passenger's first frame has to link it to the
    // director, and the count of 1 shows the link is made once.
    Frames(1);
    ASSERT_EQ(constraint->sourceCount(), 1);
    EXPECT_EQ(constraint->GetSource(0).sourceTransform, director->transform());
    // The body turns to 200 degrees while the director stays at 45. A bubble that simply followed
    // its parent would turn with it.
    person->transform()->SetRotation(Engine::Quaternion::Euler(0.0f, 200.0f, 0.0f));
    Frames(1);
    EXPECT_NEAR(Engine::Quaternion::Angle(bubble->rotation(), director->transform()->rotation()), 0.0f, 0.01f);
}

// ---- Detector ----

TEST_F(CS_PeopleTest, DetectorCountsDownAndASpeedUpCutsTheTimeToHalfASecond) {
    const Ref<Game::CheckInService> lane = MakeSecurityLane(3);
    const Ref<CS_People> person = Queued(lane, 5.0f);
    person->SetMetalDetector(true);
    Frames(1);
    // The lane's 3 s less one frame of 0.1 s. The passenger stays at position 5 during the
    // countdown.
    EXPECT_NEAR(person->fTimeAtDetetector, 2.9f, 1e-4f);
    EXPECT_FLOAT_EQ(person->GetPosition(), 5.0f);

    person->SpeedUp(true, 2.0f);
    Frames(1);
    // The speed-up cuts the 2.9 s left to 0.5 s, and the frame then takes off 0.1 s.
    EXPECT_NEAR(person->fTimeAtDetetector, 0.4f, 1e-4f);

    // 0.4 s is four frames. The fifth absorbs rounding and lets the passenger be released.
    Frames(5);
    EXPECT_FALSE(person->bAtMetalDetector) << "time over with room at departures: it walks on";
    EXPECT_TRUE(person->BeenThroughMetalDetector());
    EXPECT_TRUE(lane->Queue.empty()) << "it left the lane's queue";
}

TEST_F(CS_PeopleTest, DetectorHoldsThePassengerWhileTheDepartureAreaIsFull) {
    const Ref<Game::CheckInService> lane = MakeSecurityLane(3);
    const Ref<CS_People> person = Queued(lane, 5.0f);
    // The counter is set to its limit by hand, which makes the area full without creating the
    // passengers.
    director->iPeopleWalkingToDeparture = CS_Gamemanager::c_iMaxAtDepart;
    person->SetMetalDetector(true);
    // 40 frames are 4 s, a second more than the countdown needs, so what holds the passenger now
    // is the full area.
    Frames(40);
    EXPECT_TRUE(person->bAtMetalDetector);
    EXPECT_FLOAT_EQ(person->GetPosition(), 5.0f);
    EXPECT_EQ(lane->Queue.size(), 1u);

    director->iPeopleWalkingToDeparture = 0;
    Frames(1);
    EXPECT_FALSE(person->bAtMetalDetector);
}

// ---- Stage changes ----

TEST_F(CS_PeopleTest, WalksFromTheDetectorToTheGateAndIsGoneAtTheEndOfTheDeparturePath) {
    const Ref<Game::CheckInService> lane = MakeSecurityLane(3);
    director->DeparturePath = MakePath("Departure", Vector3(5, 0, 12), Vector3(1, 0, 0), 4);
    // From 7.5 the end at 8 is 0.5 away, about 0.42 s at speed 1.2, so 10 frames are enough.
    // Position 7.5 is past the detector at 5, hence the flag set below.
    const Ref<CS_People> person = Queued(lane, 7.5f);
    person->bBeenThroughMetalDetector = true;
    Frames(10);
    ASSERT_TRUE(person->bAtDepature) << "the end of the lane's path moves it to the departure queue";
    EXPECT_FALSE(person->bAtCheckIn);
    EXPECT_EQ(Count(ListType::CHECKIN), 0);
    EXPECT_EQ(Count(ListType::DEPARTURE), 1);
    EXPECT_EQ(person->GetPath(), Ref<Engine::SplinePath>(director->DeparturePath));

    // Set by hand in the director's place. The path is 4 long and 40 frames cover up to 4.8, so
    // the passenger reaches the end.
    person->bBoarding = true;
    Frames(40);
    EXPECT_FALSE(person) << "destroyed at the end of the departure path";
    EXPECT_EQ(Count(ListType::DEPARTURE), 0);
}

TEST_F(CS_PeopleTest, AnArrivalJoinsItsPassportLaneOnlyWhenItsFirst0Point7IsClear) {
    const Ref<Game::PassportPaths> lane = MakePassportLane(4);
    const Ref<Engine::SmoothPath> arrival = MakePath("ArrivalMain", Vector3(-30, 0, 0), Vector3(0, 0, 1), 2);
    // 0.6 is inside the 0.7 that must be clear, and the zero speed set next keeps the blocker
    // there until the test moves it.
    const Ref<CS_People> blocker = MakeRider("Blocker", lane->QueuePath, 0.6f);
    blocker->SetDollySpeed(0.0f);
    blocker->SetToPassport();
    blocker->SetPassportService(lane);
    director->AddToList(blocker, ListType::PASSPORT);
    // The path is 2 long, so from 1.9 the end is reached in the first frame at 0.12 a frame. The
    // other frames show it waiting there.
    const Ref<CS_People> person = MakeRider("Arrival", arrival, 1.9f);
    person->SetToPassport();
    director->AddToList(person, ListType::OFFPLANE);

    Frames(5);
    EXPECT_EQ(person->GetPath(), Ref<Engine::SplinePath>(arrival)) << "the lane's start is taken: it waits at the end of the stairs";
    EXPECT_EQ(person->state, Game::State::ARRIVAL);
    EXPECT_EQ(Count(ListType::OFFPLANE), 1);

    // At 3.0 the blocker no longer covers the start of the lane, and one frame is enough for the
    // waiting passenger to join.
    blocker->SetPosition(3.0f);
    Frames(1);
    EXPECT_EQ(person->GetPath(), lane->QueuePath);
    EXPECT_EQ(Count(ListType::OFFPLANE), 0);
    EXPECT_EQ(Count(ListType::PASSPORT), 2);
    EXPECT_EQ(lane->iPeople, 2) << "counted into the lane once";
}

TEST_F(CS_PeopleTest, AtTheHeadOfAQueueWithTheBoothTakenItWaitsAndMayChooseAgainEveryTwoSeconds) {
    const Ref<Game::PassportPaths> lane = MakePassportLane(2);
    // The booth is taken with no passenger behind it, so nothing will free it during the test.
    lane->AddToBooth();
    // Placed beyond the head of the queue at 2.0, so the check below proves it is set back to the
    // head and not merely stopped where it stood.
    const Ref<CS_People> person = MakeRider("Passport", lane->QueuePath, 2.5f);
    person->SetToPassport();
    person->SetPassportService(lane);
    person->ChosenABooth();
    director->AddToList(person, ListType::PASSPORT);
    Frames(1);
    EXPECT_FLOAT_EQ(person->GetPosition(), lane->GetStartOfQueue()) << "held at the head of the queue";
    EXPECT_TRUE(person->HasChosenBooth());
    // 21 frames are 2.1 s, just over one interval. The choice is made again and cleared again
    // after another 21, which shows the routine repeats rather than running once.
    Frames(21);
    EXPECT_FALSE(person->HasChosenBooth());
    person->ChosenABooth();
    Frames(21);
    EXPECT_FALSE(person->HasChosenBooth()) << "the routine runs on";
    EXPECT_FALSE(person->bWalkingToBooth);
    EXPECT_FLOAT_EQ(person->GetPosition(), lane->GetStartOfQueue());
}

// ---- The waiting hall ----

TEST_F(CS_PeopleTest, AHallPassengerWalksToTheNearestPointOfItsLaneAndJoinsTheQueue) {
    MakeFloor();
    const Ref<Game::CheckInService> lane = MakeSecurityLane(3);
    const Ref<CS_People> person = MakePerson("Hall");
    // z 5.2 is closest to the waypoint at z 5, which is position 3 because the path starts at z 2.
    // The expected target is the whole number 3 and not 3.2.
    person->transform()->SetPosition(Vector3(5, 0, 5.2f));
    person->SetAgent(true);
    person->SetAgentSpeed(6.0f);
    director->AddToList(person, ListType::WAITING);
    Frames(1);
    person->SetGoingToCheckIn(lane);
    EXPECT_FLOAT_EQ(person->fPointToGoTo, 3.0f) << "the lane's point 3 is at z 5";
    lane->AddPersonToQueue(person);
    // The loop ends as soon as the passenger joins, so its position is read before it has moved
    // along the queue. 30 frames are the upper limit.
    for (int i = 0; i < 30 && !person->bAtCheckIn; ++i) Frames(1);
    ASSERT_TRUE(person->bAtCheckIn);
    EXPECT_TRUE(person->UsingDolly());
    EXPECT_FLOAT_EQ(person->GetPosition(), 3.0f);
    EXPECT_EQ(Count(ListType::WAITING), 0);
    EXPECT_EQ(Count(ListType::CHECKIN), 1);
}

TEST_F(CS_PeopleTest, AWalkToALaneOutsideTheMeshIsGivenUpAndThePassengerStillJoins) {
    MakeFloor();
    const Ref<Game::CheckInService> lane = MakeSecurityLane(3);
    // The path is replaced by one around (60, 0, 60), well off the 20 x 20 floor, so the agent has
    // no way to reach it.
    lane->QueuePath = MakePath("FarPath", Vector3(60, 0, 60), Vector3(0, 0, 1), 8);
    const Ref<CS_People> person = MakePerson("Hall");
    person->transform()->SetPosition(Vector3(5, 0, 5));
    person->SetAgent(true);
    person->SetAgentSpeed(6.0f);
    director->AddToList(person, ListType::WAITING);
    Frames(1);
    person->SetGoingToCheckIn(lane);
    // The longest walk time in frames plus 5 to spare. The passenger has to join through the time
    // limit, as it cannot arrive.
    const int frames = static_cast<int>(CS_People::c_fMaxWalkTime / kFrame) + 5;
    for (int i = 0; i < frames && !person->bAtCheckIn; ++i) Frames(1);
    EXPECT_TRUE(person->bAtCheckIn);
    EXPECT_EQ(Count(ListType::CHECKIN), 1);
}

TEST_F(CS_PeopleTest, AHallPassengerLeavesAfterItsTimeAndIsGoneNearItsStart) {
    MakeFloor();
    const Ref<CS_People> person = MakePerson("Hall");
    person->SetAgent(true);
    person->SetStartAgentPos(Vector3(2, 0, 2));
    person->SetAgentSpeed(6.0f);
    director->AddToList(person, ListType::WAITING);
    Frames(1);
    // 1.05 s falls between two frames, so rounding cannot shift the result: after 9 frames 0.9 s
    // have passed, after 12 it is 1.2 s.
    person->fTimeTillLeaving = 1.05f;
    person->SetDestination(Vector3(15, 0, 15));
    Frames(9);
    ASSERT_TRUE(person);
    EXPECT_FALSE(person->IsLeaving());
    Frames(3);
    EXPECT_TRUE(person->IsLeaving());
    // 8 s at speed 6 allow up to 48 units, more than the 28.3 of the floor's diagonal, so the way
    // back fits wherever the passenger turned round.
    Frames(80);
    EXPECT_FALSE(person) << "destroyed once within 2 of its leaving point";
    EXPECT_EQ(Count(ListType::WAITING), 0);
}

// ---- The carousel ----

TEST_F(CS_PeopleTest, AnArrivalWaitsAtItsPickUpTakesABagAndLeavesWhenNoBusHasRoom) {
    MakeFloor();
    const Ref<Engine::SceneObject> exit = Engine::SceneObject::Create("Exit");
    exit->transform()->SetPosition(Vector3(18, 0, 18));
    director->ExitPoints = {exit->transform()};
    const Ref<Engine::SceneObject> away = Engine::SceneObject::Create("Away");
    away->transform()->SetPosition(Vector3(2, 0, 18));
    director->AwayFromBusStationPoint = away->transform();
    const Ref<Engine::SceneObject> spot = Engine::SceneObject::Create("PickUp");
    spot->transform()->SetPosition(Vector3(5, 0, 5));

    const Ref<CS_People> person = MakePerson("Arrival");
    person->transform()->SetPosition(Vector3(2, 0, 2));
    director->AddToList(person, ListType::CAROUSEL);
    person->SetToCarousel();
    person->SetAgentSpeed(6.0f);
    person->SetTarget(Game::Points{spot->transform(), true});
    // The spot is about 4.2 units away, under a second at speed 6. The limit of 50 frames keeps a
    // passenger that does not arrive from hanging the test.
    for (int i = 0; i < 50 && !person->IsAtPickUp(); ++i) Frames(1);
    ASSERT_TRUE(person->IsAtPickUp());
    Frames(2);
    EXPECT_TRUE(person->bPaused);
    EXPECT_EQ(person->state, Game::State::BAGGAGE);

    const Ref<Engine::SceneObject> bagObject = Engine::SceneObject::Create("Bag");
    const Ref<Game::CS_Bag> bag = bagObject->AddComponent<Game::CS_Bag>();
    bag->bOnCarousel = true;
    // The trigger is called directly, so the test does not depend on the physics step. The bag was
    // marked as on the carousel first, since that is the state in which a waiting passenger meets
    // it.
    person->OnTriggerEnter(bagObject->AddComponent<Engine::BoxCollider>());
    ASSERT_TRUE(person->HasABag());
    // Taking the bag moves the passenger from one list to the other within the call, with no frame
    // in between, and ends its pause.
    EXPECT_EQ(Count(ListType::CAROUSEL), 0);
    EXPECT_EQ(Count(ListType::EXITING), 1);
    EXPECT_FALSE(person->bPaused);

    // The Ref is tested before its member is read, because the passenger may be destroyed inside
    // the loop. No bus lane was registered with the director, so none can offer room.
    for (int i = 0; i < 400 && person && !person->bDecisionMade; ++i) Frames(1);
    ASSERT_TRUE(person);
    EXPECT_TRUE(person->bDecisionMade) << "near its exit point it decides: no bus lane has room";
    EXPECT_FALSE(person->bGoingToBusPath);
    for (int i = 0; i < 400 && person; ++i) Frames(1);
    EXPECT_FALSE(person) << "gone on reaching the away point";
    EXPECT_EQ(Count(ListType::EXITING), 0);
}

TEST_F(CS_PeopleTest, ABusPassengerQueuesToTheHeadTakesTheBoothAndWaitsThereForABus) {
    const Ref<Game::CS_BusService> lane = Engine::SceneObject::Create("BusLane")->AddComponent<Game::CS_BusService>();
    lane->iMaxPeople = 3;
    lane->fBoothPos = 4.0f;
    lane->fTimeAtBooth = 3.0f;
    lane->QueuePath = MakePath("BusPath", Vector3(40, 0, 0), Vector3(0, 0, 1), 8);
    const Ref<CS_People> person = MakeRider("Bus", lane->QueuePath, 0.0f);
    person->busService = lane;
    // The stage and booth position are set by hand, which puts the passenger straight at the start
    // of the bus queue without the walk from the carousel.
    person->bAtBusStation = true;
    person->fBoothPos = lane->fBoothPos;
    lane->AddToQueue(person);
    director->AddToList(person, ListType::BUS);

    // The booth at 4.0 is about 34 frames away at 0.12 a frame, so 60 leave room to spare.
    for (int i = 0; i < 60 && !person->bAtBooth; ++i) Frames(1);
    ASSERT_TRUE(person->bAtBooth);
    EXPECT_TRUE(person->bWalkingToBooth) << "it passed the head of the queue with the booth free";
    EXPECT_EQ(person->state, Game::State::BUS);
    // The loop stops on the frame the booth is reached, so the countdown still shows the lane's
    // full 3 s.
    EXPECT_FLOAT_EQ(person->fTimeAtBooth, 3.0f);

    // 4 s pass, one more than the countdown. The passenger must keep both the booth and its place
    // in the lane's queue while no bus is there.
    Frames(40);
    EXPECT_TRUE(person->bAtBooth) << "its time is over but no bus stands at the stop";
    EXPECT_FALSE(person->bWalkingToBus);
    EXPECT_FLOAT_EQ(person->GetPosition(), 4.0f);
    EXPECT_LE(person->fTimeAtBooth, 0.0f);
    EXPECT_EQ(lane->Queue.size(), 1u);
}

// ---- Nothing waits for ever ----

TEST_F(CS_PeopleTest, APassengerWhoseLaneOrPathIsGoneLeavesTheAirport) {
    const Ref<Game::CheckInService> lane = MakeSecurityLane(3);
    const Ref<CS_People> orphan = Queued(lane, 1.0f);
    // An empty path is given on purpose: this passenger has nothing to ride on from its first
    // frame.
    const Ref<CS_People> pathless = MakeRider("Pathless", Ref<Engine::SplinePath>(), 0.0f);
    pathless->SetToDeparture();
    director->AddToList(pathless, ListType::DEPARTURE);
    // This destroys the lane's object but not its path, which belongs to an object of its own.
    // What the orphan loses is therefore the lane.
    Engine::Object::Destroy(lane->sceneObject());
    Frames(2);
    EXPECT_FALSE(orphan);
    EXPECT_FALSE(pathless);
    EXPECT_EQ(Count(ListType::CHECKIN), 0);
    EXPECT_EQ(Count(ListType::DEPARTURE), 0);
}

TEST_F(CS_PeopleTest, ADestinationTheAgentCouldNotTakeIsNotReadAsArrived) {
    // No mesh at all: the agent stands off it, so the pick-up point is not reached...
    const Ref<CS_People> person = MakePerson("Carousel");
    director->AddToList(person, ListType::CAROUSEL);
    const Ref<Engine::SceneObject> spot = Engine::SceneObject::Create("PickUp");
    spot->transform()->SetPosition(Vector3(3, 0, 3));
    person->SetToCarousel();
    person->SetTarget(Game::Points{spot->transform(), true});
    Frames(5);
    // An infinite distance can pass no test for being near, while a zero from an agent without a
    // path would look like an arrival.
    EXPECT_EQ(person->RemainingDistance(), std::numeric_limits<float>::infinity());
    EXPECT_FALSE(person->IsAtPickUp());
    // ...until the walk is given up and the passenger stands at its point.
    Frames(static_cast<int>(CS_People::c_fMaxWalkTime / kFrame) + 2);
    EXPECT_TRUE(person->IsAtPickUp());
    EXPECT_TRUE(person->bPaused);
}

TEST_F(CS_PeopleTest, ABoothHeldByAPassengerThatDiesIsFreedAgain) {
    const Ref<Game::PassportPaths> lane = MakePassportLane(1);
    // Position 2.0 is the lane's queue head, so a single frame is enough for the passenger to take
    // the free booth.
    const Ref<CS_People> person = MakeRider("Passport", lane->QueuePath, 2.0f);
    person->SetToPassport();
    person->SetPassportService(lane);
    director->AddToList(person, ListType::PASSPORT);
    Frames(1);
    ASSERT_FALSE(lane->IsBoothFree()) << "at the head of the queue with the booth free, it takes it";
    EXPECT_EQ(lane->iPeople, 1);
    Engine::Object::Destroy(person->sceneObject());
    // The passenger is destroyed without walking out, so giving back the booth, the lane's head
    // count and the director's count is all up to its clean-up.
    Frames(8);
    EXPECT_TRUE(lane->IsBoothFree());
    EXPECT_EQ(lane->iPeople, 0);
    EXPECT_EQ(Count(ListType::PASSPORT), 0);
}

TEST_F(CS_PeopleTest, ABagTouchedByTwoPassengersGoesToOneOfThem) {
    const Ref<Engine::SceneObject> bagRoot = Engine::SceneObject::Create("BagRoot");
    const Ref<Engine::SceneObject> bagObject = Engine::SceneObject::Create("Bag");
    bagObject->transform()->SetParent(bagRoot->transform());
    const Ref<Game::CS_Bag> bag = bagObject->AddComponent<Game::CS_Bag>();
    bag->bOnCarousel = true;
    const Ref<Engine::Collider> collider = bagObject->AddComponent<Engine::BoxCollider>();
    std::vector<Ref<CS_People>> people;
    for (const char* name : {"First", "Second"}) {
        const Ref<CS_People> person = MakePerson(name);
        // The three flags put the passenger at its pick-up point, waiting, without a mesh or a
        // walk.
        person->bAtCarousel = person->bAtPickUp = person->bPaused = true;
        director->AddToList(person, ListType::CAROUSEL);
        people.push_back(person);
    }
    Frames(1);
    // Both triggers run with no frame between them, so the first taker must mark the bag at once.
    // A mark made on the next step would let the second take it too.
    for (const Ref<CS_People>& person : people) person->OnTriggerEnter(collider);
    EXPECT_TRUE(people[0]->HasABag());
    EXPECT_FALSE(people[1]->HasABag());
    EXPECT_EQ(Count(ListType::EXITING), 1);
    EXPECT_EQ(Count(ListType::CAROUSEL), 1);
}

// ---- Emotions ----

/// Angry images the passenger's bubble can show.
std::vector<Ref<Engine::UI::Image>> GiveAngryImages(const Ref<CS_People>& person) {
    std::vector<Ref<Engine::UI::Image>> images;
    for (int i = 0; i < 2; ++i) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Angry");
        const Ref<Engine::UI::Image> image = object->AddComponent<Engine::UI::Image>();
        // The images start disabled, so an enabled one later can only mean that the passenger
        // showed it.
        image->SetEnabled(false);
        images.push_back(image);
    }
    // The passenger and the test hold references to the same images, so the returned list shows
    // what the passenger does with them.
    person->AngryImage = images;
    return images;
}

// An empty list gives false, the same as a list with all images off.
bool AnyEnabled(const std::vector<Ref<Engine::UI::Image>>& images) {
    for (const Ref<Engine::UI::Image>& image : images) {
        if (image->enabled()) return true;
    }
    return false;
}

TEST_F(CS_PeopleTest, PatienceSpentRollsOnceEitherForAngerOrForAFreshWait) {
    int angry = 0;
    int calm = 0;
    // Sixteen seeds give sixteen separate rolls, each with a lane and a passenger of its own, so
    // both outcomes turn up in one test.
    for (std::uint32_t seed = 1; seed <= 16; ++seed) {
        Engine::Random::InitState(seed);
        const Ref<Game::CheckInService> lane = MakeSecurityLane(3);
        const Ref<CS_People> person = Queued(lane, 1.0f);
        // Being too close keeps it standing at 1.0, so it stays in the queue and does not reach
        // the detector at 5 while its patience is tested.
        person->SetTooClose(true);
        const std::vector<Ref<Engine::UI::Image>> images = GiveAngryImages(person);
        Frames(1);
        // The wait is set to its limit after the first frame, so the roll comes on the next frame
        // without running the whole wait.
        person->fTimeInQueue = person->fTimeTillAngry;
        Frames(1);
        if (person->bFeeling) {
            ++angry;
            EXPECT_TRUE(AnyEnabled(images)) << "seed " << seed;
            // 100 frames are 10 s, longer than the 9 s the anger can last. Once it has passed, a
            // new limit of 15 to 22.5 s must be drawn.
            Frames(100);
            EXPECT_FALSE(person->bFeeling) << "the anger passes within 5 to 9 seconds";
            EXPECT_GE(person->fTimeTillAngry, 15.0f);
            EXPECT_LE(person->fTimeTillAngry, 22.5f);
        } else {
            ++calm;
            EXPECT_FALSE(AnyEnabled(images)) << "seed " << seed;
            // A restarted wait holds at most about a frame's time, whereas one that was not
            // restarted would still be at the limit.
            EXPECT_LT(person->fTimeInQueue, 0.2f) << "a failed roll restarts the wait";
        }
        Engine::Object::Destroy(person->sceneObject());
        Engine::Object::Destroy(lane->sceneObject());
        // The frame after the destruction lets both objects go before the next seed creates its
        // own.
        Frames(1);
    }
    EXPECT_GT(angry, 0);
    // With one chance in four, about 4 of the 16 would be angry and 12 calm. The check asks just
    // for more calm than angry, not for exact numbers.
    EXPECT_GT(calm, angry) << "one roll in four succeeds";
}

TEST_F(CS_PeopleTest, ASpedUpPassengerNeverTurnsAngry) {
    const Ref<Game::CheckInService> lane = MakeSecurityLane(3);
    const Ref<CS_People> person = Queued(lane, 1.0f);
    person->SetTooClose(true);
    const std::vector<Ref<Engine::UI::Image>> images = GiveAngryImages(person);
    Frames(1);
    for (int i = 0; i < 200; ++i) {
        person->SpeedUp(true, 2.0f);
        // The wait is pushed far past its limit before each of the 200 frames. Were a roll of one
        // in four still made, it would be all but certain to succeed at least once.
        person->fTimeInQueue = 100.0f;
        Frames(1);
        ASSERT_FALSE(AnyEnabled(images)) << "frame " << i;
    }
}

} // namespace
