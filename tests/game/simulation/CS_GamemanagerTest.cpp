// The airport director: its lists and counts (also while a stage walks a list that changes), the
// stage checks that move passengers on, the departure gate and the take-off, the stage speed-ups,
// the director's own life (created idle, one instance, Instance cleared with it) and its exact
// failure messages. The stages are called one at a time on a small scene made here; the director is
// left uninitialised unless a test says otherwise, so no pass runs behind the test's back.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/lang/Exception.h"
#include "engine/lang/TypeOf.h"
#include "engine/math/Random.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/ui/text/Text.h"
#include "engine/world/paths/PathCart.h"
#include "engine/world/paths/SmoothPath.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/stations/CS_Bag.h"
#include "game/simulation/stations/CS_BagDropOff.h"
#include "game/simulation/stations/CS_Board.h"
#include "game/simulation/stations/CS_Carousel.h"
#include "game/simulation/stations/CS_CarouselUpgrade.h"
#include "game/simulation/stations/CS_Plane.h"
#include "game/simulation/stations/CS_Row.h"
#include "game/simulation/stations/CheckInService.h"
#include "support/ExpectThrow.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"

namespace {

using Engine::Ref;
using Game::CS_Gamemanager;
using Game::CS_People;
using Game::ListType;

// Builds the smallest scene a stage can run on: a director with a departure path 20 long and the
// gate at E, halfway along it. The helpers place passengers directly in the state a stage expects,
// so a test calls a stage and reads lists, flags and speeds without walking anybody there.
class CS_GamemanagerTest : public ::testing::Test {
protected:
    CS_GamemanagerTest() {
        // A fixed seed makes whatever draws from this generator repeat from run to run.
        Engine::Random::InitState(11);
        director = Engine::SceneObject::Create("Director")->AddComponent<CS_Gamemanager>();
        director->fEndOfDepartueQueue = E;
        director->DeparturePath = MakePath("DeparturePath", 0.0f, 20);
    }

    /// A straight path along +z from `x`, one waypoint per unit.
    static Ref<Engine::SmoothPath> MakePath(const std::string& name, float x, int length = 10) {
        const Ref<Engine::SmoothPath> path = Engine::SceneObject::Create(name)->AddComponent<Engine::SmoothPath>();
        std::vector<Engine::SmoothPath::Waypoint> points;
        // The loop includes `length`, so a path of length 10 has 11 waypoints. With straight unit
        // steps, position 5 lies at z = 5, and the positions in the tests can be read as
        // distances.
        for (int i = 0; i <= length; ++i) points.push_back({Engine::Vector3(x, 0.0f, static_cast<float>(i)), 0.0f});
        path->SetWaypoints(points);
        return path;
    }

    static Ref<CS_People> MakePerson(const std::string& name, const Ref<Engine::SplinePath>& path, float position) {
        const Ref<CS_People> person = Engine::SceneObject::Create(name)->AddComponent<CS_People>();
        // 1.2 is the base speed that the speed-up tests expect to find again once the speed-up
        // ends.
        person->SetDollySpeed(1.2f);
        person->SetPath(path);
        person->SetPosition(position);
        return person;
    }

    /// A security lane of the capacity with its queue path and a bag belt 2 long.
    static Ref<Game::CheckInService> MakeSecurityLane(int capacity) {
        const Ref<Game::CheckInService> lane = Engine::SceneObject::Create("Security")->AddComponent<Game::CheckInService>();
        lane->iMaxPeople = capacity;
        lane->QueuePath = MakePath("SecurityPath", 0.0f);
        const Ref<Engine::SceneObject> belt = Engine::SceneObject::Create("Belt");
        // The belt's path and its drop-off component share one object. The belt is 2 long, so the
        // drop positions of the bag table, 0 to 0.85, all lie on its first half.
        belt->AddComponent<Engine::SmoothPath>()->SetWaypoints({{Engine::Vector3(5, 0, 0), 0}, {Engine::Vector3(5, 0, 1), 0}, {Engine::Vector3(5, 0, 2), 0}});
        lane->BagCheckIn = belt->AddComponent<Game::CS_BagDropOff>();
        return lane;
    }

    /// A passenger of CHECKIN on the lane at the position, holding a bag when asked.
    Ref<CS_People> OnSecurity(const Ref<Game::CheckInService>& lane, float position, bool withBag) {
        const Ref<CS_People> person = MakePerson("Departing", lane->QueuePath, position);
        person->SetToCheckIn(lane);
        // The detector position is taken from the director, so passenger and security stage agree
        // on where the detector stands.
        person->SetMetalDetectorPosition(director->fMetalDetectorPosition);
        if (withBag) {
            const Ref<Engine::SceneObject> bagRoot = Engine::SceneObject::Create("Bag");
            const Ref<Engine::SceneObject> bagBody = Engine::SceneObject::Create("BagBody");
            // The bag component sits on a child with a root object above it, not on a lone object.
            // The passenger is handed the component of the child.
            bagBody->transform()->SetParent(bagRoot->transform(), false);
            person->GiveBag(bagBody->AddComponent<Game::CS_Bag>());
        }
        director->AddToList(person, ListType::CHECKIN);
        return person;
    }

