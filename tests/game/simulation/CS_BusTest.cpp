// The bus at its stop and the bus lane's own rules: the bus leaves when its time is up or every seat
// is taken and every admitted passenger sits, is emptied between trips so the next trip takes new
// passengers, never leaves while an admitted passenger walks to it, and is not parked for good by a
// departure cut short nor by an admitted passenger lost on its way; the lane's queue share, booth
// timer and officer follow the bus-section flag.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/lang/TypeOf.h"
#include "engine/math/Random.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/sprites/Image.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/stations/CS_Bus.h"
#include "game/simulation/stations/CS_BusService.h"
#include "game/simulation/stations/Points.h"
#include "support/TestEngine.h"

namespace {

using Engine::Ref;
using Game::CS_Bus;
using Game::CS_BusService;
using Game::CS_People;

// Exercises the bus and its lane on objects built by hand, with time advanced in fixed steps of
// 0.1 s. The helpers make a bus that has reached its stop, passengers whose own behaviour is
// switched off, and a seated passenger made by the same calls that admission and boarding use. Bus
// tests then compare three things that must agree over a trip: the number admitted, the passengers
// aboard and the seat flags. Departure is read from the animator's "arrive" flag, which turns
// false when the bus sets off, while AtStation tells whether it stands at the stop.
constexpr double kFrame = 0.1;

Ref<Engine::AnimatorController> Controller(const std::string& path) {
    return Engine::Resources::FindReferencedAsset(path, Engine::TypeOf<Engine::AnimatorController>()).As<Engine::AnimatorController>();
}

class CS_BusTest : public ::testing::Test {
protected:
    Engine::TestEngine engine;
    // A fixed seed makes the random seat choices repeat from run to run. The engine member is
    // constructed before this body runs.
    CS_BusTest() { Engine::Random::InitState(5); }

    // Ten frames make one second, which is how the counts in the tests below are to be read.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Application::Step(kFrame);
    }

    /// A bus of `seats` seats with the airport's bus controller, waited for at its stop.
    static Ref<CS_Bus> MakeBusAtStop(int seats) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Bus");
        object->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(Controller("animation/airport_bus.controller.json"));
        std::vector<Game::Points> seatPoints;
        for (int i = 0; i < seats; ++i) {
            const Ref<Engine::SceneObject> seat = Engine::SceneObject::Create("Seat" + std::to_string(i));
            seat->transform()->SetParent(object->transform());
            // Each seat starts free; GetRandomSeat is what marks it taken.
            seatPoints.push_back({seat->transform(), false});
        }
        // The seats are scene data, there before the bus starts.
        object->SetActive(false);
        const Ref<CS_Bus> bus = object->AddComponent<CS_Bus>();
        bus->SeatPositions = seatPoints;
        object->SetActive(true);
        // Gives the bus up to 100 frames, 10 s, to arrive. It is returned even if it did not, so a
        // test that depends on the arrival has to assert AtStation itself.
        for (int i = 0; i < 100 && !bus->AtStation(); ++i) Frames(1);
        return bus;
    }

    /// A passenger that does nothing by itself (the bus owns it once seated).
    static Ref<CS_People> MakeStillPerson(const std::string& name) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        for (const char* child : {"Body", "Bubble", "Bag", "NavBlock"}) Engine::SceneObject::Create(child)->transform()->SetParent(object->transform());
        const Ref<CS_People> person = object->AddComponent<CS_People>();
        // Disabled so that the passenger's own updates do not move it or change its state while a
        // test places it by hand.
        person->SetEnabled(false);
        return person;
    }

    /// Admits and seats one passenger, as the booth and the walk do.
    static Ref<CS_People> Seat(const Ref<CS_Bus>& bus, const std::string& name) {
        const Ref<CS_People> person = MakeStillPerson(name);
        // Admission and boarding are counted separately: AddPerson raises the number the bus waits
        // for, AddToBus reports one of them as aboard. Leaving out either call would make the two
        // counts disagree.
        bus->AddPerson();
        bus->AddToBus(person);
        const Game::Points seat = bus->GetRandomSeat();
        // When no seat is free the returned point has no transform, and the passenger then simply
        // keeps its place in the hierarchy.
        if (seat.transform) person->transform()->SetParent(seat.transform);
        return person;
    }

    // Reads the seat flags themselves, since they are kept apart from the passenger list and have
    // to be cleared separately between trips.
    static int TakenSeats(const Ref<CS_Bus>& bus) {
        int taken = 0;
        for (const Game::Points& seat : bus->SeatPositions) taken += seat.bIsTaken ? 1 : 0;
        return taken;
    }
};

