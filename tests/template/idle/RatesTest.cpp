// Rates, capacities, volumes, product values and yields of the idle economy against values multiplied
// by hand from the fixture's economy: each factor alone, all of them stacked, the level each lookup
// reads, and the edges where the arithmetic could leave the finite range or divide by 0.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "RatesFixture.h"
#include "engine/lang/Exception.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/DeviceClock.h"
#include "support/ExpectThrow.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"
#include "template/idle/economy/MetaDataStorageIdleModifier.h"
#include "template/idle/economy/MetaDataStorageIdleRewardOpportunity.h"

namespace {

using Template::IdleModifier;
using Template::IdleTemplateGameManager;
using Template::IdleUpgrade;
using Template::PartialZone;
// Rates and values that overflow are expected to end here instead of at infinity.
constexpr double kLargest = std::numeric_limits<double>::max();
// The ceiling for capacities, which are 32-bit integers, and also the answer for a capacity that
// has no node.
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
// Compared with the exception's text, so a change of wording in the product lookups fails the
// tests that use it.
const char* const kIndex = "Index was out of range. Must be non-negative and less than the size of the collection.";

using Rates = RatesTesting::RatesFixture;

// ---- Rates ----

TEST_F(Rates, DurationsAreDividedByTheItemAndOtherRatesMultiplied) {
    // Items, ornaments and the game factor are neutral, and world 0 and zone 0 carry no rate
    // factor, so these are the level 0 nodes unchanged. The numbers have exact binary forms, which
    // is why plain equality is enough.
    EXPECT_EQ(economy->InputRateMultiplier(), 2.0);
    EXPECT_EQ(economy->ProcessingRateMultiplier(), 2.0);
    EXPECT_EQ(economy->OutputRateMultiplier(), 4.0);
    EXPECT_EQ(economy->DeliveryRateMultiplier(), 1.5);
    EXPECT_EQ(economy->Delivery2RateMultiplier(), 0.5);

    // Both items have a multiplier of 2.0 at level 1 but act in opposite directions: the input
    // rate is a duration and falls to 2.0 / 2.0 = 1.0, while the processing rate rises to 2.0 x
    // 2.0 = 4.0.
    SetItemLevel("hc_security", 1);
    SetItemLevel("hc_gate", 1);
    EXPECT_EQ(economy->GetRate(IdleUpgrade::InputRate, 0, 0), 1.0);
    EXPECT_EQ(economy->GetRate(IdleUpgrade::ProcessingRate, 0, 0), 4.0);
    // An item factor of 0 would make the duration infinite: it counts as none.
    SetItemLevel("hc_security", 2);
    EXPECT_EQ(economy->GetRate(IdleUpgrade::InputRate, 0, 0), 2.0);
}

TEST_F(Rates, LaneRatesReadTheSelectedStationsLevel) {
    // The key names the upgrade, world, zone, part and station. Input station 1 is raised while
    // station 0 is selected, so the input rate stays 2.0 until the selection moves. Output station
    // 0 is already selected, so its level 1 node of 0.0 counts at once.
    Save().SetInt(economy->StationUpgradeLevelKey(IdleUpgrade::InputRate, 0, 0, PartialZone::INPUT, 1), 1);
    Save().SetInt(economy->StationUpgradeLevelKey(IdleUpgrade::OutputRate, 0, 0, PartialZone::OUTPUT, 0), 1);
    EXPECT_EQ(economy->InputRateMultiplier(), 2.0);
    economy->SetInputZone(1);
    EXPECT_EQ(economy->InputRateMultiplier(), 1.0);
    EXPECT_EQ(economy->OutputRateMultiplier(), 0.0);
    // The plain level of a lane upgrade is not what the rate reads.
    Save().SetInt(economy->GetUpgradeLevelKey(IdleUpgrade::InputRate, 0, 0), 1);
    // Station 0 has no level of its own saved, so it tells the two keys apart: reading the plain
    // level 1 would give 1.0, reading the station's level gives 2.0. Station 1 would give 1.0
    // either way.
    economy->SetInputZone(0);
    EXPECT_EQ(economy->InputRateMultiplier(), 2.0);
}

TEST_F(Rates, EveryRateFactorStacksInTheGivenWorldAndZone) {
    // Saved for world 1, zone 1, station 1, and read there because that station is selected next.
    // The last check asks for world 0, where nothing is saved, and so starts from the level 0 base
    // of 2.0.
    Save().SetInt(economy->StationUpgradeLevelKey(IdleUpgrade::InputRate, 1, 1, PartialZone::INPUT, 1), 1);
    economy->SetInputZone(1);
    SetItemLevel("hc_security", 1);
    SetItemLevel("hc_gate", 1);
    SetOrnamentLevel("orn_gate", 1, 1);
    // 0.8 has no exact binary form and the order of the products may round differently, so the
    // results below are compared with a small tolerance. They come to 0.025, 19.2 and 0.2.
    economy->gameRate = 0.8;
    // base 1.0 / item 2.0 x world 0.5 x zone 0.25 x game 0.8 x ornament 0.5
    EXPECT_DOUBLE_EQ(economy->GetRate(IdleUpgrade::InputRate, 1, 1), 1.0 * (1.0 / 2.0) * 0.5 * 0.25 * 0.8 * 0.5);
    // base 2.0 x item 2.0 x world 3.0 x zone 2.0 x game 0.8 (no ornament modifies it)
    EXPECT_DOUBLE_EQ(economy->GetRate(IdleUpgrade::ProcessingRate, 1, 1), 2.0 * 2.0 * 3.0 * 2.0 * 0.8);
    // The current world's ornament is not the one of the world asked for.
    EXPECT_DOUBLE_EQ(economy->GetRate(IdleUpgrade::InputRate, 0, 1), 2.0 * (1.0 / 2.0) * 1.0 * 0.25 * 0.8);
}

TEST_F(Rates, RatesStayFiniteAndRefuseNaN) {
    // No rate node at the level: the largest finite value, no factor applied.
    economy->gameRate = 0.5;
    // With gameRate at 0.5, a factor applied after the fallback would show as half of the largest
    // value.
    EXPECT_EQ(economy->GetRate(IdleUpgrade::ProcessingCapacity2, 0, 0), kLargest);
    economy->gameRate = std::numeric_limits<double>::infinity();
    EXPECT_EQ(economy->GetRate(IdleUpgrade::ProcessingRate, 0, 0), kLargest);
    economy->gameRate = 1e308;
    // Here the factor itself is finite and the product overflows: 2.0 x world 3.0 x zone 2.0 x
    // 1e308 is 1.2e309, above the largest double of about 1.8e308.
    EXPECT_EQ(economy->GetRate(IdleUpgrade::ProcessingRate, 1, 1), kLargest);
    economy->gameRate = std::numeric_limits<double>::quiet_NaN();
    // NaN compares false with any bound, so it cannot be held in range like infinity. It is
    // refused with an exception that names the hook it came from.
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { economy->GetRate(IdleUpgrade::ProcessingRate, 0, 0); },
                                                         "The factor is not a number: GetGameRateMuliplier", "GetGameRateMuliplier");
}

