#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/lang/Reflected.h"

namespace Kestrune::Utilities::AssetManagement {

/// The parameter values of an asset-mapping query, by parameter name. Keys and values are compared
/// exactly against the mapping's lower-case names, so callers pass lower-case text.
class AssetMappingQuery : public Engine::Reflected {
    ENGINE_REFLECTED(AssetMappingQuery, Engine::Reflected)

public:
    using Parameters = std::unordered_map<std::string, std::string>;

    /// An empty query.
    AssetMappingQuery() : parameters(std::make_shared<Parameters>()) {}
    /// A query over the given dictionary, which is kept, not copied.
    explicit AssetMappingQuery(std::shared_ptr<Parameters> values) : parameters(std::move(values)) {
        if (!parameters) parameters = std::make_shared<Parameters>();
    }

    /// Adds a pair; ArgumentException for a key already present.
    void Add(const std::string& key, const std::string& value);
    bool TryGetValue(const std::string& key, std::string& value) const;

#ifdef ENABLE_VALIDATION
    /// InvalidOperationException ("Cannot have a null or empty parameter value") for an empty value.
    static void Validate(const std::string& parameter);
    void Validate() const;
#endif

    std::shared_ptr<Parameters> parameters;
};

} // namespace Kestrune::Utilities::AssetManagement
