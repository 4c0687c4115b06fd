// Ornaments, hard-currency items and unlock offers of the idle economy manager.
//
// Saved levels are read within their table (a save from an older table, or edited by hand, never
// indexes past the end or below 0), and a purchase at the highest level is refused, so no lookup of
// these tables fails on a level the economy stored itself. Epoch-second sums are done in 64 bits and
// saturate to the 32-bit keys.

#include "template/idle/economy/IdleTemplateGameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "services/experiments/IdleTemplateExperimentManager.h"
#include "template/idle/economy/MetaDataStorageIdleHardCurrencyItem.h"
#include "template/idle/economy/MetaDataStorageIdleModifier.h"
#include "template/idle/economy/MetaDataStorageIdleOrnament.h"
#include "template/idle/economy/MetaDataStorageIdleUnlocks.h"

namespace Template {

namespace {

// Keeps the levels of ornaments and hard-currency items in the save, prices the next level from
// the data tables and combines the owned levels into multipliers and offsets. Ornament lookups go
// through two maps built on first use, while hard-currency effects are found by searching the item
// list. A purchase checks level and price first, then saves the level, charges the balance, logs,
// and raises its event last. GetUnlocks hands out one offer at a time and, on success, writes two
// saved times that hold back the next one.
std::int32_t SaturatedInt(std::int64_t value) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

/// A saved level within a table of `count` levels (count > 0).
std::int32_t WithinTable(std::int32_t level, std::size_t count) {
    // With 5 entries a saved 9 reads as 4 and a saved -2 as 0. A count of 0 would give clamp an
    // upper bound of -1, below its lower one, so callers handle empty tables first.
    return std::clamp<std::int32_t>(level, 0, static_cast<std::int32_t>(count) - 1);
}

std::string PairText(const std::string& id, std::int32_t world) { return "(" + id + ", " + Engine::Text::ToString(world) + ")"; }

/// The ornament nodes of the economy data, in authored order.
std::vector<Engine::Ref<MetaDataStorageIdleOrnament>> OrnamentNodes(const Engine::Ref<Kestrune::DataStorageAsset>& asset) {
    // Nodes of other types in the asset are skipped, and a null asset gives an empty list instead
    // of an error.
    std::vector<Engine::Ref<MetaDataStorageIdleOrnament>> found;
    if (!asset) return found;
    for (const Engine::Ref<Kestrune::DataStorageNode>& node : asset->DataStorage())
        if (auto* ornament = dynamic_cast<MetaDataStorageIdleOrnament*>(node.TryGet()))
            found.push_back(Engine::Ref<MetaDataStorageIdleOrnament>(ornament));
    return found;
}

const MetaDataStorageIdleHardCurrencyItem& Item(const Engine::Ref<MetaDataStorageIdleHardCurrencyItem>& item) {
    if (!item) throw Engine::ArgumentNullException("item");
    return *item;
}

} // namespace

// ---- Ornaments ----

void IdleTemplateGameManager::SetupOrnaments() const {
    // Built once and then reused, so changes to the nodes' id, world or modify do not reach the
    // maps while ornamentMaps is set.
    if (ornamentMaps) return;
    // Filled as a local and moved in at the end, so a duplicate key that throws midway leaves
    // ornamentMaps unset and the next call starts over.
    OrnamentMaps built;
    for (const Engine::Ref<MetaDataStorageIdleOrnament>& node : OrnamentNodes(MetaDataStorage())) {
        // The pair of id and world must be unique; the same id may appear again in another world.
        if (!built.ornamentMap.emplace(GetOrnamentTuple(node->id, node->world), node).second)
            throw Engine::ArgumentException("An item with the same key has already been added. Key: " + PairText(node->id, node->world));
        // Several ornaments may modify the same upgrade in one world, so this map holds a list for
        // each key, in authored order.
        built.ornamentModifyMap[GetOrnamentModifyTuple(node->modify, node->world)].push_back(node);
    }
    ornamentMaps = std::move(built);
}

const IdleTemplateGameManager::OrnamentMaps& IdleTemplateGameManager::Ornaments() const {
    SetupOrnaments();
    return *ornamentMaps;
}

// Reads the asset directly instead of the maps, which keeps the authored order and does not throw
// on duplicates.
std::vector<IdleTemplateGameManager::OrnamentTuple> IdleTemplateGameManager::OrnamentList() const {
    std::vector<OrnamentTuple> list;
    for (const Engine::Ref<MetaDataStorageIdleOrnament>& node : OrnamentNodes(MetaDataStorage()))
        list.push_back(GetOrnamentTuple(node->id, node->world));
    return list;
}

Engine::Ref<MetaDataStorageIdleOrnament> IdleTemplateGameManager::GetOrnament(const std::string& id, std::int32_t world) const {
    const auto& map = Ornaments().ornamentMap;
    const auto found = map.find(GetOrnamentTuple(id, world));
    if (found == map.end()) throw Engine::KeyNotFoundException("The given key '" + PairText(id, world) + "' was not present in the dictionary.");
    return found->second;
}

// An unknown ornament throws in GetOrnament before the save is read. One with an empty table is at
// level 0.
std::int32_t IdleTemplateGameManager::GetOrnamentLevel(const std::string& id, std::int32_t world) const {
    const Engine::Ref<MetaDataStorageIdleOrnament> node = GetOrnament(id, world);
    const std::int32_t saved = SaveGame().GetInt(GetOrnamentLevelKey(id, world), 0);
    return node->upgradeList.empty() ? 0 : WithinTable(saved, node->upgradeList.size());
}

double IdleTemplateGameManager::GetOrnamentUpgradeCost(const std::string& id, std::int32_t world) const {
    const Engine::Ref<MetaDataStorageIdleOrnament> node = GetOrnament(id, world);
    if (node->upgradeList.empty()) throw Engine::InvalidOperationException("The ornament has no levels: " + PairText(id, world));
    // The entry at the current level holds the price of leaving it. With three entries the levels
    // run from 0 to 2, the two purchases cost entries 0 and 1, and the cost of entry 2 is never
    // charged by UpgradeOrnament.
    return node->upgradeList[static_cast<std::size_t>(GetOrnamentLevel(id, world))].cost;
}

// An empty table gives -1, which lies below any level GetOrnamentLevel returns, so such an
// ornament counts as fully upgraded.
std::int32_t IdleTemplateGameManager::GetMaximumOrnamentUpgradeLevel(const std::string& id, std::int32_t world) const {
    return static_cast<std::int32_t>(GetOrnament(id, world)->upgradeList.size()) - 1;
}

bool IdleTemplateGameManager::GetOrnamentUnlocked(const std::string& id, std::int32_t world) const {
    return Level() >= GetOrnamentUnlockLevel(id, world);
}

std::int32_t IdleTemplateGameManager::GetOrnamentUnlockLevel(const std::string& id, std::int32_t world) const {
    return GetOrnament(id, world)->unlockLevel;
}

bool IdleTemplateGameManager::CanUpgradeOrnament(const std::string& id, std::int32_t world) {
    // This test has to come before the price: for an ornament without levels 0 >= -1 returns false
    // here, whereas GetOrnamentUpgradeCost would throw.
    if (GetOrnamentLevel(id, world) >= GetMaximumOrnamentUpgradeLevel(id, world)) return false;
    return GetOrnamentUpgradeCost(id, world) <= Currency();
}

// Does not test GetOrnamentUnlocked, and neither does CanUpgradeOrnament, so a caller that wants
// the unlock level to count must check it separately.
void IdleTemplateGameManager::UpgradeOrnament(const std::string& id, std::int32_t world) {
    // Price and level are both read before the save changes; read after the write, the price would
    // be that of the following level.
    const double cost = GetOrnamentUpgradeCost(id, world);
    const std::int32_t level = GetOrnamentLevel(id, world);
    if (level >= GetMaximumOrnamentUpgradeLevel(id, world))
        throw Engine::InvalidOperationException("The ornament is at its highest level: " + id + ": level: " + Engine::Text::ToString(level));
    // Stands ahead of the first write, so an exception from here leaves both level and balance as
    // they were.
    RequireCurrency("upgrade ornament", id, cost);
    SaveGame().SetInt(GetOrnamentLevelKey(id, world), level + 1);
    SetCurrency(Currency() - cost);
    LogCurrencySink("Ornament", id, cost);
    if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager()) analytics->LogIdleUpgrade("Ornament", id, level + 1, cost);
    ShowInterstitial(AdvertServedReason::Ornament, {}, {});
    // Raised after the level and balance are written, so a listener that queries the economy finds
    // the purchase done. It carries the new level, not the old one.
    ornamentLevelHasChanged.Raise(GetOrnamentTuple(id, world), level + 1);
}

