#pragma once

#include <string_view>
#include <unordered_map>
#include <string>
#include <vector>

#include "framework/core/json/JsonProperty.h"

namespace Kestrune::Json {

/// The members of one class or struct as JSON sees them, in writing order.
class JsonObjectContract {
public:
    explicit JsonObjectContract(const Engine::Type& type) : type_(&type) {}

    const Engine::Type& UnderlyingType() const { return *type_; }
    const std::vector<JsonProperty>& Properties() const { return properties_; }

    /// Adds a property. A second one of the same JSON name replaces an ignored first one, is dropped
    /// when it is ignored itself or declared by a base class of the first one's class (a hidden
    /// member), and otherwise throws JsonException.
    void AddProperty(JsonProperty property);
    /// The property of that JSON name, else the first one whose name matches ignoring case, else null.
    const JsonProperty* GetClosestMatchProperty(std::string_view name) const;

private:
    const Engine::Type* type_;
    std::vector<JsonProperty> properties_;
    std::unordered_map<std::string, std::size_t> byName_;
};

} // namespace Kestrune::Json
