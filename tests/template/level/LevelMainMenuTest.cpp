// The level-based flavour's main menu through its test game: the start button and logo per menu
// state, the banner selector, the store buttons with their badges and bounces and the way into the
// store and back, the reward button, the settings sub-menu with its pause and its buttons, and a
// recycled panel keeping its bindings.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "LevelGameFixture.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Vibrator.h"
#include "framework/services/device/HapticFeedback.h"
#include "framework/services/localisation/LocalisationString.h"
#include "support/ExpectThrow.h"
#include "support/RecordingLogHandler.h"
#include "template/level/TemplateGameManagerStore.h"

namespace {

using namespace LevelTesting;
using MenuState = Manager::MenuState;
using ButtonId = Manager::MainMenuPanel::ButtonId;
using Availability = Manager::SettingsAvailability;
using Bounce = Template::UiDataStorageNodeBounce::Animation;
using ProductClass = StoreTesting::ProductClass;
using BannerSetting = Template::RuntimeConfiguration::BannerSetting;

// Matches a whole entry, not a part of one, so the text passed in must be exactly what the test
// game wrote. Entries pile up until a test clears the log, so a check for an absent entry depends
// on where the last clear was.
bool Logged(const std::string& entry) { return std::find(Play::log.begin(), Play::log.end(), entry) != Play::log.end(); }

class LevelMainMenu : public LevelGameFixture {
protected:
    void SetUp() override {
        LevelGameFixture::SetUp();
        Engine::Vibrator::ResetToDefaults();
    }
    // Screen, Vibrator and the haptic flag are process-wide and would outlive the test that
    // changed them: a landscape resolution or switched-off haptics would otherwise reach the next
    // test. They are put back before the base fixture takes its own parts down.
    void TearDown() override {
        Engine::Screen::ResetToDefaults();
        Engine::Vibrator::ResetToDefaults();
        Kestrune::HapticFeedback::enabled = true;
        LevelGameFixture::TearDown();
    }
    /// A store with two affordable Basic products and one Environment product (currency 250, cost 100).
    static void BasicAndEnvironmentStore() {
        // Both hooks have to be set before StartToScene, because the store is built and filled
        // during the start. With 250 to spend at 100 each, two purchases are covered, so the Basic
        // badge can reach 2 and the Environment badge 1.
        Play::withStore = true;
        Play::configureStore = [](StoreTesting::TestStore& store) {
            store.rows = {{"b1", ProductClass::Basic}, {"b2", ProductClass::Basic}, {"e1", ProductClass::Environment}};
        };
    }
    /// A press, then a frame: a button takes one single-touch press a frame.
    static void Press(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton>& button) {
        button->OnPressed(nullptr);
        Frames();
    }
    // Null while no menu is open, which is what tests rely on when they check that something
    // closed it.
    std::shared_ptr<Manager::MainMenuPanel> Menu() const { return Game().OpenMainMenu(); }
    // Dereferences the open menu without a check, so it may only be called while one is open. A
    // test that goes on looking at the nodes after closing the menu takes the reference first; the
    // panel is recycled and its nodes stay readable.
    Template::UiDataPanelMainMenu& Nodes() const { return *Menu()->PanelData; }
    bool Flag(ButtonId flag) const { return Nodes().navigationButtonMask->HasState(flag); }
    static bool On(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorToggle>& toggle) { return toggle->CurrentBooleanState(); }
    /// Loads the main menu again (the panel is recycled) and waits for its set-up.
    void Reload(MenuState state) {
        // The second argument is false for a plain load; true marks a return from a submenu and
        // also releases that submenu's pause. The set-up is not finished when the call returns, so
        // two frames run before the panel is looked at.
        Game().LoadMainMenu(state, false, nullptr);
        Frames(2);
        ASSERT_TRUE(Menu());
    }
    // The live configuration of the running game, so StartToScene has to come first. The menu
    // reads it during set-up, and a change made here shows after the next Reload. Settings needed
    // by the very first menu go through Play::configureSettings instead.
    Template::GameSettingsConfiguration& Settings() const { return *Game().RuntimeConfiguration()->gameSettings; }
    static std::string Key(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeText>& text) {
        // Assigned is asked before Value, and a null string is caught as well. A node without a
        // text gives "(none)", so a comparison fails with a readable message rather than by
        // dereferencing nothing.
        return text->text.Assigned() && text->text.Value() ? text->text.Value()->Key() : std::string("(none)");
    }
};

// ---- Start button, logo, banner ----

struct StateRow {
    // Becomes the suffix of the generated test name, so it must be unique among the rows and made
    // of letters, digits or underscores.
    const char* name;
    MenuState state;
    // A plain function pointer: the lambdas in the rows convert to it only as long as they capture
    // nothing.
    void (*configure)(Template::GameSettingsConfiguration&);
    bool startShown;
    bool logoShown;
};

class LevelMainMenuStates : public LevelMainMenu, public ::testing::WithParamInterface<StateRow> {};

TEST_P(LevelMainMenuStates, StartButtonAndLogoFollowTheStateAndTheSettings) {
    const StateRow& row = GetParam();
    StartToScene();
    // Runs after the start and before the reload. Earlier there is no running game to configure,
    // and later the set-up would already have read the old settings.
    row.configure(Settings());
    Reload(row.state);
    EXPECT_EQ(Nodes().stateSelector->CurrentState(), row.state);
    EXPECT_EQ(On(Nodes().startButtonSelector), row.startShown);
    // The node stores "disabled", the opposite of the row's logoShown, hence the negation below.
    // Assigned is required first so that a logo the set-up never touched fails here and does not
    // pass on a default value.
    ASSERT_TRUE(Nodes().logo->disabled.Assigned());
    EXPECT_EQ(!Nodes().logo->disabled.Value(), row.logoShown);
}

// Read the rows in pairs. autoStartGame hides the start button in FirstLaunch but not in
// NewRecord, while autoRestartGame hides it after a game, in NoRecord. disableLogoAfterPlay
// removes the logo in NewRecord but not in Launch. LevelComplete shows neither with the settings
// untouched. A new setting needs a row for a state it affects and one for a state it must leave
// alone.
INSTANTIATE_TEST_SUITE_P(
    Rows, LevelMainMenuStates,
    ::testing::Values(StateRow{"FirstLaunch", MenuState::FirstLaunch, [](Template::GameSettingsConfiguration&) {}, true, true},
                      StateRow{"LevelComplete", MenuState::LevelComplete, [](Template::GameSettingsConfiguration&) {}, false, false},
                      StateRow{"FirstLaunchAutoStart", MenuState::FirstLaunch, [](Template::GameSettingsConfiguration& s) { s.autoStartGame = true; },
                               false, true},
                      StateRow{"NewRecordAutoStart", MenuState::NewRecord, [](Template::GameSettingsConfiguration& s) { s.autoStartGame = true; },
                               true, true},
                      StateRow{"NoRecordAutoRestart", MenuState::NoRecord, [](Template::GameSettingsConfiguration& s) { s.autoRestartGame = true; },
                               false, true},
                      StateRow{"NewRecordLogoAfterPlayDisabled", MenuState::NewRecord,
                               [](Template::GameSettingsConfiguration& s) { s.disableLogoAfterPlay = true; }, true, false},
                      StateRow{"LaunchLogoAfterPlayDisabled", MenuState::Launch,
                               [](Template::GameSettingsConfiguration& s) { s.disableLogoAfterPlay = true; }, true, true},
                      StateRow{"NeverDisplayLogo", MenuState::FirstLaunch, [](Template::GameSettingsConfiguration& s) { s.neverDisplayLogo = true; },
                               true, false},
                      StateRow{"FirstSessionOnlyLogoInALaterSession", MenuState::FirstLaunch,
                               [](Template::GameSettingsConfiguration& s) { s.firstSessionOnlyLogo = true; }, true, false}),
    [](const ::testing::TestParamInfo<StateRow>& info) { return std::string(info.param.name); });

TEST_F(LevelMainMenu, WithLogosDisabledAfterPlayTheLaunchStatesLeaveTheLogoAsItWas) {
    StartToScene();
    Settings().disableLogoAfterPlay = true;
    Reload(MenuState::NoRecord);
    EXPECT_TRUE(Nodes().logo->disabled.Value());
    // In this configuration the launch states write nothing to the logo node, so the result
    // depends on the menu before. Here NoRecord has just hidden the logo and it stays hidden; in
    // the Launch row of the table above no after-play menu came first, and it is still shown.
    Reload(MenuState::Launch);
    EXPECT_TRUE(Nodes().logo->disabled.Value()) << "unchanged";
}

TEST_F(LevelMainMenu, TheBannerSelectorShowsTheMenuBannerSettingOnlyInPortrait) {
    StartToScene();
    Game().RuntimeConfiguration()->menuBannerSetting = BannerSetting::Top;
    Reload(MenuState::Launch);
    EXPECT_EQ(Nodes().bannerSelector->CurrentState(), BannerSetting::Top);
    // The setting is still Top, so only the orientation can turn the selector to Default. 1920 by
    // 1080 is wider than high, and the reload is needed for the menu to look at the screen again.
    Engine::Screen::SetResolution(1920, 1080);
    Reload(MenuState::Launch);
    EXPECT_EQ(Nodes().bannerSelector->CurrentState(), BannerSetting::Default) << "landscape";
}

TEST_F(LevelMainMenu, ScoresAndTheScoreSelectorAreRefreshedAtEverySetUp) {
    LevelTestGame& game = StartToScene();
    // A first game ending at 40 is both the best and the latest score, so both nodes must read 40
    // after the next set-up.
    PlayTo(game, 40);
    game.StopGame(Manager::StopGameReason::Failed, "fell");
    Reload(MenuState::NewRecord);
    EXPECT_EQ(Nodes().highScore->Number(), 40.0);
    EXPECT_EQ(Nodes().previousScore->Number(), 40.0);
    EXPECT_TRUE(On(Nodes().scoreSelector));
    // Changed while a menu is open, then applied by loading the menu once more. The selector was
    // on a moment ago, so finding it off shows that a recycled panel gets a fresh value and does
    // not keep the old one.
    Settings().disableScoreDisplay = true;
    Reload(MenuState::NoRecord);
    EXPECT_FALSE(On(Nodes().scoreSelector));
}

// ---- Start ----

TEST_F(LevelMainMenu, StartClosesTheMenuAndStartsANewGame) {
    LevelTestGame& game = StartToScene();
    // Pressed without running a frame: closing the menu and starting the game both have to happen
    // inside the press itself.
    Nodes().startButton->OnPressed(nullptr);
    EXPECT_FALSE(game.OpenMainMenu());
    EXPECT_EQ(game.GameState(), Manager::State::Started);
    EXPECT_TRUE(Logged("start 0"));
}

TEST_F(LevelMainMenu, StartDuringAGameClosesTheMenuAndIsRefused) {
    LevelTestGame& game = StartToScene();
    // Held by the test so that StartPressed can be called on this panel later, whether or not the
    // game still reports it as open.
    const std::shared_ptr<Manager::MainMenuPanel> menu = Menu();
    game.HandleStartGame(Manager::StartGameReason::NewGame);
    // Drops the entries of the regular start, so the later check for "start 0" sees only what the
    // refused attempts add.
    Play::log.clear();
    // Calling the handler directly lets the exception through to the caller. The menu must be gone
    // all the same, which fixes the order inside the handler: close first, then try to start.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { menu->StartPressed(); }, "Game cannot be started from the: Started: state");
    EXPECT_FALSE(game.OpenMainMenu());

    // Through the button the refusal is logged, not thrown out of the press.
    Reload(MenuState::Launch);
    TestSupport::RecordingLogHandler log;
    auto installed = log.Install();
    Nodes().startButton->OnPressed(nullptr);
    EXPECT_FALSE(game.OpenMainMenu());
    // Compares the complete list, so the press may log this one message and nothing else.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"InvalidOperationException: Game cannot be started from the: Started: state"}));
    EXPECT_FALSE(Logged("start 0")) << "no second start";
    EXPECT_EQ(game.GameState(), Manager::State::Started);
}

// ---- Store buttons ----

TEST_F(LevelMainMenu, AffordableBasicAndEnvironmentProductsBadgeBothButtonsAndBounceOnlyEnvironment) {
    BasicAndEnvironmentStore();
    StartToScene();
    EXPECT_TRUE(Menu()->StoreAvailable());
    EXPECT_TRUE(Flag(ButtonId::StoreBasic));
    EXPECT_TRUE(Flag(ButtonId::StoreEnvironment));
    EXPECT_FALSE(Flag(ButtonId::StorePremium)) << "no products";
    EXPECT_FALSE(Flag(ButtonId::StoreSpecial));
    EXPECT_FALSE(Flag(ButtonId::StoreCombined));
    // Names the complete set of visible buttons, so a flag that none of the single checks above
    // asks about would still show up here.
    EXPECT_EQ(Nodes().navigationButtonMask->CurrentStateString(), "StoreBasic,StoreEnvironment,Settings");
    EXPECT_EQ(Key(Nodes().storeBasicText), "menu_Basic");
    EXPECT_EQ(Key(Nodes().storeEnvironmentText), "menu_Environment");
    EXPECT_TRUE(On(Nodes().storeBasicButtonBadgeSelector));
    EXPECT_EQ(Nodes().storeBasicBadgeText->Number(), 2.0);
    EXPECT_TRUE(On(Nodes().storeEnvironmentButtonBadgeSelector));
    EXPECT_EQ(Nodes().storeEnvironmentBadgeText->Number(), 1.0);
    // Both classes carry a badge but only Environment bounces: the animation depends on the class,
    // not merely on something being affordable. Basic is written as None, whereas the hidden
    // Premium button's animation is never assigned at all.
    EXPECT_EQ(Nodes().storeEnvironmentBounce->animation.Value(), Bounce::Attract);
    EXPECT_EQ(Nodes().storeBasicBounce->animation.Value(), Bounce::None);
    EXPECT_FALSE(Nodes().storePremiumBounce->animation.Assigned()) << "a button not shown is left alone";
    EXPECT_TRUE(On(Nodes().currencySelector));
    EXPECT_EQ(Nodes().currency->Number(), 250.0);
}

TEST_F(LevelMainMenu, CurrencyChangesRebadgeTheOpenMenuOnlyAndClosingStopsTheBounce) {
    BasicAndEnvironmentStore();
    StartToScene();
    StoreTesting::TestStore& store = *initialiser->Store();
    // At 120 one purchase of 100 is covered, so the badge drops from 2 to 1 although either Basic
    // product could be bought on its own. At 50 nothing is covered and the badges go away. No
    // reload is involved; the open menu follows the currency by itself.
    store.SetCurrency(120);
    EXPECT_EQ(Nodes().storeBasicBadgeText->Number(), 1.0);
    store.SetCurrency(50);
    EXPECT_FALSE(On(Nodes().storeBasicButtonBadgeSelector)) << "nothing affordable";
    EXPECT_FALSE(On(Nodes().storeEnvironmentButtonBadgeSelector));
    EXPECT_EQ(Nodes().storeEnvironmentBounce->animation.Value(), Bounce::None);

    // Starts the bounce again, since after the drop to 50 there would be nothing for the closing
    // to stop.
    store.SetCurrency(300);
    EXPECT_EQ(Nodes().storeEnvironmentBounce->animation.Value(), Bounce::Attract);
    // Taken while the menu is open, because Nodes() would dereference a null menu after the close.
    Template::UiDataPanelMainMenu& nodes = Nodes();
    Game().CloseMainMenu(false);
    EXPECT_EQ(nodes.storeEnvironmentBounce->animation.Value(), Bounce::None) << "the bounce stops with the menu";
    // With nothing left to spend, a listening menu would switch the badge off, as it did at 50.
    // The badge staying on is the proof that closing removed the listener.
    store.SetCurrency(0);
    EXPECT_TRUE(On(nodes.storeEnvironmentButtonBadgeSelector)) << "a closed menu no longer listens";
}

TEST_F(LevelMainMenu, ACombinedButtonSumsItsClassesAndUsesTheCombinedSubtitle) {
    Play::withStore = true;
    Play::configureStore = [](StoreTesting::TestStore& store) {
        // Both classes have to be marked as combined: that takes them off buttons of their own and
        // onto the shared one. Its badge adds up the class counts, here 1 Premium and 2 Special,
        // giving 3.
        store.settings[ProductClass::Premium].combined = true;
        store.settings[ProductClass::Special].combined = true;
        store.rows = {{"p1", ProductClass::Premium}, {"s1", ProductClass::Special}, {"s2", ProductClass::Special}};
    };
    StartToScene();
    EXPECT_TRUE(Flag(ButtonId::StoreCombined));
    EXPECT_FALSE(Flag(ButtonId::StorePremium)) << "reached through the combined button";
    EXPECT_EQ(Key(Nodes().storeCombinedText), "combined");
    EXPECT_EQ(Nodes().storeCombinedBadgeText->Number(), 3.0);
    EXPECT_EQ(Nodes().storeCombinedBounce->animation.Value(), Bounce::Attract);
}

TEST_F(LevelMainMenu, AMenuShownBeforeTheStoreHasItsProductsShowsTheStoreButtonsOnceTheyAreThere) {
    Play::withStore = true;
    Play::configureStore = [](StoreTesting::TestStore& store) {
        store.ready = false;
        store.rows = {{"b1", ProductClass::Basic}};
    };
    StartToScene();
    EXPECT_FALSE(Menu()->StoreAvailable());
    EXPECT_FALSE(Flag(ButtonId::StoreBasic));
    EXPECT_FALSE(On(Nodes().currencySelector));

    // The products become available behind an open menu that was set up without them. The reload
    // runs the set-up on the same recycled panel, which must now add the button, the badge and the
    // currency it left out the first time.
    initialiser->Store()->ready = true;
    Reload(MenuState::Launch);
    EXPECT_TRUE(Menu()->StoreAvailable());
    EXPECT_TRUE(Flag(ButtonId::StoreBasic));
    EXPECT_TRUE(On(Nodes().currencySelector));
    EXPECT_EQ(Nodes().currency->Number(), 250.0);
    EXPECT_EQ(Nodes().storeBasicBadgeText->Number(), 1.0);
}

TEST_F(LevelMainMenu, WithoutAStoreNoStoreButtonShowsAndTheCurrencyIsHidden) {
    StartToScene();
    EXPECT_FALSE(Menu()->StoreAvailable());
    EXPECT_TRUE(Nodes().navigationButtonMask->HasState(ButtonId::Settings)) << "showSettings is on by default";
    EXPECT_FALSE(Flag(ButtonId::StoreBasic));
    EXPECT_FALSE(On(Nodes().currencySelector));
}

TEST_F(LevelMainMenu, AStoreButtonOpensTheStoreOnItsClassAndBackingOutBringsTheMenuBack) {
    BasicAndEnvironmentStore();
    LevelTestGame& game = StartToScene();
    // Remembered before the menu goes, because the store replaces it and the menu that returns has
    // to be in the same state.
    const MenuState state = Menu()->State();
    Press(Nodes().storeEnvironmentButton);
    Frames(2);
    ASSERT_TRUE(game.OpenStore());
    Manager::StorePanel& store = *game.OpenStore();
    EXPECT_FALSE(Menu()) << "the store takes the menu's place";
    EXPECT_EQ(store.CurrentProductClass(), ProductClass::Environment);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);

