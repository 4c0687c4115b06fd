// The consent panel "uiscene_gdpr" as the start-up and the settings open it: the real scene loaded by
// the template's UI manager, its nodes pressed as the player's taps press them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameManagerFixture.h"
#include "engine/platform/UrlLauncher.h"
#include "engine/platform/WebViewPlugin.h"
#include "framework/services/sharing/EmailHelper.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "support/ParamName.h"
#include "support/RecordingLogHandler.h"
#include "template/idle/BasicTemplateGameManagerGdprPanel.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "template/idle/ui/UiDataPanelGdpr.h"
#include "template/idle/ui/UiDataStorageNodeSelectorGdprMode.h"
#include "ui/data/UiDataStorageNodeAnimate.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiDataStorageNodeSwitch.h"
#include "ui/data/UiDataStorageNodeText.h"
#include "ui/data/UiDataStorageNodeTextEntryButton.h"
#include "ui/data/UiDataStorageNodeUrlButton.h"

namespace {

using namespace GameManagerTesting;
using Mode = Template::BasicTemplateGameManager::GdprMode;
using Consent = Engine::MediationConsentDialogState;
using GdprPanel = Template::BasicTemplateGameManager::GdprPanel;

/// A scene object of the panel's scene by name (depth first); null when none.
Engine::Ref<Engine::SceneObject> FindIn(const Engine::Ref<Engine::Transform>& transform, const std::string& name) {
    // A null transform ends the search with a null result, so a root can be passed in without
    // checking it first.
    if (!transform) return {};
    // The object's own name is tested before its children, so a parent wins over a descendant of
    // the same name. Whether an object is active plays no part, which is what lets a hidden page
    // be found.
    if (transform->sceneObject()->name() == name) return transform->sceneObject();
    for (std::int32_t i = 0; i < transform->childCount(); ++i)
        if (Engine::Ref<Engine::SceneObject> found = FindIn(transform->GetChild(i), name)) return found;
    return {};
}

// Adds the web view to what the base fixture resets, and wraps the panel in helpers that press,
// look up and wait. The helpers need a started game: they go through the initialiser, which exists
// only after Start().
class ConsentPanelFixture : public GameManagerFixture {
protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        Engine::WebViewPlugin::ResetToDefaults();
    }
    void TearDown() override {
        Engine::WebViewPlugin::ResetToDefaults();
        GameManagerFixture::TearDown();
    }

    /// A first start in a consent region, to the welcome panel.
    std::shared_ptr<GdprPanel> FirstStart() {
        // Set before Start(), because Start() is what hands the script to the advertising SDK.
        script->consentState = Consent::Applies;
        TestGameManager& game = Start();
        // Gives up after 600 frames, so a panel that never appears ends in the failed expectation
        // below instead of an endless loop.
        StepUntil([&game] { return game.ShowingGdpr(); });
        // The panel's views start in the frame after it arrived.
        Engine::Application::Step(1.0 / 60.0);
        // An ASSERT cannot be used in a function that returns a value. The callers therefore get a
        // null pointer on failure and have to assert on it before they use the panel.
        EXPECT_TRUE(game.OpenGdprPanel()) << "the consent panel opens";
        return game.OpenGdprPanel();
    }
    TestGameManager& Game() const { return *initialiser->Game(); }
    // Dereferences the panel unchecked, so it must not be null.
    Template::UiDataPanelGdpr& Nodes(const std::shared_ptr<GdprPanel>& panel) const { return *panel->PanelData; }
    /// Presses a button node as a tap does, then one frame.
    static void Press(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton>& button) {
        // Calls the node's handler directly. The frame that follows gives work put off by the
        // handler a chance to run before the test looks at the result.
        button->OnPressed(nullptr);
        Engine::Application::Step(1.0 / 60.0);
    }
    // Reverses the switch's present state rather than setting one, so two flips bring back the
    // first value.
    static void Flip(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeSwitch>& node) {
        node->OnPressed(nullptr);
        Engine::Application::Step(1.0 / 60.0);
    }
    Engine::Ref<Engine::SceneObject> PanelObject(const std::shared_ptr<GdprPanel>& panel, const std::string& name) const {
        // Looks only below the roots of the panel's own scene; an object of the same name in
        // another scene is not found.
        for (const Engine::Ref<Engine::SceneObject>& root : panel->Scene->RootSceneObjectList())
            if (Engine::Ref<Engine::SceneObject> found = FindIn(root->transform(), name)) return found;
        return {};
    }
    /// Steps until the consent panel is gone (at most `limit` frames).
    void StepUntilClosed(int limit = 120) {
        // Reaching the limit is not reported here, so a caller that depends on the panel being
        // gone has to check ShowingGdpr() itself. The default 120 frames are two seconds.
        StepUntil([this] { return !Game().ShowingGdpr(); }, limit);
    }
    // Tells a missing key from a stored false, which StoredBool cannot do because it answers false
    // for both. StoredInt answers -1 for a missing key, so there a stored 0 stays distinct.
    bool Stored(const std::string& key) const { return initialiser->TemplateSaveGameManager()->HasKey(key); }
    int StoredInt(const std::string& key) const { return initialiser->TemplateSaveGameManager()->GetInt(key, -1); }
    bool StoredBool(const std::string& key) const { return initialiser->TemplateSaveGameManager()->GetBoolean(key, false); }
};

