// The game's scaffolds: the game scene's initialiser brings the airport's economy manager, and the
// managers of the template flavours the game does not run refuse every hook with their messages.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/lang/Exception.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/runtime/Application.h"
#include "framework/services/locale/Locale.h"
#include "game/scaffolds/GameIdleTemplateInitialiser.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManager.h"
#include "game/scaffolds/GameManager.h"
#include "game/scaffolds/StandaloneGameManager.h"
#include "support/ExpectThrow.h"
#include "support/ParamName.h"
#include "support/LoggerStateGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"

namespace {

/// The game's first scene, loaded as the executable loads it, over a preference store of its own.
class GameSceneStart : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse after TearDown, so the engine
    // exists before the logger guard and the folder and outlives both.
    Engine::TestEngine engine;
    TestSupport::LoggerStateGuard loggerState;
    TestSupport::TemporaryFolder folder;
    // Only a reference: the store belongs to the process and outlasts the test, which is why SetUp
    // points it at the temporary folder and TearDown empties it.
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();

    // The process state is reset before the store opens, so nothing from an earlier test reaches
    // the scene. If the store fails to open, the ASSERT ends SetUp, gtest skips the test body, and
    // TearDown still runs.
    void SetUp() override {
        Template::BaseTemplateInitialiser::ResetProcessForTesting(false);
        Kestrune::Locale::SetLanguage("en");
        store.Open(folder.Path());
        ASSERT_TRUE(store.IsOpen());
        // Marks the run as a later session of the install, so the scene starts without the
        // first-run wait. It has to be written before the scene loads.
        store.SetInt(Template::BaseTemplateInitialiser::LaunchedKey, 1);
    }
    void TearDown() override {
        // Errors the engine collected while stepping would not fail a test by themselves, so each
        // becomes a failure here, before the application is reset.
        for (const Engine::EngineError& error : Engine::Application::Errors()) ADD_FAILURE() << error.step << ": " << error.message;
        Engine::Application::Reset();
        Template::BaseTemplateInitialiser::ResetProcessForTesting(false);
        store.DeleteAll();
    }
    /// The game initialiser other than `other` once its manager has set up the airport; empty after 900 frames.
    static Engine::Ref<Game::GameIdleTemplateInitialiser> StartedBesides(const Engine::Ref<Game::GameIdleTemplateInitialiser>& other) {
        // 900 steps of 1/60 s are 15 seconds of game time. The limit turns a scene that never gets
        // ready into a failed assertion instead of an endless loop.
        for (int frame = 0; frame < 900; ++frame) {
            Engine::Application::Step(1.0 / 60.0);
            for (const auto& initialiser : Engine::Object::FindObjectsOfType<Game::GameIdleTemplateInitialiser>(true)) {
                // With an empty `other` nothing is skipped, so the first start accepts any
                // initialiser. After a restart this keeps the previous scene's initialiser from
                // being taken for the new one.
                if (initialiser == other) continue;
                // Director and manager are fetched anew on each pass because either may still be
                // missing in early frames. The condition below tests both before using them, and
                // its final comparison rejects a director that holds some other manager.
                const auto director = Game::CS_Gamemanager::Instance();
                const auto manager = initialiser->GameManager().As<Game::IdleGameManager>();
                // Set up: the tables are built in the same step that hands the manager over.
                if (manager && manager->CountriesAndPlanesAvailable() && director && director->GetIdleManager() == manager) return initialiser;
            }
        }
        // An empty result means the frames ran out; both callers assert on it, so the failure is
        // reported in the test itself.
        return {};
    }
};

TEST_F(GameSceneStart, TheAirportsEconomyManagerBindsTheSceneAndARestartKeepsTheSave) {
    // The load is asynchronous, and it is the frames stepped in StartedBesides that bring the
    // scene up, so nothing can be looked up directly after this line.
    Engine::SceneRegistry::LoadSceneAsync("Game");
    const auto first = StartedBesides({});
    ASSERT_TRUE(first) << "the game scene's initialiser hands its economy manager to the airport director";
    // This reference is kept across the restart on purpose: the check after it needs a handle on
    // the old scene's manager.
    const Engine::Ref<Game::IdleGameManager> manager = first->GameManager().As<Game::IdleGameManager>();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->OpportunityManager());
    EXPECT_TRUE(manager->CountriesAndPlanesAvailable());
    const auto save = first->TemplateSaveGameManager();
    // Written without any explicit save, so finding the value again after the restart shows that
    // the in-memory save data was carried over.
    save->SetString("Unsaved", "kept in memory");

    first->Restart();
    const auto second = StartedBesides(first);
    ASSERT_TRUE(second);
    // The reference itself is const and was never reassigned, so it tests false because the object
    // behind it is gone, not because it was cleared.
    EXPECT_FALSE(manager) << "the economy manager of the scene left is shut down";
    EXPECT_EQ(second->TemplateSaveGameManager(), save);
    EXPECT_EQ(save->GetString("Unsaved"), "kept in memory");
    EXPECT_TRUE(second->GameManager().As<Game::IdleGameManager>());
}

