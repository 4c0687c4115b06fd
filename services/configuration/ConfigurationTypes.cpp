/*
 * Ties the members of the configuration records to text names and lists the records and their
 * enums in the type registry. Every Reflect method pairs names with pointers to members, and
 * RegisterConfigurationTypes enters the classes they belong to. A new setting therefore needs a
 * Field line beside its declaration and, when it brings a new type, an entry in
 * RegisterConfigurationTypes too. The secrets are listed like the other fields;
 * RuntimeConfiguration::ApplySecretsFromEnvironment writes over them once the asset is loaded.
 */
#include <array>

#include "engine/lang/Registry.h"
#include "services/ServicesTypeLists.h"
#include "services/configuration/AdvertConfiguration.h"
#include "services/configuration/ApplicationIdConfiguration.h"
#include "services/configuration/GameExperimentDefaults.h"
#include "services/configuration/RuntimeConfiguration.h"
#include "services/configuration/TemplateExperimentDefaults.h"

namespace Template {

// The three fields shared by the attribution records. The classes derived from this one name it as
// their base in ENGINE_REFLECTED and list only what they add.
void ApplicationIdConfiguration::Reflect(Engine::TypeBuilder<ApplicationIdConfiguration>& builder) {
    builder.Field("iosAppId", &ApplicationIdConfiguration::iosAppId);
    builder.Field("androidMode", &ApplicationIdConfiguration::androidMode);
    builder.Field("androidAppId", &ApplicationIdConfiguration::androidAppId);
}

// Adds two fields to the three inherited from ApplicationIdConfiguration. A value authored under
// either name stands only while its environment variable is unset or empty.
void SingularConfiguration::Reflect(Engine::TypeBuilder<SingularConfiguration>& builder) {
    builder.Field("apiKey", &SingularConfiguration::apiKey);
    builder.Field("apiSecret", &SingularConfiguration::apiSecret);
}

void AppsFlyerConfiguration::Reflect(Engine::TypeBuilder<AppsFlyerConfiguration>& builder) {
    builder.Field("developerKey", &AppsFlyerConfiguration::developerKey);
}

// The iOS and Android values are separate fields side by side; no choice of platform is made here.
// Of the twelve fields, the two advertising secrets and mediationSdkKey can be replaced from the
// environment.
void AdvertConfiguration::Reflect(Engine::TypeBuilder<AdvertConfiguration>& builder) {
    builder.Field("advertisingIdIos", &AdvertConfiguration::advertisingIdIos);
    builder.Field("advertisingSecretIos", &AdvertConfiguration::advertisingSecretIos);
    builder.Field("bannerIdIos", &AdvertConfiguration::bannerIdIos);
    builder.Field("interstitialIdIos", &AdvertConfiguration::interstitialIdIos);
    builder.Field("rewardedIdIos", &AdvertConfiguration::rewardedIdIos);
    builder.Field("advertisingIdAndroid", &AdvertConfiguration::advertisingIdAndroid);
    builder.Field("advertisingSecretAndroid", &AdvertConfiguration::advertisingSecretAndroid);
    builder.Field("bannerIdAndroid", &AdvertConfiguration::bannerIdAndroid);
    builder.Field("interstitialIdAndroid", &AdvertConfiguration::interstitialIdAndroid);
    builder.Field("rewardedIdAndroid", &AdvertConfiguration::rewardedIdAndroid);
    builder.Field("mediationSdkKey", &AdvertConfiguration::mediationSdkKey);
    // The one field here that does not start empty: a new record already holds twelve segment
    // names, and so does the one ApplySecretsFromEnvironment makes when advertConfiguration is
    // missing.
    builder.Field("noInterstitialSegmentList", &AdvertConfiguration::noInterstitialSegmentList);
}

// These four patterns are the starting values of the variables no_inter_seg, no_bann_seg,
// no_rvs_seg and byp_rvs_seg, in that order; see BaseTemplateExperimentManager::CreateVariables.
void TemplateExperimentDefaults::SegmentDefaults::Reflect(Engine::TypeBuilder<SegmentDefaults>& builder) {
    builder.Field("interstitialsDisabledSegment", &SegmentDefaults::interstitialsDisabledSegment);
    builder.Field("bannersDisabledSegment", &SegmentDefaults::bannersDisabledSegment);
    builder.Field("rewardedVideosDisabledSegment", &SegmentDefaults::rewardedVideosDisabledSegment);
    builder.Field("rewardedVideosBypassedSegment", &SegmentDefaults::rewardedVideosBypassedSegment);
}

void TemplateExperimentDefaults::Reflect(Engine::TypeBuilder<TemplateExperimentDefaults>& builder) {
    builder.Field("advertsDisabled", &TemplateExperimentDefaults::advertsDisabled);
    builder.Field("bannersEnabled", &TemplateExperimentDefaults::bannersEnabled);
    builder.Field("interstitialsEnabled", &TemplateExperimentDefaults::interstitialsEnabled);
    builder.Field("rewardedVideosEnabled", &TemplateExperimentDefaults::rewardedVideosEnabled);
    builder.Field("bypassRewardedVideos", &TemplateExperimentDefaults::bypassRewardedVideos);
    builder.Field("advertInterval", &TemplateExperimentDefaults::advertInterval);
    builder.Field("advertBlockTime", &TemplateExperimentDefaults::advertBlockTime);
    builder.Field("firstSessionAdvertBlockTime", &TemplateExperimentDefaults::firstSessionAdvertBlockTime);
    // From here on the fields are records held by shared pointer. CreateVariables accepts an empty
    // segmentDefaults and uses blank patterns in its place.
    builder.Field("templateDefaults", &TemplateExperimentDefaults::templateDefaults);
    builder.Field("idleTemplateDefaults", &TemplateExperimentDefaults::idleTemplateDefaults);
    builder.Field("segmentDefaults", &TemplateExperimentDefaults::segmentDefaults);
    builder.Field("gameDefaults", &TemplateExperimentDefaults::gameDefaults);
}

// The fields stand in the order of their declarations in the class, so comparing the two lists
// shows a missed one.
void RuntimeConfiguration::Reflect(Engine::TypeBuilder<RuntimeConfiguration>& builder) {
    using C = RuntimeConfiguration;
    builder.Field("discordUrl", &C::discordUrl);
    builder.Field("facebookUrl", &C::facebookUrl);
    builder.Field("instagramUrl", &C::instagramUrl);
    builder.Field("twitterUrl", &C::twitterUrl);
    builder.Field("supportEmail", &C::supportEmail);
    builder.Field("supportUrl", &C::supportUrl);
    builder.Field("surveyUrl", &C::surveyUrl);
    builder.Field("surveyKey", &C::surveyKey);
    builder.Field("facebookReferrerKey", &C::facebookReferrerKey);
    builder.Field("experimentPhase", &C::experimentPhase);
    builder.Field("tevsApiKey", &C::tevsApiKey);
    builder.Field("mixpanelToken", &C::mixpanelToken);
    builder.Field("deepLinkIdentifier", &C::deepLinkIdentifier);
    builder.Field("deepLinkSchemePrefix", &C::deepLinkSchemePrefix);
    builder.Field("applicationIdentfierPrefix", &C::applicationIdentfierPrefix);
    builder.Field("deepLinkIdentifierWhitelist", &C::deepLinkIdentifierWhitelist);
    builder.Field("googleAppId", &C::googleAppId);
    builder.Field("googleLeaderboardId", &C::googleLeaderboardId);
    builder.Field("bannerPosition", &C::bannerPosition);
    builder.Field("bannerVisibility", &C::bannerVisibility);
    builder.Field("continueBannerSettingSet", &C::continueBannerSettingSet);
    builder.Field("launchBannerSettingSet", &C::launchBannerSettingSet);
    builder.Field("orientation", &C::orientation);
    builder.Field("loadEditorSaveGame", &C::loadEditorSaveGame);
    builder.Field("launchBannerSetting", &C::launchBannerSetting);
    builder.Field("menuBannerSetting", &C::menuBannerSetting);
    builder.Field("gameBannerSetting", &C::gameBannerSetting);
    builder.Field("continueBannerSetting", &C::continueBannerSetting);
    builder.Field("logoSplashArchetype", &C::logoSplashArchetype);
    builder.Field("tenjinApiKey", &C::tenjinApiKey);
    // When this field or singular is empty, ApplySecretsFromEnvironment makes a new record before
    // it writes the secrets.
    builder.Field("advertConfiguration", &C::advertConfiguration);
    builder.Field("singular", &C::singular);
    // Has to be present when the experiment manager starts:
    // BaseTemplateExperimentManager::Initialise throws without it.
    builder.Field("experimentDefaults", &C::experimentDefaults);
    builder.Field("gameSettings", &C::gameSettings);
}

// Each type listed here stands before those listed here that use it: AndroidMode before
// ApplicationIdConfiguration, that class before the two derived from it, SegmentDefaults before
// TemplateExperimentDefaults, and RuntimeConfiguration last.
void RegisterConfigurationTypes(Engine::Registry& registry) {
    // Enumerator names are listed by hand in the order of their values, here 0, 1 and 2. A new
    // enumerator has to be added in this function as well as in its enum.
    registry.Enum<ApplicationIdConfiguration::AndroidMode>(ENGINE_ENUM_NAMES(Disabled, Enabled, CustomIdentfier));
    registry.Class<ApplicationIdConfiguration>();
    registry.Class<SingularConfiguration>();
    registry.Class<AppsFlyerConfiguration>();
    registry.Class<AdvertConfiguration>();
    registry.Class<GameExperimentDefaults>();
    registry.Class<TemplateExperimentDefaults::SegmentDefaults>();
    registry.Class<TemplateExperimentDefaults>();
    // Twenty-six names are more than ENGINE_ENUM_NAMES takes at once, so the list is built in two runs.
    registry.Enum<RuntimeConfiguration::ExperimentPhase>(Engine::EnumNames{[](auto tag) {
        using EnumType = typename decltype(tag)::Type;
        // No comma stands between the two runs, so the macro entries have to bring their own. The
        // thirteen names from Alpha to Mike and the thirteen from November to Zulu form one braced
        // list, from which std::array deduces its length of 26.
        return std::array{
            ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_ENUM_ENTRY, Alpha, Bravo, Charlie, Delta, Echo, Foxtrot, Golf, Hotel, India, Juliett,
                                   Kilo, Lima, Mike)
                ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_ENUM_ENTRY, November, Oscar, Papa, Quebec, Romeo, Sierra, Tango, Uniform, Victor,
                                       Whiskey, XRay, Yankee, Zulu)};
    }});
    registry.Enum<RuntimeConfiguration::BannerPosition>(ENGINE_ENUM_NAMES(Bottom, Top, Deprecated));
    registry.Enum<RuntimeConfiguration::BannerVisibility>(ENGINE_ENUM_NAMES(Always, OnlyInMenu, Never, Deprecated));
    registry.Enum<RuntimeConfiguration::Orientation>(ENGINE_ENUM_NAMES(Portrait, Landscape));
    // Bottom is 1 and Top is 2 here, but 0 and 1 in BannerPosition. A plain cast between the two
    // enums would turn BannerPosition::Top into BannerSetting::Bottom.
    registry.Enum<RuntimeConfiguration::BannerSetting>(ENGINE_ENUM_NAMES(Default, Bottom, Top, Disabled));
    registry.Class<RuntimeConfiguration>();
}

} // namespace Template