// ---- Start-up ----

TEST_F(ConsentPanelFixture, AFirstStartInAConsentRegionShowsTheWelcomePageAndAcceptingStartsTheGame) {
    // Follows one start from the open panel through the accept press to the running game, then
    // looks at the stored choices and at the services they were passed to.
    const std::shared_ptr<GdprPanel> panel = FirstStart();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Name(), "uiscene_gdpr");
    EXPECT_EQ(panel->Mode(), Mode::BasicWelcome);
    EXPECT_EQ(Nodes(panel).fadeAnimate->AnimateState(), Kestrune::Ui::UiDataStorageNodeAnimate::State::Forward);
    EXPECT_TRUE(PanelObject(panel, "Welcome Page")->activeSelf()) << "the mode's page is shown";
    EXPECT_FALSE(PanelObject(panel, "Settings Page")->activeSelf());
    EXPECT_TRUE(Nodes(panel).analyticsSwitch->state.Value());
    EXPECT_TRUE(Nodes(panel).adsSwitch->state.Value());
    EXPECT_TRUE(Nodes(panel).acceptButton->pressEnabled.Value()) << "the age counts as confirmed in the basic welcome";
    // 120 frames are two seconds, twice the manager's one-second advert wait. A start-up still on
    // hold after that is held by the panel and not by the advert service.
    for (int frame = 0; frame < 120; ++frame) Engine::Application::Step(1.0 / 60.0);
    EXPECT_EQ(Seen::setupSceneCalls, 0) << "the start-up waits for the player";

    Press(Nodes(panel).acceptButton);
    EXPECT_TRUE(Game().ShowingGdpr()) << "the panel goes in a later frame, not inside its own press";
    // Taken while the scene is still loaded; once the scene has gone the reference tests false,
    // which proves the unloading.
    const Engine::Ref<Engine::SceneObject> welcome = PanelObject(panel, "Welcome Page");
    StepUntilClosed();
    EXPECT_FALSE(Game().ShowingGdpr());
    EXPECT_FALSE(welcome) << "the panel's scene is unloaded";
    StepUntil([this] { return Game().LoadCompleted(); });
    EXPECT_EQ(Seen::setupSceneCalls, 1);
    EXPECT_TRUE(Game().CompletedGdpr());
    // The adverts choice is stored as an integer and the analytics choice as a boolean, hence the
    // two different readers.
    EXPECT_EQ(StoredInt("IdleGameManager_GDPRAds"), 1);
    EXPECT_TRUE(StoredBool("IdleGameManager_GDPRAnalytics"));
    EXPECT_TRUE(Engine::MediationSdk::HasUserConsent());
    EXPECT_TRUE(Game().AnalyticsManager()->Activated());
}

// ---- Choices ----

struct ChoiceRow {
    const char* name;
    /// Presses in order: "reject", "analytics", "ads", "accept", "close".
    std::vector<std::string> presses;
    // The choices expected after all presses. Both switches start on, so a row that flips neither
    // ends with both true.
    bool analytics;
    bool ads;
};

