// The level-based flavour's start-up through its test game: the main menu before the scene's
// assets, the panels loaded with them, the load-actions routine ending in SetupScene, and the main
// menu closed and reloaded as a submenu.

#include <gtest/gtest.h>

#include <algorithm>

#include "LevelGameFixture.h"

namespace {

using namespace LevelTesting;
using MenuState = Manager::MenuState;

// Matches a whole entry and ignores position and repeats. A test that cares about order compares
// the entire log instead, as the next one does.
bool Logged(const std::string& entry) { return std::find(Play::log.begin(), Play::log.end(), entry) != Play::log.end(); }

TEST_F(LevelGameFixture, WithoutAnAdvertServiceTheMainMenuComesFirstAndTheSceneIsSetUpWithoutConsent) {
    LevelTestGame& game = StartToScene();
    // Equality with the full list pins both the order of the four steps and the absence of any
    // further entry, such as one for consent.
    EXPECT_EQ(Play::log, (Strings{"main menu", "load assets", "load assets after scene", "setup scene"}));
    ASSERT_TRUE(game.OpenMainMenu());
    EXPECT_EQ(game.OpenMainMenu()->Name(), "uiscene_main_menu");
    EXPECT_EQ(game.OpenMainMenu()->State(), MenuState::FirstLaunch) << "no high score yet";
    ASSERT_TRUE(game.LoadedBusyPanel());
    EXPECT_FALSE(game.Busy()) << "the busy overlay starts hidden";
    EXPECT_FALSE(game.LoadedBonusPanel()) << "bonuses are not allowed";
    EXPECT_FALSE(game.ShowingGdpr());
    EXPECT_FALSE(initialiser->LogoSplash()) << "the splash goes before SetupScene";
    EXPECT_TRUE(game.UiConfiguration()) << "configuration/archetype_ui_configuration";
    EXPECT_EQ(game.GameState(), Manager::State::Reset);
}

TEST_F(LevelGameFixture, AStoredHighScoreMakesTheLaunchStateLaunch) {
    LevelTestGame& game = StartToScene();
    EXPECT_EQ(game.LaunchState(), MenuState::FirstLaunch);
    Save().SetInt(Manager::HighScoreKey, 12);
    // LaunchState reflects the saved score as soon as the key is written. The menu is checked
    // after a second Startup and two frames, the step that hands the new state to it.
    EXPECT_EQ(game.LaunchState(), MenuState::Launch);
    game.Startup(nullptr);
    Frames(2);
    ASSERT_TRUE(game.OpenMainMenu());
    EXPECT_EQ(game.OpenMainMenu()->State(), MenuState::Launch) << "the recycled menu takes the new state";
}

TEST_F(LevelGameFixture, BonusesAllowedWithAnAdvertServiceLoadTheHiddenBonusPanel) {
    // Both switches are set before StartToScene, because the panels are loaded during start-up and
    // a later change would miss that decision.
    Play::allowBonus = true;
    script->serviceAvailable = true;
    LevelTestGame& game = StartToScene();
    ASSERT_TRUE(game.LoadedBonusPanel());
    EXPECT_FALSE(game.LoadedBonusPanel()->Visible());
    EXPECT_TRUE(Logged("setup scene"));
}

TEST_F(LevelGameFixture, TheBusyOverlayShowsAndHides) {
    LevelTestGame& game = StartToScene();
    game.SetBusy(true);
    EXPECT_TRUE(game.Busy());
    // The canvas flag is the inverse of the busy state: busy means disabled is false, idle means
    // it is true.
    EXPECT_FALSE(game.LoadedBusyPanel()->PanelData->rootCanvas->disabled.Value());
    game.SetBusy(false);
    EXPECT_FALSE(game.Busy());
    EXPECT_TRUE(game.LoadedBusyPanel()->PanelData->rootCanvas->disabled.Value());
}

TEST_F(LevelGameFixture, ASubmenuTakesOnePauseAndTheMenuLoadedAgainAsASubmenuReleasesIt) {
    LevelTestGame& game = StartToScene();
    // Closing for a submenu returns the state of the closed menu and takes one pause (count 0 to
    // 1). With no menu open the call returns nullopt and leaves the count alone, so repeated calls
    // cannot pile up pauses.
    EXPECT_EQ(game.CloseMainMenu(true), MenuState::FirstLaunch);
    EXPECT_FALSE(game.OpenMainMenu());
    EXPECT_EQ(game.InactivePauseCount(), 1);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "paused";
    EXPECT_EQ(game.CloseMainMenu(true), std::nullopt) << "no menu open";
    EXPECT_EQ(game.InactivePauseCount(), 1) << "and no second pause";

    // The second argument marks a return from a submenu, which gives back the pause taken by
    // CloseMainMenu(true): count 1 to 0, time scale 0 to 1.
    game.LoadMainMenu(MenuState::FirstLaunch, true, nullptr);
    Frames(2);
    EXPECT_TRUE(game.OpenMainMenu());
    EXPECT_EQ(game.InactivePauseCount(), 0);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);

    // The menu reloaded as a submenu once more releases nothing it did not take.
    game.LoadMainMenu(MenuState::FirstLaunch, true, nullptr);
    Frames(2);
    EXPECT_EQ(game.InactivePauseCount(), 0);
    // Had the extra reload pushed the count to -1, this pause would merely bring it back to 0 and
    // time would keep running.
    game.PauseGame(true);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "a pause still stops time";
    game.PauseGame(false);
}

TEST_F(LevelGameFixture, ReleasingAPauseThatWasNeverTakenLeavesTheCountersAtZero) {
    LevelTestGame& game = StartToScene();
    // Releases without a matching pause must stop at zero. Otherwise the single PauseGame(true)
    // below would be used up by the deficit and the game would not count as paused.
    game.PauseGame(false);
    game.ApplicationPause(false);
    EXPECT_EQ(game.InactivePauseCount(), 0);
    EXPECT_EQ(game.ActivePauseCount(), 0);
    game.PauseGame(true);
    EXPECT_TRUE(game.PausedInactive());
    game.PauseGame(false);
    EXPECT_FALSE(game.PausedInactive());
}

TEST_F(LevelGameFixture, TouchesOverTheOpenMainMenuCountAsOverTheUi) {
    LevelTestGame& game = StartToScene();
    const Engine::Vector2 centre(540.0f, 960.0f);
    // Compares the two queries rather than expecting true, so the test holds whether or not the
    // menu covers this point.
    EXPECT_EQ(game.IsTouchOverUi(centre), game.IsTouchOverMainMenu(centre));
    game.CloseMainMenu(false);
    EXPECT_FALSE(game.IsTouchOverUi(centre)) << "no panel open";
}

} // namespace
