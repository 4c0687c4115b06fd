// The area manager and tap areas over the committed airport scene, started as the executable starts
// it: the preset areas open the first lanes, a lane is bought through the area manager at its real
// price and once, a bought lane starts serving passengers that queue elsewhere, and it is still open
// after a restart.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/lang/Exception.h"
#include "engine/object/Object.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/EngineError.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/world/physics/BoxCollider.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "game/scaffolds/GameIdleTemplateInitialiser.h"
#include "game/simulation/AirportGameFixture.h"
#include "game/simulation/CS_AreaManager.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/CS_TapAreas.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/stations/CS_Carousel.h"
#include "game/simulation/stations/CS_CheckIn.h"
#include "game/simulation/stations/CS_PassportOffice.h"
#include "game/simulation/stations/CheckInService.h"
#include "game/simulation/stations/PassportPaths.h"
#include "support/ExpectThrow.h"

namespace {

using Game::Area;
using Game::Zone;
using Template::IdleUpgrade;

// Runs the committed airport scene frame by frame at 30 frames a second. Each test loads the Game
// scene, waits in Started for the director, and then works through the area manager, the economy
// and the save game.
class CS_AreaManagerAirportTest : public AirportSceneTesting::AirportGameFixture {
protected:
    void TearDown() override {
        // Errors caught during the steps would otherwise pass unnoticed. ADD_FAILURE does not
        // leave the function, so each error is listed and the base teardown still runs.
        for (const Engine::EngineError& error : Engine::Application::Errors()) ADD_FAILURE() << error.step << ": " << error.message;
        AirportGameFixture::TearDown();
    }
    /// The director once a director other than `other` runs and its start routine has decided.
    static Engine::Ref<Game::CS_Gamemanager> Started(const Engine::Ref<Game::CS_Gamemanager>& other = {}) {
        // Gives up after 900 frames, which is 30 seconds of game time, and returns an empty
        // reference; callers must assert on the result before using it.
        for (int frame = 0; frame < 900; ++frame) {
            Engine::Application::Step(1.0 / 30.0);
            const Engine::Ref<Game::CS_Gamemanager> director = Game::CS_Gamemanager::Instance();
            // After a restart the old director may still be the instance for some frames, and
            // comparing with `other` keeps it from being taken for the new one. With the default
            // empty reference any running director will do.
            if (director && !(director == other) && director->isActiveAndEnabled()) {
                // One more frame, because the start routine decides about the first run only after
                // the director has become active.
                Engine::Application::Step(1.0 / 30.0);
                return director;
            }
        }
        return {};
    }
    // Counts frames, not seconds: Play(30 * 20) is 600 frames, or 20 seconds of game time.
    static void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) Engine::Application::Step(1.0 / 30.0);
    }
    static Kestrune::SaveGameManager& Save(const Engine::Ref<Game::CS_Gamemanager>& director) { return director->SaveGameManager(); }
};

