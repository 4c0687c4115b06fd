// The director's queues: spacing against hand-computed distances with the gap 0.3, the lane lists and
// the hall's capacity, lane queries on empty lists, the least full bus lane, and the weighted
// passport lane switch with a seeded random stream. The director is never initialised here, so its
// stage pass stays off and every call is made by the test.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/EngineError.h"
#include "engine/world/paths/PathCart.h"
#include "engine/world/paths/SmoothPath.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/stations/CS_BusService.h"
#include "game/simulation/stations/CheckInService.h"
#include "game/simulation/stations/PassportPaths.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"

namespace {

using Engine::Ref;
using Game::CS_Gamemanager;
using Game::CS_People;
using Game::ListType;

// Gives a test a bare director and helpers that build passengers and lanes by hand. A lane or
// passenger made here is unknown to the director until the test passes it to AddToAvailablePath or
// AddToList; PutOnPassport does the listing itself. Checks such as CheckOnDistance or MakeAChoice
// are then called directly and their effect is read from the passenger's flags, path and position.
class CS_GamemanagerQueuesTest : public ::testing::Test {
protected:
    // The seed is set before the director exists, so a test draws from the same random stream on
    // each run. The engine member is declared ahead of the director and is therefore already built
    // when this body runs.
    CS_GamemanagerQueuesTest() {
        Engine::Random::InitState(7);
        director = Engine::SceneObject::Create("Director")->AddComponent<CS_Gamemanager>();
    }

    /// A straight path along +z from `x`, `length` units long (one waypoint per unit).
    static Ref<Engine::SmoothPath> MakePath(const std::string& name, float x, int length = 10) {
        const Ref<Engine::SmoothPath> path = Engine::SceneObject::Create(name)->AddComponent<Engine::SmoothPath>();
        std::vector<Engine::SmoothPath::Waypoint> points;
        // The loop includes both ends, so the default length 10 gives 11 waypoints, at z = 0 to
        // 10. With one waypoint per unit a difference of positions reads directly as a distance:
        // 1.0 and 1.3 are 0.3 apart.
        for (int i = 0; i <= length; ++i) points.push_back({Engine::Vector3(x, 0.0f, static_cast<float>(i)), 0.0f});
        path->SetWaypoints(points);
        return path;
    }

    /// A passenger riding `path` at `position` with path speed 1.2.
    static Ref<CS_People> MakePerson(const std::string& name, const Ref<Engine::SplinePath>& path, float position) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        const Ref<CS_People> person = object->AddComponent<CS_People>();
        person->SetDollySpeed(1.2f);
        // The path goes in before the position, so that the position is a place on this path.
        person->SetPath(path);
        person->SetPosition(position);
        return person;
    }

    // An empty security lane. Zones lie 10 units apart in x (zone 0 at x = 0, zone 1 at x = 10),
    // so passengers on different lanes are also far apart in the world.
    static Ref<Game::CheckInService> MakeSecurityLane(int zone, int capacity) {
        const Ref<Game::CheckInService> lane = Engine::SceneObject::Create("Security" + std::to_string(zone))->AddComponent<Game::CheckInService>();
        lane->iZone = zone;
        lane->iMaxPeople = capacity;
        lane->QueuePath = MakePath("SecurityPath" + std::to_string(zone), 10.0f * static_cast<float>(zone));
        return lane;
    }

    /// A passport lane whose fill ratio is people / capacity; its change window is [1.5, 1.7].
    static Ref<Game::PassportPaths> MakePassportLane(int zone, int people, int capacity) {
        const Ref<Game::PassportPaths> lane = Engine::SceneObject::Create("Passport" + std::to_string(zone))->AddComponent<Game::PassportPaths>();
        lane->iZone = zone;
        // The head count is a bare number with no passengers behind it. The weights of the lane
        // switch come from it, while the room at the start of the path depends on who is listed
        // under PASSPORT, so a test can set the two independently.
        lane->iPeople = people;
        lane->iMaxPeople = capacity;
        lane->fStartQueue = 2.0f;
        lane->fBoothPos = 6.0f;
        // Zone 0 lies at x = -10 and zone 1 at x = -20; the added 1 keeps zone 0 off x = 0, where
        // the first security lane runs.
        lane->QueuePath = MakePath("PassportPath" + std::to_string(zone), -10.0f * static_cast<float>(zone + 1));
        return lane;
    }

