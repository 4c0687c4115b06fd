#pragma once
// The analytics side's view of adverts, as the advert services hand it over: the advert kinds and
// outcomes (ordered differently from AdType, so conversions always go by name) and one impression's
// revenue. The analytics manager takes these records.

#include <optional>
#include <string>
#include <string_view>

namespace Kestrune::Analytics {

/// The analytics side's advert kinds.
enum class AdvertType { Banner, Interstitial, VideoReward, OfferWall };
/// The analytics side's advert outcomes.
enum class AdvertMode { Shown, Failure, Clicked, Reward };

/// The AdvertType of that name, or none.
std::optional<AdvertType> ParseAdvertType(std::string_view name);
/// The name of an AdvertType.
std::string AdvertTypeName(AdvertType type);

/// One advert impression's revenue.
class RevenueData {
public:
    RevenueData(::Kestrune::Analytics::AdvertType advertType, std::string advertPlatform, std::string currency, double revenue)
        : AdvertType(advertType), AdvertPlatform(std::move(advertPlatform)), Currency(std::move(currency)), Revenue(revenue) {}

    ::Kestrune::Analytics::AdvertType AdvertType;
    std::string AdvertPlatform;
    std::string Currency;
    double Revenue;
    std::optional<std::string> NetworkName;
    std::optional<std::string> Type;
    std::optional<std::string> ImpressionId;
    std::optional<std::string> PlacementId;
    std::optional<std::string> PlacementName;
    std::optional<std::string> AdUnitId;
    std::optional<std::string> AdUnitName;
    std::optional<std::string> AdGroupType;
    std::optional<std::string> AdGroupId;
    std::optional<std::string> AdGroupName;
    std::optional<std::string> AdGroupPriority;
    std::optional<std::string> Precision;
};

} // namespace Kestrune::Analytics
