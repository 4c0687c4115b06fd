// Security lanes over the real economy data: each lane reads its own capacity and detector time,
// unlocks per world by its save key, shows its body or unlock marker by level, and drives its timer,
// x-ray and attendant. The hall fans its calls out to the lanes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IdleGameManagerFixture.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/lang/Exception.h"
#include "engine/resources/Resources.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/sprites/Image.h"
#include "engine/world/paths/PathCart.h"
#include "engine/world/paths/SmoothPath.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/stations/CS_Bag.h"
#include "game/simulation/stations/CS_BagDropOff.h"
#include "game/simulation/stations/CS_CheckIn.h"
#include "game/simulation/stations/CheckInService.h"
#include "support/ExpectThrow.h"
#include "support/ParamName.h"
#include "template/idle/economy/IdleEnumerations.h"

namespace {

using Engine::Ref;
using Template::IdleUpgrade;
using Template::PartialZone;

// Builds security lanes, their hall and a bag belt in code and checks them against the game
// manager's economy and save data. The fixture prepares the manager, the director and plenty of
// currency; MakeLane then assembles a lane, and Buy and SetLevel write the save values that a lane
// reads when it is initialised. The manager holds one selected input zone that the lanes share, so
// several tests check that a lane still uses its own level. Results are read back from the lane,
// the director's totals and the animator parameters.
Ref<Engine::Animator> AnimatorWith(const Ref<Engine::SceneObject>& object, const std::string& controller) {
    const Ref<Engine::Animator> animator = object->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(
        Engine::Resources::FindReferencedAsset("animation/" + controller + ".controller.json", Engine::TypeOf<Engine::AnimatorController>())
            .As<Engine::AnimatorController>());
    return animator;
}

class CheckInServiceFixture : public IdleGameManagerTesting::IdleGameManagerFixture {
protected:
    // Holds the hall-wide figures the tests read, such as iMaxPeopleAtCheckIn and
    // iCheckInPathsAvailable, and the speed-ups that the belt follows.
    Ref<Game::CS_Gamemanager> director;

    // The base set-up comes first because it provides the manager. A fatal assertion there returns
    // only from its own function, so HasFatalFailure is checked before going on. The scene must
    // contain the director before Instance is asked for it.
    void SetUp() override {
        IdleGameManagerFixture::SetUp();
        if (HasFatalFailure()) return;
        SetupScene({DirectorObject()});
        director = Game::CS_Gamemanager::Instance();
        ASSERT_TRUE(director);
        // Enough for the upgrades bought here; the test of a refused upgrade sets the currency to
        // zero itself.
        manager->SetCurrency(1.0e9);
    }

