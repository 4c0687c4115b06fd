// The director's new-world reset over the committed airport scene: everything of the old world goes,
// sections and lanes lock again but for the first lane of each kind, the free capacity levels are
// granted in the new world, and spawning resumes once the airport is empty.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/EngineError.h"
#include "engine/scene/SceneRegistry.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "game/simulation/AirportGameFixture.h"
#include "game/simulation/CS_AreaManager.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/CS_TapAreas.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/stations/CS_Bag.h"
#include "game/simulation/stations/CS_CheckIn.h"
#include "game/simulation/stations/CheckInService.h"

namespace {

using Game::ListType;
using Game::Zone;

class CS_GamemanagerResetTest : public AirportSceneTesting::AirportGameFixture {
protected:
    void TearDown() override {
        for (const Engine::EngineError& error : Engine::Application::Errors()) ADD_FAILURE() << error.step << ": " << error.message;
        AirportGameFixture::TearDown();
    }
    static void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) Engine::Application::Step(1.0 / 30.0);
    }
    /// The running director.
    Engine::Ref<Game::CS_Gamemanager> Start() {
        Engine::SceneRegistry::LoadSceneAsync("Game");
        for (int frame = 0; frame < 900 && !(director && director->isActiveAndEnabled()); ++frame) {
            Play(1);
            director = Game::CS_Gamemanager::Instance();
        }
        if (!director || !director->isActiveAndEnabled()) return {};
        economy = director->GetIdleManager();
        Play(1);
        return director;
    }
    /// The running director, a busy airport and the new world bought (SetNewWorld, then ResetGame).
    Engine::Ref<Game::CS_Gamemanager> BuyTheNextWorld() {
        if (!Start()) return {};
        Game::CS_AreaManager::Instance()->UnlockZone(Zone::INPUT, 1);
        Play(30 * 30);
        for (std::int32_t t = 0; t < Game::ListTypeCount; ++t)
            for (const auto& person : director->List(static_cast<ListType>(t))) oldPeople.push_back(person);
        for (const auto& bag : Engine::Object::FindObjectsOfType<Game::CS_Bag>(true)) oldBags.push_back(bag);
        // The next world is bought once it is reached; the sections are open at that level (set
        // here directly: their opening belongs to the section rules).
        economy->SetLevel(economy->GetWorldUnlockLevel(economy->World() + 1) + 1);
        director->bLeftSideUnlocked = director->bBusSideUnlocked = true;
        economy->SetNewWorld(economy->World() + 1);
        director->ResetGame();
        return director;
    }
    std::int32_t Count(ListType type) const { return director->iListCount[static_cast<std::size_t>(type)]; }
    std::int32_t InputCapacityLevel(std::int32_t lane) const {
        return economy->GetUpgradeLevel(Template::IdleUpgrade::InputCapacity1, economy->World(), economy->Zone(), Template::PartialZone::INPUT, lane);
    }

    Engine::Ref<Game::CS_Gamemanager> director;
    Engine::Ref<Game::IdleGameManager> economy;
    std::vector<Engine::Ref<Game::CS_People>> oldPeople;
    std::vector<Engine::Ref<Game::CS_Bag>> oldBags;
};

