// Worlds and zones of the idle economy: which world is in force, what a world change resets and
// keeps, and zone unlocks with their refusals.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "support/ExpectThrow.h"
#include "WorldsFixture.h"

namespace {

using Manager = Template::IdleTemplateGameManager;
using Template::IdleUpgrade;
using WorldsTesting::WorldsFixture;

// Both range refusals below, SelectWorld and UnlockZone, use this message and differ in the
// parameter name checked beside it: "world" or "zone".
constexpr const char* kOutOfRange = "Specified argument was out of the range of valid values.";

// The keys are written straight to the save, without SelectWorld, so this pins how World() judges
// a stored value: an index outside 0 to 2, or one above the level, reads as 0 and raises no error.
TEST_F(WorldsFixture, SavedWorldOutsideTheListOrLockedReadsAsWorldZero) {
    struct Row {
        const char* name;
        std::int32_t level;
        std::int32_t saved;
        std::int32_t world;
    };
    // "Locked" follows a row where world 2 was in force at level 3. With the level back at 1 the
    // same saved 2 reads as 0, so asking for World() does not count as entering it.
    const Row rows[] = {
        {"Unlocked", 1, 1, 1},       {"UnlockedAtTop", 3, 2, 2}, {"Locked", 1, 2, 0},
        {"PastTheEnd", 3, 3, 0},     {"Negative", 3, -1, 0},     {"Lowest", 3, INT32_MIN, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Save().SetInt(Manager::LevelKey, row.level);
        Save().SetInt(Manager::WorldKey, row.saved);
        EXPECT_EQ(economy->World(), row.world);
        // The balance follows the world in force, never the keys of a world that does not exist.
        EXPECT_EQ(economy->Currency(), economy->GetStartingCurrency(row.world));
    }
}

TEST_F(WorldsFixture, WorldChangeResetsPerWorldStateAndKeepsTheRest) {
    Save().SetInt(Manager::LevelKey, 1);
    // The amount is added to the balance, as 50 + 25 = 75 further down shows, so a negative one
    // takes money away. With the upgrade paid as well, 590 is left, a figure that is easy to
    // recognise on the return to world 0.
    economy->SetDebugMoney(-400);
    economy->Upgrade(IdleUpgrade::ProcessingRate, 0, 0);
    ASSERT_EQ(economy->Currency(), 590);
    std::vector<std::string> changes;
    economy->WorldHasChanged().Add(Engine::Action<std::int32_t, std::int32_t>(
        [&](std::int32_t old, std::int32_t now) { changes.push_back(std::to_string(old) + "->" + std::to_string(now)); }));
    // The result is dropped on purpose: the call clears what the set-up reported, so that the
    // comparison after SelectWorld sees one entry.
    Reports();

    economy->SelectWorld(1);
    EXPECT_EQ(changes, (std::vector<std::string>{"0->1"}));
    EXPECT_EQ(economy->World(), 1);
    EXPECT_EQ(economy->Currency(), 50) << "the new world starts at its own initial currency";
    EXPECT_EQ(economy->DeferredCurrency(), 0);
    EXPECT_TRUE(economy->GetWorldActivated(1));
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::ProcessingRate, 1, 0), 0);
    EXPECT_EQ(economy->GetWorldCurrencyPrefix(1), "C");
    // World index 1 is reported as 2, one higher than the index.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"Design 0=SelectWorld 1=2"}));
    // Shared by every world.
    EXPECT_EQ(economy->Level(), 1);
    EXPECT_EQ(economy->HardCurrency(), 25);

    economy->SetDebugMoney(25);
    Restart(0);
    EXPECT_EQ(economy->World(), 1) << "the selection survives a restart";
    EXPECT_EQ(economy->Currency(), 75);
    // Going back finds the 590 and the upgrade level again: a world change switches to another
    // world's stored state and erases nothing of the one it leaves.
    economy->SelectWorld(0);
    EXPECT_EQ(economy->Currency(), 590);
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::ProcessingRate, 0, 0), 1);
}