    /// A passenger of DEPARTURE on the departure path.
    Ref<CS_People> AtDeparture(float position, bool counted = false) {
        const Ref<CS_People> person = MakePerson("Departing", director->DeparturePath, position);
        person->SetToDeparture();
        // `counted` marks a passenger that already holds one of the plane's counted seats. The
        // flag does not raise plane->iPeopleBoarding, so a test that passes true has to set that
        // number itself.
        person->bAddedToQueue = counted;
        director->AddToList(person, ListType::DEPARTURE);
        return person;
    }

    /// The plane, idle at the gate (the game's plane controller put in its idle state), with the seats.
    Ref<Game::CS_Plane> PlaneAtGate(std::int32_t seats) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Plane");
        const Ref<Engine::Animator> animator = object->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(
            Engine::Resources::FindReferencedAsset("animation/anim_plane.controller.json", Engine::TypeOf<Engine::AnimatorController>())
                .As<Engine::AnimatorController>());
        // Setting the parameter and playing the idle state take effect with the zero-length
        // update, which evaluates the animator without advancing it. This is done before CS_Plane
        // is added, so the plane component starts on an animator that is already idle.
        animator->SetBool("land", true);
        animator->Play("anim_plane_idle", 0);
        animator->Update(0.0f);
        const Ref<Game::CS_Plane> plane = object->AddComponent<Game::CS_Plane>();
        plane->iSeats = seats;
        director->plane = plane;
        return plane;
    }

    /// A departure board of three rows whose top row's status can be read.
    Ref<Engine::UI::Text> DepartureStatus() {
        const Ref<Game::CS_Board> board = Engine::SceneObject::Create("DepartureBoard")->AddComponent<Game::CS_Board>();
        Ref<Engine::UI::Text> top;
        for (int i = 0; i < 3; ++i) {
            const Ref<Engine::SceneObject> row = Engine::SceneObject::Create("Row");
            board->Rows.push_back(row->AddComponent<Game::CS_Row>());
            board->Rows.back()->StatusText = Engine::SceneObject::Create("Status")->AddComponent<Engine::UI::Text>();
            // Only the first row's text is returned, because the tests read the status of the
            // flight at the top of the board.
            if (i == 0) top = board->Rows.back()->StatusText;
        }
        director->DepartureBoard = board;
        return top;
    }

    // Checks the central invariant of the director: for each list type, iListCount equals the size
    // of the list. The counts are kept apart from the lists, so a change that touches one without
    // the other shows up here under the name of the list type.
    void ExpectCountsMatchLists() const {
        for (std::int32_t t = 0; t < Game::ListTypeCount; ++t) {
            SCOPED_TRACE(Game::ToString(static_cast<ListType>(t)));
            EXPECT_EQ(director->iListCount[static_cast<std::size_t>(t)], static_cast<std::int32_t>(director->List(static_cast<ListType>(t)).size()));
        }
    }

    static constexpr float E = 10.0f;
    Engine::TestEngine engine;
    // Declared after the engine, so this reference is released before the engine is torn down.
    Ref<CS_Gamemanager> director;
};

// ---- Lists and counts ----

TEST_F(CS_GamemanagerTest, AddingTwiceListsAndCountsOnceAndRemovingAnAbsentPassengerChangesNothing) {
    const Ref<CS_People> person = MakePerson("P", director->DeparturePath, 0.0f);
    const Ref<CS_People> other = MakePerson("Q", director->DeparturePath, 0.0f);
    director->AddToList(person, ListType::WAITING);
    // The overload that names the list must notice the passenger just as the short one does. The
    // duplicate is added through it for that reason.
    director->AddToList(person, director->PeopleWaiting, ListType::WAITING);
    director->RemoveFromList(other, ListType::WAITING);
    // The passenger is listed, but under WAITING. Removing it from a list it is not in must not
    // lower that list's count to -1 or touch the list it is in.
    director->RemoveFromList(person, ListType::CAROUSEL);
    EXPECT_EQ(director->PeopleWaiting, (CS_Gamemanager::PeopleList{person}));
    EXPECT_EQ(director->iListCount[static_cast<std::size_t>(ListType::WAITING)], 1);
    ExpectCountsMatchLists();

    // Moving on to check-in takes the passenger out of WAITING as part of the same call, so it is
    // not in both lists.
    director->AddToCheckIn(person);
    EXPECT_TRUE(director->PeopleWaiting.empty());
    EXPECT_EQ(director->PeopleInCheckIn, (CS_Gamemanager::PeopleList{person}));
    ExpectCountsMatchLists();
}

TEST_F(CS_GamemanagerTest, BadCallsFailNamingWhatWasWrongAndChangeNothing) {
    const Ref<CS_People> person = MakePerson("P", director->DeparturePath, 0.0f);
    TestSupport::ExpectThrows<Engine::ArgumentNullException>([&] { director->AddToList({}, ListType::WAITING); }, "Value cannot be null.",
                                                             "person");
    // The overloads that take a list and a type accept them only as a matching pair. Otherwise a
    // passenger would go into one list while the count of another changed.
    TestSupport::ExpectThrows<Engine::ArgumentException>(
        [&] { director->AddToList(person, director->PeopleWaiting, ListType::CHECKIN); }, "The list is not the list of CHECKIN", "list");
    TestSupport::ExpectThrows<Engine::ArgumentException>(
        [&] { director->RemoveFromList(person, director->PeopleAtBus, ListType::EXITING); }, "The list is not the list of EXITING", "list");
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { director->List(static_cast<ListType>(11)); },
                                                                   "Not a passenger list: 11", "type");
    // Initialise needs the idle manager handed over first. A failed call leaves the director
    // disabled, which the check on enabled() below confirms.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { director->Initialise(); }, "CS_Gamemanager.Initialise: no idle manager has been handed over (SetIdleManager)");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { director->SaveGameManager(); },
                                                                 "CS_Gamemanager has no idle manager with a save game");
    EXPECT_FALSE(director->enabled());
    ExpectCountsMatchLists();
    EXPECT_TRUE(director->PeopleWaiting.empty() && director->PeopleInCheckIn.empty());
}

