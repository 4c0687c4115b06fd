// Deep links, the install referrer and the player facts of the template's initialiser.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "engine/lang/DateTime.h"
#include "engine/platform/InstallReferrerPlugin.h"
#include "engine/platform/UrlLauncher.h"
#include "engine/runtime/DeviceClock.h"
#include "engine/ui/controls/Button.h"
#include "support/ParamName.h"
#include "template/idle/LogoSplash.h"
#include "template/idle/TemplateSaveGameManager.h"

namespace {

using namespace StartupTesting;
using Strings = std::vector<std::string>;
using DeepLinkAction = Template::BaseTemplateInitialiser::DeepLinkAction;

// Builds initialisers for a simulated process and reads back what they learn about links and the
// player. Started() gives one whose set-up is finished, and Recorder() gives a listener that
// writes what it hears into a vector. Device state such as the intent data or the Android id is
// process-wide, so a test sets it before the step that reads it. Tests about the first session
// call Create() directly, since Started() marks the game as launched before.
class PlayerFacts : public StartupFixture {
protected:
    /// A later session's initialiser, set up.
    Engine::Ref<TestIdleInitialiser> Started() {
        // Has to come before Create(), because the initialiser decides during its set-up whether
        // this is the first session.
        MarkLaunched();
        Engine::Ref<TestIdleInitialiser> initialiser = Create();
        Engine::Application::Step(0.5);
        // EXPECT and not ASSERT: the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_TRUE(initialiser->TemplateSaveGameManager());
        return initialiser;
    }
    // The vector is captured by reference, so it has to outlive any delivery to the listener. The
    // suffix " first" records the flag in the same string, which lets one comparison check link
    // and flag together.
    static DeepLinkAction Recorder(Strings& links) {
        return DeepLinkAction([&links](const Template::DeepLinkUri& uri, bool first) { links.push_back(uri.AbsoluteUri() + (first ? " first" : "")); });
    }
};

// ---- Deep links ----

TEST_F(PlayerFacts, TheStartingLinkReachesALateListenerWithTheFirstSessionFlag) {
    Template::BaseTemplateInitialiser::ResetProcessForTesting(false);
    // Set before the initialiser exists, as a link that launched the game would be. The listener
    // is registered only after set-up, so it can hear this link only if the initialiser keeps it
    // and replays it.
    Engine::AndroidBridge::SetIntentData("KestruneAirport://shop?item=1");
    const auto initialiser = Create();
    Engine::Application::Step(0.5);
    ASSERT_TRUE(initialiser->FirstSession());
    Strings links;
    initialiser->RegisterDeepLinkAction(Recorder(links));
    EXPECT_EQ(links, (Strings{"kestruneairport://shop?item=1 first"})) << "the scheme's case does not matter";
    Engine::DeepLinkActivation::Activate("kestruneairport://later");
    Engine::DeepLinkActivation::Activate("otherscheme://later");
    EXPECT_EQ(links, (Strings{"kestruneairport://shop?item=1 first", "kestruneairport://later first"})) << "another scheme is dropped";
}

// A link that must be refused, with the name shown for its test. The url is a std::string because
// one row is assembled at run time.
struct BadLink {
    const char* name;
    std::string url;
};

class BadDeepLinks : public PlayerFacts, public ::testing::WithParamInterface<BadLink> {};

// Links come from other applications, so a malformed one must neither throw into the activation
// nor be kept. The empty DeepLinks() matters because kept links are replayed to later listeners.
TEST_P(BadDeepLinks, AreDroppedWithoutThrowing) {
    const auto initialiser = Started();
    Strings links;
    initialiser->RegisterDeepLinkAction(Recorder(links));
    EXPECT_NO_THROW(Engine::DeepLinkActivation::Activate(GetParam().url));
    EXPECT_TRUE(links.empty());
    EXPECT_TRUE(initialiser->DeepLinks().empty());
}

// Rows break one rule each: a missing scheme, nothing after it, characters a URI may not hold,
// excessive length, and a scheme that does not begin with a letter. The long row has 18 + 3000 =
// 3018 characters.
INSTANTIATE_TEST_SUITE_P(Table, BadDeepLinks,
                         ::testing::Values(BadLink{"Empty", ""}, BadLink{"NoScheme", "shop?item=1"}, BadLink{"NothingAfterScheme", "kestruneairport:"},
                                           BadLink{"Space", "kestruneairport://a b"}, BadLink{"ControlCharacter", "kestruneairport://a\x01"},
                                           BadLink{"TooLong", "kestruneairport://" + std::string(3000, 'a')},
                                           BadLink{"SchemeStartsWithDigit", "9kestruneairport://a"}),
                         TestSupport::RowName{});

TEST_F(PlayerFacts, EachListenerIsCalledOnItsOwn) {
    const auto initialiser = Started();
    Strings links;
    // Registered first on purpose, so that its exception is raised before the recorder's turn. If
    // it ended the delivery, the recorder would stay empty.
    initialiser->RegisterDeepLinkAction(DeepLinkAction([](const Template::DeepLinkUri&, bool) { throw std::runtime_error("listener"); }));
    initialiser->RegisterDeepLinkAction(Recorder(links));
    EXPECT_NO_THROW(Engine::DeepLinkActivation::Activate("kestruneairport://a"));
    EXPECT_EQ(links, (Strings{"kestruneairport://a"})) << "a failing listener does not stop the next";
    // Kept in a variable because removal needs the same delegate that was added; a second
    // Recorder(links) would be a different one. Registering it replays the stored link, which
    // gives the second entry.
    const DeepLinkAction recorder = Recorder(links);
    initialiser->RegisterDeepLinkAction(recorder);
    EXPECT_EQ(links, (Strings{"kestruneairport://a", "kestruneairport://a"})) << "replayed to the new listener";
    initialiser->UnregisterDeepLinkAction(recorder);
    // Two entries exist and just the first recorder is still subscribed, so this link brings the
    // count to 3. A count of 4 would mean that the removal had no effect.
    initialiser->RegisterDeepLink("kestruneairport://b");
    EXPECT_EQ(links.size(), 3u) << "the unsubscribed copy hears nothing more";
}

// Two initialisers live in one process here, as after a reload. The starting link and the referrer
// must be handled once, by the first, or the player would be credited for the same link again.
TEST_F(PlayerFacts, DeepLinksAndTheReferrerArePerProcess) {
    Engine::AndroidBridge::SetIntentData("kestruneairport://start");
    const auto first = Started();
    EXPECT_EQ(Engine::DeepLinkActivation::Activated().Count(), 1u);
    // The activation event outlives the initialiser, so the subscription has to be removed here.
    // Otherwise the old one would go on receiving links, which the check of its single stored link
    // below would reveal.
    first->Shutdown();
    EXPECT_EQ(Engine::DeepLinkActivation::Activated().Count(), 0u) << "unsubscribed at shutdown";

    const auto second = Create();
    Engine::Application::Step(0.5);
    ASSERT_TRUE(second->TemplateSaveGameManager());
    Strings links;
    second->RegisterDeepLinkAction(Recorder(links));
    EXPECT_TRUE(links.empty()) << "the starting link is not new to this process";
    Engine::DeepLinkActivation::Activate("kestruneairport://new");
    EXPECT_EQ(links, (Strings{"kestruneairport://new"}));
    EXPECT_TRUE(first->DeepLinks().size() == 1u) << "the old initialiser heard only the starting link";
    EXPECT_EQ(Engine::InstallReferrerPlugin::ActivateCount(), 1) << "the referrer is asked once per process";
}

// ---- Player facts ----

TEST_F(PlayerFacts, PlayerIdIsTheFirstKnownDeviceIdForEver) {
    Engine::SecureSettings::SetAndroidId("");
    const auto initialiser = Started();
    EXPECT_EQ(initialiser->PlayerId(), "");
    EXPECT_FALSE(initialiser->TemplateSaveGameManager()->HasKey(Template::BaseTemplateInitialiser::PlayerIdKey))
        << "an unknown device id is not stored";
    Engine::SecureSettings::SetAndroidId("device-a");
    EXPECT_EQ(initialiser->PlayerId(), "device-a");
    // The id was saved at the previous read, so a changed device id no longer matters. A player
    // keeps one identity even if the device reports another later.
    Engine::SecureSettings::SetAndroidId("device-b");
    EXPECT_EQ(initialiser->PlayerId(), "device-a") << "the first read fixed it";
}

TEST_F(PlayerFacts, SegmentIsDefaultAndDaysCountFromOneAtTheFirstLaunch) {
    Setup::useSegment = false;
    const auto initialiser = Started();
    EXPECT_EQ(initialiser->Segment(), "default");
    EXPECT_EQ(Setup::tier, "") << "no tier entry for the region";
    EXPECT_EQ(Setup::day, 1);
    // Days are counted in full 86400-second spans from the first launch, starting at 1. After
    // 86399 seconds no span is complete and the day is still 1; one more second makes it 2.
    // Segment() is asked again after each move so that Setup::day is brought up to date.
    Engine::DeviceClock::Advance(86399.0);
    initialiser->Segment();
    EXPECT_EQ(Setup::day, 1);
    Engine::DeviceClock::Advance(1.0);
    initialiser->Segment();
    EXPECT_EQ(Setup::day, 2);
}

TEST_F(PlayerFacts, FirstLaunchTimeIsFixedByTheFirstRun) {
    const auto initialiser = Started();
    const double first = initialiser->FirstLaunchTime();
    // The saved value and the returned one must agree to the last bit, and an hour later the
    // answer is still the saved one and not the current time.
    EXPECT_EQ(initialiser->TemplateSaveGameManager()->GetDouble(Template::BaseTemplateInitialiser::FirstLaunchTimeKey), first);
    Engine::DeviceClock::Advance(3600.0);
    EXPECT_EQ(initialiser->FirstLaunchTime(), first);
}

TEST_F(PlayerFacts, LocalDayChangesAtLocalMidnightAndMovesByDebugDays) {
    const auto initialiser = Started();
    // Half a second before local midnight, whatever the machine's zone.
    const std::int64_t localMidnight = Engine::DateTime(2030, 6, 2).Ticks();
    // Sets the clock to the wanted date first, because the zone offset is read from it next and
    // can differ between summer and winter.
    Engine::DeviceClock::SetUtcNow(Engine::DateTime(localMidnight, Engine::DateTimeKind::Utc));
    const std::int64_t offset = Engine::DateTime::Now().Ticks() - Engine::DateTime::UtcNow().Ticks();
    // A tick is 100 nanoseconds, so 5,000,000 ticks are the half second. In a zone two hours ahead
    // of UTC the clock is set to 21:59:59.5 UTC on June 1, which is 23:59:59.5 local time.
    Engine::DeviceClock::SetUtcNow(Engine::DateTime(localMidnight - offset - 5'000'000, Engine::DateTimeKind::Utc));
    // The local date counted as if it were UTC, so the expected number is the same on machines in
    // any zone. Before midnight the result is one day, 86400 seconds, less.
    const double expected = static_cast<double>(localMidnight - Engine::DateTime::UnixEpochTicks) / 1e7;
    EXPECT_EQ(initialiser->LocalDayEpochSeconds(), expected - 86400.0);
    Engine::DeviceClock::Advance(0.5);
    EXPECT_EQ(initialiser->LocalDayEpochSeconds(), expected);
    initialiser->SetDebugOffsetDays(2);
    EXPECT_EQ(initialiser->LocalDayEpochSeconds(), expected + 2 * 86400.0);
    // The offset replaces the previous one: after 2 and then -1 the result is one day back, not
    // one day ahead.
    initialiser->SetDebugOffsetDays(-1);
    EXPECT_EQ(initialiser->LocalDayEpochSeconds(), expected - 86400.0);
}

TEST_F(PlayerFacts, ApplicationInstalledAsksThePackageManager) {
    const auto initialiser = Started();
    EXPECT_TRUE(initialiser->ApplicationInstalled("com.kestrune.airport", "", ""));
    // The two other arguments resemble the installed game and still must not turn the answer to
    // true; the package name decides.
    EXPECT_FALSE(initialiser->ApplicationInstalled("com.example.other", "airport", "kestrune"));
}

TEST_F(PlayerFacts, TheBootErrorButtonComposesTheCrashReport) {
    const auto initialiser = Started();
    const auto splash = initialiser->LogoSplash();
    ASSERT_TRUE(splash);
    const auto button = Engine::SceneObject::Create("Button")->AddComponent<Engine::UI::Button>();
    // The button is put in place before Fail(), so that the failure handling finds it and can
    // attach the report to it.
    splash->bootErrorButton = button;
    initialiser->Fail(std::make_exception_ptr(Engine::InvalidOperationException("no data")));
    button->Press();
    const Strings opened = Engine::UrlLauncher::OpenedUrls();
    // Asserted rather than expected, because front() on an empty vector is undefined behaviour.
    ASSERT_EQ(opened.size(), 1u);
    // Compares the beginning alone, since the export that follows depends on the saved state.
    // Spaces, brackets and the line break must arrive percent-encoded: %20, %28, %29 and %0A.
    EXPECT_EQ(opened.front().rfind("mailto:support@example.com?subject=Crash%20report%20for%20Airport%20on%20Android%20%28v1.0.1%29"
                                   "&body=---DiagnosticStart---%0A",
                                   0),
              0u)
        << opened.front();
}

// The export is extra information. If producing it throws, the player must still be able to send a
// report, so the address and subject stay and the diagnostic block is left out entirely.
TEST_F(PlayerFacts, TheCrashReportGoesOutWithoutTheExportWhenTheExportFails) {
    const auto initialiser = Started();
    const auto splash = initialiser->LogoSplash();
    ASSERT_TRUE(splash);
    const auto button = Engine::SceneObject::Create("Button")->AddComponent<Engine::UI::Button>();
    splash->bootErrorButton = button;
    initialiser->failExport = true;
    initialiser->Fail(std::make_exception_ptr(Engine::InvalidOperationException("no data")));
    EXPECT_NO_THROW(button->Press());
    const Strings opened = Engine::UrlLauncher::OpenedUrls();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().find("---DiagnosticStart---"), std::string::npos) << opened.front();
    EXPECT_EQ(opened.front().rfind("mailto:support@example.com?subject=Crash%20report%20for%20Airport", 0), 0u) << opened.front();
}

} // namespace
