// Upgrades of the idle economy: the level keys and readers, the price of the next level, the purchase,
// the game's free level, the affordability queries, the numbers shown for a level and the station nodes.
//
// A level is addressed by (upgrade, world, zone) and a form: plain, per destination, per plane or per
// station. The form decides the key; the price of a form applies the factor of the destination, plane
// or station only to the upgrade that has one (Product, ProcessingCapacity1 and the lane upgrades).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "engine/lang/Text.h"
#include "engine/lang/Type.h"
#include "engine/lang/Value.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "framework/services/localisation/LocalisationHelper.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "template/idle/data/TemplateDataManager.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "template/idle/economy/MetaDataStorageIdleModifier.h"
#include "template/idle/economy/MetaDataStorageNodeIdle.h"

namespace Template {

namespace {

// Ceiling for a price and for the balance that Purchase writes, so that neither reaches the save
// or a listener as infinity.
constexpr double kLargest = std::numeric_limits<double>::max();

/// A factor of a price: NaN refused naming it, infinities capped.
double CheckedFactor(double value, const std::string& name) {
    // Infinity is not NaN, so it passes this test and is reduced to the finite limit below.
    if (std::isnan(value)) throw Engine::ArgumentException("The cost factor is not a number: " + name, name);
    if (value > kLargest) return kLargest;
    if (value < -kLargest) return -kLargest;
    return value;
}

/// total x factor without leaving the finite range (both are finite here, so no NaN can arise).
double Times(double total, double factor, const std::string& name) {
    const double product = total * CheckedFactor(factor, name);
    if (product > kLargest) return kLargest;
    if (product < -kLargest) return -kLargest;
    return product;
}

// Corrects a saved level that no longer fits the data. With a maximum of 10, a stored 12 reads as
// 10 and a stored -3 reads as 0.
std::int32_t ClampLevel(std::int32_t stored, std::int32_t maximum) {
    if (stored < 0) stored = 0;
    return stored > maximum ? maximum : stored;
}

/// list[index], or ArgumentOutOfRangeException naming the index.
template <typename T>
const T& At(const std::vector<T>& list, std::int32_t index, const char* name) {
    // The name in the exception is the caller's parameter, so the message tells which index of an
    // address was wrong.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw Engine::ArgumentOutOfRangeException(name, "Index was out of range. Must be non-negative and less than the size of the collection.");
    return list[static_cast<std::size_t>(index)];
}

/// The per-station factor on a lane upgrade's cost; none for an upgrade without one.
struct StationFactor {
    // Points into the upgrade tables and owns nothing, so it must not be kept beyond them. Null
    // means that no station factor applies, and CostAt tests for that before using it.
    const std::vector<double>* list = nullptr;
    const char* name = "";
};

// Kind and upgrade must both match for a factor to apply: InputRate addressed at a BUS station
// gets none and is priced without a station factor.
StationFactor StationCostFactor(const IdleUpgradeTables& tables, PartialZone zoneKind, IdleUpgrade upgrade) {
    using U = IdleUpgrade;
    switch (zoneKind) {
        case PartialZone::INPUT:
            if (upgrade == U::InputRate) return {&tables.inputRateCostMultiplier, "inputRateCostMultiplier"};
            if (upgrade == U::InputCapacity1) return {&tables.inputCapCostMultiplier, "inputCapCostMultiplier"};
            break;
        case PartialZone::OUTPUT:
            if (upgrade == U::OutputRate) return {&tables.outputRateCostMultiplier, "outputRateCostMultiplier"};
            if (upgrade == U::OutputCapacity1) return {&tables.outputCapCostMultiplier, "outputCapCostMultiplier"};
            break;
        case PartialZone::BUS:
            if (upgrade == U::Delivery2Rate) return {&tables.busDeliveryRateCostMultiplier, "busDeliveryRateCostMultiplier"};
            if (upgrade == U::Delivery2Capacity1) return {&tables.busDeliveryCapCostMultiplier, "busDeliveryCapCostMultiplier"};
            break;
    }
    // A pair without a factor ends here with a null list, which is a normal answer and not an
    // error.
    return {};
}

// Returns one less than the authored level, so callers compare with a strict less-than: a node
// authored at 5 gives 4, and 4 < 5 opens it at player level 5. Changing the offset here means
// changing those comparisons too.
std::int32_t UnlockLevelOf(const Engine::Ref<MetaDataStorageNodeIdle>& node) {
    const MetaDataStorageNodeIdle* raw = node.Get();
    // The field is looked up by name on the node's runtime type. Renaming it in a node class still
    // compiles and fails only here, when the exception is thrown.
    const Engine::Member* member = raw->GetType().FindMember("unlockLevel");
    if (member == nullptr) throw Engine::InvalidOperationException("The node " + raw->GetType().FullName() + " has no field unlockLevel");
    const std::int32_t unlockLevel = member->Get(static_cast<const Engine::Reflected*>(raw)).As<std::int32_t>();
    // The lowest authorable value stays as it is instead of wrapping round to the highest.
    return unlockLevel == std::numeric_limits<std::int32_t>::min() ? unlockLevel : unlockLevel - 1;
}

} // namespace

// ---- Keys and levels ----

std::string IdleTemplateGameManager::GetUpgradeLevelKey(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zoneIndex) const {
    // Gives the key of the plain form only; levels kept per destination, plane or station live
    // under other keys, which AddressKey builds.
    return UpgradeLevelKey(idleUpgrade, world, zoneIndex);
}

std::string IdleTemplateGameManager::AddressKey(const LevelAddress& address) const {
    // One upgrade can have several saved levels side by side, one for each form and index. The
    // index is ignored for the plain form, and zoneKind counts only for a station. Changing which
    // function a form uses would leave levels already saved under the old key unread.
    switch (address.form) {
        case LevelForm::Plain: return UpgradeLevelKey(address.upgrade, address.world, address.zone);
        case LevelForm::Destination: return DestinationUpgradeLevelKey(address.upgrade, address.world, address.zone, address.index);
        case LevelForm::Plane: return PlaneUpgradeLevelKey(address.upgrade, address.world, address.zone, address.index);
        case LevelForm::Station:
            return StationUpgradeLevelKey(address.upgrade, address.world, address.zone, address.zoneKind, address.index);
    }
    throw Engine::ArgumentOutOfRangeException("form");
}

// The level readers in this file all pass through here, so they share the same defaults: a key
// that was never written reads as 0, and a value outside the range is clamped. The clamped value
// is only returned; the save keeps what it had.
std::int32_t IdleTemplateGameManager::ReadLevel(const LevelAddress& address) const {
    const std::int32_t maximum = GetMaximumUpgradeLevel(address.upgrade);
    return ClampLevel(SaveGame().GetInt(AddressKey(address), 0), maximum);
}

std::int32_t IdleTemplateGameManager::GetUpgradeLevel(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zoneIndex) const {
    return ReadLevel({idleUpgrade, world, zoneIndex});
}

std::int32_t IdleTemplateGameManager::GetUpgradeLevel(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zoneIndex,
                                                      std::int32_t countryIndex) const {
    return ReadLevel({idleUpgrade, world, zoneIndex, LevelForm::Destination, countryIndex});
}

// The unnamed fourth argument is ignored. It only separates this overload from the destination
// one, which also ends in an integer.
std::int32_t IdleTemplateGameManager::GetUpgradeLevel(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zoneIndex, std::int32_t,
                                                      std::int32_t planeIndex) const {
    return ReadLevel({idleUpgrade, world, zoneIndex, LevelForm::Plane, planeIndex});
}

// Takes as many arguments as the plane overload; the PartialZone type is what makes the compiler
// choose this one.
std::int32_t IdleTemplateGameManager::GetUpgradeLevel(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zoneIndex, PartialZone zoneKind,
                                                      std::int32_t secondZone) const {
    return ReadLevel({idleUpgrade, world, zoneIndex, LevelForm::Station, secondZone, zoneKind});
}

// The getters in this group answer for the current world and zone, reading the save again at each
// call.
std::int32_t IdleTemplateGameManager::InputRateMultiplierLevel() const { return GetUpgradeLevel(IdleUpgrade::InputRate, World(), zone); }
std::int32_t IdleTemplateGameManager::ProcessingRateMultiplierLevel() const { return GetUpgradeLevel(IdleUpgrade::ProcessingRate, World(), zone); }
std::int32_t IdleTemplateGameManager::OutputRateMultiplierLevel() const { return GetUpgradeLevel(IdleUpgrade::OutputRate, World(), zone); }
std::int32_t IdleTemplateGameManager::DeliveryRateMultiplierLevel() const { return GetUpgradeLevel(IdleUpgrade::DeliveryRate, World(), zone); }
std::int32_t IdleTemplateGameManager::Delivery2RateMultiplierLevel() const { return GetUpgradeLevel(IdleUpgrade::Delivery2Rate, World(), zone); }
std::int32_t IdleTemplateGameManager::InputCapacity1Level() const {
    // The first input capacity is kept per station, so the level is that of the input station
    // currently selected.
    return GetUpgradeLevel(IdleUpgrade::InputCapacity1, World(), zone, PartialZone::INPUT, inputZone);
}
std::int32_t IdleTemplateGameManager::InputCapacity2Level() const { return GetUpgradeLevel(IdleUpgrade::InputCapacity2, World(), zone); }
std::int32_t IdleTemplateGameManager::ProcessingCapacity1Level() const { return GetUpgradeLevel(IdleUpgrade::ProcessingCapacity1, World(), zone); }
std::int32_t IdleTemplateGameManager::ProcessingCapacity2Level() const { return GetUpgradeLevel(IdleUpgrade::ProcessingCapacity2, World(), zone); }
std::int32_t IdleTemplateGameManager::OutputCapacity1Level() const { return GetUpgradeLevel(IdleUpgrade::OutputCapacity1, World(), zone); }
std::int32_t IdleTemplateGameManager::OutputCapacity2Level() const { return GetUpgradeLevel(IdleUpgrade::OutputCapacity2, World(), zone); }
std::int32_t IdleTemplateGameManager::DeliveryCapacity1Level() const { return GetUpgradeLevel(IdleUpgrade::DeliveryCapacity1, World(), zone); }
std::int32_t IdleTemplateGameManager::DeliveryCapacity2Level() const { return GetUpgradeLevel(IdleUpgrade::DeliveryCapacity2, World(), zone); }
std::int32_t IdleTemplateGameManager::Delivery2Capacity1Level() const { return GetUpgradeLevel(IdleUpgrade::Delivery2Capacity1, World(), zone); }
std::int32_t IdleTemplateGameManager::ProductLevel() const { return GetProductLevel(country); }
// Products are levelled per destination, so two countries in the same zone can stand at different
// levels.
std::int32_t IdleTemplateGameManager::GetProductLevel(std::int32_t countryIndex) const {
    return GetUpgradeLevel(IdleUpgrade::Product, World(), zone, countryIndex);
}
std::int32_t IdleTemplateGameManager::GetBusProductLevel(std::int32_t busIndex) const {
    // Bus products are keyed as BUS stations, which keeps their levels apart from those of the
    // destinations even for equal indices.
    return GetUpgradeLevel(IdleUpgrade::ProductBus, World(), zone, PartialZone::BUS, busIndex);
}

// ---- Costs ----

IdleModifier IdleTemplateGameManager::GetCostModifier(IdleUpgrade upgrade) {
    using U = IdleUpgrade;
    using M = IdleModifier;
    // Maps each upgrade to the item modifier that changes its price. Without a default case, a
    // compiler that checks enum switches can flag an upgrade added later.
    switch (upgrade) {
        case U::InputRate: return M::InputRateCost;
        case U::InputCapacity1: return M::InputCapacity1Cost;
        case U::InputCapacity2: return M::InputCapacity2Cost;
        case U::Product: return M::ProductCost;
        case U::ProcessingRate: return M::ProcessingRateCost;
        case U::ProcessingCapacity1: return M::ProcessingCapacity1Cost;
        case U::ProcessingCapacity2: return M::ProcessingCapacity2Cost;
        case U::OutputRate: return M::OutputRateCost;
        case U::OutputCapacity1: return M::OutputCapacity1Cost;
        case U::OutputCapacity2: return M::OutputCapacity2Cost;
        case U::DeliveryRate: return M::DeliveryRateCost;
        case U::DeliveryCapacity1: return M::DeliveryCapacity1Cost;
        case U::DeliveryCapacity2: return M::DeliveryCapacity2Cost;
        case U::Delivery2Rate: return M::Delivery2RateCost;
        case U::ProductBus: return M::ProductBusCost;
        case U::Delivery2Capacity1: return M::Delivery2Capacity1Cost;
        // Has no price modifier and falls out to the exception, so any attempt to price this
        // upgrade through CostAt throws.
        case U::Deliver2Chance: break;
    }
    throw Engine::NotImplementedException("No cost modifier for: " + Template::ToString(upgrade));
}

double IdleTemplateGameManager::GetHardCurrencyCostMultiplier(IdleUpgrade upgrade) {
    // Converting to the cost modifier first selects the overload for item modifiers. Passing the
    // upgrade itself would pick the one that GetRate uses, and an item that speeds up a station
    // would then alter its price.
    return GetHardCurrencyMultiplier(GetCostModifier(upgrade));
}

double IdleTemplateGameManager::GetWorldCostMuliplier(IdleUpgrade upgrade, std::int32_t world) const {
    return GetWorld(world)->GetCostMultiplier(upgrade);
}

double IdleTemplateGameManager::GetZoneCostMuliplier(IdleUpgrade upgrade, std::int32_t zoneIndex) const {
    if (ZoneList().size() < 2) return 1.0;
    return GetZone(zoneIndex)->GetCostMultiplier(upgrade);
}

// Prices the step up from the given level: the table entry, then the factor of the destination,
// plane or station, then the factors of item, world, zone and game. With an entry of 100, a
// destination factor of 1.5, an item factor of 0.8, a world factor of 2 and the rest at 1, the
// price is 240. Ornaments have no part in a price.
double IdleTemplateGameManager::CostAt(const LevelAddress& address, std::int32_t level) {
    const IdleUpgrade u = address.upgrade;
    // A world or zone outside its list fails here, before anything is priced or written.
    static_cast<void>(GetWorld(address.world));
    // Needed in its own right, because with fewer than two zones the zone factor is 1.0 whatever
    // the index, and a wrong zone would otherwise be priced without complaint.
    CheckZone(address.zone);
    const IdleUpgradeTables& tables = upgradeTables;
    double cost = CheckedFactor(tables.Cost(u, level), "cost");
    switch (address.form) {
        case LevelForm::Plain: break;
        case LevelForm::Destination:
            // Other upgrades skip the list altogether, so their country index is not checked here.
            if (u == IdleUpgrade::Product) cost = Times(cost, At(tables.productCostMultiplier, address.index, "country"), "productCostMultiplier");
            break;
        case LevelForm::Plane:
            if (u == IdleUpgrade::ProcessingCapacity1)
                cost = Times(cost, At(tables.prossCapCostMultiplier, address.index, "plane"), "prossCapCostMultiplier");
            break;
        case LevelForm::Station: {
            // Called only for its range check. It refuses an unknown station even when the upgrade
            // has no station factor, where the list lookup below would not run.
            static_cast<void>(GetStationNode(address.zoneKind, address.index));
            if (const StationFactor factor = StationCostFactor(tables, address.zoneKind, u); factor.list != nullptr)
                cost = Times(cost, At(*factor.list, address.index, "secondZone"), factor.name);
            break;
        }
    }
    // From here on the factors are the same for each form of address.
    cost = Times(cost, GetHardCurrencyCostMultiplier(u), "GetHardCurrencyCostMultiplier");
    cost = Times(cost, GetWorldCostMuliplier(u, address.world), "GetWorldCostMuliplier");
    cost = Times(cost, GetZoneCostMuliplier(u, address.zone), "GetZoneCostMuliplier");
    return Times(cost, GetGameCostMuliplier(u, address.world, address.zone), "GetGameCostMuliplier");
}

// Chooses the form under which a price is looked up. An upgrade without a price per destination or
// plane is priced as plain, and because callers read the level through the same address, that
// level is the plain one too. Station addresses are left as they are, since StationCostFactor
// already handles upgrades without a factor.
IdleTemplateGameManager::LevelForm IdleTemplateGameManager::CostForm(LevelForm form, IdleUpgrade upgrade) {
    if (form == LevelForm::Destination && upgrade != IdleUpgrade::Product) return LevelForm::Plain;
    if (form == LevelForm::Plane && upgrade != IdleUpgrade::ProcessingCapacity1) return LevelForm::Plain;
    return form;
}

// Reads the level and prices the step from it. The maximum is not tested here; Purchase and
// CanPurchase do that before they ask for a price.
double IdleTemplateGameManager::GetUpgradeCost(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zoneIndex) {
    const LevelAddress address{idleUpgrade, world, zoneIndex};
    return CostAt(address, ReadLevel(address));
}

double IdleTemplateGameManager::GetUpgradeCost(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zoneIndex, std::int32_t countryIndex) {
    // The country index stays in the address even when the form turns plain; neither the key nor
    // the price looks at it then.
    const LevelAddress address{idleUpgrade, world, zoneIndex, CostForm(LevelForm::Destination, idleUpgrade), countryIndex};
    return CostAt(address, ReadLevel(address));
}

double IdleTemplateGameManager::GetUpgradeCost(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zoneIndex, std::int32_t,
                                               std::int32_t planeIndex) {
    // Only ProcessingCapacity1 keeps the plane form here, and with it the plane's own level and
    // cost factor.
    const LevelAddress address{idleUpgrade, world, zoneIndex, CostForm(LevelForm::Plane, idleUpgrade), planeIndex};
    return CostAt(address, ReadLevel(address));
}

double IdleTemplateGameManager::GetUpgradeCost(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zoneIndex, PartialZone zoneKind,
                                               std::int32_t secondZone) {
    const LevelAddress address{idleUpgrade, world, zoneIndex, LevelForm::Station, secondZone, zoneKind};
    // Level and station factor come from the same station, so two stations of a lane can show
    // different prices for the same upgrade.
    return CostAt(address, ReadLevel(address));
}

// ---- Purchases ----

bool IdleTemplateGameManager::WriteCurrencySilently(double value, double& old) {
    // Stores the balance under the key of the current world and hands back the old value without
    // raising the change event. Purchase raises it later, once the new level has been stored as
    // well.
    return WriteBalance(currency, true, SoftCurrencyKey + GetKeySuffix(World()), value, old);
}

// Works in three stages: everything that can refuse, then both writes, then the notifications. The
// first address says where the level is stored, the second how the step is priced; they differ
// only when CostForm turned the price into a plain one.
void IdleTemplateGameManager::Purchase(const LevelAddress& address, const LevelAddress& costAddress) {
    const std::string name = Template::ToString(address.upgrade);
    const std::int32_t maximum = GetMaximumUpgradeLevel(address.upgrade);
    const std::int32_t level = ReadLevel(address);
    // Comes before pricing, so no price is asked for a step beyond the last level, and it also
    // guarantees that level + 1 stays within the maximum.
    if (level >= maximum)
        throw Engine::InvalidOperationException("Cannot upgrade beyond the maximum level: " + name + ": level: " + Engine::Text::ToString(level) +
                                                ": maximum: " + Engine::Text::ToString(maximum));
    const double cost = CostAt(costAddress, ReadLevel(costAddress));
    // Gives no result to test, so a refusal can only arrive as an exception. It must therefore
    // stay ahead of the writes below.
    RequireCurrency("upgrade", name, cost);
    // Built before anything is written, so that a failure while forming the key leaves level and
    // balance as they were.
    const std::string key = AddressKey(address);

    // Both halves of the purchase are written before anyone hears of it.
    // As the setter does, the balance stays finite (a negative price could push it past the top).
    double balance = Currency() - cost;
    if (balance > kLargest) balance = kLargest;
    // At a balance of 500, a price of 120 and level 3, the save holds level 4 and 380 after these
    // writes. A listener that reads the manager during the events below sees both new values.
    SaveGame().SetInt(key, level + 1);
    double old = 0;
    const bool currencyChanged = WriteCurrencySilently(balance, old);

    // Holds the first exception of the notification stage. The money is already spent by then, so
    // one failing listener must not keep the later steps from running.
    std::exception_ptr first;
    // Listeners are told only when the write reported a change.
    if (currencyChanged) {
        try {
            currencyHasChanged.Raise(old, balance);
        } catch (...) {
            first = std::current_exception();
        }
    }
    // These three steps share one block, so if logging throws, the analytics call and the
    // interstitial are skipped, but the level event below still goes out.
    try {
        LogCurrencySink("Upgrade", name, cost);
        // The analytics manager is optional; without one the purchase carries on.
        if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager()) analytics->LogIdleUpgrade("Upgrade", name, level + 1, cost);
        ShowInterstitial(AdvertServedReason::Upgrade, {}, {});
    } catch (...) {
        if (!first) first = std::current_exception();
    }
    try {
        // Raised even when an earlier step failed, because screens that show the level must follow
        // what was saved.
        upgradeHasChangedLevel.Raise(address.upgrade, level + 1);
    } catch (...) {
        if (!first) first = std::current_exception();
    }
    // An exception from here does not mean that the purchase failed: level and balance are already
    // written. A caller that tries again after it would buy a second level.
    if (first) std::rethrow_exception(first);
}