    // Unlike a passport lane, a bus lane is as full as its Queue is long, so real passengers are
    // pushed into it: 1 queued of 4 is a quarter full. They are not put in the director's BUS
    // list.
    static Ref<Game::CS_BusService> MakeBusLane(int zone, int queued, int capacity) {
        const Ref<Game::CS_BusService> lane = Engine::SceneObject::Create("Bus" + std::to_string(zone))->AddComponent<Game::CS_BusService>();
        lane->iZone = zone;
        lane->iMaxPeople = capacity;
        lane->QueuePath = MakePath("BusPath" + std::to_string(zone), 30.0f + 10.0f * static_cast<float>(zone));
        for (int i = 0; i < queued; ++i) lane->Queue.push_back(MakePerson("Queued", lane->QueuePath, 0.0f));
        return lane;
    }

    /// A passenger of PASSPORT standing on the lane's path (blocks the lane's first 0.5 when at or below it).
    Ref<CS_People> PutOnPassport(const Ref<Game::PassportPaths>& lane, float position) {
        // Listing a passenger does not raise the lane's iPeople, so the fill ratio given to
        // MakePassportLane stays as it was.
        const Ref<CS_People> person = MakePerson("OnPassport", lane->QueuePath, position);
        director->AddToList(person, ListType::PASSPORT);
        return person;
    }

    /// No step, routine or callback may have thrown.
    void TearDown() override {
        // Exceptions recorded by the engine would otherwise pass unnoticed. ADD_FAILURE does not
        // stop the loop, so a test with several errors reports them all.
        for (const Engine::EngineError& error : Engine::Application::Errors())
            ADD_FAILURE() << error.step << " of " << error.objectName << " threw: " << error.message;
    }

    // Must stay above the director: members are destroyed in reverse order, so the director's
    // reference is released while the engine still exists.
    Engine::TestEngine engine;
    Ref<CS_Gamemanager> director;
};

// ---- Spacing ----