class ConsentChoices : public ConsentPanelFixture, public ::testing::WithParamInterface<ChoiceRow> {};

// One answer has to arrive in three places: the saved keys, the advert SDK and the analytics
// manager. Each row compares all three with the same two flags.
TEST_P(ConsentChoices, AreStoredAndHandedToTheAdvertAndAnalyticsServices) {
    const ChoiceRow& row = GetParam();
    const std::shared_ptr<GdprPanel> panel = FirstStart();
    ASSERT_TRUE(panel);
    Template::UiDataPanelGdpr& nodes = Nodes(panel);
    // The words are matched by the chain below, so a new kind of press needs its own branch there
    // as well as its entry in the row.
    for (const std::string& press : row.presses) {
        if (press == "reject") Press(nodes.rejectButton);
        else if (press == "analytics") Flip(nodes.analyticsSwitch);
        else if (press == "ads") Flip(nodes.adsSwitch);
        else if (press == "accept") Press(nodes.acceptButton);
        else if (press == "close") Press(nodes.closeButton);
    }
    StepUntilClosed();
    ASSERT_FALSE(Game().ShowingGdpr());
    EXPECT_TRUE(Game().CompletedGdpr());
    // Checked apart from the value: in the declined rows a key that was never written would also
    // read as false.
    EXPECT_TRUE(Stored("IdleGameManager_GDPRAnalytics"));
    EXPECT_EQ(StoredBool("IdleGameManager_GDPRAnalytics"), row.analytics);
    EXPECT_EQ(StoredInt("IdleGameManager_GDPRAds"), row.ads ? 1 : 0);
    EXPECT_EQ(Engine::MediationSdk::HasUserConsent(), row.ads);
    EXPECT_EQ(Game().AnalyticsManager()->Activated(), row.analytics);
    StepUntil([this] { return Game().LoadCompleted(); });
    // Whatever the answer was, the game starts, and it does so once.
    EXPECT_EQ(Seen::setupSceneCalls, 1);
}

// In "AdvertsOnlyDeclined" the single ads flip gives analytics true and ads false, stored as true
// and 0. In "ChangedMindOnTheConfirmPage" the second ads flip undoes the first, so accepting
// stores true and 1.
INSTANTIATE_TEST_SUITE_P(Rows, ConsentChoices,
                         ::testing::Values(ChoiceRow{"AcceptAll", {"accept"}, true, true},
                                           ChoiceRow{"DeclineAll", {"reject", "analytics", "ads", "close"}, false, false},
                                           ChoiceRow{"AdvertsOnlyDeclined", {"reject", "ads", "close"}, true, false},
                                           ChoiceRow{"ChangedMindOnTheConfirmPage", {"reject", "ads", "ads", "accept"}, true, true}),
                         TestSupport::RowName{});

// AnswerConsent makes one press per call and returns false when nothing is left to press. The loop
// sees four calls return true, and the fifth ends it.
TEST_F(ConsentPanelFixture, ScriptedAnswersDeclineOnePressAFrame) {
    const std::shared_ptr<GdprPanel> panel = FirstStart();
    ASSERT_TRUE(panel);
    int presses = 0;
    // The bound of ten keeps a panel that never finishes from hanging the test; the count would
    // then be 10 and fail the expectation of 4.
    while (panel->AnswerConsent(false) && presses < 10) {
        ++presses;
        Engine::Application::Step(1.0 / 60.0);
    }
    EXPECT_EQ(presses, 4) << "reject, analytics off, adverts off, close";
    StepUntilClosed();
    EXPECT_FALSE(Game().AcceptedGdprAnalytics());
    EXPECT_FALSE(Game().AcceptedGdprAds());
    EXPECT_TRUE(Game().CompletedGdpr());
}

