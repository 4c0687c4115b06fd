#pragma once
// The advert settings of the runtime configuration: the advertising platform's application ids,
// security tokens and advert unit ids per mobile platform, and the player segments that get neither
// banners nor interstitials.

#include <string>
#include <vector>

#include "engine/lang/Reflected.h"

namespace Template {

/// The advert settings of the runtime configuration (see the top of this header).
class AdvertConfiguration : public Engine::Reflected {
    ENGINE_REFLECTED(AdvertConfiguration, Engine::Reflected)
    static void Reflect(Engine::TypeBuilder<AdvertConfiguration>& builder);

public:
    std::string advertisingIdIos;
    std::string advertisingSecretIos;
    std::string bannerIdIos;
    std::string interstitialIdIos;
    std::string rewardedIdIos;
    /// Application id handed to the platform.
    std::string advertisingIdAndroid;
    /// Security token handed to the platform (a secret: see RuntimeConfiguration).
    std::string advertisingSecretAndroid;
    /// Comma-separated advert unit ids per kind.
    std::string bannerIdAndroid;
    std::string interstitialIdAndroid;
    std::string rewardedIdAndroid;
    /// The mediation SDK's key (a secret: see RuntimeConfiguration; empty in the committed asset).
    std::string mediationSdkKey;
    /// Segments without banners and interstitials.
    std::vector<std::string> noInterstitialSegmentList{"uspaying",     "usengaging",    "usday1",        "apacpaying",
                                                       "apacengaging", "tier1paying",   "tier1engaging", "tier1day",
                                                       "tier2paying",  "tier2engaging", "rowpaying",     "rowengaging"};
};

} // namespace Template
