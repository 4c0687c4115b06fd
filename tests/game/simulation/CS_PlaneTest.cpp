// The plane at the gate without a director: the boarding countdown prepared at landing and shown
// in whole seconds, the seat display, the gate kept shut from take-off until the next landing is
// processed (the animator still reports idle for a while), and the pause between flights.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/lang/TypeOf.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Text.h"
#include "game/simulation/stations/CS_Board.h"
#include "game/simulation/stations/CS_Plane.h"
#include "game/simulation/stations/CS_Row.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"

namespace {

using Engine::Ref;
using Game::CS_Plane;

// Lands a plane on a simulated engine and checks its countdown, gate, seat display and pause
// between flights. LandedPlane builds the plane with its animator already idle and runs one frame,
// so each test starts from a processed landing. Tests then call the plane directly and move time
// with Application::Step or Advance, because the plane reacts to most calls only in a later frame.
// Parameterised suites share this fixture and take their inputs and expected values from row
// tables.
class CS_PlaneTest : public ::testing::Test {
protected:
    /// The plane with the game's controller in its idle state, landed with the seats.
    Ref<CS_Plane> LandedPlane(std::int32_t seats) {
        // The animator is put into its idle state before the plane component is added, so the
        // plane finds a landed animator from its first frame. The zero-length Update applies the
        // Play without moving the animation on.
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Plane");
        animator = object->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(
            Engine::Resources::FindReferencedAsset("animation/anim_plane.controller.json", Engine::TypeOf<Engine::AnimatorController>())
                .As<Engine::AnimatorController>());
        animator->SetBool("land", true);
        animator->Play("anim_plane_idle", 0);
        animator->Update(0.0f);
        const Ref<CS_Plane> plane = object->AddComponent<CS_Plane>();
        plane->TimerText = Engine::SceneObject::Create("TimerText")->AddComponent<Engine::UI::Text>();
        // Seats are set before Initialise and the frame, since the countdown prepared at landing
        // depends on them. The frame of 0.0 s processes the landing but takes nothing off that
        // countdown.
        plane->iSeats = seats;
        plane->Initialise();
        Engine::Application::Step(0.0);
        return plane;
    }

    /// Frames of at most 0.1 s (a frame's time is capped at a third of a second).
    static void Advance(double seconds) {
        // Advance(0.98) runs nine frames of 0.1 s and one of about 0.08 s. The 1e-6 limit keeps a
        // rounding remainder of the repeated subtraction from adding one more frame.
        for (; seconds > 1e-6; seconds -= 0.1) Engine::Application::Step(seconds < 0.1 ? seconds : 0.1);
    }

