// The committed airport scene, run as the executable runs it: the game scene's initialiser starts
// the economy, which finds the director in the airport scene and initialises it; then a minute of
// game time passes. Nothing may be logged as an error or an exception, nothing may escape a step, and
// passengers must spawn, queue at security and reach the gate.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/LogType.h"
#include "engine/log/Logger.h"
#include "engine/object/Object.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/EngineError.h"
#include "engine/scene/SceneRegistry.h"
#include "framework/services/locale/Locale.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/stations/CS_CheckIn.h"
#include "game/simulation/stations/CS_PassportOffice.h"
#include "game/simulation/stations/CheckInService.h"
#include "game/simulation/stations/PassportPaths.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "support/LoggerStateGuard.h"
#include "support/RecordingLogHandler.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"
#include "game/simulation/AirportGameFixture.h"
#include "template/idle/BaseTemplateInitialiser.h"

namespace {

class AirportSceneRun : public AirportSceneTesting::AirportGameFixture {};

TEST_F(AirportSceneRun, AMinuteOfTheAirportRunsWithoutErrors) {
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    Engine::SceneRegistry::LoadSceneAsync("Game");
    Engine::Ref<Game::CS_Gamemanager> director;
    for (int frame = 0; frame < 600 && !(director && director->isActiveAndEnabled()); ++frame) {
        Engine::Application::Step(1.0 / 30.0);
        Engine::Logger::Default().SetLogEnabled(true);
        director = Game::CS_Gamemanager::Instance();
    }
    const auto logged = [&log] {
        std::string text;
        for (std::int32_t i = 0; i < Engine::SceneRegistry::sceneCount(); ++i) {
            const Engine::Scene scene = Engine::SceneRegistry::GetSceneAt(i);
            text += "scene " + scene.name() + ":";
            for (const auto& root : scene.GetRootSceneObjects()) text += " " + root->name();
            text += "\n";
        }
        for (const std::string& line : log.Texts()) text += line + "\n";
        for (const Engine::EngineError& error : Engine::Application::Errors()) text += error.step + ": " + error.message + "\n";
        return text;
    };
    ASSERT_TRUE(director) << "the airport scene holds the director; logged:\n" << logged();
    ASSERT_TRUE(director->isActiveAndEnabled()) << "the economy initialised it; logged:\n" << logged();

    // The first lanes' tap areas, preset unlocked in the scene, open them on the first run.
    ASSERT_EQ(director->iCheckInPathsAvailable, 1);
    ASSERT_EQ(director->iPassportPathsAvailable, 1);

    // The game switches the engine's log off at start; errors of the run must still be seen.
    Engine::Logger::Default().SetLogEnabled(true);
    const auto count = [&director](Game::ListType type) { return director->iListCount[static_cast<std::size_t>(type)]; };
    int mostQueued = 0;
    int mostInHall = 0;
    // Planes board and leave, so the gate's queue does not pile up: count who ever reached it.
    std::vector<Engine::Ref<Game::CS_People>> reachedGate;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        Engine::Application::Step(1.0 / 30.0);
        mostQueued = std::max(mostQueued, count(Game::ListType::CHECKIN));
        mostInHall = std::max(mostInHall, count(Game::ListType::WAITING));
        for (const Game::ListType type : {Game::ListType::DEPARTURE, Game::ListType::TOPLANE})
            for (const Engine::Ref<Game::CS_People>& person : director->List(type))
                if (std::find(reachedGate.begin(), reachedGate.end(), person) == reachedGate.end()) reachedGate.push_back(person);
    }
    ASSERT_TRUE(Game::CS_Gamemanager::Instance());
    EXPECT_GT(mostQueued, 0) << "departing passengers reach security";
    EXPECT_GT(mostInHall, 0) << "the opening scene puts passengers into the hall";
    EXPECT_GT(reachedGate.size(), 4u) << "passengers pass security and reach the gate after the opening scene's four";
    EXPECT_LE(count(Game::ListType::WAITING), Game::CS_Gamemanager::c_iMaxPeopleWaiting);

    std::vector<std::string> errors;
    for (const auto& entry : log.Entries())
        if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception || entry.type == Engine::LogType::Assert)
            errors.push_back(entry.text);
    for (const Engine::EngineError& error : Engine::Application::Errors()) errors.push_back(error.step + ": " + error.message);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

} // namespace
