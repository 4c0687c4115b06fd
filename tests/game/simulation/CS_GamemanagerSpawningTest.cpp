// The director's spawning: the spawn step's choice between a security lane and the waiting hall and
// its waits (seeded), the spawn routine's rate, the arrivals of one landed plane at their intervals,
// the returning player's population of lanes, hall and departure queue, and the cases that must not
// leave anything waiting for ever (no lane, every lane full, broken multipliers, missing templates).
//
// The airport is built by code around a director that was never initialised (so its stage pass does
// not run): lanes with straight queue paths, hall points on a floor, and the passenger and bag
// templates of tests/data/game/spawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/world/navigation/NavigationSurface.h"
#include "engine/world/navigation/NavigationTriangle.h"
#include "engine/world/paths/PathCart.h"
#include "engine/world/paths/SmoothPath.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/stations/CS_Board.h"
#include "game/simulation/stations/CS_Plane.h"
#include "game/simulation/stations/CS_Row.h"
#include "game/simulation/stations/CheckInService.h"
#include "game/simulation/stations/PassportPaths.h"
#include "support/LoggerStateGuard.h"
#include "support/RecordingLogHandler.h"
#include "support/TestData.h"
#include "support/TestEngine.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;
using Game::CS_Gamemanager;
using Game::CS_People;
using Game::ListType;

/// A straight path of `length` path units from `start` along z (one waypoint per unit).
Ref<Engine::SmoothPath> StraightPath(const Ref<SceneObject>& object, const Vector3& start, int length) {
    const Ref<Engine::SmoothPath> path = object->AddComponent<Engine::SmoothPath>();
    std::vector<Engine::SmoothPath::Waypoint> points;
    // The bound is inclusive: a length of 7 gives 8 waypoints, 0 to 7. With one waypoint per unit,
    // path position p lies p units along z from the start, which lets the tests state queue places
    // as plain numbers.
    for (int k = 0; k <= length; ++k) points.push_back({start + Vector3(0, 0, static_cast<float>(k)), 0.0f});
    path->SetWaypoints(points);
    return path;
}

// Holds the parts the spawning code needs: a floor to walk on, a director, a parent for the
// passengers, the templates and five hall points. Lanes are not part of it; each test adds the
// ones it wants, and several depend on there being none.
class GamemanagerSpawning : public ::testing::Test {
protected:
    Engine::TestEngine engine;
    Ref<SceneObject> airport;
    Ref<CS_Gamemanager> director;
    Ref<Engine::Transform> people;

    void SetUp() override {
        // The resource root must be set before the templates are loaded further down.
        Engine::Resources::Initialise(TestSupport::TestData() / "game" / "spawn");
        // A fixed seed gives the same random draws on each run, so a bound that holds once goes on
        // holding.
        Engine::Random::InitState(2024);
        const Ref<SceneObject> floor = SceneObject::Create("Floor");
        // Two triangles form a square of 80 by 80 units around the origin at height 0. The hall
        // points, at x 0 to 16 and z -20, lie well inside it.
        floor->AddComponent<Engine::NavigationSurface>()->SetTriangles(
            {{Vector3(-40, 0, -40), Vector3(40, 0, 40), Vector3(40, 0, -40)}, {Vector3(-40, 0, -40), Vector3(-40, 0, 40), Vector3(40, 0, 40)}});
        airport = SceneObject::Create("Airport");
        director = airport->AddComponent<CS_Gamemanager>();
        people = SceneObject::Create("People")->transform();
        // New passengers become children of this transform, which is what Created counts.
        director->peopleParent = people;
        director->personArchetype = {Engine::Resources::Load<Engine::SceneObjectTemplate>("Passenger")};
        director->bagArchetypes = {Engine::Resources::Load<Engine::SceneObjectTemplate>("Bag")};
        // Checked here because a template that failed to load would otherwise show up later as a
        // spawn step that creates nobody.
        ASSERT_TRUE(director->personArchetype.front());
        ASSERT_TRUE(director->bagArchetypes.front());
        for (int i = 0; i < 5; ++i) {
            const Ref<SceneObject> point = SceneObject::Create("HallPoint" + std::to_string(i));
            point->transform()->SetPosition(Vector3(static_cast<float>(4 * i), 0, -20));
            director->NavPositions.push_back(point->transform());
        }
    }