void IdleTemplateGameManager::Upgrade(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zoneIndex) {
    const LevelAddress address{idleUpgrade, world, zoneIndex};
    // A plain level is also priced as plain, so one address serves both roles.
    Purchase(address, address);
}

void IdleTemplateGameManager::Upgrade(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zoneIndex, std::int32_t countryIndex) {
    // The level is stored under the destination whatever the upgrade, while the price keeps the
    // destination only for Product.
    Purchase({idleUpgrade, world, zoneIndex, LevelForm::Destination, countryIndex},
             {idleUpgrade, world, zoneIndex, CostForm(LevelForm::Destination, idleUpgrade), countryIndex});
}

void IdleTemplateGameManager::Upgrade(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zoneIndex, std::int32_t, std::int32_t planeIndex) {
    // Same split as for a destination: the level belongs to the plane, and only
    // ProcessingCapacity1 is also priced by plane.
    Purchase({idleUpgrade, world, zoneIndex, LevelForm::Plane, planeIndex},
             {idleUpgrade, world, zoneIndex, CostForm(LevelForm::Plane, idleUpgrade), planeIndex});
}

void IdleTemplateGameManager::Upgrade(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zoneIndex, PartialZone zoneKind,
                                      std::int32_t secondZone) {
    const LevelAddress address{idleUpgrade, world, zoneIndex, LevelForm::Station, secondZone, zoneKind};
    // Station addresses need no separate price address, because an upgrade without a station
    // factor is simply priced without one.
    Purchase(address, address);
}

