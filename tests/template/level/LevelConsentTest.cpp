// The level-based flavour's consent through its test game: the welcome panel of a first start in a
// consent region, the banner of an incomplete consent, the choices under the flavour's own keys, and
// the main menu closed while the panel shows.

#include <gtest/gtest.h>

#include "LevelGameFixture.h"
#include "engine/platform/ScriptedPlugin.h"
#include "engine/platform/UrlLauncher.h"
#include "framework/services/sharing/EmailHelper.h"
#include "template/idle/ui/UiDataPanelGdpr.h"
#include "template/idle/ui/UiDataStorageNodeSelectorGdprMode.h"
#include "ui/data/UiDataStorageNodeAnimate.h"
#include "ui/data/UiDataStorageNodeSwitch.h"
#include "ui/data/UiDataStorageNodeText.h"
#include "ui/data/UiDataStorageNodeTextEntryButton.h"

namespace {

using namespace LevelTesting;
using Mode = Manager::GdprMode;

// Puts the game in a region where consent applies. A test may then write the choices of an earlier
// session with Stored(), which has to happen before the start, and open the panel in a chosen mode
// with OpenPanel().
class LevelConsent : public LevelGameFixture {
protected:
    void SetUp() override {
        LevelGameFixture::SetUp();
        Region("de_DE");
        // The script, the region and the consent state are set before the game starts; the test
        // for a place without consent rules overrides them at the same point.
        script->serviceAvailable = true;
        script->consentState = Engine::MediationConsentDialogState::Applies;
    }
    /// The stored choices of an earlier session.
    void Stored(bool completed, bool analytics, bool ads) {
        // Replaces the whole saved contents with one JSON text. Stored(true, true, false) gives a
        // completed consent with analytics accepted and adverts refused. The age is not among the
        // keys, so it stays unset.
        store.SetString(std::string(Template::TemplateSaveGameManager::ContentsKey),
                        std::string(R"({"GameManager_GDPR":)") + (completed ? "true" : "false") + R"(,"GameManager_GDPRAnalytics":)" +
                            (analytics ? "true" : "false") + R"(,"GameManager_GDPRAds":)" + (ads ? "true" : "false") + "}");
    }
    /// The consent panel in `mode` over a started game, once the identifier is ready.
    std::shared_ptr<Manager::GdprPanel> OpenPanel(LevelTestGame& game, Mode mode) {
        game.LoadGdpr(mode, nullptr);
        StepUntil([&game] { return game.OpenGdprPanel() != nullptr; }, 10);
        // The panel may be open before the advertising identifier has arrived. The switches show
        // the stored choices after that, so pressing one earlier would not start from a known
        // state.
        Frames(2);
        EXPECT_TRUE(game.OpenGdprPanel());
        return game.OpenGdprPanel();
    }
    static void Press(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton>& button) {
        // The frame afterwards lets the panel finish its change of page. Tests that check the
        // immediate effect call OnPressed themselves.
        button->OnPressed(nullptr);
        Frames(1);
    }
    bool Logged(const std::string& entry) const { return std::find(Play::log.begin(), Play::log.end(), entry) != Play::log.end(); }
};

TEST_F(LevelConsent, AFirstStartShowsTheWelcomePanelAndTheSceneWaitsForTheAnswer) {
    // Start() and not StartToScene(): the scene is not set up until the panel has been answered,
    // so waiting for it here would lead nowhere.
    LevelTestGame& game = Start();
    StepUntil([&game] { return game.OpenGdprPanel() != nullptr; }, 600);
    const std::shared_ptr<Manager::GdprPanel> panel = game.OpenGdprPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Name(), "uiscene_gdpr");
    EXPECT_EQ(panel->Mode(), Mode::BasicWelcome);
    // The panel remembers the state the menu was in when it closed, which is what lets the menu
    // come back after the answer.
    EXPECT_EQ(panel->menuState, Manager::MenuState::FirstLaunch) << "the main menu closed for the panel";
    EXPECT_FALSE(game.OpenMainMenu());
    Frames(400);
    EXPECT_FALSE(Logged("setup scene")) << "no limit on the player's answer";

