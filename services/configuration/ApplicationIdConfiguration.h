#pragma once
// Application identifiers of the attribution services, per mobile platform, and the records that add
// each service's own keys.

#include <string>

#include "engine/lang/Reflected.h"

namespace Template {

/// Application identifiers per mobile platform.
class ApplicationIdConfiguration : public Engine::Reflected {
    ENGINE_REFLECTED(ApplicationIdConfiguration, Engine::Reflected)
    static void Reflect(Engine::TypeBuilder<ApplicationIdConfiguration>& builder);

public:
    /// How the Android application id is given.
    enum class AndroidMode { Disabled = 0, Enabled = 1, CustomIdentfier = 2 };

    std::string iosAppId;
    AndroidMode androidMode = AndroidMode::Disabled;
    std::string androidAppId;
};

/// The attribution SDK's key and secret (secrets: see RuntimeConfiguration).
class SingularConfiguration : public ApplicationIdConfiguration {
    ENGINE_REFLECTED(SingularConfiguration, ApplicationIdConfiguration)
    static void Reflect(Engine::TypeBuilder<SingularConfiguration>& builder);

public:
    std::string apiKey;
    std::string apiSecret;
};

/// A second attribution service's developer key (22 letters and digits); no configuration field holds it.
class AppsFlyerConfiguration : public ApplicationIdConfiguration {
    ENGINE_REFLECTED(AppsFlyerConfiguration, ApplicationIdConfiguration)
    static void Reflect(Engine::TypeBuilder<AppsFlyerConfiguration>& builder);

public:
    std::string developerKey;
};

} // namespace Template
