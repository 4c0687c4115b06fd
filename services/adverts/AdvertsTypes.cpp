#include "engine/lang/Registry.h"
#include "services/ServicesTypeLists.h"
#include "services/adverts/AdvertAnalytics.h"
#include "services/adverts/AdvertEnums.h"
#include "services/adverts/AdvertManager.h"
#include "services/adverts/TemplateAdvertManager.h"

namespace Kestrune::Analytics {

std::optional<AdvertType> ParseAdvertType(std::string_view name) {
    if (name == "Banner") return AdvertType::Banner;
    if (name == "Interstitial") return AdvertType::Interstitial;
    if (name == "VideoReward") return AdvertType::VideoReward;
    if (name == "OfferWall") return AdvertType::OfferWall;
    return std::nullopt;
}

std::string AdvertTypeName(AdvertType type) {
    switch (type) {
    case AdvertType::Banner: return "Banner";
    case AdvertType::Interstitial: return "Interstitial";
    case AdvertType::VideoReward: return "VideoReward";
    case AdvertType::OfferWall: return "OfferWall";
    }
    return std::to_string(static_cast<int>(type));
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
}

} // namespace Template
