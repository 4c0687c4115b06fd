// The idle economy manager: its save keys (and their survival of a restart), the balances and their
// events, deferred rewards from grant to release and across a restart, the affordability failure,
// refused and capped numbers, per-world caches over a world change, and the subscriptions its
// lifecycle makes and removes.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "EconomyFixture.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "support/ExpectThrow.h"
#include "framework/core/execution/UpdateType.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"
#include "template/idle/economy/MetaDataStorageIdleGlobals.h"
#include "template/idle/economy/MetaDataStorageIdleModifier.h"

namespace {

using namespace EconomyTesting;
using Template::IdleTemplateGameManager;
using Template::IdleUpgrade;
using Template::PartialZone;
using Change = IdleTemplateGameManager::DeferredCurrencyChange;
// Adding this to itself gives infinity in double arithmetic, so any sum of two of them shows
// whether the cap is applied.
constexpr double kLargest = std::numeric_limits<double>::max();

/// Records every balance event of the manager in the order raised, as "name old>new".
class BalanceLog {
public:
    // The handlers keep a pointer to this log and nothing here removes them, so a log must stay
    // where it was built and outlive the last balance event the manager raises. Events raised
    // before it was built are not in it, which is why tests set their starting balances first.
    explicit BalanceLog(IdleTemplateGameManager& manager) {
        manager.CurrencyHasChanged().Add([this](double from, double to) { Add("Currency", from, to); });
        manager.HardCurrencyHasChanged().Add([this](double from, double to) { Add("HardCurrency", from, to); });
        manager.BankCurrencyHasChanged().Add([this](double from, double to) { Add("BankCurrency", from, to); });
    }
    // Tests compare the whole list, so a missing, extra or swapped event fails as surely as a
    // wrong amount.
    std::vector<std::string> entries;

private:
    // Both amounts go through the engine's own number formatting, so a change from 50 to 60 is
    // stored as "Currency 50>60".
    void Add(const char* name, double from, double to) {
        entries.push_back(std::string(name) + " " + Engine::Text::ToString(from) + ">" + Engine::Text::ToString(to));
    }
};

using Economy = EconomyFixture;

// ---- Save keys ----

struct KeyRow {
    // Becomes the last part of the googletest test name, so it has to be unique in the table and
    // made of letters, digits and underscores.
    const char* name;
    // Chooses how the world appears in the key: for world 1, false gives "_1" and true gives the
    // world's id, "w2", with no underscore before it.
    bool useWorldId;
    // A plain function pointer, so the lambdas in the table cannot capture anything. Rows for
    // static key functions ignore the manager they are handed.
    std::string (*make)(const IdleTemplateGameManager&);
    // The complete key as the store holds it, written out by hand rather than put together from
    // the manager's constants, so that a changed prefix or separator shows up here.
    std::string expected;
};

// Googletest builds a new fixture object for each row, so a row starts its own economy before its
// key is made.
class SaveKeys : public EconomyFixture, public ::testing::WithParamInterface<KeyRow> {};

TEST_P(SaveKeys, AreBuiltFromTheOwnerPrefixWorldSuffixAndZone) {
    const KeyRow& row = GetParam();
    // Has to come before the key is made, because the key functions read the flag when called. It
    // is written for false as well, so no row depends on the setting in the data file.
    economy->Globals()->useWorldId = row.useWorldId;
    EXPECT_EQ(row.make(*economy), row.expected);
}

// These spellings are what existing saves are found by, so a row that fails after a change means
// stored values would no longer be read. The irregular ones are deliberate expectations: zone keys
// carry the prefix twice, the world activation key ignores the world id, and a destination follows
// its zone directly, so zone 0 with destination 12 ends in "_012".
INSTANTIATE_TEST_SUITE_P(
    Table, SaveKeys,
    ::testing::Values(
        KeyRow{"world_index_suffix", false, [](const IdleTemplateGameManager& m) { return m.GetKeySuffix(1); }, "_1"},
        KeyRow{"world_id_suffix", true, [](const IdleTemplateGameManager& m) { return m.GetKeySuffix(1); }, "w2"},
        KeyRow{"world_key", false, [](const IdleTemplateGameManager& m) { return m.GetWorldKey("SoftCurrency", 0); },
               "IdleGameManager_SoftCurrency_0"},
        KeyRow{"world_key_by_id", true, [](const IdleTemplateGameManager& m) { return m.GetWorldKey("SoftCurrency", 1); },
               "IdleGameManager_SoftCurrencyw2"},
        KeyRow{"zone_unlocked_prefix_twice", false, [](const IdleTemplateGameManager& m) { return m.GetZoneUnlockedKey(2, 1); },
               "IdleGameManager_IdleGameManager_ZoneUnlocked_2_1"},
        KeyRow{"zone_activated", false, [](const IdleTemplateGameManager& m) { return m.GetZoneActivatedKey(0, 0); },
               "IdleGameManager_IdleGameManager_ZoneActivated_0_0"},
        KeyRow{"world_activated_no_suffix", true, [](const IdleTemplateGameManager&) { return IdleTemplateGameManager::GetWorldActivatedKey(1); },
               "IdleGameManager_WorldActivated_1"},
        KeyRow{"upgrade_zone_0_included", false, [](const IdleTemplateGameManager& m) { return m.UpgradeLevelKey(IdleUpgrade::InputRate, 0, 0); },
               "IdleGameManager_InputRate_0_0"},
        KeyRow{"security_station", false,
               [](const IdleTemplateGameManager& m) { return m.StationUpgradeLevelKey(IdleUpgrade::InputRate, 0, 0, PartialZone::INPUT, 1); },
               "IdleGameManager_InputRate_0_0Input1"},
        KeyRow{"bus_station", true,
               [](const IdleTemplateGameManager& m) { return m.StationUpgradeLevelKey(IdleUpgrade::DeliveryRate, 1, 0, PartialZone::BUS, 2); },
               "IdleGameManager_DeliveryRatew2_0Bus2"},
        KeyRow{"destination_no_separator", false,
               [](const IdleTemplateGameManager& m) { return m.DestinationUpgradeLevelKey(IdleUpgrade::Product, 0, 0, 12); },
               "IdleGameManager_Product_0_012"},
        KeyRow{"plane", false,
               [](const IdleTemplateGameManager& m) { return m.PlaneUpgradeLevelKey(IdleUpgrade::ProcessingCapacity1, 0, 0, 3); },
               "IdleGameManager_ProcessingCapacity1_0_0plane3"},
        KeyRow{"ornament", true, [](const IdleTemplateGameManager& m) { return m.GetOrnamentLevelKey("fountain", 0); },
               "IdleGameManager_fountainw1"},
        KeyRow{"hard_currency_item", false,
               [](const IdleTemplateGameManager&) { return IdleTemplateGameManager::GetHardCurrencyItemLevelKey("hc_walkspeed"); },
               "IdleGameManager_HardCurrencyItemLevel_hc_walkspeed"}),
    [](const ::testing::TestParamInfo<KeyRow>& info) { return std::string(info.param.name); });

// After the same world suffix, zone 1 with destination 12 and zone 11 with destination 2 both end
// in "_112", so the two would share one saved level.
TEST_F(Economy, SaveKeysWithoutSeparatorCollideFromZoneTen) {
    // Kept as stored saves have them; the collision shows why no zone count reaches 10.
    EXPECT_EQ(economy->DestinationUpgradeLevelKey(IdleUpgrade::Product, 0, 1, 12), economy->DestinationUpgradeLevelKey(IdleUpgrade::Product, 0, 11, 2));
}

TEST_F(Economy, WorldOutsideTheListIsOutOfRange) {
    // The data has worlds 0 and 1, so these are the nearest indices off either end of the list.
    for (const std::int32_t world : {-1, 2}) {
        SCOPED_TRACE(world);
        TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { economy->GetKeySuffix(world); },
                                                                       "Specified argument was out of the range of valid values.", "world");
    }
    // The store takes any number, so the bad index is not noticed here. It surfaces in the next
    // getter that needs the current world, which throws instead of falling back to another world.
    Save().SetInt(IdleTemplateGameManager::WorldKey, 5);
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { economy->Currency(); },
                                                                   "Specified argument was out of the range of valid values.", "world");
}