// Multiplies the factors of all ornaments that modify this upgrade in this world, each at its
// saved level. Factors of 1.5 and 2 give 3, and with no such ornament the result is the neutral 1.
// Level 0 also contributes its table entry, so an ornament never upgraded may still have an
// effect.
double IdleTemplateGameManager::GetOrnamentMultiplier(IdleUpgrade upgrade, std::int32_t world) const {
    const auto& map = Ornaments().ornamentModifyMap;
    const auto found = map.find(GetOrnamentModifyTuple(upgrade, world));
    if (found == map.end()) return 1.0;
    double product = 1.0;
    for (const Engine::Ref<MetaDataStorageIdleOrnament>& node : found->second) {
        if (node->upgradeList.empty()) continue;
        // The argument world can stand in for the node's own, because the map key already matched
        // on it.
        const std::int32_t level = WithinTable(SaveGame().GetInt(GetOrnamentLevelKey(node->id, world), 0), node->upgradeList.size());
        const double factor = node->upgradeList[static_cast<std::size_t>(level)].modifyMultiplier;
        // An infinite or NaN factor is left out, so one bad entry does not spoil the others.
        if (std::isfinite(factor)) product *= factor;
    }
    // Finite factors can still overflow together; the result is then the largest double with the
    // product's sign, never an infinity.
    return std::isfinite(product) ? product : std::copysign(std::numeric_limits<double>::max(), product);
}

