// The committed airport with every station open (security, passport and bus lane 0): each station's
// service time is 3 s times the rate table's value at the lane's rate level, passengers at the
// security detector and the passport booth count that time down, and a reward speed-up accepted
// through the opportunity manager cuts every passenger's time at that stage to 0.5 s. The director's upgrade effect plays the bought
// area's particles and no others.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/particles/ParticleSystemStopBehavior.h"
#include "engine/object/DataObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/EngineError.h"
#include "engine/scene/SceneRegistry.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "game/simulation/AirportGameFixture.h"
#include "game/simulation/CS_AdManager.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/GameEnumerations.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/stations/CS_BusService.h"
#include "game/simulation/stations/CS_BusSystem.h"
#include "game/simulation/stations/CS_Carousel.h"
#include "game/simulation/stations/CS_CarouselUpgrade.h"
#include "game/simulation/stations/CS_CheckIn.h"
#include "game/simulation/stations/CS_PassportOffice.h"
#include "game/simulation/stations/CheckInService.h"
#include "game/simulation/stations/PassportPaths.h"
#include "support/ParamName.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"
#include "template/idle/economy/MetaDataStorageIdleRewardOpportunity.h"

namespace {

using Engine::Ref;
using Game::CS_Gamemanager;
using Game::CS_People;
using Game::ListType;
using Type = Template::MetaDataStorageIdleRewardOpportunity::Type;

constexpr double kFrame = 1.0 / 30.0;

class StationSpeedUpAirportTest : public AirportSceneTesting::AirportGameFixture {
protected:
    Ref<CS_Gamemanager> director;
    Ref<Game::IdleGameManager> economy;

    void SetUp() override {
        AirportGameFixture::SetUp();
        if (HasFatalFailure()) return;
        Engine::SceneRegistry::LoadSceneAsync("Game");
        for (int frame = 0; frame < 600 && !(director && director->isActiveAndEnabled()); ++frame) {
            Engine::Application::Step(kFrame);
            director = CS_Gamemanager::Instance();
        }
        ASSERT_TRUE(director && director->isActiveAndEnabled());
        economy = director->GetIdleManager();
        ASSERT_TRUE(economy);
        economy->SetCurrency(1e12);
    }
    void TearDown() override {
        for (const Engine::EngineError& error : Engine::Application::Errors()) ADD_FAILURE() << error.step << ": " << error.message;
        AirportGameFixture::TearDown();
    }

    Ref<Game::CheckInService> Security() const { return director->CheckInSystem->GetLane(0); }
    Ref<Game::PassportPaths> Passport() const { return director->PassportSystem->GetPassport(0); }
    Ref<Game::CS_BusService> Bus() const { return director->BusSystem->GetPassport(0); }

    /// The highest level, both sections reached, lanes 0 to `lanes` - 1 of each station open.
    void OpenEveryStation(std::int32_t lanes) {
        economy->SetLevel(economy->MaximumLevel() + 1);
        director->CheckHiddenAreas();
        director->CheckForLights();
        director->CheckForBus();
        const std::string world = std::to_string(economy->World());
        for (std::int32_t n = 0; n < lanes; ++n) {
            for (const char* key : {"InputUnlocked", "OutputUnlocked", "BusUnlocked"})
                director->SaveGameManager().SetInt(key + std::to_string(n) + world, 1);
            director->CheckInSystem->GetLane(n)->CheckOnUnlock();
            director->PassportSystem->GetPassport(n)->CheckOnUnlock();
            director->BusSystem->GetPassport(n)->CheckOnUnlock();
        }
    }

