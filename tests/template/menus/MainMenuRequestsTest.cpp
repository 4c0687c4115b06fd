// The main menu's settings and request dialog through the real panel scene: the sound and haptic
// switches, the settings layout, the review prompt, and a request answered exactly once.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AndroidBridge.h"
#include "engine/platform/AppRatingPrompt.h"
#include "engine/platform/WebViewPlugin.h"
#include "services/configuration/RuntimeConfiguration.h"
#include "template/menus/MainMenuFixture.h"

namespace {

using MainMenuTesting::MenuState;
using RequestType = Template::IdleTemplateGameManager::RequestType;
using SettingsLayout = Template::IdleTemplateGameManager::SettingsLayout;

// The saved flag of the review request. The notifications request has a key of its own with the
// same prefix.
const std::string kReviewKey = "IdleGameManager_RequestAvailable_Review";

class MainMenuRequests : public MainMenuTesting::MainMenuFixture {
protected:
    // Both classes keep their records in static state, which outlives a test. Without the reset,
    // calls recorded by one test would show up in the next.
    void ResetStandIns() override {
        MainMenuFixture::ResetStandIns();
        Engine::AppRatingPrompt::ResetToDefaults();
        Engine::WebViewPlugin::ResetToDefaults();
    }
    /// A request whose answers are recorded.
    bool Ask(RequestType type, const std::optional<std::string>& body = std::nullopt) {
        // The returned value says only whether the request was shown. The answer comes later
        // through the callback, so a refused request adds nothing to answers.
        return panel->MakeRequest(type, Engine::Action<bool>([this](bool agreed) { answers.push_back(agreed); }), body);
    }
    /// The analytics events since the last call whose name starts with "Request".
    std::vector<std::string> RequestReports() {
        std::vector<std::string> found;
        for (const std::string& line : Reports())
            if (line.find("Request") != std::string::npos) found.push_back(line);
        return found;
    }