    /// An unlocked security lane of the capacity, listed with the director (which sums the capacities).
    Ref<Game::CheckInService> AddSecurityLane(std::int32_t capacity) {
        // The index is read before the lane is listed, so the first lane stands at x 0, the second
        // at x 6 and so on, and their zones count up from 0.
        const auto index = static_cast<float>(director->AvailableCheckInPaths.size());
        const Ref<SceneObject> lane = SceneObject::Create("SecurityLane" + std::to_string(director->AvailableCheckInPaths.size()));
        const Ref<Game::CheckInService> service = lane->AddComponent<Game::CheckInService>();
        service->QueuePath = StraightPath(lane, Vector3(6 * index, 0, -6), 7);
        service->iMaxPeople = capacity;
        service->iZone = static_cast<std::int32_t>(index);
        // Listed last, once path, capacity and zone are set, because the director adds the lane's
        // capacity to its total.
        director->AddToAvailablePath(service);
        return service;
    }

    // Passport lanes run the other way from the security lanes, at x -6, -12 and so on. The path
    // is 6 units long with the booth at 5; `startQueue` is the path position the queue starts
    // from.
    Ref<Game::PassportPaths> AddPassportLane(std::int32_t capacity, float startQueue) {
        const auto index = static_cast<float>(director->AvailablePassportPaths.size());
        const Ref<SceneObject> lane = SceneObject::Create("PassportLane");
        const Ref<Game::PassportPaths> booth = lane->AddComponent<Game::PassportPaths>();
        booth->QueuePath = StraightPath(lane, Vector3(-6 * index - 6, 0, 10), 6);
        booth->iMaxPeople = capacity;
        booth->fStartQueue = startQueue;
        booth->fBoothPos = 5.0f;
        booth->iZone = static_cast<std::int32_t>(index);
        director->AddToAvailablePath(booth);
        return booth;
    }

    // Reads the director's separate counter rather than the size of the list. A test that clears a
    // list by hand must therefore reset iListCount too, or the spawn step still sees the old
    // numbers.
    std::int32_t Count(ListType type) const { return director->iListCount[static_cast<std::size_t>(type)]; }
    const CS_Gamemanager::PeopleList& List(ListType type) const { return director->List(type); }
    // Counts passengers in any list or in none, as long as they exist; one that is destroyed drops
    // out.
    std::int32_t Created() const { return people->childCount(); }

    /// Fills a list with passengers made from the template (standing where they were made).
    void Fill(ListType type, int count) {
        // Only the list and its counter grow. No lane's queue is touched, so filling CHECKIN makes
        // security count as full while its lanes still have free places.
        for (int i = 0; i < count; ++i) director->AddToList(director->CreatePerson(), type);
    }
};

// ---- The spawn step ----