// ---- Hard-currency items ----

std::int32_t IdleTemplateGameManager::GetHardCurrencyItemLevel(const Engine::Ref<MetaDataStorageIdleHardCurrencyItem>& item) const {
    const MetaDataStorageIdleHardCurrencyItem& node = Item(item);
    const std::int32_t saved = SaveGame().GetInt(GetHardCurrencyItemLevelKey(node.id), 0);
    return node.levelList.empty() ? 0 : WithinTable(saved, node.levelList.size());
}

// As with ornaments, the price sits in the entry of the current level. A null item throws in Item,
// and an item without levels throws here because there is no entry to read.
double IdleTemplateGameManager::GetHardCurrencyItemUpgradeCost(const Engine::Ref<MetaDataStorageIdleHardCurrencyItem>& item) const {
    const MetaDataStorageIdleHardCurrencyItem& node = Item(item);
    if (node.levelList.empty()) throw Engine::InvalidOperationException("The hard-currency item has no levels: " + node.id);
    return node.levelList[static_cast<std::size_t>(GetHardCurrencyItemLevel(item))].cost;
}

void IdleTemplateGameManager::UpgradeHardCurrencyItem(const Engine::Ref<MetaDataStorageIdleHardCurrencyItem>& item) {
    const MetaDataStorageIdleHardCurrencyItem& node = Item(item);
    const double cost = GetHardCurrencyItemUpgradeCost(item);
    const std::int32_t level = GetHardCurrencyItemLevel(item);
    // Levels count from 0, so the highest one is GetMaximumUpgrades() - 1.
    if (level >= node.GetMaximumUpgrades() - 1)
        throw Engine::InvalidOperationException("The hard-currency item is at its highest level: " + node.id + ": level: " +
                                                Engine::Text::ToString(level));
    // Must precede the balance test: any comparison with NaN is false, so cost > balance would let
    // it through and the new balance would be NaN.
    if (std::isnan(cost)) throw Engine::ArgumentException("The cost is not a number: " + node.id, "cost");
    const double balance = HardCurrency();
    if (cost > balance) throw Engine::InvalidOperationException("Cannot afford this upgrade");
    // The level first, so a listener of the balance already sees the item bought.
    SaveGame().SetInt(GetHardCurrencyItemLevelKey(node.id), level + 1);
    SetHardCurrency(balance - cost);
    LogHardCurrencySink("Upgrade", node.id, cost);
    hardCurrencyItemHasChangedLevel.Raise(item, level + 1);
}

