/*
 * Checks the game manager's notification ids and enable requests, its saved timers, its consent
 * choices and its debug text. The id and hash tests call static functions and need no game; the
 * others start one through `Playing` and work on its live state. Several tests read the save as
 * well as the manager's answers, because request counts, timers and consent choices are kept
 * there. Timer tests move virtual device clocks instead of waiting.
 */
#include "template/idle/BaseTemplateGameManager.h"

#include <gtest/gtest.h>

#include <string>

#include "GameManagerFixture.h"
#include "engine/runtime/DeviceClock.h"
#include "support/ExpectThrow.h"
#include "support/ParamName.h"
#include "template/idle/TemplateSaveGameManager.h"

namespace {

using namespace GameManagerTesting;
using Manager = Template::BaseTemplateGameManager;

// Starts the game with the advert service off, as adverts play no part in these tests.
class BaseGameManager : public GameManagerFixture {
protected:
    TestGameManager& Playing() {
        script->serviceAvailable = false;
        EXPECT_TRUE(StartToFirstPlayableFrame());
        return *initialiser->Game();
    }
};

// ---- Notification ids ----

struct IdRow {
    const char* name;
    const char* channel;
    // May exceed 16 bits or be negative; its low 16 bits are what reach the result.
    std::int32_t id;
};

class NotificationIds : public ::testing::TestWithParam<IdRow> {};

TEST_P(NotificationIds, ChannelHashAboveTheIdAndNeverNegative) {
    const IdRow& row = GetParam();
    const std::int32_t id = Manager::GetNotificationId(row.channel, row.id);
    EXPECT_GE(id, 0);
    // Ids that differ only above bit 15 share a result within a channel: 0x12345 keeps 0x2345, and
    // -1 keeps 0xFFFF.
    EXPECT_EQ(id & 0xFFFF, row.id & 0xFFFF);
    // The low 15 bits of the hash fill bits 16 to 30, which leaves the sign bit clear. The empty
    // channel hashes to 0x811C9DC5, of which 0x1DC5 is kept, so with id 0 the result is
    // 0x1DC50000.
    EXPECT_EQ(static_cast<std::uint32_t>(id) >> 16, Manager::StableHash(row.channel) & 0x7FFFu);
    EXPECT_EQ(Manager::GetNotificationId(row.channel, row.id), id) << "the same in every call";
}

INSTANTIATE_TEST_SUITE_P(Rows, NotificationIds,
                         ::testing::Values(IdRow{"Reminder3", "reminder", 3}, IdRow{"EmptyChannel", "", 0},
                                           IdRow{"IdAbove16Bits", "reminder", 0x12345}, IdRow{"NegativeId", "offers", -1}),
                         TestSupport::RowName{});

// Pins the hash to known 32-bit values: the empty text gives the FNV offset basis. Another hash
// function would change the notification ids built from it.
TEST(NotificationHash, IsTheFixedFnv1a) {
    EXPECT_EQ(Manager::StableHash(""), 2166136261u);
    EXPECT_EQ(Manager::StableHash("a"), 0xE40C292Cu);
}

// ---- Channels ----

TEST_F(BaseGameManager, WithoutChannelsNoNotificationManagerIsMadeAndWaitingActionsNeverRun) {
    TestGameManager& game = Playing();
    // Start-up has run the notification step already: the window for channels has closed.
    EXPECT_FALSE(game.NotificationManagerInitialised());
    EXPECT_FALSE(game.NotificationsPackage());
    int ran = 0;
    // Registered after the window has closed, so the action is neither run at once nor run by the
    // repeated initialisation below.
    game.WhenNotificationManagerInitialised(Engine::Action<>([&] { ++ran; }));
    game.InitialiseNotificationManager();
    EXPECT_EQ(ran, 0);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { game.RegisterNotificationChannel("reminder", "reminder_name", "reminder_description", 0, false, false, false, false, 0); },
        "RegisterNotificationChannel must be called after this manager is initialised and before the notification manager is "
        "initialised");
}

// ---- Enable request ----

TEST_F(BaseGameManager, TheEnableRequestShowsAtMostThreeTimesPerTitle) {
    TestGameManager& game = Playing();
    // Requests count only while notifications are off, so they are switched off first.
    game.SetNotificationsEnabled(false);
    ASSERT_FALSE(game.NotificationsEnabled());
    EXPECT_TRUE(game.NotificationsDisabled());
    // Five requests under one title leave a count of 3. The first argument is the key of the
    // count, so "levelup" starts its own at 1.
    for (int request = 0; request < 5; ++request) game.RequestEnableNotifications("offline", "body", "ok");
    game.RequestEnableNotifications("levelup", "body", "ok");
    const auto counts = game.SaveGameManager()->GetDictionary<std::string, std::int32_t>(
        Manager::BaseTemplateGameManagerEnableNotificationsRequestCountKey);
    ASSERT_TRUE(counts);
    EXPECT_EQ(*counts, (std::map<std::string, std::int32_t>{{"levelup", 1}, {"offline", 3}}));

    game.SetNotificationsEnabled(true);
    game.RequestEnableNotifications("other", "body", "ok");
    const auto after = game.SaveGameManager()->GetDictionary<std::string, std::int32_t>(
        Manager::BaseTemplateGameManagerEnableNotificationsRequestCountKey);
    ASSERT_TRUE(after);
    EXPECT_FALSE(after->contains("other")) << "nothing is asked while notifications are on";
}