TEST_F(GamemanagerSpawning, ASpawnGoesStraightToALaneWithRoomWhileTheHallIsEmpty) {
    const auto full = AddSecurityLane(2);
    const auto open = AddSecurityLane(4);
    for (int i = 0; i < 2; ++i) {
        const Ref<CS_People> queued = director->CreatePerson();
        director->AddToList(queued, ListType::CHECKIN);
        // The list entry and the lane's queue are kept separately, so both are filled: the first
        // counts towards the total of 6, the second makes this lane refuse more.
        full->AddPersonToQueue(queued);
    }
    ASSERT_EQ(director->iMaxPeopleAtCheckIn, 6) << "the capacities of the available lanes";

    for (int spawn = 0; spawn < 4; ++spawn) {
        SCOPED_TRACE(spawn);
        const float wait = director->SpawnStep();
        // The interval of 2 s varies by a fifth either way, hence 1.6 to 2.4 s.
        EXPECT_GE(wait, 1.6f);
        EXPECT_LE(wait, 2.4f);
        // Two were queued beforehand, so the count goes 3, 4, 5, 6. The fourth spawn uses up the
        // last place of the open lane and the total capacity with it.
        ASSERT_EQ(Count(ListType::CHECKIN), 3 + spawn);
        const Ref<CS_People> person = List(ListType::CHECKIN).back();
        EXPECT_EQ(person->checkInService, open) << "only the lane with room takes a passenger";
        EXPECT_EQ(open->Queue.back(), person);
        EXPECT_EQ(person->GetPath(), open->QueuePath);
        EXPECT_TRUE(person->bAtCheckIn);
        EXPECT_TRUE(person->HasABag());
        EXPECT_TRUE(person->UsingDolly());
        EXPECT_FLOAT_EQ(person->fDollySpeed, director->fDollySpeed);
        EXPECT_FLOAT_EQ(person->fMetalDetectorPos, 5.0f);
        EXPECT_EQ(Count(ListType::WAITING), 0);
    }
}

TEST_F(GamemanagerSpawning, TheStepChoosesBetweenTheLaneAndTheHallByTheCounts) {
    struct Row {
        const char* name;
        int inCheckIn;
        int inHall;
        bool speedUp;
        int toCheckIn;   // passengers added to CHECKIN by the step
        int toHall;      // passengers added to WAITING by the step
        bool timedWait;  // a wait in [1.6, 2.4] rather than 0
    };
    // The limits are 6 for the one lane and 30 for the hall. Anyone already in the hall sends the
    // newcomer there too, even with room at security. Under the speed-up the wait is 0 until the
    // hall reaches 30, so at 29 the step adds the thirtieth passenger and returns a normal wait
    // again.
    const Row rows[] = {
        {"security has room, hall empty", 0, 0, false, 1, 0, true},
        {"security at capacity", 6, 0, false, 0, 1, true},
        {"one in the hall, security with room", 0, 1, false, 0, 1, true},
        {"hall full, security full", 6, 30, false, 0, 0, false},
        {"airport speed-up, hall below 30", 6, 0, true, 0, 1, false},
        {"airport speed-up, hall reaches 30", 6, 29, true, 0, 1, true},
    };
    const auto lane = AddSecurityLane(6);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Lists, counters and the lane's queue are three separate records, and all of them are
        // emptied; a leftover in any would change what the next row's step chooses.
        for (std::int32_t type = 0; type < Game::ListTypeCount; ++type) director->List(static_cast<ListType>(type)).clear();
        director->iListCount.fill(0);
        lane->Queue.clear();
        Fill(ListType::CHECKIN, row.inCheckIn);
        Fill(ListType::WAITING, row.inHall);
        director->bAirportSpeedUp = row.speedUp;
        const float wait = director->SpawnStep();
        EXPECT_EQ(Count(ListType::CHECKIN), row.inCheckIn + row.toCheckIn);
        EXPECT_EQ(Count(ListType::WAITING), row.inHall + row.toHall);
        if (row.timedWait) {
            EXPECT_GE(wait, 1.6f);
            EXPECT_LE(wait, 2.4f);
        } else {
            EXPECT_EQ(wait, 0.0f);
        }
    }
}

TEST_F(GamemanagerSpawning, AHallSpawnWalksFromTheStartOfALaneToAHallPoint) {
    const auto lane = AddSecurityLane(3);
    // Three on a capacity of 3 closes security, which forces the step to choose the hall.
    Fill(ListType::CHECKIN, 3);
    // Set before the step because a hall passenger takes the director's current walking speed when
    // it is made; all three of its speed fields are checked below.
    director->fCarouselPeopleSpeed = 7.5f;
    director->SpawnStep();
    ASSERT_EQ(Count(ListType::WAITING), 1);
    const Ref<CS_People> person = List(ListType::WAITING).front();
    EXPECT_FALSE(person->UsingDolly()) << "hall passengers walk on the mesh";
    EXPECT_TRUE(person->HasABag());
    EXPECT_EQ(person->v3StartAgent, lane->QueuePath->EvaluatePosition(0.0f)) << "its leaving point";
    EXPECT_FLOAT_EQ(person->fSpeed, 7.5f);
    EXPECT_FLOAT_EQ(person->fCurrAgentSpeed, 7.5f);
    EXPECT_FLOAT_EQ(person->fDesiredSpeed, 7.5f);
}