TEST_F(CS_GamemanagerResetTest, ANewWorldStartsEmptyWithTheFirstLanesAndTheirFreeLevels) {
    ASSERT_TRUE(BuyTheNextWorld());
    ASSERT_FALSE(oldPeople.empty());
    ASSERT_EQ(economy->World(), 1);

    for (std::int32_t t = 0; t < Game::ListTypeCount; ++t) EXPECT_EQ(Count(static_cast<ListType>(t)), 0) << Game::ToString(static_cast<ListType>(t));
    EXPECT_FALSE(director->bLeftSideUnlocked);
    EXPECT_FALSE(director->bBusSideUnlocked);
    EXPECT_FALSE(director->bCanBoard) << "the old world's gate is closed";
    EXPECT_TRUE(director->bCloseGate);
    // Only the first lane of each kind is open, and its key is written for the new world.
    const Engine::Ref<Game::CS_AreaManager> areas = Game::CS_AreaManager::Instance();
    for (const Zone zone : {Zone::INPUT, Zone::OUTPUT, Zone::BUS}) {
        EXPECT_TRUE(areas->IsZoneUnlocked(zone, 0)) << Game::ToString(zone);
        EXPECT_FALSE(areas->IsZoneUnlocked(zone, 1)) << Game::ToString(zone);
        EXPECT_FALSE(areas->IsZoneUnlocked(zone, 2)) << Game::ToString(zone);
    }
    EXPECT_EQ(director->SaveGameManager().GetInt("InputUnlocked01", 0), 1);
    EXPECT_EQ(director->SaveGameManager().GetInt("InputUnlocked10", 0), 1) << "the old world keeps its lane";
    EXPECT_FALSE(director->SaveGameManager().HasKey("InputUnlocked11"));
    EXPECT_EQ(director->iCheckInPathsAvailable, 1);
    EXPECT_FALSE(director->CheckInSystem->GetLane(1)->bUnlocked);

    // A passenger of the old airport re-adding itself in the frame of the tear-down is refused.
    const auto alive = std::find_if(oldPeople.begin(), oldPeople.end(), [](const auto& p) { return static_cast<bool>(p); });
    ASSERT_NE(alive, oldPeople.end()) << "destroyed at the end of the frame";
    director->AddToList(*alive, ListType::WAITING);
    EXPECT_EQ(Count(ListType::WAITING), 0);

    Play(1);
    EXPECT_TRUE(std::none_of(oldPeople.begin(), oldPeople.end(), [](const auto& p) { return static_cast<bool>(p); }));
    EXPECT_TRUE(std::none_of(oldBags.begin(), oldBags.end(), [](const auto& b) { return static_cast<bool>(b); }));
    EXPECT_EQ(InputCapacityLevel(0), 0) << "the free levels come two frames later";

    Play(5);
    EXPECT_EQ(InputCapacityLevel(0), economy->GetInitialInputCap());
    // The economy's capacity is that of its current input lane, which any lane or menu may have moved.
    economy->SetInputZone(0);
    EXPECT_EQ(director->CheckInSystem->GetLane(0)->iMaxPeople, economy->InputCapacity1());
    EXPECT_GE(Count(ListType::WAITING), 2) << "the new world's opening scene";
    EXPECT_EQ(Count(ListType::DEPARTURE), 0) << "without the first run's passengers at the gate";
    Play(30 * 20);
    EXPECT_GT(Count(ListType::CHECKIN) + Count(ListType::METALDETECTOR) + Count(ListType::DEPARTURE), 0) << "spawning resumed";
}

TEST_F(CS_GamemanagerResetTest, APassengerAddedAfterTheTearDownHoldsTheOpeningSceneBack) {
    ASSERT_TRUE(BuyTheNextWorld());
    const Engine::Ref<Game::CS_People> late = director->CreatePerson();
    ASSERT_TRUE(late);
    // The arrivals list moves nobody while the left section is closed.
    director->AddToList(late, ListType::ARRIVALS);
    Play(30);
    EXPECT_EQ(Count(ListType::WAITING), 0) << "no opening scene while a list is not empty";
    EXPECT_GT(InputCapacityLevel(0), 0) << "the free levels do not wait";
    Engine::Object::Destroy(late->sceneObject());
    Play(3);
    EXPECT_EQ(Count(ListType::ARRIVALS), 0) << "a destroyed entry is pruned";
    EXPECT_GE(Count(ListType::WAITING), 2);
}

TEST_F(CS_GamemanagerResetTest, TheOpeningQueueStartsOnThePathAndTheFreeLevelsNeedALane) {
    ASSERT_TRUE(Start());
    director->StopAllRoutines();
    director->KillAllPeople();
    Play(1);
    const Engine::Ref<Game::CheckInService> lane = director->AvailableCheckInPaths.front();
    lane->Queue.clear();
    // Nine free levels would stand eight passengers from 3.5 down to -3.5: the path starts at 0.
    director->iStartCheckInLevel = 9;
    director->SetUpReset();
    std::vector<float> positions;
    for (const auto& person : lane->Queue) positions.push_back(person->GetPosition());
    EXPECT_EQ(positions, (std::vector<float>{3.5f, 2.5f, 1.5f, 0.5f}));

    // No available lane: no free level, and nothing breaks.
    const std::int32_t before = InputCapacityLevel(0);
    director->AvailableCheckInPaths.clear();
    director->AvailablePassportPaths.clear();
    director->SetInitialCap();
    EXPECT_EQ(InputCapacityLevel(0), before);
}

} // namespace