    // An animation without a playback length has nothing to play through, so the missing lengths
    // are filled in with a quarter of a second. Absent nodes are skipped and lengths already set
    // are kept.
    for (auto* animate : {store.PanelData->rootAnimate.TryGet(), store.PanelData->purchaseEffectAnimation.TryGet()})
        if (animate && !animate->HasHadEssentialValuesSet()) animate->SetAnimationTimeValues(0.25f);
    // Back is pressed only after the opening has stopped blocking input. The closing takes time as
    // well, so the test steps until the store is gone and then gives the menu two frames for its
    // set-up.
    StepUntil([&game] { return !game.TemplateUiManager()->InputBlocked(); }, 60);
    Press(store.PanelData->backButton);
    StepUntil([&game] { return !game.OpenStore(); }, 60);
    Frames(2);
    ASSERT_TRUE(Menu());
    EXPECT_EQ(Menu()->State(), state);
    EXPECT_TRUE(Flag(ButtonId::StoreEnvironment)) << "the store buttons are set up again";
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(game.TemplateUiManager()->InputBlocked());
}

// ---- Reward button ----

class LevelMainMenuReward : public LevelMainMenu {
protected:
    // The order matters: store and advert service are prepared before the start, then the test
    // waits until a rewarded advert can be shown. The menu from the start may have been set up
    // before that moment, so it is loaded again to get its Reward flag.
    void ReadyWithStore() {
        BasicAndEnvironmentStore();
        script->serviceAvailable = true;
        LevelTestGame& game = StartToScene();
        StepUntil([&game] { return game.CanShowAdvert(Manager::AdType::VideoReward); }, 120);
        ASSERT_TRUE(game.CanShowAdvert(Manager::AdType::VideoReward));
        Reload(MenuState::Launch);
        ASSERT_TRUE(Flag(ButtonId::Reward));
        EXPECT_EQ(Nodes().rewardAmountText->Number(), 25.0);
    }
};