TEST_F(GamemanagerSpawning, NobodyIsCreatedWithoutALaneThatCanTakeThem) {
    // No lane at all: the hall's capacity reads 1, the old draw came from an empty set.
    EXPECT_EQ(director->SpawnStep(), 0.0f);
    // Every lane full while the count says there is room (capacities just shrank).
    const auto lane = AddSecurityLane(2);
    // These two stand in the lane's queue but not in the CHECKIN list. The count therefore reads 0
    // of 2 and the step picks security, where it finds no lane with a free place.
    for (int i = 0; i < 2; ++i) lane->AddPersonToQueue(director->CreatePerson());
    const int before = Created();
    EXPECT_EQ(director->SpawnStep(), 0.0f) << "tried again next frame";
    EXPECT_EQ(Created(), before);
    EXPECT_EQ(Count(ListType::CHECKIN) + Count(ListType::WAITING), 0);
    // No hall point: a hall spawn has nowhere to go.
    Fill(ListType::WAITING, 1);
    // One passenger already in the hall steers the step towards the hall, and with the points gone
    // it has to give up without adding anyone.
    director->NavPositions.clear();
    EXPECT_EQ(director->SpawnStep(), 0.0f);
    EXPECT_EQ(Count(ListType::WAITING), 1);
}

TEST_F(GamemanagerSpawning, WaitsStayFiniteWhateverTheMultipliers) {
    // Room for 50 keeps all steps of this test on the security branch, so the wait depends on the
    // interval alone.
    AddSecurityLane(50);
    struct Row {
        const char* name;
        float interval;
    };
    for (const Row& row : {Row{"a gem multiplier of 0", std::numeric_limits<float>::infinity()}, Row{"not a number", std::nanf("")},
                           Row{"negative", -2.0f}}) {
        SCOPED_TRACE(row.name);
        director->fTimeBetweenSpawn = row.interval;
        // None of the three intervals can be used as a wait, so each is replaced by the start
        // interval of 2 s and then varied as usual.
        const float wait = director->SpawnStep();
        EXPECT_GE(wait, 1.6f) << "the start interval of 2 s";
        EXPECT_LE(wait, 2.4f);
    }
    director->fTimeBetweenSpawn = 5.0f;
    float least = 100, most = 0, sum = 0;
    for (int i = 0; i < 40; ++i) {
        // A usable interval is kept: 5 s varied by a fifth gives 4 to 6 s. The mean of the 40
        // draws shows that the variation goes both ways instead of leaning to one side.
        const float wait = director->SpawnInterval();
        least = std::min(least, wait);
        most = std::max(most, wait);
        sum += wait;
    }
    EXPECT_GE(least, 4.0f);
    EXPECT_LE(most, 6.0f);
    EXPECT_NEAR(sum / 40, 5.0f, 0.3f);
}