void IdleTemplateGameManager::FreeUpgrade(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zoneIndex, PartialZone zoneKind,
                                          std::int32_t secondZone) {
    // These three checks stand in for those in CostAt. Nothing is priced here, so without them a
    // wrong world, zone or station would go unnoticed until a level had been written under its
    // key.
    static_cast<void>(GetWorld(world));
    CheckZone(zoneIndex);
    static_cast<void>(GetStationNode(zoneKind, secondZone));
    const LevelAddress address{idleUpgrade, world, zoneIndex, LevelForm::Station, secondZone, zoneKind};
    const std::int32_t level = ReadLevel(address);
    // At the maximum a gift silently does nothing, whereas Purchase throws.
    if (level >= GetMaximumUpgradeLevel(idleUpgrade)) return;
    SaveGame().SetInt(AddressKey(address), level + 1);
    // Sent after the write and not caught, so a listener's exception reaches the caller with the
    // level already raised. No balance changes, and neither the analytics call nor the
    // interstitial of a purchase takes place.
    upgradeHasChangedLevel.Raise(idleUpgrade, level + 1);
}

// ---- Queries ----

bool IdleTemplateGameManager::CanPurchase(const LevelAddress& address, const LevelAddress& costAddress) {
    // Same order as in Purchase: a finished upgrade answers false before its price is asked for.
    if (ReadLevel(address) >= GetMaximumUpgradeLevel(address.upgrade)) return false;
    // A balance equal to the price is enough. A wrong world, zone or index still throws from the
    // pricing instead of giving false.
    return CostAt(costAddress, ReadLevel(costAddress)) <= Currency();
}