TEST_F(CS_GamemanagerTest, APassengerMovedOnDuringAWalkLetsItsSuccessorWaitForTheNextFrame) {
    const Ref<Game::CS_Plane> plane = PlaneAtGate(5);
    director->bCanBoard = true;
    director->bCloseGate = false;
    // Both stand beyond the gate at 10, at 10.2 and 10.1, so either could board at once. Taking
    // the first out changes the list being walked, and the second is not dealt with until the next
    // call. With one call per frame that costs it a single frame.
    const Ref<CS_People> first = AtDeparture(E + 0.2f);
    const Ref<CS_People> second = AtDeparture(E + 0.1f);

    director->DepartureStage();
    EXPECT_EQ(director->PeopleToPlane, (CS_Gamemanager::PeopleList{first}));
    EXPECT_EQ(director->PeopleAtDeparture, (CS_Gamemanager::PeopleList{second}));
    ExpectCountsMatchLists();

    director->DepartureStage();
    EXPECT_EQ(director->PeopleToPlane, (CS_Gamemanager::PeopleList{first, second}));
    // Both plane counters rise with each passenger that passes: two boarding, two walking in. A
    // passenger counted twice would make the plane look fuller than it is.
    EXPECT_EQ(plane->iPeopleBoarding, 2);
    EXPECT_EQ(plane->iPeopleTotalWalkingTo, 2);
    ExpectCountsMatchLists();
}

TEST_F(CS_GamemanagerTest, APassengerDestroyedWithoutLeavingItsListIsTakenOutByTheStage) {
    const Ref<Game::CheckInService> lane = MakeSecurityLane(6);
    const Ref<CS_People> gone = OnSecurity(lane, 1.0f, false);
    const Ref<CS_People> kept = OnSecurity(lane, 2.0f, false);
    // Destroys the passenger without RemoveFromList, so the list keeps a dead reference. The stage
    // has to drop the entry and lower the count with it, while the living neighbour stays.
    Engine::Object::DestroyImmediate(gone->sceneObject());

    director->SecurityStage();
    EXPECT_EQ(director->PeopleInCheckIn, (CS_Gamemanager::PeopleList{kept}));
    ExpectCountsMatchLists();
}

// ---- Life ----

TEST_F(CS_GamemanagerTest, IsIdleUntilInitialisedIsTheOneInstanceAndIsForgottenWhenDestroyed) {
    EXPECT_EQ(CS_Gamemanager::Instance(), director);
    const Ref<CS_People> waiting = MakePerson("Waiting", director->DeparturePath, 0.0f);
    director->AddToList(waiting, ListType::WAITING);
    // This flag serves as a probe: a running stage would pass it on to the waiting passenger as
    // bSpeedUp, so an unchanged passenger shows that no stage ran.
    director->bAirportSpeedUp = true;
    Engine::Application::RunFrames(3, 0.1);
    // No stage ran: the airport-wide speed-up never reached the passenger.
    EXPECT_FALSE(director->enabled());
    EXPECT_FALSE(waiting->bSpeedUp);

    const Ref<Engine::SceneObject> second = Engine::SceneObject::Create("Second");
    second->AddComponent<CS_Gamemanager>();
    // The second director is removed together with its whole scene object, and by the end of this
    // step its reference tests false. The first keeps the instance.
    Engine::Application::Step(0.1);
    EXPECT_FALSE(second);
    EXPECT_EQ(CS_Gamemanager::Instance(), director);

    Engine::Object::DestroyImmediate(director->sceneObject());
    EXPECT_FALSE(CS_Gamemanager::Instance());
}

TEST_F(CS_GamemanagerTest, OneFrameRunsTheStagesInTheirFixedOrder) {
    // With the stairs clear the arrivals stage opens the door and the off-plane stage, which runs
    // after it, closes it again and lets the next plane's passengers off.
    director->bLeftSideUnlocked = true;
    const Ref<Game::CheckInService> lane = MakeSecurityLane(6);
    const Ref<CS_People> pastDetector = OnSecurity(lane, 5.5f, false);
    pastDetector->bBeenThroughMetalDetector = true;
    // Enabling the component directly skips Initialise and its need for an idle manager. The step
    // of 0 seconds then runs the stages once with no time for anybody to walk.
    director->SetEnabled(true);
    Engine::Application::Step(0.0);
    // The order shows in this flag. If the arrivals stage ran last, the door it opens would still
    // be open at the end of the frame and bCanEnter would be true.
    EXPECT_FALSE(director->bCanEnter);
    EXPECT_TRUE(director->bCanSpawn);
    // The security stage counted the walker afresh in the same frame.
    EXPECT_EQ(director->iPeopleWalkingToDeparture, 1);
    EXPECT_EQ(director->PeopleThroughMetalDetector, (CS_Gamemanager::PeopleList{pastDetector}));
}