// Null means that no item matched. That, an empty table and a factor that is not finite all give
// 1, which leaves the callers' product unchanged.
double IdleTemplateGameManager::ItemMultiplier(const MetaDataStorageIdleHardCurrencyItem* item) const {
    if (item == nullptr || item->levelList.empty()) return 1.0;
    const std::int32_t level = WithinTable(SaveGame().GetInt(GetHardCurrencyItemLevelKey(item->id), 0), item->levelList.size());
    const double factor = item->levelList[static_cast<std::size_t>(level)].multiplier;
    return std::isfinite(factor) ? factor : 1.0;
}

// The additive counterpart of ItemMultiplier, so its neutral result is 0.
std::int32_t IdleTemplateGameManager::ItemOffset(const MetaDataStorageIdleHardCurrencyItem* item) const {
    if (item == nullptr || item->levelList.empty()) return 0;
    const std::int32_t level = WithinTable(SaveGame().GetInt(GetHardCurrencyItemLevelKey(item->id), 0), item->levelList.size());
    return item->levelList[static_cast<std::size_t>(level)].offset;
}

// Finds the first item in list order whose target 1 matches and, independently, the first whose
// target 2 matches; either may be null. One item can fill both places, and its multiplier or
// offset then counts twice. Later matches are ignored, so the list order decides. The pointers own
// nothing and rely on the item list keeping the items alive.
template <typename Matches>
std::pair<const MetaDataStorageIdleHardCurrencyItem*, const MetaDataStorageIdleHardCurrencyItem*> IdleTemplateGameManager::MatchingItems(
    Matches matches) const {
    const MetaDataStorageIdleHardCurrencyItem* first = nullptr;
    const MetaDataStorageIdleHardCurrencyItem* second = nullptr;
    for (const Engine::Ref<MetaDataStorageIdleHardCurrencyItem>& ref : HardCurrencyItemList()) {
        const MetaDataStorageIdleHardCurrencyItem* item = ref.TryGet();
        if (item == nullptr) continue;
        if (first == nullptr && matches(*item, 1)) first = item;
        if (second == nullptr && matches(*item, 2)) second = item;
        if (first != nullptr && second != nullptr) break;
    }
    return {first, second};
}

namespace {

// Makes the predicate for MatchingItems, where target is 1 or 2. The held value counts only if the
// getter returns true; otherwise its default could pass for a real match.
auto UpgradeTarget(IdleUpgrade upgrade) {
    return [upgrade](const MetaDataStorageIdleHardCurrencyItem& item, int target) {
        IdleUpgrade held{};
        const bool has = target == 1 ? item.GetType1Upgrade(held) : item.GetType2Upgrade(held);
        return has && held == upgrade;
    };
}

auto ModifierTarget(IdleModifier modifier) {
    return [modifier](const MetaDataStorageIdleHardCurrencyItem& item, int target) {
        IdleModifier held{};
        const bool has = target == 1 ? item.GetType1Modifier(held) : item.GetType2Modifier(held);
        return has && held == modifier;
    };
}

auto IdentifierTarget(const std::string& identifier) {
    // Captures the identifier by reference, so the predicate must not outlive the string. The
    // callers use it up within a single MatchingItems call.
    return [&identifier](const MetaDataStorageIdleHardCurrencyItem& item, int target) {
        std::string held;
        const bool has = target == 1 ? item.GetType1Identifier(held) : item.GetType2Identifier(held);
        return has && held == identifier;
    };
}

} // namespace