TEST_F(GamemanagerSpawning, TheRoutineSpawnsAtTheIntervalAndTriesEveryFrameWhenFull) {
    AddSecurityLane(6);
    director->StartRoutine(director->SpawnPerson());
    EXPECT_EQ(Created(), 1) << "the first step runs at once";
    for (int frame = 0; frame < 100; ++frame) Engine::Application::Step(0.1);
    // 10 s at waits of 1.6 to 2.4 s: the first passenger and 4 to 6 more.
    EXPECT_GE(Created(), 5);
    // The longest waits fit 10 / 2.4 = 4 whole times and the shortest 10 / 1.6 = 6 times; with the
    // first passenger that makes 5 to 7. Created covers lane and hall alike, so it does not matter
    // where they went.
    EXPECT_LE(Created(), 7);

    // Hall and security full: nobody is made, and the routine is still there once room appears.
    Fill(ListType::CHECKIN, std::max(0, 6 - Count(ListType::CHECKIN)));
    Fill(ListType::WAITING, 30 - Count(ListType::WAITING));
    const int filled = Created();
    // Three seconds are longer than the longest wait of 2.4 s, so a wait begun before the airport
    // filled up is over and the routine is back to trying each frame.
    for (int frame = 0; frame < 30; ++frame) Engine::Application::Step(0.1);
    EXPECT_EQ(Created(), filled);
    const Ref<CS_People> leaving = List(ListType::WAITING).front();
    // The passenger is taken off its list before being destroyed, which brings the hall's count to
    // 29. Reading 30 again below means that a new one was made.
    director->RemoveFromList(leaving, ListType::WAITING);
    Engine::Object::Destroy(leaving->sceneObject());
    Engine::Application::Step(0.1);
    Engine::Application::Step(0.1);
    EXPECT_EQ(Count(ListType::WAITING), 30) << "the free hall place is taken within a frame";
}

TEST_F(GamemanagerSpawning, MissingTemplatesCreateNobodyAndSayWhy) {
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    AddSecurityLane(6);
    // This template loads, but its object carries no CS_People, so the copy cannot be used as a
    // passenger.
    director->personArchetype = {Engine::Resources::Load<Engine::SceneObjectTemplate>("Statue")};
    EXPECT_EQ(director->SpawnStep(), 0.0f);
    // The rejected copy is given a frame to go before the children are counted.
    Engine::Application::Step(0.1);
    EXPECT_EQ(Created(), 0) << "the copy without CS_People is destroyed";
    director->personArchetype.clear();
    EXPECT_FALSE(director->CreatePerson());
    // The whole log is compared, so each failed attempt must write exactly one message, and in
    // this order.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Error: CS_Gamemanager: the passenger template 'Statue' has no CS_People",
                                                     "Error: CS_Gamemanager: no passenger template to create a passenger from"}));
}

// ---- Arrivals ----

class GamemanagerArrivals : public GamemanagerSpawning {
protected:
    Ref<Game::CS_Plane> plane;

    void SetUp() override {
        // The base runs first because it creates the director that the plane and the arrival path
        // are attached to.
        GamemanagerSpawning::SetUp();
        plane = SceneObject::Create("Plane")->AddComponent<Game::CS_Plane>();
        director->plane = plane;
        // Long enough that nobody reaches its end (and the passport lanes) during a test.
        director->ArrivalPath = StraightPath(SceneObject::Create("ArrivalMain"), Vector3(-2, 0, 20), 40);
        director->bCanSpawn = true;
    }
    // Sets the numbers directly, with no flight or landing involved. Passengers and seats are
    // separate, so a plane can hold more people than its seat count.
    void Land(std::int32_t onBoard, std::int32_t seats) {
        plane->iPeopleOnBoard = plane->iTotalOnBoard = onBoard;
        plane->iSeats = seats;
    }
};