TEST_F(LevelMainMenuReward, AWatchedRewardedAdvertAwardsTheRewardCurrency) {
    ReadyWithStore();
    Nodes().rewardButton->OnPressed(nullptr);
    // The award arrives some frames after the press, once the advert has run. 250 plus the reward
    // of 25 gives 275, and the open menu's currency text has to follow without a reload.
    StepUntil([this] { return initialiser->Store()->Currency() != 250; }, 60);
    EXPECT_EQ(initialiser->Store()->Currency(), 275);
    EXPECT_EQ(Nodes().currency->Number(), 275.0);
    EXPECT_FALSE(Flag(ButtonId::Reward)) << "cleared at the press";
}

TEST_F(LevelMainMenuReward, RewardPressedWithoutAnAdvertReadyClearsTheFlagAndAwardsNothing) {
    ReadyWithStore();
    // Adverts are switched off after the button has appeared, so the flag from the set-up is still
    // on while no advert can be shown. That is the only way to reach the press with nothing ready.
    Remote(Experiments().AdvertsDisabled(), "True");
    Nodes().rewardButton->OnPressed(nullptr);
    // Ten frames leave room for a late award or pause to appear before the test says there was
    // none.
    Frames(10);
    EXPECT_FALSE(Flag(ButtonId::Reward));
    EXPECT_EQ(initialiser->Store()->Currency(), 250);
    EXPECT_FALSE(Game().PausedInactive());
}