// ---- Capacities ----

TEST_F(Rates, CapacitiesAddTheGameModifierAndTheItemOffset) {
    EXPECT_EQ(economy->InputCapacity1(), 2);
    EXPECT_EQ(economy->InputCapacity2(), 1);
    EXPECT_EQ(economy->OutputCapacity1(), 1);
    EXPECT_EQ(economy->DeliveryCapacity1(), 4);
    EXPECT_EQ(economy->Delivery2Capacity1(), 9);
    // Given two capacity upgrades with amounts 2 and 1, the lookup answers 1, not the first amount
    // and not the sum of 3.
    EXPECT_EQ(economy->GetCapacity(IdleUpgrade::InputCapacity1, IdleUpgrade::InputCapacity2, 0, 0), 1);
    // Input station 1 at level 1 has an amount of 3, and the game modifier of 4 makes it 7. The
    // selection has to move to that station, or the base would still be 2.
    Save().SetInt(economy->StationUpgradeLevelKey(IdleUpgrade::InputCapacity1, 0, 0, PartialZone::INPUT, 1), 1);
    economy->SetInputZone(1);
    economy->gameCapacity = 4;
    EXPECT_EQ(economy->InputCapacity1(), 7);
    // Level 1 of hc_seats keeps the multiplier at 1.0 and brings an offset of 3, so the item adds
    // seats without scaling them. The game modifier of 4 is still set and is part of the sum.
    SetItemLevel("hc_seats", 1);
    EXPECT_EQ(economy->GetHardCurrencyCapacityOffset(IdleUpgrade::ProcessingCapacity1), 3);
    EXPECT_EQ(economy->ProcessingCapacity1(), 10 + 4 + 3);
    // Without a capacity node at the level: the largest 32-bit value, nothing added.
    EXPECT_EQ(economy->ProcessingCapacity2(), kIntMax);
}

