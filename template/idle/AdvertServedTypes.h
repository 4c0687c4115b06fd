#pragma once
// The enumerations the template's game managers pass with advert displays and to analytics,
// reported by name.

namespace Template {

/// Why an advert was served; numbered from 0 in this order.
enum class AdvertServedReason {
    StartGame, Continue, Skip, ExtraLife, Unpaused, StopGame, Bonus, Store, NextTurn, Upgrade, LifeLost, RecoverLife, Boost, Fever,
    CloseMenu, Opportunity, LevelUp, Offline, Ornament, Skin, Collect, Campaign, Spin, Choice, Reward, Credit, Hint
};
/// How a served advert ended.
enum class AdvertServedStatus { Default, Cancelled, Error };
/// Why no advert was shown. Value 1: adverts are switched off for this player.
enum class AdvertUnavailableReason { None = 0, Disabled = 1, Experiment = 2, Unsupported = 3, Unavailable = 4 };

/// The names of the values, as analytics reports them.
const char* AdvertServedReasonName(AdvertServedReason reason);
const char* AdvertUnavailableReasonName(AdvertUnavailableReason reason);

} // namespace Template