TEST_F(Economy, BalancesAndSettingsSurviveARestart) {
    EXPECT_EQ(economy->Currency(), 50) << "world 0's initialCurrency";
    EXPECT_EQ(economy->HardCurrency(), 25) << "the globals' initialHardCurrency";
    economy->SetCurrency(1234.5);
    economy->SetHardCurrency(7);
    economy->SetSoundEnabled(false);
    // Held in a local because the manager is replaced by the restart, and the new one has to
    // report the same day from the store.
    const std::int32_t firstDay = economy->FirstLaunchDay();
    EXPECT_EQ(Save().GetDouble("IdleGameManager_SoftCurrency_0"), 1234.5);
    EXPECT_EQ(Save().GetDouble("IdleGameManager_HardCurrency"), 7);
    EXPECT_TRUE(Save().HasKey("IdleGameManager_FirstLaunchDay")) << "stored at the first start";

    // From here on the fixture's economy is the manager of the new run, so the values below can
    // only come from the saved file or the data.
    Restart();
    EXPECT_EQ(economy->Currency(), 1234.5);
    EXPECT_EQ(economy->HardCurrency(), 7);
    EXPECT_FALSE(economy->SoundEnabled());
    // Never set in this test, so it shows that turning sound off did not spill over into the other
    // setting.
    EXPECT_TRUE(economy->HapticEnabled());
    EXPECT_EQ(economy->FirstLaunchDay(), firstDay);
    EXPECT_TRUE(Save().HasKey("IdleGameManager_OfflineTime")) << "the quit paused the economy";
}

