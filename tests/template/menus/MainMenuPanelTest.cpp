// The idle main menu's core through the real panel scene: set-up, menu states and their event,
// the menu buttons, the one open dialog and its session, and shutdown removing every handler.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/lang/Delegate.h"
#include "engine/runtime/Routine.h"
#include "support/ParamName.h"
#include "template/menus/MainMenuFixture.h"

namespace {

using namespace MainMenuTesting;
using MenuLayout = Template::IdleTemplateGameManager::MenuLayout;
using Button = Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton>;

class MainMenuPanelTest : public MainMenuFixture {
protected:
    /// Counts the manager's CurrentMenuStateHasChanged from now on.
    void CountStateChanges() {
        // Call this once per test, just before the first change of interest. Changes raised
        // earlier, such as those of set-up, are not counted, so the expected totals can be small
        // exact numbers.
        economy->CurrentMenuStateHasChanged() += Engine::Action<>([this] { ++stateChanges; });
    }
    int stateChanges = 0;
};

// There is no call to Setup here, because the fixture has already bound the panel by the time a
// test body runs. The test only reads the result.
TEST_F(MainMenuPanelTest, SetupBindsTheLoadedPanelToTheEconomy) {
    EXPECT_EQ(panel->gameManager.TryGet(), economy.TryGet());
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_EQ(panel->Name(), "uiscene_idle");
    EXPECT_EQ(Data().currencyText->Number(), economy->Currency());
    EXPECT_EQ(Data().hardCurrencySelector->CurrentBooleanState(), economy->SupportsHardCurrency());
    EXPECT_FALSE(Data().newUISelector->CurrentBooleanState());
    // Worlds stays as authored; the test data has two zones with a zones menu, and no generic menus.
    EXPECT_TRUE(Data().topMenuSelector->HasState(MenuLayout::Worlds));
    EXPECT_TRUE(Data().topMenuSelector->HasState(MenuLayout::Zones));
    EXPECT_FALSE(Data().topMenuSelector->HasState(MenuLayout::Generic1));
    EXPECT_FALSE(Data().topMenuSelector->HasState(MenuLayout::Generic2));
    EXPECT_EQ(panel->iMinUnlockLeftLevel, 4);
    // The bus-side tests at the end of the file depend on this 7: they expect the prompt at level
    // 8 and no prompt at level 7.
    EXPECT_EQ(panel->iMinUnlockBusLevel, 7);
}

TEST_F(MainMenuPanelTest, ASecondSetupAddsNoHandler) {
    // Both counts are taken after the first set-up, so the test checks for growth and needs no
    // fixed number. The panel's own list and the economy event are counted apart, because a list
    // that was merely replaced would hide a second handler left on the event.
    const std::size_t handlers = panel->PanelSubscriptions().Count();
    const std::size_t currency = economy->CurrencyHasChanged().Count();
    panel->Setup(*economy);
    EXPECT_EQ(panel->PanelSubscriptions().Count(), handlers);
    EXPECT_EQ(economy->CurrencyHasChanged().Count(), currency);
}

// The button is a pointer to member and not a button, because the table is built before any test
// has loaded a scene. Each test applies it to its own panel data with Data().*button.
struct ButtonRow {
    const char* name;
    Button Template::UiDataPanelIdleMainMenu::* button;
    MenuState state;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one the fixture already has.
class MainMenuPanelButtons : public MainMenuPanelTest, public ::testing::WithParamInterface<ButtonRow> {};

TEST_P(MainMenuPanelButtons, EntersItsStateAndCloseReturnsToNone) {
    CountStateChanges();
    Press(Data().*GetParam().button);
    EXPECT_EQ(State(), GetParam().state);
    // The economy must report the same menu as the panel scene, since game code can ask either of
    // them.
    EXPECT_EQ(economy->CurrentMenuState(), GetParam().state);
    Press(Data().closeMenuButton);
    EXPECT_EQ(State(), MenuState::None);
    // One event for entering and one for leaving. A press that set its state by way of None, or
    // set it twice with an event each time, would give more than 2.
    EXPECT_EQ(stateChanges, 2);
}

// The two generic rows hold even though the set-up test finds no generic layouts in the top menu:
// the button handlers are bound whichever layouts are present.
INSTANTIATE_TEST_SUITE_P(Table, MainMenuPanelButtons,
                         ::testing::Values(ButtonRow{"upgrade menu 1", &Template::UiDataPanelIdleMainMenu::upgradeMenu1Button, MenuState::UpgradeMenu1},
                                           ButtonRow{"upgrade menu 2", &Template::UiDataPanelIdleMainMenu::upgradeMenu2Button, MenuState::UpgradeMenu2},
                                           ButtonRow{"ornaments", &Template::UiDataPanelIdleMainMenu::ornamentsMenuButton, MenuState::Ornaments},
                                           ButtonRow{"worlds", &Template::UiDataPanelIdleMainMenu::worldsMenuButton, MenuState::Worlds},
                                           ButtonRow{"zones", &Template::UiDataPanelIdleMainMenu::zonesMenuButton, MenuState::Zones},
                                           ButtonRow{"settings", &Template::UiDataPanelIdleMainMenu::settingsButton, MenuState::Settings},
                                           ButtonRow{"generic 1", &Template::UiDataPanelIdleMainMenu::genericMenu1Button, MenuState::Generic1},
                                           ButtonRow{"generic 2", &Template::UiDataPanelIdleMainMenu::genericMenu2Button, MenuState::Generic2}),
                         TestSupport::RowName{});

TEST_F(MainMenuPanelTest, WorldsAndZonesButtonsCancelTheirBounce) {
    EXPECT_FALSE(panel->CancelWorldsButtonBounce());
    Press(Data().worldsMenuButton);
    // The answer turns true only through the press: the same call gave false before it, and the
    // zones call below still gives false because each button has its own bounce.
    EXPECT_TRUE(panel->CancelWorldsButtonBounce());
    EXPECT_FALSE(panel->CancelZonesButtonBounce());
    // Worlds is still open here. A menu button goes straight from one menu to another, unlike
    // OpenMenu, which needs the state to be None.
    Press(Data().zonesMenuButton);
    EXPECT_EQ(State(), MenuState::Zones);
    EXPECT_TRUE(panel->CancelZonesButtonBounce());
}

TEST_F(MainMenuPanelTest, SettingTheShownStateRaisesNoEvent) {
    CountStateChanges();
    // No menu is open, so this press asks for None while None is already shown, just as the direct
    // call after it does.
    Press(Data().closeMenuButton);
    panel->SetCurrentMenuState(MenuState::None);
    EXPECT_EQ(stateChanges, 0);
    panel->SetCurrentMenuState(MenuState::Settings);
    // The call before took the state from None to Settings and raised one event. This one repeats
    // Settings, so the count stays at 1.
    panel->SetCurrentMenuState(MenuState::Settings);
    EXPECT_EQ(stateChanges, 1);
}

TEST_F(MainMenuPanelTest, OpenMenuOnlyFromNone) {
    EXPECT_TRUE(panel->OpenMenu(MenuState::Settings));
    EXPECT_FALSE(panel->OpenMenu(MenuState::Worlds));
    // The economy's OpenMenu follows the same rule as the panel's, so it is no way round a menu
    // that is already open.
    EXPECT_FALSE(economy->OpenMenu(MenuState::Worlds));
    EXPECT_EQ(State(), MenuState::Settings);
}

TEST_F(MainMenuPanelTest, CloseGenericClosesOnlyAGenericMenu) {
    ASSERT_TRUE(panel->OpenMenu(MenuState::Worlds));
    panel->CloseGeneric();
    economy->CloseGenericMenu();
    EXPECT_EQ(State(), MenuState::Worlds);
    // SetCurrentMenuState is used because Worlds is still open and OpenMenu would refuse. It
    // replaces the shown menu without asking.
    panel->SetCurrentMenuState(MenuState::Generic2);
    economy->CloseGenericMenu();
    EXPECT_EQ(State(), MenuState::None);
}

// ---- The one open dialog ----

TEST_F(MainMenuPanelTest, ASecondDialogIsRefusedWhileOneIsOpen) {
    // BeginDialog does two things at once: it enters the menu state and returns the session that
    // owns the dialog. A null result means refusal, and then the state stays as it was.
    const auto first = panel->BeginDialog(MenuState::OfflineRewards1);
    ASSERT_TRUE(first);
    EXPECT_EQ(State(), MenuState::OfflineRewards1);
    EXPECT_EQ(panel->BeginDialog(MenuState::LevelUp1), nullptr);
    // Asking for the state already shown is refused too, so a repeated trigger can neither restart
    // the open dialog nor get a share in its session.
    EXPECT_EQ(panel->BeginDialog(MenuState::OfflineRewards1), nullptr);
    EXPECT_EQ(State(), MenuState::OfflineRewards1);
    EXPECT_EQ(panel->CurrentDialog(), first);
    first->Close();
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_FALSE(panel->DialogOpen());
    // Closing the first session frees the single place, so LevelUp1, refused above, is now
    // accepted.
    EXPECT_TRUE(panel->BeginDialog(MenuState::LevelUp1));
}

TEST_F(MainMenuPanelTest, ADialogReplacesAPlainMenu) {
    Press(Data().settingsButton);
    // Only an open dialog makes BeginDialog refuse. Settings is a plain menu without a session, so
    // it gives way.
    ASSERT_TRUE(panel->BeginDialog(MenuState::OfflineRewards1));
    EXPECT_EQ(State(), MenuState::OfflineRewards1);
}

/// What a dialog leaves behind when it ends: its handlers on a shared button, a later-frame
/// completion, a routine and a closing action.
class MainMenuPanelDialogEnd : public MainMenuPanelTest {
protected:
    // Gives the session one of each thing it has to clean up. Each has its own counter, so a
    // failure shows which kind was left behind.
    void OpenDialog() {
        dialog = panel->BeginDialog(MenuState::OfflineRewards1);
        ASSERT_TRUE(dialog);
        // Read before the session adds its handler, so that after the end the count must come back
        // to exactly this value, with any handlers of the panel itself still in place.
        handlersBefore = Data().offlineReward.collectButton->pressedAction.Count();
        dialog->OnPressed(Data().offlineReward.collectButton, Engine::Action<>([this] { ++collected; }));
        economyHandlersBefore = economy->CurrencyHasChanged().Count();
        dialog->Listen(economy, economy->CurrencyHasChanged(), Engine::Action<double, double>([this](double, double) { ++currencyChanges; }));
        // Input is blocked while this completion is pending. The tests see the block right after
        // opening, and see it gone once the completion has run within 60 frames.
        dialog->After(0.5f, Engine::Action<>([this] { ++completed; }), true);
        dialog->StartRoutine(Ticker(ticks));
        dialog->OnEnd(Engine::Action<>([this] { ++ended; }));
    }
    // The loop has no exit, so the routine stops only when the session stops it. Every resume adds
    // one to ticks. The coroutine keeps the reference for its whole life, so the counter must
    // outlive it, as a fixture member does.
    static Engine::Routine Ticker(int& ticks) {
        for (;;) {
            ++ticks;
            co_yield nullptr;
        }
    }
    /// After the dialog has ended: nothing it added acts again, and input is not left blocked.
    void ExpectNothingLeft() {
        EXPECT_FALSE(dialog->Active());
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(Data().offlineReward.collectButton->pressedAction.Count(), handlersBefore);
        EXPECT_EQ(economy->CurrencyHasChanged().Count(), economyHandlersBefore);
        // Changing the balance raises CurrencyHasChanged. A Listen handler still attached would
        // make currencyChanges 1.
        economy->SetCurrency(economy->Currency() + 5);
        EXPECT_EQ(currencyChanges, 0);
        // The routine may have ticked while the dialog was open, so the check is that the number
        // stands still from here, not that it is zero.
        const int ticksAtEnd = ticks;
        Press(Data().offlineReward.collectButton);
        // Long enough to prove the point: with the dialog left open, the same 60 frames do run the
        // completion.
        Frames(60);
        EXPECT_EQ(collected, 0);
        EXPECT_EQ(completed, 0);
        EXPECT_EQ(ticks, ticksAtEnd);
        EXPECT_FALSE(panel->Manager()->InputBlocked());
        // Ending an ended session must do nothing. If the closing action ran again, ended would be
        // 2.
        dialog->End();
        EXPECT_EQ(ended, 1);
    }