// ---- Security ----

struct BagRow {
    const char* name;
    std::int32_t capacity;
    float position;
    bool drops;
    // Where on the belt the bag should land. It is compared only when `drops` is true, so rows
    // that keep the bag put 0 here.
    float beltPosition;
};

// GoogleTest finds this function by the argument's type and prints the row's name in place of its
// raw bytes.
void PrintTo(const BagRow& row, std::ostream* out) { *out << row.name; }

class CS_GamemanagerTestBag : public CS_GamemanagerTest, public ::testing::WithParamInterface<BagRow> {};

TEST_P(CS_GamemanagerTestBag, HandsTheBagToTheBeltFromTheLanesDropPointOnward) {
    const BagRow& row = GetParam();
    const Ref<Game::CheckInService> lane = MakeSecurityLane(row.capacity);
    const Ref<CS_People> person = OnSecurity(lane, row.position, true);
    // Taken before the stage runs, because a passenger that hands its bag over no longer has it
    // afterwards.
    const Ref<Game::CS_Bag> bag = person->bag;

    director->SecurityStage();

    EXPECT_EQ(person->HasABag(), !row.drops);
    if (row.drops) {
        // Has to be an ASSERT, since the next line dereferences the dolly.
        ASSERT_TRUE(bag->Dolly);
        EXPECT_EQ(bag->Dolly->path(), lane->BagCheckIn->path);
        EXPECT_NEAR(bag->GetPosition(), row.beltPosition, 1e-6f);
    }
}

// The lane's capacity decides both where a bag is dropped and where it lands. With capacity 3 a
// passenger at 4.5 keeps the bag and one at 4.56 drops it at 0.7, which brackets a drop point of
// 4.55. With capacity 6 the drop point itself already counts: 3.9 keeps, 4.0 drops at 0.1.
INSTANTIATE_TEST_SUITE_P(Table, CS_GamemanagerTestBag,
                         ::testing::Values(BagRow{"capacity 3 before 4.55 keeps it", 3, 4.5f, false, 0.0f},
                                           BagRow{"capacity 3 at 4.56 onto 0.7", 3, 4.56f, true, 0.7f},
                                           BagRow{"capacity 1 at 4.9 onto 0.85", 1, 4.9f, true, 0.85f},
                                           BagRow{"capacity 6 before 4 keeps it", 6, 3.9f, false, 0.0f},
                                           BagRow{"capacity 6 at 4 onto 0.1", 6, 4.0f, true, 0.1f},
                                           BagRow{"capacity 7 onto the belt's start", 7, 4.0f, true, 0.0f}),
                         TestSupport::RowName{});

// Position 5.0 is at the detector and 5.1 is past it. Standing exactly on it sets bAtMetalDetector
// but puts the passenger in no further list, so the comparison for "through" has to be strict.
TEST_F(CS_GamemanagerTest, TheDetectorHoldsAPassengerAtItsPositionAndCountsItOnlyOnceBeyond) {
    const Ref<Game::CheckInService> lane = MakeSecurityLane(6);
    const Ref<CS_People> person = OnSecurity(lane, 5.0f, false);

    director->SecurityStage();
    EXPECT_TRUE(person->bAtMetalDetector);
    EXPECT_TRUE(director->PeopleThroughMetalDetector.empty());
    EXPECT_EQ(director->iPeopleWalkingToDeparture, 0);

    person->SetPosition(5.1f);
    director->SecurityStage();
    // The second call proves the repeat is harmless. The passenger is listed once and the walkers
    // are counted afresh, giving 1 and not 2. It also stays in CHECKIN, since being past the
    // detector does not yet mean it has joined the departure queue.
    director->SecurityStage();
    EXPECT_EQ(director->PeopleThroughMetalDetector, (CS_Gamemanager::PeopleList{person}));
    EXPECT_EQ(director->PeopleInCheckIn, (CS_Gamemanager::PeopleList{person}));
    EXPECT_EQ(director->iPeopleWalkingToDeparture, 1);
    ExpectCountsMatchLists();
}

// Queued and walking passengers are added together: 30 + 7 = 37 leaves room for one more, 30 + 8 =
// 38 is full. Leaving out the walkers would let too many through security before they reach the
// queue.
TEST_F(CS_GamemanagerTest, TheDepartureAreaIsFullAt38QueuedOrWalking) {
    for (int i = 0; i < 30; ++i) AtDeparture(0.0f);
    director->iPeopleWalkingToDeparture = 7;
    EXPECT_TRUE(director->IsDepartSpace());
    director->iPeopleWalkingToDeparture = 8;
    EXPECT_FALSE(director->IsDepartSpace());
}

