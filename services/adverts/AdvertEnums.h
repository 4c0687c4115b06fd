#pragma once
// The advert services' enumerations.

#include <string>

namespace Kestrune::Utilities::Adverts {

enum class AdType { Interstitial, OfferWall, VideoReward, Banner };
enum class BannerPosition { Bottom, Top, BottomLeft, BottomRight, TopLeft, TopRight, Center };
enum class AdTestDeviceType { AdMob, Facebook };

/// The name of an AdType ("Interstitial", ...).
std::string AdTypeName(AdType type);
/// The name of a BannerPosition ("Bottom", ...).
std::string BannerPositionName(BannerPosition position);

} // namespace Kestrune::Utilities::Adverts

namespace Kestrune::Analytics {

/// Whether the player allows tracking.
enum class Tracking { Unknown, Enabled, Disabled };

} // namespace Kestrune::Analytics
