/*
 * Turns the authored economy nodes into tables that answer questions about an upgrade and a level.
 * Build runs first: it sends one node class after another through AddUpgrade, where a node's
 * position among its class becomes its level, then collects the per-level values and the factors
 * of the airport's nodes. The maps are keyed by the address of a pair owned by tupleMap, so
 * filling and reading both go through GetUpgradeTuple to arrive at the same pointer. Cost, Display
 * and GetMaximumUpgradeLevel throw when nothing was stored, while DisplayName, Rate and Capacity
 * answer with an empty optional.
 */
#include "template/idle/economy/IdleUpgradeTables.h"

#include <string_view>
#include <type_traits>

#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "engine/lang/Text.h"
#include "engine/lang/Type.h"
#include "engine/lang/Value.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "template/idle/economy/MetaDataStorageIdleUpgrade.h"
#include "template/idle/economy/MetaDataStorageNodeIdle.h"

namespace Template {

namespace {

// Formats a key for the exception texts, so InputRate at level 3 reads "(InputRate, 3)" if
// ToString gives the enumerator's name.
std::string KeyText(IdleUpgrade upgrade, std::int32_t level) { return "(" + ToString(upgrade) + ", " + Engine::Text::ToString(level) + ")"; }

/// Adds a key that must not be present yet, as a dictionary's Add does.
template <typename Map, typename V>
void AddNew(Map& map, IdleUpgradeTables::TupleKey key, V value) {
    // On a repeated key emplace leaves the stored value as it was, so the throw reports the clash
    // without overwriting the first entry.
    if (!map.emplace(key, std::move(value)).second)
        throw Engine::ArgumentException("An item with the same key has already been added. Key: " + KeyText(key->first, key->second));
}

template <typename T>
std::vector<const T*> NodesOf(const Kestrune::DataStorageAsset& data) {
    // The pointers are borrowed from the data's nodes and must not outlive them. The cast also
    // accepts classes derived from T, and an empty reference yields null and is skipped, so it
    // takes up no level.
    std::vector<const T*> nodes;
    for (const Engine::Ref<Kestrune::DataStorageNode>& node : data.DataStorage())
        if (const T* typed = dynamic_cast<const T*>(node.TryGet())) nodes.push_back(typed);
    return nodes;
}

/// The airport's nodes of one class (or derived), in authored order, found by the class's name.
std::vector<Engine::Ref<MetaDataStorageNodeIdle>> NodesNamed(const Kestrune::DataStorageAsset& data, std::string_view className) {
    std::vector<Engine::Ref<MetaDataStorageNodeIdle>> nodes;
    for (const Engine::Ref<Kestrune::DataStorageNode>& node : data.DataStorage()) {
        auto* idle = dynamic_cast<MetaDataStorageNodeIdle*>(node.TryGet());
        if (idle == nullptr) continue;
        // Walks from the node's own class up through its bases, so a node of a derived class is
        // found under its base's name too. The break ends the walk at the first match.
        for (const Engine::Type* type = &idle->GetType(); type != nullptr; type = type->BaseType())
            if (type->FullName() == className) {
                nodes.emplace_back(idle);
                break;
            }
    }
    return nodes;
}

/// A 64-bit float field of an airport node, by name.
double Field(const Engine::Ref<MetaDataStorageNodeIdle>& node, const std::string& name) {
    const MetaDataStorageNodeIdle* raw = node.Get();
    // The lookup is by registered name at run time, so a renamed field shows up here as an
    // exception and not as a build error.
    const Engine::Member* member = raw->GetType().FindMember(name);
    if (member == nullptr)
        throw Engine::InvalidOperationException("The node " + raw->GetType().FullName() + " has no field " + name);
    return member->Get(static_cast<const Engine::Reflected*>(raw)).As<double>();
}

// Keeps the order of the nodes, so entry i of the result belongs to node i. With no nodes the name
// is never looked up, and a missing field goes unnoticed.
std::vector<double> Fields(const std::vector<Engine::Ref<MetaDataStorageNodeIdle>>& nodes, const std::string& name) {
    std::vector<double> values;
    values.reserve(nodes.size());
    for (const auto& node : nodes) values.push_back(Field(node, name));
    return values;
}

} // namespace

IdleUpgradeTables::TupleKey IdleUpgradeTables::GetUpgradeTuple(IdleUpgrade upgrade, std::int32_t level) const {
    // Indexing creates the missing map entries with a null slot, which is filled once. The pair
    // lives on the heap, so its address stays valid as a key while the maps grow. Because tupleMap
    // is mutable, even a const lookup can insert here, also for a level that has no node.
    std::unique_ptr<UpgradeTuple>& slot = tupleMap[upgrade][level];
    if (!slot) slot = std::make_unique<UpgradeTuple>(upgrade, level);
    return slot.get();
}

template <typename T>
void IdleUpgradeTables::AddUpgrade(const Kestrune::DataStorageAsset& data, IdleUpgrade upgrade) {
    // The index in this list is the level: three nodes give levels 0, 1 and 2 and a maximum of 2.
    // Reordering the authored nodes therefore renumbers the levels.
    const std::vector<const T*> nodes = NodesOf<T>(data);
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        const T& node = *nodes[index];
        const TupleKey pair = GetUpgradeTuple(upgrade, static_cast<std::int32_t>(index));
        AddNew(upgradeCostMap, pair, node.cost);
        AddNew(upgradeLevelDisplayMap, pair, node.display);
        // An empty name is left out of the map, which is what makes DisplayName answer none for
        // it.
        if (!node.displayName.empty()) AddNew(upgradeLevelDisplayNameMap, pair, node.displayName);
        // The base class test is made at compile time, since multiplier and amount need not exist
        // in the other node classes. Plain assignment is enough here because the cost add above
        // has already refused a repeated key.
        if constexpr (std::is_base_of_v<MetaDataStorageIdleRate, T>) rateMap[pair] = node.multiplier;
        if constexpr (std::is_base_of_v<MetaDataStorageIdleCapacity, T>) capacityMap[pair] = node.amount;
    }
    // The count is made signed before 1 is subtracted, so no nodes gives 0 - 1 = -1 instead of a
    // huge unsigned number. This add also refuses a repeated upgrade that has no nodes and so
    // never reached AddNew.
    if (!maximumUpgradeLevelMap.emplace(upgrade, static_cast<std::int32_t>(nodes.size()) - 1).second)
        throw Engine::ArgumentException("An item with the same key has already been added. Key: " + ToString(upgrade));
}