TEST_F(CS_GamemanagerTest, SwitchingToDepartureWaitsWhileTheLastInTheQueueIsNearItsStart) {
    const Ref<Game::CheckInService> lane = MakeSecurityLane(6);
    const Ref<CS_People> leaving = OnSecurity(lane, 6.0f, false);
    // A passenger past the detector is in two lists at once, CHECKIN and METALDETECTOR. The
    // successful switch below must clear both.
    director->AddToList(leaving, ListType::METALDETECTOR);
    const Ref<CS_People> last = AtDeparture(0.5f);

    // With the last in the queue at 0.5 the switch is refused and the passenger keeps its place,
    // so the caller can simply try again. At 0.6 there is room, and the passenger starts the
    // departure path at 0.
    EXPECT_FALSE(director->SwitchToDeparture(leaving));
    EXPECT_EQ(director->PeopleInCheckIn, (CS_Gamemanager::PeopleList{leaving}));

    last->SetPosition(0.6f);
    EXPECT_TRUE(director->SwitchToDeparture(leaving));
    EXPECT_TRUE(director->PeopleInCheckIn.empty() && director->PeopleThroughMetalDetector.empty());
    EXPECT_EQ(director->PeopleAtDeparture, (CS_Gamemanager::PeopleList{last, leaving}));
    EXPECT_EQ(leaving->GetPath(), director->DeparturePath);
    EXPECT_FLOAT_EQ(leaving->GetPosition(), 0.0f);
    EXPECT_TRUE(leaving->bAtDepature);
    EXPECT_FALSE(leaving->bAtCheckIn);
    ExpectCountsMatchLists();
}

// ---- Departure and the gate ----

TEST_F(CS_GamemanagerTest, WithEverySeatCountedOnlyCountedPassengersPassTheGate) {
    const Ref<Game::CS_Plane> plane = PlaneAtGate(1);
    director->bCanBoard = true;
    director->bCloseGate = false;
    // The single seat is already taken by the counted passenger. The stranger stands at the gate
    // ahead of it at 10, and the counted one follows at 9.5.
    plane->iPeopleBoarding = 1;
    const Ref<CS_People> stranger = AtDeparture(E);
    const Ref<CS_People> counted = AtDeparture(E - 0.5f, true);

    director->DepartureStage();
    EXPECT_EQ(director->PeopleAtDeparture, (CS_Gamemanager::PeopleList{stranger, counted}));
    // The stranger is stopped by speed 0 and stays listed. It must not hold back the counted
    // passenger behind it, nor raise iPeopleBoarding above the one seat.
    EXPECT_FLOAT_EQ(stranger->fDollySpeed, 0.0f);
    EXPECT_FALSE(stranger->bBoarding);
    // The counted one walks on at the boarding speed (it reaches the gate by itself).
    EXPECT_TRUE(counted->bBoarding);
    EXPECT_FLOAT_EQ(counted->fDollySpeed, director->fDollySpeed);
    EXPECT_EQ(plane->iPeopleBoarding, 1);
}

TEST_F(CS_GamemanagerTest, APassengerThatCrossesTheGateAndTheDoorInOneFrameStillBoards) {
    const Ref<Game::CS_Plane> plane = PlaneAtGate(1);
    director->bCanBoard = true;
    director->bCloseGate = false;
    // At 11.5 the passenger is far beyond the gate and still uncounted, as after a long frame. One
    // call has to count it, move it to TOPLANE and give it the plane speed, or it would walk in
    // without a seat.
    const Ref<CS_People> person = AtDeparture(E + 1.5f);

    director->DepartureStage();
    EXPECT_TRUE(director->PeopleAtDeparture.empty());
    EXPECT_EQ(director->PeopleToPlane, (CS_Gamemanager::PeopleList{person}));
    EXPECT_FLOAT_EQ(person->fDollySpeed, director->fDollyPlaneSpeed);
    EXPECT_EQ(plane->iPeopleTotalWalkingTo, 1);
    // Every seat counted and walking: the gate closes behind it.
    EXPECT_TRUE(director->bCloseGate);
    ExpectCountsMatchLists();
}

TEST_F(CS_GamemanagerTest, WhenBoardingTimeRunsOutPassengersStopAtTheGateAndThePlaneLeavesOnceNobodyWalksIn) {
    const Ref<Engine::UI::Text> status = DepartureStatus();
    const Ref<Game::CS_Plane> plane = PlaneAtGate(5);
    director->bCanBoard = true;
    director->bCloseGate = false;
    // Time is up with seats still free, so it is the clock that ends boarding here, not a full
    // plane.
    plane->bTimesUp = true;
    const Ref<CS_People> late = AtDeparture(E);
    const Ref<CS_People> walking = MakePerson("Walking", director->DeparturePath, E + 0.5f);
    director->AddToList(walking, ListType::TOPLANE);

    director->DepartureStage();
    EXPECT_FLOAT_EQ(late->fDollySpeed, 0.0f);
    // One passenger is still on its way in, and that alone holds the plane back although nobody
    // else may pass the gate.
    EXPECT_FALSE(plane->bTakingOff);

    // Stands for the walker having entered the plane: it leaves TOPLANE, and the next departure
    // stage finds nobody walking in.
    director->RemoveFromDeparture(walking);
    director->DepartureStage();
    EXPECT_TRUE(plane->bTakingOff);
    EXPECT_FALSE(director->bCanBoard);
    EXPECT_TRUE(director->bCloseGate);
    // The late passenger is not lost. It stays at the front of the queue for the next flight,
    // whose row shows "Waiting".
    EXPECT_EQ(director->PeopleAtDeparture, (CS_Gamemanager::PeopleList{late}));
    EXPECT_EQ(status->text(), "Waiting");
}