// Here the game is already running when the player opens the settings, and the panel comes up with
// the sale choice instead of the consent pages.
TEST_F(ConsentPanelFixture, OutsideTheConsentRegionsClosingStoresOnlyTheDoNotSellChoice) {
    Region("en_US");
    script->consentState = Consent::DoesNotApply;
    ASSERT_TRUE(StartToFirstPlayableFrame());
    TestGameManager& game = Game();
    EXPECT_FALSE(game.ShowingGdpr()) << "no panel at start-up";
    // The result says whether GDPR applies, not whether a panel opens: it is false here, and the
    // panel still arrives some frames later.
    EXPECT_FALSE(game.ShowGdprSettings(nullptr)) << "GDPR does not apply";
    StepUntil([&game] { return game.ShowingGdpr(); });
    const std::shared_ptr<GdprPanel> panel = game.OpenGdprPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Mode(), Mode::CcpaSettings);
    EXPECT_TRUE(Nodes(panel).ccpaAllowSaleSwitch->state.Value());
    // The switch and the stored choice are opposites. It starts on, meaning sale allowed; one flip
    // turns it off, and closing then makes CcpaDoNotSell() true.
    Flip(Nodes(panel).ccpaAllowSaleSwitch);
    Press(Nodes(panel).closeButton);
    StepUntilClosed();
    EXPECT_TRUE(game.CcpaDoNotSell());
    EXPECT_TRUE(Engine::MediationSdk::IsDoNotSell());
    // Closing this page must leave the consent keys absent, not merely false, so their presence is
    // tested and not their value.
    for (const char* key : {"IdleGameManager_GDPR", "IdleGameManager_GDPRAds", "IdleGameManager_GDPRAnalytics", "IdleGameManager_GDPRAge"})
        EXPECT_FALSE(Stored(key)) << key;
    EXPECT_TRUE(game.AnalyticsManager()->Activated()) << "analytics runs wherever GDPR does not apply";
}

TEST_F(ConsentPanelFixture, TheWelcomeModeAsksForConfirmationAndStaysVisible) {
    script->consentState = Consent::Applies;
    // Marks the consent as completed before the start, so that start-up reaches the first playable
    // frame without a panel and the test can load the Welcome mode itself.
    store.SetInt("IdleGameManager_GDPR", 1);
    ASSERT_TRUE(StartToFirstPlayableFrame());
    TestGameManager& game = Game();
    ASSERT_TRUE(game.GdprApplicable());
    game.LoadGdpr(Mode::Welcome, nullptr);
    StepUntil([&game] { return game.ShowingGdpr(); });
    const std::shared_ptr<GdprPanel> panel = game.OpenGdprPanel();
    ASSERT_TRUE(panel);
    Flip(Nodes(panel).adsSwitch);
    // With adverts switched off, the first accept leads to the confirmation page instead of
    // closing the panel.
    Press(Nodes(panel).acceptButton);
    EXPECT_EQ(panel->Mode(), Mode::Confirm);
    EXPECT_EQ(Nodes(panel).fadeAnimate->AnimateState(), Kestrune::Ui::UiDataStorageNodeAnimate::State::Forward);
    // As many frames as StepUntilClosed allows for a closing panel, so one that was wrongly on its
    // way out would be gone by the end.
    for (int frame = 0; frame < 120; ++frame) Engine::Application::Step(1.0 / 60.0);
    EXPECT_TRUE(game.ShowingGdpr()) << "the confirmation waits for the player";
    EXPECT_TRUE(PanelObject(panel, "Confirm Page")->activeSelf());
    // The second accept answers the confirmation. It keeps the adverts choice made before it,
    // which is why the consent below is still false.
    Press(Nodes(panel).acceptButton);
    StepUntilClosed();
    EXPECT_FALSE(game.ShowingGdpr());
    EXPECT_FALSE(game.AcceptedGdprAds());
}

// ---- Closing ----

struct CloseRow {
    const char* name;
    /// The view reports the end of the transition to None.
    bool viewReports;
};

class ConsentClose : public ConsentPanelFixture, public ::testing::WithParamInterface<CloseRow> {};