TEST_F(CS_BusTest, APartlyFilledBusLeavesWhenItsTimeIsUpAndComesBackEmpty) {
    const Ref<CS_Bus> bus = MakeBusAtStop(8);
    ASSERT_TRUE(bus->AtStation());
    // The capacity was never set by the test; the bus took it from its 8 seat points.
    EXPECT_EQ(bus->iMaxPeople, 8);
    std::vector<Ref<CS_People>> riders;
    for (int i = 0; i < 3; ++i) riders.push_back(Seat(bus, "Rider" + std::to_string(i)));
    EXPECT_EQ(TakenSeats(bus), 3);

    Frames(290);
    EXPECT_TRUE(bus->AtStation()) << "29 s at the stop";
    // 290 frames are 29 s, and 15 more reach 30.5 s, just past the 30 s stop time.
    Frames(15);
    EXPECT_FALSE(bus->anim->GetBool("arrive")) << "30 s at the stop: it drives off";

    // 16 frames are 1.6 s, enough to cover the 1.5 s pause before the bus is sent back.
    Frames(16);
    EXPECT_TRUE(bus->anim->GetBool("arrive")) << "1.5 s later it comes back";
    EXPECT_EQ(bus->GetPeopel(), 0);
    EXPECT_TRUE(bus->Passengers.empty());
    EXPECT_EQ(TakenSeats(bus), 0);
    // The references are still held here, yet they test false once their objects are destroyed, so
    // holding one does not keep a rider alive.
    for (const Ref<CS_People>& rider : riders) EXPECT_FALSE(rider) << "the riders left with the bus";

    for (int i = 0; i < 100 && !bus->AtStation(); ++i) Frames(1);
    ASSERT_TRUE(bus->AtStation());
    EXPECT_GT(bus->fTimer, CS_Bus::c_fTotalTime - 1.0f) << "a fresh stop time";
    EXPECT_TRUE(bus->HasSpace()) << "the next trip takes new passengers";
}

TEST_F(CS_BusTest, AFullBusLeavesAtOnceAndEveryTripFillsAgain) {
    const Ref<CS_Bus> bus = MakeBusAtStop(8);
    for (int trip = 0; trip < 3; ++trip) {
        ASSERT_TRUE(bus->AtStation()) << "trip " << trip;
        for (int i = 0; i < 8; ++i) Seat(bus, "Rider");
        EXPECT_FALSE(bus->HasSpace());
        // One frame is enough because a full bus does not wait for its timer; with free seats it
        // would stand for 30 s.
        Frames(1);
        EXPECT_FALSE(bus->anim->GetBool("arrive")) << "trip " << trip << ": every seat taken, it leaves at once";
        // The bus may still count as standing at the stop just after "arrive" turns false. The
        // first loop waits until it has really left; without it the second could end at once and
        // the next trip would begin on the old stop. Each wait is limited to 10 s.
        for (int i = 0; i < 100 && bus->AtStation(); ++i) Frames(1);
        for (int i = 0; i < 100 && !bus->AtStation(); ++i) Frames(1);
        EXPECT_EQ(bus->GetPeopel(), 0) << "trip " << trip;
    }
}

