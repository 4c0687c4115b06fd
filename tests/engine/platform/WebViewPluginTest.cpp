// The web-view plug-in stand-in: what it records of show and close, and the answers it sends to the
// object "WebView" in a later frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/WebViewPlugin.h"
#include "engine/runtime/EngineFixture.h"

namespace {

using namespace Engine;
using EngineTesting::EngineTest;
using Strings = std::vector<std::string>;

// Records the page's answers.
class PageReceiver : public Behaviour {
    ENGINE_COMPONENT(PageReceiver, Behaviour)
public:
    Strings received;

private:
    void OnOpen(std::string text) { received.push_back("open " + text); }
    void OnClose(std::string text) { received.push_back("close " + text); }
    void OnStore(std::string text) { received.push_back("store " + text); }
    // Messages name their handler as text, such as "OnOpen", so each handler is registered here
    // under that name. Private visibility does not keep the messages from arriving.
    static void Reflect(TypeBuilder<PageReceiver>& b) {
        b.Method("OnOpen", &PageReceiver::OnOpen, Visibility::Private);
        b.Method("OnClose", &PageReceiver::OnClose, Visibility::Private);
        b.Method("OnStore", &PageReceiver::OnStore, Visibility::Private);
    }
};

// Puts a receiver on an object with the name the plug-in sends its answers to. Without that object
// the answers would have nowhere to arrive.
class WebViewPluginTest : public EngineTest {
protected:
    void RegisterTypes(Registry& registry) override { registry.Class<PageReceiver>("Test.PageReceiver"); }
    // The base set-up comes first because the object is created in the engine it prepares;
    // TearDown runs in the opposite order.
    void SetUp() override {
        EngineTest::SetUp();
        WebViewPlugin::ResetToDefaults();
        receiver = SceneObject::Create(WebViewPlugin::TargetObject)->AddComponent<PageReceiver>();
    }
    void TearDown() override {
        WebViewPlugin::ResetToDefaults();
        EngineTest::TearDown();
    }
    // For tests that care only about the address; the other arguments are fixed.
    static void ShowPage(const std::string& url) {
        WebViewPlugin::Show(AndroidBridge::CurrentActivity(), url, "Title", "Close", "default", -1, false, "");
    }

    Ref<PageReceiver> receiver;
};

TEST_F(WebViewPluginTest, ShowIsRecordedAndAnsweredWithTheOpenedPageInALaterFrame) {
    // Each argument differs from what ShowPage passes, so a field that was dropped or swapped
    // would show in the record.
    WebViewPlugin::Show(AndroidBridge::CurrentActivity(), "https://example.com/a", "A", "Fermer", "notitle", 2, true, "airport");
    EXPECT_EQ(WebViewPlugin::ShowCalls(),
              (std::vector<WebViewPlugin::ShowCall>{{"https://example.com/a", "A", "Fermer", "notitle", 2, true, "airport"}}));
    EXPECT_TRUE(receiver->received.empty()) << "never inside the call";
    Application::Step(0.1);
    EXPECT_EQ(receiver->received, (Strings{"open https://example.com/a"}));
}

TEST_F(WebViewPluginTest, CloseAnswersWithTheLastPageAndIsCounted) {
    ShowPage("https://example.com/a");
    ShowPage("https://example.com/b");
    // Both shows and the close happen before any frame, so three answers wait and arrive together
    // in call order. The close names page b, the last one shown.
    WebViewPlugin::Close();
    EXPECT_EQ(WebViewPlugin::CloseCount(), 1);
    Application::Step(0.1);
    EXPECT_EQ(receiver->received, (Strings{"open https://example.com/a", "open https://example.com/b", "close https://example.com/b"}));
}

TEST_F(WebViewPluginTest, ScriptedAnswersFillInTheAddressAndReportsArriveNextFrame) {
    // Each pair is a handler name and a text. The placeholder {url} is replaced by the shown
    // address, alone or inside a longer text.
    WebViewPlugin::SetShowAnswers({{"OnOpen", "{url}"}, {"OnStore", "store for {url}"}});
    ShowPage("https://example.com/a");
    // A report needs no page answer to carry it: it waits in the same queue, behind the two
    // answers of the show.
    WebViewPlugin::Report("OnClose", "by the player");
    Application::Step(0.1);
    // The doubled "store" is right: the first comes from the receiver's prefix, the second from
    // the scripted text.
    EXPECT_EQ(receiver->received, (Strings{"open https://example.com/a", "store store for https://example.com/a", "close by the player"}));

    // An empty list means no answer at all, not the default one, so the count stays at three.
    WebViewPlugin::SetShowAnswers({});
    ShowPage("https://example.com/b");
    Application::Step(0.1);
    EXPECT_EQ(receiver->received.size(), 3u) << "a page that never answers";
}

TEST_F(WebViewPluginTest, ResetGoesBackToTheDefaultAnswersWithoutCalls) {
    WebViewPlugin::SetShowAnswers({});
    ShowPage("https://example.com/a");
    WebViewPlugin::Close();
    WebViewPlugin::ResetToDefaults();
    EXPECT_TRUE(WebViewPlugin::ShowCalls().empty());
    EXPECT_EQ(WebViewPlugin::CloseCount(), 0);
    // Runs a frame and then clears the list, so that an answer still waiting from before the reset
    // cannot be mistaken for one of the new page.
    Application::Step(0.1);
    receiver->received.clear();
    ShowPage("https://example.com/c");
    Application::Step(0.1);
    // The open answer is back although the script had been emptied, so the reset restores the
    // default answers and not just the counters.
    EXPECT_EQ(receiver->received, (Strings{"open https://example.com/c"}));
}

} // namespace
