// The in-app web view over the plug-in stand-in: which addresses open, what the plug-in is asked,
// and how its answers reach the page's object.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/WebViewPlugin.h"
#include "engine/runtime/Application.h"
#include "support/ParamName.h"
#include "support/RecordingLogHandler.h"
#include "support/TestEngine.h"
#include "template/idle/ui/WebView.h"

namespace {

using Template::WebView;
using Show = Engine::WebViewPlugin::ShowCall;

class WebViewTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::WebViewPlugin::ResetToDefaults(); }
    void TearDown() override { Engine::WebViewPlugin::ResetToDefaults(); }
    static std::size_t PageObjects() {
        std::size_t count = 0;
        // Counts by object name as well as by component, adding one for each match.
        for (const Engine::Ref<WebView>& view : Engine::Object::FindObjectsOfType<WebView>(true))
            count += view->sceneObject()->name() == "WebView";
        return count;
    }

    Engine::TestEngine engine;
};

// ---- Addresses ----

struct AddressRow {
    const char* name;
    const char* url;
    // True means one view, one page object, one call to the plug-in and no log entry. False means
    // none of the three and one logged error.
    bool opens;
};

class WebViewAddresses : public WebViewTest, public ::testing::WithParamInterface<AddressRow> {};

TEST_P(WebViewAddresses, OnlyHttpAndHttpsPagesOpen) {
    const AddressRow& row = GetParam();
    TestSupport::RecordingLogHandler log;
    // Has to be in place before the page is opened, since the refusal is logged inside that call.
    const auto installed = log.Install();
    const Engine::Ref<WebView> view = WebView::OpenWebView(row.url, "Title", "Close");
    EXPECT_EQ(static_cast<bool>(view), row.opens);
    EXPECT_EQ(PageObjects(), row.opens ? 1u : 0u);
    EXPECT_EQ(Engine::WebViewPlugin::ShowCalls().size(), row.opens ? 1u : 0u);
    if (row.opens) {
        EXPECT_TRUE(log.Texts().empty());
    } else {
        // The whole list is compared, so a refusal logs exactly one error, and it names the
        // address as it was given.
        EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Error: WebView: refused to open '" + std::string(row.url) +
                                                         "': only http and https pages open in the web view"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, WebViewAddresses,
                         ::testing::Values(AddressRow{"Https", "https://www.example.com/privacy", true},
                                           AddressRow{"HttpUpperCase", "HTTP://example.com/a?b=c", true},
                                           AddressRow{"Javascript", "javascript:alert(1)", false},
                                           AddressRow{"File", "file:///data/data/com.kestrune.airport/prefs.xml", false},
                                           AddressRow{"Intent", "intent://scan/#Intent;scheme=zxing;end", false},
                                           AddressRow{"Mail", "mailto:someone@example.com", false},
                                           AddressRow{"CustomScheme", "airport://open", false},
                                           AddressRow{"HttpsWithoutHost", "https://", false},
                                           AddressRow{"NoScheme", "www.example.com", false}, AddressRow{"Empty", "", false}),
                         TestSupport::RowName{});

// ---- The plug-in's calls and answers ----

TEST_F(WebViewTest, ShowGetsEveryArgumentButScrollingAndTheOpenAnswerArrivesNextFrame) {
    std::vector<std::string> opened;
    // The title bar is switched off and arrives at the plug-in as "notitle". The scrolling flag
    // has no counterpart in the recorded call. Orientation 1, mail interception and the scheme
    // arrive unchanged.
    const Engine::Ref<WebView> view = WebView::OpenWebView("https://example.com/p", "Privacy", "Fermer", false, false, 1, true, "airport");
    ASSERT_TRUE(view);
    // A listener can be added only after OpenWebView has returned the view. An answer delivered
    // inside that call would be lost to every caller, which is why it has to wait for the next
    // frame.
    view->HasOpened += Engine::Action<const std::string&>([&opened](const std::string& url) { opened.push_back(url); });
    EXPECT_EQ(Engine::WebViewPlugin::ShowCalls(),
              (std::vector<Show>{Show{"https://example.com/p", "Privacy", "Fermer", "notitle", 1, true, "airport"}}));
    EXPECT_TRUE(opened.empty()) << "never inside the call";
    Engine::Application::Step(0.1);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/p"}));

    WebView::OpenWebView("https://example.com/q", "Partners", "Close");
    EXPECT_EQ(Engine::WebViewPlugin::ShowCalls().back(), (Show{"https://example.com/q", "Partners", "Close", "default", -1, false, ""}))
        << "the defaults: a title bar, no fixed orientation, mail links not intercepted, no scheme";
}

// Close() only asks the plug-in. The object lives on until the answer arrives, raises HasClosed,
// and is removed after that, so listeners can still use the view they are told about.
TEST_F(WebViewTest, TheCloseAnswerRaisesHasClosedBeforeTheObjectGoes) {
    const Engine::Ref<WebView> view = WebView::OpenWebView("https://example.com/p", "Privacy", "Close");
    ASSERT_TRUE(view);
    Engine::Application::Step(0.1);
    bool aliveAtClose = false;
    // The view is captured by reference and tested at the moment of the event. The Ref turns false
    // once its object is destroyed, so the flag records whether the event came first.
    view->HasClosed += Engine::Action<const std::string&>([&](const std::string&) { aliveAtClose = static_cast<bool>(view); });
    view->Close();
    EXPECT_EQ(Engine::WebViewPlugin::CloseCount(), 1);
    EXPECT_TRUE(view) << "the object waits for the plug-in's answer";
    // Two steps leave time for the answer to arrive and for the object to be removed afterwards.
    Engine::Application::Step(0.1);
    Engine::Application::Step(0.1);
    EXPECT_TRUE(aliveAtClose);
    EXPECT_FALSE(view);
    EXPECT_EQ(PageObjects(), 0u);
}

TEST_F(WebViewTest, AClosePageAnswerWithoutListenersStillRemovesTheObject) {
    // Scripts the plug-in to report the close right after the opening, without a call to Close().
    // Nobody listens to HasClosed here, and the removal must not depend on a listener.
    Engine::WebViewPlugin::SetShowAnswers({{"OnOpen", "{url}"}, {"OnClose", "{url}"}});
    const Engine::Ref<WebView> view = WebView::OpenWebView("https://example.com/p", "Privacy", "Close");
    ASSERT_TRUE(view);
    Engine::Application::Step(0.1);
    Engine::Application::Step(0.1);
    EXPECT_FALSE(view);
}

TEST_F(WebViewTest, StoreAndMailLinksReachTheirEvents) {
    const Engine::Ref<WebView> view = WebView::OpenWebView("https://example.com/p", "Privacy", "Close");
    ASSERT_TRUE(view);
    std::vector<std::string> seen;
    view->StoreHasOpened += Engine::Action<const std::string&>([&seen](const std::string& text) { seen.push_back("store " + text); });
    view->MailToHasOpened += Engine::Action<const std::string&>([&seen](const std::string& text) { seen.push_back("mail " + text); });
    // Reports are delivered during the step below, in the order they were made. Each goes to its
    // own event with its text unchanged.
    Engine::WebViewPlugin::Report("OnStore", "market://details?id=x");
    Engine::WebViewPlugin::Report("OnMailTo", "mailto:a@example.com");
    Engine::Application::Step(0.1);
    EXPECT_EQ(seen, (std::vector<std::string>{"store market://details?id=x", "mail mailto:a@example.com"}));
    // Following such a link is not a close, so the page object has to stay.
    EXPECT_TRUE(view);
}

TEST_F(WebViewTest, WithoutAnActivityNothingOpensAndNoObjectWaitsForAClose) {
    // Makes the lookup of the current activity fail, so the address is fine but there is nothing
    // to show the page on. The plug-in would never send a close answer, so an object left behind
    // would stay forever.
    Engine::AndroidBridge::SetFailing(Engine::AndroidBridge::Call::CurrentActivity);
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    EXPECT_FALSE(WebView::OpenWebView("https://example.com/p", "Privacy", "Close"));
    Engine::Application::Step(0.1);
    EXPECT_EQ(PageObjects(), 0u);
    EXPECT_TRUE(Engine::WebViewPlugin::ShowCalls().empty());
    // Fatal, because the next line reads the first entry and an empty list has none. Only that
    // entry is compared, so further log lines are allowed.
    ASSERT_FALSE(log.Texts().empty());
    EXPECT_EQ(log.Texts().front(), "Error: WebView: the page 'https://example.com/p' could not be opened");
}

} // namespace