TEST_F(CS_AreaManagerAirportTest, TheFirstRunOpensThePresetLanesAndGrantsTheFreeLevels) {
    Engine::SceneRegistry::LoadSceneAsync("Game");
    const Engine::Ref<Game::CS_Gamemanager> director = Started();
    ASSERT_TRUE(director);
    const Engine::Ref<Game::IdleGameManager> economy = director->GetIdleManager();
    const Engine::Ref<Game::CS_AreaManager> areas = Game::CS_AreaManager::Instance();
    ASSERT_TRUE(areas);

    // The first digit in a key is the lane: unlocking passport lane 2 in the restart test writes
    // OutputUnlocked20. Here the three lanes numbered 0 must be saved as open.
    for (const char* key : {"InputUnlocked00", "OutputUnlocked00", "BusUnlocked00"}) EXPECT_EQ(Save(director).GetInt(key, 0), 1) << key;
    // A locked lane has no entry at all, so the test asks for the key and not for a zero.
    for (const char* key : {"InputUnlocked10", "OutputUnlocked10", "BusUnlocked10"}) EXPECT_FALSE(Save(director).HasKey(key)) << key;
    for (const Zone zone : {Zone::INPUT, Zone::OUTPUT, Zone::BUS}) {
        EXPECT_TRUE(areas->IsZoneUnlocked(zone, 0)) << Game::ToString(zone);
        EXPECT_FALSE(areas->IsZoneUnlocked(zone, 1)) << Game::ToString(zone);
        // Asking about a lane that does not exist answers false, whereas buying one throws, as the
        // last test shows.
        EXPECT_FALSE(areas->IsZoneUnlocked(zone, 3)) << Game::ToString(zone) << ": no such lane";
    }
    EXPECT_TRUE(areas->GetBaggage()->IsUnlocked()) << "the carousel's area is always unlocked";
    EXPECT_EQ(director->iCheckInPathsAvailable, 1);
    EXPECT_EQ(director->iPassportPathsAvailable, 1);
    EXPECT_EQ(director->iBusPathAvailable, 1);

    // The free capacity levels of the first lanes, with the opening scene standing on security.
    const Engine::Ref<Game::CheckInService> security = director->AvailableCheckInPaths.front();
    // The list of open lanes must hold the passport system's own lane object, not another one like
    // it.
    EXPECT_EQ(director->AvailablePassportPaths.front(), director->PassportSystem->GetPassport(0));
    // The free levels are granted as upgrade levels, so a first run starts with the capacity
    // upgrade already at the economy's initial value. The passport lane is checked in the same way
    // below.
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::InputCapacity1, economy->World(), economy->Zone(), Template::PartialZone::INPUT, 0),
              economy->GetInitialInputCap());
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::OutputCapacity1, economy->World(), economy->Zone(), Template::PartialZone::OUTPUT, 0),
              economy->GetInitialOutputCap());
    EXPECT_EQ(director->iListCount[static_cast<std::size_t>(Game::ListType::DEPARTURE)], 4) << "four passengers wait at the gate";
    std::vector<float> queued;
    for (const Engine::Ref<Game::CS_People>& person : security->Queue)
        if (person && person->GetPosition() > 2.0f) queued.push_back(person->GetPosition());
    EXPECT_EQ(static_cast<std::int32_t>(queued.size()), economy->GetInitialInputCap() - 1) << "on the first security lane";
    // A lower bound only, since frames have already passed and the number in the hall need not
    // stay fixed.
    EXPECT_GE(director->iListCount[static_cast<std::size_t>(Game::ListType::WAITING)], 2);
    EXPECT_EQ(Save(director).GetInt("FirstTime", 0), 1);
}

TEST_F(CS_AreaManagerAirportTest, ALaneIsBoughtAtItsRealPriceOnceAndServesAtOnce) {
    Engine::SceneRegistry::LoadSceneAsync("Game");
    const Engine::Ref<Game::CS_Gamemanager> director = Started();
    ASSERT_TRUE(director);
    const Engine::Ref<Game::IdleGameManager> economy = director->GetIdleManager();
    const Engine::Ref<Game::CS_AreaManager> areas = Game::CS_AreaManager::Instance();
    const double price = areas->GetUnlockCost(Zone::INPUT, 1);
    // With a price of zero the checks that nothing was paid would prove nothing.
    ASSERT_GT(price, 0.0);

    // Not yet in reach: refused, nothing paid.
    economy->SetCurrency(price * 3);
    // The currency covers the price three times over, so the refusal below can only come from the
    // level.
    ASSERT_FALSE(areas->IsZoneUnlockalbe(Zone::INPUT, 1));
    EXPECT_FALSE(areas->BuyZone(Zone::INPUT, 1));
    EXPECT_EQ(economy->Currency(), price * 3);

    // In reach but short of the price by a little: refused, nothing paid.
    economy->SetLevel(areas->GetUnlockLevel(Zone::INPUT, 1));
    // The level is now sufficient, which leaves the missing one percent of the price as the reason
    // for the refusal.
    ASSERT_TRUE(areas->IsZoneUnlockalbe(Zone::INPUT, 1));
    economy->SetCurrency(price * 0.99);
    EXPECT_FALSE(areas->BuyZone(Zone::INPUT, 1));
    EXPECT_EQ(economy->Currency(), price * 0.99);
    EXPECT_FALSE(areas->IsZoneUnlocked(Zone::INPUT, 1));

    // Fill security lane 0 and the hall before the purchase: the new lane must take them.
    Play(30 * 20);
    // Set again because the currency may have changed during the 20 seconds of play, and the
    // amount left after the purchase is compared exactly.
    economy->SetCurrency(price * 3);
    EXPECT_TRUE(areas->BuyZone(Zone::INPUT, 1));
    EXPECT_EQ(economy->Currency(), price * 2) << "the lane's price, read when buying, is paid";
    // There is still money for two more lanes, so the second purchase is refused because the lane
    // is already open.
    EXPECT_FALSE(areas->BuyZone(Zone::INPUT, 1)) << "a second press of the same button";
    EXPECT_EQ(economy->Currency(), price * 2) << "pays nothing";
    // The purchase reaches the save game at once, without a further frame.
    EXPECT_EQ(Save(director).GetInt("InputUnlocked10", 0), 1);
    EXPECT_TRUE(areas->IsZoneUnlocked(Zone::INPUT, 1));
    const Engine::Ref<Game::CheckInService> lane = director->CheckInSystem->GetLane(1);
    ASSERT_EQ(director->iCheckInPathsAvailable, 2);
    EXPECT_EQ(director->AvailableCheckInPaths.back(), lane);
    // The limit for security is the sum over the open lanes, so buying a lane must raise it by
    // that lane's own capacity.
    EXPECT_EQ(director->iMaxPeopleAtCheckIn, director->CheckInSystem->GetLane(0)->iMaxPeople + lane->iMaxPeople);

    bool served = false;
    // Allows up to 1800 frames, one minute, and looks after each single frame, because a passenger
    // may be in the detector list only for a short time. The loop ends at the first one who
    // belongs to the new lane.
    for (int frame = 0; frame < 30 * 60 && !served; ++frame) {
        Play(1);
        for (const Engine::Ref<Game::CS_People>& person : director->PeopleThroughMetalDetector)
            if (person && person->checkInService == lane) served = true;
    }
    EXPECT_TRUE(served) << "a passenger passes the new lane's detector";
}

