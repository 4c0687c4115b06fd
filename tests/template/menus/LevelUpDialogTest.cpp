// The main menu's level-up dialog through the real panel scene: it opens only with a level-up to
// pay and only once, its three collects raise the level once and pay their reward once, and the
// prompts after it (levels 4 and 7, 0-based) follow the level it reached.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/ParamName.h"
#include "template/menus/RewardDialogsFixture.h"

namespace {

using namespace RewardDialogsTesting;

// Opens the level-up dialog by its button on the panel and follows the ways out of it: plain
// collect, multiplied collect, hard-currency collect, the close button and an offline return.
// OpenAt prepares a payable level and records the reward offered there, which the tests then
// compare with the balance. A plain collect pays out from LevelUp1, while the two multiplied ones
// raise the level first and hold the money until the LevelUp2 confirmation is collected or left.
// Tests call Settle before they check the final state, because the dialog stays open while its
// collect effect plays.
class LevelUpDialogTest : public RewardDialogsFixture {
protected:
    // LevelUp1 and LevelUp2 share this one record: its rewardText and collectButton serve the
    // offer first and the confirmation after it.
    const Template::UiDataPanelIdleMainMenu::Menu& Dialog() const { return Data().levelUp; }

    /// Level `level` (0-based) with a full bar, then the level-up button pressed.
    void OpenAt(std::int32_t level) {
        // SetLevel counts from 1 and Level() from 0, so OpenAt(2) calls SetLevel(3) and then reads
        // back 2.
        economy->SetLevel(level + 1);
        ASSERT_EQ(economy->Level(), level);
        ASSERT_TRUE(economy->LevelUpAvailable());
        // Taken while the old level still stands, since a collect raises the level before the
        // tests compare balances.
        reward = economy->LevelUpReward();
        Press(Data().levelUpButton);
        ASSERT_EQ(State(), MenuState::LevelUp1);
        // Drops the states recorded on the way in, so the list holds just what follows LevelUp1.
        shown.clear();
    }
    // The manager keeps its state as a plain integer beside the panel's own, and the cast lets a
    // test check that the two agree.
    MenuState ManagerState() const { return static_cast<MenuState>(economy->currentState); }

