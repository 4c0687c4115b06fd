/*
 * Reads, writes and queries the list of bundles with their hashes and dependencies. Parse checks a
 * document completely and returns plain records, which SetBundles stores together with an index
 * from name to position. The queries by name go through Find and that index, and give an empty or
 * default result for an unknown name. Write produces the document form that Parse accepts, but
 * checks nothing itself.
 */
#include "engine/resources/bundles/AssetBundleManifest.h"

#include <deque>
#include <unordered_set>

#include "engine/lang/Text.h"
#include "engine/scene/DataFileException.h"
#include "engine/scene/DataFileReader.h"

namespace Engine {

namespace {

// Builds the place named in an error message: index 2 with "hash" gives "bundles[2].hash", and
// with an empty member just "bundles[2]".
std::string At(std::size_t index, std::string_view member) {
    return "bundles[" + Text::ToString(static_cast<std::uint64_t>(index)) + "]" + (member.empty() ? "" : "." + std::string(member));
}

} // namespace

// Works in two passes: the first checks and collects each bundle, the second checks the dependency
// names against all collected names. The first misfit throws, so a caller never gets a partial
// list.
std::vector<AssetBundleManifest::BundleInfo> AssetBundleManifest::Parse(std::string_view json, const std::string& label) {
    const DataDocument document = DataFileReader::Parse(json, label);
    const nlohmann::ordered_json& root = document.json;
    const auto list = root.is_object() ? root.find("bundles") : root.end();
    // The object test is repeated first so that the iterator is compared and dereferenced only
    // when it came from an object.
    if (!root.is_object() || list == root.end() || !list->is_array()) throw DataFileException(label, "bundles", "expected an array");

    std::vector<BundleInfo> bundles;
    std::unordered_set<std::string> names;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::ordered_json& item = (*list)[i];
        if (!item.is_object()) throw DataFileException(label, At(i, ""), "expected an object");
        BundleInfo info;
        const auto name = item.find("name");
        if (name == item.end() || !name->is_string() || name->get<std::string>().empty())
            throw DataFileException(label, At(i, "name"), "expected a name");
        info.name = name->get<std::string>();
        // Names are compared exactly, so two that differ only in case are two bundles.
        if (!names.insert(info.name).second) throw DataFileException(label, At(i, "name"), "the bundle '" + info.name + "' is listed twice");
        const auto hash = item.find("hash");
        // A missing hash, one that is not a string and one that does not parse all end as an empty
        // optional and share one error.
        std::optional<Hash128> parsed = hash != item.end() && hash->is_string() ? Hash128::TryParse(hash->get<std::string>()) : std::nullopt;
        if (!parsed) throw DataFileException(label, At(i, "hash"), "expected 32 hexadecimal digits");
        info.hash = *parsed;
        if (const auto size = item.find("size"); size != item.end()) {
            // A size of -1 or 4096.0 is refused because neither is stored as an unsigned integer.
            // Without the member, the size stays 0.
            if (!size->is_number_unsigned()) throw DataFileException(label, At(i, "size"), "expected a whole number, 0 or more");
            info.size = size->get<std::uint64_t>();
        }
        if (const auto dependencies = item.find("dependencies"); dependencies != item.end()) {
            if (!dependencies->is_array()) throw DataFileException(label, At(i, "dependencies"), "expected an array of bundle names");
            for (const nlohmann::ordered_json& dependency : *dependencies) {
                if (!dependency.is_string()) throw DataFileException(label, At(i, "dependencies"), "expected an array of bundle names");
                info.dependencies.push_back(dependency.get<std::string>());
            }
        }
        bundles.push_back(std::move(info));
    }
    // This waits until all names are known, because a bundle may depend on one listed after it:
    // "characters" can come first and name "shared", which follows.
    for (std::size_t i = 0; i < bundles.size(); ++i)
        for (const std::string& dependency : bundles[i].dependencies)
            if (!names.contains(dependency))
                throw DataFileException(label, At(i, "dependencies"), "the bundle '" + dependency + "' is not listed in the manifest");
    return bundles;
}

std::string AssetBundleManifest::Write(const std::vector<BundleInfo>& bundles) {
    // Made an array explicitly, so that an empty list is written as [] and not as null, which
    // Parse would refuse.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const BundleInfo& info : bundles) {
        nlohmann::ordered_json item;
        // The ordered JSON type keeps the members in the order they are assigned here.
        item["name"] = info.name;
        item["hash"] = info.hash.ToString();
        item["size"] = info.size;
        item["dependencies"] = info.dependencies;
        list.push_back(std::move(item));
    }
    nlohmann::ordered_json root;
    root["bundles"] = std::move(list);
    return root.dump(2);
}

// Replaces the records and rebuilds the index with them; the two must change together, since the
// index holds positions in bundles_. Should a name occur twice, emplace keeps the first position.
void AssetBundleManifest::SetBundles(std::vector<BundleInfo> bundles) {
    bundles_ = std::move(bundles);
    index_.clear();
    for (std::size_t i = 0; i < bundles_.size(); ++i) index_.emplace(bundles_[i].name, i);
}

// The returned pointer leads into bundles_ and is good only until SetBundles runs again.
const AssetBundleManifest::BundleInfo* AssetBundleManifest::Find(std::string_view name) const {
    const auto found = index_.find(std::string(name));
    return found == index_.end() ? nullptr : &bundles_[found->second];
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    names.reserve(bundles_.size());
    for (const BundleInfo& info : bundles_) names.push_back(info.name);
    return names;
}

Hash128 AssetBundleManifest::GetAssetBundleHash(std::string_view assetBundleName) const {
    const BundleInfo* info = Find(assetBundleName);
    return info != nullptr ? info->hash : Hash128();
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view assetBundleName) const {
    const BundleInfo* info = Find(assetBundleName);
    return info != nullptr ? info->dependencies : std::vector<std::string>();
}

// Walks the dependencies with a queue. If A lists B and C, B lists D and A, and C lists D, then A
// adds B and C, B adds D and skips A, and C skips D: the result is B, C, D.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view assetBundleName) const {
    std::vector<std::string> all;
    const BundleInfo* start = Find(assetBundleName);
    if (start == nullptr) return all;
    // The visited set is what makes a cyclic manifest end; the start counts as visited.
    std::unordered_set<std::string> visited{start->name};
    std::deque<const BundleInfo*> pending{start};
    while (!pending.empty()) {
        const BundleInfo* next = pending.front();
        pending.pop_front();
        for (const std::string& dependency : next->dependencies) {
            // Marking a name when it is first met, not when it is taken from the queue, keeps a
            // bundle needed by several others from being added twice.
            if (!visited.insert(dependency).second) continue;
            all.push_back(dependency);
            if (const BundleInfo* info = Find(dependency)) pending.push_back(info);
        }
    }
    return all;
}

} // namespace Engine