TEST_F(CS_BusTest, ABusNeverLeavesWhileAnAdmittedPassengerStillWalksToIt) {
    const Ref<CS_Bus> bus = MakeBusAtStop(8);
    Seat(bus, "Seated");
    // Counts an admission with nobody behind it yet: two are admitted, one is aboard.
    bus->AddPerson();
    Frames(400);
    EXPECT_TRUE(bus->AtStation()) << "40 s: one admitted passenger has not sat down";
    EXPECT_TRUE(bus->anim->GetBool("arrive"));
    // Only 2 of the 8 places are used, so it is the expired timer that closes the bus here.
    EXPECT_FALSE(bus->HasSpace()) << "its time is up, nobody else is admitted";

    // No seat is requested for the walker, so just one seat flag is set. The bus leaves all the
    // same, because two aboard now match two admitted.
    bus->AddToBus(MakeStillPerson("Walker"));
    Frames(1);
    EXPECT_FALSE(bus->anim->GetBool("arrive")) << "everyone admitted sits: it leaves";
}

TEST_F(CS_BusTest, APassengerLostOnTheWayIsNoLongerWaitedFor) {
    const Ref<CS_Bus> bus = MakeBusAtStop(8);
    Seat(bus, "Seated");
    const Ref<CS_People> walker = MakeStillPerson("Walker");
    // Passing the passenger, and not just counting it, lets the bus notice when that passenger
    // disappears.
    bus->AddPerson(walker);
    Frames(300);
    EXPECT_TRUE(bus->anim->GetBool("arrive")) << "its time is up, the walker is still on its way";
    Engine::Object::Destroy(walker->sceneObject());
    // Two frames leave room for the object to go and for the bus to look again. The admitted
    // number falls from 2 to 1, which equals the one seated.
    Frames(2);
    EXPECT_FALSE(bus->anim->GetBool("arrive")) << "the walker is gone: the bus leaves with the one seated";
    EXPECT_EQ(bus->GetPeopel(), 1);
}

TEST_F(CS_BusTest, AdmitsOnlyWithMoreThanASecondAndAHalfLeftAtTheStop) {
    struct Case {
        const char* name;
        float timeLeft;
        int admitted;
        bool hasSpace;
    };
    // The time limit is strict: 1.6 s admits and exactly 1.5 s does not. 1.5 has an exact float
    // value, so that row really tests the boundary. The last row has ample time and is refused
    // because 4 of 4 places are admitted.
    const Case cases[] = {{"plenty of time", 10.0f, 0, true},
                          {"1.6 s left", 1.6f, 0, true},
                          {"1.5 s left", 1.5f, 0, false},
                          {"1.4 s left", 1.4f, 0, false},
                          {"every seat admitted", 10.0f, 4, false}};
    for (const Case& c : cases) {
        // No frame is stepped after the fields are set, so the timer stays at the row's value and
        // HasSpace is judged on these three numbers alone.
        const Ref<CS_Bus> bus = Engine::SceneObject::Create(c.name)->AddComponent<CS_Bus>();
        bus->iMaxPeople = 4;
        bus->fTimer = c.timeLeft;
        bus->iPeopleOnBoard = c.admitted;
        EXPECT_EQ(bus->HasSpace(), c.hasSpace) << c.name;
    }
}

TEST_F(CS_BusTest, ADepartureCutShortDoesNotParkTheBusForGood) {
    const Ref<CS_Bus> bus = MakeBusAtStop(2);
    Seat(bus, "A");
    Seat(bus, "B");
    Frames(1);
    ASSERT_FALSE(bus->anim->GetBool("arrive"));
    // The lane hides its bus mid-departure (a new world, a lane locked): the return routine ends.
    bus->sceneObject()->SetActive(false);
    // 20 frames are 2 s, longer than the 1.5 s return pause, so the bus stays hidden past the
    // moment it would normally have come back.
    Frames(20);
    // The interrupted return did not empty the bus, so this is done by hand before it is sent to
    // arrive. Otherwise A and B would still fill both seats.
    bus->DestroyAllPassengers();
    bus->sceneObject()->SetActive(true);
    bus->SetToArrive();
    for (int i = 0; i < 100 && !bus->AtStation(); ++i) Frames(1);
    ASSERT_TRUE(bus->AtStation());
    Seat(bus, "C");
    Seat(bus, "D");
    Frames(1);
    EXPECT_FALSE(bus->anim->GetBool("arrive")) << "full again: it leaves again";
}

