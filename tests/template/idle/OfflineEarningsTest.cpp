// Offline earnings of the idle economy: the absence measured on the device's clock, its cap, the
// hand-off to the main menu's offline dialog, and the doubled and gem-multiplied takes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "support/ExpectThrow.h"
#include "support/RecordingLogHandler.h"
#include "template/idle/economy/MetaDataStorageIdleGlobals.h"
#include "WorldsFixture.h"

namespace {

using Manager = Template::IdleTemplateGameManager;

/// Soft currency per second of absence in the fixture's economy: a yield of 100 (a product value of
/// 5 x 2.0 times a processing volume of 5 + 5) per cycle of 2 seconds.
constexpr double kPerSecond = 50;

// Adds a filter for offline sources to the shared fixture. The tests below steer the device's
// clock through Restart, which starts the game again, or PauseFor, which keeps the session, then
// compare balance, deferred balance and dialog offers.
class OfflineEarningsFixture : public WorldsTesting::WorldsFixture {
protected:
    /// The reports of offline sources, without the other events.
    std::vector<std::string> OfflineReports() {
        // Reading the reports also uses them up: after one call has returned a payment, a later
        // call finds only what was raised since. Tests rely on this to show that a second payment
        // did not happen.
        std::vector<std::string> found;
        for (const std::string& line : Reports())
            if (line.find("ItemType=Offline") != std::string::npos) found.push_back(line);
        return found;
    }
};

TEST_F(OfflineEarningsFixture, AbsenceIsPaidOnTheDeviceClockWithinItsCap) {
    ASSERT_EQ(economy->Yield(), 100);
    // `counted` is the number of seconds expected to be paid, which differs from `away` beyond the
    // cap and for a negative absence. `dialog` tells whether the reward waits in the menu's dialog
    // or is credited at once.
    struct Row {
        const char* name;
        double away;
        std::int32_t counted;
        bool dialog;
    };
    // The rows pin two limits: 300 seconds is the first absence offered in the dialog, and 3600 is
    // the most that counts. Ten days away therefore pays 3600 x 50 = 180,000, while 299 seconds
    // pays 14,950 with no dialog.
    const Row rows[] = {
        {"Short", 100, 100, false},
        {"BelowMinimum", 299, 299, false},
        {"AtMinimum", 300, 300, true},
        {"Long", 3000, 3000, true},
        {"BeyondTheCap", 10 * 86'400, 3600, true},
        {"ClockSetBack", -500, 0, false},
        {"ClockPast2038", 20.0 * 365 * 86'400, 3600, true},
    };
    // The rows share one economy and run in order, so the balance grows from row to row. That is
    // why `before` is read anew each time instead of assuming the starting 1000.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const double before = economy->Currency();
        Restart(row.away);
        const double paid = row.counted * kPerSecond;
        const std::size_t offers = Panel().offers.size();
        EXPECT_EQ(offers, row.dialog ? 1u : 0u);
        // The size is tested again because a failed EXPECT does not stop the test, and indexing an
        // empty list would be undefined behaviour.
        if (row.dialog && offers == 1) {
            EXPECT_EQ(Panel().offers[0].first, row.counted);
            EXPECT_EQ(Panel().offers[0].second->Amount(), paid);
            EXPECT_EQ(economy->DeferredCurrency(), paid) << "waits for the player in the deferred balance";
            EXPECT_EQ(economy->Currency(), before);
            Panel().offers[0].second->Release();
        }
        // Both routes must end here: a short absence was credited during the restart, a long one
        // by the Release above.
        EXPECT_EQ(economy->Currency(), before + paid);
        EXPECT_EQ(economy->DeferredCurrency(), 0);
        // The online time must follow the clock even when it was set back, so that the next row's
        // absence is measured from the present moment.
        EXPECT_EQ(economy->OnlineTime(), economy->EpochSeconds());
    }
}

TEST_F(OfflineEarningsFixture, FirstStartPaysNothingAndASessionPausePaysOnce) {
    EXPECT_EQ(economy->Currency(), 1000) << "a new player has no saved offline time";
    EXPECT_TRUE(Panel().offers.empty());

    // 100 seconds is below the dialog's minimum, so the 5000 goes straight to the balance.
    PauseFor(100);
    EXPECT_EQ(economy->Currency(), 1000 + 100 * kPerSecond);
    EXPECT_EQ(OfflineReports(), (std::vector<std::string>{"Resource Amount=5000 Currency=SoftCurrency FlowType=Source ItemID=100 ItemType=Offline"}));
    // A resume without a pause in between pays nothing again.
    Engine::DeviceClock::SetUtcNow(Engine::DeviceClock::UtcNow().AddSeconds(200));
    // The clock has moved on 200 seconds, so paying again here would add 10,000.
    economy->OnPause(false);
    EXPECT_EQ(economy->Currency(), 1000 + 100 * kPerSecond);
    EXPECT_TRUE(OfflineReports().empty());

    PauseFor(-3600);
    EXPECT_EQ(economy->Currency(), 1000 + 100 * kPerSecond) << "a clock set back pays nothing";
    EXPECT_TRUE(OfflineReports().empty());
}

TEST_F(OfflineEarningsFixture, PauseBeforeSetUpKeepsTheAbsenceWholeAndPaysItOnce) {
    // The two absences add up: 1000 + 10 = 1010 seconds, worth 50,500, in a single offer. The
    // frame run afterwards must neither add a second offer nor raise the deferred amount.
    Restart(1000, 10);
    ASSERT_EQ(Panel().offers.size(), 1u);
    EXPECT_EQ(Panel().offers[0].first, 1010);
    EXPECT_EQ(economy->DeferredCurrency(), 1010 * kPerSecond);
    Frame();
    EXPECT_EQ(Panel().offers.size(), 1u);
    EXPECT_EQ(economy->DeferredCurrency(), 1010 * kPerSecond);
}

TEST_F(OfflineEarningsFixture, QueriesMatchWhatComingOnlineWouldPay) {
    // Starting from -1 shows that the query writes 0 even when it returns false.
    double reward = -1;
    EXPECT_FALSE(economy->GetManagedOfflineReward(reward));
    EXPECT_EQ(reward, 0);
    Engine::Application::Pause(true);
    Engine::DeviceClock::SetUtcNow(Engine::DeviceClock::UtcNow().AddSeconds(120));
    // The query is made while still paused: 120 seconds x 50 = 6000, the sum a return at this
    // moment would bring.
    EXPECT_TRUE(economy->GetManagedOfflineReward(reward));
    EXPECT_EQ(reward, 120 * kPerSecond);
    // There are two maximums: 600 seconds (30,000) here and 3600 seconds (180,000) for the managed
    // reward, the latter being the cap that the restart rows above run into.
    EXPECT_EQ(economy->MaximumOfflineReward(), 600 * kPerSecond);
    EXPECT_EQ(economy->MaximumManagedOfflineReward(), 3600 * kPerSecond);
    EXPECT_EQ(economy->GetOfflineReward(0), 0);
    EXPECT_EQ(economy->GetOfflineReward(-5), 0);
    Engine::Application::Pause(false);
}

TEST_F(OfflineEarningsFixture, CycleTimeThatCannotDivideCountsAsNothingAndIsReported) {
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    // The yield is divided by the cycle time, so 0 would give an infinite rate and a negative
    // value a negative one.
    economy->Globals()->cycleTime = 0;
    EXPECT_EQ(economy->GetOfflineReward(100), 0);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Error: Template.IdleTemplateGameManager: The economy's cycleTime is not positive (0): its "
                                                     "offline earnings count as 0"}));
    economy->Globals()->cycleTime = -2;
    EXPECT_EQ(economy->GetOfflineReward(100), 0);
    // Coming back after a long absence with such data pays nothing rather than an infinite balance.
    PauseFor(3000);
    // The dialog is still offered, since 3000 seconds exceeds the minimum; only its amount is 0.
    ASSERT_EQ(Panel().offers.size(), 1u);
    EXPECT_EQ(Panel().offers[0].second->Amount(), 0);
    EXPECT_EQ(economy->Currency(), 1000);
    EXPECT_EQ(economy->DeferredCurrency(), 0);
}