TEST_F(Rates, TheProcessingCapacityFollowsTheHighestPlaneSeatLevel) {
    EXPECT_EQ(economy->ProcessingCapacity1(), 10);
    // Plane 1 goes to level 1 while plane 0 stays at level 0. The higher level picks the amount,
    // so the capacity is 12 without plane 1 being selected.
    Save().SetInt(economy->PlaneUpgradeLevelKey(IdleUpgrade::ProcessingCapacity1, 0, 0, 1), 1);
    EXPECT_EQ(economy->ProcessingCapacity1(), 12);
    // The plain level is not a plane's: it does not count.
    Save().SetInt(economy->GetUpgradeLevelKey(IdleUpgrade::ProcessingCapacity1, 0, 0), 2);
    // The plain level was just set to 2, whose amount is 2147483647, so reading it would be plain
    // to see.
    EXPECT_EQ(economy->ProcessingCapacity1(), 12);
    // Another zone's planes are its own.
    EXPECT_EQ(economy->GetCapacity(IdleUpgrade::ProcessingCapacity1, 0, 1), 10);
}

TEST_F(Rates, CapacitySumsDoNotWrapRound) {
    // Level 2 has the amount 2147483647, so the item's offset of 3 already takes the sum past the
    // 32-bit range.
    Save().SetInt(economy->PlaneUpgradeLevelKey(IdleUpgrade::ProcessingCapacity1, 0, 0, 0), 2);
    SetItemLevel("hc_seats", 1);
    EXPECT_EQ(economy->ProcessingCapacity1(), kIntMax);
    // Summed whole before it is kept in range: 2147483647 + 3 - 10.
    economy->gameCapacity = -10;
    // Limiting the sum before the modifier is added would lose the offset and give 2147483647 -
    // 10, so the result of - 7 shows the order of the steps.
    EXPECT_EQ(economy->ProcessingCapacity1(), kIntMax - 7);
    economy->gameCapacity = 0;
    // The capacity is held at 2147483647 first and the 5 is added as a double, so the volume may
    // exceed what a 32-bit integer can hold.
    EXPECT_EQ(economy->ProcessingVolume(), 2147483647.0 + 5.0);
}

// ---- Volumes ----

