// The director handed over by the game idle manager: Initialise sets the airport up and enables the
// stage pass, the start routine tells a first run from a returning player on the frame's end, and the
// stages take their speed-ups from the idle manager's tables (a key the tables lack is ignored).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "engine/world/paths/SmoothPath.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/IdleGameManagerFixture.h"
#include "game/simulation/stations/CheckInService.h"

namespace {

using Engine::Ref;
using Game::CS_Gamemanager;
using Game::CS_People;
using Game::ListType;

class CS_GamemanagerInitialiseTest : public IdleGameManagerTesting::IdleGameManagerFixture {
protected:
    /// The director of a scene set up by the idle manager; its tappable objects under `interactables`.
    Ref<CS_Gamemanager> StartAirport() {
        const Ref<Engine::SceneObject> root = DirectorObject();
        interactables = Engine::SceneObject::Create("Interactables");
        interactables->transform()->SetParent(root->transform(), false);
        const Ref<CS_Gamemanager> director = root->GetComponent<CS_Gamemanager>();
        director->Interactables = interactables;
        // The director made its tappable objects inactive when it was created, before the field was set.
        interactables->SetActive(false);
        SetupScene({root});
        return director;
    }

    static Ref<CS_People> OnLane(const Ref<Game::CheckInService>& lane, float position) {
        const Ref<CS_People> person = Engine::SceneObject::Create("Departing")->AddComponent<CS_People>();
        person->SetDollySpeed(1.2f);
        person->SetPath(lane->QueuePath);
        person->SetPosition(position);
        person->SetToCheckIn(lane);
        return person;
    }

    static Ref<Game::CheckInService> Lane() {
        const Ref<Game::CheckInService> lane = Engine::SceneObject::Create("Security")->AddComponent<Game::CheckInService>();
        lane->iMaxPeople = 6;
        const Ref<Engine::SmoothPath> path = Engine::SceneObject::Create("Path")->AddComponent<Engine::SmoothPath>();
        path->SetWaypoints({{Engine::Vector3(0, 0, 0), 0}, {Engine::Vector3(0, 0, 10), 0}});
        lane->QueuePath = path;
        return lane;
    }

    Ref<Engine::SceneObject> interactables;
};

TEST_F(CS_GamemanagerInitialiseTest, InitialiseEnablesThePassAndTheStartRoutineMarksTheFirstRunAtTheFramesEnd) {
    const Ref<CS_Gamemanager> director = StartAirport();
    EXPECT_EQ(CS_Gamemanager::Instance(), director);
    EXPECT_EQ(director->GetIdleManager(), manager.As<Game::IdleGameManager>());
    EXPECT_TRUE(director->enabled());
    EXPECT_TRUE(interactables->activeSelf());
    EXPECT_EQ(director->iMinUnlockLeftLevel, 4);
    EXPECT_EQ(director->iMinUnlockBusLevel, 7);
    EXPECT_TRUE(director->bUsingBusSide);
    EXPECT_FLOAT_EQ(director->fTimeBetweenSpawn, 2.0f);
    EXPECT_FLOAT_EQ(director->fDollySpeed, 1.2f);
    EXPECT_FLOAT_EQ(director->fCarouselPeopleSpeed, 4.5f);
    // The start routine decides at the end of the frame.
    EXPECT_FALSE(Save().HasKey("FirstTime"));
    Engine::Application::Step(1.0 / 60.0);
    EXPECT_EQ(Save().GetInt("FirstTime"), 1);
    EXPECT_TRUE(director->bFirstTime);
}

TEST_F(CS_GamemanagerInitialiseTest, AReturningPlayerIsToldApartByTheSavedFirstRunKey) {
    Save().SetInt("FirstTime", 1);
    const Ref<CS_Gamemanager> director = StartAirport();
    Engine::Application::Step(1.0 / 60.0);
    EXPECT_FALSE(director->bFirstTime);
}

TEST_F(CS_GamemanagerInitialiseTest, StagesTakeTheirSpeedUpFromTheIdleManagersTablesAndUnknownKeysAreIgnored) {
    const Ref<CS_Gamemanager> director = StartAirport();
    const Ref<Game::CheckInService> lane = Lane();
    const Ref<CS_People> person = OnLane(lane, 1.0f);
    director->AddToList(person, ListType::CHECKIN);

    director->SetSpeedUp("PeopleInCheckIn", true, 3.0f);
    director->SecurityStage();
    EXPECT_TRUE(person->bSpeedUp);
    EXPECT_FLOAT_EQ(person->fCurrSpeed, 1.2f * 3.0f);
    EXPECT_TRUE(director->IsCheckInSpeed());

    const auto flags = manager->SpeedUp;
    const auto factors = manager->SpeedUpMultiplier;
    director->SetSpeedUp("PeopleInTheLounge", true, 5.0f);
    EXPECT_EQ(manager->SpeedUp, flags);
    EXPECT_EQ(manager->SpeedUpMultiplier, factors);

    // The airport-wide speed-up wins over the table.
    director->SpeedUplAllAirport(true);
    director->SecurityStage();
    EXPECT_FLOAT_EQ(person->fCurrSpeed, 1.2f * director->fAirportSpeedModifier);

    director->SetSpeedUp("PeopleAtCarousel", true, 4.0f);
    director->SetSpeedUp("PeopleAtBus", true, 4.0f);
    director->ResetSpeed();
    EXPECT_FALSE(director->bAirportSpeedUp);
    EXPECT_FALSE(manager->SpeedUp.at("PeopleInCheckIn"));
    EXPECT_FLOAT_EQ(manager->SpeedUpMultiplier.at("PeopleInCheckIn"), 1.0f);
    EXPECT_TRUE(manager->SpeedUp.at("PeopleAtCarousel"));
    EXPECT_TRUE(manager->SpeedUp.at("PeopleAtBus"));
    director->SecurityStage();
    EXPECT_FALSE(person->bSpeedUp);
    EXPECT_FLOAT_EQ(person->fCurrSpeed, 1.2f);
}

} // namespace
