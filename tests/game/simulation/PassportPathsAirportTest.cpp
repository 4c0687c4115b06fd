// The passport lanes of the committed airport scene over the game's economy: booth time from the
// lane's own OutputRate level (3 s x the rate table's multiplier), queue places and the queue stand
// from OutputCapacity1, the per-world unlock key, and the lights that wait for the arrivals side.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animator/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/EngineError.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/world/paths/SplinePath.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "framework/services/locale/Locale.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/stations/CS_PassportOffice.h"
#include "game/simulation/stations/PassportPaths.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"
#include "game/simulation/AirportGameFixture.h"
#include "template/idle/BaseTemplateInitialiser.h"

namespace {

using Engine::Ref;
using Game::PassportPaths;

// Runs the lanes inside the loaded "Game" scene, with the director and the economy that the scene
// brings up. The tests read levels and queue places relative to what the first run has left, not
// from zero.
class PassportPathsAirportTest : public AirportSceneTesting::AirportGameFixture {
protected:
    Ref<Game::CS_Gamemanager> director;
    Ref<Game::IdleGameManager> economy;

    void SetUp() override {
        AirportGameFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so its failure has to be
        // checked here before the scene is loaded.
        if (HasFatalFailure()) return;
        Engine::SceneRegistry::LoadSceneAsync("Game");
        // Loading is asynchronous, so frames are stepped until the director exists and is enabled.
        // The limit of 600 frames at 1/30 s, 20 simulated seconds, turns a load that never
        // finishes into a failed assertion instead of a hang.
        for (int frame = 0; frame < 600 && !(director && director->isActiveAndEnabled()); ++frame) {
            Engine::Application::Step(1.0 / 30.0);
            director = Game::CS_Gamemanager::Instance();
        }
        ASSERT_TRUE(director && director->isActiveAndEnabled());
        economy = director->GetIdleManager();
        ASSERT_TRUE(economy);
        // Ample money, so that the price of an upgrade does not decide a test.
        economy->SetCurrency(1e9);
    }
    void TearDown() override {
        // Errors collected while stepping do not fail a test by themselves; they are turned into
        // failures here, before the base fixture is torn down.
        for (const Engine::EngineError& error : Engine::Application::Errors()) ADD_FAILURE() << error.step << ": " << error.message;
        AirportGameFixture::TearDown();
    }