    panel->PanelData->acceptButton->OnPressed(nullptr);
    // The panel is gone within the press itself, while the scene and the menu need further frames.
    EXPECT_FALSE(game.ShowingGdpr());
    StepUntil([&game] { return game.SceneSetUp(); }, 600);
    EXPECT_TRUE(Logged("setup scene"));
    EXPECT_TRUE(Save().GetBoolean(Manager::GdprCompletedKey, false));
    EXPECT_TRUE(game.AcceptedAllGdpr());
    EXPECT_FALSE(game.OpenGdprBanner()) << "everything accepted: no banner";
    Frames(2);
    EXPECT_TRUE(game.OpenMainMenu()) << "the menu comes back";
    EXPECT_EQ(game.InactivePauseCount(), 0) << "and its pause is released";
    EXPECT_TRUE(game.AnalyticsManager()->Activated());
}

TEST_F(LevelConsent, ACompletedConsentWithEverythingAcceptedShowsNeitherPanelNorBanner) {
    Stored(true, true, true);
    LevelTestGame& game = StartToScene();
    EXPECT_FALSE(game.OpenGdprPanel());
    EXPECT_FALSE(game.OpenGdprBanner());
    EXPECT_TRUE(Engine::MediationSdk::HasUserConsent());
}

TEST_F(LevelConsent, AnIncompleteConsentShowsTheBannerWhoseButtonsCloseItOrOpenTheSettings) {
    // The consent is complete but adverts were refused. That is enough for the banner, and the
    // mediation service is told there is no consent; with everything accepted it is told there is.
    Stored(true, true, false);
    LevelTestGame& game = StartToScene();
    std::shared_ptr<Manager::GdprBannerPanel> banner = game.OpenGdprBanner();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->Name(), "uiscene_gdpr_banner");
    EXPECT_FALSE(Engine::MediationSdk::HasUserConsent());

    banner->PanelData->closeButton->OnPressed(nullptr);
    EXPECT_FALSE(game.OpenGdprBanner());

    game.LoadGdprBanner(nullptr);
    Frames(2);
    // After closing, OpenGdprBanner() returns null, so the pointer has to be fetched again once
    // the banner is loaded a second time.
    banner = game.OpenGdprBanner();
    ASSERT_TRUE(banner) << "recycled";
    // The settings button closes the banner at once, and the panel follows some frames later,
    // already on the settings page.
    banner->PanelData->settingsButton->OnPressed(nullptr);
    EXPECT_FALSE(game.OpenGdprBanner());
    StepUntil([&game] { return game.OpenGdprPanel() != nullptr; }, 10);
    ASSERT_TRUE(game.OpenGdprPanel());
    EXPECT_EQ(game.OpenGdprPanel()->Mode(), Mode::Settings);
}

TEST_F(LevelConsent, AcceptingBeforeTheIdentifierIsReadyStoresNoSwitchThePlayerNeverSaw) {
    Stored(true, true, true);
    // No answers means the identifier does not arrive, so the switches are not filled from the
    // stored choices.
    Engine::AdvertisingIdentifierPlugin::SetAnswers({});
    LevelTestGame& game = StartToScene();
    game.ShowGdpr(Mode::Settings, nullptr);
    StepUntil([&game] { return game.OpenGdprPanel() != nullptr; }, 10);
    const std::shared_ptr<Manager::GdprPanel> panel = game.OpenGdprPanel();
    ASSERT_TRUE(panel);
    // Storing the switches as they stand would replace real choices with values the player was not
    // shown. Accept must leave the stored ones alone, so both stay true.
    panel->PanelData->acceptButton->OnPressed(nullptr);
    EXPECT_TRUE(game.AcceptedGdprAnalytics()) << "the stored choice stays";
    EXPECT_TRUE(game.AcceptedGdprAds());
    EXPECT_TRUE(game.CompletedGdpr());
}

TEST_F(LevelConsent, ASwitchThePlayerSetsIsStoredOnAccept) {
    Stored(true, true, true);
    LevelTestGame& game = StartToScene();
    game.ShowGdpr(Mode::Settings, nullptr);
    StepUntil([&game] { return game.OpenGdprPanel() != nullptr; }, 10);
    const std::shared_ptr<Manager::GdprPanel> panel = game.OpenGdprPanel();
    ASSERT_TRUE(panel);
    Frames(2);
    EXPECT_TRUE(panel->PanelData->analyticsSwitch->state.Value()) << "shown once the identifier is ready";
    // Toggles from the stored true to false. The press alone is a change on the panel; accept is
    // what stores it.
    panel->PanelData->analyticsSwitch->OnPressed(nullptr);
    panel->PanelData->acceptButton->OnPressed(nullptr);
    EXPECT_FALSE(game.AcceptedGdprAnalytics());
    // The fallback is true, so a false result proves that the key was written.
    EXPECT_FALSE(Save().GetBoolean(Manager::GdprAnalyticsKey, true));
    EXPECT_TRUE(game.AcceptedGdprAds());
    Frames(2);
    EXPECT_TRUE(game.OpenGdprBanner()) << "not everything accepted";
}

