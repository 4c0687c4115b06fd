// A passport lane and the passport hall on small hand-made objects, the director left uninitialised:
// the queue geometry (head kept before the booth), the change window, the queue count, the booth that
// is freed 0.5 s after a passenger leaves, the timer fill, the officer's dance only while the
// arrivals side is open, and the delayed capacity display.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/lang/TypeOf.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/EngineError.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/sprites/Image.h"
#include "engine/world/paths/SmoothPath.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/stations/CS_PassportOffice.h"
#include "game/simulation/stations/PassportPaths.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"

namespace {

using Engine::Ref;
using Game::PassportPaths;

// The controller is named by its file under "animation/". The animator is returned so that a lane
// can keep it as a reference.
Ref<Engine::Animator> AnimatorOn(const Ref<Engine::SceneObject>& object, const std::string& controller) {
    const Ref<Engine::Animator> animator = object->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(
        Engine::Resources::FindReferencedAsset("animation/" + controller, Engine::TypeOf<Engine::AnimatorController>())
            .As<Engine::AnimatorController>());
    return animator;
}

// Builds lanes by hand without scene or economy, so the numbers expected below follow from the
// values set in MakeLane. Any error collected during a test fails it at the end.
class PassportPathsTest : public ::testing::Test {
protected:
    // Must stay the first member: the director and the lanes are created in this engine, and
    // members are constructed in the order of declaration and destroyed in reverse.
    Engine::TestEngine engine;
    Ref<Game::CS_Gamemanager> director = Engine::SceneObject::Create("Director")->AddComponent<Game::CS_Gamemanager>();

    /// A lane as the scene builds it: body (inactive), queue stand with its animator, timer, officer.
    Ref<PassportPaths> MakeLane(const std::string& name, std::int32_t zone) {
        const Ref<Engine::SceneObject> root = Engine::SceneObject::Create(name);
        const Ref<PassportPaths> lane = root->AddComponent<PassportPaths>();
        lane->iZone = zone;
        // The tables below rest on these values: the queue starts at 2, the booth lies at 5 and
        // there are four places.
        lane->fStartQueue = 2.0f;
        lane->fBoothPos = 5.0f;
        lane->iMaxPeople = 4;
        const Ref<Engine::SceneObject> path = Engine::SceneObject::Create("QueuePath");
        path->transform()->SetParent(root->transform());
        const Ref<Engine::SmoothPath> queue = path->AddComponent<Engine::SmoothPath>();
        std::vector<Engine::SmoothPath::Waypoint> points;
        // Nine points one unit apart on a straight line, reaching from before the queue start to
        // beyond the booth.
        for (int i = 0; i <= 8; ++i) points.push_back({Engine::Vector3(0.0f, 0.0f, static_cast<float>(i)), 0.0f});
        queue->SetWaypoints(points);
        lane->QueuePath = queue;
        lane->Object = Engine::SceneObject::Create("Body");
        lane->Object->transform()->SetParent(root->transform());
        AnimatorOn(lane->Object, "airport_passport_lane.controller.json");
        // Switched off before Initialise runs, so the lane has to find its animator on an inactive
        // object.
        lane->Object->SetActive(false);
        lane->LineObject = Engine::SceneObject::Create("QueueStand");
        lane->LineObject->transform()->SetParent(root->transform());
        const Ref<Engine::SceneObject> stand = Engine::SceneObject::Create("StandAnimator");
        stand->transform()->SetParent(lane->LineObject->transform());
        AnimatorOn(stand, "airport_queue_stand.controller.json");
        const Ref<Engine::SceneObject> timer = Engine::SceneObject::Create("Timer");
        timer->transform()->SetParent(root->transform());
        timer->AddComponent<Engine::UI::CanvasGroup>();
        lane->TimerCanvas = AnimatorOn(timer, "airport_station_timer.controller.json");
        lane->TimerImage = timer->AddComponent<Engine::UI::Image>();
        const Ref<Engine::SceneObject> officer = Engine::SceneObject::Create("Officer");
        officer->transform()->SetParent(root->transform());
        lane->CounterGirl = AnimatorOn(officer, "airport_attendant.controller.json");
        // Comes last, when the references and sizes are in place. The lane's anim is not assigned
        // here; the lane finds it itself.
        lane->Initialise({});
        return lane;
    }