// A locked choice is not refused with an exception. It is saved, while the event and the
// activation go to the world really in force, here 0.
TEST_F(WorldsFixture, SelectingALockedWorldActivatesTheWorldInForce) {
    Save().SetInt(Manager::LevelKey, 1);
    std::vector<std::int32_t> now;
    economy->WorldHasChanged().Add(Engine::Action<std::int32_t, std::int32_t>([&](std::int32_t, std::int32_t world) { now.push_back(world); }));
    economy->SelectWorld(2);
    EXPECT_EQ(economy->World(), 0);
    EXPECT_EQ(now, (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(economy->GetWorldActivated(0));
    EXPECT_FALSE(economy->GetWorldActivated(2));
    // Reached later, the saved choice takes effect.
    Save().SetInt(Manager::LevelKey, 3);
    // No second SelectWorld is needed: the 2 saved by the earlier call counts as soon as the level
    // reaches it.
    EXPECT_EQ(economy->World(), 2);
}

// Entering a world lifts the level check for it. A saved 2 that was not entered reads as 0 at
// level 1, but here it holds even at level 0, and after a restart too, so the entry itself must be
// part of the save.
TEST_F(WorldsFixture, AnEnteredWorldStaysInForceWhenTheLevelGoesBack) {
    Save().SetInt(Manager::LevelKey, 3);
    economy->SelectWorld(2);
    ASSERT_EQ(economy->World(), 2);
    Save().SetInt(Manager::LevelKey, 0);
    EXPECT_EQ(economy->World(), 2) << "a new world starts the player at the first level";
    Restart(0);
    EXPECT_EQ(economy->World(), 2);
}

TEST_F(WorldsFixture, SelectingAWorldOutsideTheListChangesNothing) {
    // This stores a 0 first. The read below falls back to 99, so getting 0 shows that the refused
    // calls neither overwrote nor removed the key.
    economy->SelectWorld(0);
    for (const std::int32_t world : {3, -1}) {
        SCOPED_TRACE(world);
        TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { economy->SelectWorld(world); },
                                                                        kOutOfRange, "world");
        EXPECT_EQ(Save().GetInt(Manager::WorldKey, 99), 0);
    }
}

TEST_F(WorldsFixture, UnusedWorldsAreReachedButNeverEntered) {
    EXPECT_EQ(economy->UnusedWorldCount(), 1) << "world 0, never entered, nothing earned";
    // Earning money is enough to make world 0 count as used, though SelectWorld was not called for
    // it.
    economy->SetDebugMoney(1);
    EXPECT_EQ(economy->UnusedWorldCount(), 0);
    Save().SetInt(Manager::LevelKey, 3);
    // Level 3 reaches worlds 1 and 2, which are both still unentered; entering world 1 then leaves
    // one.
    EXPECT_EQ(economy->UnusedWorldCount(), 2);
    economy->SelectWorld(1);
    EXPECT_EQ(economy->UnusedWorldCount(), 1);
}

TEST_F(WorldsFixture, CanUnlockZoneNeedsTheLevelThePreviousZoneAndUnlessIgnoredTheCost) {
    struct Row {
        const char* name;
        std::int32_t level;
        bool zone1Unlocked;
        double currency;
        std::int32_t zone;
        bool ignoreCost;
        bool expected;
    };
    // Zone 1 costs 400 and opens at level 0, so 400 passes and 399 fails. Zone 2 is refused at
    // level 1 and allowed at level 2. Ignoring the cost waives the price alone: the level and the
    // previous zone still have to fit.
    const Row rows[] = {
        {"Affordable", 0, false, 400, 1, false, true},     {"ShortOfCost", 0, false, 399, 1, false, false},
        {"CostIgnored", 0, false, 0, 1, true, true},       {"LevelTooLow", 1, true, 1000, 2, true, false},
        {"PreviousLocked", 2, false, 1000, 2, true, false}, {"PreviousUnlocked", 2, true, 0, 2, true, true},
        {"PreviousUnlockedShort", 2, true, 299, 2, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Save().SetInt(Manager::LevelKey, row.level);
        // The flag of zone 1 in world 0 is written directly because UnlockZone could not set it
        // back to false for a later row.
        Save().SetBoolean(economy->GetZoneUnlockedKey(1, 0), row.zone1Unlocked);
        economy->SetCurrency(row.currency);
        EXPECT_EQ(economy->CanUnlockZone(row.zone, row.ignoreCost), row.expected);
    }
    // Asking about zone 0 is an error rather than a plain false, even with the cost ignored.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->CanUnlockZone(0, true); }, "Zone zero is implicitly unlocked");
}

// A balance equal to the cost is enough. The payment is announced before the unlock, so a zone
// listener already sees the reduced balance.
TEST_F(WorldsFixture, UnlockZonePaysItsCostThenAnnouncesIt) {
    economy->SetCurrency(400);
    std::vector<std::string> events;
    economy->CurrencyHasChanged().Add(Engine::Action<double, double>([&](double, double now) { events.push_back("currency " + std::to_string(now)); }));
    economy->ZoneHasUnlocked().Add(Engine::Action<std::int32_t>([&](std::int32_t zone) { events.push_back("zone " + std::to_string(zone)); }));
    Reports();
    economy->UnlockZone(1);
    EXPECT_EQ(events, (std::vector<std::string>{"currency 0.000000", "zone 1"}));
    EXPECT_TRUE(economy->GetZoneUnlocked(1));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"Resource Amount=400 Currency=SoftCurrency FlowType=Sink ItemID=1 ItemType=ZoneUnlocked"}));
    // Unlocking does not enter the zone: zone 1 counts as unused until it is selected.
    EXPECT_EQ(economy->UnusedZoneCount(), 1);
}