TEST_F(CS_AreaManagerAirportTest, ABoughtLaneIsStillOpenAfterARestart) {
    Engine::SceneRegistry::LoadSceneAsync("Game");
    const Engine::Ref<Game::CS_Gamemanager> first = Started();
    ASSERT_TRUE(first);
    const Engine::Ref<Game::CS_AreaManager> areas = Game::CS_AreaManager::Instance();
    // Unlocks without paying, and skips lane 1, so that after the restart the test can tell the
    // restored lane from a mere count of open lanes.
    areas->UnlockZone(Zone::OUTPUT, 2);
    EXPECT_EQ(Save(first).GetInt("OutputUnlocked20", 0), 1);
    const auto initialisers = Engine::Object::FindObjectsOfType<Game::GameIdleTemplateInitialiser>(true);
    ASSERT_EQ(initialisers.size(), 1u);
    initialisers.front()->Restart();
    // The old director is handed over so that the wait ends only with the one from the restarted
    // scene.
    const Engine::Ref<Game::CS_Gamemanager> second = Started(first);
    ASSERT_TRUE(second);
    const Engine::Ref<Game::CS_AreaManager> again = Game::CS_AreaManager::Instance();
    ASSERT_TRUE(again);
    // A reference to a destroyed object tests as false, which is why the area manager had to be
    // fetched again above.
    EXPECT_FALSE(areas) << "the first scene's area manager is gone";
    EXPECT_TRUE(again->IsZoneUnlocked(Zone::OUTPUT, 2));
    EXPECT_FALSE(again->IsZoneUnlocked(Zone::OUTPUT, 1));
    EXPECT_TRUE(second->PassportSystem->GetPassport(2)->bUnlocked);
    // The preset lane 0 and the restored lane 2.
    EXPECT_EQ(second->iPassportPathsAvailable, 2);
}