double IdleTemplateGameManager::GetHardCurrencyMultiplier(IdleUpgrade upgrade) const {
    const auto [first, second] = MatchingItems(UpgradeTarget(upgrade));
    return ItemMultiplier(first) * ItemMultiplier(second);
}

double IdleTemplateGameManager::GetHardCurrencyMultiplier(IdleModifier modifier) const {
    const auto [first, second] = MatchingItems(ModifierTarget(modifier));
    return ItemMultiplier(first) * ItemMultiplier(second);
}

double IdleTemplateGameManager::GetHardCurrencyMultiplier(const std::string& identifier) const {
    const auto [first, second] = MatchingItems(IdentifierTarget(identifier));
    return ItemMultiplier(first) * ItemMultiplier(second);
}

std::int32_t IdleTemplateGameManager::GetHardCurrencyOffset(IdleUpgrade upgrade) const {
    const auto [first, second] = MatchingItems(UpgradeTarget(upgrade));
    // Added in 64 bits because two large 32-bit offsets can overflow: 2,000,000,000 twice is
    // stored as 2,147,483,647.
    return SaturatedInt(std::int64_t{ItemOffset(first)} + ItemOffset(second));
}

double IdleTemplateGameManager::GetHardCurrencyOffset(const std::string& identifier) const {
    const auto [first, second] = MatchingItems(IdentifierTarget(identifier));
    // Each offset is converted before the addition, so the sum is made in double and needs no
    // saturation.
    return static_cast<double>(ItemOffset(first)) + static_cast<double>(ItemOffset(second));
}

// ---- Unlock offers ----

std::int32_t IdleTemplateGameManager::UnlocksUnblockTime() const { return SaveGame().GetInt(UnlocksUnblockKey, 0); }
void IdleTemplateGameManager::SetUnlocksUnblockTime(std::int32_t value) { SaveGame().SetInt(UnlocksUnblockKey, value); }

// The argument is ignored: one key holds the lockout for all offers, which is why GetUnlocks can
// pass an empty reference.
std::int32_t IdleTemplateGameManager::GetUnlocksLockoutEndTime(const Engine::Ref<MetaDataStorageIdleUnlocks>&) const {
    return SaveGame().GetInt(UnlocksLockoutEndKey, 0);
}

// Starts the shared lockout from the current time, using this offer's own length. At 1000 with a
// lockout of 600 it stores 1600.
void IdleTemplateGameManager::SetUnlocksLockoutEndTime(const Engine::Ref<MetaDataStorageIdleUnlocks>& unlocks) {
    if (!unlocks) throw Engine::ArgumentNullException("unlocks");
    SaveGame().SetInt(UnlocksLockoutEndKey, SaturatedInt(std::int64_t{EpochSeconds()} + unlocks->lockout));
}

// Ornament offers are always available. Other types need a world still ahead of the player: with
// worlds at levels 1, 5 and 8, level 7 returns true and level 8 returns false.
bool IdleTemplateGameManager::GetUnlocksAvailable(const Engine::Ref<MetaDataStorageIdleUnlocks>& unlocks) const {
    if (!unlocks) throw Engine::ArgumentNullException("unlocks");
    if (unlocks->type == MetaDataStorageIdleUnlocks::UnlocksType::Ornament) return true;
    const std::int32_t level = Level();
    for (const Engine::Ref<MetaDataStorageIdleWorld>& world : WorldList())
        if (world && world->unlockLevel > level) return true;
    return false;
}

