// The director over the committed airport scene, started as the executable starts it: planes come
// to the gate, board, take off and land again, and boarding passengers earn soft currency.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/LogType.h"
#include "engine/log/Logger.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/EngineError.h"
#include "engine/scene/SceneRegistry.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "framework/services/locale/Locale.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/stations/CS_CheckIn.h"
#include "game/simulation/stations/CS_Plane.h"
#include "game/simulation/stations/CheckInService.h"
#include "support/LoggerStateGuard.h"
#include "support/RecordingLogHandler.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"
#include "game/simulation/AirportGameFixture.h"
#include "template/idle/BaseTemplateInitialiser.h"

namespace {

// Plays the airport scene for 150 simulated seconds and checks that its parts keep each other
// going. Once the director is up and the first check-in path has been opened, the loop only steps
// frames and watches the plane and the boarding flag. Errors that were logged or recorded by the
// engine on the way make the test fail at the end.
class CS_GamemanagerAirportTest : public AirportSceneTesting::AirportGameFixture {};

TEST_F(CS_GamemanagerAirportTest, PlanesBoardTakeOffAndComeBackAndBoardingEarnsCurrency) {
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    Engine::SceneRegistry::LoadSceneAsync("Game");
    Engine::Ref<Game::CS_Gamemanager> director;
    for (int frame = 0; frame < 600 && !(director && director->isActiveAndEnabled()); ++frame) {
        Engine::Application::Step(1.0 / 30.0);
        director = Game::CS_Gamemanager::Instance();
    }
    ASSERT_TRUE(director && director->isActiveAndEnabled());
    // The save entry is written before CheckOnUnlock runs, so that the check can find it.
    director->SaveGameManager().SetInt("InputUnlocked00", 1);
    director->CheckInSystem->CheckInPaths.front()->CheckOnUnlock();
    Engine::Logger::Default().SetLogEnabled(true);

    const Engine::Ref<Game::IdleGameManager> economy = director->GetIdleManager();
    const double startCurrency = economy->Currency();
    int takeOffs = 0;
    int boardingFrames = 0;
    bool wasTakingOff = false;
    for (int frame = 0; frame < 150 * 30; ++frame) {
        Engine::Application::Step(1.0 / 30.0);
        const bool takingOff = director->plane->TakingOff();
        // Counts only the frame in which a take-off begins, however many frames it lasts. Two of
        // them show that the plane came back in between.
        if (takingOff && !wasTakingOff) ++takeOffs;
        wasTakingOff = takingOff;
        if (director->bCanBoard) ++boardingFrames;
    }
    EXPECT_GE(takeOffs, 2);
    EXPECT_GT(boardingFrames, 0);
    EXPECT_GT(economy->Currency(), startCurrency);

    std::vector<std::string> errors;
    for (const auto& entry : log.Entries())
        if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception || entry.type == Engine::LogType::Assert)
            errors.push_back(entry.text);
    // The engine keeps its own list of errors besides the log, so both are gathered.
    for (const Engine::EngineError& error : Engine::Application::Errors()) errors.push_back(error.step + ": " + error.message);
    // Comparing with an empty list, instead of asking whether it is empty, prints the error texts
    // when the test fails.
    EXPECT_EQ(errors, std::vector<std::string>{});
}

} // namespace