void IdleUpgradeTables::Build(const Kestrune::DataStorageAsset& data) {
    using U = IdleUpgrade;
    // After a completed build, a further call throws within this first AddUpgrade, before the
    // lists further down are touched.
    AddUpgrade<MetaDataStorageIdleInputCapacity1>(data, U::InputCapacity1);
    AddUpgrade<MetaDataStorageIdleInputCapacity2>(data, U::InputCapacity2);
    AddUpgrade<MetaDataStorageIdleInputRate>(data, U::InputRate);
    AddUpgrade<MetaDataStorageIdleOutputCapacity1>(data, U::OutputCapacity1);
    AddUpgrade<MetaDataStorageIdleOutputCapacity2>(data, U::OutputCapacity2);
    AddUpgrade<MetaDataStorageIdleOutputRate>(data, U::OutputRate);
    AddUpgrade<MetaDataStorageIdleProcessingCapacity1>(data, U::ProcessingCapacity1);
    AddUpgrade<MetaDataStorageIdleProcessingCapacity2>(data, U::ProcessingCapacity2);
    AddUpgrade<MetaDataStorageIdleProcessingRate>(data, U::ProcessingRate);
    AddUpgrade<MetaDataStorageIdleProduct>(data, U::Product);
    AddUpgrade<MetaDataStorageIdleDeliveryCapacity1>(data, U::DeliveryCapacity1);
    AddUpgrade<MetaDataStorageIdleDeliveryCapacity2>(data, U::DeliveryCapacity2);
    AddUpgrade<MetaDataStorageIdleDeliveryRate>(data, U::DeliveryRate);
    AddUpgrade<MetaDataStorageIdleDelivery2Capacity1>(data, U::Delivery2Capacity1);
    AddUpgrade<MetaDataStorageIdleDelivery2Rate>(data, U::Delivery2Rate);
    AddUpgrade<MetaDataStorageIdleProductBus>(data, U::ProductBus);

    // The two value lists grow by push_back and so are emptied first; the other lists are replaced
    // whole by assignment. The nodes come in the same order as in AddUpgrade, so entry n belongs
    // to level n of Product.
    productValueList.clear();
    for (const MetaDataStorageIdleProduct* node : NodesOf<MetaDataStorageIdleProduct>(data)) productValueList.push_back(node->value);
    const auto countries = NodesNamed(data, "CountriesData");
    // The three lists come from one node list and share its index: entry 2 in each describes the
    // same destination.
    productValMultiplier = Fields(countries, "productValMultiplier");
    productInitialCost = Fields(countries, "initialCost");
    productCostMultiplier = Fields(countries, "costMultiplier");
    const auto planes = NodesNamed(data, "PlanesData");
    // The string must match the name the node's class registers, letter for letter, or Field
    // throws as soon as there is a plane.
    prossCapCostMultiplier = Fields(planes, "productCapCostMulitplier");
    processCapInitialCost = Fields(planes, "initialCost");
    // The station nodes are kept beside their factors, so one station index serves both.
    inputZones = NodesNamed(data, "InputZone");
    inputRateCostMultiplier = Fields(inputZones, "inputCostMultiplier");
    inputCapCostMultiplier = Fields(inputZones, "inputCapCostMultiplier");
    outputZones = NodesNamed(data, "OutputZones");
    outputRateCostMultiplier = Fields(outputZones, "outputCostMultiplier");
    outputCapCostMultiplier = Fields(outputZones, "outputCapCostMultiplier");
    busProductValueList.clear();
    for (const MetaDataStorageIdleProductBus* node : NodesOf<MetaDataStorageIdleProductBus>(data)) busProductValueList.push_back(node->value);
    busZones = NodesNamed(data, "BusZone");
    busProductValMultiplier = Fields(busZones, "productValueMultiplier");
    busDeliveryCapCostMultiplier = Fields(busZones, "capacityCostMultiplier");
    busDeliveryRateCostMultiplier = Fields(busZones, "deliveryRateCostMultiplier");
}