TEST_F(Rates, VolumesAreRateTimesTheFirstCapacity) {
    EXPECT_EQ(economy->InputVolume(), 2.0 * 2);
    EXPECT_EQ(economy->OutputVolume(), 4.0 * 1);
    EXPECT_EQ(economy->DeliveryVolume(), 1.5 * 4);
    // InputCapacity2 is passed along but does not limit the result: its amount of 1 would give 2.0
    // x 1 = 2.0.
    EXPECT_EQ(economy->GetVolume(IdleUpgrade::InputRate, IdleUpgrade::InputCapacity1, IdleUpgrade::InputCapacity2, 0, 0), 4.0);
    // The processing rate does not count, the capacity gets 5 more.
    SetItemLevel("hc_gate", 1);
    // The item doubles the processing rate to 4.0, yet the volume stays 10 + 5 = 15.
    EXPECT_EQ(economy->ProcessingVolume(), 15.0);
    // Input and output move 4.0 and delivery 6.0, all less than 15.0, so the overall volume
    // follows processing and is not the smallest of the stages.
    EXPECT_EQ(economy->Volume(), 15.0);
    // Zone 1 doubles the processing rate, which again leaves the volume alone.
    EXPECT_EQ(economy->GetVolume(1), 15.0);
    // The bus: one passenger per 3 x rate, whatever its capacity.
    EXPECT_DOUBLE_EQ(economy->GetDelivery2Volume(0), 1.0 / 1.5);
}

TEST_F(Rates, AStationWithARateOfZeroMovesNothing) {
    // Level 1 of both upgrades has a rate of 0.0. For the bus the rate is a divisor, so without a
    // special case the volume would be infinite; it is 0 instead.
    Save().SetInt(economy->StationUpgradeLevelKey(IdleUpgrade::Delivery2Rate, 0, 0, PartialZone::BUS, 0), 1);
    Save().SetInt(economy->StationUpgradeLevelKey(IdleUpgrade::OutputRate, 0, 0, PartialZone::OUTPUT, 0), 1);
    EXPECT_EQ(economy->GetDelivery2Volume(0), 0.0);
    EXPECT_EQ(economy->OutputVolume(), 0.0);
    // A negative factor turns the input rate into -2.0, which would give a volume of -4.0, and the
    // volume is held at 0. Processing is unchanged because it does not use its rate.
    economy->gameRate = -1.0;
    EXPECT_EQ(economy->InputVolume(), 0.0);
    EXPECT_EQ(economy->ProcessingVolume(), 15.0);
}

// ---- Product values ----

TEST_F(Rates, ProductValuesCarryTheDestinationFactorAndTwo) {
    // 10 x destination 1.5 x world 2.0 x 2
    EXPECT_EQ(economy->GetProductValue(0, 1), 60.0);
    // 4 x station 2.0 x 2
    EXPECT_EQ(economy->GetBusProductValue(0, 0), 16.0);
    // World 0 doubles Product but not ProductBus, so its 2.0 is absent here: with it the value
    // would be 32.
    EXPECT_EQ(economy->ProductBusValue(), 16.0);
    Save().SetInt(economy->StationUpgradeLevelKey(IdleUpgrade::ProductBus, 0, 0, PartialZone::BUS, 0), 1);
    // The base of 6.0 comes from the level saved in zone 0, the current zone, while the zone
    // argument adds the bus factor 2.0 of zone 1. With station 2.0 and the fixed 2 that makes 48.
    EXPECT_EQ(economy->GetBusProductValue(1, 0), 6.0 * 2.0 * 2.0 * 2.0);
    // With destination 1 selected, the version without arguments gives the same 60 as naming that
    // destination in the first check.
    economy->SetCountry(1);
    EXPECT_EQ(economy->ProductValue(), 60.0);
    // Neither the destination factor nor 2.
    EXPECT_EQ(economy->GetProductValue(0), 20.0);
}

TEST_F(Rates, EveryValueFactorStacks) {
    // The level belongs to destination 1, so that destination has to be selected for the
    // one-argument call to start from 20. That call uses the selection for the level but leaves
    // out the destination's price factor.
    Save().SetInt(economy->DestinationUpgradeLevelKey(IdleUpgrade::Product, 0, 0, 1), 1);
    SetItemLevel("hc_tickets", 1);
    SetOrnamentLevel("orn_sign", 0, 1);
    economy->gameValue = 0.5;
    economy->SetCountry(1);
    // 20 x item 1.5 x world 2.0 x zone 3.0 x game 0.5 x ornament 1.25, then destination 1.5 x 2
    EXPECT_EQ(economy->GetProductValue(1), 112.5);
    EXPECT_EQ(economy->GetProductValue(1, 1), 337.5);
    // hc_tickets names a modifier, ProductValue, and not an upgrade. It is found for Product
    // because GetValueModifier maps the one to the other.
    EXPECT_EQ(economy->GetHardCurrencyValueMultiplier(IdleUpgrade::Product), 1.5);
}

