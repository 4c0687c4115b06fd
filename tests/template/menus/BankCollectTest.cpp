// The main menu's bank collect panel through the real panel scene: bound but off without a bank;
// with one, the balance label, the offer that opens only with something to collect, and its two
// collects, each paying once.

#include <gtest/gtest.h>

#include <memory>

#include "template/menus/RewardDialogsFixture.h"

namespace {

using namespace RewardDialogsTesting;

/// The economy with a bank: every product is credited to it.
class BankEconomyManager : public Template::IdleTemplateGameManager {
    ENGINE_COMPONENT(BankEconomyManager, Template::IdleTemplateGameManager)

public:
    PatchMode PreferencesPatchMode() override { return PatchMode::World; }
    void SetupScene(const std::shared_ptr<Kestrune::SceneManagement::IScene>& scene) override {
        ++setupSceneCalls;
        IdleTemplateGameManager::SetupScene(scene);
    }
    // This answer switches the panel on. With the template's own answer the selector stays off, as
    // the last test shows.
    bool SupportsBank() override { return true; }
    using IdleTemplateGameManager::SetBankCurrency;

    int setupSceneCalls = 0;
};

class BankInitialiser : public Template::IdleTemplateInitialiser {
    ENGINE_COMPONENT(BankInitialiser, Template::IdleTemplateInitialiser)

public:
    BankInitialiser() { assetSceneName = "Airport"; }

protected:
    // Replaces the manager at the point where start-up acquires it, so the panel is bound to an
    // economy that has a bank from the beginning.
    Engine::Ref<Template::BaseTemplateGameManager> AcquireGameManager() override { return AcquireManager<BankEconomyManager>(); }
};

/// The main menu's start-up with the bank economy.
class BankCollectTest : public TemplateTesting::IdleEconomyFixture<BankInitialiser, BankEconomyManager> {
protected:
    BankCollectTest()
        : IdleEconomyFixture(TemplateTesting::RegistryWith<BankInitialiser, BankEconomyManager>("Test.BankInitialiser", "Test.BankEconomyManager")) {}

    Engine::Ref<Kestrune::DataStorageAsset> EconomyData() override { return RewardDialogsEconomy(); }
    // Both pointers are checked here because Bank() and State() dereference them without a test of
    // their own.
    void AfterStart() override {
        panel = economy->GetMainMenuPanel();
        ASSERT_TRUE(panel);
        ASSERT_TRUE(panel->ExperimentPanelData);
    }
    void TearDown() override {
        // The test's share of the panel is released before the base fixture takes the economy
        // down, so it does not keep the panel alive beyond that.
        panel.reset();
        IdleEconomyFixture::TearDown();
    }

    Template::UiDataPanelIdleMainMenuExperiment& Bank() const { return *panel->ExperimentPanelData; }
    MenuState State() const { return panel->CurrentMenuState(); }
    static void Press(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton>& button) {
        // One frame runs first, so the press meets the panel as it stands after the latest change.
        // The handler is then called directly, and this helper does not look at pressEnabled,
        // which lets the tests press a disabled button too.
        Frame();
        ASSERT_TRUE(button);
        button->OnPressed(nullptr);
    }
    static void Settle() {
        // Gives a closing panel 120 frames to finish before its state is compared.
        for (int frame = 0; frame < 120; ++frame) Frame();
    }

