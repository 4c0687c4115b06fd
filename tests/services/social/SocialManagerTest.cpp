// The social manager creates its platforms once, hands the player's privacy choices to every platform
// in order (a failing platform keeps the choice from none of the others), loads every signed-in
// user's friends with one callback, and finds platforms by predicate or exact type.

#include "services/social/SocialManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/social/FacebookSocialPlatform.h"
#include "SocialFixture.h"
#include "support/ExpectThrow.h"

namespace {

using namespace SocialTesting;
using Strings = std::vector<std::string>;

class SocialManagerTest : public SocialFixture {};

TEST_F(SocialManagerTest, EveryPlatformReceivesEachFlagInOrder) {
    const Engine::Ref<TestSocialManager> empty = Manager({});
    empty->UpdateGdpr(true);  // no platform: nothing to tell
    // The null entry stands for a platform that could not be created: it is skipped, so three
    // entries give two platforms.
    const Engine::Ref<TestSocialManager> manager = Manager({Platform("login"), nullptr, Platform("share")});
    EXPECT_EQ(manager->SocialPlatforms().size(), 2u);
    manager->UpdateGdpr(false);
    manager->UpdateCcpa(true);
    // Both platforms are initialised before any flag is sent, and each flag reaches all of them
    // before the next one goes out. The manager without platforms left no line.
    EXPECT_EQ(*lines, (Strings{"login initialise", "share initialise", "login gdpr false", "share gdpr false", "login ccpa true",
                               "share ccpa true"}));
}

TEST_F(SocialManagerTest, AFailingPlatformDoesNotKeepTheFlagFromTheOthers) {
    auto first = Platform("first"), second = Platform("second"), third = Platform("third");
    // Two platforms fail, so the test can tell which failure is passed on: the first one, and only
    // after the third platform has also been told.
    first->failsConsent = second->failsConsent = true;
    const Engine::Ref<TestSocialManager> manager = Manager({first, second, third});
    // Drops the "initialise" lines written while the manager was made, leaving only the consent
    // calls to compare.
    lines->clear();
    try {
        manager->UpdateCcpa(false);
        // Reached only if UpdateCcpa returns normally; without it, a swallowed exception would
        // pass unnoticed.
        ADD_FAILURE() << "the failure was not passed on";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "first failed");
    }
    EXPECT_EQ(*lines, (Strings{"first ccpa false", "second ccpa false", "third ccpa false"}));
}

TEST_F(SocialManagerTest, PlatformsAreCreatedOnceAndSetUpAfterConstruction) {
    auto broken = Platform("broken");
    broken->failsInitialise = true;
    auto good = Platform("good");
    const Engine::Ref<TestSocialManager> manager = Manager({broken, good});
    // The derived set-up ran (the local user exists), and a failing set-up left only that platform out.
    ASSERT_EQ(manager->SocialPlatforms().size(), 1u);
    EXPECT_EQ(manager->SocialPlatforms()[0], good);
    EXPECT_TRUE(good->LocalUser());
    // A failure during set-up is logged as type and message and not thrown, unlike a failing
    // consent call, which reaches the caller.
    EXPECT_EQ(log.Texts(), (Strings{"std::runtime_error: broken cannot start"}));
    // The second call creates nothing: "good" is not initialised again, and "broken" is not given
    // another try.
    manager->InstantiateAvailableSocialPlatforms();
    EXPECT_EQ(*lines, (Strings{"broken initialise", "good initialise"}));
}

TEST_F(SocialManagerTest, TheRealFactoryListCreatesTheLoginPlatformAndStartsTheSdk) {
    // Uses the production class itself, so Setup::platforms plays no part and the list comes from
    // its own factory method.
    const Engine::Ref<Template::SocialManager> manager = Engine::SceneObject::Create("Social")->AddComponent<Template::SocialManager>();
    manager->InstantiateAvailableSocialPlatforms();
    ASSERT_EQ(manager->SocialPlatforms().size(), 1u);
    EXPECT_TRUE(manager->GetMatchingSocialPlatform<Kestrune::Social::FacebookSocialPlatform>());
    EXPECT_TRUE(Engine::SocialLoginSdk::IsInitialized());
    // Consent through the manager reaches the SDK.
    manager->UpdateGdpr(false);
    EXPECT_FALSE(Engine::SocialLoginSdk::AdvertiserTrackingEnabled());
    manager->UpdateCcpa(true);
    EXPECT_EQ(Engine::SocialLoginSdk::Calls().back(),
              (Engine::SocialLoginSdk::Call{"SetDataProcessingOptions", {"LDU", "country 0", "state 0"}}));
}

