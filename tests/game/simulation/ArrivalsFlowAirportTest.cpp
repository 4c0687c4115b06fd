// The arrivals' side of the committed airport, started as the executable starts it, at a level past
// both sections with the camera's scripted move opening them: arriving passengers go through the
// passport booth, pick their bags up at the carousel on contact and ride the bus, and none waits at
// the carousel or in the bus queue for ever.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "engine/runtime/Application.h"
#include "engine/scene/SceneRegistry.h"
#include "game/simulation/AirportGameFixture.h"
#include "game/simulation/CS_Cam.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/IdleGameManager.h"

namespace {

using Engine::Ref;
using Game::CS_Gamemanager;
using Game::ListType;

class ArrivalsFlowAirportTest : public AirportSceneTesting::AirportGameFixture {
protected:
    static void PlaySeconds(int seconds) {
        for (int frame = 0; frame < seconds * 30; ++frame) Engine::Application::Step(1.0 / 30.0);
    }
};

TEST_F(ArrivalsFlowAirportTest, ArrivalsPassTheBoothPickTheirBagsUpAndRideTheBus) {
    Engine::SceneRegistry::LoadSceneAsync("Game");
    Ref<CS_Gamemanager> director;
    for (int frame = 0; frame < 900 && !(director && director->isActiveAndEnabled()); ++frame) {
        Engine::Application::Step(1.0 / 30.0);
        director = CS_Gamemanager::Instance();
    }
    ASSERT_TRUE(director && director->isActiveAndEnabled());
    Engine::Application::Step(1.0 / 30.0);
    ASSERT_GE(director->iBusPathAvailable, 1) << "the first bus lane opens through its preset tap area";
    director->GetIdleManager()->SetLevel(10);
    const Ref<Game::CS_Cam> camera = director->CamController();
    ASSERT_TRUE(camera);
    camera->MoveCamToLeft();
    for (int frame = 0; frame < 60 * 30 && !director->BusSectionUnlocked(); ++frame) Engine::Application::Step(1.0 / 30.0);
    ASSERT_TRUE(director->LeftSectionUnlocked());
    ASSERT_TRUE(director->BusSectionUnlocked()) << "the move goes on to the bus section, which opens on the way";

    // Seconds each passenger has been waiting at the carousel or in the bus queue, by instance.
    std::map<std::int32_t, int> waiting;
    int longest = 0;
    const auto watch = [&](int second) {
        std::map<std::int32_t, int> now;
        for (const ListType type : {ListType::CAROUSEL, ListType::BUS})
            for (const Ref<Game::CS_People>& p : director->List(type))
                if (p) {
                    const auto found = waiting.find(p->GetInstanceID());
                    now[p->GetInstanceID()] = found != waiting.end() ? found->second : second;
                    longest = std::max(longest, second - now[p->GetInstanceID()]);
                }
        waiting = std::move(now);
    };
    const CS_Gamemanager::RunTally start = director->GetRunTally();
    CS_Gamemanager::RunTally half;
    for (int second = 0; second < 240; ++second) {
        PlaySeconds(1);
        watch(second);
        if (second == 119) half = director->GetRunTally();
    }
    const CS_Gamemanager::RunTally& end = director->GetRunTally();
    EXPECT_GT(half.passport, start.passport) << "through a passport booth";
    EXPECT_GT(half.carousel, start.carousel) << "bags picked up at the carousel";
    // The flow goes on, rather than stopping once the first stage fills.
    EXPECT_GT(end.passport, half.passport);
    EXPECT_GT(end.carousel, half.carousel);
    EXPECT_GT(end.bus, half.bus) << "seated in a bus in the second half";
    EXPECT_GE(end.bus, 2);
    EXPECT_LE(end.bus - start.bus, end.carousel - start.carousel) << "only passengers with their bags ride the bus";
    EXPECT_LT(longest, 120) << "a passenger waited " << longest << " s at the carousel or for the bus";
}

} // namespace