// ---- Settings sub-menu ----

TEST_F(LevelMainMenu, TheSettingsSubMenuHoldsOnePauseUntilItsClosingPlaybackEnds) {
    LevelTestGame& game = StartToScene();
    Template::UiDataPanelMainMenu& nodes = Nodes();
    // Gives the sub-menu a playback length; without one the closing would finish at once and there
    // would be no stretch in which the pause could be held.
    nodes.settingsMenuAnimate->SetAnimationTimeValues(0.2f);
    Press(nodes.settingsButton);
    Press(nodes.settingsButton);
    EXPECT_TRUE(On(nodes.settingsMenuSelector));
    EXPECT_EQ(nodes.settingsMenuAnimate->AnimateState(), Kestrune::Ui::UiDataStorageNodeAnimate::State::Forward);
    EXPECT_EQ(game.InactivePauseCount(), 1) << "one pause however often it opens";
    Frames(20);

    nodes.settingsCloseButton->OnPressedUp();
    EXPECT_EQ(game.InactivePauseCount(), 1) << "held through the closing playback";
    EXPECT_TRUE(On(nodes.settingsMenuSelector));
    // A second close during the closing playback. It must neither release the pause early nor
    // release it a second time when the playback ends.
    nodes.settingsCloseButton->OnPressedUp();
    StepUntil([&game] { return game.InactivePauseCount() == 0; }, 60);
    EXPECT_EQ(game.InactivePauseCount(), 0);
    EXPECT_FALSE(On(nodes.settingsMenuSelector));
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);

    // The sub-menu is already closed here. A release without a matching pause would take the count
    // from 0 to -1, and the next pause would only bring it back to 0 without stopping time. The
    // PauseGame call below checks for that.
    nodes.settingsCloseButton->OnPressedUp();
    Frames(20);
    EXPECT_EQ(game.InactivePauseCount(), 0) << "a close of a closed sub-menu releases nothing";
    game.PauseGame(true);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "the counter still works";
    game.PauseGame(false);
}