// ---- Persistent timers ----

TEST_F(BaseGameManager, TimersMeasureOnTheSteadyClockUntilARebootThenOnTheWallClock) {
    TestGameManager& game = Playing();
    // The timer holds a start, not a length: the length is passed with each question, which lets
    // the same timer be asked about 300 and 4000 seconds below.
    game.StartTimer("chest");
    EXPECT_TRUE(game.HasTimer("chest"));
    Engine::DeviceClock::Advance(100.0);
    EXPECT_DOUBLE_EQ(game.GetRemainingTime("chest", 300.0), 200.0);

    // Moving the wall clock forward changes nothing while the device stays up.
    Engine::DeviceClock::UseVirtualClocks(Engine::DeviceClock::UtcNow().AddSeconds(3600.0), Engine::DeviceClock::SecondsSinceBoot());
    EXPECT_DOUBLE_EQ(game.GetRemainingTime("chest", 300.0), 200.0);

    // Adding seconds reduces the time counted as elapsed: 100 - 60 = 40, and 300 - 40 leaves 260.
    game.AddSecondsToTimer("chest", 60.0);
    EXPECT_DOUBLE_EQ(game.GetRemainingTime("chest", 300.0), 260.0);

    // A reboot: the steady clock starts again below the stored stamp; the wall clock (an hour on) counts.
    Engine::DeviceClock::UseVirtualClocks(Engine::DeviceClock::UtcNow(), 5.0);
    // By the wall clock 3600 + 100 - 60 = 3640 seconds have passed, more than 300, so the answer
    // stops at zero instead of going negative.
    EXPECT_DOUBLE_EQ(game.GetRemainingTime("chest", 300.0), 0.0);
    // The longer length shows the elapsed time that the zero above hides: 4000 - 3640 = 360.
    EXPECT_DOUBLE_EQ(game.GetRemainingTime("chest", 4000.0), 4000.0 - (3600.0 + 100.0 - 60.0));

    // A timer that has run out still exists. It must be cleared before its name can be started
    // again.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { game.StartTimer("chest"); }, "Timer chest already exists");
    game.ClearTimer("chest");
    EXPECT_FALSE(game.HasTimer("chest"));
    // The stored uptime stamp must go as well; `HasTimer` alone wouldn't show a key left behind in
    // the save.
    EXPECT_FALSE(game.SaveGameManager()->HasKey("chest_uptime"));
}

// ---- Consent choices ----

TEST_F(BaseGameManager, ConsentChoicesDefaultToTheBasicWelcomeAndAreStoredAtOnce) {
    TestGameManager& game = Playing();
    EXPECT_TRUE(game.AcceptedGdprAnalytics());
    EXPECT_TRUE(game.GdprAgeConfirmed());
    EXPECT_TRUE(game.AcceptedGdprAds());
    EXPECT_FALSE(game.CompletedGdpr());
    EXPECT_FALSE(game.CcpaDoNotSell());
    // True while `CompletedGdpr` is still false, so it reflects the choices and not whether the
    // dialog was finished.
    EXPECT_TRUE(game.AcceptedAllGdpr());

    game.SetAcceptedGdprAds(false);
    game.SetCompletedGdpr(true);
    Kestrune::SaveGameManager& save = *game.SaveGameManager();
    // The default of -1 tells a stored refusal, 0, from a key that was never written.
    EXPECT_EQ(save.GetInt("IdleGameManager_GDPRAds", -1), 0) << "an integer, not a boolean";
    EXPECT_TRUE(save.GetBoolean("IdleGameManager_GDPR", false));
    EXPECT_FALSE(game.AcceptedAllGdpr());
    // Flushed at once: the store holds the choices without a pause.
    EXPECT_NE(store.GetString(std::string(Template::TemplateSaveGameManager::ContentsKey)).find("IdleGameManager_GDPRAds"), std::string::npos);
}

TEST_F(BaseGameManager, ShowGdprOpensTheBasicWelcomeWhileTheAgeIsNotConfirmed) {
    TestGameManager& game = Playing();
    // The age counts as confirmed by default, so it has to be withdrawn for the requested
    // `Settings` mode to be replaced.
    game.SetGdprAgeConfirmed(false);
    game.ShowGdpr(Template::BasicTemplateGameManager::GdprMode::Settings, nullptr);
    EXPECT_EQ(game.GdprPanelMode(), Template::BasicTemplateGameManager::GdprMode::BasicWelcome);
    game.CloseGdpr();
    EXPECT_FALSE(game.ShowingGdpr());
}

TEST_F(BaseGameManager, DebugInfoTextIsSegmentAndVersion) {
    TestGameManager& game = Playing();
    // Changed after start-up, so the text must be built from the current segment when it is asked
    // for.
    Seen::segment = "whale_high";
    EXPECT_EQ(game.DebugInfoText(), "whale_high/v1.0.1");
}

} // namespace