    // The test keeps its own share of the session, so it can still be questioned after the panel
    // has dropped it.
    std::shared_ptr<MenuPanel::DialogSession> dialog;
    std::size_t handlersBefore = 0;
    std::size_t economyHandlersBefore = 0;
    int collected = 0;
    int currencyChanges = 0;
    int completed = 0;
    int ticks = 0;
    int ended = 0;
};

TEST_F(MainMenuPanelDialogEnd, WhileOpenItsHandlersAndCompletionsRun) {
    OpenDialog();
    EXPECT_TRUE(panel->Manager()->InputBlocked());
    // The press reaches the handler although input is blocked. The zero for collected after a
    // dialog's end therefore comes from the removed handler, not from the block.
    Press(Data().offlineReward.collectButton);
    EXPECT_EQ(collected, 1);
    economy->SetCurrency(economy->Currency() + 5);
    EXPECT_EQ(currencyChanges, 1);
    Frames(60);
    EXPECT_EQ(completed, 1);
    // Only a lower bound, since the exact number depends on how many times the frames resume the
    // routine.
    EXPECT_GT(ticks, 1);
    EXPECT_FALSE(panel->Manager()->InputBlocked());
    // Moving within the dialog keeps it open.
    dialog->MoveTo(MenuState::OfflineRewards2);
    EXPECT_TRUE(dialog->Active());
    EXPECT_EQ(State(), MenuState::OfflineRewards2);
    EXPECT_EQ(ended, 0);
}

TEST_F(MainMenuPanelDialogEnd, AMenuButtonEndsIt) {
    OpenDialog();
    Press(Data().upgradeMenu1Button);
    // The press that ends the dialog also picks the next menu, so the clean-up must not put the
    // state back to None afterwards.
    EXPECT_EQ(State(), MenuState::UpgradeMenu1);
    ExpectNothingLeft();
}

TEST_F(MainMenuPanelDialogEnd, TheCloseButtonEndsIt) {
    OpenDialog();
    Press(Data().closeMenuButton);
    EXPECT_EQ(State(), MenuState::None);
    ExpectNothingLeft();
}

TEST_F(MainMenuPanelDialogEnd, AStateSetByTheEconomyEndsIt) {
    OpenDialog();
    // LevelUp1 can be a dialog's state, but setting it directly starts no session. The old dialog
    // ends and no new one counts as open.
    panel->SetCurrentMenuState(MenuState::LevelUp1);
    EXPECT_FALSE(panel->DialogOpen());
    ExpectNothingLeft();
}

TEST_F(MainMenuPanelDialogEnd, ShutdownEndsIt) {
    OpenDialog();
    const int ticksAtClose = ticks;
    // Fetched before Close, so the input block can be checked without asking a closed panel for
    // its manager. The shared ExpectNothingLeft does ask the panel, so the checks are written out
    // here.
    const Engine::Ref<Kestrune::Ui::UiManager> ui = panel->Manager();
    panel->Close();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(dialog->Active());
    EXPECT_FALSE(panel->DialogOpen());
    Frames(60);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(ticks, ticksAtClose);
    ASSERT_TRUE(ui);
    EXPECT_FALSE(ui->InputBlocked());
}

TEST_F(MainMenuPanelTest, ItsHandlerOnTheCloseButtonIsSilentInThePressThatEndsIt) {
    const auto dialog = panel->BeginDialog(MenuState::Request);
    int answered = 0;
    int left = 0;
    dialog->OnPressed(Data().closeMenuButton, Engine::Action<>([&answered] { ++answered; }));
    dialog->OnEnd(Engine::Action<>([&left] { ++left; }));
    // One press concerns two handlers on the same button: the panel's, which ends the dialog, and
    // the dialog's own. Once the session has ended, its handler must stay quiet even within this
    // press, so answered is 0 while the closing action runs once.
    Press(Data().closeMenuButton);
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(left, 1);
}

TEST_F(MainMenuPanelTest, AClosingActionMayOpenTheNextDialog) {
    const auto first = panel->BeginDialog(MenuState::LevelUp1);
    std::shared_ptr<MenuPanel::DialogSession> next;
    first->OnEnd(Engine::Action<>([this, &next] { next = panel->BeginDialog(MenuState::Unlocks); }));
    // The order inside Close matters. The place must be free before the closing actions run, or
    // BeginDialog would return null, and the state must not be reset to None after them, or
    // Unlocks would be lost.
    first->Close();
    ASSERT_TRUE(next);
    EXPECT_EQ(State(), MenuState::Unlocks);
    EXPECT_TRUE(next->Active());
}

// ---- Shutdown ----

TEST_F(MainMenuPanelTest, ShutdownRemovesEveryHandlerSetupAdded) {
    EXPECT_GT(panel->PanelSubscriptions().Count(), 0u);
    const std::size_t currency = economy->CurrencyHasChanged().Count();
    const std::size_t xp = economy->PlayerHasGainedXp().Count();
    const std::size_t offline = economy->OfflineHasEnded().Count();
    const std::size_t modifier = economy->GameModifierHasChanged().Count();
    // The counts are unsigned, so currency - 1 would wrap to a huge number if no handler were
    // there.
    ASSERT_GE(currency, 1u);
    panel->Close();
    EXPECT_EQ(panel->PanelSubscriptions().Count(), 0u);
    // Compared with the earlier count and not with zero, because other parts may listen to these
    // events too. Exactly one handler, the panel's, has to go from each.
    EXPECT_EQ(economy->CurrencyHasChanged().Count(), currency - 1);
    EXPECT_EQ(economy->PlayerHasGainedXp().Count(), xp - 1);
    EXPECT_EQ(economy->OfflineHasEnded().Count(), offline - 1);
    EXPECT_EQ(economy->GameModifierHasChanged().Count(), modifier - 1);
    EXPECT_EQ(economy->BannerAvailabilityHasChanged().Count(), 0u);
    // A closed menu answers as no menu.
    EXPECT_EQ(economy->CurrentMenuState(), MenuState::None);
}

TEST_F(MainMenuPanelTest, TheBannerHandlerRemovesItselfAfterItsFirstRaise) {
    ASSERT_EQ(economy->BannerAvailabilityHasChanged().Count(), 1u);
    // Calling the event raises it. The handler sets the selector and takes itself off the list
    // during that same raise.
    economy->BannerAvailabilityHasChanged()(true);
    EXPECT_TRUE(Data().bannerSelector->CurrentBooleanState());
    EXPECT_EQ(economy->BannerAvailabilityHasChanged().Count(), 0u);
    // This raise finds no handler, so the selector keeps the true from the first one.
    economy->BannerAvailabilityHasChanged()(false);
    EXPECT_TRUE(Data().bannerSelector->CurrentBooleanState());
}

class MainMenuPanelOneZone : public MainMenuPanelTest {
protected:
    /// The test data with its first zone only.
    Engine::Ref<Kestrune::DataStorageAsset> EconomyData() override {
        // The empty array adds no entries; the data is changed by the callback instead. It takes
        // entries by reference, so erase(1) edits the document itself and leaves only the zone at
        // index 0 of the two.
        return TemplateTesting::EconomyFileWith(nlohmann::ordered_json::array(), [](nlohmann::ordered_json& document) {
            for (auto& entry : document["fields"]["mapEntryList"])
                if (entry["key"] == "MetaDataStorageIdleZone") entry["value"].erase(1);
        });
    }
};

TEST_F(MainMenuPanelOneZone, HasNoZonesMenu) {
    ASSERT_EQ(economy->ZoneCount(), 1);
    EXPECT_FALSE(economy->HasZones());
    EXPECT_FALSE(Data().topMenuSelector->HasState(MenuLayout::Zones));
    EXPECT_TRUE(panel->zoneButtonList.empty());
}

class MainMenuPanelManyWorlds : public MainMenuPanelTest {
protected:
    /// Seven worlds, two more than the scene has world sprites.
    Engine::Ref<Kestrune::DataStorageAsset> EconomyData() override {
        nlohmann::ordered_json worlds = nlohmann::ordered_json::array();
        // Worlds 3 to 7 are five entries, which join the two already in the test data to make 7.
        // World 3 costs 3000 and world 7 costs 7000.
        for (int world = 3; world <= 7; ++world)
            worlds.push_back({{"class", "Template.MetaDataStorageIdleWorld"},
                              {"fields", {{"world", "World" + std::to_string(world)}, {"id", "w" + std::to_string(world)},
                                          {"unlockLevel", world}, {"initialCurrency", 50}, {"cost", 1000 * world}}}});
        return TemplateTesting::EconomyFileWith(worlds);
    }
};

TEST_F(MainMenuPanelManyWorlds, AWorldWithoutASpriteDoesNotStopTheSetup) {
    ASSERT_EQ(economy->WorldCount(), 7);
    // Only an upper limit: the test does not fix how many buttons are made when sprites run out.
    EXPECT_LE(panel->worldButtonList.size(), 7u);
    // The steps after the world buttons ran: the menu buttons are bound and the balances primed.
    Press(Data().settingsButton);
    EXPECT_EQ(State(), MenuState::Settings);
    EXPECT_EQ(Data().currencyText->Number(), economy->Currency());
    EXPECT_GT(economy->PlayerHasLevelledUp().Count(), 0u);
}

// ---- The bus-side prompt ----

class MainMenuPanelBusSide : public MainMenuPanelTest {
protected:
    /// Nine level-ups, so levels up to 8 are kept.
    Engine::Ref<Kestrune::DataStorageAsset> EconomyData() override {
        nlohmann::ordered_json levels = nlohmann::ordered_json::array();
        // Indices 0 to 8 need from 100 up to 900 xp. With fewer entries a saved level of 8 would
        // not be kept, and the prompt could not be tested.
        for (int level = 0; level < 9; ++level)
            levels.push_back({{"class", "Template.MetaDataStorageIdleLevelUp"}, {"fields", {{"xp", 100 * (level + 1)}, {"reward", 10}}}});
        return TemplateTesting::EconomyFileWith(levels);
    }
    // The values go into the save first and Restart follows, so the new set-up reads them. Passing
    // false leaves the unlocked key alone and does not clear it, so a test that needs both cases
    // goes from false to true.
    void StartAtLevel(int level, bool busUnlocked) {
        Save().SetInt(Template::IdleTemplateGameManager::LevelKey, level);
        if (busUnlocked) Save().SetInt(MenuPanel::BusSectionUnlockedKey, 1);
        Restart();
    }
};

TEST_F(MainMenuPanelBusSide, OpensAboveItsLevelWhileTheBusSideIsClosed) {
    StartAtLevel(8, false);
    // A fatal assertion inside a helper leaves only that helper. This check stops the test as well
    // if the restart failed.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(economy->Level(), 8);
    EXPECT_EQ(State(), MenuState::BusSideUnlock);
}

TEST_F(MainMenuPanelBusSide, StaysClosedAtItsLevelOrOnceOpen) {
    // The level must be above 7, not equal to it. The second start uses level 8, which would open
    // the prompt, so there the saved flag alone keeps it closed.
    StartAtLevel(7, false);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(State(), MenuState::None);
    StartAtLevel(8, true);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(State(), MenuState::None);
}

} // namespace
