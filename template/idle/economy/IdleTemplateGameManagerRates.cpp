// Rates, capacities, volumes, product values and yields of the idle economy manager.
//
// Every answer starts from an authored per-level value read at the player's level of its upgrade and
// is multiplied by the factors of the world and zone nodes, the hard-currency items, the ornaments and
// the game's hooks. The arithmetic stays finite: NaN factors are refused by name, products beyond the
// finite range are capped, capacities are summed in 64 bits, and nothing is divided by 0 or less.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"
#include "template/idle/economy/MetaDataStorageIdleModifier.h"
#include "template/idle/economy/MetaDataStorageIdleRewardOpportunity.h"

namespace Template {

namespace {

// Upper end of the range a result may take, and also what GetRate answers for an upgrade without a
// rate entry, so a caller sees a huge finite number and not infinity.
constexpr double kLargest = std::numeric_limits<double>::max();

// Infinity compares beyond either bound and becomes that bound: 1e308 x 10 overflows and comes
// back as kLargest. NaN fails both comparisons and passes through unchanged, which is why Factor
// has to test for it before calling this.
double Capped(double value) {
    if (value > kLargest) return kLargest;
    if (value < -kLargest) return -kLargest;
    return value;
}

/// A factor of a rate or value: NaN refused naming it, infinities capped.
double Factor(double value, const char* name) {
    if (std::isnan(value)) throw Engine::ArgumentException(std::string("The factor is not a number: ") + name, name);
    return Capped(value);
}

/// total x factor without leaving the finite range (0 x a capped factor stays 0).
double Times(double total, double value, const char* name) { return Capped(total * Factor(value, name)); }

/// list[index], or ArgumentOutOfRangeException naming the index.
double At(const std::vector<double>& list, std::int32_t index, const char* name) {
    // An empty list refuses even index 0, so a table that was never filled shows up as this
    // exception and not as a stray read.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw Engine::ArgumentOutOfRangeException(name, "Index was out of range. Must be non-negative and less than the size of the collection.");
    return list[static_cast<std::size_t>(index)];
}

// The upgrades whose table value is a time, where a stronger item must make the number smaller.
// GetRate divides by the item's factor for these two and multiplies for the rest.
bool IsDuration(IdleUpgrade upgrade) { return upgrade == IdleUpgrade::InputRate || upgrade == IdleUpgrade::OutputRate; }

} // namespace

// ---- World and zone factors ----

double IdleTemplateGameManager::ModifierFactor(FactorKind kind, IdleUpgrade upgrade, const MetaDataStorageIdleModifier& modifier) {
    // There is no default case, so a compiler that checks enum switches can point here when a new
    // kind is added.
    switch (kind) {
        case FactorKind::Rate: return modifier.GetRateMultiplier(upgrade);
        case FactorKind::Value: return modifier.GetValueMultiplier(upgrade);
        case FactorKind::Cost: return modifier.GetCostMultiplier(upgrade);
    }
    // Reached only by a kind that matches none of the three cases, such as a number cast to the
    // enum.
    throw Engine::ArgumentOutOfRangeException("kind");
}

// The public world readers below differ only in the kind they pass here.
double IdleTemplateGameManager::WorldFactor(FactorKind kind, IdleUpgrade upgrade, std::int32_t world) const {
    return ModifierFactor(kind, upgrade, *GetWorld(world));
}

// With fewer than two zones the answer is 1.0, which leaves the product unchanged, and zoneIndex
// is not looked at.
double IdleTemplateGameManager::ZoneFactor(FactorKind kind, IdleUpgrade upgrade, std::int32_t zoneIndex) const {
    Engine::Ref<MetaDataStorageIdleZone> node;
    if (!GetZone(zoneIndex, node)) return 1.0;
    return ModifierFactor(kind, upgrade, *node);
}

namespace {
// Refuses an empty reference before it is dereferenced. The three readers below accept a modifier
// straight from the caller, without a world or zone lookup, so the check has to happen here.
const MetaDataStorageIdleModifier& Node(const Engine::Ref<MetaDataStorageIdleModifier>& modifier) {
    if (!modifier) throw Engine::ArgumentNullException("modifier");
    return *modifier;
}
} // namespace

double IdleTemplateGameManager::GetModifierRateMuliplier(IdleUpgrade upgrade, const Engine::Ref<MetaDataStorageIdleModifier>& modifier) {
    return ModifierFactor(FactorKind::Rate, upgrade, Node(modifier));
}
double IdleTemplateGameManager::GetModifierValueMuliplier(IdleUpgrade upgrade, const Engine::Ref<MetaDataStorageIdleModifier>& modifier) {
    return ModifierFactor(FactorKind::Value, upgrade, Node(modifier));
}
double IdleTemplateGameManager::GetModifierCostMuliplier(IdleUpgrade upgrade, const Engine::Ref<MetaDataStorageIdleModifier>& modifier) {
    return ModifierFactor(FactorKind::Cost, upgrade, Node(modifier));
}

// An authored factor comes back raw from here; NaN and infinity are dealt with where the factor is
// multiplied in, by Times.
double IdleTemplateGameManager::GetWorldRateMuliplier(IdleUpgrade upgrade, std::int32_t world) const {
    return WorldFactor(FactorKind::Rate, upgrade, world);
}
double IdleTemplateGameManager::GetWorldValueMuliplier(IdleUpgrade upgrade, std::int32_t world) const {
    return WorldFactor(FactorKind::Value, upgrade, world);
}
double IdleTemplateGameManager::GetWorldCostMuliplier(IdleUpgrade upgrade, std::int32_t world) const {
    return WorldFactor(FactorKind::Cost, upgrade, world);
}
double IdleTemplateGameManager::GetZoneRateMuliplier(IdleUpgrade upgrade, std::int32_t zoneIndex) const {
    return ZoneFactor(FactorKind::Rate, upgrade, zoneIndex);
}
double IdleTemplateGameManager::GetZoneValueMuliplier(IdleUpgrade upgrade, std::int32_t zoneIndex) const {
    return ZoneFactor(FactorKind::Value, upgrade, zoneIndex);
}
double IdleTemplateGameManager::GetZoneCostMuliplier(IdleUpgrade upgrade, std::int32_t zoneIndex) const {
    return ZoneFactor(FactorKind::Cost, upgrade, zoneIndex);
}

bool IdleTemplateGameManager::GetZone(std::int32_t zoneIndex, Engine::Ref<MetaDataStorageIdleZone>& node) const {
    // Cleared first, so that a caller who ignores a false result does not go on using the node of
    // an earlier call.
    node = {};
    if (!HasZones()) return false;
    node = GetZone(zoneIndex);
    return true;
}

// A single zone counts as no zones. Zone factors are then 1.0 and Yield takes its short path, so
// adding a second zone node switches both on at once.
bool IdleTemplateGameManager::HasZones() const { return ZoneList().size() > 1; }

// Only the two product upgrades have a value modifier; asking for another throws instead of
// quietly returning a neutral one.
IdleModifier IdleTemplateGameManager::GetValueModifier(IdleUpgrade upgrade) {
    if (upgrade == IdleUpgrade::Product) return IdleModifier::ProductValue;
    if (upgrade == IdleUpgrade::ProductBus) return IdleModifier::ProductBusValue;
    throw Engine::NotImplementedException("No value modifier for: " + Template::ToString(upgrade));
}

double IdleTemplateGameManager::SpeedBoostMultiplier() const {
    // Without an opportunity manager there is no boost, and 1.0 keeps the caller's product as it
    // was.
    return opportunityManager ? opportunityManager->SpeedBoostMultiplier() : 1.0;
}

// ---- Rates and capacities ----

std::int32_t IdleTemplateGameManager::RateLevel(IdleUpgrade upgrade, std::int32_t world, std::int32_t zoneIndex) const {
    using U = IdleUpgrade;
    // Lane upgrades keep one level per station, so they are read for the station currently
    // selected in inputZone, outputZone or busZone, while world and zone come from the arguments.
    // The form chosen here decides which saved key is read, so it has to match the form under
    // which the level is bought.
    switch (upgrade) {
        case U::InputRate:
        case U::InputCapacity1: return GetUpgradeLevel(upgrade, world, zoneIndex, PartialZone::INPUT, inputZone);
        case U::OutputRate:
        case U::OutputCapacity1: return GetUpgradeLevel(upgrade, world, zoneIndex, PartialZone::OUTPUT, outputZone);
        case U::Delivery2Rate:
        case U::Delivery2Capacity1: return GetUpgradeLevel(upgrade, world, zoneIndex, PartialZone::BUS, busZone);
        case U::ProcessingCapacity1: {
            // The processing capacity follows the seats the player bought: the highest seat level of
            // any plane (the purchases are kept per plane), or the plain level in data without planes.
            const std::size_t planes = upgradeTables.prossCapCostMultiplier.size();
            if (planes == 0) return GetUpgradeLevel(upgrade, world, zoneIndex);
            // Five arguments with two trailing integers select the per-plane reader, which ignores
            // the fourth. Plane 0 seeds the maximum: levels 2, 5 and 3 on three planes give 5.
            std::int32_t highest = GetUpgradeLevel(upgrade, world, zoneIndex, 0, 0);
            for (std::size_t p = 1; p < planes; ++p)
                highest = std::max(highest, GetUpgradeLevel(upgrade, world, zoneIndex, 0, static_cast<std::int32_t>(p)));
            return highest;
        }
        default: return GetUpgradeLevel(upgrade, world, zoneIndex);
    }
}

// Reads the table at the player's level, applies the item's factor in the direction that suits the
// upgrade, then multiplies by world, zone, game hook and ornament. With a base of 4, an item
// factor of 2 and the rest at 1, a duration becomes 2 and any other rate becomes 8.
double IdleTemplateGameManager::GetRate(IdleUpgrade rateIdleUpgrade, std::int32_t world, std::int32_t zoneIndex) {
    const IdleUpgrade u = rateIdleUpgrade;
    const std::optional<double> base = upgradeTables.Rate(u, RateLevel(u, world, zoneIndex));
    // Returned before any factor is read, so the game's hooks are not asked about an upgrade that
    // has no rate.
    if (!base) return kLargest;
    double h = Factor(GetHardCurrencyMultiplier(u), "GetHardCurrencyMultiplier");
    double rate = Factor(*base, "rateMap");
    if (IsDuration(u)) {
        // A duration shrinks with the item's factor; a factor of 0 or less would divide by 0 or turn
        // the time negative, so it counts as none.
        if (h <= 0) h = 1.0;
        // The inner cap matters for a tiny h: 1 / h can overflow to infinity, and a base of 0
        // times infinity would be NaN, which Capped lets through.
        rate = Capped(rate * Capped(1.0 / h));
    } else {
        rate = Capped(rate * h);
    }
    // Each factor travels with the name of its source, so a NaN is reported against the node or
    // hook that supplied it instead of surfacing later as a broken total.
    rate = Times(rate, GetWorldRateMuliplier(u, world), "GetWorldRateMuliplier");
    rate = Times(rate, GetZoneRateMuliplier(u, zoneIndex), "GetZoneRateMuliplier");
    rate = Times(rate, GetGameRateMuliplier(u, world, zoneIndex), "GetGameRateMuliplier");
    return Times(rate, GetOrnamentMultiplier(u, world), "GetOrnamentMultiplier");
}

// Unlike a rate, a capacity is adjusted by adding: the game's modifier and the item's offset are
// amounts, not factors.
std::int32_t IdleTemplateGameManager::GetCapacity(IdleUpgrade capacityIdleUpgrade, std::int32_t world, std::int32_t zoneIndex) {
    const IdleUpgrade u = capacityIdleUpgrade;
    const std::optional<std::int32_t> base = upgradeTables.Capacity(u, RateLevel(u, world, zoneIndex));
    // A missing entry means no limit, and it returns before the additions so that an offset cannot
    // lower it.
    if (!base) return std::numeric_limits<std::int32_t>::max();
    // Widening the first term makes the whole sum 64-bit. A base of 2147483600 plus 100 gives
    // 2147483700, which is then clamped to 2147483647 instead of wrapping to a negative number.
    const std::int64_t sum = std::int64_t{*base} + GetGameCapacityModifier(u, world, zoneIndex) + GetHardCurrencyOffset(u);
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t IdleTemplateGameManager::GetCapacity(IdleUpgrade capacity1IdleUpgrade, IdleUpgrade capacity2IdleUpgrade, std::int32_t world,
                                                  std::int32_t zoneIndex) {
    const std::int32_t first = GetCapacity(capacity1IdleUpgrade, world, zoneIndex);
    const std::int32_t second = GetCapacity(capacity2IdleUpgrade, world, zoneIndex);
    // The tighter limit wins. A capacity without an entry is the largest int32, so it never
    // undercuts the other one: 12 and a missing second give 12.
    return second < first ? second : first;
}

// Multiplies a rate by a capacity, except that ProcessingRate and Delivery2Capacity1 each count as
// 1. Processing volume therefore depends on capacity alone and the second delivery's volume on
// rate alone. The unnamed third argument takes no part in the result.
double IdleTemplateGameManager::GetVolume(IdleUpgrade rateIdleUpgrade, IdleUpgrade capacity1IdleUpgrade, IdleUpgrade, std::int32_t world,
                                          std::int32_t zoneIndex) {
    double rate = 1.0;
    if (rateIdleUpgrade != IdleUpgrade::ProcessingRate) {
        rate = GetRate(rateIdleUpgrade, world, zoneIndex);
        // A station that does not work moves nothing (and 1 / 0 would be infinite).
        if (!(rate > 0)) return 0.0;
        // The rate acts as a time here, so a smaller one moves more: 0.5 gives 1 / 1.5, about
        // 0.67. The check above rules out 0, and the cap keeps a missing rate (kLargest) from
        // becoming infinite when tripled.
        if (rateIdleUpgrade == IdleUpgrade::Delivery2Rate) rate = 1.0 / Capped(rate * 3.0);
    }
    double capacity = 1.0;
    if (capacity1IdleUpgrade != IdleUpgrade::Delivery2Capacity1) {
        // In double: a missing capacity is 2147483647, and 5 more must not wrap round.
        capacity = static_cast<double>(GetCapacity(capacity1IdleUpgrade, world, zoneIndex));
        // Five is added on top of the bought capacity, so 10 counts as 15.
        if (capacity1IdleUpgrade == IdleUpgrade::ProcessingCapacity1) capacity += 5.0;
    }
    return Capped(rate * capacity);
}

// This group of getters answers for the current world and zone. Each call works the value out
// again, so a purchase or a change of zone shows at the next call.
double IdleTemplateGameManager::InputRateMultiplier() { return GetRate(IdleUpgrade::InputRate, World(), zone); }
double IdleTemplateGameManager::ProcessingRateMultiplier() { return GetRate(IdleUpgrade::ProcessingRate, World(), zone); }
double IdleTemplateGameManager::OutputRateMultiplier() { return GetRate(IdleUpgrade::OutputRate, World(), zone); }
double IdleTemplateGameManager::DeliveryRateMultiplier() { return GetRate(IdleUpgrade::DeliveryRate, World(), zone); }
double IdleTemplateGameManager::Delivery2RateMultiplier() { return GetRate(IdleUpgrade::Delivery2Rate, World(), zone); }
std::int32_t IdleTemplateGameManager::InputCapacity1() { return GetCapacity(IdleUpgrade::InputCapacity1, World(), zone); }
std::int32_t IdleTemplateGameManager::InputCapacity2() { return GetCapacity(IdleUpgrade::InputCapacity2, World(), zone); }
std::int32_t IdleTemplateGameManager::ProcessingCapacity1() { return GetCapacity(IdleUpgrade::ProcessingCapacity1, World(), zone); }
std::int32_t IdleTemplateGameManager::ProcessingCapacity2() { return GetCapacity(IdleUpgrade::ProcessingCapacity2, World(), zone); }
std::int32_t IdleTemplateGameManager::OutputCapacity1() { return GetCapacity(IdleUpgrade::OutputCapacity1, World(), zone); }
std::int32_t IdleTemplateGameManager::OutputCapacity2() { return GetCapacity(IdleUpgrade::OutputCapacity2, World(), zone); }
std::int32_t IdleTemplateGameManager::DeliveryCapacity1() { return GetCapacity(IdleUpgrade::DeliveryCapacity1, World(), zone); }
std::int32_t IdleTemplateGameManager::DeliveryCapacity2() { return GetCapacity(IdleUpgrade::DeliveryCapacity2, World(), zone); }
std::int32_t IdleTemplateGameManager::Delivery2Capacity1() { return GetCapacity(IdleUpgrade::Delivery2Capacity1, World(), zone); }

// The volume getters take the zone from the caller but always use the current world.
double IdleTemplateGameManager::GetInputVolume(std::int32_t zoneIndex) {
    return GetVolume(IdleUpgrade::InputRate, IdleUpgrade::InputCapacity1, IdleUpgrade::InputCapacity2, World(), zoneIndex);
}
double IdleTemplateGameManager::GetOutputVolume(std::int32_t zoneIndex) {
    return GetVolume(IdleUpgrade::OutputRate, IdleUpgrade::OutputCapacity1, IdleUpgrade::OutputCapacity2, World(), zoneIndex);
}
double IdleTemplateGameManager::GetDeliveryVolume(std::int32_t zoneIndex) {
    return GetVolume(IdleUpgrade::DeliveryRate, IdleUpgrade::DeliveryCapacity1, IdleUpgrade::DeliveryCapacity2, World(), zoneIndex);
}
double IdleTemplateGameManager::GetProcessingVolume(std::int32_t zoneIndex) {
    return GetVolume(IdleUpgrade::ProcessingRate, IdleUpgrade::ProcessingCapacity1, IdleUpgrade::ProcessingCapacity2, World(), zoneIndex);
}
double IdleTemplateGameManager::GetDelivery2Volume(std::int32_t zoneIndex) {
    // Delivery2Capacity1 is passed twice only to fill the parameter list; GetVolume replaces it by
    // 1 and ignores the third argument.
    return GetVolume(IdleUpgrade::Delivery2Rate, IdleUpgrade::Delivery2Capacity1, IdleUpgrade::Delivery2Capacity1, World(), zoneIndex);
}

// ---- Product values ----

double IdleTemplateGameManager::ValueAt(IdleUpgrade upgrade, const std::vector<double>& list, std::int32_t level, std::int32_t zoneIndex,
                                        double place, double times) {
    const std::int32_t world = World();
    // The level is checked against this list itself, so a list shorter than the upgrade's maximum
    // level throws here instead of reading past its end.
    double value = Factor(At(list, level, "level"), upgrade == IdleUpgrade::Product ? "productValueList" : "busProductValueList");
    // The place factor belongs to the destination or the bus station; a caller without one passes
    // 1.0.
    value = Times(value, place, upgrade == IdleUpgrade::Product ? "productValMultiplier" : "busProductValMultiplier");
    value = Times(value, GetHardCurrencyValueMultiplier(upgrade), "GetHardCurrencyMultiplier");
    value = Times(value, GetWorldValueMuliplier(upgrade, world), "GetWorldValueMuliplier");
    value = Times(value, GetZoneValueMuliplier(upgrade, zoneIndex), "GetZoneValueMuliplier");
    value = Times(value, GetGameValueMuliplier(upgrade, world, zoneIndex), "GetGameValueMuliplier");
    value = Times(value, GetOrnamentMultiplier(upgrade, world), "GetOrnamentMultiplier");
    // Both operands are finite, since the callers pass the constants 1.0 or 2.0, so capping the
    // product is enough.
    return Capped(value * times);
}

// The value for one destination, doubled. A list value of 10 with a destination factor of 3 and
// all other factors at 1 gives 10 x 3 x 2 = 60.
double IdleTemplateGameManager::GetProductValue(std::int32_t zoneIndex, std::int32_t countryIndex) {
    const double destination = At(upgradeTables.productValMultiplier, countryIndex, "country");
    return ValueAt(IdleUpgrade::Product, upgradeTables.productValueList, GetProductLevel(countryIndex), zoneIndex, destination, 2.0);
}

// Same calculation as for a destination, with the bus station's factor and the level stored for
// that station.
double IdleTemplateGameManager::GetBusProductValue(std::int32_t zoneIndex, std::int32_t busIndex) {
    const double station = At(upgradeTables.busProductValMultiplier, busIndex, "busZone");
    return ValueAt(IdleUpgrade::ProductBus, upgradeTables.busProductValueList, GetBusProductLevel(busIndex), zoneIndex, station, 2.0);
}

// The value at the current country's level, without the destination's factor and without the
// doubling. Where the two-argument form gives 60 from a list value of 10 and a factor of 3, this
// one gives 10.
double IdleTemplateGameManager::GetProductValue(std::int32_t zoneIndex) {
    return ValueAt(IdleUpgrade::Product, upgradeTables.productValueList, GetProductLevel(country), zoneIndex, 1.0, 1.0);
}

// ---- Yields ----

double IdleTemplateGameManager::GetYield(std::int32_t zoneIndex) {
    // Value at the current destination times the processing volume: 60 x 15 gives 900. Each
    // operand is finite, but their product may not be, hence the cap.
    return Capped(GetProductValue(zoneIndex, country) * GetProcessingVolume(zoneIndex));
}

double IdleTemplateGameManager::GetBusYield(std::int32_t zoneIndex) {
    return Capped(GetBusProductValue(zoneIndex, busZone) * GetDelivery2Volume(zoneIndex));
}

double IdleTemplateGameManager::Yield() {
    // The single-zone path uses destination 0, not the current country, and adds no bus income;
    // BusYield answers for that separately.
    if (!HasZones()) return Capped(GetProductValue(0, 0) * ProcessingVolume());
    const std::int32_t level = Level();
    // Bus stations are looked up by zone index here, and there may be fewer stations than zones.
    const std::size_t busStations = upgradeTables.busZones.size();
    const std::int32_t zones = static_cast<std::int32_t>(ZoneList().size());
    double total = 0;
    for (std::int32_t z = 0; z < zones; ++z) {
        // The total is capped after each addition, because two finite yields can still sum to
        // infinity.
        if (GetZoneUnlocked(z)) total = Capped(total + GetYield(z));
        // GetBusZoneUnlockLevel returns one less than the authored level, so this strict
        // comparison opens a station authored at 5 once the player reaches level 5. The station
        // count is tested first because the lookup throws beyond the list.
        if (static_cast<std::size_t>(z) < busStations && GetBusZoneUnlockLevel(z) < level) total = Capped(total + GetBusYield(z));
    }
    return total;
}

double IdleTemplateGameManager::BusYield() {
    // The empty test must come first, since looking up station 0 in an empty list throws. The
    // level test is the exact opposite of the one in Yield, so both agree on when the station
    // opens.
    if (upgradeTables.busZones.empty() || GetBusZoneUnlockLevel(0) >= Level()) return 0.0;
    return GetBusYield(0);
}

double IdleTemplateGameManager::GetRewardAmount(const Engine::Ref<MetaDataStorageIdleRewardOpportunity>& opportunity) {
    if (!opportunity) throw Engine::ArgumentNullException("opportunity");
    // The reward scales with what the whole economy yields at the moment of the call, so the same
    // opportunity is worth more after an upgrade that raises the yield.
    return Times(Yield(), static_cast<double>(opportunity->multiplier), "multiplier");
}

} // namespace Template