TEST_F(LevelConsent, OpeningThePanelTwiceKeepsTheMenuStateAndTheMenuReturnsOnce) {
    Stored(true, true, true);
    LevelTestGame& game = StartToScene();
    ASSERT_TRUE(game.OpenMainMenu());
    game.ShowGdpr(Mode::Settings, nullptr);
    Frames(2);
    // The main menu is already closed at this second call. If the panel recorded the menu state
    // again, FirstLaunch would be lost, and a second pause would outlive the closing.
    game.ShowGdpr(Mode::Settings, nullptr);
    Frames(2);
    ASSERT_TRUE(game.OpenGdprPanel());
    EXPECT_EQ(game.OpenGdprPanel()->menuState, Manager::MenuState::FirstLaunch);
    EXPECT_EQ(game.InactivePauseCount(), 1);
    game.CloseGdpr();
    // Closing again has nothing to do: the menu returns once and the pause count stops at 0.
    game.CloseGdpr();
    Frames(2);
    EXPECT_TRUE(game.OpenMainMenu());
    EXPECT_EQ(game.InactivePauseCount(), 0);
}

TEST_F(LevelConsent, LimitedAdTrackingWithdrawsTheAdvertConsentWhenTheIdentifierArrives) {
    Stored(true, true, true);
    // The platform answers that tracking is limited. That overrides the stored advert choice
    // without the panel being opened, and leaves analytics as it was.
    Engine::AdvertisingIdentifierPlugin::SetAnswers({Engine::PluginAnswer{"OnLimited", "00000000-0000-0000-0000-000000000000"}});
    LevelTestGame& game = StartToScene();
    Frames(5);
    EXPECT_FALSE(game.AcceptedGdprAds());
    EXPECT_TRUE(game.AcceptedGdprAnalytics());
}

TEST_F(LevelConsent, TheWelcomeMovesOnToTheConfirmationStillShownAndTheConfirmationClosesIntoTheBanner) {
    Stored(true, true, true);
    LevelTestGame& game = StartToScene();
    const std::shared_ptr<Manager::GdprPanel> panel = OpenPanel(game, Mode::Welcome);
    ASSERT_TRUE(panel);
    // A reference into the panel's own data, valid because the local shared pointer keeps the
    // panel alive even after the game has closed it.
    Template::UiDataPanelGdpr& nodes = *panel->PanelData;
    nodes.analyticsSwitch->OnPressed(nullptr);
    // On the welcome page accept stores the choices and completes the consent, but moves on to the
    // confirmation in the same panel. The same button closes the panel when pressed there.
    Press(nodes.acceptButton);
    EXPECT_EQ(game.OpenGdprPanel(), panel) << "still open";
    EXPECT_EQ(panel->Mode(), Mode::Confirm);
    EXPECT_EQ(nodes.fadeAnimate->AnimateState(), Kestrune::Ui::UiDataStorageNodeAnimate::State::Forward) << "and visible";
    EXPECT_FALSE(game.AcceptedGdprAnalytics());
    EXPECT_TRUE(game.CompletedGdpr());

    Press(nodes.acceptButton);
    EXPECT_FALSE(game.OpenGdprPanel());
    Frames(2);
    EXPECT_TRUE(game.OpenGdprBanner()) << "the confirmation always follows with the banner";
    EXPECT_EQ(game.InactivePauseCount(), 0);
}

TEST_F(LevelConsent, ThePagesFollowTheButtons) {
    Stored(true, true, true);
    LevelTestGame& game = StartToScene();
    const std::shared_ptr<Manager::GdprPanel> panel = OpenPanel(game, Mode::BasicWelcome);
    ASSERT_TRUE(panel);
    Template::UiDataPanelGdpr& nodes = *panel->PanelData;
    struct Step {
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> button;
        Mode after;
    };
    // Each step starts from the page the one before it left, so the order matters. From Access,
    // back leads to Information, where forget was pressed, and a second back to Settings. Access
    // can then be reached from Settings directly, through its own button.
    for (const Step& step : {Step{nodes.rejectButton, Mode::BasicConfirm}, Step{nodes.settingsButton, Mode::Settings},
                             Step{nodes.informationButton, Mode::Information}, Step{nodes.forgetButton, Mode::Access},
                             Step{nodes.backButton, Mode::Information}, Step{nodes.backButton, Mode::Settings},
                             Step{nodes.accessButton, Mode::Access}}) {
        ASSERT_TRUE(step.button);
        Press(step.button);
        EXPECT_EQ(panel->Mode(), step.after) << static_cast<int>(step.after);
    }
    // The numbers of the selector's states and of the modes have to match, since the page is
    // chosen by that value.
    EXPECT_EQ(static_cast<int>(nodes.modeSelector->CurrentState()), static_cast<int>(Mode::Access)) << "the selector shows the page";
}