TEST_F(CS_BusTest, EverySeatIsHandedOutOnceThenNone) {
    const Ref<CS_Bus> bus = MakeBusAtStop(3);
    std::vector<Ref<Engine::Transform>> seats;
    for (int i = 0; i < 3; ++i) {
        const Game::Points seat = bus->GetRandomSeat();
        ASSERT_TRUE(seat.transform);
        // The order is random, so each new seat is compared with all those handed out before it.
        for (const auto& taken : seats) EXPECT_NE(taken, seat.transform);
        seats.push_back(seat.transform);
    }
    EXPECT_FALSE(bus->GetRandomSeat().transform) << "no free seat left";
}

// ---- The lane ----

TEST_F(CS_BusTest, TheLaneQueueShareCountsANoPlaceLaneAsFull) {
    struct Case {
        const char* name;
        int places;
        int queued;
        float share;
        bool space;
    };
    // The share is queued over places, 1 of 3 giving 1/3 and 2 of 2 giving 1. A lane with 0 places
    // has no quotient and reports 1 with no space, so it never looks like the emptiest choice.
    const Case cases[] = {{"empty", 4, 0, 0.0f, true}, {"one of three", 3, 1, 1.0f / 3.0f, true}, {"full", 2, 2, 1.0f, false}, {"no places", 0, 0, 1.0f, false}};
    for (const Case& c : cases) {
        const Ref<CS_BusService> lane = Engine::SceneObject::Create(c.name)->AddComponent<CS_BusService>();
        lane->iMaxPeople = c.places;
        for (int i = 0; i < c.queued; ++i) lane->AddToQueue(MakeStillPerson("Queued"));
        EXPECT_FLOAT_EQ(lane->PercentageFull(), c.share) << c.name;
        EXPECT_EQ(lane->HasSpace(), c.space) << c.name;
    }
}

TEST_F(CS_BusTest, TheBoothTimerFillsAgainstTheBoothOrSpeedUpTimeAndNeverDividesByZero) {
    const Ref<CS_BusService> lane = Engine::SceneObject::Create("Lane")->AddComponent<CS_BusService>();
    const Ref<Engine::SceneObject> timer = Engine::SceneObject::Create("Timer");
    timer->transform()->SetParent(lane->transform());
    lane->TimerCanvas = timer->AddComponent<Engine::Animator>();
    lane->TimerCanvas->SetRuntimeAnimatorController(Controller("animation/airport_station_timer.controller.json"));
    // The lane is not given this group directly; SetTimerAlpha has to reach it through
    // TimerCanvas, which sits on the same object.
    const Ref<Engine::UI::CanvasGroup> group = timer->AddComponent<Engine::UI::CanvasGroup>();
    lane->TimerImage = timer->AddComponent<Engine::UI::Image>();

    struct Case {
        const char* name;
        float boothTime;
        float remaining;
        bool speedUp;
        float fill;
    };
    // The fill is the part of the time already done: 1 - 4.5/6 = 0.25. During a speed-up the total
    // is the third argument of SetTimer and the booth time is ignored, so 1 - 0.25/0.5 = 0.5. A
    // total of 0 shows a full ring.
    const Case cases[] = {{"a quarter of 6 s done", 6.0f, 4.5f, false, 0.25f},
                          {"speed-up drawn against 0.5 s", 6.0f, 0.25f, true, 0.5f},
                          {"a booth time of 0", 0.0f, 0.0f, false, 1.0f}};
    for (const Case& c : cases) {
        lane->fTimeAtBooth = c.boothTime;
        lane->SetTimer(c.remaining, c.speedUp, 0.5f);
        EXPECT_FLOAT_EQ(lane->TimerImage->fillAmount(), c.fill) << c.name;
        EXPECT_EQ(lane->TimerCanvas->GetBool("Timer RV"), c.speedUp) << c.name;
    }
    lane->SetTimerAlpha(0.2f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.2f) << "the canvas group taken from the timer canvas";
    lane->SetTimerActive(true);
    EXPECT_TRUE(lane->TimerCanvas->GetBool("Active"));
}

