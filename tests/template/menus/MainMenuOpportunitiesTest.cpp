// The main menu's opportunity offers, the express menu and the reward dialog, through the real
// panel scene: offers shown and hidden by their events, acceptance through the rewarded placement
// (granted on a later frame), the express menu paying its hard currency once or not at all, and the
// reward dialog paying a random reward exactly once.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/object/DataObject.h"
#include "engine/runtime/DeviceClock.h"
#include "support/ParamName.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"
#include "template/idle/economy/MetaDataStorageIdleOpportunity.h"
#include "template/idle/economy/MetaDataStorageIdleRewardOpportunity.h"
#include "template/menus/MainMenuFixture.h"

namespace {

using MainMenuTesting::MenuState;
using Mode = Template::IdleTemplateInitialiser::ExperimentMode;
using RewardType = Template::MetaDataStorageIdleRewardOpportunity::Type;
using BoostType = Template::MetaDataStorageIdleBoostOpportunity::Type;
using Layout = Kestrune::Ui::UiDataStorageNodeResizableLayoutElement;
using Change = Template::IdleTemplateGameManager::DeferredCurrencyChange;

/// An economy node; the template's classes by their short name, the game's (CountriesData) as they are.
nlohmann::ordered_json Node(const std::string& shortClass, nlohmann::ordered_json fields) {
    // "MetaDataStorageIdleProduct" becomes "Template.MetaDataStorageIdleProduct", while
    // "CountriesData" doesn't start with the prefix and passes unchanged.
    return {{"class", shortClass.starts_with("MetaDataStorage") ? "Template." + shortClass : shortClass}, {"fields", std::move(fields)}};
}

// An element whose value was never assigned counts as collapsed. Assigned is asked first so that
// Value is read only when there is one.
bool Expanded(const Engine::Ref<Layout>& element) { return element->expanded.Assigned() && element->expanded.Value(); }
bool PressEnabled(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton>& button) {
    return button->pressEnabled.Assigned() && button->pressEnabled.Value();
}
// Use it only once the menu has filled in the text, because Value() is dereferenced straight away.
std::string Key(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeText>& text) { return text->text.Value()->Key(); }

/// The panel over economy data with the test's opportunity nodes and an express price of 5 gems.
class MainMenuOpportunities : public MainMenuTesting::MainMenuFixture {
protected:
    // Nodes() is called while the economy data is built at start-up, so a derived fixture chooses
    // its offers by overriding Nodes and not by changing the economy later.
    Engine::Ref<Kestrune::DataStorageAsset> EconomyData() override {
        return TemplateTesting::EconomyFileWith(Nodes(), [](nlohmann::ordered_json& document) {
            // The tests that expect gems - 5.0 depend on this price.
            document["fields"]["mapEntryList"][0]["value"][0]["fields"]["adSkipCost"] = 5.0;
        });
    }
    // With no nodes here, the tests on this fixture raise the offers themselves.
    virtual nlohmann::ordered_json Nodes() { return nlohmann::ordered_json::array(); }

    /// The running experiment's mode (none: a control).
    void SetMode(std::optional<Mode> mode) {
        // Changes the running experiment in place. A control is marked by Default being true and
        // EnumValid false, which makes the 0 stored as its mode a mere filler. Call it before the
        // offer is raised, because the panel picks slider or bounce when the offer arrives.
        const auto experiment = initialiser->CurrentExperiment();
        experiment->Default = !mode.has_value();
        experiment->EnumValid = mode.has_value();
        experiment->mode = mode ? static_cast<std::int64_t>(*mode) : 0;
    }
    Template::IdleTemplateOpportunityManager& Opportunities() const { return *economy->OpportunityManager(); }