bool IdleTemplateGameManager::CanUpgrade(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zoneIndex) {
    const LevelAddress address{idleUpgrade, world, zoneIndex};
    return CanPurchase(address, address);
}

bool IdleTemplateGameManager::CanUpgrade(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zoneIndex, std::int32_t countryIndex) {
    // Uses the same pair of addresses as the matching Upgrade, so the query and the purchase agree
    // on level and price. The two must be changed together.
    return CanPurchase({idleUpgrade, world, zoneIndex, LevelForm::Destination, countryIndex},
                       {idleUpgrade, world, zoneIndex, CostForm(LevelForm::Destination, idleUpgrade), countryIndex});
}

bool IdleTemplateGameManager::CanUpgrade(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zoneIndex, std::int32_t, std::int32_t planeIndex) {
    return CanPurchase({idleUpgrade, world, zoneIndex, LevelForm::Plane, planeIndex},
                       {idleUpgrade, world, zoneIndex, CostForm(LevelForm::Plane, idleUpgrade), planeIndex});
}

bool IdleTemplateGameManager::CanUpgrade(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zoneIndex, PartialZone zoneKind,
                                         std::int32_t secondZone) {
    // One address for both roles, as in the station form of Upgrade.
    const LevelAddress address{idleUpgrade, world, zoneIndex, LevelForm::Station, secondZone, zoneKind};
    return CanPurchase(address, address);
}