// ---- Balances and events ----

TEST_F(Economy, CurrencySetterRaisesOnlyOnAChangeAndTheFirstWriteReportsItselfAsOld) {
    BalanceLog log(*economy);
    economy->SetCurrency(50);  // the cached value (the start read it): nothing
    economy->SetCurrency(60);
    // Writing the stored world index is all it takes to change world; the manager notices it at
    // its next call.
    Save().SetInt(IdleTemplateGameManager::WorldKey, 1);
    economy->SetCurrency(80);  // nothing cached in world 1 yet: old = new
    economy->SetCurrency(95);
    // The hard currency has not been read in this test, so its first write also reports itself as
    // old: 3>3, not 25>3.
    economy->SetHardCurrency(3);
    // The second entry is 80>80 although world 1 opens with 500, so a listener cannot take the old
    // amount of a first event as the previous balance.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"Currency 50>60", "Currency 80>80", "Currency 80>95", "HardCurrency 3>3"}));
    EXPECT_EQ(Save().GetDouble("IdleGameManager_SoftCurrency_1"), 95);
}

TEST_F(Economy, ReleasingALinkedBonusCreditsTheBonusThenTheBaseInOrder) {
    economy->SetCurrency(10);
    // Constructing the change is the grant: its amount counts as deferred at once, while the
    // balance stays as it was.
    const auto base = std::make_shared<Change>(*economy, 100);
    const auto bonus = std::make_shared<Change>(base, 200);
    EXPECT_EQ(bonus->LinkedAmount(), 300);
    // The linked amount already includes the base, but the deferred total counts each change by
    // its own amount: 100 + 200, not 100 + 300.
    EXPECT_EQ(economy->DeferredCurrency(), 300);
    EXPECT_EQ(Save().GetDouble("IdleGameManager_DeferredSoftCurrency_0"), 300) << "saved when granted";

    BalanceLog log(*economy);
    bonus->Release();
    // The bonus is paid first, 10 + 200 = 210, then the base it links to, 210 + 100 = 310, with
    // one event for each payment.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"Currency 10>210", "Currency 210>310"}));
    EXPECT_EQ(economy->Currency(), 310);
    EXPECT_EQ(economy->DeferredCurrency(), 0);
    EXPECT_EQ(bonus->LinkedAmount(), 0);

    // Releasing the bonus has settled the base too, so a later release through either object must
    // add nothing and raise nothing.
    bonus->Release();
    base->Release();
    EXPECT_EQ(log.entries.size(), 2U) << "a change pays once";
    EXPECT_EQ(economy->Currency(), 310);
}

