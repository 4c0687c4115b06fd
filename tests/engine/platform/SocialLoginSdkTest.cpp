// The social login SDK stand-in: set-up once, answers at once or held in order, scripted logins and
// graph answers, and the access token kept out of the record.

#include "engine/platform/SocialLoginSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::SocialLoginSdk;
using Strings = std::vector<std::string>;

class SocialLoginSdkTest : public ::testing::Test {
protected:
    void SetUp() override { SocialLoginSdk::ResetToDefaults(); }
    void TearDown() override { SocialLoginSdk::ResetToDefaults(); }
    Strings heard;
};

TEST_F(SocialLoginSdkTest, InitialisesOnceAndOnlyWhenItsSetUpHasFinished) {
    // Holding the answers keeps the set-up unfinished, so the second Init falls while the first is
    // still under way.
    SocialLoginSdk::SetAnswerAtOnce(false);
    SocialLoginSdk::Init([&] { heard.push_back("first"); }, nullptr);
    SocialLoginSdk::Init([&] { heard.push_back("second"); }, nullptr);  // while initialising
    EXPECT_FALSE(SocialLoginSdk::IsInitialized());
    // Only one answer is waiting, because an Init made during set-up queues nothing and its
    // callback is dropped.
    EXPECT_EQ(SocialLoginSdk::DeliverPending(), 1u);
    EXPECT_TRUE(SocialLoginSdk::IsInitialized());
    SocialLoginSdk::Init([&] { heard.push_back("third"); }, nullptr);  // initialised: nothing more
    EXPECT_EQ(SocialLoginSdk::DeliverPending(), 0u);
    EXPECT_EQ(heard, (Strings{"first"}));
    // All three calls are recorded, although only the first one's callback ran.
    EXPECT_EQ(SocialLoginSdk::Calls().size(), 3u);
}

TEST_F(SocialLoginSdkTest, HeldAnswersComeInOrderWithThoseTheyCause) {
    SocialLoginSdk::SetAnswerAtOnce(false);
    SocialLoginSdk::ScriptGraph("/me", {"", false, R"({"id":"1"})", {}});
    SocialLoginSdk::API("/me", "GET", [&](const SocialLoginSdk::GraphResult& result) {
        heard.push_back("me " + result.rawResult);
        // This call is made while held answers are being delivered. Its answer joins the end of
        // the queue, behind the app link.
        SocialLoginSdk::API("/unknown", "GET", [&](const SocialLoginSdk::GraphResult& next) { heard.push_back(next.error); });
    });
    SocialLoginSdk::FetchDeferredAppLinkData([&](const std::string& url) { heard.push_back("link '" + url + "'"); });
    EXPECT_TRUE(heard.empty());
    // Two held answers plus the one caused during delivery make three, all handed out by this
    // single call.
    EXPECT_EQ(SocialLoginSdk::DeliverPending(), 3u);
    // Paths and links without a script still get an answer: an error naming the path, and an empty
    // address.
    EXPECT_EQ(heard, (Strings{R"(me {"id":"1"})", "link ''", "No answer for the graph path /unknown"}));
}

TEST_F(SocialLoginSdkTest, ALoginLogsInOnlyWhenItSucceeds) {
    struct Row {
        const char* name;
        SocialLoginSdk::LoginResult result;
        bool loggedIn;
    };
    // A result holds an error text and a cancelled flag. The empty braces set neither, which is
    // what counts as success.
    const Row rows[] = {{"success", {}, true}, {"error", {"denied", false}, false}, {"cancelled", {"", true}, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Without a reset for each row, the login of the first row and its recorded call would
        // still be there in the next.
        SocialLoginSdk::ResetToDefaults();
        // All rows script the token, so the failing ones show that it is withheld unless the login
        // succeeds.
        SocialLoginSdk::ScriptLogin({row.result, "hidden-token"});
        int answers = 0;
        SocialLoginSdk::LogInWithReadPermissions({"public_profile"}, [&](const SocialLoginSdk::LoginResult& result) {
            ++answers;
            EXPECT_EQ(result.error, row.result.error);
            EXPECT_EQ(result.cancelled, row.result.cancelled);
        });
        // The reset restored answering at once, so the callback has already run here without
        // DeliverPending.
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(SocialLoginSdk::IsLoggedIn(), row.loggedIn);
        EXPECT_EQ(SocialLoginSdk::CurrentAccessToken(), row.loggedIn ? "hidden-token" : "");
        // The record holds the permission asked for but not the token.
        EXPECT_EQ(SocialLoginSdk::Calls(), (std::vector<SocialLoginSdk::Call>{{"LogInWithReadPermissions", {"public_profile"}}}));
    }
    SocialLoginSdk::SetLoggedIn(false, "ignored");
    EXPECT_EQ(SocialLoginSdk::CurrentAccessToken(), "");
}

TEST_F(SocialLoginSdkTest, RecordsFlagsAndOptionsAndIsSafeFromAnotherThread) {
    std::thread other([] {
        SocialLoginSdk::SetAdvertiserTrackingEnabled(true);
        SocialLoginSdk::SetDataProcessingOptions({"LDU"}, 0, 0);
    });
    // Joining first makes the other thread's calls finish before they are read, and fixes their
    // order in the record.
    other.join();
    EXPECT_TRUE(SocialLoginSdk::AdvertiserTrackingEnabled());
    // Arguments are recorded as text: the flag as "True", the two numbers with a label in front.
    EXPECT_EQ(SocialLoginSdk::Calls(), (std::vector<SocialLoginSdk::Call>{{"SetAdvertiserTrackingEnabled", {"True"}},
                                                                          {"SetDataProcessingOptions", {"LDU", "country 0", "state 0"}}}));
}

} // namespace