    /// The countdowns of the passengers being served at lane 0 of security and passport now.
    std::array<std::vector<float>, 2> Served() const {
        std::array<std::vector<float>, 2> served;
        for (const Ref<CS_People>& p : director->List(ListType::CHECKIN))
            if (p && p->bAtMetalDetector && p->checkInService == Security()) served[0].push_back(p->fTimeAtDetetector);
        for (const Ref<CS_People>& p : director->List(ListType::PASSPORT))
            if (p && p->bAtBooth && p->passportService == Passport()) served[1].push_back(p->fTimeAtBooth);
        return served;
    }
    /// Plays until both stations have served someone for `frames` frames (at most `seconds` of game
    /// time); the largest countdown seen at each.
    std::array<float, 2> PlayUntilEachServed(int frames, double seconds) {
        std::array<int, 2> seen{};
        std::array<float, 2> largest{-1.0f, -1.0f};
        for (int frame = 0; frame < seconds / kFrame; ++frame) {
            Engine::Application::Step(kFrame);
            const auto served = Served();
            for (std::size_t s = 0; s < served.size(); ++s) {
                if (served[s].empty()) continue;
                ++seen[s];
                largest[s] = std::max(largest[s], *std::max_element(served[s].begin(), served[s].end()));
            }
            if (std::all_of(seen.begin(), seen.end(), [frames](int n) { return n >= frames; })) break;
        }
        for (std::size_t s = 0; s < seen.size(); ++s) EXPECT_GE(seen[s], frames) << "station " << s << " served nobody";
        return largest;
    }
    void Raise(Template::IdleTemplateOpportunityManager::OpportunityRef reward, bool accepted) const {
        const auto opportunities = economy->OpportunityManager();
        if (accepted) opportunities->OnOfferActivated().Raise(reward);
        else opportunities->OnComplete().Raise(reward);
    }
};

TEST_F(StationSpeedUpAirportTest, ServiceTimesFollowTheRateTableAndARewardCutsEachStationToHalfASecond) {
    OpenEveryStation(1);
    // Rate levels 2, 1 and 3: the rate table's values are 0.9025, 0.95 and 0.8574.
    for (int i = 0; i < 2; ++i) Security()->UpgradeRate();
    Passport()->UpgradeRate();
    for (int i = 0; i < 3; ++i) Bus()->UpgradeRate();
    EXPECT_NEAR(Security()->fTimeAtMetalDetector, 3.0f * 0.9025f, 1e-5f);
    EXPECT_NEAR(Passport()->fTimeAtPassport, 3.0f * 0.95f, 1e-5f);
    EXPECT_NEAR(Bus()->fTimeAtBooth, 3.0f * 0.8574f, 1e-5f);
    const std::array<float, 2> serviceTime = {Security()->fTimeAtMetalDetector, Passport()->fTimeAtPassport};

    // Departing passengers through the detector and arriving ones through the booth.
    const std::array<float, 2> normal = PlayUntilEachServed(30, 300);
    for (std::size_t s = 0; s < normal.size(); ++s) {
        SCOPED_TRACE(s);
        // A passenger counts the lane's whole time down from its first frame at the service.
        EXPECT_LE(normal[s], serviceTime[s] + 1e-4f);
        EXPECT_GT(normal[s], serviceTime[s] - 2.0f * static_cast<float>(kFrame));
    }

    std::vector<Ref<Template::MetaDataStorageIdleRewardOpportunity>> rewards;
    for (const Type type : {Type::Security, Type::Passport, Type::Bus}) {
        rewards.push_back(Engine::DataObject::CreateInstance<Template::MetaDataStorageIdleRewardOpportunity>());
        rewards.back()->type = type;
        rewards.back()->multiplier = 3.0f;
        Raise(rewards.back(), true);
    }
    // The stages hand the switch to their passengers on the next frame.
    Engine::Application::Step(kFrame);
    Engine::Application::Step(kFrame);
    const std::array<float, 2> fast = PlayUntilEachServed(10, 300);
    for (std::size_t s = 0; s < fast.size(); ++s) {
        SCOPED_TRACE(s);
        EXPECT_LE(fast[s], CS_People::c_fSpeedTimer);
    }
    // The bus stage hands its switch to a passenger of the bus list the same way; the booth counts
    // down through the same cut as the others.
    const Ref<CS_People> rider = director->CreatePerson();
    ASSERT_TRUE(rider);
    director->AddToList(rider, ListType::BUS);
    director->BusStage();
    EXPECT_TRUE(rider->bSpeedUp);

    for (const auto& reward : rewards) Raise(reward, false);
    for (const char* key : {"PeopleInCheckIn", "PeopleAtPassPort", "PeopleAtBus"}) EXPECT_FALSE(economy->SpeedUp.at(key)) << key;
    director->BusStage();
    EXPECT_FALSE(rider->bSpeedUp);
}

struct AreaRow {
    const char* name;
    Game::Area area;
    /// Index into Particles(): BAGGAGE, then passport, security and bus lanes 0 to 2; -1 for none.
    int plays;
};

class StationUpgradeEffectAirportTest : public StationSpeedUpAirportTest, public ::testing::WithParamInterface<AreaRow> {
protected:
    std::vector<Ref<Engine::ParticleSystem>> Particles() const {
        std::vector<Ref<Engine::ParticleSystem>> all{director->carousel->CurrentUpgrade->UpgradeVFX};
        for (std::int32_t n = 0; n < 3; ++n) all.push_back(director->PassportSystem->GetPassport(n)->UpgradeParticles);
        for (std::int32_t n = 0; n < 3; ++n) all.push_back(director->CheckInSystem->GetLane(n)->UpgradeParticles);
        for (std::int32_t n = 0; n < 3; ++n) all.push_back(director->BusSystem->GetPassport(n)->UpgradeParticles);
        return all;
    }
};

TEST_P(StationUpgradeEffectAirportTest, PlaysTheBoughtAreasParticlesOnly) {
    OpenEveryStation(3);
    ASSERT_TRUE(director->carousel->CurrentUpgrade);
    const std::vector<Ref<Engine::ParticleSystem>> particles = Particles();
    for (const auto& system : particles) {
        ASSERT_TRUE(system);
        system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    director->Upgrade(GetParam().area);
    for (std::size_t i = 0; i < particles.size(); ++i) EXPECT_EQ(particles[i]->isPlaying(), static_cast<int>(i) == GetParam().plays) << i;
    // The capacity stage follows 0.1 s later, without anything failing.
    for (int frame = 0; frame < 6; ++frame) Engine::Application::Step(kFrame);
}

INSTANTIATE_TEST_SUITE_P(Table, StationUpgradeEffectAirportTest,
                         ::testing::Values(AreaRow{"baggage", Game::Area::BAGGAGE, 0}, AreaRow{"passport 1", Game::Area::PASSPORT1, 1},
                                           AreaRow{"passport 3", Game::Area::PASSPORT3, 3}, AreaRow{"security 1", Game::Area::SECURITY1, 4},
                                           AreaRow{"security 2", Game::Area::SECURITY2, 5}, AreaRow{"bus 1", Game::Area::BUS1, 7},
                                           AreaRow{"bus 3", Game::Area::BUS3, 9}, AreaRow{"none", Game::Area::NONE, -1},
                                           AreaRow{"outside the areas", static_cast<Game::Area>(42), -1}),
                         TestSupport::RowName{});

} // namespace