TEST_F(CS_GamemanagerTest, TheGateOpensOnlyOnceTheArrivingFlightIsOffAndShowsDelayedUntilThen) {
    const Ref<Engine::UI::Text> status = DepartureStatus();
    const Ref<Game::CS_Plane> plane = PlaneAtGate(5);
    // Two arriving passengers are still on board. Boarding may not start while this is above 0,
    // and the board says "Delayed" for that time.
    plane->iPeopleOnBoard = 2;

    director->DepartureStage();
    EXPECT_FALSE(director->bCanBoard);
    EXPECT_EQ(status->text(), "Delayed");

    plane->iPeopleOnBoard = 0;
    director->DepartureStage();
    EXPECT_TRUE(director->bCanBoard);
    EXPECT_FALSE(director->bCloseGate);
    EXPECT_EQ(status->text(), "Boarding");
}

TEST_F(CS_GamemanagerTest, TheToPlaneStageClosesTheGateOnceEveryCountedPassengerIsThroughTheDoor) {
    const Ref<Game::CS_Plane> plane = PlaneAtGate(2);
    director->bCanBoard = true;
    director->bCloseGate = false;
    plane->iPeopleBoarding = 2;
    // Of two counted passengers one has gone through, so the gate must stay open. At 2 of 2 it
    // closes. The numbers are set by hand, which keeps the departure stage out of this test.
    plane->iPeopleTotalWalkingTo = 1;
    const Ref<CS_People> person = MakePerson("In", director->DeparturePath, E + 1.0f);
    director->AddToList(person, ListType::TOPLANE);

    director->ToPlaneStage();
    EXPECT_FALSE(director->bCloseGate);
    plane->iPeopleTotalWalkingTo = 2;
    director->ToPlaneStage();
    EXPECT_TRUE(director->bCloseGate);
}

TEST_F(CS_GamemanagerTest, AFullPlaneTakesOffOnceEveryPassengerHasWalkedIn) {
    const Ref<Game::CS_Plane> plane = PlaneAtGate(1);
    director->bCanBoard = true;
    director->bCloseGate = false;
    const Ref<CS_People> person = AtDeparture(E + 1.5f);
    director->DepartureStage();
    // The gate closes in the call that lets the last seat through, but take-off is a later step
    // that also needs TOPLANE to be empty.
    ASSERT_TRUE(director->bCloseGate);
    EXPECT_FALSE(plane->bTakingOff) << "still walking into the plane";

    director->RemoveFromDeparture(person);
    director->DepartureStage();
    EXPECT_TRUE(plane->bTakingOff);
    EXPECT_FALSE(director->bCanBoard);
    ExpectCountsMatchLists();
}

// ---- The waiting hall ----

TEST_F(CS_GamemanagerTest, TheHallSendsItsFirstFreePassengerToALaneWithRoomOnePerFrame) {
    const Ref<Game::CheckInService> lane = MakeSecurityLane(2);
    director->AddToAvailablePath(lane);
    const Ref<CS_People> leaving = MakePerson("Leaving", lane->QueuePath, 0.0f);
    // Stands first in the hall's list, so the stage has to step over it to find somebody it can
    // send.
    leaving->bLeaving = true;
    const Ref<CS_People> first = MakePerson("First", lane->QueuePath, 0.0f);
    const Ref<CS_People> second = MakePerson("Second", lane->QueuePath, 0.0f);
    const Ref<CS_People> third = MakePerson("Third", lane->QueuePath, 0.0f);
    for (const Ref<CS_People>& p : {leaving, first, second, third}) director->AddToList(p, ListType::WAITING);

    // One call sends one passenger, although the lane has room for two. Being sent puts it in the
    // lane's Queue and sets its detector position, which the security stage relies on later.
    director->WaitingHallStage();
    EXPECT_EQ(lane->Queue, (std::vector<Ref<CS_People>>{first}));
    EXPECT_TRUE(first->GoingToCheckIn());
    EXPECT_FLOAT_EQ(first->fMetalDetectorPos, director->fMetalDetectorPosition);

    director->WaitingHallStage();
    // The third call finds the lane full with 2 of 2, and the third passenger is left as it was.
    // All four remain in WAITING, because being sent and having arrived are separate steps.
    director->WaitingHallStage();
    // The lane is full after two: the third waits, and nobody leaves the hall's list before it arrives.
    EXPECT_EQ(lane->Queue, (std::vector<Ref<CS_People>>{first, second}));
    EXPECT_FALSE(third->GoingToCheckIn());
    EXPECT_FALSE(leaving->GoingToCheckIn());
    EXPECT_EQ(director->iListCount[static_cast<std::size_t>(ListType::WAITING)], 4);
}

TEST_F(CS_GamemanagerTest, WithoutALaneWithRoomNobodyIsSentAndTheHallWaits) {
    // No lane was added to the director, so the search for one finds nothing and the call has to
    // return without sending anybody.
    const Ref<CS_People> waiting = MakePerson("Waiting", director->DeparturePath, 0.0f);
    director->AddToList(waiting, ListType::WAITING);
    director->WaitingHallStage();
    EXPECT_FALSE(waiting->GoingToCheckIn());
}

// ---- Scene references out of range ----