TEST_F(Rates, TheZoneArgumentGivesTheFactorNotTheLevel) {
    // Saved for zone 1 while zone 0 is current, so the first result still starts from the level 0
    // value of 10 and takes only the factor 3.0 from zone 1: 120.
    Save().SetInt(economy->DestinationUpgradeLevelKey(IdleUpgrade::Product, 0, 1, 0), 1);
    EXPECT_EQ(economy->GetProductValue(1, 0), 10.0 * 2.0 * 3.0 * 2.0);
    // Once zone 1 is current, its level 1 value of 20 is the base for both calls below: 240 with
    // the factor of zone 1, and 80 with that of zone 0, which is 1.
    economy->SetZone(1);
    EXPECT_EQ(economy->GetProductValue(1, 0), 20.0 * 2.0 * 3.0 * 2.0);
    EXPECT_EQ(economy->GetProductValue(0, 0), 20.0 * 2.0 * 2.0);
}

TEST_F(Rates, ValuesRefuseWhatIsOutsideTheirListsAndNaN) {
    // There are two destinations, so 2 is the first index past the end, and -1 checks the other
    // side.
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { economy->GetProductValue(0, 2); }, kIndex, "country");
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { economy->GetProductValue(0, -1); }, kIndex, "country");
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { economy->GetBusProductValue(0, 1); }, kIndex, "busZone");
    // Selecting a station without a node does not throw; the exception comes when the value is
    // read. The later bus check names station 0 itself and so does not depend on this selection.
    economy->SetBusZone(1);
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { economy->ProductBusValue(); }, kIndex, "busZone");
    economy->gameValue = std::numeric_limits<double>::quiet_NaN();
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { economy->GetProductValue(0, 0); },
                                                         "The factor is not a number: GetGameValueMuliplier", "GetGameValueMuliplier");
    economy->gameValue = std::numeric_limits<double>::infinity();
    EXPECT_EQ(economy->GetProductValue(0, 0), kLargest);
    // A finite factor whose product overflows: 4 x station 2 x zone 2 x 2 x 1e308 is 3.2e309.
    economy->gameValue = 1e308;
    EXPECT_EQ(economy->GetBusProductValue(1, 0), kLargest);
}

// ---- Yields ----

TEST_F(Rates, TheYieldSumsTheUnlockedZonesAndTheBusStationsInReach) {
    // Zone 0: 10 x world 2 x 2 = 40 per passenger, 10 + 5 per cycle.
    EXPECT_EQ(economy->GetYield(0), 600.0);
    // Zone 1 is still locked and adds nothing, so the total equals the yield of zone 0.
    EXPECT_EQ(economy->Yield(), 600.0);
    EXPECT_EQ(economy->BusYield(), 0.0);
    EXPECT_TRUE(economy->GetZoneUnlocked(0));
    EXPECT_FALSE(economy->GetZoneUnlocked(1));

    // This key takes the zone first and the world second, the reverse of the level keys. Swapped
    // arguments would unlock zone 0 of world 1 and leave the total at 600.
    Save().SetBoolean(economy->GetZoneUnlockedKey(1, 0), true);
    EXPECT_TRUE(economy->GetZoneUnlocked(1));
    // Zone 1: 10 x world 2 x zone 3 x 2 = 120 per passenger.
    EXPECT_EQ(economy->GetYield(1), 1800.0);
    EXPECT_EQ(economy->Yield(), 2400.0);

    // The bus station opens one level above its unlock level - 1 = 2; zone 1 has no bus station.
    Save().SetInt(IdleTemplateGameManager::LevelKey, 2);
    EXPECT_EQ(economy->BusYield(), 0.0);
    EXPECT_EQ(economy->Yield(), 2400.0);
    Save().SetInt(IdleTemplateGameManager::LevelKey, 3);
    // A bus passenger is worth 16 and the station moves 1 / (3 x 0.5) passengers, which gives
    // about 10.67.
    EXPECT_DOUBLE_EQ(economy->BusYield(), 16.0 / 1.5);
    EXPECT_DOUBLE_EQ(economy->GetBusYield(0), 16.0 / 1.5);
    EXPECT_DOUBLE_EQ(economy->Yield(), 2400.0 + 16.0 / 1.5);
    // The selected destination prices every zone's term.
    economy->SetCountry(1);
    // Only the zones' 2400 is scaled by the destination's 1.5, to 3600. The bus term stays as it
    // was, since a bus product has no destination.
    EXPECT_DOUBLE_EQ(economy->Yield(), 1.5 * 2400.0 + 16.0 / 1.5);
}