    /// A lane as the scene builds it: the inactive body with the lane's animator first, then the
    /// timer (its own animator and canvas group), the attendant and the particles.
    Ref<Game::CheckInService> MakeLane(std::int32_t zone) {
        // Zones count from 0 and the object names from 1, so zone 1 is "SecurityLane2".
        const Ref<Engine::SceneObject> root = Engine::SceneObject::Create("SecurityLane" + std::to_string(zone + 1));
        const Ref<Game::CheckInService> lane = root->AddComponent<Game::CheckInService>();
        lane->iZone = zone;
        const auto child = [&](const char* name) {
            const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
            object->transform()->SetParent(root->transform(), false);
            return object;
        };
        // The body must stay the first child with an animator: the timer and the attendant carry
        // animators too, and the lane takes the first one as its anim.
        const Ref<Engine::SceneObject> body = child("Body");
        // Body and marker both start hidden, so one that is active later was shown by the lane.
        body->SetActive(false);
        AnimatorWith(body, "airport_security_lane");
        lane->Object = body;
        lane->ClickToUnlockObject = child("UnlockMarker");
        lane->ClickToUnlockObject->SetActive(false);
        const Ref<Engine::SceneObject> timer = child("Timer");
        // The canvas group sits on the same object as the timer's animator, because the alpha is
        // read back through TimerCanvas, which is an Animator despite its name.
        timer->AddComponent<Engine::UI::CanvasGroup>();
        lane->TimerCanvas = AnimatorWith(timer, "airport_station_timer");
        lane->TimerImage = timer->AddComponent<Engine::UI::Image>();
        lane->CounterGirl = AnimatorWith(child("Attendant"), "airport_attendant");
        lane->UpgradeParticles = child("UpgradeParticles")->AddComponent<Engine::ParticleSystem>();
        lane->UpgradeParticles->loop = false;
        lane->UpgradeParticles->Stop();  // the scene's are not played on awake
        return lane;
    }
    // The key joins zone and world without a separator: zone 1 in world 0 is "InputUnlocked10",
    // zone 0 in world 1 is "InputUnlocked01". It uses the manager's current world, charges nothing
    // and does not tell the lane.
    void Buy(std::int32_t zone) { Save().SetInt("InputUnlocked" + std::to_string(zone) + std::to_string(manager->World()), 1); }
    // Writes the saved level directly, so the tests call it before Initialise for the lane to see
    // it.
    void SetLevel(std::int32_t level) { Save().SetInt(Template::IdleTemplateGameManager::LevelKey, level); }
    // Leaves the manager's selected input zone changed to this zone, as InputCapacity1 reads the
    // selected one. Code that depends on the selection must set it again afterwards.
    std::int32_t CapacityOf(std::int32_t zone) {
        manager->SetInputZone(zone);
        return manager->InputCapacity1();
    }
    // Passes the zone explicitly, so the manager's selection stays as it was.
    std::int32_t CapacityLevelOf(std::int32_t zone) {
        return manager->GetUpgradeLevel(IdleUpgrade::InputCapacity1, manager->World(), manager->Zone(), PartialZone::INPUT, zone);
    }
};

TEST_F(CheckInServiceFixture, EachLaneKeepsTheDetectorTimeOfItsOwnRateLevel) {
    const Ref<Game::CheckInService> first = MakeLane(0);
    const Ref<Game::CheckInService> second = MakeLane(1);
    first->Initialise(manager);
    second->Initialise(manager);
    EXPECT_FLOAT_EQ(first->getTimeAtDetector(), 3.0f) << "3 s times the first level's 1";

    // Two upgrades take the second lane from level 0 to level 2, whose factor 0.9025 gives 3 *
    // 0.9025 = 2.7075 s. The first lane stays at 3 s.
    second->UpgradeRate();
    second->UpgradeRate();
    EXPECT_FLOAT_EQ(second->getTimeAtDetector(), 3.0f * 0.9025f) << "the third level's factor";
    EXPECT_FLOAT_EQ(first->getTimeAtDetector(), 3.0f);

    // A gem item changing security speed recomputes every lane, each from its own level.
    manager->SetInputZone(1);
    // The selected zone is the other lane's on purpose. A lane that relied on the selection would
    // now take 2.7075 s here, and the second would fall back to 3 s.
    first->UpdateSpeed();
    manager->SetInputZone(0);
    second->UpdateSpeed();
    EXPECT_FLOAT_EQ(first->getTimeAtDetector(), 3.0f);
    EXPECT_FLOAT_EQ(second->getTimeAtDetector(), 3.0f * 0.9025f);
}

TEST_F(CheckInServiceFixture, ACapacityUpgradeGrowsTheLaneAndTheHallButShowsOnTheModelOnlyWhenShown) {
    const Ref<Engine::SceneObject> hallObject = Engine::SceneObject::Create("Security");
    const Ref<Game::CS_CheckIn> hall = hallObject->AddComponent<Game::CS_CheckIn>();
    hall->CheckInPaths = {MakeLane(0), MakeLane(1)};
    // Both lanes are bought and in reach before the hall initialises them, so both count towards
    // the director's maximum.
    Buy(0);
    Buy(1);
    SetLevel(2);
    hall->Initialise(manager);
    const Ref<Game::CheckInService> lane = hall->CheckInPaths[1];
    const std::int32_t before = lane->GetCapacity();
    EXPECT_EQ(before, CapacityOf(1));
    EXPECT_EQ(director->iMaxPeopleAtCheckIn, CapacityOf(0) + CapacityOf(1));

    // Kept to show that this upgrade is paid for, unlike the free one.
    const double currency = manager->Currency();
    // The purchase changes level, capacity and hall total at once. The model's "level" parameter
    // waits for ShowUpgrade, so data and appearance differ for a while.
    lane->UpgradeCapacity();
    EXPECT_EQ(CapacityLevelOf(1), 1);
    EXPECT_EQ(CapacityLevelOf(0), 0) << "the other lane's level is its own";
    EXPECT_LT(manager->Currency(), currency);
    EXPECT_GT(lane->GetCapacity(), before);
    EXPECT_EQ(director->iMaxPeopleAtCheckIn, CapacityOf(0) + CapacityOf(1)) << "the hall counts the new capacity";
    EXPECT_EQ(lane->anim->GetInteger("level"), 0) << "the model changes when the upgrade is shown";

    // Plays the particles of the named lane only and leaves the model as it is; an index past the
    // two lanes is ignored.
    hall->UpgradeCheckIn(1);
    EXPECT_TRUE(lane->UpgradeParticles->isPlaying());
    EXPECT_FALSE(hall->CheckInPaths[0]->UpgradeParticles->isPlaying());
    hall->UpgradeCheckIn(3);  // no such lane: nothing

    hall->ShowUpgrade(1);
    EXPECT_EQ(lane->anim->GetInteger("level"), 0) << "shown after a tenth of a second";
    // Twelve frames of 1/60 s make 0.2 s, well past the delay of a tenth of a second.
    for (int frame = 0; frame < 12; ++frame) Engine::Application::Step(1.0 / 60.0);
    EXPECT_EQ(lane->anim->GetInteger("level"), 1);
}

TEST_F(CheckInServiceFixture, AFreeCapacityLevelCostsNothingAndShowsAtOnce) {
    const Ref<Game::CheckInService> lane = MakeLane(0);
    lane->Initialise(manager);
    const std::int32_t before = lane->GetCapacity();
    const double currency = manager->Currency();
    lane->FreeUpgradeCapacity();
    // Exact equality is right for this double, since nothing may be subtracted from it.
    EXPECT_EQ(manager->Currency(), currency);
    EXPECT_EQ(CapacityLevelOf(0), 1);
    EXPECT_GT(lane->GetCapacity(), before);
    // No ShowUpgrade and no frame is needed here, in contrast to the paid upgrade.
    EXPECT_EQ(lane->anim->GetInteger("level"), 1);
}

TEST_F(CheckInServiceFixture, ARefusedRateUpgradeLeavesTheLaneAsItWas) {
    const Ref<Game::CheckInService> lane = MakeLane(0);
    lane->Initialise(manager);
    // Emptied after Initialise, so the lane is fully set up and only the price of 25 stands in the
    // way. The exception must leave both the saved level and the lane's time unchanged.
    manager->SetCurrency(0.0);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { lane->UpgradeRate(); },
                                                                 "Insufficient currency to upgrade: InputRate: have: 0: require: 25");
    EXPECT_FLOAT_EQ(lane->getTimeAtDetector(), 3.0f);
    EXPECT_EQ(manager->GetUpgradeLevel(IdleUpgrade::InputRate, manager->World(), manager->Zone(), PartialZone::INPUT, 0), 0);
}