TEST_F(LevelConsent, TheDataRequestMailCarriesOneLineEntriesAndReturnsToTheInformationPage) {
    Stored(true, true, true);
    LevelTestGame& game = StartToScene();
    const std::shared_ptr<Manager::GdprPanel> panel = OpenPanel(game, Mode::Settings);
    ASSERT_TRUE(panel);
    Template::UiDataPanelGdpr& nodes = *panel->PanelData;
    Press(nodes.informationButton);
    ASSERT_TRUE(nodes.forgetButton->pressEnabled.Value()) << "tracking is on";
    Press(nodes.forgetButton);
    EXPECT_EQ(nodes.accessTitleText->AssignedText(), "Delete my data");
    // The line break is taken out of the name, so the mail reads "name: Annmode: Access" on one
    // line and typed text cannot add an entry of its own.
    nodes.nameButton->OnChanged("Ann\r\nmode: Access");
    EXPECT_FALSE(nodes.sendButton->pressEnabled.Value()) << "no address yet";
    // The spaces around the address are trimmed in the mail, and with an address present the send
    // button becomes available.
    nodes.emailButton->OnChanged(" ann@example.com ");
    ASSERT_TRUE(nodes.sendButton->pressEnabled.Value());
    Press(nodes.sendButton);
    const std::string id = Adverts().Identifier().value_or("");
    ASSERT_FALSE(Engine::UrlLauncher::OpenedUrls().empty());
    const std::string mail = Engine::UrlLauncher::OpenedUrls().back();
    const std::string start = "mailto:" + game.PrivacyContactAddress() + "?subject=" + Kestrune::Helper::EmailHelper::EscapeText("Delete my data [" + id + "]");
    // A search backwards from position 0 can match only at the very start, so this checks the
    // recipient and the whole subject as a prefix.
    EXPECT_EQ(mail.rfind(start, 0), 0u) << mail;
    // The body is looked up in its escaped form, because that is how it stands inside the link.
    EXPECT_NE(mail.find(Kestrune::Helper::EmailHelper::EscapeText("name: Annmode: Access\nemail: ann@example.com\n")), std::string::npos) << mail;
    EXPECT_EQ(panel->Mode(), Mode::Information);
}

TEST_F(LevelConsent, TheAgeSwitchIsStoredAndAcceptingOutsideAConsentRegionStillStoresTheChoices) {
    // Undoes the region and consent state of the set-up before the game starts, so consent does
    // not apply; the panel can still be opened by hand.
    Region("en_US");
    script->consentState = Engine::MediationConsentDialogState::DoesNotApply;
    LevelTestGame& game = StartToScene();
    ASSERT_FALSE(game.GdprApplicable());
    const std::shared_ptr<Manager::GdprPanel> panel = OpenPanel(game, Mode::Settings);
    ASSERT_TRUE(panel);
    Template::UiDataPanelGdpr& nodes = *panel->PanelData;
    // Set to true by hand so that the next press is known to turn it off. The age is written on
    // the press itself, without waiting for accept, and accept is locked while it is off.
    nodes.ageSwitch->state.SetValue(true);
    nodes.ageSwitch->OnPressed(nullptr);
    EXPECT_FALSE(Save().GetBoolean(Manager::GdprAgeKey, true));
    EXPECT_FALSE(nodes.acceptButton->pressEnabled.Value()) << "no accept without the age";
    nodes.ageSwitch->OnPressed(nullptr);
    EXPECT_TRUE(Save().GetBoolean(Manager::GdprAgeKey, false));
    nodes.adsSwitch->OnPressed(nullptr);
    Press(nodes.acceptButton);
    // The presence of the keys is checked, not their values: a choice that was not stored would
    // read as its fallback and go unnoticed.
    for (const std::string& key : {Manager::GdprAnalyticsKey, Manager::GdprAdsKey, Manager::GdprCompletedKey, Manager::GdprAgeKey})
        EXPECT_TRUE(Save().HasKey(key)) << key;
    EXPECT_FALSE(game.AcceptedGdprAds());
    EXPECT_TRUE(game.CompletedGdpr());
}

} // namespace