    template <typename T>
    static Engine::Ref<T> Made(float multiplier) {
        // The node is created outside the economy data and reaches the panel through events raised
        // by hand, so these tests exercise the panel's handlers without the manager's own timing.
        const Engine::Ref<T> node = Engine::DataObject::CreateInstance<T>();
        node->multiplier = multiplier;
        node->duration = 300;
        return node;
    }
};

// No mode means a control. The slider flag is true where the offer expands its layout element and
// false where it bounces instead.
struct ModeRow {
    const char* name;
    std::optional<Mode> mode;
    bool slider;
};

class MainMenuRewardOfferModes : public MainMenuOpportunities, public ::testing::WithParamInterface<ModeRow> {};

TEST_P(MainMenuRewardOfferModes, ShowTheOfferAsTheModeWantsAndEnableItsButton) {
    const ModeRow& row = GetParam();
    SetMode(row.mode);
    const auto reward = Made<Template::MetaDataStorageIdleRewardOpportunity>(4.0f);
    reward->type = RewardType::Security;
    // Starts from a known false, so a true below must come from the offer, and a false in slider
    // mode shows that the selector wasn't touched.
    Data().bounceAdvertSelector->SetCurrentBooleanState(false);
    Opportunities().OnOffer().Raise(reward);
    // The panel has to remember the offer and its type, since the express menu later takes its
    // amount from currentReward.
    EXPECT_EQ(panel->currentReward, reward);
    EXPECT_EQ(panel->currentRewardType, RewardType::Security);
    EXPECT_EQ(Expanded(Data().randomAdvertLayoutElement), row.slider);
    EXPECT_EQ(Data().bounceAdvertSelector->CurrentBooleanState(), !row.slider) << "the slider mode leaves the bounce alone";
    EXPECT_TRUE(PressEnabled(Data().bounceAdvertButton));
    // Revoking clears the slider, the bounce and the button together, whichever of them the mode
    // had used.
    Opportunities().OnOfferRevoked().Raise(reward);
    EXPECT_FALSE(Expanded(Data().randomAdvertLayoutElement));
    EXPECT_FALSE(Data().bounceAdvertSelector->CurrentBooleanState());
    EXPECT_FALSE(PressEnabled(Data().bounceAdvertButton));
}

// SlidersWithPopup is the one row that expands the slider. The control and the other modes must
// fall back to the bounce.
INSTANTIATE_TEST_SUITE_P(Table, MainMenuRewardOfferModes,
                         ::testing::Values(ModeRow{"Control", std::nullopt, false}, ModeRow{"FloatersWithPopup", Mode::FloatersWithPopup, false},
                                           ModeRow{"SlidersWithPopup", Mode::SlidersWithPopup, true},
                                           ModeRow{"NewPrestige", Mode::NewPrestige, false}),
                         TestSupport::RowName{});

TEST_F(MainMenuOpportunities, MultiplierAndBoostOffersShowTheirValuesUntilRevoked) {
    const auto multiplier = Made<Template::MetaDataStorageIdleMultiplierOpportunity>(2.0f);
    Opportunities().OnOffer().Raise(multiplier);
    EXPECT_TRUE(Expanded(Data().multiplierAdvertLayoutElement));
    EXPECT_DOUBLE_EQ(Data().multiplierAdvertRewardText->Number(), 2.0);
    // An offer runs for a length of time, hence Duration. The timer of an accepted multiplier uses
    // Epoch instead, as the restart test at the end checks.
    EXPECT_EQ(Data().multiplierAdvertDuration->TimerMode(), Kestrune::Ui::UiDataStorageNodeTimer::Mode::Duration);
    Opportunities().OnOfferRevoked().Raise(multiplier);
    EXPECT_FALSE(Expanded(Data().multiplierAdvertLayoutElement));

    const auto boost = Made<Template::MetaDataStorageIdleBoostOpportunity>(3.0f);
    boost->type = BoostType::Income;
    // Starts the bar away from zero, so that the reset by the offer can be seen.
    Data().boostProgress->SetProgress(0.7f);
    Opportunities().OnOffer().Raise(boost);
    EXPECT_TRUE(Expanded(Data().boostAdvertLayoutElement));
    EXPECT_FLOAT_EQ(Data().boostProgress->Progress(), 0.0f);
    EXPECT_EQ(Data().boostAdvertSelector->CurrentState(), BoostType::Income);
    EXPECT_DOUBLE_EQ(Data().boostMultiplierText->Number(), 3.0);
    // The second argument is the share of the offer that has passed and goes straight to the bar.
    // The third is the seconds left.
    Opportunities().OnOfferProgress().Raise(boost, 0.25f, 30.0f);
    EXPECT_FLOAT_EQ(Data().boostProgress->Progress(), 0.25f);
    // Activation empties the bar again, from 0.25 back to 0.
    Opportunities().OnOfferActivated().Raise(boost);
    EXPECT_FLOAT_EQ(Data().boostProgress->Progress(), 0.0f);
    Opportunities().OnOfferRevoked().Raise(boost);
    EXPECT_FALSE(Expanded(Data().boostAdvertLayoutElement));
    // A null opportunity is ignored by every handler.
    Opportunities().OnOffer().Raise(Template::IdleTemplateOpportunityManager::OpportunityRef());
}

TEST_F(MainMenuOpportunities, TheLastSecondsOfARewardOfferStopTheBounceButNotTheButton) {
    SetMode(Mode::FloatersWithPopup);
    const auto reward = Made<Template::MetaDataStorageIdleRewardOpportunity>(4.0f);
    Opportunities().OnOffer().Raise(reward);
    // In this mode the offer leaves the slider collapsed. It is expanded by hand so the test can
    // see which progress event closes it.
    Data().randomAdvertLayoutElement->expanded.SetValue(true);
    Opportunities().OnOfferProgress().Raise(reward, 0.5f, 3.0f);
    EXPECT_TRUE(Data().bounceAdvertSelector->CurrentBooleanState()) << "three seconds left still bounce";
    // Exactly 3 seconds left still bounced above, and 2.5 no longer does, so the limit of 3 itself
    // belongs to the bouncing side.
    Opportunities().OnOfferProgress().Raise(reward, 0.9f, 2.5f);
    EXPECT_FALSE(Data().bounceAdvertSelector->CurrentBooleanState());
    EXPECT_TRUE(PressEnabled(Data().bounceAdvertButton));
    EXPECT_TRUE(Expanded(Data().randomAdvertLayoutElement));
    // With no time left the slider closes, yet the button waits for the revocation event.
    Opportunities().OnOfferProgress().Raise(reward, 1.0f, 0.0f);
    EXPECT_FALSE(Expanded(Data().randomAdvertLayoutElement));
    EXPECT_TRUE(PressEnabled(Data().bounceAdvertButton)) << "pressable until the revocation";
}

/// A random reward and an income boost on offer from the first frame, over a production yield.
class MainMenuExpress : public MainMenuOpportunities {
protected:
    nlohmann::ordered_json Nodes() override {
        // The first four nodes give the economy production, which the random reward's amount is
        // drawn from; AfterStart insists that it is above zero. The reward's duration of 50 is the
        // time a test later skips on the device clock.
        return nlohmann::ordered_json::array(
            {Node("MetaDataStorageIdleProcessingRate", {{"cost", 10}, {"display", 1}, {"multiplier", 1.0}}),
             Node("MetaDataStorageIdleProcessingCapacity1", {{"cost", 30}, {"display", 1}, {"amount", 5}}),
             Node("MetaDataStorageIdleProduct", {{"cost", 50}, {"display", 1}, {"value", 5.0}}),
             Node("CountriesData", {{"costMultiplier", 1.0}, {"productValMultiplier", 1.0}, {"displayName", "France"}}),
             Node("MetaDataStorageIdleRewardOpportunity",
                  {{"offerDuration", 0}, {"duration", 50}, {"lockout", 0}, {"multiplier", 10.0}, {"type", "Random"}, {"id", ""}}),
             Node("MetaDataStorageIdleBoostOpportunity",
                  {{"offerDuration", 0}, {"duration", 60}, {"lockout", 0}, {"multiplier", 2.0}, {"type", "Income"}})});
    }
    void AfterStart() override {
        MainMenuOpportunities::AfterStart();
        // A failed ASSERT in the base leaves just the base's function, so without this check the
        // code below would go on with a panel that may be null.
        if (HasFatalFailure()) return;
        SetMode(Mode::FloatersWithPopup);
        // The offers come from the manager's own frames, so the mode is set first and the checks
        // wait until the frames have run.
        Frames(2);
        ASSERT_TRUE(Opportunities().HasReward()) << "the reward is on offer";
        ASSERT_TRUE(panel->currentReward);
        ASSERT_GT(economy->GetRewardAmount(panel->currentReward), 0.0);
    }
    /// The express menu of the random reward, opened by its button.
    void OpenExpressMenu() {
        Press(Data().bounceAdvertButton);
        ASSERT_EQ(State(), MenuState::ExpressMenu);
        // Opening the menu pauses the opportunities. Every way out has to lift the pause again,
        // which is why the tests check Paused after closing.
        ASSERT_TRUE(Opportunities().Paused());
    }
};

TEST_F(MainMenuExpress, HardCurrencyPaysOnceAndTheRewardIsCollectedOnce) {
    const double gems = economy->HardCurrency();
    // Enough for two payments of 5. A mistaken second charge would then show in the balance and
    // not be refused for want of gems.
    ASSERT_GE(gems, 10.0);
    OpenExpressMenu();
    EXPECT_EQ(Key(Data().expressMenuButtonTitle), "loc_titles_bonus random title");
    EXPECT_EQ(Key(Data().expressMenuButtonSubtitle), "loc_titles_bonus random description");
    EXPECT_EQ(Key(Data().expressMenuButtonVideoInfo), "loc_titles_watch video description random");
    // The label rounds what it shows, so the expected amount goes through the same Round.
    EXPECT_DOUBLE_EQ(Data().expressMenuValue->Number(), Data().expressMenuValue->Round(economy->GetRewardAmount(panel->currentReward)));
    EXPECT_DOUBLE_EQ(Data().AdvertMenu.expresslHardCurrencyCostText->Number(), 5.0);
    EXPECT_TRUE(PressEnabled(Data().AdvertMenu.hardCurrencyButton));
    EXPECT_EQ(economy->currentState, static_cast<std::int32_t>(MenuState::ExpressMenu));

    // One press charges the gems, closes the menu and lifts the pause. The reward itself isn't
    // active yet at this point.
    Press(Data().AdvertMenu.hardCurrencyButton);
    EXPECT_DOUBLE_EQ(economy->HardCurrency(), gems - 5.0);
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_FALSE(Opportunities().Paused());
    EXPECT_EQ(economy->currentState, static_cast<std::int32_t>(MenuState::None));
    EXPECT_FALSE(Data().bounceAdvertSelector->CurrentBooleanState());
    // The closed menu must have taken its handler off the button.
    Press(Data().AdvertMenu.hardCurrencyButton);
    EXPECT_DOUBLE_EQ(economy->HardCurrency(), gems - 5.0) << "the closed menu charges nothing more";

    // The placement grants on a later frame; the reward pays out when its run is over.
    Frame();
    ASSERT_TRUE(Opportunities().HasActiveReward());
    // Read while the reward is still running, to be compared with the dialog that opens when it
    // ends.
    const double amount = economy->GetRewardAmount(panel->currentReward);
    // Matches the reward's duration of 50, so the next frame finds the run over and opens the
    // dialog.
    Engine::DeviceClock::Advance(50);
    Frame();
    ASSERT_EQ(State(), MenuState::Reward);
    EXPECT_DOUBLE_EQ(Data().reward.rewardText->Number(), Data().reward.rewardText->Round(amount));
    const double before = economy->Currency();
    Press(Data().reward.collectButton);
    // The whole amount is credited by the press itself, before the dialog has closed.
    EXPECT_DOUBLE_EQ(economy->Currency(), before + amount);
    Press(Data().reward.collectButton);
    EXPECT_DOUBLE_EQ(economy->Currency(), before + amount) << "collected once";
    // Gives the dialog time to close. The balance is compared once more afterwards, because the
    // closing must not pay a second time.
    Frames(120);
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_DOUBLE_EQ(economy->Currency(), before + amount);
    // Nothing may stay held back once the reward has been collected.
    EXPECT_DOUBLE_EQ(economy->DeferredCurrency(), 0.0);
}

TEST_F(MainMenuExpress, ARefusedAcceptanceChargesNothing) {
    const double gems = economy->HardCurrency();
    OpenExpressMenu();
    // The reward is taken another way while the menu is open: the menu's own acceptance is refused.
    ASSERT_TRUE(Opportunities().AcceptReward(RewardType::Random));
    Press(Data().AdvertMenu.hardCurrencyButton);
    // The active reward comes from the direct acceptance. The menu's own press still closes it and
    // lifts the pause, but must leave the gems alone.
    ASSERT_TRUE(Opportunities().HasActiveReward());
    EXPECT_DOUBLE_EQ(economy->HardCurrency(), gems);
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_FALSE(Opportunities().Paused());
}

TEST_F(MainMenuExpress, AMenuLeftByAnotherPathCanNoLongerCharge) {
    const double gems = economy->HardCurrency();
    OpenExpressMenu();
    Press(Data().closeMenuButton);
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_FALSE(Opportunities().Paused()) << "the check runs again however the menu ends";
    // Both choices are pressed on the closed menu, since each of them could accept the offer.
    Press(Data().AdvertMenu.hardCurrencyButton);
    Press(Data().AdvertMenu.multiplierButton);
    EXPECT_DOUBLE_EQ(economy->HardCurrency(), gems);
    // A grant needs a later frame to arrive. Without this step the check below would pass even if
    // one of the presses had been accepted.
    Frame();
    EXPECT_FALSE(Opportunities().HasActiveReward());
    // Opened again, it pays once.
    OpenExpressMenu();
    Press(Data().AdvertMenu.hardCurrencyButton);
    // A drop of exactly 5 shows that the first opening left no handler behind to charge along with
    // the second.
    EXPECT_DOUBLE_EQ(economy->HardCurrency(), gems - 5.0);
}

TEST_F(MainMenuExpress, ShortOfGemsTheHardCurrencyChoiceDoesNothing) {
    // One gem short of the price of 5, set before the menu opens so that the button is disabled
    // from the start.
    economy->SetHardCurrency(4.0);
    OpenExpressMenu();
    EXPECT_FALSE(PressEnabled(Data().AdvertMenu.hardCurrencyButton));
    PressNow(Data().AdvertMenu.hardCurrencyButton);
    EXPECT_EQ(State(), MenuState::ExpressMenu);
    EXPECT_DOUBLE_EQ(economy->HardCurrency(), 4.0);
    // Denying is an exit like the others: it closes the menu and lifts the pause, at no cost.
    Press(Data().AdvertMenu.denyButton);
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_FALSE(Opportunities().Paused());
}

TEST_F(MainMenuExpress, ThePlacementChoiceAcceptsWithoutGems) {
    const double gems = economy->HardCurrency();
    OpenExpressMenu();
    EXPECT_TRUE(PressEnabled(Data().AdvertMenu.multiplierButton));
    Press(Data().AdvertMenu.multiplierButton);
    EXPECT_EQ(State(), MenuState::None);
    // The menu closes with the press, but the reward becomes active only with the grant on a later
    // frame.
    Frame();
    EXPECT_TRUE(Opportunities().HasActiveReward());
    EXPECT_DOUBLE_EQ(economy->HardCurrency(), gems);
}

TEST_F(MainMenuExpress, TheBoostsExpressMenuAcceptsTheBoostForGems) {
    ASSERT_TRUE(Opportunities().HasBoost());
    ASSERT_TRUE(Expanded(Data().boostAdvertLayoutElement));
    const double gems = economy->HardCurrency();
    // Calls the panel's handler with the opportunity type directly instead of going through a
    // button node.
    panel->OnOpportunityPressed(MainMenuTesting::MenuPanel::OpportunityType::Boost);
    ASSERT_EQ(State(), MenuState::ExpressMenu);
    Press(Data().AdvertMenu.hardCurrencyButton);
    EXPECT_DOUBLE_EQ(economy->HardCurrency(), gems - 5.0);
    // Accepting hides the boost's offer at once, while the boost itself becomes active with the
    // next frame.
    EXPECT_FALSE(Expanded(Data().boostAdvertLayoutElement));
    EXPECT_FALSE(Opportunities().Paused());
    Frame();
    EXPECT_TRUE(Opportunities().HasActiveBoost());
}

TEST_F(MainMenuExpress, OnlyAPaidRandomRewardOpensTheRewardDialog) {
    // The change carries the money to be paid. An amount of 0, a type other than Random and a null
    // change must each leave the menu closed.
    economy->RewardHasTriggered().Raise(RewardType::Random, std::make_shared<Change>(*economy, 0.0));
    EXPECT_EQ(State(), MenuState::None) << "nothing to collect";
    economy->RewardHasTriggered().Raise(RewardType::Security, std::make_shared<Change>(*economy, 40.0));
    EXPECT_EQ(State(), MenuState::None);
    economy->RewardHasTriggered().Raise(RewardType::Random, nullptr);
    EXPECT_EQ(State(), MenuState::None);
}

TEST_F(MainMenuExpress, ARewardIsPaidWhenItsDialogCannotShowOrIsLeft) {
    // Both payments below are measured from this balance: 40 for the first reward, then 40 + 60 =
    // 100 with the second.
    const double before = economy->Currency();
    // Left through the close button: what it showed is still paid.
    economy->RewardHasTriggered().Raise(RewardType::Random, std::make_shared<Change>(*economy, 40.0));
    ASSERT_EQ(State(), MenuState::Reward);
    // The close button skips the collect press, so leaving the dialog has to pay the reward in its
    // place.
    Press(Data().closeMenuButton);
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_DOUBLE_EQ(economy->Currency(), before + 40.0);
    // Over another dialog it is paid at once.
    OpenExpressMenu();
    economy->RewardHasTriggered().Raise(RewardType::Random, std::make_shared<Change>(*economy, 60.0));
    // The express menu keeps its place, so the second reward has no dialog to wait for.
    EXPECT_EQ(State(), MenuState::ExpressMenu);
    EXPECT_DOUBLE_EQ(economy->Currency(), before + 100.0);
    // Both changes have been paid in full, so no part of either is still held back.
    EXPECT_DOUBLE_EQ(economy->DeferredCurrency(), 0.0);
}

/// The income multiplier on offer from the first frame.
class MainMenuMultiplier : public MainMenuOpportunities {
protected:
    // The multiplier of 2.0 is the number that the timer's reward text has to show once the offer
    // is accepted.
    nlohmann::ordered_json Nodes() override {
        return nlohmann::ordered_json::array({Node("MetaDataStorageIdleMultiplierOpportunity",
                                                   {{"offerDuration", 0}, {"duration", 300}, {"lockout", 0}, {"multiplier", 2.0}, {"id", 0}})});
    }
};

TEST_F(MainMenuMultiplier, AnAcceptedMultiplierShowsItsTimerAlsoAfterARestart) {
    Frames(2);
    ASSERT_TRUE(Expanded(Data().multiplierAdvertLayoutElement));
    // The press hides the offer straight away, and the timer takes over when the grant arrives on
    // the following frame.
    Press(Data().multiplierAdvertButton);
    EXPECT_FALSE(Expanded(Data().multiplierAdvertLayoutElement));
    Frame();
    ASSERT_TRUE(Opportunities().MultiplierAccepted());
    EXPECT_TRUE(Expanded(Data().multiplierTimerLayoutElement));
    EXPECT_DOUBLE_EQ(Data().multiplierAdvertTimerRewardText->Number(), 2.0);
    EXPECT_EQ(Data().multiplierTimer->TimerMode(), Kestrune::Ui::UiDataStorageNodeTimer::Mode::Epoch);

    // The offer isn't pressed again after the restart, so the accepted multiplier has to survive
    // it and the panel has to show the timer without a new grant.
    Restart();
    ASSERT_TRUE(Opportunities().MultiplierAccepted());
    EXPECT_TRUE(Expanded(Data().multiplierTimerLayoutElement)) << "shown at set-up";
    // The completion is raised by hand, so the test needn't wait for the 300 of the multiplier's
    // duration to pass.
    Opportunities().OnComplete().Raise(Opportunities().Multiplier());
    EXPECT_FALSE(Expanded(Data().multiplierTimerLayoutElement));
}

} // namespace