struct GapRow {
    // Label of the row, used for the printed value and the test's name.
    const char* name;
    // Positions on one shared path; the distance under test is front minus rear.
    float rear;
    float front;
    // Current speed of the rear passenger, in units per second. It widens the gap once speed / 30
    // exceeds 0.3, which is above 9 per second.
    float speed;
    // Flags expected on the rear passenger after one check. The table has no row with both set,
    // since a passenger that must stop is not also expected to start closing in.
    bool tooClose;
    bool closingIn;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GapRow. A failing row is then shown by its label instead of its raw bytes.
void PrintTo(const GapRow& row, std::ostream* out) { *out << row.name; }

class CS_GamemanagerQueuesGap : public CS_GamemanagerQueuesTest, public ::testing::WithParamInterface<GapRow> {};

// At 30 frames per second; the gap is max(0.3, speed / 30), closing in up to twice the gap.
TEST_P(CS_GamemanagerQueuesGap, SetsTheFlagsFromTheDistanceAhead) {
    const GapRow& row = GetParam();
    // This step makes the frame time 1/30 before the gap is computed: 12 / 30 = 0.4 beats 0.3,
    // while 1.2 / 30 = 0.04 does not. It runs before the passengers are created, so it cannot move
    // them off their positions.
    Engine::Application::Step(1.0 / 30.0);
    const Ref<Engine::SmoothPath> path = MakePath("Lane", 0.0f);
    const Ref<CS_People> front = MakePerson("Front", path, row.front);
    const Ref<CS_People> rear = MakePerson("Rear", path, row.rear);
    rear->fCurrSpeed = row.speed;
    // A check that finds the passenger too close leaves this flag as it was, so the rows that stop
    // need a known starting value.
    rear->bClosingIn = false;
    director->AddToList(front, ListType::CHECKIN);
    director->AddToList(rear, ListType::CHECKIN);

    director->CheckOnDistance(director->PeopleInCheckIn, rear, path);

    EXPECT_EQ(rear->bTooClose, row.tooClose);
    EXPECT_EQ(rear->bClosingIn, row.closingIn);
}

// At speed 1.2 the limits are 0.3 and 0.6, and the rows lying on them count as inside. At speed 12
// they are 0.4 and 0.8: 0.35 apart now stops, 0.75 closes in and 0.85 is free. The same 0.35 at
// speed 1.2 would only close in.
INSTANTIATE_TEST_SUITE_P(Table, CS_GamemanagerQueuesGap,
                         ::testing::Values(GapRow{"0.3 apart stops", 1.0f, 1.3f, 1.2f, true, false},
                                           GapRow{"0.5 apart closes in", 1.0f, 1.5f, 1.2f, false, true},
                                           GapRow{"0.6 apart closes in", 1.0f, 1.6f, 1.2f, false, true},
                                           GapRow{"0.7 apart walks on", 1.0f, 1.7f, 1.2f, false, false},
                                           GapRow{"at 12 per second 0.35 apart stops", 1.0f, 1.35f, 12.0f, true, false},
                                           GapRow{"at 12 per second 0.75 apart closes in", 1.0f, 1.75f, 12.0f, false, true},
                                           GapRow{"at 12 per second 0.85 apart walks on", 1.0f, 1.85f, 12.0f, false, false}),
                         TestSupport::RowName{});

TEST_F(CS_GamemanagerQueuesTest, PathSpacingKeepsTheClosingFlagWhenTooClose) {
    const Ref<Engine::SmoothPath> path = MakePath("Lane", 0.0f);
    const Ref<CS_People> front = MakePerson("Front", path, 1.2f);
    const Ref<CS_People> rear = MakePerson("Rear", path, 1.0f);
    director->AddToList(front, ListType::CHECKIN);
    director->AddToList(rear, ListType::CHECKIN);
    // Set beforehand because the point is that the check leaves it alone: at 0.2 apart the
    // passenger stops, and a flag that was already true stays true.
    rear->bClosingIn = true;
    director->CheckOnDistance(director->PeopleInCheckIn, rear, path);
    EXPECT_TRUE(rear->bTooClose);
    EXPECT_TRUE(rear->bClosingIn);
}

TEST_F(CS_GamemanagerQueuesTest, PathSpacingIgnoresPassengersOnAnotherPath) {
    const Ref<Engine::SmoothPath> own = MakePath("Own", 0.0f);
    const Ref<Engine::SmoothPath> other = MakePath("Other", 10.0f);
    // By position number this passenger is just 0.1 ahead, well inside the gap, so the test fails
    // if paths are not compared.
    const Ref<CS_People> elsewhere = MakePerson("Elsewhere", other, 1.1f);
    const Ref<CS_People> person = MakePerson("Person", own, 1.0f);
    director->AddToList(elsewhere, ListType::CHECKIN);
    director->AddToList(person, ListType::CHECKIN);
    // Both flags start true, so the expected false shows that the check clears them and does not
    // merely leave them untouched.
    person->bTooClose = person->bClosingIn = true;
    director->CheckOnDistance(director->PeopleInCheckIn, person, own);
    EXPECT_FALSE(person->bTooClose);
    EXPECT_FALSE(person->bClosingIn);
}

// A passenger rejoining a path at its start is behind those already on it, even when it comes first
// in the list; and it is not held back by one behind it that comes earlier in the list.
TEST_F(CS_GamemanagerQueuesTest, PathSpacingTakesTheNearestPassengerAheadWhateverTheListOrder) {
    const Ref<Engine::SmoothPath> path = MakePath("Lane", 0.0f);
    // The list order is rejoined (0.0), far (3.0), near (0.2), which matches neither the order on
    // the path nor its reverse. A check that relied on list neighbours would give wrong answers
    // for both passengers tested below.
    const Ref<CS_People> rejoined = MakePerson("Rejoined", path, 0.0f);
    const Ref<CS_People> far = MakePerson("Far", path, 3.0f);
    const Ref<CS_People> near = MakePerson("Near", path, 0.2f);
    director->AddToList(rejoined, ListType::PASSPORT);
    director->AddToList(far, ListType::PASSPORT);
    director->AddToList(near, ListType::PASSPORT);

    // First in the list, so nobody comes before it there, yet the nearest one ahead on the path is
    // 0.2 away and it has to stop.
    director->CheckOnDistance(director->PeopleAtPassPort, rejoined, path);
    EXPECT_TRUE(rejoined->bTooClose);

    // Here the passenger 0.2 away is behind, and the one that counts is at 3.0. Measuring distance
    // without direction would stop it.
    director->CheckOnDistance(director->PeopleAtPassPort, near, path);
    EXPECT_FALSE(near->bTooClose) << "the one ahead is 2.8 away";
    EXPECT_FALSE(near->bClosingIn);
}

TEST_F(CS_GamemanagerQueuesTest, PathSpacingOnOneSpotHoldsBackOnlyTheLaterOfTheTwo) {
    const Ref<Engine::SmoothPath> path = MakePath("Lane", 0.0f);
    // With a distance of 0 in both directions, list order breaks the tie. If each held the other
    // back, neither would move again.
    const Ref<CS_People> first = MakePerson("First", path, 2.0f);
    const Ref<CS_People> second = MakePerson("Second", path, 2.0f);
    director->AddToList(first, ListType::BUS);
    director->AddToList(second, ListType::BUS);
    director->CheckOnDistance(director->PeopleAtBus, first, path);
    director->CheckOnDistance(director->PeopleAtBus, second, path);
    EXPECT_FALSE(first->bTooClose);
    EXPECT_TRUE(second->bTooClose);
}

TEST_F(CS_GamemanagerQueuesTest, SpacingOfAPassengerNotInTheListClearsBothFlags) {
    const Ref<Engine::SmoothPath> path = MakePath("Lane", 0.0f);
    const Ref<CS_People> listed = MakePerson("Listed", path, 1.1f);
    // It stands 0.1 behind the listed passenger, so measuring it would set bTooClose. Not being in
    // the list decides first and clears both flags.
    const Ref<CS_People> outside = MakePerson("Outside", path, 1.0f);
    director->AddToList(listed, ListType::METALDETECTOR);
    // The three forms are spacing along a given path, spacing by list neighbour, and spacing by
    // world position.
    for (int form = 0; form < 3; ++form) {
        // Raised again in each round; otherwise the second and third forms would pass on flags the
        // first had already cleared.
        outside->bTooClose = outside->bClosingIn = true;
        if (form == 0) director->CheckOnDistance(director->PeopleThroughMetalDetector, outside, path);
        if (form == 1) director->CheckOnDistance(director->PeopleThroughMetalDetector, outside);
        if (form == 2) director->CheckOnDistanceWorld(director->PeopleThroughMetalDetector, outside);
        EXPECT_FALSE(outside->bTooClose) << "form " << form;
        EXPECT_FALSE(outside->bClosingIn) << "form " << form;
    }
}

TEST_F(CS_GamemanagerQueuesTest, ListSpacingDoublesTheGapOffThePlaneOnly) {
    const Ref<Engine::SmoothPath> path = MakePath("Stairs", 0.0f);
    // 0.5 apart: too close with the gap 0.6, closing in with 0.3.
    for (const ListType type : {ListType::OFFPLANE, ListType::DEPARTURE}) {
        // The front passenger is listed first because this form, called without a path, measures
        // against the list neighbour ahead. At 0.5 apart the doubled limits 0.6 and 1.2 mean stop,
        // and the usual 0.3 and 0.6 mean close in.
        const Ref<CS_People> front = MakePerson("Front", path, 2.5f);
        const Ref<CS_People> rear = MakePerson("Rear", path, 2.0f);
        director->AddToList(front, type);
        director->AddToList(rear, type);
        director->CheckOnDistance(director->List(type), rear);
        EXPECT_EQ(rear->bTooClose, type == ListType::OFFPLANE) << Game::ToString(type);
        EXPECT_EQ(rear->bClosingIn, type == ListType::DEPARTURE) << Game::ToString(type);
        director->RemoveFromList(front, type);
        director->RemoveFromList(rear, type);
    }
}

TEST_F(CS_GamemanagerQueuesTest, ListSpacingTakesTheNeighbourAheadWhateverItsPath) {
    // The two ride different paths and are 0.2 apart by position number alone. The form that is
    // given a path would ignore the front one; this form stops the rear one.
    const Ref<CS_People> front = MakePerson("Front", MakePath("A", 0.0f), 1.2f);
    const Ref<CS_People> rear = MakePerson("Rear", MakePath("B", 5.0f), 1.0f);
    director->AddToList(front, ListType::TOPLANE);
    director->AddToList(rear, ListType::TOPLANE);
    director->CheckOnDistance(director->PeopleToPlane, rear);
    EXPECT_TRUE(rear->bTooClose);
    // The first in the list has no neighbour ahead, so it ends with both flags false however close
    // the next one stands.
    director->CheckOnDistance(director->PeopleToPlane, front);
    EXPECT_FALSE(front->bTooClose);
    EXPECT_FALSE(front->bClosingIn);
}

TEST_F(CS_GamemanagerQueuesTest, WorldSpacingMeasuresTheStraightLine) {
    // These passengers get no path at all: the world form needs nothing but their transforms.
    const Ref<CS_People> front = Engine::SceneObject::Create("Front")->AddComponent<CS_People>();
    const Ref<CS_People> rear = Engine::SceneObject::Create("Rear")->AddComponent<CS_People>();
    // The sides 0.3 and 0.4 give a straight line of 0.5, between the limits 0.3 and 0.6. Taking
    // one axis alone would give 0.3 or 0.4 instead.
    front->transform()->SetPosition(Engine::Vector3(0.3f, 0.0f, 0.4f));
    rear->transform()->SetPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
    director->AddToList(front, ListType::METALDETECTOR);
    director->AddToList(rear, ListType::METALDETECTOR);
    director->CheckOnDistanceWorld(director->PeopleThroughMetalDetector, rear);
    EXPECT_FALSE(rear->bTooClose) << "0.5 away";
    EXPECT_TRUE(rear->bClosingIn);
    // The offset is purely vertical, so height must count in the distance: 0.25 is inside the gap
    // of 0.3.
    front->transform()->SetPosition(Engine::Vector3(0.0f, 0.25f, 0.0f));
    director->CheckOnDistanceWorld(director->PeopleThroughMetalDetector, rear);
    EXPECT_TRUE(rear->bTooClose);
}

// ---- Lane lists and the hall's capacity ----

TEST_F(CS_GamemanagerQueuesTest, HallCapacityIsTheSumOfTheSecurityLanesAndOneWithoutAny) {
    // Without lanes the sum would be 0, but the capacity has a floor of 1, and iPeople is set to
    // the same value.
    director->CheckOnMaxCheckIn();
    EXPECT_EQ(director->iMaxPeopleAtCheckIn, 1);
    EXPECT_EQ(director->iPeople, 1);

    const Ref<Game::CheckInService> first = MakeSecurityLane(0, 3);
    const Ref<Game::CheckInService> second = MakeSecurityLane(1, 4);
    director->AddToAvailablePath(first);
    director->AddToAvailablePath(second);
    // Adding a lane recounts by itself: 3 + 4 = 7 with no call to CheckOnMaxCheckIn in between.
    EXPECT_EQ(director->iMaxPeopleAtCheckIn, 7);

    // Here the lane's capacity is changed directly, so the recount is asked for explicitly: 5 + 4
    // = 9.
    first->iMaxPeople = 5;
    director->CheckOnMaxCheckIn();
    EXPECT_EQ(director->iMaxPeopleAtCheckIn, 9);
    EXPECT_EQ(director->iPeople, 9);

    first->iMaxPeople = 0;
    second->iMaxPeople = 0;
    director->CheckOnMaxCheckIn();
    EXPECT_EQ(director->iMaxPeopleAtCheckIn, 1) << "lanes of capacity 0 still leave one place";
    EXPECT_EQ(director->iPeople, 1);
}

TEST_F(CS_GamemanagerQueuesTest, ALaneAddedTwiceIsListedAndCountedOnce) {
    const Ref<Game::CheckInService> security = MakeSecurityLane(0, 3);
    const Ref<Game::PassportPaths> passport = MakePassportLane(0, 0, 2);
    const Ref<Game::CS_BusService> bus = MakeBusLane(0, 0, 2);
    // The second round offers the same lanes again. List and counter are checked for each kind
    // because the counter is a field of its own and could drift from the list's size.
    for (int i = 0; i < 2; ++i) {
        director->AddToAvailablePath(security);
        director->AddToAvailablePath(passport);
        director->AddToAvailablePath(bus);
    }
    EXPECT_EQ(director->AvailableCheckInPaths.size(), 1u);
    EXPECT_EQ(director->iCheckInPathsAvailable, 1);
    EXPECT_EQ(director->AvailablePassportPaths.size(), 1u);
    EXPECT_EQ(director->iPassportPathsAvailable, 1);
    EXPECT_EQ(director->AvailableBusPaths.size(), 1u);
    EXPECT_EQ(director->iBusPathAvailable, 1);
}

TEST_F(CS_GamemanagerQueuesTest, LaneQueriesOnEmptyListsAnswerNone) {
    EXPECT_FALSE(director->RandomCheckInWithQueueSpace());
    EXPECT_FALSE(director->GetRandomCheckInPath());
    // An index with no lane behind it, negative ones included, gives an empty reference instead of
    // an error.
    EXPECT_FALSE(director->GetPassportPath(0));
    EXPECT_FALSE(director->GetPassportPath(-1));
    EXPECT_FALSE(director->GetRandomPassportPath());
    EXPECT_FALSE(director->GetRandomBusPath());
    EXPECT_FALSE(director->SpaceInPassportPath(0)) << "no lane: an arrival waits";
    // Both bus flags are raised so that the refusal comes from the empty lane list and not from a
    // closed side.
    director->bUsingBusSide = director->bBusSideUnlocked = true;
    EXPECT_FALSE(director->SpaceInBusPaths());
    // Position 1.6 lies within the passport lanes' change window, 1.5 to 1.7.
    const Ref<CS_People> person = MakePerson("Person", MakePath("Lane", 0.0f), 1.6f);
    director->AddToList(person, ListType::PASSPORT);
    director->MakeAChoice(person);
    EXPECT_TRUE(person->bChosenABooth) << "nothing to choose from still counts as a choice made";
}

TEST_F(CS_GamemanagerQueuesTest, RandomSecurityLaneWithRoomSkipsFullLanes) {
    const Ref<Game::CheckInService> full = MakeSecurityLane(0, 1);
    const Ref<Game::CheckInService> open = MakeSecurityLane(1, 3);
    // One passenger fills the single place, which leaves the other lane as the one valid answer.
    full->AddPersonToQueue(MakePerson("Queued", full->QueuePath, 0.0f));
    director->AddToAvailablePath(full);
    director->AddToAvailablePath(open);
    // One draw could hit the open lane by luck. If both lanes were equally likely, 20 hits in a
    // row would happen about once in a million.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(director->RandomCheckInWithQueueSpace(), open);
    // With no room anywhere the answer is an empty reference, so a caller has to test it before
    // use. GetRandomBusPath differs: it still names a lane when all are full.
    open->iMaxPeople = 0;
    EXPECT_FALSE(director->RandomCheckInWithQueueSpace());
}

TEST_F(CS_GamemanagerQueuesTest, PassportPathRoomLooksAtTheFirst0Point7OfTheLane) {
    const Ref<Game::PassportPaths> lane = MakePassportLane(0, 0, 4);
    director->AddToAvailablePath(lane);
    const Ref<CS_People> person = PutOnPassport(lane, 0.8f);
    EXPECT_TRUE(director->SpaceInPassportPath(0));
    // The limit itself blocks: a passenger at exactly 0.7 refuses an arrival, while at 0.8 there
    // was room. Being beyond 0.5, it does not disturb the shorter check on the same path.
    person->SetPosition(0.7f);
    EXPECT_FALSE(director->SpaceInPassportPath(0));
    EXPECT_TRUE(director->IsSpaceOnPath(lane->QueuePath)) << "the path room looks at the first 0.5 only";
}

TEST_F(CS_GamemanagerQueuesTest, PathRoomExcludesOnlyTheAskingPassenger) {
    const Ref<Game::PassportPaths> lane = MakePassportLane(0, 0, 4);
    // Standing exactly on the 0.5 limit, the passenger counts as blocking for anyone else but not
    // for itself. The second one, at 0.2, then blocks the asker too.
    const Ref<CS_People> asking = PutOnPassport(lane, 0.5f);
    EXPECT_TRUE(director->IsSpaceOnPath(lane->QueuePath, asking));
    EXPECT_FALSE(director->IsSpaceOnPath(lane->QueuePath));
    PutOnPassport(lane, 0.2f);
    EXPECT_FALSE(director->IsSpaceOnPath(lane->QueuePath, asking));
}

TEST_F(CS_GamemanagerQueuesTest, BusRoomNeedsTheBusSideInUseAndOpen) {
    // The lane is empty and has two places, so the two flags are all that can cause a refusal.
    director->AddToAvailablePath(MakeBusLane(0, 0, 2));
    EXPECT_FALSE(director->SpaceInBusPaths());
    director->bUsingBusSide = true;
    EXPECT_FALSE(director->SpaceInBusPaths());
    director->bBusSideUnlocked = true;
    EXPECT_TRUE(director->SpaceInBusPaths());
}

TEST_F(CS_GamemanagerQueuesTest, BusLaneIsTheLeastFullAndTheFirstWhenAllAreFull) {
    // Fill ratios in list order: 1/2, 1/4 and 2/8. The last two are equal although their queue
    // lengths differ, which shows that the ratio decides and not the head count.
    const Ref<Game::CS_BusService> half = MakeBusLane(0, 1, 2);
    const Ref<Game::CS_BusService> quarter = MakeBusLane(1, 1, 4);
    const Ref<Game::CS_BusService> alsoQuarter = MakeBusLane(2, 2, 8);
    director->AddToAvailablePath(half);
    director->AddToAvailablePath(quarter);
    director->AddToAvailablePath(alsoQuarter);
    EXPECT_EQ(director->GetRandomBusPath(), quarter) << "a tie keeps the earlier lane";

    // Capacity is lowered to the queue length, so the ratios all become 1. The answer is then the
    // first lane listed and not an empty reference.
    for (const Ref<Game::CS_BusService>& lane : {half, quarter, alsoQuarter}) lane->iMaxPeople = static_cast<int>(lane->Queue.size());
    EXPECT_EQ(director->GetRandomBusPath(), half);
}

// ---- Passport lane switch ----

TEST_F(CS_GamemanagerQueuesTest, WeightedSwitchPicksTheLaneInProportionToItsRoom) {
    // Weights 1 - 1/2 = 0.5 (own lane) and 1 - 3/4 = 0.25.
    const Ref<Game::PassportPaths> own = MakePassportLane(0, 1, 2);
    const Ref<Game::PassportPaths> other = MakePassportLane(1, 3, 4);
    director->AddToAvailablePath(own);
    director->AddToAvailablePath(other);
    // At 1.6 the person is inside the change window and clear of the first 0.5 of its own lane, so
    // it does not block that lane for itself.
    const Ref<CS_People> person = PutOnPassport(own, 1.6f);
    int stayed = 0;
    const int trials = 3000;
    for (int i = 0; i < trials; ++i) {
        // A move changes the path, the position, the booth index, the choice flag and the head
        // counts. Each trial puts them back, or the weights would drift away from 0.5 and 0.25.
        person->SetPath(own->QueuePath);
        person->SetPosition(1.6f);
        person->iCurrentPassPath = 0;
        person->bChosenABooth = false;
        own->iPeople = 1;
        other->iPeople = 3;
        director->MakeAChoice(person);
        if (person->GetPath() == own->QueuePath) {
            ++stayed;
            // Fatal assertions end the test at the first wrong trial instead of repeating the
            // message up to 3000 times.
            ASSERT_TRUE(person->bChosenABooth) << "staying is a choice made";
        } else {
            ASSERT_EQ(person->GetPath(), other->QueuePath);
            ASSERT_FALSE(person->bChosenABooth) << "a move clears the choice";
        }
    }
    // The share expected to stay is 0.5 / (0.5 + 0.25) = 2/3. Over 3000 trials the standard
    // deviation is about 0.009, so 0.03 leaves more than three of them, and the fixed seed makes
    // the result repeatable.
    EXPECT_NEAR(static_cast<double>(stayed) / trials, 2.0 / 3.0, 0.03);
}

TEST_F(CS_GamemanagerQueuesTest, SwitchToBoothTwoFromBoothZeroGoesToBoothOne) {
    const Ref<Game::PassportPaths> zero = MakePassportLane(0, 0, 4);
    const Ref<Game::PassportPaths> one = MakePassportLane(1, 0, 4);
    const Ref<Game::PassportPaths> two = MakePassportLane(2, 0, 4);
    for (const auto& lane : {zero, one, two}) director->AddToAvailablePath(lane);
    const Ref<CS_People> person = PutOnPassport(zero, 1.6f);
    PutOnPassport(zero, 0.3f); // booth 0 is not free for the person
    PutOnPassport(one, 0.2f);  // booth 1 is no candidate
    // With the starts of booths 0 and 1 blocked, booth 2 is the one candidate, so the outcome does
    // not hang on the draw. From booth 0 the way there leads over booth 1, and the person joins
    // that lane although its start is occupied.
    director->MakeAChoice(person);
    EXPECT_EQ(person->GetPath(), one->QueuePath);
    EXPECT_EQ(person->iCurrentPassPath, 1);
    EXPECT_EQ(person->GetPosition(), 0.0f);
    EXPECT_FALSE(person->bChosenABooth) << "moving clears the choice so it may choose again";
    // The count rises from 0 to 1 for the person who moved; the passenger placed on the path by
    // the test was not counted.
    EXPECT_EQ(one->iPeople, 1);
}

TEST_F(CS_GamemanagerQueuesTest, SwitchNeverSendsAPassengerToABoothThatIsNotOpen) {
    const Ref<Game::PassportPaths> zero = MakePassportLane(0, 0, 4);
    // Built but not passed to AddToAvailablePath, which is what makes booth 1 closed. The step by
    // way of booth 1 must therefore not be taken here.
    const Ref<Game::PassportPaths> closedOne = MakePassportLane(1, 0, 4);
    const Ref<Game::PassportPaths> two = MakePassportLane(2, 0, 4);
    director->AddToAvailablePath(zero);
    director->AddToAvailablePath(two);
    // Blocks the start of booth 0, so staying does not compete with booth 2 in the draw.
    PutOnPassport(zero, 0.3f);
    int movedToTwo = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Engine::Random::InitState(seed);
        // Passengers from earlier seeds remain listed. One that moved to booth 2 stands at the
        // start of that lane and blocks it for those after it, which is why the final count is
        // merely required to be above 0.
        const Ref<CS_People> person = PutOnPassport(zero, 1.6f);
        person->iCurrentPassPath = 0;
        director->MakeAChoice(person);
        EXPECT_NE(person->GetPath(), closedOne->QueuePath) << "seed " << seed;
        if (person->GetPath() == two->QueuePath) ++movedToTwo;
        else EXPECT_EQ(person->GetPath(), zero->QueuePath);
    }
    EXPECT_GT(movedToTwo, 0);
}