double IdleTemplateGameManager::UnlocksBlockTime() const {
    double block = IdleTemplateExperimentManager::Defaults().unlocksBlockTime;
    // The default stays in force when there is no experiment manager or it has no such variable.
    if (const Engine::Ref<IdleTemplateExperimentManager> experiments = ExperimentManager())
        if (const auto& variable = experiments->UnlocksBlockTime()) block = variable->Value();
    // A remote value is outside input: NaN falls back to the default, the rest is kept within range.
    if (std::isnan(block)) block = IdleTemplateExperimentManager::Defaults().unlocksBlockTime;
    return std::clamp(block, 0.0, MaximumUnlocksBlockTime);
}

// Needs a count of at least 1, since the distribution's range would otherwise be 0 to -1.
// GetUnlocks returns on an empty list before calling this.
std::int32_t IdleTemplateGameManager::UnlocksRandomStart(std::int32_t count) {
    static thread_local std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<std::int32_t>(0, count - 1)(generator);
}

// Not a plain query: each success starts the block time and the lockout, so a caller should ask
// only when it is ready to show the offer. On false the output is empty, though stored times may
// still have been shortened.
bool IdleTemplateGameManager::GetUnlocks(Engine::Ref<MetaDataStorageIdleUnlocks>& unlocks) {
    unlocks = {};
    if (!SupportsUnlocks()) return false;
    const std::int64_t now = EpochSeconds();
    const std::vector<Engine::Ref<MetaDataStorageIdleUnlocks>>& list = UnlocksList();
    const auto count = static_cast<std::int32_t>(list.size());
    const double block = UnlocksBlockTime();
    if (count == 0) return false;
    // A time stored while the clock ran far ahead is brought back to the longest span that could
    // have produced it, so setting the clock right does not block the offers for as long as it was
    // ahead; a clock set back still waits out at least what was left.
    const std::int64_t longestUnblock = now + static_cast<std::int64_t>(block);
    // At 1000 with a block of 300, a stored 5000 becomes 1300, while a stored 1200 is left alone.
    if (UnlocksUnblockTime() > longestUnblock) SetUnlocksUnblockTime(SaturatedInt(longestUnblock));
    std::int64_t longestLockout = 0;
    for (const Engine::Ref<MetaDataStorageIdleUnlocks>& offer : list)
        if (offer) longestLockout = std::max<std::int64_t>(longestLockout, offer->lockout);
    // The stored end does not say which offer set it, so the limit is the longest lockout in the
    // list. At 1000 with lockouts of 60 and 600, an end of 9000 becomes 1600.
    if (GetUnlocksLockoutEndTime({}) > now + longestLockout) SaveGame().SetInt(UnlocksLockoutEndKey, SaturatedInt(now + longestLockout));
    if (now < UnlocksUnblockTime()) return false;
    // Read after the correction above, so the loop compares against the shortened end.
    const std::int64_t lockoutEnd = GetUnlocksLockoutEndTime({});
    const std::int32_t start = std::clamp(UnlocksRandomStart(count), 0, count - 1);
    const std::int32_t level = Level();
    for (std::int32_t i = 0; i < count; ++i) {
        // Wraps round from a random start so that each entry is tried at most once: with 4 offers
        // and a start of 2 the order is 2, 3, 0, 1.
        const Engine::Ref<MetaDataStorageIdleUnlocks>& offer = list[static_cast<std::size_t>((start + i) % count)];
        if (!offer || !offer->OffersAtLevel(level)) continue;
        // Besides the lockout, the block time must have passed since onlineTime. With onlineTime
        // at 900 and a block of 300, nothing is offered before 1200.
        if (!GetUnlocksAvailable(offer) || static_cast<double>(now) < block + onlineTime || now < lockoutEnd) continue;
        // Both times are saved before the offer is returned, so an immediate second call is held
        // back by any block or lockout longer than zero.
        SetUnlocksUnblockTime(SaturatedInt(now + static_cast<std::int64_t>(block)));
        SetUnlocksLockoutEndTime(offer);
        unlocks = offer;
        return true;
    }
    return false;
}

} // namespace Template
