// The main menu's offline earnings dialog through the real panel scene: what it offers after an
// absence, its three collects (unchanged, through the rewarded placement granted on the next frame,
// for gems), each paying exactly once, the progress fill, the state it closes to, and a dialog
// replaced by a later absence.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/ParamName.h"
#include "template/menus/RewardDialogsFixture.h"

namespace {

using namespace RewardDialogsTesting;

// Every absence leaves a reward that the economy holds as deferred currency until something
// credits it: a collect, a later absence that replaces the dialog, a grant that finds another
// dialog open, or the panel's shutdown. OfflineRewards1 is the offer; the multiplied and the gem
// collect lead on to OfflineRewards2, whose own collect pays the larger amount. Most tests
// therefore take the balance before the absence and compare it after each step, with extra presses
// to show that nothing pays twice. `offered` and `durations` hold the rewards and absences in the
// order they arrived.
class OfflineDialogTest : public RewardDialogsFixture {
protected:
    const Template::UiDataPanelIdleMainMenu::Menu& Dialog() const { return Data().offlineReward; }

    /// An absence of an hour: the dialog opens with the reward the economy handed out.
    double OpenAfterAnHour() {
        AwayFor(3600);
        EXPECT_EQ(offered.size(), 1u);
        EXPECT_EQ(State(), MenuState::OfflineRewards1);
        // The EXPECT above does not stop the helper, so an empty list must not reach back(); the
        // result is then 0.
        return offered.empty() ? 0.0 : offered.back();
    }
};

TEST_F(OfflineDialogTest, OffersTheRewardAndItsMultiplesWithoutCreditingIt) {
    const double before = economy->Currency();
    const double reward = OpenAfterAnHour();
    ASSERT_GT(reward, 0);
    EXPECT_EQ(durations.back(), 3600);
    EXPECT_EQ(economy->Currency(), before) << "credited only when collected";
    // The reward is already set aside in the economy, though the balance has not moved.
    EXPECT_EQ(economy->DeferredCurrency(), reward);
    EXPECT_EQ(Data().offlineSelector->CurrentState(), Template::IdleTemplateGameManager::OfflineState::Manager);
    // Only the texts are rounded down; a collect credits the unrounded amount, as the tests below
    // check with `before + reward`.
    EXPECT_EQ(Dialog().rewardText->Number(), std::floor(reward));
    EXPECT_EQ(Dialog().rewardVideoText->Number(), std::floor(reward * kOfflineAdvertMultiplier));
    EXPECT_EQ(Dialog().rewardHardCurrencyText->Number(), std::floor(reward * kOfflineHardCurrencyMultiplier));
    EXPECT_EQ(Data().offlineMultiplierText->Number(), kOfflineAdvertMultiplier);
    EXPECT_EQ(Data().offlineHardCurrencyMultiplierText->Number(), kOfflineHardCurrencyMultiplier);
    EXPECT_EQ(Data().offlineHardCurrencyCostText->Number(), kHardCurrencyCost);
    EXPECT_TRUE(Dialog().multiplierButton->pressEnabled.Value());
    // Raising the event by hand stands for the rewarded placement becoming unavailable while the
    // offer is on screen.
    economy->OfflineEarningsAvailabilityHasChanged()(false);
    EXPECT_FALSE(Dialog().multiplierButton->pressEnabled.Value()) << "kept in step while open";
}

TEST_F(OfflineDialogTest, PlainCollectCreditsAtOnceAndClosesAfterTheEffect) {
    const double before = economy->Currency();
    const double reward = OpenAfterAnHour();
    Press(Dialog().collectButton);
    EXPECT_EQ(economy->Currency(), before + reward) << "before the dialog closes";
    EXPECT_EQ(State(), MenuState::OfflineRewards1);
    EXPECT_TRUE(panel->Manager()->InputBlocked()) << "while the collect effect plays";
    // Both presses fall into the collect effect: neither a second collect nor the multiplier may
    // pay the same reward again.
    Press(Dialog().collectButton);
    Press(Dialog().multiplierButton);
    Settle();
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_FALSE(panel->Manager()->InputBlocked());
    EXPECT_EQ(economy->Currency(), before + reward) << "paid once";
    EXPECT_EQ(economy->DeferredCurrency(), 0);
    EXPECT_EQ(panel->CurrentDialog(), nullptr);
}

TEST_F(OfflineDialogTest, MultipliedCollectClosesAndConfirmsTheGrantedRewardOnTheNextFrame) {
    const double before = economy->Currency();
    const double reward = OpenAfterAnHour();
    // The test advances the frame itself, so it can look at the closed dialog before the grant
    // arrives with Frame() below.
    PressNow(Dialog().multiplierButton);
    EXPECT_EQ(State(), MenuState::None) << "closed at once";
    EXPECT_EQ(economy->Currency(), before);
    Frame();
    ASSERT_EQ(State(), MenuState::OfflineRewards2);
    EXPECT_EQ(Dialog().rewardText->Number(), std::floor(reward * kOfflineAdvertMultiplier));
    EXPECT_EQ(economy->Currency(), before) << "waits for the confirmation";
    Press(Dialog().collectButton);
    EXPECT_EQ(economy->Currency(), before + reward * kOfflineAdvertMultiplier);
    // The confirmation is open to a double press as well, and its reward must still be credited
    // once.
    Press(Dialog().collectButton);
    Settle();
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_EQ(economy->Currency(), before + reward * kOfflineAdvertMultiplier) << "paid once";
    EXPECT_EQ(economy->DeferredCurrency(), 0);
}

TEST_F(OfflineDialogTest, GrantArrivingWhileAnotherDialogIsOpenIsCreditedWithoutItsConfirmation) {
    economy->SetLevel(2); // a level-up to offer
    const double before = economy->Currency();
    const double reward = OpenAfterAnHour();
    PressNow(Dialog().multiplierButton);
    // The level-up dialog opens between the press and the grant, so the confirmation has no free
    // place when the grant arrives. The multiplied reward is then credited directly and nothing
    // stays deferred.
    panel->OnLevelUpPressed();
    ASSERT_EQ(State(), MenuState::LevelUp1);
    Frame();
    EXPECT_EQ(State(), MenuState::LevelUp1) << "the open dialog stays";
    EXPECT_EQ(economy->Currency(), before + reward * kOfflineAdvertMultiplier);
    EXPECT_EQ(economy->DeferredCurrency(), 0);
}

TEST_F(OfflineDialogTest, HardCurrencyCollectChargesOnceAndConfirmsAtOnce) {
    const double before = economy->Currency();
    const double reward = OpenAfterAnHour();
    PressNow(Dialog().hardCurrencyButton);
    EXPECT_EQ(economy->HardCurrency(), kStartingHardCurrency - kHardCurrencyCost);
    // Unlike the rewarded placement, the gem collect shows its confirmation without a frame in
    // between.
    ASSERT_EQ(State(), MenuState::OfflineRewards2);
    EXPECT_EQ(Dialog().rewardText->Number(), std::floor(reward * kOfflineHardCurrencyMultiplier));
    // The gem button is pressed again during the confirmation, which must not take the price a
    // second time.
    Press(Dialog().hardCurrencyButton);
    Press(Dialog().collectButton);
    Settle();
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_EQ(economy->Currency(), before + reward * kOfflineHardCurrencyMultiplier);
    EXPECT_EQ(economy->HardCurrency(), kStartingHardCurrency - kHardCurrencyCost) << "charged once";
}

TEST_F(OfflineDialogTest, HardCurrencyCollectWithoutEnoughGemsLeavesTheOfferOpen) {
    // One gem short of the price.
    economy->SetHardCurrency(kHardCurrencyCost - 1);
    const double before = economy->Currency();
    const double reward = OpenAfterAnHour();
    Press(Dialog().hardCurrencyButton);
    EXPECT_EQ(State(), MenuState::OfflineRewards1);
    EXPECT_EQ(economy->HardCurrency(), kHardCurrencyCost - 1);
    EXPECT_EQ(economy->Currency(), before);
    // The refused gem press must leave the offer's reward and handlers in place, so a plain
    // collect still pays it in full.
    Press(Dialog().collectButton);
    Settle();
    EXPECT_EQ(economy->Currency(), before + reward) << "the offer still collects";
}

TEST_F(OfflineDialogTest, LaterAbsenceWhileOpenReplacesTheDialogAndEachRewardPaysOnce) {
    const double before = economy->Currency();
    const double first = OpenAfterAnHour();
    // The second absence arrives with the first offer still uncollected.
    AwayFor(1800);
    ASSERT_EQ(offered.size(), 2u);
    const double second = offered[1];
    EXPECT_EQ(State(), MenuState::OfflineRewards1);
    EXPECT_EQ(economy->Currency(), before + first) << "the replaced offer credits its reward unchanged";
    EXPECT_EQ(Dialog().rewardText->Number(), std::floor(second));
    // One press of the gem collect runs one handler: the gems are taken once, for the new reward.
    PressNow(Dialog().hardCurrencyButton);
    EXPECT_EQ(economy->HardCurrency(), kStartingHardCurrency - kHardCurrencyCost);
    Press(Dialog().collectButton);
    Settle();
    // The first reward was paid plain when it was replaced; only the second gets the gem
    // multiplier.
    EXPECT_EQ(economy->Currency(), before + first + second * kOfflineHardCurrencyMultiplier);
    EXPECT_EQ(economy->DeferredCurrency(), 0);
}

TEST_F(OfflineDialogTest, AbsenceDuringTheConfirmationCreditsTheConfirmedRewardOnce) {
    const double before = economy->Currency();
    const double first = OpenAfterAnHour();
    PressNow(Dialog().multiplierButton);
    Frame();
    ASSERT_EQ(State(), MenuState::OfflineRewards2);
    AwayFor(1800);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(State(), MenuState::OfflineRewards1);
    // The reward had already been multiplied when its confirmation was replaced, so it is credited
    // with the multiplier and not as the plain first amount.
    EXPECT_EQ(economy->Currency(), before + first * kOfflineAdvertMultiplier);
    Press(Dialog().collectButton);
    Settle();
    EXPECT_EQ(economy->Currency(), before + first * kOfflineAdvertMultiplier + offered[1]);
}

TEST_F(OfflineDialogTest, ClosesToTheBusSidePromptPastItsLevelWhileTheBusSideIsClosed) {
    economy->SetLevel(9); // level 8, past the bus side's level 7
    // The prompt needs both conditions: a level past 7 and a bus side that is still closed, which
    // the missing save key stands for.
    ASSERT_FALSE(Save().HasKey("BusSectionUnlocked"));
    OpenAfterAnHour();
    Press(Dialog().collectButton);
    Settle();
    EXPECT_EQ(State(), MenuState::BusSideUnlock);
}

TEST_F(OfflineDialogTest, ReturnBeforeLaunchOpensTheDialogAtTheFirstPlayableFrame) {
    Engine::Application::Pause(true);
    Relaunch(3600);
    // A failed ASSERT inside a helper only leaves that helper, so the test has to check for it and
    // stop by itself.
    ASSERT_FALSE(HasFatalFailure());
    Start();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(State(), MenuState::OfflineRewards1);
    const double before = economy->Currency();
    // The amount is read from the economy's deferred currency, because this absence ended before
    // the panel could offer it.
    const double pending = economy->DeferredCurrency();
    ASSERT_GT(pending, 0);
    Press(Data().offlineReward.collectButton);
    Settle();
    EXPECT_EQ(economy->Currency(), before + pending);
}

// An hour gives 3600 / 7200 = 0.5; four hours would give 2 and are capped at 1.
struct FillRow {
    const char* name;
    double away;
    float maximum; // the fill's end: the counted absence over the managed maximum (7200 s)
};

class OfflineDialogFill : public OfflineDialogTest, public ::testing::WithParamInterface<FillRow> {};

TEST_P(OfflineDialogFill, FillsOnceTheDialogHasShownOverFiveSecondsPerUnit) {
    AwayFor(GetParam().away);
    ASSERT_EQ(State(), MenuState::OfflineRewards1);
    // The frames pass without a report from the view, so the fill must not have begun.
    Frames(10);
    EXPECT_EQ(Data().managerEarningsProgress->Progress(), 0.0f) << "nothing before the transition has finished";
    Data().menuStateSelector->OnStateComplete("OfflineRewards1");
    const float maximum = GetParam().maximum;
    // At 60 frames a second and five seconds per unit, a maximum of 0.5 takes 150 frames and a
    // maximum of 1 takes 300.
    const int frames = static_cast<int>(maximum * 5.0f * 60.0f);
    Frames(frames / 2);
    EXPECT_NEAR(Data().managerEarningsProgress->Progress(), maximum / 2, 0.01f);
    // A second report halfway must not restart the fill. For the maximum of 0.5, a restart would
    // leave only 85 frames, about 0.28, where 0.5 is expected.
    Data().menuStateSelector->OnStateComplete("OfflineRewards1");
    // The ten extra frames let the routine reach its end, so that IsRunning can be checked as
    // well.
    Frames(frames / 2 + 10);
    EXPECT_NEAR(Data().managerEarningsProgress->Progress(), maximum, 0.01f);
    EXPECT_FALSE(panel->managerProgressRoutine.IsRunning()) << "the fill has ended";
}

INSTANTIATE_TEST_SUITE_P(Table, OfflineDialogFill,
                         ::testing::Values(FillRow{"HalfTheManagedTime", 3600, 0.5f}, FillRow{"TwiceTheManagedTimeIsCapped", 14400, 1.0f}),
                         TestSupport::RowName{});

/// An economy whose managed offline time is 0: nothing to divide the absence by.
class OfflineDialogWithoutManagedTime : public OfflineDialogTest {
protected:
    Engine::Ref<Kestrune::DataStorageAsset> EconomyData() override {
        return RewardDialogsEconomy([](nlohmann::ordered_json& globals) { globals["maximumManagedOfflineTime"] = 0; });
    }
};

TEST_F(OfflineDialogWithoutManagedTime, ShowsAFullBarWithoutAFill) {
    // The event is raised directly with a prepared change of 250, so the test does not depend on
    // what the economy would hand out for an absence with no managed time.
    economy->OfflineHasEnded()(600, std::make_shared<Template::IdleTemplateGameManager::DeferredCurrencyChange>(*economy, 250.0));
    ASSERT_EQ(State(), MenuState::OfflineRewards1);
    Data().menuStateSelector->OnStateComplete("OfflineRewards1");
    // With a maximum of 0 there is no ratio to fill towards, so the bar is set full and no routine
    // starts.
    EXPECT_EQ(Data().managerEarningsProgress->Progress(), 1.0f);
    EXPECT_FALSE(panel->managerProgressRoutine.IsRunning());
    const double before = economy->Currency();
    Press(Data().offlineReward.collectButton);
    EXPECT_EQ(economy->Currency(), before + 250.0);
}

TEST_F(OfflineDialogTest, ShutdownWithTheOfferOpenCreditsTheReward) {
    const double before = economy->Currency();
    const double reward = OpenAfterAnHour();
    // The offer's collect handler is still attached and nobody has pressed it, so the credit below
    // comes from Close alone.
    ASSERT_GT(Dialog().collectButton->pressedAction.Count(), 0u);
    panel->Close();
    EXPECT_EQ(economy->Currency(), before + reward);
    EXPECT_EQ(economy->DeferredCurrency(), 0);
}

} // namespace
