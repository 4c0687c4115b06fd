/*
 * Describes the build configuration, its helper and the application info to the reflection system
 * and adds them to the registry. The Reflect functions name the fields, while
 * RegisterApplicationTypes lists the types, with the platform enum ahead of the class that has a
 * field of it.
 */
#include "engine/lang/Registry.h"
#include "framework/core/logging/DebugLogging.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/application/ApplicationConfiguration.h"
#include "framework/services/application/ApplicationHelper.h"
#include "framework/services/application/ApplicationInfo.h"

namespace Kestrune {

void Helper::ApplicationConfiguration::Reflect(Engine::TypeBuilder<ApplicationConfiguration>& builder) {
    // The registered names are texts of their own, so renaming a member does not rename its field
    // here.
    builder.Field("CurrentPlatform", &ApplicationConfiguration::CurrentPlatform);
    builder.Field("CurrentPlatformIndex", &ApplicationConfiguration::CurrentPlatformIndex);
    builder.Field("CurrentPlatformName", &ApplicationConfiguration::CurrentPlatformName);
    builder.Field("branch", &ApplicationConfiguration::branch);
    builder.Field("commitHash", &ApplicationConfiguration::commitHash);
}

void ApplicationHelper::Reflect(Engine::TypeBuilder<ApplicationHelper>& builder) {
    // Registered so that unloading unused assets sees the kept configuration as used.
    builder.StaticField("cachedConfiguration", &ApplicationHelper::cachedConfiguration).Private();
}

void ApplicationInfo::Reflect(Engine::TypeBuilder<ApplicationInfo>& builder) {
    DebugLogging::ReflectCategory(builder, "LogCategory", &ApplicationInfo::LogCategory);
}

void RegisterApplicationTypes(Engine::Registry& registry) {
    using Helper::ApplicationConfiguration;
    // The names repeat the enum's declaration, so a new platform has to be added in both places.
    registry.Enum<ApplicationConfiguration::Platform>(ENGINE_ENUM_NAMES(Android, iOS, OSX, Windows, Amazon));
    registry.Class<ApplicationConfiguration>();
    registry.Class<ApplicationHelper>();
    registry.Class<ApplicationInfo>();
}

} // namespace Kestrune