TEST_F(CS_GamemanagerTest, AWorldWithoutAnEnvironmentAndMissingExitPointsLeaveNothingDangling) {
    const Ref<Engine::SceneObject> first = Engine::SceneObject::Create("World0");
    const Ref<Engine::SceneObject> second = Engine::SceneObject::Create("World1");
    director->Environments = {first, second};
    director->SetEnvironment(1);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    // Index 2 is past the end of two environments. Both are switched off, and the one that was
    // active does not stay on.
    director->SetEnvironment(2);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());

    // With no exit points at all the result is a null reference, so a caller has to be ready for
    // that.
    EXPECT_FALSE(director->GetExitPoint());
    const Ref<Engine::SceneObject> gone = Engine::SceneObject::Create("GoneExit");
    const Ref<Engine::SceneObject> exit = Engine::SceneObject::Create("Exit");
    director->ExitPoints = {gone->transform(), exit->transform()};
    Engine::Object::DestroyImmediate(gone);
    // The destroyed point is still the first entry of the list. One call could miss it by luck, so
    // ten in a row must all give the living exit.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(director->GetExitPoint(), exit->transform());
}

// ---- Arrivals ----

TEST_F(CS_GamemanagerTest, ArrivalsComeDownWhileTheLeftSideIsOpenAndAPlaneMaySpawnOnceTheStairsAreClear) {
    director->bLeftSideUnlocked = true;
    const Ref<CS_People> arriving = MakePerson("Arriving", director->DeparturePath, 1.0f);
    // A passenger in OFFPLANE means the stairs are in use. The door stays open and no new plane
    // may spawn until that list is empty.
    director->AddToList(arriving, ListType::OFFPLANE);
    director->ArrivalsStage();
    director->OffPlaneStage();
    EXPECT_TRUE(director->bCanEnter);
    EXPECT_FALSE(director->bCanSpawn);

    director->AddToPassport(arriving);
    // Arrivals before off-plane, as in a real frame. The first opens the door and the second
    // closes it again because nobody is left on the stairs.
    director->ArrivalsStage();
    director->OffPlaneStage();
    EXPECT_FALSE(director->bCanEnter);
    EXPECT_TRUE(director->bCanSpawn);
    EXPECT_EQ(director->PeopleAtPassPort, (CS_Gamemanager::PeopleList{arriving}));
    ExpectCountsMatchLists();
}

// ---- The carousel ----

/// A carousel stage whose third child holds `spots` pick-up points.
Ref<Game::CS_CarouselUpgrade> MakeStage(const std::string& name, int spots) {
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
    const Ref<Game::CS_CarouselUpgrade> stage = object->AddComponent<Game::CS_CarouselUpgrade>();
    // The holder is found by child index 2, so there must be three children and their order
    // counts. The first two are just placeholders.
    for (int child = 0; child < 3; ++child) Engine::SceneObject::Create("Child")->transform()->SetParent(object->transform(), false);
    const Ref<Engine::Transform> holder = object->transform()->GetChild(2);
    for (int i = 0; i < spots; ++i) {
        const Ref<Engine::SceneObject> spot = Engine::SceneObject::Create(name + "Spot" + std::to_string(i));
        spot->transform()->SetParent(holder, false);
        spot->transform()->SetLocalPosition(Engine::Vector3(static_cast<float>(i), 0.0f, 0.0f));
        // The spots are entered free and in child order, so entry n of PickUpPoints is also child
        // n of the holder. A passenger's pick-up number refers to that place.
        stage->PickUpPoints.push_back({spot->transform(), false});
    }
    stage->iMaxBags = spots;
    return stage;
}

TEST_F(CS_GamemanagerTest, APassengerLeavingPassportGetsAFreePickUpPointAndKeepsItsNumberWhenTheCarouselGrows) {
    const Ref<Game::CS_Carousel> carousel = Engine::SceneObject::Create("Carousel")->AddComponent<Game::CS_Carousel>();
    const Ref<Game::CS_CarouselUpgrade> small = MakeStage("Small", 1);
    const Ref<Game::CS_CarouselUpgrade> large = MakeStage("Large", 3);
    carousel->Upgrades = {small, large};
    carousel->iMaxCapacity = 1;
    // Called after Upgrades is filled, since it takes the current stage from there. iMaxPeople
    // then comes out as 1, matching the one spot of the small stage, and the rest of the test
    // depends on that.
    carousel->SetUpgrade();
    director->carousel = carousel;
    ASSERT_EQ(carousel->iMaxPeople, 1);
    const Ref<CS_People> first = MakePerson("First", director->DeparturePath, 0.0f);
    const Ref<CS_People> second = MakePerson("Second", director->DeparturePath, 0.0f);
    director->AddToList(first, ListType::PASSPORT);
    director->AddToList(second, ListType::PASSPORT);

    EXPECT_TRUE(director->SpaceAtCarousel());
    director->SetToCarousel(first);
    EXPECT_EQ(director->PeopleAtCarousel, (CS_Gamemanager::PeopleList{first}));
    EXPECT_EQ(first->point, small->PickUpPoints[0].transform);
    EXPECT_TRUE(small->PickUpPoints[0].bIsTaken);
    EXPECT_FLOAT_EQ(first->fSpeed, director->fCarouselPeopleSpeed);
    EXPECT_FALSE(director->SpaceAtCarousel());
    // One more finds no free point: it waits in the list and takes the point once it is freed.
    director->SetToCarousel(second);
    EXPECT_FALSE(second->point);
    director->CarouselStage();
    EXPECT_FALSE(second->point);
    // Frees the point by its transform, though the first passenger still refers to it. The next
    // stage call gives it to the second, which is then removed so that the first can be followed
    // alone.
    director->FreePickUpPoint(small->PickUpPoints[0].transform);
    director->CarouselStage();
    EXPECT_EQ(second->point, small->PickUpPoints[0].transform);
    director->RemovePersonFromCarousel(second);

    // The carousel moves to its larger stage: the passenger takes that stage's point of its number.
    carousel->CurrentUpgrade = large;
    carousel->iCurrentUpgrade = 1;
    // The larger stage is made current by hand before this call, which looks the new points up
    // there. The passenger held number 0, so it moves to point 0 of the large stage, and that
    // point has to be marked taken or it could be given away twice.
    director->ChangePickUpPositions(1);
    EXPECT_EQ(first->point, large->PickUpPoints[0].transform);
    EXPECT_TRUE(large->PickUpPoints[0].bIsTaken);
    EXPECT_EQ(first->GetPickUpNumber(), 0);

    director->FreePickUpPoint(first->point);
    EXPECT_FALSE(large->PickUpPoints[0].bIsTaken);
    ExpectCountsMatchLists();
}