TEST_F(Economy, UnreleasedRewardsAreCreditedAtTheNextStart) {
    economy->SetCurrency(40);
    auto reward = std::make_shared<Change>(*economy, 250);  // the dialog is open when the game closes
    EXPECT_EQ(economy->Currency(), 40);

    // The start finds 250 still deferred in the store and adds it to the saved balance: 40 + 250 =
    // 290.
    Restart();
    EXPECT_EQ(economy->setupSceneCalls, 1);
    EXPECT_EQ(economy->Currency(), 290);
    EXPECT_EQ(economy->DeferredCurrency(), 0);
    // The default of -1 tells a stored zero from a missing key, so this proves that the cleared
    // amount was written.
    EXPECT_EQ(Save().GetDouble("IdleGameManager_DeferredSoftCurrency_0", -1), 0);

    reward->Release();  // its manager went with the last run: a change of a dead manager pays nothing
    EXPECT_EQ(economy->Currency(), 290);
    // If the deferred amount were still in the file, this second start would pay it again and give
    // 540.
    Restart();
    EXPECT_EQ(economy->Currency(), 290) << "credited once";
}

// ---- Numbers ----

TEST_F(Economy, AnUnaffordableSpendingFailsWithItsMessageBeforeAnythingChanges) {
    economy->SetCurrency(5);
    BalanceLog log(*economy);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->RequireCurrency("upgrade", "InputRate", 12.5); },
                                                                 "Insufficient currency to upgrade: InputRate: have: 5: require: 12.5");
    EXPECT_EQ(economy->Currency(), 5);
    EXPECT_EQ(Save().GetDouble("IdleGameManager_SoftCurrency_0"), 5);
    EXPECT_TRUE(log.entries.empty());
    // The limit is inclusive: a cost equal to the balance passes, and a throw here would fail the
    // test.
    economy->RequireCurrency("upgrade", "InputRate", 5);  // exactly affordable
}

TEST_F(Economy, NotANumberIsRefusedNamingTheValueAndChangesNothing) {
    // Every ordered comparison with NaN is false, so a plain "balance below cost" test would let
    // it through. That is why it needs a check of its own.
    const double nan = std::nan("");
    economy->SetCurrency(7);
    BalanceLog log(*economy);
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { economy->SetCurrency(nan); }, "The value is not a number: value", "value");
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { economy->SetHardCurrency(nan); }, "The value is not a number: value", "value");
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { economy->SetDebugMoney(nan); }, "The value is not a number: amount", "amount");
    // The constructor itself throws, so no change exists afterwards and the deferred total below
    // stays 0.
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { Change(*economy, nan); }, "The value is not a number: amount", "amount");
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { economy->RequireCurrency("upgrade", "Product", nan); },
                                                         "The cost is not a number: Product", "cost");
    EXPECT_EQ(economy->Currency(), 7);
    EXPECT_EQ(economy->DeferredCurrency(), 0);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(Economy, AnOverflowIsCappedAtTheLargestFiniteValue) {
    economy->SetCurrency(kLargest);
    economy->SetDebugMoney(kLargest);
    EXPECT_EQ(economy->Currency(), kLargest);
    // Infinity is capped rather than refused, unlike NaN, and no exception is expected.
    economy->SetHardCurrency(std::numeric_limits<double>::infinity());
    EXPECT_EQ(economy->HardCurrency(), kLargest);
    const auto reward = std::make_shared<Change>(*economy, kLargest);
    const auto bonus = std::make_shared<Change>(reward, kLargest);
    EXPECT_EQ(bonus->LinkedAmount(), kLargest);
    // Pays two largest amounts into a balance already at the cap, so both additions would overflow
    // without it.
    bonus->Release();
    EXPECT_EQ(economy->Currency(), kLargest);
    // An uncapped deferred total would be infinity, and taking infinity from infinity gives NaN;
    // this check rejects both.
    EXPECT_TRUE(std::isfinite(economy->DeferredCurrency()));
    EXPECT_TRUE(std::isfinite(Save().GetDouble("IdleGameManager_SoftCurrency_0")));
}