// Stops at the first upgrade that can be bought; an empty list gives false. Only plain levels are
// considered.
bool IdleTemplateGameManager::CanUpgrade(const std::vector<IdleUpgrade>& idleUpgrades, std::int32_t world, std::int32_t zoneIndex) {
    for (const IdleUpgrade upgrade : idleUpgrades)
        if (CanUpgrade(upgrade, world, zoneIndex)) return true;
    return false;
}

// Each upgrade is tested alone against the full balance. With 100 in hand and two upgrades at 80
// each the count is 2, although only one of them can be paid for. An upgrade listed twice is
// counted twice.
std::int32_t IdleTemplateGameManager::GetUpgradeCount(const std::vector<IdleUpgrade>& idleUpgrades, std::int32_t world, std::int32_t zoneIndex) {
    std::int32_t count = 0;
    for (const IdleUpgrade upgrade : idleUpgrades)
        if (CanUpgrade(upgrade, world, zoneIndex)) ++count;
    return count;
}

// ---- Display ----

double IdleTemplateGameManager::GetUpgradeLevelDisplay(IdleUpgrade idleUpgrade, std::int32_t world, std::int32_t zoneIndex) const {
    // Reads the plain level, so the number shown is not that of a single destination, plane or
    // station.
    return upgradeTables.Display(idleUpgrade, GetUpgradeLevel(idleUpgrade, world, zoneIndex));
}

