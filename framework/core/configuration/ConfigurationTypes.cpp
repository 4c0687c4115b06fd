/*
 * Describes the two user configuration attributes to the engine's type builders, with their
 * constructors and public fields, and adds both classes to the registry it is handed.
 */
#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/configuration/UserConfigurationDataAttribute.h"
#include "framework/core/configuration/UserConfigurationDataSetAttribute.h"

namespace Kestrune {

using Configuration::UserConfigurationDataAttribute;
using Configuration::UserConfigurationDataSetAttribute;

void UserConfigurationDataAttribute::Reflect(Engine::TypeBuilder<UserConfigurationDataAttribute>& builder) {
    // Default arguments are not part of a C++ signature, so the priority is listed although C++
    // callers may omit it; this form also uses the key as displayName.
    builder.Constructor<std::string, std::int32_t>();
    builder.Constructor<std::string, std::string, std::int32_t>();
    builder.Field("key", &UserConfigurationDataAttribute::key);
    builder.Field("displayName", &UserConfigurationDataAttribute::displayName);
    builder.Field("displayPriority", &UserConfigurationDataAttribute::displayPriority);
}

void UserConfigurationDataSetAttribute::Reflect(Engine::TypeBuilder<UserConfigurationDataSetAttribute>& builder) {
    builder.Constructor<std::string>();
    // The quoted name is independent of the member pointer, so renaming the member leaves the
    // string unchanged.
    builder.Field("dataSetName", &UserConfigurationDataSetAttribute::dataSetName);
}

void RegisterConfigurationTypes(Engine::Registry& registry) {
    registry.Class<UserConfigurationDataAttribute>();
    registry.Class<UserConfigurationDataSetAttribute>();
}

} // namespace Kestrune