    std::shared_ptr<Template::IdleTemplateGameManager::MainMenuPanel> panel;
};

TEST_F(BankCollectTest, BalanceCountsFromTheShownValue) {
    EXPECT_TRUE(Bank().experimentSelector->CurrentBooleanState());
    EXPECT_FALSE(Bank().bankButton->pressEnabled.Value()) << "nothing to collect yet";
    EXPECT_EQ(Bank().bankRewardMultipier->Number(), economy->BankCollectAdvertMultiplier());
    economy->SetBankCurrency(500);
    // No frame runs in between: the button follows the balance as soon as it is set.
    EXPECT_TRUE(Bank().bankButton->pressEnabled.Value());
    EXPECT_EQ(Bank().bankCurrencyText->StartValue(), 0) << "counts from the value shown";
    EXPECT_EQ(Bank().bankCurrencyText->TargetValue(), 500);
    economy->SetBankCurrency(0);
    EXPECT_EQ(Bank().bankCurrencyText->TargetValue(), 0);
    EXPECT_FALSE(Bank().bankButton->pressEnabled.Value());
}

TEST_F(BankCollectTest, OfferOpensOnlyWithSomethingToCollect) {
    // Pressed with an empty bank, which must leave the menu closed. The same press with 500 in the
    // bank opens the offer.
    Press(Bank().bankButton);
    EXPECT_EQ(State(), MenuState::None);
    economy->SetBankCurrency(500);
    Press(Bank().bankButton);
    EXPECT_EQ(State(), MenuState::BankCollect1);
    EXPECT_TRUE(Bank().bankCollectRewardedButton->pressEnabled.Value());
}

TEST_F(BankCollectTest, PlainCollectPaysTheBankOnceAndCloses) {
    economy->SetBankCurrency(500);
    // Payments are measured against this balance, so the test does not depend on what the economy
    // starts with.
    const double before = economy->Currency();
    Press(Bank().bankButton);
    Press(Bank().bankCollectButton);
    EXPECT_EQ(economy->Currency(), before + 500);
    EXPECT_EQ(economy->BankCurrency(), 0);
    EXPECT_TRUE(Bank().bankCollectBounce->Restart());
    // The second press comes before the panel has had time to settle. The bank was emptied by the
    // first press, so the balance must still be up by exactly 500 at the end.
    Press(Bank().bankCollectButton);
    Settle();
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_EQ(economy->Currency(), before + 500);
}

TEST_F(BankCollectTest, MultipliedCollectClosesAndConfirmsTheMultipliedAmountOnTheNextFrame) {
    economy->SetBankCurrency(500);
    const double before = economy->Currency();
    // Computed from the economy's own multiplier, so the expectation holds if that setting
    // changes.
    const double multiplied = 500 * economy->BankCollectAdvertMultiplier();
    Press(Bank().bankButton);
    Frame();
    Bank().bankCollectRewardedButton->OnPressed(nullptr);
    EXPECT_EQ(State(), MenuState::None) << "closed at once";
    // The confirmation is a second menu state that opens one frame after the offer has closed,
    // which is why the state is read both before and after this frame.
    Frame();
    ASSERT_EQ(State(), MenuState::BankCollect2);
    EXPECT_EQ(Bank().bankRewardedCurrencyText->Number(), multiplied);
    // Showing the multiplied amount does not pay it. The balance moves only when the confirmation
    // is collected below, with the same button that serves the plain collect.
    EXPECT_EQ(economy->Currency(), before);
    Press(Bank().bankCollectButton);
    EXPECT_EQ(economy->Currency(), before + multiplied);
    Press(Bank().bankCollectButton);
    Settle();
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_EQ(economy->Currency(), before + multiplied);
    // Nothing is left waiting to be paid later, so the amount cannot arrive a second time.
    EXPECT_EQ(economy->DeferredCurrency(), 0);
}

/// Without a bank (the template's answer) the panel is bound but stays off.
class BankCollectWithoutBankTest : public MainMenuTesting::MainMenuFixture {};

TEST_F(BankCollectWithoutBankTest, PanelIsOffAndItsButtonNotPressable) {
    EXPECT_FALSE(Experiment().experimentSelector->CurrentBooleanState());
    EXPECT_FALSE(Experiment().bankButton->pressEnabled.Value());
    // The button exists even with the panel off, so a press must be harmless: no menu opens.
    Press(Experiment().bankButton);
    EXPECT_EQ(State(), MenuState::None);
}

} // namespace
