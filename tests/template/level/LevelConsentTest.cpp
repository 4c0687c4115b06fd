// The level-based flavour's consent through its test game: the welcome panel of a first start in a
// consent region, the banner of an incomplete consent, the choices under the flavour's own keys, and
// the main menu closed while the panel shows.

#include <gtest/gtest.h>

#include "LevelGameFixture.h"
#include "engine/platform/ScriptedPlugin.h"
#include "template/idle/ui/UiDataPanelGdpr.h"

namespace {

using namespace LevelTesting;
using Mode = Manager::GdprMode;

class LevelConsent : public LevelGameFixture {
protected:
    void SetUp() override {
        LevelGameFixture::SetUp();
        Region("de_DE");
        script->serviceAvailable = true;
        script->consentState = Engine::MediationConsentDialogState::Applies;
    }
    /// The stored choices of an earlier session.
    void Stored(bool completed, bool analytics, bool ads) {
        store.SetString(std::string(Template::TemplateSaveGameManager::ContentsKey),
                        std::string(R"({"GameManager_GDPR":)") + (completed ? "true" : "false") + R"(,"GameManager_GDPRAnalytics":)" +
                            (analytics ? "true" : "false") + R"(,"GameManager_GDPRAds":)" + (ads ? "true" : "false") + "}");
    }
    bool Logged(const std::string& entry) const { return std::find(Play::log.begin(), Play::log.end(), entry) != Play::log.end(); }
};

TEST_F(LevelConsent, AFirstStartShowsTheWelcomePanelAndTheSceneWaitsForTheAnswer) {
    LevelTestGame& game = Start();
    StepUntil([&game] { return game.OpenGdprPanel() != nullptr; }, 600);
    const std::shared_ptr<Manager::GdprPanel> panel = game.OpenGdprPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Name(), "uiscene_gdpr");
    EXPECT_EQ(panel->Mode(), Mode::BasicWelcome);
    EXPECT_EQ(panel->menuState, Manager::MenuState::FirstLaunch) << "the main menu closed for the panel";
    EXPECT_FALSE(game.OpenMainMenu());
    Frames(400);
    EXPECT_FALSE(Logged("setup scene")) << "no limit on the player's answer";

    panel->PanelData->acceptButton->OnPressed(nullptr);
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
    banner = game.OpenGdprBanner();
    ASSERT_TRUE(banner) << "recycled";
    banner->PanelData->settingsButton->OnPressed(nullptr);
    EXPECT_FALSE(game.OpenGdprBanner());
    StepUntil([&game] { return game.OpenGdprPanel() != nullptr; }, 10);
    ASSERT_TRUE(game.OpenGdprPanel());
    EXPECT_EQ(game.OpenGdprPanel()->Mode(), Mode::Settings);
}

TEST_F(LevelConsent, AcceptingBeforeTheIdentifierIsReadyStoresNoSwitchThePlayerNeverSaw) {
    Stored(true, true, true);
    Engine::AdvertisingIdentifierPlugin::SetAnswers({});
    LevelTestGame& game = StartToScene();
    game.ShowGdpr(Mode::Settings, nullptr);
    StepUntil([&game] { return game.OpenGdprPanel() != nullptr; }, 10);
    const std::shared_ptr<Manager::GdprPanel> panel = game.OpenGdprPanel();
    ASSERT_TRUE(panel);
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
    panel->PanelData->analyticsSwitch->OnPressed(nullptr);
    panel->PanelData->acceptButton->OnPressed(nullptr);
    EXPECT_FALSE(game.AcceptedGdprAnalytics());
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
    game.ShowGdpr(Mode::Settings, nullptr);
    Frames(2);
    ASSERT_TRUE(game.OpenGdprPanel());
    EXPECT_EQ(game.OpenGdprPanel()->menuState, Manager::MenuState::FirstLaunch);
    EXPECT_EQ(game.InactivePauseCount(), 1);
    game.CloseGdpr();
    game.CloseGdpr();
    Frames(2);
    EXPECT_TRUE(game.OpenMainMenu());
    EXPECT_EQ(game.InactivePauseCount(), 0);
}

TEST_F(LevelConsent, LimitedAdTrackingWithdrawsTheAdvertConsentWhenTheIdentifierArrives) {
    Stored(true, true, true);
    Engine::AdvertisingIdentifierPlugin::SetAnswers({Engine::PluginAnswer{"OnLimited", "00000000-0000-0000-0000-000000000000"}});
    LevelTestGame& game = StartToScene();
    Frames(5);
    EXPECT_FALSE(game.AcceptedGdprAds());
    EXPECT_TRUE(game.AcceptedGdprAnalytics());
}

} // namespace