// World and zone are ignored because the caller supplies the level. Clamping lets a screen ask for
// the level after the current one: at the maximum it gets the last number again.
double IdleTemplateGameManager::GetUpgradeLevelDisplay(IdleUpgrade idleUpgrade, std::int32_t, std::int32_t, std::int32_t level) const {
    return upgradeTables.Display(idleUpgrade, ClampLevel(level, GetMaximumUpgradeLevel(idleUpgrade)));
}

// The result is optional, so a caller has to be ready for a level without a name.
std::optional<std::string> IdleTemplateGameManager::GetUpgradeLevelDisplayName(IdleUpgrade idleUpgrade, std::int32_t world,
                                                                                std::int32_t zoneIndex) const {
    return upgradeTables.DisplayName(idleUpgrade, GetUpgradeLevel(idleUpgrade, world, zoneIndex));
}

std::string IdleTemplateGameManager::GetUpgradePrefix(IdleUpgrade idleUpgrade) const {
    const std::string key = Kestrune::LocalisationHelper::FormatLocalisationKey("idle", "level_prefix_" + Template::ToString(idleUpgrade));
    const Engine::Ref<TemplateDataManager> data = DataManager();
    // Without a data manager the key itself is returned, which GetUpgradeSubtitle relies on to
    // recognise a missing text.
    return data ? data->ConvertLocalisationText(key) : key;
}