TEST_F(LevelMainMenu, ClosingThePanelWithTheSettingsOpenReleasesTheSettingsPause) {
    LevelTestGame& game = StartToScene();
    Template::UiDataPanelMainMenu& nodes = Nodes();
    nodes.settingsMenuAnimate->SetAnimationTimeValues(0.2f);
    Press(nodes.settingsButton);
    ASSERT_EQ(game.InactivePauseCount(), 1);
    // Closing the whole panel does not wait for the sub-menu's playback: the pause and the
    // selector are reset within the call, as no open menu would be left to finish the job.
    game.CloseMainMenu(false);
    EXPECT_EQ(game.InactivePauseCount(), 0);
    EXPECT_FALSE(On(nodes.settingsMenuSelector));
    EXPECT_FALSE(Menu());

    // The same with the menu left for a submenu: only the submenu's pause remains, and the menu
    // coming back releases it.
    Reload(MenuState::Launch);
    Press(Nodes().settingsButton);
    // Leaving for a submenu gives back the settings pause and takes one for the submenu, so the
    // count goes 1 - 1 + 1 = 1. A count of 2 would mean the settings pause had leaked, and the
    // return below would then leave time stopped.
    game.CloseMainMenu(true);
    EXPECT_EQ(game.InactivePauseCount(), 1);
    game.LoadMainMenu(MenuState::Launch, true, nullptr);
    Frames(2);
    EXPECT_EQ(game.InactivePauseCount(), 0);
    EXPECT_FALSE(Menu()->SettingsOpen()) << "the sub-menu starts closed";
}

