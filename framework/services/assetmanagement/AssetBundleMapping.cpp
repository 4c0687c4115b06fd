/*
 * Keeps the bundle dictionary and its two stored lists in step. Only the lists are registered as
 * fields, so OnBeforeSerialise must run before a save and OnAfterDeserialise after a load. Map
 * pairs a vector, which fixes the order, with a hash index of positions into it.
 */
#include "framework/services/assetmanagement/AssetBundleMapping.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"

namespace Kestrune::AssetManagement {

// ---- Value ----

void AssetBundleMapping::Value::Reflect(Engine::TypeBuilder<Value>& builder) {
    builder.Constructor<std::string, std::string>();
    builder.Field("bundleName", &Value::bundleName);
    builder.Field("extension", &Value::extension);
}

// ---- Map ----

void AssetBundleMapping::Map::Add(const std::string& key, const Value& value) {
    if (ContainsKey(key)) throw Engine::ArgumentException("An item with the same key has already been added. Key: " + key);
    // The size before the append is the position the new pair will take: the third name added maps
    // to 2. Positions stay valid because entries are only appended, or cleared together with the
    // index.
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, value);
}

bool AssetBundleMapping::Map::TryGetValue(const std::string& key, Value& value) const {
    const auto found = index_.find(key);
    if (found == index_.end()) {
        // A miss overwrites the caller's value too, so nothing from an earlier lookup stays in it.
        value = Value();
        return false;
    }
    value = entries_[found->second].second;
    return true;
}

void AssetBundleMapping::Map::Clear() {
    entries_.clear();
    index_.clear();
}

// ---- AssetBundleMapping ----

AssetBundleMapping::AssetBundleMapping() = default;

void AssetBundleMapping::OnBeforeSerialise() {
    keyList.clear();
    valueList.clear();
    keyList.reserve(assetBundleMapping.Count());
    valueList.reserve(assetBundleMapping.Count());
    for (const auto& [key, value] : assetBundleMapping) {
        keyList.push_back(key);
        valueList.push_back(value);
    }
}

void AssetBundleMapping::OnAfterDeserialise() {
    assetBundleMapping.Clear();
    // The dictionary is already empty here, so a mismatch leaves it empty.
    if (keyList.size() != valueList.size()) throw Engine::InvalidOperationException("Key and value lists do not match length");
    for (std::size_t i = 0; i < keyList.size(); ++i) assetBundleMapping.Add(keyList[i], valueList[i]);
}

void AssetBundleMapping::Reflect(Engine::TypeBuilder<AssetBundleMapping>& builder) {
    builder.Field("keyList", &AssetBundleMapping::keyList).Private().Stored();
    builder.Field("valueList", &AssetBundleMapping::valueList).Private().Stored();
}

} // namespace Kestrune::AssetManagement