// ---- Worlds ----

TEST_F(Economy, AWorldChangeDropsThePerWorldCachesAndKeepsTheHardCurrency) {
    economy->SetCurrency(70);
    economy->SetHardCurrency(9);
    // This read matters: it fills the bank cache with 0, so the store can then be given a
    // different value behind it.
    EXPECT_EQ(economy->BankCurrency(), 0);
    Save().SetDouble("IdleGameManager_BankSoftCurrency_0", 45);  // world 0's bank, behind the cache
    Save().SetInt(IdleTemplateGameManager::WorldKey, 1);
    EXPECT_EQ(economy->Currency(), 500) << "world 1's initialCurrency, not world 0's balance";
    EXPECT_EQ(economy->BankCurrency(), 0) << "world 1's bank, not world 0's";
    EXPECT_EQ(economy->HardCurrency(), 9);
    economy->SetCurrency(600);
    EXPECT_EQ(Save().GetDouble("IdleGameManager_SoftCurrency_0"), 70) << "world 0 untouched";

    Save().SetInt(IdleTemplateGameManager::WorldKey, 0);
    // Back in world 0, 70 comes from its own key. The bank below must be 45, since a cache that
    // had survived the two changes would still answer 0.
    EXPECT_EQ(economy->Currency(), 70);
    EXPECT_EQ(economy->BankCurrency(), 45);
}

TEST_F(Economy, ADeferredChangeReleasesIntoTheWorldItWasGrantedIn) {
    economy->SetCurrency(10);
    // The change remembers the world that is current at this moment, and its release uses that
    // one, not the world being played later.
    const auto reward = std::make_shared<Change>(*economy, 30);
    EXPECT_EQ(reward->World(), 0);
    Save().SetInt(IdleTemplateGameManager::WorldKey, 1);
    BalanceLog log(*economy);
    reward->Release();
    EXPECT_TRUE(log.entries.empty()) << "world 1's shown balance does not change";
    EXPECT_EQ(economy->Currency(), 500);
    EXPECT_EQ(economy->DeferredCurrency(), 0);
    // 10 + 30 = 40 lands under world 0's key, while world 1 still shows its opening 500.
    EXPECT_EQ(Save().GetDouble("IdleGameManager_SoftCurrency_0"), 40);
    EXPECT_EQ(Save().GetDouble("IdleGameManager_DeferredSoftCurrency_0", -1), 0);
}

// ---- Lifecycle ----

TEST_F(Economy, StartsTheEconomyAndRemovesItsSubscriptionsAtShutdown) {
    // Kept in a local because its events are looked at again after the economy has shut down.
    const Engine::Ref<Template::IdleTemplateOpportunityManager> opportunities = economy->OpportunityManager();
    ASSERT_TRUE(opportunities);
    // Exactly one handler, so subscribing twice during the start would fail here.
    EXPECT_EQ(opportunities->OnOfferActivated().Count(), 1U);
    EXPECT_EQ(opportunities->OnComplete().Count(), 1U);
    EXPECT_EQ(TestEconomyManager::nextMenu->setupWith, economy.TryGet()) << "the main menu is set up with the economy once loaded";
    EXPECT_TRUE(economy->IsRegisteredForUpdate(Kestrune::Execution::UpdateType::Update)) << "the opportunity check runs every frame";

    // Changed on the menu alone, behind the economy's back, so the next line shows that the
    // economy asks the menu and keeps no copy of its state.
    TestEconomyManager::nextMenu->state = IdleTemplateGameManager::MenuState::Worlds;
    EXPECT_EQ(economy->CurrentMenuState(), IdleTemplateGameManager::MenuState::Worlds);

    // Checked before the shutdown so that finding the event empty afterwards proves a removal.
    EXPECT_FALSE(economy->VideoRewardAvailabilityHasChanged().IsEmpty());
    economy->OnShutdown();
    EXPECT_TRUE(opportunities->OnOfferActivated().IsEmpty());
    EXPECT_TRUE(opportunities->OnComplete().IsEmpty());
    EXPECT_TRUE(economy->VideoRewardAvailabilityHasChanged().IsEmpty()) << "the economy's handler and the base's";
}