// ---- Speed-ups ----

struct StageRow {
    const char* name;
    ListType list;
    // A pointer to the stage method, so that one test body can run whichever stage a row names.
    void (CS_Gamemanager::*stage)();
};

void PrintTo(const StageRow& row, std::ostream* out) { *out << row.name; }

class CS_GamemanagerTestStage : public CS_GamemanagerTest, public ::testing::WithParamInterface<StageRow> {};

// Covers the same promise for nine lists: the flag reaches a passenger through the stage that
// handles its list, and clearing it takes effect by the same route on the next call.
TEST_P(CS_GamemanagerTestStage, TheAirportWideSpeedUpReachesThePassengersOfEveryStage) {
    const StageRow& row = GetParam();
    // Both side flags are set for all rows, so no row depends on a side being open or shut.
    director->bLeftSideUnlocked = true;
    director->bUsingBusSide = true;
    const Ref<CS_People> person = MakePerson("Passenger", MakePath("Own", 50.0f), 1.0f);
    director->AddToList(person, row.list);

    director->bAirportSpeedUp = true;
    ((*director).*row.stage)();
    EXPECT_TRUE(person->bSpeedUp);
    // The fast speed is the base of 1.2 times the modifier. Switching off must give exactly 1.2
    // again, so the modifier may not be multiplied into the base speed, or repeated speed-ups
    // would add up.
    EXPECT_FLOAT_EQ(person->fCurrSpeed, 1.2f * director->fAirportSpeedModifier);

    director->bAirportSpeedUp = false;
    ((*director).*row.stage)();
    EXPECT_FALSE(person->bSpeedUp);
    EXPECT_FLOAT_EQ(person->fCurrSpeed, 1.2f);
}

// CarouselStage appears twice because it looks after two lists, CAROUSEL and EXITING. A new stage
// or list needs its own row here to be covered.
INSTANTIATE_TEST_SUITE_P(Table, CS_GamemanagerTestStage,
                         ::testing::Values(StageRow{"departure", ListType::DEPARTURE, &CS_Gamemanager::DepartureStage},
                                           StageRow{"arrivals", ListType::ARRIVALS, &CS_Gamemanager::ArrivalsStage},
                                           StageRow{"off the plane", ListType::OFFPLANE, &CS_Gamemanager::OffPlaneStage},
                                           StageRow{"passport", ListType::PASSPORT, &CS_Gamemanager::PassportStage},
                                           StageRow{"to the plane", ListType::TOPLANE, &CS_Gamemanager::ToPlaneStage},
                                           StageRow{"carousel", ListType::CAROUSEL, &CS_Gamemanager::CarouselStage},
                                           StageRow{"exiting", ListType::EXITING, &CS_Gamemanager::CarouselStage},
                                           StageRow{"bus", ListType::BUS, &CS_Gamemanager::BusStage},
                                           StageRow{"waiting hall", ListType::WAITING, &CS_Gamemanager::WaitingHallStage}),
                         TestSupport::RowName{});

// ---- Money text ----

TEST_F(CS_GamemanagerTest, ShortValueCutsToThreeDigitsAndASuffixWithoutCarrying) {
    // Values under 10000 are shown whole. Above that, digits are cut and not rounded: 12399 gives
    // 12.3K, and 999999 stays 999K instead of turning into 1.00M. The one rounding comes first, to
    // a whole number, which is why 9999.6 becomes 10000 and shows as 10.0K. After T the suffixes
    // go on with AA.
    const std::vector<std::pair<double, std::string>> rows = {
        {0, "0"},           {9999, "9999"},       {9999.6, "10.0K"},  {10000, "10.0K"}, {12399, "12.3K"},
        {123456, "123K"},   {999999, "999K"},     {1000000, "1.00M"}, {1234567, "1.23M"}, {123e9, "123B"},
        {1.234e12, "1.23T"}, {1e15, "1.00AA"},
    };
    for (const auto& [value, text] : rows) {
        // Adds the input value to a failure message, as the compared texts alone would not tell
        // which row failed.
        SCOPED_TRACE(value);
        EXPECT_EQ(CS_Gamemanager::ShortValue(value), text);
    }
}

} // namespace