TEST_F(LevelMainMenu, WithoutAPlaybackLengthTheSettingsCloseAtOnce) {
    LevelTestGame& game = StartToScene();
    Press(Nodes().settingsButton);
    ASSERT_EQ(game.InactivePauseCount(), 1);
    // No playback length was set in this test, so the release has to come within the call and not
    // at the end of an animation.
    Nodes().settingsCloseButton->OnPressedUp();
    EXPECT_EQ(game.InactivePauseCount(), 0) << "a clock no view drives would never reach its start";
    EXPECT_FALSE(On(Nodes().settingsMenuSelector));
}

TEST_F(LevelMainMenu, SoundMusicAndHapticButtonsToggleTheStoredSettings) {
    // Sound has to be allowed by the configuration before the start; otherwise it reads as off
    // whatever the buttons store.
    Play::configureSettings = [](Template::GameSettingsConfiguration& s) { s.enableSound = true; };
    LevelTestGame& game = StartToScene();
    Template::UiDataPanelMainMenu& nodes = Nodes();
    EXPECT_TRUE(On(nodes.soundEnabledSelector));
    EXPECT_TRUE(On(nodes.musicEnabledSelector));
    EXPECT_TRUE(nodes.musicButton->pressEnabled.Value());

    Press(nodes.soundButton);
    EXPECT_FALSE(game.SoundEnabled());
    // The fallback passed to the save is the opposite of the expected value, so a key that was
    // never written fails the check.
    EXPECT_FALSE(Save().GetBoolean(Manager::SoundEnabledKey, true));
    EXPECT_FALSE(On(nodes.soundEnabledSelector));
    EXPECT_FALSE(On(nodes.musicEnabledSelector)) << "music needs sound";
    EXPECT_FALSE(nodes.musicButton->pressEnabled.Value());

    // OnPressed is called on the node directly, so the stored music value changes even while
    // pressEnabled is off. Sound and music are stored separately: switching sound back on
    // re-enables the music button but leaves the music off until its own button is pressed.
    Press(nodes.musicButton);
    EXPECT_FALSE(game.MusicEnabled());
    EXPECT_FALSE(Save().GetBoolean(Manager::MusicEnabledKey, true));
    Press(nodes.soundButton);
    EXPECT_TRUE(game.SoundEnabled());
    EXPECT_TRUE(nodes.musicButton->pressEnabled.Value());
    EXPECT_FALSE(On(nodes.musicEnabledSelector)) << "music itself is off";
    Press(nodes.musicButton);
    EXPECT_TRUE(On(nodes.musicEnabledSelector));

    Press(nodes.hapticButton);
    EXPECT_FALSE(game.HapticEnabled());
    EXPECT_FALSE(Save().GetBoolean(Manager::HapticEnabledKey, true));
    EXPECT_FALSE(On(nodes.hapticEnabledSelector));
    EXPECT_FALSE(Kestrune::HapticFeedback::enabled);
    Press(nodes.hapticButton);
    EXPECT_TRUE(On(nodes.hapticEnabledSelector));

    // The values come from the save at the next set-up.
    game.SetSoundEnabled(false);
    Reload(MenuState::Launch);
    EXPECT_FALSE(On(Nodes().soundEnabledSelector));
    EXPECT_FALSE(Nodes().musicButton->pressEnabled.Value());
}