std::int32_t IdleUpgradeTables::GetMaximumUpgradeLevel(IdleUpgrade upgrade) const {
    // An upgrade built without nodes is found with -1, so callers have to expect a negative
    // maximum as well as the exception.
    const auto found = maximumUpgradeLevelMap.find(upgrade);
    if (found == maximumUpgradeLevelMap.end())
        throw Engine::KeyNotFoundException("The given key '" + ToString(upgrade) + "' was not present in the dictionary.");
    return found->second;
}

double IdleUpgradeTables::GetInitialCost(std::int32_t country) const {
    // With three destinations, 0 to 2 pass and 3 throws; before Build the list is empty and any
    // index throws.
    if (country < 0 || static_cast<std::size_t>(country) >= productInitialCost.size())
        throw Engine::ArgumentOutOfRangeException("country", "Index was out of range. Must be non-negative and less than the size of the collection.");
    return productInitialCost[static_cast<std::size_t>(country)];
}

// The number of arguments picks the price list: GetInitialCost(2) is the price of destination 2,
// GetInitialCost(2, 0) that of plane 0.
double IdleUpgradeTables::GetInitialCost(std::int32_t, std::int32_t plane) const {
    if (plane < 0 || static_cast<std::size_t>(plane) >= processCapInitialCost.size())
        throw Engine::ArgumentOutOfRangeException("plane", "Index was out of range. Must be non-negative and less than the size of the collection.");
    return processCapInitialCost[static_cast<std::size_t>(plane)];
}

double IdleUpgradeTables::Cost(IdleUpgrade upgrade, std::int32_t level) const {
    // A level without a node still gets a pair in tupleMap, but its address is in no cost entry,
    // so the search fails and throws.
    const auto found = upgradeCostMap.find(GetUpgradeTuple(upgrade, level));
    if (found == upgradeCostMap.end())
        throw Engine::KeyNotFoundException("The given key '" + KeyText(upgrade, level) + "' was not present in the dictionary.");
    return found->second;
}

double IdleUpgradeTables::Display(IdleUpgrade upgrade, std::int32_t level) const {
    // AddUpgrade stores the cost and the display number together, so both getters know the same
    // levels.
    const auto found = upgradeLevelDisplayMap.find(GetUpgradeTuple(upgrade, level));
    if (found == upgradeLevelDisplayMap.end())
        throw Engine::KeyNotFoundException("The given key '" + KeyText(upgrade, level) + "' was not present in the dictionary.");
    return found->second;
}

std::optional<std::string> IdleUpgradeTables::DisplayName(IdleUpgrade upgrade, std::int32_t level) const {
    const auto found = upgradeLevelDisplayNameMap.find(GetUpgradeTuple(upgrade, level));
    if (found == upgradeLevelDisplayNameMap.end()) return std::nullopt;
    return found->second;
}

std::optional<double> IdleUpgradeTables::Rate(IdleUpgrade upgrade, std::int32_t level) const {
    // A stored multiplier of 0 comes back as 0, distinct from none, so callers should test the
    // optional and not its value.
    const auto found = rateMap.find(GetUpgradeTuple(upgrade, level));
    if (found == rateMap.end()) return std::nullopt;
    return found->second;
}

std::optional<std::int32_t> IdleUpgradeTables::Capacity(IdleUpgrade upgrade, std::int32_t level) const {
    // None covers both an upgrade whose nodes are not capacity nodes and a level past the last
    // one.
    const auto found = capacityMap.find(GetUpgradeTuple(upgrade, level));
    if (found == capacityMap.end()) return std::nullopt;
    return found->second;
}

} // namespace Template