    // The animator sits on a child of the stand, and it must be found even while the stand is
    // switched off, as it is when the arrivals side is closed.
    static Ref<Engine::Animator> StandOf(const Ref<PassportPaths>& lane) {
        return lane->LineObject->GetComponentInChildren<Engine::Animator>(true);
    }
    // Advances in steps of 0.05 s. The small margin keeps rounding in the running sum from adding
    // a step: 0.45 s is nine steps and 0.1 s is two.
    static void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) Engine::Application::Step(0.05);
    }
    void TearDown() override {
        for (const Engine::EngineError& error : Engine::Application::Errors())
            ADD_FAILURE() << error.step << " of " << error.objectName << " threw: " << error.message;
    }
};

// ---- Queue geometry ----

struct HeadRow {
    std::string name;
    // Number of places, written to iMaxPeople.
    std::int32_t capacity;
    float boothPos;
    // Expected position of the queue's head on the path, in the same units as boothPos.
    float head;
};

class PassportPathsHeadTest : public PassportPathsTest, public ::testing::WithParamInterface<HeadRow> {};

TEST_P(PassportPathsHeadTest, HeadOfQueueFollowsCapacityAndStaysBeforeTheBooth) {
    const HeadRow& row = GetParam();
    const Ref<PassportPaths> lane = MakeLane("Lane", 0);
    // Set after the lane is initialised: the head has to be worked out from the current fields on
    // each call, not stored at set-up.
    lane->iMaxPeople = row.capacity;
    lane->fBoothPos = row.boothPos;
    EXPECT_NEAR(lane->GetStartOfQueue(), row.head, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Table, PassportPathsHeadTest,
                         ::testing::Values(HeadRow{"four places", 4, 5.0f, 2.9f}, HeadRow{"one place", 1, 5.0f, 2.0f},
                                           HeadRow{"head right before the booth", 10, 5.0f, 4.7f},
                                           HeadRow{"head past the booth is clamped", 20, 5.0f, 4.7f},
                                           HeadRow{"booth before the queue start leaves the head", 4, 1.0f, 2.9f}),
                         TestSupport::RowName{});

struct WindowRow {
    std::string name;
    // Distance from the queue start; negative values lie before it.
    float offset;
    bool canChange;
};

class PassportPathsWindowTest : public PassportPathsTest, public ::testing::WithParamInterface<WindowRow> {};

TEST_P(PassportPathsWindowTest, ChangeWindowLiesJustBeforeTheQueue) {
    const Ref<PassportPaths> lane = MakeLane("Lane", 0);
    EXPECT_EQ(lane->CanChangePaths(lane->fStartQueue + GetParam().offset), GetParam().canChange);
}

// With the queue starting at 2, a passenger may change lanes from 1.5 to 1.7, both edges included.
// At 1.4 it is still too early and at 1.8 too late.
INSTANTIATE_TEST_SUITE_P(Table, PassportPathsWindowTest,
                         ::testing::Values(WindowRow{"inside", -0.4f, true}, WindowRow{"lower edge", -0.5f, true},
                                           WindowRow{"upper edge", -0.3f, true}, WindowRow{"too close", -0.2f, false},
                                           WindowRow{"too far", -0.6f, false}),
                         TestSupport::RowName{});

TEST_F(PassportPathsTest, QueueCountIsAFloatShareAndALaneWithoutPlacesIsFull) {
    const Ref<PassportPaths> lane = MakeLane("Lane", 0);
    lane->AddPerson();
    // One person in four places is 0.25; a division of whole numbers would give 0.
    EXPECT_FLOAT_EQ(lane->PercentageFull(), 0.25f);
    EXPECT_TRUE(lane->HasSpace());
    for (int i = 0; i < 3; ++i) lane->AddPerson();
    EXPECT_FALSE(lane->HasSpace());
    // Six removals for four people: the count must stop at 0 and not reach -2, which would make
    // room for people who do not fit.
    for (int i = 0; i < 6; ++i) lane->RemovePerson();
    EXPECT_EQ(lane->iPeople, 0);
    // With no places the share would be a division by zero; the lane reports itself full instead,
    // so nobody is sent to it.
    lane->iMaxPeople = 0;
    EXPECT_FLOAT_EQ(lane->PercentageFull(), 1.0f);
    EXPECT_FALSE(lane->HasSpace());
}

// ---- Booth and timer ----

TEST_F(PassportPathsTest, BoothStaysTakenUntilHalfASecondAfterThePassengerLeaves) {
    const Ref<PassportPaths> lane = MakeLane("Lane", 0);
    Engine::Application::Step(0.05);
    lane->AddToBooth();
    EXPECT_FALSE(lane->IsBoothFree());
    EXPECT_FALSE(StandOf(lane)->GetBool("SecurityDismiss"));
    lane->TakeFromBooth();
    // The stand shows the dismissal at once, while the booth itself is still held.
    EXPECT_TRUE(StandOf(lane)->GetBool("SecurityDismiss"));
    // The checks lie on both sides of the half second, at 0.45 s and 0.55 s, so they do not depend
    // on which frame hits 0.5 s exactly.
    Run(0.45f);
    EXPECT_FALSE(lane->IsBoothFree());
    Run(0.1f);
    EXPECT_TRUE(lane->IsBoothFree());
}

TEST_F(PassportPathsTest, ResetEndsAPendingBoothWaitAndClearsTheLane) {
    const Ref<PassportPaths> lane = MakeLane("Lane", 0);
    lane->AddPerson();
    lane->AddPerson();
    lane->AddToBooth();
    lane->TakeFromBooth();
    // Called while the wait started by TakeFromBooth is still running. The booth must be free
    // right after it, without a frame in between.
    lane->Reset();
    EXPECT_TRUE(lane->IsBoothFree());
    EXPECT_EQ(lane->iPeople, 0);
    EXPECT_FALSE(lane->IsUnlocked());
    EXPECT_FALSE(lane->LineObject->activeSelf());
    EXPECT_FALSE(lane->anim->GetBool("LightingOn"));
    lane->AddToBooth();
    // One second is twice the wait, so a wait that had survived the reset would have freed the
    // booth by now.
    Run(1.0f);
    EXPECT_FALSE(lane->IsBoothFree()); // the old wait no longer frees a newly taken booth
}

TEST_F(PassportPathsTest, TimerFillsAgainstTheBoothTimeOrTheSpeedUpTime) {
    const Ref<PassportPaths> lane = MakeLane("Lane", 0);
    lane->fTimeAtPassport = 3.0f;
    // The first argument is the time left and the fill is the part already done: 1 - 1/3 = 2/3.
    // Without the speed-up flag the last argument plays no part.
    lane->SetTimer(1.0f, false, 0.5f);
    EXPECT_NEAR(lane->TimerImage->fillAmount(), 2.0f / 3.0f, 1e-6f);
    EXPECT_FALSE(lane->TimerCanvas->GetBool("Timer RV"));
    // With the flag set, the time left is measured against the speed-up time instead of the 3 s: 1
    // - 0.125/0.5 = 0.75.
    lane->SetTimer(0.125f, true, 0.5f);
    EXPECT_NEAR(lane->TimerImage->fillAmount(), 0.75f, 1e-6f);
    EXPECT_TRUE(lane->TimerCanvas->GetBool("Timer RV"));
    // A booth time of zero would divide zero by zero; the timer must show full instead.
    lane->fTimeAtPassport = 0.0f;
    lane->SetTimer(0.0f, false, 0.5f);
    EXPECT_EQ(lane->TimerImage->fillAmount(), 1.0f);
    lane->SetTimerActive(true);
    EXPECT_TRUE(lane->TimerCanvas->GetBool("Active"));
    lane->SetTimerAlpha(0.2f);
    EXPECT_FLOAT_EQ(lane->TimerCanvas->GetComponent<Engine::UI::CanvasGroup>()->alpha(), 0.2f);
}

TEST_F(PassportPathsTest, AnimatorIsTheFirstAmongTheChildrenEvenWhileTheBodyIsInactive) {
    const Ref<PassportPaths> lane = MakeLane("Lane", 0);
    // The stand, the timer and the officer have animators too, so the order of the lane's children
    // matters: the body must come before them.
    EXPECT_EQ(lane->anim, lane->Object->GetComponent<Engine::Animator>());
}

TEST_F(PassportPathsTest, LaneSetUpWithTheArrivalsSideOpenLightsAtOnceThenPlaysAtNormalSpeed) {
    // Must be set before MakeLane, because the lights are checked right after set-up with no frame
    // in between.
    director->bLeftSideUnlocked = true;
    const Ref<PassportPaths> lane = MakeLane("Lane", 0);
    EXPECT_TRUE(lane->anim->GetBool("LightingOn"));
    EXPECT_TRUE(lane->LineObject->activeSelf());
    EXPECT_EQ(lane->anim->speed(), 20.0f);
    // The fast speed has to last beyond 0.25 s and be over by 0.35 s, which brackets its end
    // without relying on a single frame.
    Run(0.25f);
    EXPECT_EQ(lane->anim->speed(), 20.0f);
    Run(0.1f);
    EXPECT_EQ(lane->anim->speed(), 1.0f);
}

// ---- The hall ----

class CS_PassportOfficeTest : public PassportPathsTest {
protected:
    Ref<Game::CS_PassportOffice> office = Engine::SceneObject::Create("Passport")->AddComponent<Game::CS_PassportOffice>();
    // The base fixture is complete before this body runs, so the engine and the director are there
    // when the lanes are made. Each lane's zone equals its index in the list.
    CS_PassportOfficeTest() {
        for (std::int32_t i = 0; i < 3; ++i) office->CheckInPaths.push_back(MakeLane("Booth" + std::to_string(i), i));
    }
};

TEST_F(CS_PassportOfficeTest, OfficersDanceOnlyWhileTheArrivalsSideIsOpen) {
    office->MakeGirlsDance(true);
    for (const Ref<PassportPaths>& lane : office->CheckInPaths) {
        EXPECT_FALSE(lane->CounterGirl->GetBool("SecurityRV"));
        EXPECT_FALSE(lane->anim->GetBool("PassportRV_02"));
    }
    // The same call is repeated with only the flag changed, so the flag alone accounts for the
    // different result.
    director->bLeftSideUnlocked = true;
    office->MakeGirlsDance(true);
    for (const Ref<PassportPaths>& lane : office->CheckInPaths) {
        EXPECT_TRUE(lane->CounterGirl->GetBool("SecurityRV"));
        EXPECT_TRUE(lane->anim->GetBool("PassportRV_02"));
    }
}

TEST_F(CS_PassportOfficeTest, ShowChangesTheCapacityDisplayAfterATenthOfASecond) {
    const Ref<PassportPaths> booth = office->GetPassport(1);
    // A marker that differs from the level 0 expected at the end, so the moment of the change can
    // be seen.
    booth->anim->SetInteger("level", 5);
    Engine::Application::Step(0.05);
    office->ShowUpgrade(1);
    EXPECT_EQ(booth->anim->GetInteger("level"), 5);
    // The level is read 0.05 s and 0.15 s after the call, on either side of the tenth of a second.
    Run(0.05f);
    EXPECT_EQ(booth->anim->GetInteger("level"), 5);
    Run(0.1f);
    EXPECT_EQ(booth->anim->GetInteger("level"), 0); // no economy: level 0
    // Three lanes have the indices 0 to 2; an index just past the end or below zero gives an empty
    // reference instead of reading outside the list.
    EXPECT_FALSE(office->GetPassport(3));
    EXPECT_FALSE(office->GetPassport(-1));
}

} // namespace