TEST_F(LevelMainMenu, TheNameButtonEntersThePlayerNameThroughTheKeyboard) {
    LevelTestGame& game = StartToScene();
    game.SetPlayerName("Ada");
    Reload(MenuState::Launch);
    EXPECT_EQ(Nodes().nameText->text.Value(), "Ada");
    Press(Nodes().nameButton);
    const std::shared_ptr<Engine::TouchScreenKeyboard> keyboard = Engine::TouchScreenKeyboard::current();
    ASSERT_TRUE(keyboard);
    EXPECT_EQ(keyboard->text(), "Ada") << "opened with the current name";
    // The keyboard opens holding "Ada", so its three characters are removed before the new name is
    // typed. The result is picked up in the frames after Done, not inside that call.
    keyboard->Erase(3);
    keyboard->Type("Grace");
    keyboard->Done();
    Frames(2);
    EXPECT_EQ(game.PlayerName(), "Grace");
    EXPECT_EQ(Save().GetString(Manager::PlayerNameKey, ""), "Grace");
    EXPECT_EQ(Nodes().nameText->text.Value(), "Grace");
}

struct AvailabilityRow {
    const char* name;
    void (*configure)(Template::GameSettingsConfiguration&);
    bool vibrator;
    Availability expected;
};

class LevelMainMenuAvailability : public LevelMainMenu, public ::testing::WithParamInterface<AvailabilityRow> {};

TEST_P(LevelMainMenuAvailability, TheSettingsOfferWhatTheConfigurationAndTheDeviceAllow) {
    const AvailabilityRow& row = GetParam();
    // Both the settings and the vibrator are set before the start, because the check looks at the
    // first menu without a reload.
    Play::configureSettings = row.configure;
    Engine::Vibrator::SetHasVibrator(row.vibrator);
    StartToScene();
    EXPECT_EQ(Nodes().settingsAvailability->bitmask, row.expected);
}

// Builds combinations that have no enumerator of their own, such as 1 | 2 | 4 | 16 = 23. The test
// compares the complete mask, so an extra bit fails just as a missing one does. In the rows, bit 1
// comes with enableSound and bit 2 with the vibrator.
constexpr Availability Flags(int bits) { return static_cast<Availability>(bits); }

INSTANTIATE_TEST_SUITE_P(Rows, LevelMainMenuAvailability,
                         ::testing::Values(AvailabilityRow{"Shipped", [](Template::GameSettingsConfiguration&) {}, true, Flags(2)},
                                           AvailabilityRow{"ShippedWithoutVibrator", [](Template::GameSettingsConfiguration&) {}, false, Flags(0)},
                                           AvailabilityRow{"SoundOnly", [](Template::GameSettingsConfiguration& s) { s.enableSound = true; }, false,
                                                           Flags(1)},
                                           AvailabilityRow{"Everything",
                                                           [](Template::GameSettingsConfiguration& s) {
                                                               s.enableSound = true;
                                                               s.enableMusic = true;
                                                               s.showPlayerName = true;
                                                           },
                                                           true, Flags(1 | 2 | 4 | 16)}),
                         [](const ::testing::TestParamInfo<AvailabilityRow>& info) { return std::string(info.param.name); });