TEST_F(SocialManagerTest, LoadAllFriendsCallsBackOnceAfterTheLastAnswer) {
    auto signedOut = Platform("out"), failing = Platform("failing"), fine = Platform("fine");
    const Engine::Ref<TestSocialManager> manager = Manager({signedOut, failing, fine});
    // Can only be set after Manager, because each platform creates its user during initialisation.
    // The first platform's user stays signed out and is therefore never asked for friends.
    failing->user->signedIn = fine->user->signedIn = true;
    Strings answers;
    manager->LoadAllFriends([&](bool success) { answers.push_back(success ? "true" : "false"); });
    ASSERT_EQ(failing->user->held.size(), 1u);
    EXPECT_TRUE(signedOut->user->held.empty());
    failing->user->Answer(false);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(manager->AllFriendsLoaded());
    fine->user->Answer(true);
    // One false among the answers makes the overall result false, even though the last answer was
    // true, and it is reported only when no load is outstanding.
    EXPECT_EQ(answers, (Strings{"false"}));
    EXPECT_TRUE(manager->AllFriendsLoaded());
    // A partly failed load still hands out what did arrive: the one friend of the platform that
    // succeeded.
    const KestruneUserProfiles friends = manager->GetAllFriends();
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0]->userName(), "fine friend");
}

TEST_F(SocialManagerTest, LoadAllFriendsSucceedsWhenEveryLoadDoesAndIgnoresARepeatedAnswer) {
    auto first = Platform("first"), second = Platform("second");
    const Engine::Ref<TestSocialManager> manager = Manager({first, second});
    first->user->signedIn = second->user->signedIn = true;
    Strings answers;
    manager->LoadAllFriends([&](bool success) { answers.push_back(success ? "true" : "false"); });
    // Copied before Answer, which removes the callback from the held list.
    Engine::Action<bool> again = first->user->held.front();
    first->user->Answer(true);
    again(true);  // a platform answering twice must not stand in for the other
    EXPECT_TRUE(answers.empty());
    second->user->Answer(true);
    // A repeat that comes after the end changes nothing either: the result stays "true" and the
    // callback is not run a second time.
    again(false);
    EXPECT_EQ(answers, (Strings{"true"}));
}

TEST_F(SocialManagerTest, LoadAllFriendsWithoutPlatformsCallsBackAtOnce) {
    const Engine::Ref<TestSocialManager> manager = Manager({});
    // Asking before any load is an error and not an empty list, so a caller can tell "not loaded
    // yet" from "no friends". After the load below, the same call returns an empty list.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { manager->GetAllFriends(); },
                                                                "You must LoadAllFriends before calling this");
    int calls = 0;
    manager->LoadAllFriends([&](bool success) {
        EXPECT_TRUE(success);
        ++calls;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(manager->AllFriendsLoaded());
    EXPECT_TRUE(manager->GetAllFriends().empty());
}

TEST_F(SocialManagerTest, AThrowingLoadCountsAsFailedAndIsPassedOn) {
    auto throwing = Platform("throwing"), fine = Platform("fine");
    const Engine::Ref<TestSocialManager> manager = Manager({throwing, fine});
    throwing->user->signedIn = fine->user->signedIn = true;
    throwing->user->throwsOnLoad = true;
    Strings answers;
    // The exception comes out of LoadAllFriends itself while the second platform's load is still
    // held, so the caller sees the throw first and the callback later.
    TestSupport::ExpectThrows<std::runtime_error>(
        [&] { manager->LoadAllFriends([&](bool success) { answers.push_back(success ? "true" : "false"); }); }, "throwing cannot load");
    ASSERT_EQ(fine->user->held.size(), 1u);  // the next platform was still asked
    fine->user->Answer(true);
    // The throw was counted as an answer of false; if it were not counted, the load would stay
    // open and the callback would never run.
    EXPECT_EQ(answers, (Strings{"false"}));
}

TEST_F(SocialManagerTest, PlatformsAreFoundByPredicateAndByExactType) {
    auto plain = Platform("plain");
    // OtherPlatform derives from RecordingPlatform, so a look-up by dynamic cast could confuse the
    // two; the checks below expect only the exact class to match.
    auto other = std::make_shared<OtherPlatform>("other", lines);
    auto plainAgain = Platform("again");
    const Engine::Ref<TestSocialManager> manager = Manager({plain, other, plainAgain});
    // Two platforms have this exact type, and the one created first is returned.
    EXPECT_EQ(manager->GetMatchingSocialPlatform<RecordingPlatform>(), plain);
    EXPECT_EQ(manager->GetMatchingSocialPlatform<OtherPlatform>(), other);
    EXPECT_EQ(manager->GetMatchingSocialPlatform<SocialPlatform>(), nullptr);  // a base type matches nothing
    EXPECT_EQ(manager->GetMatchingSocialPlatform<Kestrune::Social::FacebookSocialPlatform>(), nullptr);
    const auto named = [](const std::string& prefix) {
        // The prefix is captured by value because the predicate is used after this lambda has
        // returned.
        return Engine::Predicate<const SocialPlatform&>(
            [prefix](const SocialPlatform& platform) { return platform.LocalUser()->userName().starts_with(prefix); });
    };
    // Every name starts with the empty prefix, so the result is the full list in its order of
    // creation. With "a" only "again" matches, and with "x" no platform does, which gives null for
    // the first match.
    EXPECT_EQ(manager->GetMatchingSocialPlatforms(named("")), manager->SocialPlatforms());
    EXPECT_EQ(manager->GetMatchingSocialPlatforms(named("a")), (std::vector<std::shared_ptr<SocialPlatform>>{plainAgain}));
    EXPECT_EQ(manager->GetFirstMatchingSocialPlatform(named("o")), other);
    EXPECT_EQ(manager->GetFirstMatchingSocialPlatform(named("x")), nullptr);
}

} // namespace