// Here the expected text is part of the row, since each hook refuses with a message of its own.
struct StubRow {
    const char* name;
    std::function<void(Game::GameManager&)> call;
    const char* message;
};

class GameManagerStubs : public ::testing::TestWithParam<StubRow> {
protected:
    Engine::TestEngine engine;
};

TEST_P(GameManagerStubs, RefuseWithTheirMessage) {
    const StubRow& row = GetParam();
    const Engine::Ref<Game::GameManager> manager = Engine::SceneObject::Create("Level game")->AddComponent<Game::GameManager>();
    TestSupport::ExpectThrows<Engine::NotImplementedException>([&] { row.call(*manager); }, row.message);
}

using StopReason = Template::TemplateGameManager::StopGameReason;
using StartReason = Template::TemplateGameManager::StartGameReason;

// Null and arbitrary arguments are enough, as a row checks only the refusal. StopGame is left out
// because what it throws depends on the game state; it has its own test below.
INSTANTIATE_TEST_SUITE_P(
    Table, GameManagerStubs,
    ::testing::Values(
        StubRow{"load assets", [](Game::GameManager& m) { m.LoadAssets(nullptr); }, "Load assets here that do not depend on what's in the scene"},
        StubRow{"load assets after scene", [](Game::GameManager& m) { m.LoadAssetsAfterScene(nullptr, nullptr); },
                "Load assets here that depend on what's in the scene"},
        StubRow{"setup scene", [](Game::GameManager& m) { m.SetupScene(nullptr); },
                "Set up any objects in the scene here before the game is ready to start rendering"},
        StubRow{"start game", [](Game::GameManager& m) { m.StartGame(StartReason::NewGame); }, "Start playing the game (interactive)"},
        StubRow{"reset game", [](Game::GameManager& m) { m.ResetGame(StopReason::Failed); }, "Reset the state of the game back to the start"},
        StubRow{"continue allowed", [](Game::GameManager& m) { static_cast<void>(m.ContinueGameAllowed()); },
                "Return 'true' if the game is allowed to show the continue button"},
        StubRow{"extra life", [](Game::GameManager& m) { m.AddExtraLife(); }, "Add an extra life to the game here"}),
    TestSupport::RowName{});

// The same StopGame call is made twice and the exception type tells how far it got:
// InvalidOperationException from the state check while the new manager is still in Reset, then
// NotImplementedException from the reset hook once the state is Started.
TEST(GameManagerStop, RunsTheFlavoursStopStepFirst) {
    Engine::TestEngine engine;
    const Engine::Ref<Game::GameManager> manager = Engine::SceneObject::Create("Level game")->AddComponent<Game::GameManager>();
    // No game runs, so the flavour's own step refuses before the stub is reached.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { manager->StopGame(StopReason::Failed, "fell"); },
                                                                 "Game cannot be stopped in the: Reset: state");
    // A running game gets through the flavour's bookkeeping to the game's reset hook, which refuses.
    manager->SetGameState(Template::TemplateGameManager::State::Started);
    TestSupport::ExpectThrows<Engine::NotImplementedException>([&] { manager->StopGame(StopReason::Failed, "fell"); },
                                                               "Reset the state of the game back to the start");
    // The state has already gone back to Reset although the call threw, so the flavour changes it
    // before it calls the hook.
    EXPECT_EQ(manager->GameState(), Template::TemplateGameManager::State::Reset);
}

TEST(StandaloneGameManager, SoundSettingRefusesBothWays) {
    Engine::TestEngine engine;
    const Engine::Ref<Game::StandaloneGameManager> manager =
        Engine::SceneObject::Create("Standalone game")->AddComponent<Game::StandaloneGameManager>();
    // Getter and setter need separate checks, because the first exception would end a shared
    // lambda before the second call.
    TestSupport::ExpectThrows<Engine::NotImplementedException>([&] { static_cast<void>(manager->SoundEnabled()); },
                                                               "The method or operation is not implemented.");
    TestSupport::ExpectThrows<Engine::NotImplementedException>([&] { manager->SetSoundEnabled(true); },
                                                               "The method or operation is not implemented.");
}

} // namespace