TEST_F(CS_AreaManagerAirportTest, QueriesAndRoutesByZone) {
    Engine::SceneRegistry::LoadSceneAsync("Game");
    const Engine::Ref<Game::CS_Gamemanager> director = Started();
    ASSERT_TRUE(director);
    const Engine::Ref<Game::IdleGameManager> economy = director->GetIdleManager();
    const Engine::Ref<Game::CS_AreaManager> areas = Game::CS_AreaManager::Instance();

    EXPECT_TRUE(areas->IsZoneUnlocked(Zone::DEST, 0));
    // Planes have no lanes to unlock, so they are never in reach, whatever the level.
    EXPECT_FALSE(areas->IsZoneUnlockalbe(Zone::PLANES, 0));
    EXPECT_EQ(areas->GetUnlockLevel(Zone::DEST, 0), 0);
    // The shown level is the lane node's unlockLevel; in reach from Level = shown level - 1.
    const std::int32_t shown = areas->GetUnlockLevel(Zone::INPUT, 1);
    EXPECT_EQ(shown, economy->GetInputZoneUnlockLevel(1) + 1);
    // SetLevel takes the shown level, which starts at 1, while Level() counts from 0. If the lane
    // shows 5, SetLevel(4) gives Level 3 and the lane stays out of reach; SetLevel(5) gives Level
    // 4 and it comes into reach.
    economy->SetLevel(shown - 1);
    EXPECT_FALSE(areas->IsZoneUnlockalbe(Zone::INPUT, 1));
    economy->SetLevel(shown);
    EXPECT_EQ(economy->Level(), shown - 1);
    EXPECT_TRUE(areas->IsZoneUnlockalbe(Zone::INPUT, 1));

    const auto level = [&](IdleUpgrade kind, Template::PartialZone station, std::int32_t lane) {
        return economy->GetUpgradeLevel(kind, economy->World(), economy->Zone(), station, lane);
    };
    // Enough money for any upgrade here, so a level that does not move was turned away by the
    // routing and not by its price.
    economy->SetCurrency(1e12);
    const std::int32_t inputRate = level(IdleUpgrade::InputRate, Template::PartialZone::INPUT, 0);
    const std::int32_t outputRate = level(IdleUpgrade::OutputRate, Template::PartialZone::OUTPUT, 0);
    // The passport area must neither raise its own lane nor pass the request on to security lane
    // 0, so both levels are compared with the values read before.
    areas->UpgradePassport(0, IdleUpgrade::InputRate);
    EXPECT_EQ(level(IdleUpgrade::InputRate, Template::PartialZone::INPUT, 0), inputRate) << "a kind the passport area does not offer";
    EXPECT_EQ(level(IdleUpgrade::OutputRate, Template::PartialZone::OUTPUT, 0), outputRate);
    areas->UpgradePassport(0, IdleUpgrade::OutputRate);
    EXPECT_EQ(level(IdleUpgrade::OutputRate, Template::PartialZone::OUTPUT, 0), outputRate + 1);
    areas->UpgradeCheckIn(0, IdleUpgrade::InputRate);
    EXPECT_EQ(level(IdleUpgrade::InputRate, Template::PartialZone::INPUT, 0), inputRate + 1);
    areas->UpgradeCheckIn(7, IdleUpgrade::InputRate);
    EXPECT_EQ(level(IdleUpgrade::InputRate, Template::PartialZone::INPUT, 0), inputRate + 1) << "no lane 7: nothing";

    // Selecting plays the area's glow, or the carousel's current stage effect for the baggage area.
    const Engine::Ref<Game::CS_TapAreas> security = areas->GetCheckIn(0);
    // Switched off first, so that the glow seen afterwards comes from the selection and was not
    // playing already.
    security->SetSelected(false);
    EXPECT_FALSE(security->TapGlow->isPlaying());
    security->SetSelected(true);
    EXPECT_TRUE(security->TapGlow->isPlaying());
    areas->GetBaggage()->SetSelected(true);
    EXPECT_TRUE(director->carousel->GetCurrentParticleSystem()->isPlaying());
    // The tap box of a lane follows whether it can be unlocked.
    economy->SetLevel(1);
    const Engine::Ref<Game::CS_TapAreas> second = areas->GetCheckIn(1);
    // Called directly, since no frame is stepped between the level change and the check.
    second->CheckOnBoxes();
    EXPECT_FALSE(second->box->enabled());
    economy->SetLevel(shown);
    second->CheckOnBoxes();
    EXPECT_TRUE(second->box->enabled());

    // A paid unlock names what was wrong with its arguments.
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { areas->BuyZone(Zone::PLANES, 0); }, "Zone PLANES has no lanes to unlock", "zone");
    // The zone is valid here and only the index is wrong, so the exception is of another type and
    // names the parameter i instead of zone.
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { areas->BuyZone(Zone::BUS, 3); }, "No BUS lane 3 in the area manager", "i");
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { areas->GetUnlockCost(Zone::NONE, 0); }, "Zone NONE has no lanes to unlock", "zone");

    const std::vector<IdleUpgrade> bus{IdleUpgrade::ProductBus, IdleUpgrade::Delivery2Rate, IdleUpgrade::Delivery2Capacity1};
    // Vectors compare element by element, so the order of the upgrades is checked along with their
    // kinds.
    EXPECT_EQ(areas->GetBus(0)->GetUpgrades(), bus);
    const std::vector<IdleUpgrade> carousel{IdleUpgrade::DeliveryRate, IdleUpgrade::DeliveryCapacity1};
    EXPECT_EQ(areas->GetBaggage()->GetUpgrades(), carousel);
}

} // namespace