TEST_F(Rates, TheRewardIsTheYieldTimesTheOpportunitysMultiplier) {
    auto reward = Engine::DataObject::CreateInstance<Template::MetaDataStorageIdleRewardOpportunity>();
    reward->multiplier = 3.0f;
    // Only zone 0 is unlocked, so the yield is 600 and the reward 3 x 600. The multiplier is a
    // float, but 3 is exact in it, so plain equality holds.
    EXPECT_EQ(economy->GetRewardAmount(reward), 1800.0);
    TestSupport::ExpectThrows<Engine::ArgumentNullException>([&] { economy->GetRewardAmount({}); }, "Value cannot be null.", "opportunity");
}

TEST_F(Rates, WithOneZoneNodeTheYieldUsesDestinationZeroAndNoZoneFactor) {
    RestartWithOneZone();
    // Destination 1 is selected to tell the two yields apart: Yield keeps to destination 0 with 40
    // x 15 = 600, while GetYield follows the selection with 60 x 15 = 900.
    economy->SetCountry(1);
    EXPECT_FALSE(economy->HasZones());
    Engine::Ref<Template::MetaDataStorageIdleZone> node;
    EXPECT_FALSE(economy->GetZone(0, node));
    EXPECT_FALSE(node);
    // The one zone node's factor of 7 is not read, not even for a zone that does not exist.
    EXPECT_EQ(economy->GetZoneValueMuliplier(IdleUpgrade::Product, 0), 1.0);
    // With two zone nodes an index past the end throws; with one node the index is not checked,
    // because no zone is looked up.
    EXPECT_EQ(economy->GetZoneRateMuliplier(IdleUpgrade::InputRate, 5), 1.0);
    EXPECT_EQ(economy->Yield(), 40.0 * 15.0);
    EXPECT_EQ(economy->GetYield(0), 60.0 * 15.0);
}

// ---- Modifier lookups ----

