#pragma once
// The build's configuration asset and the application's identity. The configuration is loaded from
// the resources on first use and kept; a failed load is not kept, so the next use tries again, and a
// kept asset that the engine has destroyed is loaded anew. The kept asset is a registered static
// field, so unloading unused assets leaves it alone.

#include <cstdint>
#include <string>

#include "engine/object/Ref.h"
#include "framework/services/application/ApplicationConfiguration.h"
#include "framework/services/paths/ResourcesPath.h"

namespace Engine {
template <typename>
class TypeBuilder;
} // namespace Engine

namespace Kestrune {

/// The build's configuration and identity (static; see the top of this header).
class ApplicationHelper {
public:
    static void Reflect(Engine::TypeBuilder<ApplicationHelper>& builder);

    ApplicationHelper() = delete;

    /// Where the build step writes the configuration; its resource name is "Configuration/AppConfig".
    static inline const ResourcesPath assetResourcesPath{"Resources/Configuration/AppConfig.asset"};
    /// The loaded configuration; empty until first use.
    static inline Engine::Ref<Helper::ApplicationConfiguration> cachedConfiguration;

    /// The kept configuration, loaded when there is none. MissingComponentException
    /// "Failed to load application-configuration '<resource name>'." when the asset cannot be loaded.
    static Engine::Ref<Helper::ApplicationConfiguration> configuration();
    /// The configuration's platform.
    static Helper::ApplicationConfiguration::Platform CurrentPlatform();
    /// The configuration's platform number.
    static int CurrentPlatformIndex();
    /// The configuration's platform name.
    static std::string CurrentPlatformName();
    /// The configuration's branch.
    static std::string CurrentBranch();
    /// The configuration's commit hash.
    static std::string CurrentCommitHash();
    /// The application's package identifier as the engine reports it.
    static std::string BundleIdentifier();
    /// The application's version text as the engine reports it.
    static std::string BundleVersion();
    /// Always NotImplementedException: the build number comes from ApplicationInfo::BuildNumber.
    static std::int64_t BuildNumber();

    /// Test-only: forgets the kept configuration, so the next use loads it again.
    static void ResetForTesting();
};

} // namespace Kestrune