TEST_F(Economy, RewardedVideoAvailabilityReachesTheDialogPlacementsInOrder) {
    std::vector<std::string> raised;
    economy->BankCollectAvailabilityHasChanged().Add([&](bool available) { raised.push_back(std::string("bank_collect ") + (available ? "1" : "0")); });
    economy->LevelUpAvailabilityHasChanged().Add([&](bool available) { raised.push_back(std::string("level_up ") + (available ? "1" : "0")); });
    economy->OfflineEarningsAvailabilityHasChanged().Add(
        [&](bool available) { raised.push_back(std::string("offline_earnings ") + (available ? "1" : "0")); });
    // One raise of the general event reaches all three placements in a fixed order: bank, level
    // up, offline earnings. Both values are sent because losing the video must be passed on as
    // well as gaining it.
    economy->VideoRewardAvailabilityHasChanged().Raise(false);
    economy->VideoRewardAvailabilityHasChanged().Raise(true);  // no placement is capped
    EXPECT_EQ(raised, (std::vector<std::string>{"bank_collect 0", "level_up 0", "offline_earnings 0", "bank_collect 1", "level_up 1",
                                                "offline_earnings 1"}));
}

TEST_F(Economy, TemplateAnswersOfTheVirtualTable) {
    EXPECT_EQ(economy->GameManagerKey(), "IdleGameManager");
    EXPECT_EQ(economy->MaximumAdvertWaitTime(), 1.0f);
    EXPECT_TRUE(economy->GameButtonList().empty());
    EXPECT_TRUE(economy->CanShowUpgradeButton1()) << "the data has a first side button";
    EXPECT_FALSE(economy->CanShowUpgradeButton2());
    EXPECT_FALSE(economy->CanShowOrnamentButton());
    EXPECT_TRUE(economy->SupportsHardCurrency()) << "the data gives a starting hard currency";
    EXPECT_EQ(economy->GetGameCostMuliplier(IdleUpgrade::Product, 0, 0), 1.0);
    EXPECT_EQ(economy->GetGameCapacityModifier(IdleUpgrade::InputCapacity1, 0, 0), 0);
    EXPECT_TRUE(economy->CanShowRandomRewardOpportunity());
    EXPECT_EQ(economy->MaximumLevel(), 2);
    // This None comes from the recording menu's initial state, which the economy passes on.
    EXPECT_EQ(economy->CurrentMenuState(), IdleTemplateGameManager::MenuState::None);
    EXPECT_TRUE(economy->BypassRewardedVideos());
    EXPECT_FALSE(economy->AllowRequestAdvert(IdleTemplateGameManager::AdType::Banner));
    EXPECT_TRUE(economy->AllowRequestAdvert(IdleTemplateGameManager::AdType::VideoReward));
    // The qualified call skips virtual dispatch, so the economy's answer is compared with the base
    // class's own text.
    EXPECT_EQ(economy->DebugInfoText(), economy->BasicTemplateGameManager::DebugInfoText()) << "a control has no mode";
}

TEST_F(Economy, PauseSavesTheOfflineTime) {
    economy->OnPause(true);
    // The default of -1 keeps a missing key from passing for a saved time.
    EXPECT_EQ(Save().GetInt(IdleTemplateGameManager::OfflineTimeKey, -1), economy->EpochSeconds());
}

} // namespace