TEST_F(WorldsFixture, RefusedZoneOperationsChangeNothing) {
    // One short of the price, so the first refusal is about money; the other three have reasons of
    // their own.
    economy->SetCurrency(399);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->UnlockZone(1); },
                                                                 "Insufficient currency to unlock zone: 1: have: 399: require: 400");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->UnlockZone(0); }, "Zone 0 is already unlocked");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->SelectZone(1); }, "Zone 1 is not unlocked");
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { economy->UnlockZone(3); }, kOutOfRange, "zone");
    EXPECT_EQ(economy->Currency(), 399);
    EXPECT_FALSE(economy->GetZoneUnlocked(1));
    EXPECT_FALSE(economy->GetZoneActivated(1));
    EXPECT_EQ(economy->Zone(), 0);

    economy->SetCurrency(1000);
    economy->UnlockZone(1);
    // The remaining 600 would cover the 400 again, so this refusal comes from the zone's state,
    // and the balance shows that no second payment was taken.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->UnlockZone(1); }, "Zone 1 is already unlocked");
    EXPECT_EQ(economy->Currency(), 600);
}

TEST_F(WorldsFixture, ZonesBelongToTheirWorldAndTheSelectionToTheRun) {
    // Level 1 is needed for the world change at the end of the test; zone 1 would open at level 0.
    Save().SetInt(Manager::LevelKey, 1);
    economy->SetCurrency(400);
    economy->UnlockZone(1);
    std::vector<std::string> changes;
    economy->ZoneHasChanged().Add(Engine::Action<std::int32_t, std::int32_t>(
        [&](std::int32_t old, std::int32_t now) { changes.push_back(std::to_string(old) + "->" + std::to_string(now)); }));
    economy->SelectZone(1);
    economy->SelectZone(0);
    economy->SelectZone(1);
    EXPECT_EQ(changes, (std::vector<std::string>{"0->1", "1->0", "0->1"}));
    EXPECT_EQ(economy->Zone(), 1);
    EXPECT_TRUE(economy->GetZoneActivated(1));
    EXPECT_EQ(economy->UnusedZoneCount(), 0);

    // The run ends in zone 1, yet the next one starts in zone 0: the unlock flag is saved, the
    // selected zone is not.
    Restart(0);
    EXPECT_EQ(economy->Zone(), 0) << "every run starts in zone 0";
    EXPECT_TRUE(economy->GetZoneUnlocked(1));
    economy->SelectWorld(1);
    EXPECT_FALSE(economy->GetZoneUnlocked(1)) << "zone flags are per world";
    EXPECT_FALSE(economy->GetZoneActivated(1));
}

} // namespace