TEST_F(CS_BusTest, TheBodyIsTheFirstAnimatorUnderTheLaneInactiveOrNot) {
    const Ref<Engine::SceneObject> laneObject = Engine::SceneObject::Create("Lane");
    // The lane stays inactive while its children are put together, so its start-up sees the
    // finished hierarchy.
    laneObject->SetActive(false);
    const Ref<CS_BusService> lane = laneObject->AddComponent<CS_BusService>();
    const Ref<Engine::SceneObject> body = Engine::SceneObject::Create("Body");
    body->transform()->SetParent(laneObject->transform());
    // The body is never activated in this test, so a search limited to active objects would miss
    // it and pick the girl's animator. The body is also parented before the girl, which makes it
    // the first of the two.
    body->SetActive(false);
    const Ref<Engine::Animator> bodyAnimator = body->AddComponent<Engine::Animator>();
    bodyAnimator->SetRuntimeAnimatorController(Controller("animation/airport_bus_lane.controller.json"));
    const Ref<Engine::SceneObject> girl = Engine::SceneObject::Create("Girl");
    girl->transform()->SetParent(laneObject->transform());
    lane->Girl = girl->AddComponent<Engine::Animator>();
    lane->Girl->SetRuntimeAnimatorController(Controller("animation/airport_attendant.controller.json"));
    laneObject->SetActive(true);

    EXPECT_EQ(lane->anim, bodyAnimator);
    // bUnlocked was never set on this lane. The girl's animator reacts to the call regardless,
    // while the officer flag on the body stays off.
    lane->DanceGirl(true);
    EXPECT_TRUE(lane->Girl->GetBool("SecurityRV"));
    EXPECT_FALSE(bodyAnimator->GetBool("OfficerAppear")) << "a locked lane shows no officer";
}

TEST_F(CS_BusTest, AnUnlockedLaneShowsItsOfficerAndBusWhenTheBusSectionOpens) {
    // The director exists before the lane starts, since it carries the flag that opens the bus
    // section.
    const Ref<Game::CS_Gamemanager> director = Engine::SceneObject::Create("Director")->AddComponent<Game::CS_Gamemanager>();
    const Ref<Engine::SceneObject> laneObject = Engine::SceneObject::Create("Lane");
    laneObject->SetActive(false);
    const Ref<CS_BusService> lane = laneObject->AddComponent<CS_BusService>();
    laneObject->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(Controller("animation/airport_bus_lane.controller.json"));
    laneObject->SetActive(true);
    const Ref<CS_Bus> bus = MakeBusAtStop(2);
    // Hidden after it has arrived, so if it is active later, the lane must have switched it on.
    bus->sceneObject()->SetActive(false);
    lane->Bus = bus;
    lane->bUnlocked = true;

    // The lane itself is unlocked but the section flag is still false; both are needed before the
    // officer and the bus appear.
    Frames(2);
    EXPECT_FALSE(lane->anim->GetBool("OfficerAppear"));
    EXPECT_FALSE(bus->sceneObject()->activeSelf()) << "the section is closed";

    director->bBusSideUnlocked = true;
    Frames(1);
    EXPECT_TRUE(lane->anim->GetBool("OfficerAppear"));
    EXPECT_TRUE(bus->sceneObject()->activeSelf());
    EXPECT_TRUE(bus->anim->GetBool("arrive"));
    // The stop time is the full amount, so nothing that ran down before the section opened is
    // carried over.
    EXPECT_FLOAT_EQ(bus->fTimer, CS_Bus::c_fTotalTime);
}

} // namespace
