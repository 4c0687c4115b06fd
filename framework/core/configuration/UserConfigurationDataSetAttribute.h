#pragma once

#include <string>
#include <utility>

#include "engine/lang/Attribute.h"

namespace Kestrune::Configuration {

/// Names the set of user configuration data that a class's values belong to.
class UserConfigurationDataSetAttribute : public Engine::Attribute {
    ENGINE_REFLECTED(UserConfigurationDataSetAttribute, Engine::Attribute)
    static void Reflect(::Engine::TypeBuilder<UserConfigurationDataSetAttribute>& builder);

public:
    explicit UserConfigurationDataSetAttribute(std::string name) : dataSetName(std::move(name)) {}

    std::string dataSetName;
};

} // namespace Kestrune::Configuration