    Ref<PassportPaths> Lane(std::int32_t n) const { return director->PassportSystem->GetPassport(n); }
    // Writes the saved key directly, without buying, then lets the lane read it. The key joins
    // lane and world without a separator: lane 1 in world 0 is "OutputUnlocked10".
    void UnlockLane(std::int32_t n) {
        director->SaveGameManager().SetInt("OutputUnlocked" + std::to_string(n) + std::to_string(economy->World()), 1);
        Lane(n)->CheckOnUnlock();
    }
};

TEST_F(PassportPathsAirportTest, EachLaneKeepsItsOwnBoothTimeFromItsRateLevel) {
    const Ref<PassportPaths> zero = Lane(0);
    const Ref<PassportPaths> one = Lane(1);
    ASSERT_TRUE(zero && one);
    EXPECT_FLOAT_EQ(zero->fTimeAtPassport, 3.0f);
    EXPECT_FLOAT_EQ(zero->GetTimeAtDetector(), 3.0f);
    one->UpgradeRate();
    one->UpgradeRate();
    EXPECT_EQ(one->RateLevel(), 2);
    EXPECT_EQ(zero->RateLevel(), 0);
    // Each rate level takes 5 % off: 0.95 x 0.95 = 0.9025, so two levels give 3 s x 0.9025 =
    // 2.7075 s.
    EXPECT_NEAR(one->fTimeAtPassport, 3.0f * 0.9025f, 1e-5f);
    // A gem upgrade of the booth time recomputes every lane from its own level.
    director->PassportSystem->UpdateSpeed();
    EXPECT_FLOAT_EQ(zero->fTimeAtPassport, 3.0f);
    EXPECT_NEAR(one->fTimeAtPassport, 3.0f * 0.9025f, 1e-5f);
}

TEST_F(PassportPathsAirportTest, CapacityUpgradeAddsAPlaceAndMovesTheQueueStandToTheNewHead) {
    UnlockLane(0);
    const Ref<PassportPaths> lane = Lane(0);
    const std::int32_t before = lane->iMaxPeople;
    // The first run has granted the first lane its free levels already.
    const std::int32_t levelBefore = lane->CapacityLevel();
    const float head = lane->GetStartOfQueue();
    lane->UpgradeCapacity();
    EXPECT_EQ(lane->iMaxPeople, before + 1);
    EXPECT_EQ(lane->CapacityLevel(), levelBefore + 1);
    // One more place moves the head of the queue 0.3 further along the path.
    EXPECT_NEAR(lane->GetStartOfQueue(), head + 0.3f, 1e-5f);
    const Ref<Engine::Transform> stand = lane->LineObject->transform();
    // The offset is given in the stand's own axes and turned into world axes, so it holds for a
    // lane facing any direction.
    const Engine::Vector3 expected =
        lane->QueuePath->EvaluatePosition(lane->GetStartOfQueue()) + stand->TransformDirection(Engine::Vector3(-0.9f, 0.0f, 2.25f));
    EXPECT_NEAR((stand->position() - expected).magnitude(), 0.0f, 1e-4f);
    // The bought level is shown by the next Show, the free one at once.
    lane->anim->SetInteger("level", 0);
    // The shown level was just set to 0 and no frame runs before it is read, so the value can only
    // come from this call. It counts both upgrades, the bought one and the free one.
    lane->FreeUpgradeCapacity();
    EXPECT_EQ(lane->iMaxPeople, before + 2);
    EXPECT_EQ(lane->anim->GetInteger("level"), levelBefore + 2);
}

TEST_F(PassportPathsAirportTest, LaneBoughtWhileArrivalsAreClosedStaysDarkUntilTheyOpen) {
    director->bLeftSideUnlocked = false;
    const std::int32_t n = 1;
    // Reaching the level only makes the lane available; it stays locked until its key is set.
    economy->SetLevel(economy->GetOutputZoneUnlockLevel(n) + 1);
    ASSERT_TRUE(Lane(n)->CanUnlock());
    EXPECT_FALSE(Lane(n)->IsUnlocked());
    UnlockLane(n);
    const Ref<PassportPaths> lane = Lane(n);
    EXPECT_TRUE(lane->IsUnlocked());
    EXPECT_TRUE(lane->Object->activeSelf());
    EXPECT_FALSE(lane->ClickToUnlockObject->activeSelf());
    EXPECT_EQ(director->GetPassportPathOfZone(n), lane);
    EXPECT_EQ(lane->anim->speed(), 20.0f);
    // 11 frames at 1/30 s are about 0.37 s, enough for the sped-up unlock animation to return to
    // normal speed.
    for (int frame = 0; frame < 11; ++frame) Engine::Application::Step(1.0 / 30.0);
    EXPECT_EQ(lane->anim->speed(), 1.0f); // no officer resets it while the arrivals side is closed
    EXPECT_FALSE(lane->anim->GetBool("LightingOn"));
    EXPECT_FALSE(lane->LineObject->activeSelf());
    // Only the director's flag changes and no method of the lane is called, so the lane has to
    // notice it by itself within one frame.
    director->bLeftSideUnlocked = true;
    Engine::Application::Step(1.0 / 30.0);
    EXPECT_TRUE(lane->anim->GetBool("LightingOn"));
    EXPECT_TRUE(lane->LineObject->activeSelf());
}

TEST_F(PassportPathsAirportTest, NewWorldLocksALaneWhoseKeyBelongsToTheOldWorld) {
    UnlockLane(0);
    const Ref<PassportPaths> lane = Lane(0);
    ASSERT_TRUE(lane->IsUnlocked());
    // Clearing the key of the current world gives the lane what it would find in a new world,
    // where it has not been bought. Reset must go by the key and not by its earlier unlocked
    // state.
    director->SaveGameManager().SetInt("OutputUnlocked0" + std::to_string(economy->World()), 0);
    lane->AddPerson();
    lane->Reset();
    EXPECT_FALSE(lane->IsUnlocked());
    EXPECT_EQ(lane->iPeople, 0);
    EXPECT_FALSE(lane->Object->activeSelf());
    EXPECT_FALSE(lane->LineObject->activeSelf());
    EXPECT_FALSE(lane->anim->GetBool("LightingOn"));
}

} // namespace
