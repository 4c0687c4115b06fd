/*
 * Stores query values in a shared dictionary, so Add also changes the map a caller passed to the
 * constructor.
 */
#include "framework/services/utilities/assetmanagement/AssetMappingQuery.h"

#include "engine/lang/Exception.h"

namespace Kestrune::Utilities::AssetManagement {

void AssetMappingQuery::Add(const std::string& key, const std::string& value) {
    // emplace leaves an existing pair untouched, so a rejected duplicate does not overwrite the
    // first value.
    if (!parameters->emplace(key, value).second)
        throw Engine::ArgumentException("An item with the same key has already been added. Key: " + key);
}

// On a miss the output keeps its old content; FindAllKeys relies on this for its path text.
bool AssetMappingQuery::TryGetValue(const std::string& key, std::string& value) const {
    const auto found = parameters->find(key);
    if (found == parameters->end()) return false;
    value = found->second;
    return true;
}

#ifdef ENABLE_VALIDATION
void AssetMappingQuery::Validate(const std::string& parameter) {
    if (parameter.empty()) throw Engine::InvalidOperationException("Cannot have a null or empty parameter value");
}

// Checks values only, not keys, and throws at the first empty one.
void AssetMappingQuery::Validate() const {
    for (const auto& [key, value] : *parameters) Validate(value);
}
#endif

} // namespace Kestrune::Utilities::AssetManagement