// The panel has two ways to finish closing: the view reports that its transition has ended, or a
// time limit runs out. Both rows must end with the panel closed and the game set up once.
TEST_P(ConsentClose, ThePanelAlwaysClosesAndASecondPressDoesNothing) {
    const std::shared_ptr<GdprPanel> panel = FirstStart();
    ASSERT_TRUE(panel);
    Template::UiDataPanelGdpr& nodes = Nodes(panel);
    // Held separately so that the button's handlers can still be examined after the panel has
    // closed.
    const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> accept = nodes.acceptButton;
    Press(nodes.acceptButton);
    ASSERT_TRUE(panel->Closing());
    // Counted after the first press, so that only calls caused by the presses that follow can
    // change the number.
    const int consentCalls = SdkCalls("SetHasUserConsent");
    // Pressed directly and not through Press(), so no frame passes between the two: both reach a
    // panel that is still closing.
    nodes.acceptButton->OnPressed(nullptr);
    nodes.closeButton->OnPressed(nullptr);
    EXPECT_EQ(SdkCalls("SetHasUserConsent"), consentCalls) << "a second press is not a second answer";
    // Stands in for the view's own report; without it the panel has only its time limit to go by.
    if (GetParam().viewReports) nodes.modeSelector->OnStateComplete("None");
    Engine::Application::Step(1.0 / 60.0);
    if (GetParam().viewReports) {
        EXPECT_FALSE(Game().ShowingGdpr()) << "closed once the view has finished";
    } else {
        EXPECT_TRUE(Game().ShowingGdpr()) << "waits for the view's transition";
        // Without a report, the panel closes after the transition limit all the same.
        for (int frame = 0; frame < 30; ++frame) Engine::Application::Step(1.0 / 20.0);
        EXPECT_FALSE(Game().ShowingGdpr());
    }
    // The button may have been destroyed with the scene, so the reference is tested first. The
    // bound action is only a key for the lookup, and the shared pointer keeps the panel it names
    // alive.
    EXPECT_FALSE(accept && accept->pressedAction.Contains(Engine::Action<>::Bind<&GdprPanel::OnClose>(panel.get())))
        << "the panel's handlers are gone";
    StepUntil([this] { return Game().LoadCompleted(); });
    EXPECT_EQ(Seen::setupSceneCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, ConsentClose, ::testing::Values(CloseRow{"ViewReportsTheTransition", true}, CloseRow{"NoViewReport", false}),
                         TestSupport::RowName{});

TEST_F(ConsentPanelFixture, ASecondLoadWhileOneIsOpenDoesNothingButComplete) {
    const std::shared_ptr<GdprPanel> panel = FirstStart();
    ASSERT_TRUE(panel);
    TestSupport::RecordingLogHandler log;
    // Keeps the recording handler installed until the end of the test; dropping this object early
    // would lose the messages compared below.
    const auto installed = log.Install();
    int completions = 0;
    Game().LoadGdpr(Mode::Settings, Engine::Action<>([&completions] { ++completions; }));
    // Checked before a frame is stepped: the completion has to run inside the refused LoadGdpr
    // call itself.
    EXPECT_EQ(completions, 1) << "the caller does not wait for ever";
    // A few frames give a second panel, had one been requested, time to turn up in the counts
    // below.
    for (int frame = 0; frame < 5; ++frame) Engine::Application::Step(1.0 / 60.0);
    EXPECT_EQ(Game().OpenGdprPanel(), panel);
    EXPECT_EQ(panel->Mode(), Mode::BasicWelcome);
    int open = 0;
    for (const auto& each : Game().UiManager()->OpenPanels()) open += each->Name() == "uiscene_gdpr";
    EXPECT_EQ(open, 1);
    // The whole list is compared, so the test also fails on a repeated warning or any other
    // message.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "Warning: BasicTemplateGameManager: a consent panel is already open; the second one is not loaded"}));
}

TEST_F(ConsentPanelFixture, APanelClosedByTheUiManagerIsForgotten) {
    const std::shared_ptr<GdprPanel> panel = FirstStart();
    ASSERT_TRUE(panel);
    // Closes the panel from outside, with no answer given and none of its buttons pressed.
    Game().UiManager()->Close(panel);
    // No frame is stepped in between, so the game manager has to notice the closing at once.
    EXPECT_FALSE(Game().ShowingGdpr()) << "the start-up does not wait on a panel that is gone";
    StepUntil([this] { return Game().LoadCompleted(); });
    EXPECT_TRUE(Game().LoadCompleted());
}

// ---- Data requests ----

struct MailRow {
    const char* name;
    // Makes the launcher refuse the mail address; the attempt is recorded even so, which lets both
    // rows compare the same text.
    bool composerFails;
    /// The page after the send.
    Mode after;
};

class ConsentMail : public ConsentPanelFixture, public ::testing::WithParamInterface<MailRow> {};

TEST_P(ConsentMail, TheRequestCarriesTheEntriesOnOneLineEachAndARefusedMailStaysOnItsPage) {
    const MailRow& row = GetParam();
    const std::shared_ptr<GdprPanel> panel = FirstStart();
    ASSERT_TRUE(panel);
    Template::UiDataPanelGdpr& nodes = Nodes(panel);
    // The identifier arrives some frames after the start and is part of both subject and body, so
    // the test waits for it before filling in the page.
    StepUntil([this] { return Adverts().IdentifierReady(); });
    ASSERT_TRUE(Adverts().IdentifierReady());
    Press(nodes.settingsButton);
    Press(nodes.informationButton);
    EXPECT_TRUE(nodes.forgetButton->pressEnabled.Value()) << "tracking is on: requests can be made";
    Press(nodes.forgetButton);
    ASSERT_EQ(panel->Mode(), Mode::Access);
    EXPECT_EQ(nodes.accessTitleText->AssignedText(), "Delete my data");
    EXPECT_FALSE(nodes.sendButton->pressEnabled.Value());
    // The line break inside the name is removed, giving "Annmode: Access". Otherwise the name
    // could add a second mode line to the request.
    nodes.nameButton->OnChanged("Ann\r\nmode: Access");
    EXPECT_FALSE(nodes.sendButton->pressEnabled.Value()) << "no address yet";
    nodes.emailButton->OnChanged("  ann@example.com\n ");
    EXPECT_TRUE(nodes.sendButton->pressEnabled.Value());

    Engine::UrlLauncher::SetFailing(row.composerFails);
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    Press(nodes.sendButton);
    const std::string id = Adverts().Identifier().value_or("");
    const std::string body = "mode: Delete\nname: Annmode: Access\nemail: ann@example.com\nadvertising_identifier: [" + id +
                             "]\nplatform: Android\ngame: Airport";
    ASSERT_FALSE(Engine::UrlLauncher::OpenedUrls().empty());
    // Subject and body are escaped one by one, so that the separators of the mail address itself
    // stay unescaped.
    EXPECT_EQ(Engine::UrlLauncher::OpenedUrls().back(),
              "mailto:support@example.com?subject=" + Kestrune::Helper::EmailHelper::EscapeText("Delete my data [" + id + "]") +
                  "&body=" + Kestrune::Helper::EmailHelper::EscapeText(body));
    EXPECT_EQ(Engine::UrlLauncher::OpenedUrls().back().find("%0D"), std::string::npos) << "no carriage return reaches the mail";
    EXPECT_EQ(panel->Mode(), row.after);
    if (row.composerFails) {
        // Only the last message is compared, so earlier ones do not matter in the refused row.
        ASSERT_FALSE(log.Texts().empty());
        EXPECT_EQ(log.Texts().back(), "Warning: BasicTemplateGameManager: the data request mail could not be opened; the request page stays open");
    }
}

// A sent request goes back to the information page; a refused one stays on the request page with
// Mode::Access.
INSTANTIATE_TEST_SUITE_P(Rows, ConsentMail,
                         ::testing::Values(MailRow{"Sent", false, Mode::Information}, MailRow{"ComposerRefuses", true, Mode::Access}),
                         TestSupport::RowName{});

TEST_F(ConsentPanelFixture, ALinkOpensTheWebViewWithTheTranslatedCloseLabel) {
    const std::shared_ptr<GdprPanel> panel = FirstStart();
    ASSERT_TRUE(panel);
    // Pressed without a following frame: the web view has to be opened by the press itself.
    Nodes(panel).policyButton->OnPressed(nullptr);
    const std::vector<Engine::WebViewPlugin::ShowCall> shows = Engine::WebViewPlugin::ShowCalls();
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows.front(), (Engine::WebViewPlugin::ShowCall{"https://www.example.com/airport/privacy", "https://www.example.com/airport/privacy",
                                                              "Close", "default", -1, false, ""}));
    EXPECT_TRUE(Engine::UrlLauncher::OpenedUrls().empty()) << "the link does not also open the system browser";
}

} // namespace