    double reward = 0;
};

TEST_F(LevelUpDialogTest, OpensOnlyWithALevelUpToPay) {
    ASSERT_FALSE(economy->LevelUpAvailable());
    Press(Data().levelUpButton);
    EXPECT_EQ(State(), MenuState::None) << "a dialog whose collects are all refused could never close";

    OpenAt(2);
    EXPECT_EQ(ManagerState(), MenuState::LevelUp1);
    EXPECT_EQ(Dialog().rewardText->Number(), reward);
    EXPECT_EQ(Dialog().rewardVideoText->Number(), reward * kLevelUpAdvertMultiplier);
    EXPECT_EQ(Dialog().rewardHardCurrencyText->Number(), reward * kLevelUpHardCurrencyMultiplier);
    EXPECT_EQ(Data().levelMultiplierText->Number(), kLevelUpAdvertMultiplier);
    EXPECT_EQ(Data().levelHardCurrencyMultiplierText->Number(), kLevelUpHardCurrencyMultiplier);
    EXPECT_EQ(Data().levelHardCurrencyCostText->Number(), kHardCurrencyCost);
    EXPECT_TRUE(Dialog().multiplierButton->pressEnabled.Value());
    // The event is raised by hand while the economy itself stays unchanged, so the button can turn
    // off only through the dialog's subscription.
    economy->LevelUpAvailabilityHasChanged()(false);
    EXPECT_FALSE(Dialog().multiplierButton->pressEnabled.Value()) << "kept in step while open";
}

TEST_F(LevelUpDialogTest, SecondPressOfTheButtonAddsNothingAndOneCollectLevelsUpOnce) {
    OpenAt(2);
    // Counted with the dialog open. If a second press of the level-up button subscribed again, a
    // single collect would run twice.
    const std::size_t handlers = Dialog().collectButton->pressedAction.Count();
    Press(Data().levelUpButton);
    EXPECT_EQ(Dialog().collectButton->pressedAction.Count(), handlers);
    const double before = economy->Currency();
    Press(Dialog().collectButton);
    EXPECT_EQ(economy->Level(), 3);
    EXPECT_EQ(economy->Currency(), before + reward) << "credited at once";
    // This press falls while the collect effect is still playing and must neither pay nor raise
    // the level again.
    Press(Dialog().collectButton);
    Settle();
    EXPECT_EQ(economy->Level(), 3);
    EXPECT_EQ(economy->Currency(), before + reward);
    // The count taken above includes the dialog's own handler, so one fewer means that handler
    // went and the others stayed.
    EXPECT_EQ(Dialog().collectButton->pressedAction.Count(), handlers - 1) << "the dialog's handler is gone";
}

// The level before the collect (0-based) and the state expected once the dialog has settled.
struct PromptRow {
    const char* name;
    std::int32_t from;
    MenuState after;
};

class LevelUpDialogPrompts : public LevelUpDialogTest, public ::testing::WithParamInterface<PromptRow> {};

TEST_P(LevelUpDialogPrompts, PlainCollectEndsInThePromptOfTheNewLevel) {
    OpenAt(GetParam().from);
    Press(Dialog().collectButton);
    EXPECT_EQ(State(), MenuState::LevelUp1) << "while the collect effect plays";
    Settle();
    EXPECT_EQ(economy->Level(), GetParam().from + 1);
    EXPECT_EQ(State(), GetParam().after);
}

// Collecting from 3 reaches level 4 and from 6 reaches level 7, the two levels with a prompt. The
// other rows reach 8 and 3, just beside them, and must end in None.
INSTANTIATE_TEST_SUITE_P(Table, LevelUpDialogPrompts,
                         ::testing::Values(PromptRow{"ToLevel4LeftSide", 3, MenuState::LeftSideUnlock},
                                           PromptRow{"ToLevel7BusSide", 6, MenuState::BusSideUnlock},
                                           PromptRow{"ToLevel8None", 7, MenuState::None}, PromptRow{"ToLevel3None", 2, MenuState::None}),
                         TestSupport::RowName{});

TEST_F(LevelUpDialogTest, MultipliedCollectClosesThenConfirmsAndPaysTheMultipliedRewardOnce) {
    OpenAt(3);
    const double before = economy->Currency();
    Press(Dialog().multiplierButton);
    EXPECT_EQ(State(), MenuState::None) << "closed at once";
    // The grant arrives on a later frame, so the confirmation can't be open before this step.
    Frame();
    ASSERT_EQ(State(), MenuState::LevelUp2);
    EXPECT_EQ(ManagerState(), MenuState::LevelUp2);
    EXPECT_EQ(economy->Level(), 4);
    EXPECT_EQ(Dialog().rewardText->Number(), reward * kLevelUpAdvertMultiplier);
    EXPECT_EQ(economy->Currency(), before) << "waits for the confirmation";
    Press(Dialog().collectButton);
    EXPECT_EQ(economy->Currency(), before + reward * kLevelUpAdvertMultiplier);
    // A second press on the confirmation must not pay again.
    Press(Dialog().collectButton);
    Settle();
    EXPECT_EQ(State(), MenuState::LeftSideUnlock);
    EXPECT_EQ(economy->Currency(), before + reward * kLevelUpAdvertMultiplier);
    EXPECT_EQ(economy->Level(), 4);
}

TEST_F(LevelUpDialogTest, HardCurrencyCollectPassesThroughThePromptOfTheOldLevel) {
    OpenAt(4);
    const double before = economy->Currency();
    Press(Dialog().hardCurrencyButton);
    // All of this happens within the press, with no frame in between. Closing LevelUp1 shows the
    // prompt for level 4, which is still the current level, and LevelUp2 then replaces it. The new
    // level 5 has no prompt, so the test ends in None.
    EXPECT_EQ(shown, (std::vector<MenuState>{MenuState::LeftSideUnlock, MenuState::LevelUp2}));
    EXPECT_EQ(economy->HardCurrency(), kStartingHardCurrency - kHardCurrencyCost);
    EXPECT_EQ(economy->Level(), 5);
    EXPECT_EQ(Dialog().rewardText->Number(), reward * kLevelUpHardCurrencyMultiplier);
    // The hard-currency button is pressed again under the confirmation, where it must not charge a
    // second time.
    Press(Dialog().hardCurrencyButton);
    Press(Dialog().collectButton);
    Settle();
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_EQ(economy->Currency(), before + reward * kLevelUpHardCurrencyMultiplier);
    EXPECT_EQ(economy->HardCurrency(), kStartingHardCurrency - kHardCurrencyCost) << "charged once";
}

TEST_F(LevelUpDialogTest, HardCurrencyCollectWithoutEnoughGemsDoesNothing) {
    // One gem short of the price, set before the dialog opens.
    economy->SetHardCurrency(kHardCurrencyCost - 1);
    OpenAt(1);
    Press(Dialog().hardCurrencyButton);
    EXPECT_EQ(State(), MenuState::LevelUp1);
    EXPECT_EQ(economy->Level(), 1);
    EXPECT_EQ(economy->HardCurrency(), kHardCurrencyCost - 1);
}

TEST_F(LevelUpDialogTest, ConfirmationLeftByAnotherPathPaysItsRewardOnce) {
    OpenAt(1);
    const double before = economy->Currency();
    Press(Dialog().multiplierButton);
    Frame();
    ASSERT_EQ(State(), MenuState::LevelUp2);
    const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> collect = Dialog().collectButton;
    const std::size_t handlers = collect->pressedAction.Count();
    // The level was already raised by the grant, so leaving the confirmation has to pay what a
    // collect would have paid.
    Press(Data().closeMenuButton);
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_EQ(economy->Currency(), before + reward * kLevelUpAdvertMultiplier) << "the paid reward is not lost";
    EXPECT_EQ(collect->pressedAction.Count(), handlers - 1);
    Press(collect);
    Settle();
    EXPECT_EQ(economy->Currency(), before + reward * kLevelUpAdvertMultiplier);
    EXPECT_EQ(economy->Level(), 2);
}

TEST_F(LevelUpDialogTest, OfflineReturnReplacesTheOfferWithoutALevelUp) {
    OpenAt(1);
    AwayFor(3600);
    EXPECT_EQ(State(), MenuState::OfflineRewards1);
    // Presses the level-up dialog's button although the offline dialog is now showing, to prove
    // that no handler was left on it.
    Press(Dialog().collectButton);
    EXPECT_EQ(economy->Level(), 1) << "the replaced offer's handlers are gone";
    Press(Data().offlineReward.collectButton);
    Settle();
    EXPECT_EQ(State(), MenuState::None);
    // The replaced offer spent nothing, so the level-up is still there to be paid.
    Press(Data().levelUpButton);
    EXPECT_EQ(State(), MenuState::LevelUp1) << "the level-up is offered again";
}

} // namespace
