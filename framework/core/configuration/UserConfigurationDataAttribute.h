#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/lang/Attribute.h"

namespace Kestrune::Configuration {

/// A value that belongs to the user configuration data, under a key and a display name.
class UserConfigurationDataAttribute : public Engine::Attribute {
    ENGINE_REFLECTED(UserConfigurationDataAttribute, Engine::Attribute)
    static void Reflect(::Engine::TypeBuilder<UserConfigurationDataAttribute>& builder);

public:
    /// The display name is the key.
    explicit UserConfigurationDataAttribute(std::string dataKey, std::int32_t priority = 0)
        : key(dataKey), displayName(std::move(dataKey)), displayPriority(priority) {}
    UserConfigurationDataAttribute(std::string dataKey, std::string name, std::int32_t priority = 0)
        : key(std::move(dataKey)), displayName(std::move(name)), displayPriority(priority) {}

    std::string key;
    std::string displayName;
    std::int32_t displayPriority = 0;
};

} // namespace Kestrune::Configuration