TEST_F(LevelMainMenu, WhereConsentAppliesTheSettingsOfferTheConsentPanelOnceTheAdvertsAreActive) {
    Region("de_DE");
    script->serviceAvailable = true;
    script->consentState = Engine::MediationConsentDialogState::Applies;
    // This is the fixture's own save store, not the product store that other tests name the same
    // way locally. The contents have to be there before StartToScene, which must end on the main
    // menu for the settings button to be reachable.
    store.SetString(std::string(Template::TemplateSaveGameManager::ContentsKey),
                    R"({"GameManager_GDPR":true,"GameManager_GDPRAge":true,"GameManager_GDPRAnalytics":true,"GameManager_GDPRAds":true})");
    LevelTestGame& game = StartToScene();
    ASSERT_TRUE(Menu());
    // Kept as a reference because the first press closes the menu, and the second press goes to
    // the same button of the closed panel.
    Template::UiDataPanelMainMenu& nodes = Nodes();
    EXPECT_TRUE(nodes.settingsAvailability->HasState(Availability::Gdpr));

    Press(nodes.gdprButton);
    StepUntil([&game] { return game.OpenGdprPanel() != nullptr; }, 60);
    ASSERT_TRUE(game.OpenGdprPanel());
    EXPECT_EQ(game.OpenGdprPanel()->Mode(), Manager::GdprMode::Settings);
    EXPECT_FALSE(game.OpenMainMenu()) << "the menu makes way for the panel";
    EXPECT_EQ(game.InactivePauseCount(), 1);

    // A second press finds no menu open: the state remembered at the first stays, and the menu
    // comes back with it and without a pause left over.
    Press(nodes.gdprButton);
    Frames(2);
    EXPECT_EQ(game.InactivePauseCount(), 1);
    game.CloseGdpr();
    Frames(2);
    ASSERT_TRUE(Menu());
    EXPECT_EQ(Menu()->State(), MenuState::FirstLaunch);
    EXPECT_EQ(game.InactivePauseCount(), 0);
}

TEST_F(LevelMainMenu, WithoutConsentTheSettingsDoNotOfferTheConsentPanel) {
    // Adverts are available as in the test above, but no consent state is set, so the missing flag
    // comes from consent not applying rather than from the adverts being off.
    script->serviceAvailable = true;
    StartToScene();
    EXPECT_FALSE(Nodes().settingsAvailability->HasState(Availability::Gdpr));
}

// ---- Bindings ----

TEST_F(LevelMainMenu, ARecycledPanelKeepsItsBindingsWithoutDoublingThem) {
    BasicAndEnvironmentStore();
    Play::leaderboardVisible = true;
    Play::configureSettings = [](Template::GameSettingsConfiguration& s) { s.enableSound = true; };
    LevelTestGame& game = StartToScene();
    const std::shared_ptr<Manager::MainMenuPanel> first = Menu();
    EXPECT_TRUE(Flag(ButtonId::Leaderboards));
    Reload(MenuState::Launch);
    Reload(MenuState::NoRecord);
    EXPECT_EQ(Menu(), first) << "the same panel";
    EXPECT_EQ(Menu()->State(), MenuState::NoRecord);

    Press(Nodes().soundButton);
    EXPECT_FALSE(game.SoundEnabled()) << "toggled once, not once per set-up";
    Play::log.clear();
    Press(Nodes().leaderboardButton);
    // Compares the complete log. A binding added again at a later set-up would leave a second
    // "leaderboard" entry after this single press.
    EXPECT_EQ(Play::log, Strings{"leaderboard"});

    int heard = 0;
    // Added after the two earlier reloads, so only the one that follows counts, and each recycling
    // must raise the event once.
    Menu()->PanelHasRecycled().Add(Engine::Action<>([&heard] { ++heard; }));
    initialiser->Store()->SetCurrency(120);
    EXPECT_EQ(Nodes().storeBasicBadgeText->Number(), 1.0) << "the currency listener is back after the recycle";
    Reload(MenuState::Launch);
    EXPECT_EQ(heard, 1);

    // Switched on by hand so that the press has something to change; the selector going off shows
    // that this button is still bound as well.
    Nodes().extraLifeSelector->SetCurrentBooleanState(true);
    Press(Nodes().extraLifeButton);
    EXPECT_FALSE(On(Nodes().extraLifeSelector));
}

TEST_F(LevelMainMenu, PanelCountersLiveInTheSaveGame) {
    StartToScene();
    EXPECT_EQ(Menu()->GameCount(), 0);
    Menu()->SetGameCount(3);
    Menu()->SetPromotionCount(2);
    // The keys are spelled out because they are part of the save format: under a renamed key,
    // counters already saved would no longer be found.
    EXPECT_EQ(Save().GetInt("GameManager_MainMenuPanel_GameCount", 0), 3);
    EXPECT_EQ(Save().GetInt("GameManager_MainMenuPanel_PromoCount", 0), 2);
    Menu()->SetDisabled(true);
    EXPECT_TRUE(Menu()->Disabled());
    EXPECT_TRUE(Nodes().rootCanvas->disabled.Value());
}

} // namespace