    // Kept as a list so that tests can check the number and order of answers as well as their
    // values.
    std::vector<bool> answers;
};

TEST_F(MainMenuRequests, SoundAndHapticSwitchesToggleAndComeBack) {
    ASSERT_TRUE(economy->SoundEnabled());
    ASSERT_TRUE(economy->HapticEnabled());
    EXPECT_TRUE(Data().soundEnabledSelector->CurrentBooleanState());
    EXPECT_TRUE(Data().hapticEnabledSelector->CurrentBooleanState());
    Press(Data().soundButton);
    EXPECT_FALSE(economy->SoundEnabled());
    EXPECT_FALSE(Data().soundEnabledSelector->CurrentBooleanState());
    // The default passed is true, so a false can only come from a value that was really saved.
    EXPECT_FALSE(Save().GetBoolean(Template::IdleTemplateGameManager::SoundEnabledKey, true)) << "saved";
    Press(Data().hapticButton);
    EXPECT_FALSE(economy->HapticEnabled());
    EXPECT_FALSE(Data().hapticEnabledSelector->CurrentBooleanState());
    Press(Data().soundButton);
    Press(Data().hapticButton);
    EXPECT_TRUE(economy->SoundEnabled());
    EXPECT_TRUE(economy->HapticEnabled());
    EXPECT_TRUE(Data().soundEnabledSelector->CurrentBooleanState());
    EXPECT_TRUE(Data().hapticEnabledSelector->CurrentBooleanState());
}

TEST_F(MainMenuRequests, SettingsShowHapticsAndTheCommunityLinkOnlyWithAnAddress) {
    // The reference is taken once and used again after SetupSettings, which changes the states of
    // this same selector.
    const auto& selector = *Data().settingSelector;
    EXPECT_TRUE(selector.HasState(SettingsLayout::Haptic));
    EXPECT_FALSE(selector.HasState(SettingsLayout::Sound)) << "the template has no sound";
    EXPECT_FALSE(selector.HasState(SettingsLayout::Privacy));
    ASSERT_TRUE(economy->RuntimeConfiguration());
    ASSERT_TRUE(economy->RuntimeConfiguration()->discordUrl.empty());
    EXPECT_FALSE(selector.HasState(SettingsLayout::Discord));
    economy->RuntimeConfiguration()->discordUrl = "https://discord.example/airport";
    // The layouts are worked out in SetupSettings, so the address set above shows only after it
    // has run again.
    panel->SetupSettings();
    EXPECT_TRUE(selector.HasState(SettingsLayout::Discord));
    Press(Data().discordButton);
    const std::vector<Engine::WebViewPlugin::ShowCall> shown = Engine::WebViewPlugin::ShowCalls();
    ASSERT_FALSE(shown.empty());
    // The whole call is compared, so a change to any argument of the web view shows up here, not
    // just a wrong address.
    EXPECT_EQ(shown.back(), (Engine::WebViewPlugin::ShowCall{"https://discord.example/airport", Engine::AndroidBridge::ApplicationProductName(),
                                                             "Close", "default", -1, false, ""}));
}

TEST_F(MainMenuRequests, TheReviewPromptShownReportsTrueOncePerDay) {
    // Never on the day of the first launch: the last day seen is yesterday.
    economy->SetReviewLastSeenDay(economy->CurrentDay() - 1);
    EXPECT_TRUE(panel->ShowReview());
    // One recorded request for the first call. The second call returns false and must leave the
    // list at this length.
    EXPECT_EQ(Engine::AppRatingPrompt::Requests(), (std::vector<bool>{true}));
    EXPECT_FALSE(panel->ShowReview()) << "once a day";
    EXPECT_EQ(Engine::AppRatingPrompt::Requests().size(), 1u);
    EXPECT_EQ(State(), MenuState::None) << "the template asks without its own dialog";
}

TEST_F(MainMenuRequests, ADeniedRequestNeverShowsAgain) {
    // Discards the events reported so far, so that the count of two below covers this request
    // alone.
    Reports();
    ASSERT_TRUE(Ask(RequestType::Review, std::string("loc_idle_request_review_body")));
    EXPECT_EQ(State(), MenuState::Request);
    // Text keys are compared, not the shown words, so the test does not depend on a language. The
    // title key follows from the kind of request, while the body key is the one passed in.
    EXPECT_EQ(Data().requestTitle->text.Value()->Key(), "loc_idle_request_review");
    EXPECT_EQ(Data().requestBody->text.Value()->Key(), "loc_idle_request_review_body");
    EXPECT_EQ(Data().requestSelector->CurrentState(), RequestType::Review);
    Press(Data().requestDeniedButton);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_FALSE(Save().GetBoolean(kReviewKey, true));
    // The dialog has ended, so neither button may still carry its handler. A handler left on
    // either would add a second answer.
    Press(Data().requestDeniedButton);
    Press(Data().requestButton);
    EXPECT_EQ(answers.size(), 1u) << "answered once";
    const std::vector<std::string> reports = RequestReports();
    // One event for showing the request and one for its outcome, in that order.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[0].find("Request"), std::string::npos);
    EXPECT_NE(reports[1].find("RequestDenied"), std::string::npos);

    // The saved false blocks the request before anything is shown: the state stays None and the
    // callback is not called.
    EXPECT_FALSE(Ask(RequestType::Review));
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_EQ(answers.size(), 1u) << "not asked, not answered";
}

TEST_F(MainMenuRequests, AnIgnoredRequestMayShowAgainAndAnAgreedOneAnswersTrue) {
    Reports();
    ASSERT_TRUE(Ask(RequestType::Notifications));
    EXPECT_EQ(Data().requestTitle->text.Value()->Key(), "loc_idle_request_notifications");
    Press(Data().closeMenuButton);
    EXPECT_EQ(State(), MenuState::None);
    // Closing without choosing answers false, as a denial does. The two differ in the report and
    // in the saved flag, so the caller cannot tell them apart from the answer.
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    // HasKey is used because reading with a default could not tell a missing flag from a saved
    // true.
    EXPECT_FALSE(Save().HasKey("IdleGameManager_RequestAvailable_Notifications")) << "an ignored request keeps its flag";
    const std::vector<std::string> reports = RequestReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[1].find("RequestIgnored"), std::string::npos);

    ASSERT_TRUE(Ask(RequestType::Notifications));
    Press(Data().requestButton);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    // Agreeing saves false just as denying does, so a request is not repeated once it has had a
    // real answer.
    EXPECT_FALSE(Save().GetBoolean("IdleGameManager_RequestAvailable_Notifications", true));
    EXPECT_FALSE(Ask(RequestType::Notifications));
    EXPECT_TRUE(panel->GetRequestAvailable(RequestType::Review)) << "each kind has its own flag";
}

TEST_F(MainMenuRequests, ARequestLeftForAnotherMenuIsIgnoredOnce) {
    ASSERT_TRUE(Ask(RequestType::Review));
    // Leaving through another menu button ends the dialog's session, which must still answer the
    // waiting callback, once and with false.
    Press(Data().settingsButton);
    EXPECT_EQ(State(), MenuState::Settings);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    Press(Data().requestButton);
    EXPECT_EQ(answers.size(), 1u) << "its buttons went with it";
    // Being ignored did not clear the flag, so the same request can be made again later.
    EXPECT_TRUE(panel->GetRequestAvailable(RequestType::Review));
}

} // namespace