TEST_F(Rates, ModifierLookupsServeTheirUpgradesOnly) {
    EXPECT_TRUE(economy->HasZones());
    Engine::Ref<Template::MetaDataStorageIdleZone> zoneNode;
    // A fatal check, because the lines below read the node through the modifier reference.
    ASSERT_TRUE(economy->GetZone(1, zoneNode));
    const Engine::Ref<Template::MetaDataStorageIdleModifier> modifier(zoneNode.Get());
    EXPECT_EQ(IdleTemplateGameManager::GetModifierRateMuliplier(IdleUpgrade::ProcessingRate, modifier), 2.0);
    EXPECT_EQ(IdleTemplateGameManager::GetModifierValueMuliplier(IdleUpgrade::ProductBus, modifier), 2.0);
    // Zone 1 sets no cost factor in the data, so the answer is the neutral 1.0.
    EXPECT_EQ(IdleTemplateGameManager::GetModifierCostMuliplier(IdleUpgrade::Product, modifier), 1.0);
    EXPECT_EQ(economy->GetWorldRateMuliplier(IdleUpgrade::ProcessingRate, 1), 3.0);
    EXPECT_EQ(economy->GetWorldValueMuliplier(IdleUpgrade::Product, 0), 2.0);
    EXPECT_EQ(economy->GetZoneRateMuliplier(IdleUpgrade::InputRate, 1), 0.25);
    EXPECT_EQ(economy->GetZoneValueMuliplier(IdleUpgrade::Product, 1), 3.0);

    // World 0 exists, so the exception comes from the kind of upgrade: a capacity has no rate
    // factor. The two checks after it do the same for values and costs, with a zone that exists.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->GetWorldRateMuliplier(IdleUpgrade::InputCapacity1, 0); },
                                                                 "Cannot get the rate multiplier for: InputCapacity1");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->GetZoneValueMuliplier(IdleUpgrade::InputRate, 1); },
                                                                 "Cannot get the value multiplier for: InputRate");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->GetZoneCostMuliplier(IdleUpgrade::Deliver2Chance, 1); },
                                                                 "Cannot get the cost multiplier for: Deliver2Chance");
    // Two worlds and two zones exist, so 2 is the first index out of range for both. The text
    // differs from kIndex, which the product lookups use.
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { economy->GetWorldRateMuliplier(IdleUpgrade::InputRate, 2); },
                                                                   "Specified argument was out of the range of valid values.", "world");
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { economy->GetZoneRateMuliplier(IdleUpgrade::InputRate, 2); },
                                                                   "Specified argument was out of the range of valid values.", "zone");
    TestSupport::ExpectThrows<Engine::ArgumentNullException>(
        [&] { IdleTemplateGameManager::GetModifierRateMuliplier(IdleUpgrade::InputRate, {}); }, "Value cannot be null.", "modifier");

    EXPECT_EQ(IdleTemplateGameManager::GetValueModifier(IdleUpgrade::Product), IdleModifier::ProductValue);
    EXPECT_EQ(IdleTemplateGameManager::GetValueModifier(IdleUpgrade::ProductBus), IdleModifier::ProductBusValue);
    TestSupport::ExpectThrows<Engine::NotImplementedException>([&] { IdleTemplateGameManager::GetValueModifier(IdleUpgrade::InputRate); },
                                                               "No value modifier for: InputRate");
    // The lookup returns the item's own 2.0, not its inverse. Dividing durations by it is left to
    // GetRate.
    SetItemLevel("hc_security", 1);
    EXPECT_EQ(economy->GetHardCurrencyRateMultiplier(IdleUpgrade::InputRate), 2.0);
    EXPECT_EQ(IdleTemplateGameManager::Minimum(2.0, 1.0), 1.0);
    EXPECT_EQ(IdleTemplateGameManager::Minimum(1.0, 1.0), 1.0);
}

TEST_F(Rates, TheSpeedFactorIsTheActiveSpeedBoostsAndOneOtherwise) {
    EXPECT_EQ(economy->SpeedBoostMultiplier(), 1.0);
    // Both checks are fatal: the next line uses the manager, and without an accepted boost the 2.5
    // below could not be expected.
    ASSERT_TRUE(economy->OpportunityManager());
    ASSERT_TRUE(economy->OpportunityManager()->AcceptBoost());
    // A frame of zero length lets the accepted boost take effect without using up any of its 100
    // seconds.
    Engine::Application::Step(0.0);
    EXPECT_EQ(economy->SpeedBoostMultiplier(), 2.5);
    // The device clock moves by exactly the boost's duration while the frame time stays 0, so the
    // end follows the device clock, and at 100 seconds the boost is already over.
    Engine::DeviceClock::Advance(100.0);
    Engine::Application::Step(0.0);
    EXPECT_EQ(economy->SpeedBoostMultiplier(), 1.0);
}

} // namespace