TEST_F(OfflineEarningsFixture, AdvertDoublesTheRewardThroughItsLink) {
    Restart(1000);
    ASSERT_EQ(Panel().offers.size(), 1u);
    const Manager::DeferredChangePointer base = Panel().offers[0].second;
    ASSERT_EQ(base->Amount(), 50'000);
    // Discards the reports of the restart, so that the check below sees the bonus alone.
    Reports();
    int calls = 0;
    bool watched = false;
    Manager::DeferredChangePointer handed;
    economy->OfflineRewardAdvert(base, Engine::Action<bool, Manager::DeferredChangePointer>([&](bool ok, const Manager::DeferredChangePointer& change) {
                                     ++calls;
                                     watched = ok;
                                     handed = change;
                                 }));
    // The advert's answer arrives on a later frame, so frames run until the callback fires, ten at
    // most to keep a missing answer from hanging the test.
    for (int frame = 0; frame < 10 && calls == 0; ++frame) Frame();
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(watched);
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->Amount(), 50'000);
    // The bonus is a second change of 50,000 linked to the base one, not an enlarged base.
    // Releasing the bonus releases both, which credits 100,000.
    EXPECT_EQ(handed->Link(), base);
    EXPECT_EQ(handed->LinkedAmount(), 100'000);
    EXPECT_EQ(economy->DeferredCurrency(), 100'000);
    EXPECT_EQ(OfflineReports(), (std::vector<std::string>{"Resource Amount=50000 Currency=SoftCurrency FlowType=Source ItemID=2 ItemType=OfflineBonus"}));
    handed->Release();
    EXPECT_EQ(economy->Currency(), 1000 + 100'000);
    EXPECT_EQ(economy->DeferredCurrency(), 0);
    // Further frames would expose a callback that fires twice.
    for (int frame = 0; frame < 5; ++frame) Frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(OfflineEarningsFixture, GemsMultiplyTheRewardOnlyWhenTheyPayAndItIsStillThere) {
    Restart(1000);
    ASSERT_EQ(Panel().offers.size(), 1u);
    const Manager::DeferredChangePointer base = Panel().offers[0].second;
    // One gem short of the price of 10: the call must throw with both the gems and the deferred
    // reward untouched.
    economy->SetHardCurrency(9);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->OfflineRewardHardCurrency(base, {}); }, "Not enough hard currency");
    EXPECT_EQ(economy->HardCurrency(), 9);
    EXPECT_EQ(economy->DeferredCurrency(), 50'000);

    economy->SetHardCurrency(25);
    Reports();
    Manager::DeferredChangePointer handed;
    // No frame runs before `handed` is checked, so the callback has to be called within this call,
    // unlike the advert's.
    economy->OfflineRewardHardCurrency(base, Engine::Action<Manager::DeferredChangePointer>([&](const Manager::DeferredChangePointer& change) { handed = change; }));
    ASSERT_TRUE(handed);
    EXPECT_EQ(economy->HardCurrency(), 15);
    // Gems add twice the base, 100,000, which with the linked 50,000 makes three times the reward.
    // The price shows as 25 - 10 = 15 gems left.
    EXPECT_EQ(handed->Amount(), 100'000);
    EXPECT_EQ(handed->LinkedAmount(), 150'000);
    const std::vector<std::string> reports = Reports();
    // One purchase raises both a currency source and a gem sink, so each is searched for without
    // fixing their order.
    EXPECT_NE(std::find(reports.begin(), reports.end(), "Resource Amount=100000 Currency=SoftCurrency FlowType=Source ItemID=3 ItemType=OfflineHardCurrency"),
              reports.end());
    EXPECT_NE(std::find(reports.begin(), reports.end(), "Resource Amount=10 Currency=HardCurrency FlowType=Sink ItemID=3 ItemType=Offline"), reports.end());
    handed->Release();
    EXPECT_EQ(economy->Currency(), 1000 + 150'000);

    // Released: nothing is left to multiply, so no gems are taken.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->OfflineRewardHardCurrency(base, {}); },
                                                                 "The offline reward has already been released");
    EXPECT_EQ(economy->HardCurrency(), 15);
    EXPECT_EQ(economy->Currency(), 1000 + 150'000);
}

TEST_F(OfflineEarningsFixture, DialogSeamReceivesTheLongAbsence) {
    Restart(600);
    EXPECT_EQ(Panel().setups, 1);
    EXPECT_EQ(economy->CurrentMenuState(), Manager::MenuState::OfflineRewards1);
    ASSERT_EQ(Panel().offers.size(), 1u);
    EXPECT_EQ(Panel().offers[0].first, 600);
    // No one collected before the game closed: the next start credits it.
    Restart(0);
    // The uncollected 600 x 50 = 30,000 outlives the restart and moves from the deferred balance
    // to the ordinary one, giving 31,000.
    EXPECT_EQ(economy->Currency(), 1000 + 600 * kPerSecond);
    EXPECT_EQ(economy->DeferredCurrency(), 0);
}

} // namespace