TEST_F(GamemanagerArrivals, APlaneLetsItsPassengersOffOneASecond) {
    Land(12, 10);
    plane->StartRoutine(director->SpawnArrivals());
    // Sampled right after the start: the first passenger gets off at once, not after the first
    // second.
    std::vector<int> offPlane{Count(ListType::OFFPLANE)};
    std::vector<bool> canSpawn{director->bCanSpawn};
    for (int second = 0; second < 13; ++second) {
        // Eight steps of 0.125 add up to exactly 1 in binary floating point. Steps of 0.1 would
        // not, and a sample could then fall on the wrong side of a passenger.
        for (int frame = 0; frame < 8; ++frame) Engine::Application::Step(0.125);  // exact seconds
        offPlane.push_back(Count(ListType::OFFPLANE));
        canSpawn.push_back(director->bCanSpawn);
    }
    // Passengers 11 and 12 still get off at samples 10 and 11, although bCanSpawn is already false
    // at sample 10. Closing spawning thus does not cut short a routine that is under way.
    EXPECT_EQ(offPlane, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 12}));
    // Cleared after the wait that follows the tenth passenger.
    EXPECT_EQ(canSpawn, (std::vector<bool>{true, true, true, true, true, true, true, true, true, true, false, false, false, false}));
    const Ref<CS_People> first = List(ListType::OFFPLANE).front();
    EXPECT_EQ(first->GetPath(), director->ArrivalPath);
    EXPECT_TRUE(first->bAtPassport) << "an arrival";
    EXPECT_FALSE(first->HasABag());
    EXPECT_FLOAT_EQ(first->fDollySpeed, director->fDollyPlaneSpeed);
}

TEST_F(GamemanagerArrivals, NothingComesOffWhenThePlaneIsEmptyOrSpawningIsClosed) {
    Land(0, 10);
    plane->StartRoutine(director->SpawnArrivals());
    // Six people are now on board, so a routine from the empty plane that had stayed alive would
    // let them off. The second routine meets the closed flag at its start instead.
    Land(6, 10);
    director->bCanSpawn = false;
    plane->StartRoutine(director->SpawnArrivals());
    // Three seconds would be enough for several passengers at one a second.
    for (int frame = 0; frame < 30; ++frame) Engine::Application::Step(0.1);
    EXPECT_EQ(Count(ListType::OFFPLANE), 0);
}

