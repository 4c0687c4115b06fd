// The social login platform over the SDK stand-in: its start-up (SDK set-up, signed-in details, the
// advertiser-tracking flag by region), consent, login with exactly one callback, friends, pictures,
// graph answers that do not fit, and the access token kept out of every record.

#include "services/social/FacebookSocialPlatform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SocialFixture.h"
#include "engine/render/Texture.h"
#include "framework/core/savegame/PreferencesHelper.h"
#include "services/social/FacebookLocalUser.h"
#include "support/ExpectThrow.h"

namespace {

using namespace SocialTesting;
using Kestrune::Social::FacebookLocalUser;
using Kestrune::Social::FacebookSocialPlatform;
using Kestrune::Social::FacebookUserProfile;
using Sdk = Engine::SocialLoginSdk;
using Strings = std::vector<std::string>;

// Only the raw text is filled in; error, cancelled and texture keep their defaults, so the text
// alone decides how the platform reacts.
Sdk::GraphResult Answer(std::string rawResult) {
    Sdk::GraphResult result;
    result.rawResult = std::move(rawResult);
    return result;
}

class FacebookSocialPlatformTest : public SocialFixture {
protected:
    /// A platform made and set up as the manager does.
    static std::shared_ptr<FacebookSocialPlatform> Start() {
        // Set-up is a separate step after make_shared because weak_from_this, which the platform
        // base class offers, yields nothing until a shared_ptr owns the object.
        auto platform = std::make_shared<FacebookSocialPlatform>();
        platform->InitialiseSocialPlatform();
        return platform;
    }
    /// The names of the SDK calls so far.
    static Strings CallNames() {
        Strings names;
        for (const Sdk::Call& call : Sdk::Calls()) names.push_back(call.name);
        return names;
    }
    /// Every callback's answer, in order.
    Strings answers;
    // Each call appends one entry, so a callback that is missed or called twice shows up as a
    // wrong length of the list. The action holds the fixture's address and must not be called
    // after the test has ended.
    Engine::Action<bool> Recorder() {
        return [this](bool success) { answers.push_back(success ? "true" : "false"); };
    }
};

TEST_F(FacebookSocialPlatformTest, StartUpHandsTheSdkTheTrackingFlagOfTheRegion) {
    struct Row {
        const char* country;
        const char* expected;
    };
    for (const Row row : {Row{"US", "True"}, Row{"FR", "False"}, Row{"GB", "False"}, Row{"JP", "True"}}) {
        SCOPED_TRACE(row.country);
        // The SDK's call list grows over the whole test and is compared in full below, so each row
        // has to start from an empty one. Device then also resets the locale, so that the row's
        // country is the one that counts.
        Sdk::ResetToDefaults();
        Device(row.country);
        const auto platform = Start();
        // No "API" call appears here: after the reset nobody is signed in, so set-up has no
        // details to fetch.
        EXPECT_EQ(Sdk::Calls(), (std::vector<Sdk::Call>{{"Init", {}},
                                                        {"FetchDeferredAppLinkData", {}},
                                                        {"SetAdvertiserTrackingEnabled", {row.expected}}}));
        EXPECT_TRUE(platform->LocalUser());
        EXPECT_FALSE(platform->LocalUser()->authenticated());
    }
}

TEST_F(FacebookSocialPlatformTest, AStoredChoiceWinsOverTheRegion) {
    Device("FR");
    // France alone would give "False", as in the table test before this one, so a true flag can
    // only come from the store. The value has to be written before Start, because the flag is
    // handed over during set-up.
    Kestrune::PreferencesHelper::SetBoolean(FacebookSocialPlatform::AdvertiserTrackingEnabledKey, true);
    Start();
    EXPECT_TRUE(Sdk::AdvertiserTrackingEnabled());
}

TEST_F(FacebookSocialPlatformTest, ASignedInPlayersDetailsAreFetchedAtStartUp) {
    Sdk::SetLoggedIn(true);
    // Scripted before Start because the details are requested within the set-up itself, between
    // "Init" and the app-link call; that is why the request is found at index 1 below.
    Sdk::ScriptGraph("/me", Answer(R"({"id":"1001","name":"Ada"})"));
    const auto platform = Start();
    EXPECT_EQ(CallNames(), (Strings{"Init", "API", "FetchDeferredAppLinkData", "SetAdvertiserTrackingEnabled"}));
    EXPECT_EQ(Sdk::Calls()[1].arguments, (Strings{"/me", "GET"}));
    EXPECT_EQ(platform->LocalUser()->id(), "1001");
    EXPECT_EQ(platform->LocalUser()->userName(), "Ada");
    EXPECT_TRUE(platform->LocalUser()->authenticated());
}

TEST_F(FacebookSocialPlatformTest, AnSdkSetUpElsewhereIsNotInitialisedAgain) {
    Sdk::SetInitialized(true);
    Sdk::SetLoggedIn(true);
    Sdk::ScriptGraph("/me", Answer(R"({"id":7,"name":"Grace"})"));
    const auto platform = Start();
    // With the SDK already initialised, not only "Init" is left out but also the app-link fetch
    // and the tracking flag; the fetch of the signed-in user's details is all that remains.
    EXPECT_EQ(CallNames(), (Strings{"API"}));
    EXPECT_EQ(platform->LocalUser()->id(), "7");  // an integer id reads as its digits
}

TEST_F(FacebookSocialPlatformTest, ConsentReachesTheStoreAndTheSdk) {
    const auto platform = Start();
    // The fixture's device is in the US, where set-up turns the flag on, so refusing first makes a
    // real change; consenting afterwards shows that the choice can be turned back.
    platform->UpdateGdpr(false);
    EXPECT_FALSE(FacebookSocialPlatform::AdvertiserTrackingEnabled());
    EXPECT_FALSE(Sdk::AdvertiserTrackingEnabled());
    platform->UpdateGdpr(true);
    EXPECT_TRUE(FacebookSocialPlatform::AdvertiserTrackingEnabled());
    EXPECT_TRUE(Sdk::AdvertiserTrackingEnabled());
    // The fallback passed here is false, so true can only be a stored value.
    EXPECT_TRUE(Kestrune::PreferencesHelper::GetBoolean(FacebookSocialPlatform::AdvertiserTrackingEnabledKey, false));
    platform->UpdateCcpa(true);
    platform->UpdateCcpa(false);
    const std::vector<Sdk::Call> calls = Sdk::Calls();
    // The size is unsigned: with fewer than two calls, size() - 2 would wrap round and index far
    // outside the list.
    ASSERT_GE(calls.size(), 2u);
    // UpdateCcpa(true) puts "LDU" in front of the country and state; UpdateCcpa(false) sends the
    // same call without it, which withdraws the option instead of leaving the earlier one in
    // place.
    EXPECT_EQ(calls[calls.size() - 2], (Sdk::Call{"SetDataProcessingOptions", {"LDU", "country 0", "state 0"}}));
    EXPECT_EQ(calls.back(), (Sdk::Call{"SetDataProcessingOptions", {"country 0", "state 0"}}));
}

TEST_F(FacebookSocialPlatformTest, LoginAnswersExactlyOnce) {
    struct Row {
        const char* name;
        Sdk::LoginResult result;
        const char* expected;
    };
    // The login result holds an error text and a cancelled flag. Both at their defaults mean
    // success; either one set on its own must give false.
    const Row rows[] = {{"success", {}, "true"}, {"error", {"network down", false}, "false"}, {"cancelled", {"", true}, "false"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Sdk::ResetToDefaults();
        answers.clear();
        // The token is scripted for all three rows, also the failing ones, so the empty access
        // token expected there shows that a failed login does not take it over.
        Sdk::ScriptLogin({row.result, "secret-token-1"});
        Sdk::ScriptGraph("/me", Answer(R"({"id":"42","name":"Lin"})"));
        const auto platform = Start();
        platform->LocalUser()->Authenticate(Recorder());
        EXPECT_EQ(answers, (Strings{row.expected}));
        const bool success = std::string(row.expected) == "true";
        EXPECT_EQ(platform->LocalUser()->authenticated(), success);
        EXPECT_EQ(platform->LocalUser()->id(), success ? "42" : "");
        EXPECT_EQ(FacebookSocialPlatform::AccessToken(), success ? "secret-token-1" : "");
        const std::vector<Sdk::Call> calls = Sdk::Calls();
        // Set-up makes three calls (indexes 0 to 2), so the login request is the fourth. It is
        // expected in the failing rows too, since they fail by the SDK's answer and not before
        // asking.
        EXPECT_EQ(calls[3], (Sdk::Call{"LogInWithReadPermissions", {"public_profile", "email", "user_friends"}}));
    }
}

TEST_F(FacebookSocialPlatformTest, LoginBeforeTheSdkIsReadyFailsOnceWithoutAsking) {
    // From here on the SDK holds its answers until DeliverPending. It has to be set before Start,
    // or "Init" would be answered within the set-up.
    Sdk::SetAnswerAtOnce(false);  // the SDK's set-up has not finished
    const auto platform = Start();
    platform->LocalUser()->Authenticate(Recorder());
    EXPECT_EQ(answers, (Strings{"false"}));
    EXPECT_EQ(CallNames(), (Strings{"Init"}));
    // The app-link request is made only once "Init" is answered, yet one DeliverPending covers
    // both: answers that are queued during the delivery are delivered by the same call. The login
    // below relies on this as well.
    EXPECT_EQ(Sdk::DeliverPending(), 2u);  // the set-up finishes, then the app-link answer
    EXPECT_EQ(CallNames(), (Strings{"Init", "FetchDeferredAppLinkData", "SetAdvertiserTrackingEnabled"}));
    // The refused login is not taken up again when the SDK becomes ready; the player has to ask
    // anew, as the next line does.
    EXPECT_EQ(answers, (Strings{"false"}));
    platform->LocalUser()->Authenticate(Recorder());
    EXPECT_EQ(Sdk::DeliverPending(), 2u);  // the login, then the details
    EXPECT_EQ(answers, (Strings{"false", "true"}));
}

TEST_F(FacebookSocialPlatformTest, ALateLoginAnswerAfterThePlatformWentStillCallsBack) {
    auto platform = Start();
    // Switched only after Start, so the SDK is already set up and the login is really sent; it is
    // just the answer that is held back.
    Sdk::SetAnswerAtOnce(false);
    // This separate pointer keeps the user alive after the platform is released, which is the
    // situation under test.
    const std::shared_ptr<FacebookLocalUser> user = platform->LocalUser();
    user->Authenticate(Recorder());
    EXPECT_TRUE(answers.empty());
    platform.reset();
    Sdk::DeliverPending();
    // The SDK's unscripted login succeeds, as the test before this one shows, but without a
    // platform to finish it the caller still gets false, and gets it once.
    EXPECT_EQ(answers, (Strings{"false"}));
    user->Authenticate(Recorder());  // no platform any more
    // Answers are still being held and nothing is delivered after this second login, so its false
    // was given at once, without waiting for the SDK.
    EXPECT_EQ(answers, (Strings{"false", "false"}));
}

TEST_F(FacebookSocialPlatformTest, FriendsAreReadInOrder) {
    const auto platform = Start();
    const std::shared_ptr<FacebookLocalUser> user = platform->LocalUser();
    // The second entry has its keys the other way round and a number as id: neither the order of
    // the keys nor the kind of id may matter, and 12 is read as "12".
    Sdk::ScriptGraph("/me/friends", Answer(R"({"data":[{"id":"11","name":"Bo"},{"name":"Cy","id":12}],"paging":{}})"));
    platform->LoadFriends(*user, Recorder());
    EXPECT_EQ(answers, (Strings{"true"}));
    EXPECT_EQ(Sdk::Calls().back(), (Sdk::Call{"API", {"/me/friends", "GET"}}));
    const KestruneUserProfiles friends = user->GetFriends();
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0]->id(), "11");
    EXPECT_EQ(friends[0]->userName(), "Bo");
    EXPECT_EQ(friends[1]->id(), "12");
    EXPECT_TRUE(friends[1]->isFriend());
    EXPECT_EQ(friends[1]->state(), Kestrune::Social::UserState::Offline);
    // After the load, UserProfile gives the last entry read, here the second of two, and it is the
    // same object as the one in the list.
    EXPECT_EQ(user->UserProfile(), friends[1]);
    EXPECT_EQ(user->friends().size(), 2u);