// The argument is overwritten in either case. False means that the text equals its own key, so
// there is nothing fit to show and the caller should not display it.
bool IdleTemplateGameManager::GetUpgradeSubtitle(IdleUpgrade idleUpgrade, std::string& subtitle) const {
    subtitle = GetUpgradePrefix(idleUpgrade);
    return subtitle != Kestrune::LocalisationHelper::FormatLocalisationKey("idle", "level_prefix_" + Template::ToString(idleUpgrade));
}

// ---- Station nodes ----

void IdleTemplateGameManager::CheckZone(std::int32_t zoneIndex) const {
    // Without zone nodes the economy has the one zone 0.
    const std::size_t count = ZoneList().empty() ? 1 : ZoneList().size();
    // With three zone nodes the indices 0 to 2 pass; with none, only 0 does.
    if (zoneIndex < 0 || static_cast<std::size_t>(zoneIndex) >= count) throw Engine::ArgumentOutOfRangeException("zone");
}

// Serves both as a lookup and as the range check for a station index, which is how CostAt and
// FreeUpgrade use it.
Engine::Ref<MetaDataStorageNodeIdle> IdleTemplateGameManager::GetStationNode(PartialZone zoneKind, std::int32_t index) const {
    switch (zoneKind) {
        case PartialZone::INPUT: return At(upgradeTables.inputZones, index, "secondZone");
        case PartialZone::OUTPUT: return At(upgradeTables.outputZones, index, "secondZone");
        case PartialZone::BUS: return At(upgradeTables.busZones, index, "secondZone");
    }
    throw Engine::ArgumentOutOfRangeException("zoneKind");
}

