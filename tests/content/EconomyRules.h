#pragma once
// The authoring rules of one experiment's economy data, shared by the content check (on the data under
// assets/) and the game's tests (on small broken fixtures). EconomyProblems answers one line per broken
// rule, each naming the asset and the node; an asset that keeps every rule answers nothing.
//
// The rules:
//   - every record type of the economy and of the airport is present (exactly one globals node, at most
//     one piggy bank, at least one plane, three security, passport and bus lanes);
//   - the 13 gem items are named after the gem upgrades, in their order; "hc_walkspeed", "hc_planespeed" and
//     "hc_baggagevalue" aim their first target at the custom identifiers the game asks for ("walkspeed",
//     "planespeed", "baggagevalue"), every other item at an upgrade or a modifier;
//   - the menu lists (tab items, bottom and side buttons) hold no upgrade kind of 13 or more (the bus
//     side's own upgrades and the unused chance, which no menu shows);
//   - the last stage of every carousel in the scenes holds the largest carousel capacity of the data;
//   - each destination has a name, its title key is in a localisation table, and, where flag sprites
//     exist, a flag of that name (ignoring case);
//   - costs grow with every level: the level tables, the ornaments' and the gem items' level lists;
//   - the cheapest first upgrade is affordable within a minute at the starting rate: the first world's
//     starting currency plus a minute of the starting yield (the value of one passenger of the first
//     destination, times 2, times the first seat level's capacity + 5, each cycleTime seconds) covers it;
//   - every localisation key the data names (tabs, ornaments, worlds, zones, destinations, notification
//     messages) is in a table.
//
// EconomyPacingProblems checks how the data paces a game (kept apart, as small fixtures need not last):
//   - the worlds come one after another: each later world unlocks at a higher level and costs more than
//     the one before, and the level-up table reaches every world's unlock level;
//   - the experience needed grows with every level;
//   - the tables the yield reads (destination price and seats) go on until the dearest world is paid
//     for: the last level of each costs at least that world's price, so buying never stops while the
//     player saves for a world.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/lang/Text.h"
#include "engine/lang/TypeOf.h"
#include "engine/object/Ref.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "framework/services/localisation/LocalisationHelper.h"
#include "game/simulation/GameEnumerations.h"
#include "game/simulation/data/BusZone.h"
#include "game/simulation/data/CountriesData.h"
#include "game/simulation/data/InputZone.h"
#include "game/simulation/data/OutputZones.h"
#include "game/simulation/data/PlanesData.h"
#include "template/idle/economy/IdleEnumerations.h"
#include "template/idle/economy/MetaDataStorageIdleButton.h"
#include "template/idle/economy/MetaDataStorageIdleGlobals.h"
#include "template/idle/economy/MetaDataStorageIdleHardCurrencyItem.h"
#include "template/idle/economy/MetaDataStorageIdleLevelUp.h"
#include "template/idle/economy/MetaDataStorageIdleModifier.h"
#include "template/idle/economy/MetaDataStorageIdleNotification.h"
#include "template/idle/economy/MetaDataStorageIdleOpportunity.h"
#include "template/idle/economy/MetaDataStorageIdleOrnament.h"
#include "template/idle/economy/MetaDataStorageIdlePiggyBank.h"
#include "template/idle/economy/MetaDataStorageIdleRewardOpportunity.h"
#include "template/idle/economy/MetaDataStorageIdleTab.h"
#include "template/idle/economy/MetaDataStorageIdleUnlocks.h"
#include "template/idle/economy/MetaDataStorageIdleUpgrade.h"