    // An empty list is a valid answer: it reports true and replaces the two friends loaded before,
    // unlike the answers of the next test, which report false and leave the list alone.
    Sdk::ScriptGraph("/me/friends", Answer(R"({"data":[]})"));
    user->LoadFriends(Recorder());
    EXPECT_EQ(answers, (Strings{"true", "true"}));
    EXPECT_TRUE(user->GetFriends().empty());
}

TEST_F(FacebookSocialPlatformTest, AnAnswerThatDoesNotFitFailsAndKeepsTheFriends) {
    const auto platform = Start();
    const std::shared_ptr<FacebookLocalUser> user = platform->LocalUser();
    // One friend is loaded first, so that each failing row has something to lose; an
    // implementation that clears the list before checking the answer would fail here.
    Sdk::ScriptGraph("/me/friends", Answer(R"({"data":[{"id":"5","name":"Kept"}]})"));
    user->LoadFriends(Recorder());
    ASSERT_EQ(answers, (Strings{"true"}));
    struct Row {
        const char* name;
        Sdk::GraphResult result;
        const char* warning;
    };
    Sdk::GraphResult failed;
    failed.error = "timed out";
    Sdk::GraphResult cancelled;
    cancelled.cancelled = true;
    // Forty nested lists inside the outer object make 41 levels, well over the limit of 32 named
    // in the warning.
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    // The oversized row is 1048577 spaces, one byte over the limit. Spaces alone are not JSON
    // either, so the size warning shows that the length is checked before parsing. In the row
    // "entry not an object", entry 0 is valid and entry 1 is not: one bad entry rejects the whole
    // list. A null warning marks the failures that must stay silent.
    const Row rows[] = {
        {"error", failed, nullptr},
        {"cancelled", cancelled, nullptr},
        {"not JSON", Answer("<html>"), "Warning: Social/Facebook: Ignored the graph answer for the friend list: not JSON ("},
        {"not an object", Answer("[1,2]"), "Warning: Social/Facebook: Ignored the graph answer for the friend list: not a JSON object"},
        {"too deep", Answer(R"({"data":)" + deep + "}"), "Warning: Social/Facebook: Ignored the graph answer for the friend list: nested deeper than 32 levels"},
        {"too big", Answer(std::string(FacebookSocialPlatform::MaxAnswerBytes + 1, ' ')),
         "Warning: Social/Facebook: Ignored the graph answer for the friend list: larger than 1048576 bytes"},
        {"no data", Answer(R"({"friends":[]})"), "Warning: Social/Facebook: Ignored the friend list: \"data\" is not a list"},
        {"data an object", Answer(R"({"data":{"id":"1"}})"), "Warning: Social/Facebook: Ignored the friend list: \"data\" is not a list"},
        {"entry not an object", Answer(R"({"data":[{"id":"1","name":"A"},"2"]})"), "Warning: Social/Facebook: Ignored the friend list: entry 1 is not an object"},
        {"id a bool", Answer(R"({"data":[{"id":true,"name":"A"}]})"),
         "Warning: Social/Facebook: Ignored the friend list: entry 0 has no text \"id\" and \"name\""},
        {"id a fraction", Answer(R"({"data":[{"id":1.5,"name":"A"}]})"),
         "Warning: Social/Facebook: Ignored the friend list: entry 0 has no text \"id\" and \"name\""},
        {"name missing", Answer(R"({"data":[{"id":"1"}]})"), "Warning: Social/Facebook: Ignored the friend list: entry 0 has no text \"id\" and \"name\""},
        {"name null", Answer(R"({"data":[{"id":"1","name":null}]})"),
         "Warning: Social/Facebook: Ignored the friend list: entry 0 has no text \"id\" and \"name\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        answers.clear();
        // The log is checked for exactly one text or none, so the previous row's warning has to go
        // first.
        log.Clear();
        Sdk::ScriptGraph("/me/friends", row.result);
        user->LoadFriends(Recorder());
        EXPECT_EQ(answers, (Strings{"false"}));
        ASSERT_EQ(user->GetFriends().size(), 1u);
        EXPECT_EQ(user->GetFriends()[0]->userName(), "Kept");
        const Strings texts = log.Texts();
        if (row.warning == nullptr) {
            EXPECT_TRUE(texts.empty());
        } else {
            ASSERT_EQ(texts.size(), 1u);
            // Compared by prefix because the "not JSON (" warning goes on with a detail of the
            // parser that the table does not spell out.
            EXPECT_TRUE(texts[0].starts_with(row.warning)) << texts[0];
        }
    }
}

TEST_F(FacebookSocialPlatformTest, MalformedDetailsLeaveTheSignedInUserAsItWas) {
    Sdk::ScriptGraph("/me", Answer(R"({"id":"1","name":"First"})"));
    const auto platform = Start();
    platform->LocalUser()->Authenticate(Recorder());
    ASSERT_EQ(platform->LocalUser()->userName(), "First");
    // In turn: the name missing, the id an object, a bare string instead of an object, and text
    // cut off after the brace. The second row has a usable name, "Second", which must still not be
    // taken: id and name change together or not at all.
    for (const char* raw : {R"({"id":"2"})", R"({"id":{"x":1},"name":"Second"})", R"("Second")", "{"}) {
        SCOPED_TRACE(raw);
        Sdk::ScriptGraph("/me", Answer(raw));
        platform->LocalUser()->Authenticate(Recorder());
        EXPECT_EQ(platform->LocalUser()->id(), "1");
        EXPECT_EQ(platform->LocalUser()->userName(), "First");
    }
    EXPECT_EQ(answers, (Strings{"true", "true", "true", "true", "true"}));  // the login itself went well
}

TEST_F(FacebookSocialPlatformTest, OnlyAnIdOfDigitsGoesIntoThePicturePath) {
    const auto platform = Start();
    const Engine::Ref<Engine::Texture> picture = Engine::Texture::Create("picture", 2, 2);
    Sdk::GraphResult withPicture;
    withPicture.texture = picture;
    Sdk::ScriptGraph("/12345/picture", withPicture);
    // The profile takes the platform in its constructor and fetches through it, so the pointer
    // from Start has to stay alive for the whole test.
    const auto good = std::make_shared<FacebookUserProfile>(platform);
    good->SetId("12345");
    good->FetchImage(Recorder());
    EXPECT_EQ(answers, (Strings{"true"}));
    EXPECT_EQ(Sdk::Calls().back(), (Sdk::Call{"API", {"/12345/picture", "GET"}}));
    EXPECT_TRUE(good->HasImage());
    EXPECT_EQ(good->image(), picture);

    // Remembered so that the check after the loop can show that none of the refused ids caused an
    // SDK call.
    const std::size_t callsBefore = Sdk::Calls().size();
    // Each of these ids would change the request if pasted into "/<id>/picture": "../me" and
    // "me/friends" name another path, and "1?fields=email" adds a query. The empty id is refused
    // as well.
    for (const char* id : {"", "12a", "../me", "me/friends", "1/2", "1?fields=email", " 1", "\xef\xbc\x91"}) {
        SCOPED_TRACE(id);
        answers.clear();
        log.Clear();
        const auto bad = std::make_shared<FacebookUserProfile>(platform);
        bad->SetId(id);
        bad->FetchImage(Recorder());
        EXPECT_EQ(answers, (Strings{"false"}));
        EXPECT_FALSE(bad->HasImage());
        EXPECT_EQ(log.Texts(), (Strings{"Warning: Social/Facebook: Refused to fetch the picture of a user whose id is not all digits"}));
    }
    EXPECT_EQ(Sdk::Calls().size(), callsBefore);

    // An answer without a picture, and a fetch without a callback.
    answers.clear();
    const auto noPicture = std::make_shared<FacebookUserProfile>(platform);
    noPicture->SetId("9");
    // The answer is valid JSON and carries no error, but its texture is unset, and that alone
    // makes the fetch fail.
    Sdk::ScriptGraph("/9/picture", Answer("{}"));
    noPicture->FetchImage(Recorder());
    // Without a callback the fetch must simply end: the single "false" below belongs to the call
    // before it.
    noPicture->FetchImage();
    EXPECT_EQ(answers, (Strings{"false"}));
    EXPECT_FALSE(noPicture->HasImage());
}

TEST_F(FacebookSocialPlatformTest, TheTokenIsNeverRecordedOrLogged) {
    Sdk::ScriptLogin({{}, "tok-SECRET-9"});
    // The details are made unreadable on purpose, so that a warning is written right after the
    // login and the search of the log has something to look through.
    Sdk::ScriptGraph("/me", Answer("not json"));
    const auto platform = Start();
    platform->LocalUser()->Authenticate(Recorder());
    // Checks first that the token was really taken over; otherwise its absence from the calls and
    // the log would prove nothing.
    ASSERT_EQ(FacebookSocialPlatform::AccessToken(), "tok-SECRET-9");
    for (const Sdk::Call& call : Sdk::Calls())
        for (const std::string& argument : call.arguments) EXPECT_EQ(argument.find("SECRET"), std::string::npos) << call.name;
    EXPECT_FALSE(log.Texts().empty());  // the bad details were logged
    for (const std::string& text : log.Texts()) EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
}

TEST_F(FacebookSocialPlatformTest, LeaderboardsAndAchievementsAreNotSupported) {
    const auto platform = Start();
    EXPECT_TRUE(platform->CanPubliclyPost());
    EXPECT_FALSE(platform->HasScoreImplementation());
    // The operation name is used to build the expected message, so it has to match the name the
    // platform reports, letter for letter.
    const auto unsupported = [&](const char* operation, auto call) {
        TestSupport::ExpectThrows<Engine::NotSupportedException>(call, std::string("FacebookSocialPlatform does not support ") + operation);
    };
    unsupported("CreateAchievement", [&] { platform->CreateAchievement(); });
    unsupported("CreateLeaderboard", [&] { platform->CreateLeaderboard(); });
    // The null callback does no harm here or in the calls below: the exception leaves before there
    // is anything to answer.
    unsupported("LoadAchievements", [&] { platform->LoadAchievements(nullptr); });
    unsupported("LoadScores", [&] { platform->LoadScores("board", nullptr); });
    unsupported("LoadUsers", [&] { platform->LoadUsers({"1"}, nullptr); });
    unsupported("ReportScore", [&] { platform->ReportScore(10, "board", nullptr); });
    unsupported("ShowLeaderboardUI", [&] { platform->ShowLeaderboardUI(); });
    // The local user throws a different exception type from the platform's, with a fixed message
    // that does not name the operation.
    TestSupport::ExpectThrows<Engine::NotImplementedException>([&] { (void)platform->LocalUser()->underage(); },
                                                              "The method or operation is not implemented.");
    TestSupport::ExpectThrows<Engine::NotImplementedException>([&] { platform->LocalUser()->Invite(); },
                                                              "The method or operation is not implemented.");
}

} // namespace
