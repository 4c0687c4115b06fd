/*
 * Keeps nodes grouped by short class name and converts between the saved entry list and the
 * run-time map. Loading rebuilds the map and a flat list of loaded nodes from the entries; saving
 * rebuilds the entries from the map. Map and entries share the same list objects, so a change
 * inside a list shows in both. Queries read the map, while unloading works from the flat list, so
 * a node taken out of the map after loading is still unloaded.
 */
#include "framework/services/datastorage/DataStorageAsset.h"

#include <algorithm>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/resources/Resources.h"
#include "framework/core/json/SerialiseIncludeAttribute.h"
#include "framework/core/logging/DebugLogging.h"

namespace Kestrune {

namespace {

/// The dictionary's error for a key added twice.
[[noreturn]] void ThrowDuplicateKey(const std::string& key) {
    throw Engine::ArgumentException("An item with the same key has already been added. Key: " + key);
}

} // namespace

// ---- NodeMap ----

std::size_t DataStorageAsset::NodeMap::IndexOf(const std::string& key) const {
    // A linear scan over a vector, which is what preserves insertion order. A missing key gives
    // entries_.size(), the value every caller tests against: with keys A and B, B gives 1 and C
    // gives 2.
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const value_type& entry) { return entry.first == key; });
    return static_cast<std::size_t>(found - entries_.begin());
}

void DataStorageAsset::NodeMap::Add(const std::string& key, std::shared_ptr<NodeList> list) {
    // Checked before the append, so a duplicate leaves the map unchanged.
    if (ContainsKey(key)) ThrowDuplicateKey(key);
    entries_.emplace_back(key, std::move(list));
}

std::shared_ptr<DataStorageAsset::NodeList> DataStorageAsset::NodeMap::Find(const std::string& key) const {
    const std::size_t index = IndexOf(key);
    return index < entries_.size() ? entries_[index].second : nullptr;
}

bool DataStorageAsset::NodeMap::TryGetValue(const std::string& key, std::shared_ptr<NodeList>& list) const {
    const std::size_t index = IndexOf(key);
    // Overwrites the caller's pointer even on a miss. A key stored with a null list also gives
    // null, so only the return value tells the two cases apart.
    list = index < entries_.size() ? entries_[index].second : nullptr;
    return index < entries_.size();
}

bool DataStorageAsset::NodeMap::Remove(const std::string& key) {
    const std::size_t index = IndexOf(key);
    if (index >= entries_.size()) return false;
    // Later pairs shift down and keep their order, but iterators and references to them become
    // invalid.
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

std::shared_ptr<DataStorageAsset::NodeList>& DataStorageAsset::NodeMap::operator[](const std::string& key) {
    const std::size_t index = IndexOf(key);
    if (index < entries_.size()) return entries_[index].second;
    // The append may reallocate, so a reference obtained earlier from this operator must not be
    // kept across it. The new key holds null until the caller assigns a list, which is why walks
    // over the map test for null.
    entries_.emplace_back(key, nullptr);
    return entries_.back().second;
}

std::vector<std::string> DataStorageAsset::NodeMap::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const value_type& entry : entries_) keys.push_back(entry.first);
    return keys;
}

// ---- Entry ----

void DataStorageAsset::Entry::Reflect(Engine::TypeBuilder<Entry>& builder) {
    builder.Constructor<std::string, std::shared_ptr<NodeList>>();
    builder.Field("key", &Entry::key);
    builder.Field("value", &Entry::value);
}

// ---- DataStorageAsset ----

const Engine::Type& DataStorageAsset::BaseNodeType() const { return Engine::TypeOf<DataStorageNode>(); }

std::vector<std::string> DataStorageAsset::NamePrefixList() const { return {"DataStorage"}; }

void DataStorageAsset::OnBeforeSerialise() {
    // Built aside and moved in whole. The list pointers are shared rather than the nodes copied; a
    // map with two nodes under Apple and an empty list under Pear saves just the Apple entry.
    std::vector<Entry> entries;
    for (const auto& [key, list] : nodeMap)
        if (list && !list->empty()) entries.emplace_back(key, list);
    mapEntryList = std::move(entries);
}

void DataStorageAsset::OnAfterDeserialise() {
    // Without this, loading a second time would make Add throw on the keys left from the first
    // load.
    nodeMap.clear();
    originalNodeAssetList = std::make_shared<NodeList>();
    for (const Entry& entry : mapEntryList) {
        // A skipped entry does not claim its key: an empty Apple entry followed by a filled one
        // loads, while two filled ones throw in Add.
        if (!entry.value || entry.value->empty()) continue;
        nodeMap.Add(entry.key, entry.value);
        for (const Engine::Ref<DataStorageNode>& node : *entry.value) {
            DataStorageNode* raw = node.TryGet();
            // Every query relies on these two: a node in the list of another class would be lost to
            // the lookups by class name, and a hole would be a null node in every result.
            if (raw == nullptr) throw Engine::InvalidOperationException("The list of " + entry.key + " holds a null node");
            // The exact run-time class counts, not a base: a node of a class derived from Apple
            // belongs under the derived name. Namespaces play no part in the comparison.
            const std::string& className = raw->GetType().Name();
            if (className != entry.key)
                throw Engine::InvalidOperationException("The list of " + entry.key + " holds a node of " + raw->GetType().FullName() +
                                                        ", which belongs under " + className);
            // This back reference is how a node's OnValidate reaches editorNodeChanged on this
            // asset.
            raw->asset = Engine::Ref<DataStorageAsset>(this);
            originalNodeAssetList->push_back(node);
        }
    }
}

DataStorageAsset::NodeList DataStorageAsset::DataStorage() const {
    NodeList all;
    for (const auto& [key, list] : nodeMap)
        if (list) all.insert(all.end(), list->begin(), list->end());
    return all;
}

void DataStorageAsset::Unload() {
    // Taken out of the member before the loop, so the asset no longer holds the list while its
    // nodes are being unloaded. A second call finds null and goes straight to the asset.
    const std::shared_ptr<NodeList> loaded = std::move(originalNodeAssetList);
    originalNodeAssetList = nullptr;
    if (loaded)
        for (const Engine::Ref<DataStorageNode>& node : *loaded) Engine::Resources::UnloadAsset(node);
    Engine::Resources::UnloadAsset(Engine::Ref<DataStorageAsset>(this));
}

void DataStorageAsset::OnEditorNodeChanged(const Engine::Ref<DataStorageNode>& node) {
    if (editorNodeChanged) editorNodeChanged.Raise(node);
}

void DataStorageAsset::ThrowInvalidCast(const DataStorageNode& node, const Engine::Type& target) {
    throw Engine::InvalidCastException("Unable to cast object of type '" + node.GetType().FullName() + "' to type '" + target.FullName() +
                                       "'.");
}

void DataStorageAsset::Reflect(Engine::TypeBuilder<DataStorageAsset>& builder) {
    builder.StaticField("LogCategory", &DataStorageAsset::LogCategory).ReadOnly().With<DebugLogging::CategoryAttribute>();
    // The map is run-time state rebuilt from the entries, but it is what the JSON form shows.
    builder.Field("nodeMap", &DataStorageAsset::nodeMap).Protected().Stored(false).With<SerialiseIncludeAttribute>();
    builder.Field("dataStorageTypeList", &DataStorageAsset::dataStorageTypeList).Private().Stored();
    // The map is not stored, so this field alone carries the nodes through a save and load.
    builder.Field("mapEntryList", &DataStorageAsset::mapEntryList).Private().Stored();
}

} // namespace Kestrune
