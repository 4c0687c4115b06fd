/*
 * Keeps the JSON members of a type in two linked structures: a vector that holds the writing
 * order, and a hash map from exact name to vector index. AddProperty fills both together and
 * settles name clashes in place. Lookups try the map first and scan the vector only when it
 * misses.
 */
#include "framework/core/json/JsonObjectContract.h"

#include <algorithm>
#include <cctype>

#include "framework/core/json/JsonException.h"

namespace Kestrune::Json {

namespace {
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

void JsonObjectContract::AddProperty(JsonProperty property) {
    auto found = byName_.find(property.propertyName);
    if (found == byName_.end()) {
        // The map stores the index the property is about to get, so this must run before the
        // push_back.
        byName_.emplace(property.propertyName, properties_.size());
        properties_.push_back(std::move(property));
        return;
    }
    JsonProperty& existing = properties_[found->second];
    if (property.ignored) return;
    if (existing.ignored) {
        existing = std::move(property);
        return;
    }
    // Members come nearest class first: a base-class member of the same name is hidden.
    if (existing.DeclaringType().IsSubclassOf(property.DeclaringType())) return;
    throw JsonException("A member with the name '" + property.propertyName + "' already exists on '" +
                        type_->FullName() + "'. Use the SerialiseNameAttribute to specify another name.");
}

// The result points into properties_, so a later AddProperty can leave it dangling.
const JsonProperty* JsonObjectContract::GetClosestMatchProperty(std::string_view name) const {
    if (auto found = byName_.find(std::string(name)); found != byName_.end()) return &properties_[found->second];
    for (const JsonProperty& property : properties_)
        if (EqualsIgnoringCase(property.propertyName, name)) return &property;
    return nullptr;
}

} // namespace Kestrune::Json