namespace ContentRules {

/// The last stage of one carousel found in a scene: where it is and how many bags it holds.
struct CarouselStage {
    std::string where;
    std::int32_t maxBags = 0;
};

/// What the economy rules check the data against besides the asset.
struct EconomyContext {
    /// Whether a localisation table holds the key with an English text.
    std::function<bool(const std::string&)> hasKey;
    /// The flag sprites' names in lower case; empty when there are none (the rule is then not checked).
    std::set<std::string> flagSprites;
    /// The last stage of every carousel in the scenes.
    std::vector<CarouselStage> carousels;
};

namespace Detail {

template <typename T>
std::vector<const T*> Nodes(const Kestrune::DataStorageAsset& asset) {
    std::vector<const T*> nodes;
    for (const Engine::Ref<Kestrune::DataStorageNode>& node : asset.DataStorage())
        if (const T* typed = dynamic_cast<const T*>(node.TryGet())) nodes.push_back(typed);
    return nodes;
}

inline std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

inline std::string Number(double value) { return Engine::Text::ToString(value); }

/// One level table: its upgrade, its nodes' name and its cost at each level.
struct Table {
    Template::IdleUpgrade upgrade;
    std::string type;
    std::vector<double> costs;
    std::vector<std::int32_t> amounts;
};

template <typename T>
Table TableOf(const Kestrune::DataStorageAsset& asset, Template::IdleUpgrade upgrade) {
    Table table{upgrade, Engine::TypeOf<T>().Name(), {}, {}};
    for (const T* node : Nodes<T>(asset)) {
        table.costs.push_back(node->cost);
        if constexpr (std::is_base_of_v<Template::MetaDataStorageIdleCapacity, T>) table.amounts.push_back(node->amount);
    }
    return table;
}

inline std::vector<Table> Tables(const Kestrune::DataStorageAsset& asset) {
    using namespace Template;
    using U = IdleUpgrade;
    return {TableOf<MetaDataStorageIdleInputRate>(asset, U::InputRate),
            TableOf<MetaDataStorageIdleInputCapacity1>(asset, U::InputCapacity1),
            TableOf<MetaDataStorageIdleInputCapacity2>(asset, U::InputCapacity2),
            TableOf<MetaDataStorageIdleProduct>(asset, U::Product),
            TableOf<MetaDataStorageIdleProcessingRate>(asset, U::ProcessingRate),
            TableOf<MetaDataStorageIdleProcessingCapacity1>(asset, U::ProcessingCapacity1),
            TableOf<MetaDataStorageIdleProcessingCapacity2>(asset, U::ProcessingCapacity2),
            TableOf<MetaDataStorageIdleOutputRate>(asset, U::OutputRate),
            TableOf<MetaDataStorageIdleOutputCapacity1>(asset, U::OutputCapacity1),
            TableOf<MetaDataStorageIdleOutputCapacity2>(asset, U::OutputCapacity2),
            TableOf<MetaDataStorageIdleDeliveryRate>(asset, U::DeliveryRate),
            TableOf<MetaDataStorageIdleDeliveryCapacity1>(asset, U::DeliveryCapacity1),
            TableOf<MetaDataStorageIdleDeliveryCapacity2>(asset, U::DeliveryCapacity2),
            TableOf<MetaDataStorageIdleDelivery2Rate>(asset, U::Delivery2Rate),
            TableOf<MetaDataStorageIdleProductBus>(asset, U::ProductBus),
            TableOf<MetaDataStorageIdleDelivery2Capacity1>(asset, U::Delivery2Capacity1)};
}

/// "costs grow" for one list of costs; `what` names the list.
inline void CheckGrowth(const std::vector<double>& costs, const std::string& what, const std::function<void(const std::string&)>& problem) {
    for (std::size_t level = 0; level < costs.size(); ++level) {
        if (!std::isfinite(costs[level]) || costs[level] < 0) {
            problem(what + " level " + std::to_string(level) + " costs " + Number(costs[level]) + ", not a price");
        } else if (level > 0 && !(costs[level] > costs[level - 1])) {
            problem(what + " level " + std::to_string(level) + " costs " + Number(costs[level]) + ", no more than level " +
                               std::to_string(level - 1) + " (" + Number(costs[level - 1]) + ")");
        }
    }
}

/// The factor a lane, destination or plane puts on the cost of an upgrade at its first station.
inline double FirstStationFactor(const Kestrune::DataStorageAsset& asset, Template::IdleUpgrade upgrade) {
    using U = Template::IdleUpgrade;
    const auto first = [](const auto& nodes) { return nodes.empty() ? nullptr : nodes.front(); };
    switch (upgrade) {
    case U::Product: return first(Nodes<CountriesData>(asset)) ? first(Nodes<CountriesData>(asset))->costMultiplier : 1.0;
    case U::ProcessingCapacity1: return first(Nodes<PlanesData>(asset)) ? first(Nodes<PlanesData>(asset))->productCapCostMulitplier : 1.0;
    case U::InputRate: return first(Nodes<InputZone>(asset)) ? first(Nodes<InputZone>(asset))->inputCostMultiplier : 1.0;
    case U::InputCapacity1: return first(Nodes<InputZone>(asset)) ? first(Nodes<InputZone>(asset))->inputCapCostMultiplier : 1.0;
    case U::OutputRate: return first(Nodes<OutputZones>(asset)) ? first(Nodes<OutputZones>(asset))->outputCostMultiplier : 1.0;
    case U::OutputCapacity1: return first(Nodes<OutputZones>(asset)) ? first(Nodes<OutputZones>(asset))->outputCapCostMultiplier : 1.0;
    case U::Delivery2Rate: return first(Nodes<BusZone>(asset)) ? first(Nodes<BusZone>(asset))->deliveryRateCostMultiplier : 1.0;
    case U::Delivery2Capacity1: return first(Nodes<BusZone>(asset)) ? first(Nodes<BusZone>(asset))->capacityCostMultiplier : 1.0;
    default: return 1.0;
    }
}

} // namespace Detail

/// The broken rules of one economy asset (see the top of this header); `shown` names it in every line.
inline std::vector<std::string> EconomyProblems(const Kestrune::DataStorageAsset& asset, const std::string& shown, const EconomyContext& context) {
    using namespace Template;
    using Detail::Nodes;
    std::vector<std::string> problems;
    const std::function<void(const std::string&)> problem = [&](const std::string& text) { problems.push_back(shown + ": " + text); };

    // Every record type.
    struct Count {
        std::string type;
        std::size_t count;
        std::size_t least;
        std::size_t most;
    };
    const auto count = [&asset](const Engine::Type& type) {
        std::size_t n = 0;
        for (const Engine::Ref<Kestrune::DataStorageNode>& node : asset.DataStorage())
            if (node && &node->GetType() == &type) ++n;
        return n;
    };
    const std::size_t any = std::numeric_limits<std::size_t>::max();
    std::vector<Count> counts;
    const auto need = [&](const Engine::Type& type, std::size_t least, std::size_t most) { counts.push_back({type.Name(), count(type), least, most}); };
    need(Engine::TypeOf<MetaDataStorageIdleGlobals>(), 1, 1);
    for (const Engine::Type* type :
         {&Engine::TypeOf<MetaDataStorageIdleInputRate>(), &Engine::TypeOf<MetaDataStorageIdleInputCapacity1>(),
          &Engine::TypeOf<MetaDataStorageIdleInputCapacity2>(), &Engine::TypeOf<MetaDataStorageIdleProduct>(),
          &Engine::TypeOf<MetaDataStorageIdleProcessingRate>(), &Engine::TypeOf<MetaDataStorageIdleProcessingCapacity1>(),
          &Engine::TypeOf<MetaDataStorageIdleProcessingCapacity2>(), &Engine::TypeOf<MetaDataStorageIdleOutputRate>(),
          &Engine::TypeOf<MetaDataStorageIdleOutputCapacity1>(), &Engine::TypeOf<MetaDataStorageIdleOutputCapacity2>(),
          &Engine::TypeOf<MetaDataStorageIdleDeliveryRate>(), &Engine::TypeOf<MetaDataStorageIdleDeliveryCapacity1>(),
          &Engine::TypeOf<MetaDataStorageIdleDeliveryCapacity2>(), &Engine::TypeOf<MetaDataStorageIdleDelivery2Rate>(),
          &Engine::TypeOf<MetaDataStorageIdleProductBus>(), &Engine::TypeOf<MetaDataStorageIdleDelivery2Capacity1>(),
          &Engine::TypeOf<MetaDataStorageIdleDelivery2Chance>(), &Engine::TypeOf<MetaDataStorageIdleWorld>(),
          &Engine::TypeOf<MetaDataStorageIdleZone>(), &Engine::TypeOf<MetaDataStorageIdleLevelUp>(),
          &Engine::TypeOf<MetaDataStorageIdleOrnament>(), &Engine::TypeOf<MetaDataStorageIdleTab>(),
          &Engine::TypeOf<MetaDataStorageIdleBottomButton>(), &Engine::TypeOf<MetaDataStorageIdleSideButton1>(),
          &Engine::TypeOf<MetaDataStorageIdleSideButton2>(), &Engine::TypeOf<MetaDataStorageIdleUnlocks>(),
          &Engine::TypeOf<MetaDataStorageIdleBoostOpportunity>(), &Engine::TypeOf<MetaDataStorageIdleMultiplierOpportunity>(),
          &Engine::TypeOf<MetaDataStorageIdleRewardOpportunity>(), &Engine::TypeOf<MetaDataStorageIdleNotification>(),
          &Engine::TypeOf<CountriesData>(), &Engine::TypeOf<PlanesData>()})
        need(*type, 1, any);
    need(Engine::TypeOf<MetaDataStorageIdleHardCurrencyItem>(), Game::HCUpgradesCount, Game::HCUpgradesCount);
    need(Engine::TypeOf<MetaDataStorageIdlePiggyBank>(), 1, 1);
    need(Engine::TypeOf<InputZone>(), 3, 3);
    need(Engine::TypeOf<OutputZones>(), 3, 3);
    need(Engine::TypeOf<BusZone>(), 3, 3);
    for (const Count& c : counts) {
        if (c.count >= c.least && c.count <= c.most) continue;
        const std::string wanted = c.least == c.most ? std::to_string(c.least) : "at least " + std::to_string(c.least);
        problem(std::to_string(c.count) + " " + c.type + " nodes, " + wanted + " wanted");
    }

    // The gem items and their targets.
    const std::vector<const MetaDataStorageIdleHardCurrencyItem*> items = Nodes<MetaDataStorageIdleHardCurrencyItem>(asset);
    for (std::size_t index = 0; index < items.size() && index < static_cast<std::size_t>(Game::HCUpgradesCount); ++index) {
        const MetaDataStorageIdleHardCurrencyItem& item = *items[index];
        const std::string name = Game::ToString(static_cast<Game::HCUpgrades>(index));
        if (item.id != name) problem("gem item " + std::to_string(index) + " is '" + item.id + "', '" + name + "' wanted");
        std::string custom;
        const bool isCustom = item.GetType1Identifier(custom);
        const std::string wanted = name == "hc_walkspeed" ? "walkspeed" : name == "hc_planespeed" ? "planespeed" : name == "hc_baggagevalue" ? "baggagevalue" : "";
        if (!wanted.empty() && (!isCustom || custom != wanted))
            problem("gem item '" + item.id + "' must aim its first target at the custom identifier '" + wanted + "' alone");
        if (wanted.empty() && isCustom) problem("gem item '" + item.id + "' must aim its first target at an upgrade or a modifier");
        if (item.levelList.empty()) problem("gem item '" + item.id + "' has no levels");
        std::vector<double> costs;
        for (const auto& level : item.levelList) costs.push_back(level.cost);
        Detail::CheckGrowth(costs, "gem item '" + item.id + "'", problem);
    }

    // Menu lists.
    const auto menuKind = [&](IdleUpgrade upgrade, const std::string& where) {
        if (static_cast<std::int32_t>(upgrade) >= 13)
            problem(where + " lists " + ToString(upgrade) + " (" + std::to_string(static_cast<std::int32_t>(upgrade)) +
                    "), an upgrade kind of 13 or more that no menu shows");
    };
    for (const MetaDataStorageIdleTab* tab : Nodes<MetaDataStorageIdleTab>(asset))
        for (std::size_t index = 0; index < tab->itemList.size(); ++index)
            menuKind(tab->itemList[index].upgrade, "tab '" + tab->id + "' item " + std::to_string(index));
    for (const MetaDataStorageIdleButton* button : Nodes<MetaDataStorageIdleButton>(asset)) menuKind(button->type, button->GetType().Name());

    // The carousel's last stage.
    std::int32_t largestBags = 0;
    for (const MetaDataStorageIdleDeliveryCapacity1* node : Nodes<MetaDataStorageIdleDeliveryCapacity1>(asset))
        largestBags = std::max(largestBags, node->amount);
    for (const CarouselStage& stage : context.carousels)
        if (stage.maxBags < largestBags)
            problem("the last carousel stage (" + stage.where + ") holds " + std::to_string(stage.maxBags) +
                    " bags, less than the largest carousel capacity " + std::to_string(largestBags));

    // Destinations.
    std::set<std::string> seen;
    const std::vector<const CountriesData*> countries = Nodes<CountriesData>(asset);
    for (std::size_t index = 0; index < countries.size(); ++index) {
        const std::string name = Detail::Lower(countries[index]->displayName);
        const std::string where = "destination " + std::to_string(index);
        if (name.empty()) {
            problem(where + " has no name");
            continue;
        }
        if (!seen.insert(name).second) problem(where + " repeats the name '" + countries[index]->displayName + "'");
        if (!context.flagSprites.empty() && !context.flagSprites.contains(name))
            problem(where + " '" + countries[index]->displayName + "' has no flag sprite of that name");
    }

    // Costs per level.
    const std::vector<Detail::Table> tables = Detail::Tables(asset);
    for (const Detail::Table& table : tables) Detail::CheckGrowth(table.costs, table.type, problem);
    for (const MetaDataStorageIdleOrnament* ornament : Nodes<MetaDataStorageIdleOrnament>(asset)) {
        std::vector<double> costs;
        for (const auto& level : ornament->upgradeList) costs.push_back(level.cost);
        Detail::CheckGrowth(costs, "ornament '" + ornament->id + "'", problem);
    }
    // The first upgrade within a minute.
    const std::vector<const MetaDataStorageIdleGlobals*> globals = Nodes<MetaDataStorageIdleGlobals>(asset);
    const std::vector<const MetaDataStorageIdleWorld*> worlds = Nodes<MetaDataStorageIdleWorld>(asset);
    const std::vector<const MetaDataStorageIdleProduct*> products = Nodes<MetaDataStorageIdleProduct>(asset);
    const std::vector<const MetaDataStorageIdleProcessingCapacity1*> seats = Nodes<MetaDataStorageIdleProcessingCapacity1>(asset);
    if (globals.size() == 1 && !worlds.empty() && !products.empty() && !seats.empty() && !countries.empty()) {
        const MetaDataStorageIdleWorld& world = *worlds.front();
        const double cycle = globals.front()->cycleTime;
        const double perSecond = products.front()->value * countries.front()->productValMultiplier * world.productValueMultiplier * 2.0 *
                                 (seats.front()->amount + 5) / cycle;
        double cheapest = std::numeric_limits<double>::infinity();
        std::string cheapestName;
        for (const Detail::Table& table : tables) {
            if (table.costs.empty()) continue;
            const double cost = table.costs.front() * world.GetCostMultiplier(table.upgrade) * Detail::FirstStationFactor(asset, table.upgrade);
            if (cost < cheapest) {
                cheapest = cost;
                cheapestName = ToString(table.upgrade);
            }
        }
        if (!(cycle > 0) || !(perSecond > 0)) {
            problem("the starting yield is " + Detail::Number(perSecond) + " a second (cycleTime " + Detail::Number(cycle) + "): nothing is ever affordable");
        } else if (std::isfinite(cheapest)) {
            const double seconds = std::max(0.0, cheapest - world.initialCurrency) / perSecond;
            if (seconds > 60)
                problem("the first upgrade (" + cheapestName + " for " + Detail::Number(cheapest) + ") takes " + Detail::Number(std::ceil(seconds)) +
                        " s at the starting yield of " + Detail::Number(std::round(perSecond * 10000) / 10000) + " a second, more than a minute");
        }
    }

    // Localisation keys the data names.
    if (context.hasKey) {
        std::vector<std::pair<std::string, std::string>> keys;  // key, what names it
        using Kestrune::LocalisationHelper;
        for (const MetaDataStorageIdleTab* tab : Nodes<MetaDataStorageIdleTab>(asset)) keys.emplace_back(tab->NameKey(), "tab '" + tab->id + "'");
        for (const MetaDataStorageIdleOrnament* ornament : Nodes<MetaDataStorageIdleOrnament>(asset))
            keys.emplace_back(LocalisationHelper::FormatLocalisationKey("ornaments", ornament->id), "ornament '" + ornament->id + "'");
        const bool useWorldId = globals.size() == 1 && globals.front()->useWorldId;
        for (std::size_t index = 0; index < worlds.size(); ++index)
            keys.emplace_back(LocalisationHelper::FormatLocalisationKey("worlds", useWorldId ? worlds[index]->id : "world_" + std::to_string(index + 1)),
                              "world " + std::to_string(index));
        const std::size_t zones = Nodes<MetaDataStorageIdleZone>(asset).size();
        for (std::size_t index = 0; index < zones; ++index)
            keys.emplace_back(LocalisationHelper::FormatLocalisationKey("zones", "zone" + std::to_string(index + 1)), "zone " + std::to_string(index));
        for (std::size_t index = 0; index < countries.size(); ++index)
            if (!countries[index]->displayName.empty())
                keys.emplace_back(LocalisationHelper::FormatLocalisationKey("titles", countries[index]->displayName),
                                  "destination " + std::to_string(index));
        for (const MetaDataStorageIdleNotification* notification : Nodes<MetaDataStorageIdleNotification>(asset))
            for (const auto& message : notification->messageList)
                if (!message.key.empty()) keys.emplace_back(message.key, "notification '" + notification->id + "'");
        for (const auto& [key, owner] : keys)
            if (!context.hasKey(key)) problem("no table holds the key '" + key + "' (" + owner + ")");
    }
    return problems;
}

/// The broken pacing rules of one economy asset (see the top of this header); `shown` names it in every line.
inline std::vector<std::string> EconomyPacingProblems(const Kestrune::DataStorageAsset& asset, const std::string& shown) {
    using namespace Template;
    using Detail::Nodes;
    using Detail::Number;
    std::vector<std::string> problems;
    const auto problem = [&](const std::string& text) { problems.push_back(shown + ": " + text); };

    const std::vector<const MetaDataStorageIdleWorld*> worlds = Nodes<MetaDataStorageIdleWorld>(asset);
    const std::vector<const MetaDataStorageIdleLevelUp*> levels = Nodes<MetaDataStorageIdleLevelUp>(asset);
    const auto worldName = [&worlds](std::size_t index) { return "world " + std::to_string(index) + " '" + worlds[index]->world + "'"; };
    const std::int32_t lastLevel = static_cast<std::int32_t>(levels.size()) - 1;
    for (std::size_t index = 0; index < worlds.size(); ++index) {
        const MetaDataStorageIdleWorld& world = *worlds[index];
        if (world.unlockLevel > lastLevel)
            problem(worldName(index) + " unlocks at level " + std::to_string(world.unlockLevel) + ", past the last level " +
                    std::to_string(lastLevel) + " of the level-up table");
        if (index == 0) continue;
        const MetaDataStorageIdleWorld& before = *worlds[index - 1];
        if (!(world.unlockLevel > before.unlockLevel))
            problem(worldName(index) + " unlocks at level " + std::to_string(world.unlockLevel) + ", no later than world " +
                    std::to_string(index - 1) + " (" + std::to_string(before.unlockLevel) + ")");
        if (!(world.cost > before.cost))
            problem(worldName(index) + " costs " + Number(world.cost) + ", no more than world " + std::to_string(index - 1) + " (" +
                    Number(before.cost) + ")");
    }

    for (std::size_t level = 1; level < levels.size(); ++level)
        if (!(levels[level]->xp > levels[level - 1]->xp))
            problem(Engine::TypeOf<MetaDataStorageIdleLevelUp>().Name() + " level " + std::to_string(level) + " needs " +
                    std::to_string(levels[level]->xp) + " xp, no more than level " + std::to_string(level - 1) + " (" +
                    std::to_string(levels[level - 1]->xp) + ")");

    std::size_t dearest = 0;
    for (std::size_t index = 1; index < worlds.size(); ++index)
        if (worlds[index]->cost > worlds[dearest]->cost) dearest = index;
    if (!worlds.empty() && worlds[dearest]->cost > 0)
        for (const Detail::Table& table : Detail::Tables(asset)) {
            if (table.upgrade != IdleUpgrade::Product && table.upgrade != IdleUpgrade::ProcessingCapacity1) continue;
            if (table.costs.empty()) {
                problem(table.type + " has no levels");
            } else if (table.costs.back() < worlds[dearest]->cost) {
                problem(table.type + " ends at level " + std::to_string(table.costs.size() - 1) + " costing " + Number(table.costs.back()) +
                        ", below the price " + Number(worlds[dearest]->cost) + " of " + worldName(dearest) +
                        ": buying stops before the worlds are paid for");
            }
        }
    return problems;
}

} // namespace ContentRules