// The purchase alone decides unlocked. The body needs the purchase and the level, and the marker
// needs the level without the purchase, so the two are never shown together. A lane bought but out
// of reach is unlocked with both hidden.
struct UnlockRow {
    const char* name;
    std::int32_t level;
    bool bought;
    bool unlocked;
    bool body;
    bool marker;
};

class CheckInServiceUnlock : public CheckInServiceFixture, public ::testing::WithParamInterface<UnlockRow> {};

// The second lane is in reach from Level 2 (its unlockLevel 3, less one).
TEST_P(CheckInServiceUnlock, BodyAndMarkerFollowLevelAndPurchase) {
    const UnlockRow& row = GetParam();
    // Level and purchase are saved before Initialise, which sets body and marker from them.
    SetLevel(row.level);
    if (row.bought) Buy(1);
    const Ref<Game::CheckInService> lane = MakeLane(1);
    lane->Initialise(manager);
    EXPECT_EQ(lane->bUnlocked, row.unlocked);
    EXPECT_EQ(lane->Object->activeSelf(), row.body);
    EXPECT_EQ(lane->ClickToUnlockObject->activeSelf(), row.marker);
    // CanUnlock looks at the level only, so it stays true for a lane that is already bought.
    EXPECT_EQ(lane->CanUnlock(), row.level >= 2);
    // The director counts an unlocked lane even when its level keeps the body hidden.
    EXPECT_EQ(director->iCheckInPathsAvailable, row.unlocked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, CheckInServiceUnlock,
                         ::testing::Values(UnlockRow{"below_reach", 1, false, false, false, false},
                                           UnlockRow{"in_reach", 2, false, false, false, true},
                                           UnlockRow{"bought", 2, true, true, true, false},
                                           UnlockRow{"bought_but_out_of_reach", 1, true, true, false, false}),
                         TestSupport::RowName{});

TEST_F(CheckInServiceFixture, ALockedLaneOpensOnTheNextCurrencyChangeAfterItsKeyIsWritten) {
    SetLevel(2);
    const Ref<Game::CheckInService> lane = MakeLane(1);
    lane->Initialise(manager);
    ASSERT_FALSE(lane->bUnlocked);
    // Writing the key alone does not open the lane; the currency change that follows makes it look
    // at the save again.
    Buy(1);
    manager->SetCurrency(manager->Currency() - 750.0);
    EXPECT_TRUE(lane->bUnlocked);
    EXPECT_TRUE(lane->Object->activeSelf());
    EXPECT_FALSE(lane->ClickToUnlockObject->activeSelf());
}

TEST_F(CheckInServiceFixture, ALaneBoughtInOneWorldIsLockedInTheNextUntilBoughtThere) {
    const Ref<Game::CheckInService> lane = MakeLane(0);
    Buy(0);
    lane->Initialise(manager);
    ASSERT_TRUE(lane->bUnlocked);
    // A waiting passenger and a bought capacity level give Reset something to clear, so an empty
    // queue and the new world's level prove that it ran.
    const Ref<Game::CS_People> waiting = Engine::SceneObject::Create("Passenger")->AddComponent<Game::CS_People>();
    lane->AddPersonToQueue(waiting);
    lane->UpgradeCapacity();

    // The level is raised to what world 1 asks for before the manager moves there. From then on
    // Buy, CapacityOf and CapacityLevelOf all refer to world 1.
    SetLevel(manager->GetWorldUnlockLevel(1));
    manager->SetNewWorld(1);
    lane->Reset();
    EXPECT_FALSE(lane->bUnlocked) << "\"InputUnlocked01\" is not written";
    EXPECT_FALSE(lane->Object->activeSelf());
    EXPECT_TRUE(lane->ClickToUnlockObject->activeSelf()) << "the first lane is in reach at Level 0";
    EXPECT_TRUE(lane->Queue.empty());
    EXPECT_EQ(lane->anim->GetInteger("level"), CapacityLevelOf(0)) << "the new world's level";
    EXPECT_EQ(lane->GetCapacity(), CapacityOf(0));

    // The same call as at the start now writes the key of world 1, and Unlock opens the lane
    // without a currency change.
    Buy(0);
    lane->Unlock();
    EXPECT_TRUE(lane->bUnlocked);
    EXPECT_TRUE(lane->Object->activeSelf());
}

TEST_F(CheckInServiceFixture, TheQueueHoldsEachPassengerOnceUpToTheCapacity) {
    const Ref<Game::CheckInService> lane = MakeLane(0);
    // This lane is never initialised, so its capacity is set by hand instead of coming from the
    // economy.
    lane->iMaxPeople = 3;
    std::vector<Ref<Game::CS_People>> people;
    for (int i = 0; i < 4; ++i) people.push_back(Engine::SceneObject::Create("Passenger")->AddComponent<Game::CS_People>());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(lane->HasSpaceInQueue());
        lane->AddPersonToQueue(people[static_cast<std::size_t>(i)]);
        // The second add of the same passenger must be ignored. If it took a place, two passengers
        // would fill four entries and the third pass would find no space.
        lane->AddPersonToQueue(people[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(lane->Queue.size(), 3u) << "each passenger once";
    EXPECT_FALSE(lane->HasSpaceInQueue()) << "a fourth is refused";
    lane->RemovePersonFromQueue(people[0]);
    // Removing a passenger who has already left changes nothing, so the size goes from 3 to 2 and
    // no further.
    lane->RemovePersonFromQueue(people[0]);
    EXPECT_EQ(lane->Queue.size(), 2u);
    EXPECT_TRUE(lane->HasSpaceInQueue());
    lane->AddPersonToQueue(people[3]);
    EXPECT_FALSE(lane->HasSpaceInQueue());
    // The queue is full with passengers 1, 2 and 3. Destroying one without RemovePersonFromQueue
    // must still free its place, so entries have to be checked for being alive and not just
    // counted.
    Engine::Object::DestroyImmediate(people[1]->sceneObject());
    EXPECT_TRUE(lane->HasSpaceInQueue()) << "a destroyed passenger holds no place";
}

// The fill is 1 - remaining / total, where the total is the lane's time or, during a speed-up, the
// speed-up time: 1 - 2.25 / 3 = 0.25 and 1 - 0.25 / 0.5 = 0.5. A total of zero counts as finished
// and gives 1 instead of dividing.
struct TimerRow {
    const char* name;
    float laneTime;
    float remaining;
    bool speedUp;
    float speedUpTime;
    float fill;
};

class CheckInServiceTimer : public CheckInServiceFixture, public ::testing::WithParamInterface<TimerRow> {};

TEST_P(CheckInServiceTimer, FillsAgainstTheTimeInForce) {
    const TimerRow& row = GetParam();
    const Ref<Game::CheckInService> lane = MakeLane(0);
    // Set directly, as the lane is not initialised and the row supplies the time. In the speed-up
    // row this 3 s must be ignored; using it would give a fill of about 0.92.
    lane->fTimeAtMetalDetector = row.laneTime;
    lane->SetTimer(row.remaining, row.speedUp, row.speedUpTime);
    EXPECT_FLOAT_EQ(lane->TimerImage->fillAmount(), row.fill);
    EXPECT_EQ(lane->TimerCanvas->GetBool("Timer RV"), row.speedUp);
}

INSTANTIATE_TEST_SUITE_P(Rows, CheckInServiceTimer,
                         ::testing::Values(TimerRow{"lane_time", 3.0f, 2.25f, false, 0.5f, 0.25f},
                                           TimerRow{"speed_up_time_not_the_lanes", 3.0f, 0.25f, true, 0.5f, 0.5f},
                                           TimerRow{"no_time_is_full", 0.0f, 0.0f, false, 0.5f, 1.0f},
                                           TimerRow{"no_speed_up_time_is_full", 3.0f, 0.0f, true, 0.0f, 1.0f}),
                         TestSupport::RowName{});

TEST_F(CheckInServiceFixture, DetectorAttendantAndTimerDriveTheirAnimators) {
    const Ref<Game::CheckInService> lane = MakeLane(0);
    lane->Initialise(manager);
    // A fatal check, because the following lines dereference anim.
    ASSERT_TRUE(lane->anim);
    EXPECT_TRUE(lane->anim->sceneObject() == lane->Object) << "the inactive body's animator is the first";

    lane->SetTimerActive(true);
    EXPECT_TRUE(lane->TimerCanvas->GetBool("Active"));
    lane->SetScan(true);
    EXPECT_TRUE(lane->anim->GetBool("XrayScan"));
    lane->SetTimerAlpha(0.2f);
    EXPECT_FLOAT_EQ(lane->TimerCanvas->GetComponent<Engine::UI::CanvasGroup>()->alpha(), 0.2f);

    const Ref<Engine::SceneObject> hallObject = Engine::SceneObject::Create("Security");
    const Ref<Game::CS_CheckIn> hall = hallObject->AddComponent<Game::CS_CheckIn>();
    // The second lane joins without Initialise, so the checks below go through CounterGirl and
    // Object, which MakeLane sets, and do not rely on anim.
    hall->CheckInPaths = {lane, MakeLane(1)};
    hall->MakeGirlsDance(true);
    for (const Ref<Game::CheckInService>& each : hall->CheckInPaths) {
        // The attendant and the body have separate controllers with differently named parameters,
        // and the hall's one call must set both on each lane.
        EXPECT_TRUE(each->CounterGirl->GetBool("SecurityRV"));
        EXPECT_TRUE(each->Object->GetComponent<Engine::Animator>()->GetBool("SecurityRV_02"));
    }
    hall->MakeGirlsDance(false);
    EXPECT_FALSE(lane->CounterGirl->GetBool("SecurityRV"));
}

// The normal belt speed is 0.5 and the sped-up one 1.5. The two rows with a speed-up differ only
// in whether a position is given, which decides between them.
struct BeltRow {
    const char* name;
    bool positioned;
    bool speedUp;
    float position;
    float speed;
};

// Uses the lane fixture for its director, which holds the speed-up that the belt follows.
class CS_BagDropOffBelt : public CheckInServiceFixture, public ::testing::WithParamInterface<BeltRow> {};

// A bag in its wrapper in a passenger's hand goes onto the belt whole, at the belt's start or the
// given position; only the positioned form the passenger uses follows the security speed-up.
TEST_P(CS_BagDropOffBelt, TakesTheBagOffItsHolderOntoTheBelt) {
    const BeltRow& row = GetParam();
    const Ref<Engine::SceneObject> beltObject = Engine::SceneObject::Create("BagBelt");
    const Ref<Engine::SmoothPath> path = beltObject->AddComponent<Engine::SmoothPath>();
    // A straight belt at height 0.8 from z 0 to z 3, so the position 1.5 lies within it.
    path->SetWaypoints({{Engine::Vector3(0, 0.8f, 0), 0}, {Engine::Vector3(0, 0.8f, 1), 0}, {Engine::Vector3(0, 0.8f, 2), 0}, {Engine::Vector3(0, 0.8f, 3), 0}});
    // Added after the path on the same object, because the belt picks up its path from there.
    const Ref<Game::CS_BagDropOff> belt = beltObject->AddComponent<Game::CS_BagDropOff>();
    EXPECT_TRUE(belt->path == Ref<Engine::SplinePath>(path)) << "the belt's own path";
    const Ref<Engine::SceneObject> passenger = Engine::SceneObject::Create("Passenger");
    const Ref<Engine::SceneObject> wrapper = Engine::SceneObject::Create("BagBlue");
    // The chain is passenger, wrapper, bag. The belt is handed the bag but has to detach the
    // wrapper above it; detaching the bag itself would leave the wrapper in the passenger's hand.
    wrapper->transform()->SetParent(passenger->transform(), false);
    const Ref<Engine::SceneObject> bagObject = Engine::SceneObject::Create("Bag");
    bagObject->transform()->SetParent(wrapper->transform(), false);
    const Ref<Game::CS_Bag> bag = bagObject->AddComponent<Game::CS_Bag>();
    // Set before the drop, since the bag's speed is checked straight afterwards with no frame in
    // between.
    director->SetSpeedUp("PeopleInCheckIn", row.speedUp, 1.0f);

    if (row.positioned) belt->DropOffBag(bag, row.position);
    else belt->DropOffBag(bag);
    EXPECT_FALSE(wrapper->transform()->parent()) << "the wrapper leaves the passenger";
    EXPECT_TRUE(bagObject->transform()->parent() == wrapper->transform()) << "the bag stays in its wrapper";
    // The cart is checked fatally before its state is read. It must be enabled as well as placed.
    ASSERT_TRUE(bag->Dolly);
    EXPECT_TRUE(bag->Dolly->enabled());
    EXPECT_FLOAT_EQ(bag->Dolly->position(), row.position);
    EXPECT_FLOAT_EQ(bag->GetSpeed(), row.speed);
}

INSTANTIATE_TEST_SUITE_P(Rows, CS_BagDropOffBelt,
                         ::testing::Values(BeltRow{"at_the_start", false, false, 0.0f, 0.5f},
                                           BeltRow{"at_the_start_ignores_the_speed_up", false, true, 0.0f, 0.5f},
                                           BeltRow{"at_a_position", true, false, 1.5f, 0.5f},
                                           BeltRow{"at_a_position_sped_up", true, true, 1.5f, 1.5f}),
                         TestSupport::RowName{});

} // namespace
