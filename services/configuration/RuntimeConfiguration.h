#pragma once
// The service settings of a build, authored as the data asset at resources
// "configuration/runtimeconfiguration": links, the support address, deep-link scheme parts, banner
// settings of the level-based flavour, the advert and attribution records, the experiment defaults
// and the game settings.
//
// Secrets. The committed asset leaves every key, token and secret empty; GetInstance fills each one
// from its environment variable when that is set and not empty (the value is never logged):
//   AIRPORT_SECRET_FACEBOOK_REFERRER_KEY   facebookReferrerKey
//   AIRPORT_SECRET_SURVEY_KEY              surveyKey
//   AIRPORT_SECRET_TEVS_API_KEY            tevsApiKey
//   AIRPORT_SECRET_MIXPANEL_TOKEN          mixpanelToken
//   AIRPORT_SECRET_TENJIN_API_KEY          tenjinApiKey
//   AIRPORT_SECRET_SINGULAR_API_KEY        singular.apiKey
//   AIRPORT_SECRET_SINGULAR_API_SECRET     singular.apiSecret
//   AIRPORT_SECRET_ADVERTISING_SECRET_ANDROID  advertConfiguration.advertisingSecretAndroid
//   AIRPORT_SECRET_ADVERTISING_SECRET_IOS      advertConfiguration.advertisingSecretIos
//   AIRPORT_SECRET_MEDIATION_SDK_KEY           advertConfiguration.mediationSdkKey

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/enginewrapper/EngineDataObject.h"
#include "services/configuration/AdvertConfiguration.h"
#include "services/configuration/ApplicationIdConfiguration.h"
#include "services/configuration/TemplateExperimentDefaults.h"
#include "template/idle/GameSettingsConfiguration.h"

namespace Template {

/// The runtime configuration asset (see the top of this header).
class RuntimeConfiguration : public Kestrune::EngineWrapper::EngineDataObject {
    ENGINE_REFLECTED(RuntimeConfiguration, Kestrune::EngineWrapper::EngineDataObject)
    static void Reflect(Engine::TypeBuilder<RuntimeConfiguration>& builder);

public:
    enum class ExperimentPhase {
        Alpha, Bravo, Charlie, Delta, Echo, Foxtrot, Golf, Hotel, India, Juliett, Kilo, Lima, Mike,
        November, Oscar, Papa, Quebec, Romeo, Sierra, Tango, Uniform, Victor, Whiskey, XRay, Yankee, Zulu
    };
    enum class BannerPosition { Bottom = 0, Top = 1, Deprecated = 2 };
    enum class BannerVisibility { Always = 0, OnlyInMenu = 1, Never = 2, Deprecated = 3 };
    enum class Orientation { Portrait = 0, Landscape = 1 };
    enum class BannerSetting { Default = 0, Bottom = 1, Top = 2, Disabled = 3 };

    /// The resource path of the asset.
    static inline const std::string RuntimeConfigurationName = "configuration/runtimeconfiguration";

    /// The asset, its secrets filled from the environment; empty when the asset is missing.
    static Engine::Ref<RuntimeConfiguration> GetInstance();

    /// deepLinkSchemePrefix followed by deepLinkIdentifier, lower-cased.
    std::string DeepLinkScheme() const;
    /// Neither deepLinkSchemePrefix nor deepLinkIdentifier is empty.
    bool DeepLinkSchemeValid() const { return !deepLinkSchemePrefix.empty() && !deepLinkIdentifier.empty(); }
    const std::shared_ptr<Template::AdvertConfiguration>& AdvertConfiguration() const { return advertConfiguration; }

    std::string discordUrl;
    std::string facebookUrl;
    std::string instagramUrl;
    std::string twitterUrl;
    std::string supportEmail;
    std::string supportUrl;
    std::string surveyUrl;
    std::string surveyKey;
    /// Hexadecimal key of the install referrer's campaign data.
    std::string facebookReferrerKey;
    ExperimentPhase experimentPhase = ExperimentPhase::Alpha;
    std::string tevsApiKey;
    std::string mixpanelToken = "";
    std::string deepLinkIdentifier = "";
    std::string deepLinkSchemePrefix;
    std::string applicationIdentfierPrefix;
    std::vector<std::string> deepLinkIdentifierWhitelist;
    std::string googleAppId;
    std::string googleLeaderboardId;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    BannerVisibility bannerVisibility = BannerVisibility::Always;
    bool continueBannerSettingSet = false;
    bool launchBannerSettingSet = false;
    Orientation orientation = Orientation::Portrait;
    bool loadEditorSaveGame = false;
    BannerSetting launchBannerSetting = BannerSetting::Default;
    BannerSetting menuBannerSetting = BannerSetting::Default;
    BannerSetting gameBannerSetting = BannerSetting::Default;
    BannerSetting continueBannerSetting = BannerSetting::Default;
    /// Resource path of the logo splash's object template.
    std::string logoSplashArchetype = "LogoSplash/LogoSplash";
    std::string tenjinApiKey;
    std::shared_ptr<Template::AdvertConfiguration> advertConfiguration = std::make_shared<Template::AdvertConfiguration>();
    std::shared_ptr<SingularConfiguration> singular = std::make_shared<SingularConfiguration>();
    std::shared_ptr<TemplateExperimentDefaults> experimentDefaults = std::make_shared<TemplateExperimentDefaults>();
    std::shared_ptr<GameSettingsConfiguration> gameSettings = std::make_shared<GameSettingsConfiguration>();

    /// Fills each secret from its environment variable when that is set and not empty.
    void ApplySecretsFromEnvironment();
};

} // namespace Template