TEST_F(CS_GamemanagerQueuesTest, SwitchNamesLanesByBoothNotByUnlockOrder) {
    // Booth 1 was unlocked before booth 0; a passenger on booth 1 with room there stays.
    const Ref<Game::PassportPaths> one = MakePassportLane(1, 1, 4);
    // In the list of available lanes booth 1 has index 0 and booth 0 has index 1. Reading
    // iCurrentPassPath = 1 as a list index would pick the wrong lane as the passenger's own.
    const Ref<Game::PassportPaths> zero = MakePassportLane(0, 0, 4);
    director->AddToAvailablePath(one);
    director->AddToAvailablePath(zero);
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        Engine::Random::InitState(seed);
        const Ref<CS_People> person = PutOnPassport(one, 1.6f);
        person->iCurrentPassPath = 1;
        director->MakeAChoice(person);
        // Booth 0 is the emptier one, 0 of 4 against 1 of 4, and staying is still expected for
        // each of the ten seeds.
        EXPECT_EQ(person->GetPath(), one->QueuePath) << "seed " << seed;
        EXPECT_TRUE(person->bChosenABooth);
    }
}

// ---- Passengers going away ----

TEST_F(CS_GamemanagerQueuesTest, AForgottenPassengerLeavesEveryListAndLaneQueue) {
    const Ref<Game::CheckInService> security = MakeSecurityLane(0, 3);
    const Ref<Game::CS_BusService> bus = MakeBusLane(0, 0, 3);
    director->AddToAvailablePath(security);
    director->AddToAvailablePath(bus);
    const Ref<CS_People> person = MakePerson("Person", security->QueuePath, 1.0f);
    // The same passenger is put in two lists and two lane queues at once, so a removal that stops
    // at the first match is caught.
    director->AddToList(person, ListType::CHECKIN);
    director->AddToList(person, ListType::METALDETECTOR);
    security->AddPersonToQueue(person);
    bus->AddToQueue(person);

    director->ForgetPerson(person);

    EXPECT_TRUE(director->PeopleInCheckIn.empty());
    EXPECT_TRUE(director->PeopleThroughMetalDetector.empty());
    // The counts are stored apart from the lists, so an empty list does not prove that its count
    // went down with it.
    EXPECT_EQ(director->iListCount[static_cast<int>(ListType::CHECKIN)], 0);
    EXPECT_EQ(director->iListCount[static_cast<int>(ListType::METALDETECTOR)], 0);
    EXPECT_TRUE(security->HasSpaceInQueue());
    EXPECT_TRUE(security->Queue.empty());
    EXPECT_TRUE(bus->Queue.empty());
}

} // namespace