    // Declared before the animator reference, so it is destroyed after it: members go in reverse
    // order.
    Engine::TestEngine engine;
    Ref<Engine::Animator> animator;
};

// The expected length is the larger of 30 and the seat count: 12 seats give 30 s, 45 seats give 45
// s, and 30 seats sit on the boundary.
struct CountdownRow {
    const char* name;
    std::int32_t seats;
    float seconds;
};

// A suite of its own, because googletest does not let one suite mix tests of different fixture
// classes.
class CS_PlaneTestCountdown : public CS_PlaneTest, public ::testing::WithParamInterface<CountdownRow> {};

TEST_P(CS_PlaneTestCountdown, TheLandingPreparesACountdownOfAtLeastThirtySecondsOrOnePerSeat) {
    const Ref<CS_Plane> plane = LandedPlane(GetParam().seats);
    EXPECT_FALSE(plane->bCheckOnce);
    EXPECT_TRUE(plane->bSetOnce);
    EXPECT_FLOAT_EQ(plane->fMaxTime, GetParam().seconds);
    EXPECT_FLOAT_EQ(plane->fTimePassed, GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Seats, CS_PlaneTestCountdown,
                         ::testing::Values(CountdownRow{"Five", 5, 30.0f}, CountdownRow{"Twelve", 12, 30.0f}, CountdownRow{"Thirty", 30, 30.0f},
                                           CountdownRow{"FortyFive", 45, 45.0f}),
                         TestSupport::RowName{});

TEST_F(CS_PlaneTest, TheCountdownShowsWholeSecondsAndRunsOutIntoTimesUp) {
    const Ref<CS_Plane> plane = LandedPlane(12);
    plane->StartTimer();
    // Starting the countdown uses up the prepared landing: bSetOnce was true after LandedPlane.
    EXPECT_FALSE(plane->bSetOnce);
    // The text drops the fraction: 30 - 0.01 = 29.99 shows "29", a further 0.98 s leaves 29.01 and
    // still "29", and the next 0.02 s leaves 28.99, so "28".
    Engine::Application::Step(0.01);
    EXPECT_EQ(plane->TimerText->text(), "29");
    Advance(0.98);
    EXPECT_EQ(plane->TimerText->text(), "29");
    Engine::Application::Step(0.02);
    EXPECT_EQ(plane->TimerText->text(), "28");
    EXPECT_FALSE(plane->IsTimeUp());

    plane->Pause();
    Advance(5.0);
    EXPECT_EQ(plane->TimerText->text(), "28") << "paused";
    // Clearing the flag resumes from about 28.99 s, as the five paused seconds cost nothing.
    // Thirty more seconds pass zero with about one to spare, which is what fTimeAfterTimesUp
    // collects.
    plane->bPause = false;
    Advance(30.0);
    EXPECT_TRUE(plane->IsTimeUp());
    EXPECT_GT(plane->fTimeAfterTimesUp, 0.0f);
}

TEST_F(CS_PlaneTest, AfterTakeOffTheGateStaysShutWhileTheAnimatorStillReportsIdle) {
    const Ref<CS_Plane> plane = LandedPlane(5);
    ASSERT_TRUE(plane->AtAirport());
    plane->TakeOff();
    EXPECT_TRUE(plane->TakingOff());
    EXPECT_FALSE(plane->AtAirport()) << "the animator has not left its idle state yet";
    // Asked again after AtAirport, because that query must not end the take-off while the animator
    // is still idle.
    EXPECT_TRUE(plane->TakingOff());
    Engine::Application::Step(0.0);
    EXPECT_FALSE(plane->AtAirport());

    // The next flight lands after the pause; once idle again and processed, the gate reopens.
    for (int i = 0; i < 400 && !plane->AtAirport(); ++i) Engine::Application::Step(0.1);
    // The loop before this stops after 400 frames, 40 s of game time, so a gate that stays shut
    // fails here instead of hanging the test.
    EXPECT_TRUE(plane->AtAirport());
    EXPECT_FALSE(plane->TakingOff());
    EXPECT_TRUE(plane->bSetOnce) << "the landing was processed";
}

TEST_F(CS_PlaneTest, APlaneRewardPendingAtLandingGivesThatFlightFiveMoreSeatsOnce) {
    const Ref<Game::CS_Board> board = Engine::SceneObject::Create("DepartureBoard")->AddComponent<Game::CS_Board>();
    for (int i = 0; i < 3; ++i) board->Rows.push_back(Engine::SceneObject::Create("Row")->AddComponent<Game::CS_Row>());
    board->Rows[0]->SetSeats(12);
    const Ref<CS_Plane> plane = LandedPlane(5);
    // The board is attached after the landing, so the 5 seats of the first flight do not come from
    // it. The next flight reads the board's 12 and adds 5, giving 17; adding to the old flight
    // would give 10.
    plane->DepartureBoard = board;
    plane->bUpgradePlane = true;
    plane->TakeOff();
    // Just over the 3 s pause that applies at speed 1, so the next flight has started.
    Advance(3.1);
    EXPECT_EQ(plane->GetSeats(), 17);
    EXPECT_EQ(board->GetCurrentSeats(), 17) << "written back to the board";
    EXPECT_FALSE(plane->bUpgradePlane);

    // The first flight wrote 17 to the board, so 12 is set again. A reward applied a second time
    // would then show as 17.
    board->Rows[0]->SetSeats(12);
    plane->TakeOff();
    Advance(3.1);
    EXPECT_EQ(plane->GetSeats(), 12);
}

// The pause is 3 s divided by the speed: speed 2 gives 1.5 s. Speed 0 cannot divide and gives the
// full 3 s.
struct PauseRow {
    const char* name;
    double speed;
    double pause;
};

class CS_PlaneTestPause : public CS_PlaneTest, public ::testing::WithParamInterface<PauseRow> {};

TEST_P(CS_PlaneTestPause, ThePauseBetweenFlightsDividesByThePlaneSpeed) {
    const Ref<CS_Plane> plane = LandedPlane(5);
    plane->SetSpeed(GetParam().speed);
    // One boarded passenger serves as the marker, since the count returns to 0 when the next
    // flight starts. The checks at 0.1 s before and 0.1 s after the expected pause bracket that
    // moment.
    plane->AddPersonBoarding();
    plane->TakeOff();
    Advance(GetParam().pause - 0.1);
    EXPECT_EQ(plane->GetPeopleBoarded(), 1) << "still between flights";
    Engine::Application::Step(0.2);
    EXPECT_EQ(plane->GetPeopleBoarded(), 0) << "the next flight has started";
}

// A stopped animator must not make the pause endless: it counts as speed 1.
INSTANTIATE_TEST_SUITE_P(Speeds, CS_PlaneTestPause,
                         ::testing::Values(PauseRow{"One", 1.0, 3.0}, PauseRow{"Two", 2.0, 1.5}, PauseRow{"Stopped", 0.0, 3.0}),
                         TestSupport::RowName{});

// With five people walked, 10 seats give 5 marks and leave the filler alone, while 20 seats give
// no marks and a share of 5 / 20 = 0.25. Zero seats must not divide, so the filler keeps its 1.
struct SeatsRow {
    const char* name;
    std::int32_t seats;
    std::int32_t marks;  // "SeatsFill" after five have walked to the plane
    float fill;          // the seat filler's share, from a start of 1
};

class CS_PlaneTestSeats : public CS_PlaneTest, public ::testing::WithParamInterface<SeatsRow> {};

TEST_P(CS_PlaneTestSeats, TheSeatDisplayShowsMarksUpToTenSeatsAndAShareAbove) {
    const Ref<CS_Plane> plane = LandedPlane(GetParam().seats);
    plane->Timer = Engine::SceneObject::Create("Timer")->AddComponent<Engine::Animator>();
    plane->Timer->SetRuntimeAnimatorController(
        Engine::Resources::FindReferencedAsset("animation/airport_plane_timer.controller.json", Engine::TypeOf<Engine::AnimatorController>())
            .As<Engine::AnimatorController>());
    plane->SeatFiller = Engine::SceneObject::Create("SeatFiller")->AddComponent<Engine::UI::Image>();
    // Starting from full makes an untouched filler (1) distinct from a written share (0.25).
    plane->SeatFiller->SetFillAmount(1.0f);
    for (int i = 0; i < 5; ++i) plane->AddToTotalPeople();
    Engine::Application::Step(0.0);
    EXPECT_EQ(plane->Timer->GetInteger("SeatsFill"), 0) << "nothing shown before the countdown";

    // The countdown starts from the state of a processed landing, and only then does the display
    // follow the five people already counted.
    plane->bSetOnce = true;
    plane->StartTimer();
    plane->iSeats = GetParam().seats; // a flight written down to no seats after landing
    Engine::Application::Step(0.0);
    EXPECT_EQ(plane->Timer->GetInteger("SeatsFill"), GetParam().marks);
    EXPECT_FLOAT_EQ(plane->SeatFiller->fillAmount(), GetParam().fill);
}

INSTANTIATE_TEST_SUITE_P(Flights, CS_PlaneTestSeats,
                         ::testing::Values(SeatsRow{"Ten", 10, 5, 1.0f}, SeatsRow{"Twenty", 20, 0, 0.25f}, SeatsRow{"NoSeats", 0, 0, 1.0f}),
                         TestSupport::RowName{});

} // namespace
