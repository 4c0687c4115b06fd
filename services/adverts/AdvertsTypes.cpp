/*
 * Registers the advert enums and classes with the engine's registry and turns advert type names
 * into analytics advert types. RegisterAdvertsTypes fills the registry it is handed and keeps no
 * state of its own. ParseAdvertType stands apart from it and serves the revenue reports of the
 * advert platform.
 */
#include "engine/lang/Registry.h"
#include "services/ServicesTypeLists.h"
#include "services/adverts/AdvertAnalytics.h"
#include "services/adverts/AdvertEnums.h"
#include "services/adverts/AdvertManager.h"
#include "services/adverts/TemplateAdvertManager.h"
#include "services/adverts/TrackingRequest.h"
#include "services/adverts/UiDataStorageNodeIdleRandomRewardAdvert.h"
#include "services/adverts/UiIdleRandomRewardAdvertPopulator.h"
#include "services/adverts/UiSelectorPopulatorRandomAdvert.h"
#include "services/analytics/TemplateAnalyticsManager.h"

namespace Kestrune::Analytics {

// Compares the name with the text AdvertTypeName gives for each listed type, so parsing and
// printing share one spelling. The match is exact, including case, and an unknown or empty-handed
// search ends in nullopt, on which the platform's Revenue drops its report.
std::optional<AnalyticsManager::AdvertType> ParseAdvertType(std::string_view name) {
    using Type = AnalyticsManager::AdvertType;
    // A type left out of this list is never recognised, even if AdvertTypeName can print it.
    for (const Type type : {Type::Banner, Type::Interstitial, Type::VideoReward, Type::OfferWall})
        if (name == Template::TemplateAnalyticsManager::AdvertTypeName(type)) return type;
    return std::nullopt;
}

} // namespace Kestrune::Analytics

namespace Template {

void RegisterAdvertsTypes(Engine::Registry& registry) {
    using namespace Kestrune::Utilities::Adverts;
    registry.Enum<AdType>(ENGINE_ENUM_NAMES(Interstitial, OfferWall, VideoReward, Banner));
    registry.Enum<BannerPosition>(ENGINE_ENUM_NAMES(Bottom, Top, BottomLeft, BottomRight, TopLeft, TopRight, Center));
    registry.Enum<AdTestDeviceType>(ENGINE_ENUM_NAMES(AdMob, Facebook));
    registry.Enum<Kestrune::Analytics::Tracking>(ENGINE_ENUM_NAMES(Unknown, Enabled, Disabled));
    registry.Class<AdvertManager>().Abstract();
    registry.Class<TemplateAdvertManager>();
    registry.Class<NotificationAdvertLoaded>();
    // The tracking request overlay and the random reward advert button.
    registry.Class<TrackingRequest>();
    registry.Class<UiDataStorageNodeIdleRandomRewardAdvert>();
    registry.Class<UiIdleRandomRewardAdvertPopulator>();
    registry.Class<UiSelectorPopulatorRandomAdvert>();
}

} // namespace Template