TEST_F(GamemanagerArrivals, TheIntervalFollowsTheMultipliersAndNeverStops) {
    struct Row {
        const char* name;
        double plane;
        double walkAndPlane;
        float wait;
    };
    // The rule is 1 / (plane x 2 x walkAndPlane), so 2 and 1.5 give 1 / 6 s. Two multipliers of
    // exactly 1 are a case of their own, with 1 s instead of 0.5 s, while 1.01 already follows the
    // rule with about 0.495 s. A zero or negative product would give an endless or negative wait
    // and falls back to 1 s.
    const Row rows[] = {
        {"both exactly 1", 1.0, 1.0, 1.0f},
        {"plane 1.01", 1.01, 1.0, 1.0f / (1.01f * 2.0f * 1.0f)},
        {"plane 2, walk 1.5", 2.0, 1.5, 1.0f / 6.0f},
        {"plane multiplier 0", 0.0, 1.0, 1.0f},
        {"walk multiplier 0", 1.5, 0.0, 1.0f},
        {"negative", -1.0, 1.0, 1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        director->dCurrentPlaneModifier = row.plane;
        director->dPeopleSpeedPlaneMultiplier = row.walkAndPlane;
        EXPECT_FLOAT_EQ(director->ArrivalInterval(), row.wait);
    }
}

TEST_F(GamemanagerArrivals, ThePlaneEmptiesWhenItsPassengersCannotBeMade) {
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    director->personArchetype.clear();
    Land(3, 3);
    plane->StartRoutine(director->SpawnArrivals());
    // Four seconds leave time for all three attempts at one a second.
    for (int frame = 0; frame < 40; ++frame) Engine::Application::Step(0.1);
    EXPECT_EQ(plane->GetRemaingPeople(), 0) << "else the gate would wait for passengers that never come off";
    EXPECT_FALSE(director->bCanSpawn);
    // Three messages for three people: each is tried once and then taken off the plane's count,
    // not tried again.
    EXPECT_EQ(log.Texts(), std::vector<std::string>(3, "Error: CS_Gamemanager: no passenger template to create a passenger from"));
}

TEST_F(GamemanagerArrivals, TheRoutineEndsWithTheDirector) {
    Land(5, 5);
    // The routine belongs to the plane, so destroying the airport does not stop it by itself; it
    // has to notice that its director is gone.
    plane->StartRoutine(director->SpawnArrivals());
    ASSERT_EQ(Count(ListType::OFFPLANE), 1);
    Engine::Object::Destroy(airport);
    // Six seconds, in which the other four passengers would have got off.
    for (int frame = 0; frame < 60; ++frame) Engine::Application::Step(0.1);
    EXPECT_EQ(Created(), 1) << "no passenger is made for a director that is gone";
}

// ---- The returning player's airport ----

TEST_F(GamemanagerSpawning, SecurityLanesArePopulatedFromTheDetectorBackwards) {
    for (std::int32_t capacity : {3, 6, 8, 12}) {
        SCOPED_TRACE(capacity);
        AddSecurityLane(capacity);
    }
    // The number per lane is drawn at random, so the bounds are checked over several set-ups, each
    // starting from empty lists, counters and queues.
    for (int run = 0; run < 5; ++run) {
        director->List(ListType::CHECKIN).clear();
        director->iListCount.fill(0);
        for (const auto& lane : director->AvailableCheckInPaths) lane->Queue.clear();
        director->SetUpCheckIn();
        for (const auto& lane : director->AvailableCheckInPaths) {
            const auto n = static_cast<std::int32_t>(lane->Queue.size());
            // Integer division gives lower bounds of 1, 2, 2 and 4 for the capacities 3, 6, 8 and
            // 12. From above, a lane is never quite full and never holds more than the six places
            // from 5 down to 0.
            EXPECT_GE(n, std::min(lane->iMaxPeople / 3, 6));
            EXPECT_LT(n, lane->iMaxPeople);
            EXPECT_LE(n, 6) << "positions 5 to 0 only: a queue never starts before its path";
            for (std::int32_t j = 0; j < n; ++j) {
                const Ref<CS_People> person = lane->Queue[static_cast<std::size_t>(j)];
                EXPECT_FLOAT_EQ(person->GetPosition(), 5.0f - static_cast<float>(j));
                // Passenger 0 stands at 5 and passenger 1 at 4, both at or past the belt and
                // without a bag; passenger 2 at 3 still carries one.
                EXPECT_EQ(person->HasABag(), j >= 2) << "only those behind the belt at 4 still hold their bag";
                EXPECT_EQ(person->checkInService, lane);
                EXPECT_TRUE(person->bAtCheckIn);
                EXPECT_FLOAT_EQ(person->fMetalDetectorPos, 5.0f);
            }
        }
    }
    // Each run reset the counter, so the lanes' queues after the last run must add up to it.
    std::size_t queued = 0;
    for (const auto& lane : director->AvailableCheckInPaths) queued += lane->Queue.size();
    EXPECT_EQ(static_cast<std::size_t>(Count(ListType::CHECKIN)), queued);
}

TEST_F(GamemanagerSpawning, PassportLanesArePopulatedBeforeTheHeadOfTheQueue) {
    const auto tiny = AddPassportLane(1, 2.0f);
    const auto small = AddPassportLane(2, 2.0f);
    const auto large = AddPassportLane(8, 2.0f);
    director->SetUpPassport();
    EXPECT_EQ(tiny->iPeople, 0) << "capacity 1 or 2 creates nobody";
    EXPECT_EQ(small->iPeople, 0);
    // Head at 2 + 0.3 x 7 = 4.1; up to 4 passengers from there, each a unit further back while > 1 from the start.
    std::vector<float> positions;
    // All passengers in the list must belong to the large lane, which also shows that the two
    // small ones added nobody.
    for (const auto& person : List(ListType::PASSPORT)) {
        EXPECT_EQ(person->passportService, large);
        EXPECT_TRUE(person->bAtPassport);
        EXPECT_FALSE(person->HasABag());
        positions.push_back(person->GetPosition());
    }
    EXPECT_EQ(large->iPeople, Count(ListType::PASSPORT));
    ASSERT_GE(positions.size(), 2u) << "a whole number of [2, 5)";
    // Passengers stand at 4.1, 3.1, 2.1 and so on. The tolerance allows for the rounding of 0.3
    // and the repeated steps back.
    for (std::size_t j = 0; j < positions.size(); ++j) EXPECT_NEAR(positions[j], 4.1f - static_cast<float>(j), 1e-5f);
    for (float position : positions) EXPECT_GT(position - 1.0f, 0.0f);
}

TEST_F(GamemanagerSpawning, TheHallIsSetUpWithTwoToFivePassengersEvenWithFewHallPoints) {
    // With two points for up to five passengers, points have to be shared; a set-up that used each
    // point once would stop at two.
    director->NavPositions.resize(2);
    for (int run = 0; run < 6; ++run) {
        // The hall is not emptied between runs, so each run is judged by the number it adds.
        const int before = Count(ListType::WAITING);
        director->SetUpWaiting();
        const int added = Count(ListType::WAITING) - before;
        EXPECT_GE(added, 2);
        EXPECT_LE(added, 5);
    }
    for (const auto& person : List(ListType::WAITING)) {
        EXPECT_TRUE(person->HasABag());
        EXPECT_FALSE(person->UsingDolly());
        // This differs from a passenger sent to the hall by the spawn step, whose leaving point is
        // the start of a lane's path.
        EXPECT_EQ(person->v3StartAgent, people->position()) << "its leaving point is its parent";
    }
    // Installed after the normal runs, so the exact comparison below sees only what the set-up
    // without hall points writes.
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    director->NavPositions.clear();
    const int before = Count(ListType::WAITING);
    director->SetUpWaiting();
    EXPECT_EQ(Count(ListType::WAITING), before);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Error: CS_Gamemanager: no hall point (NavPositions) to set the waiting hall up"}));
}

TEST_F(GamemanagerSpawning, TheDepartureQueueFillsBackFromTheGate) {
    director->DeparturePath = StraightPath(SceneObject::Create("DeparturePath"), Vector3(2, 0, 12), 24);
    director->fEndOfDepartueQueue = 3.5f;
    const Ref<SceneObject> boardObject = SceneObject::Create("DepartureBoard");
    const Ref<Game::CS_Board> board = boardObject->AddComponent<Game::CS_Board>();
    const Ref<Game::CS_Row> row = SceneObject::Create("Row0")->AddComponent<Game::CS_Row>();
    row->iSeats = 40;
    board->Rows = {row};
    director->DepartureBoard = board;
    // The first draw is the number of passengers: replay it.
    Engine::Random::InitState(7);
    // The upper bound matches the 40 seats of the single row. Reseeding afterwards lets
    // SetUpDepartures draw the same number first; if it came to draw anything else before that,
    // this replay would no longer match.
    const std::int32_t drawn = Engine::Random::Range(0, 40);
    Engine::Random::InitState(7);
    director->SetUpDepartures();
    // A draw of 30 still gives 4 passengers, because the next place back would be at -0.5, before
    // the start of the path; a draw of 2 gives 2.
    ASSERT_EQ(Count(ListType::DEPARTURE), std::min(drawn, 4)) << "only positions above 0: 3.5, 2.5, 1.5, 0.5";
    for (std::size_t i = 0; i < List(ListType::DEPARTURE).size(); ++i) {
        const Ref<CS_People> person = List(ListType::DEPARTURE)[i];
        EXPECT_FLOAT_EQ(person->GetPosition(), 3.5f - static_cast<float>(i));
        EXPECT_TRUE(person->bAtDepature);
        EXPECT_FALSE(person->bAtCheckIn);
        EXPECT_EQ(person->GetPath(), director->DeparturePath);
    }
    // The queue from the first set-up is left standing, so the check is that the count does not
    // move, not that it is zero.
    director->DepartureBoard = {};
    const int before = Count(ListType::DEPARTURE);
    director->SetUpDepartures();
    EXPECT_EQ(Count(ListType::DEPARTURE), before) << "without a board there are no seats to fill";
}

} // namespace