// These getters differ from GetStationNode in the name that an index error reports: zone here,
// secondZone there.
Engine::Ref<MetaDataStorageNodeIdle> IdleTemplateGameManager::GetInputZone(std::int32_t index) const { return At(upgradeTables.inputZones, index, "zone"); }
Engine::Ref<MetaDataStorageNodeIdle> IdleTemplateGameManager::GetOutputZone(std::int32_t index) const { return At(upgradeTables.outputZones, index, "zone"); }
Engine::Ref<MetaDataStorageNodeIdle> IdleTemplateGameManager::GetBusZone(std::int32_t index) const { return At(upgradeTables.busZones, index, "zone"); }
// The unlock getters return one less than the authored level, so a station is open when the result
// is strictly below the player's level, as Yield tests it.
std::int32_t IdleTemplateGameManager::GetInputZoneUnlockLevel(std::int32_t index) const { return UnlockLevelOf(GetInputZone(index)); }
std::int32_t IdleTemplateGameManager::GetOutputZoneUnlockLevel(std::int32_t index) const { return UnlockLevelOf(GetOutputZone(index)); }
std::int32_t IdleTemplateGameManager::GetBusZoneUnlockLevel(std::int32_t index) const { return UnlockLevelOf(GetBusZone(index)); }

} // namespace Template
