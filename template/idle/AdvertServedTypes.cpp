/*
 * Turns advert enumeration values into their reported names by using each value as an index into a
 * table kept in the enum's order.
 */
#include "template/idle/AdvertServedTypes.h"

#include <iterator>

namespace Template {

const char* AdvertServedReasonName(AdvertServedReason reason) {
    static const char* const names[] = {"StartGame", "Continue",    "Skip",  "ExtraLife", "Unpaused",    "StopGame", "Bonus",
                                        "Store",     "NextTurn",    "Upgrade", "LifeLost", "RecoverLife", "Boost",   "Fever",
                                        "CloseMenu", "Opportunity", "LevelUp", "Offline",  "Ornament",    "Skin",    "Collect",
                                        "Campaign",  "Spin",        "Choice",  "Reward",   "Credit",      "Hint"};
    // The cast to an unsigned type turns a negative value into a huge index, so one size test
    // covers both ends: Hint is 26, the last of 27 names, and 27 or -1 gives an empty text.
    const auto index = static_cast<std::size_t>(reason);
    return index < std::size(names) ? names[index] : "";
}

const char* AdvertUnavailableReasonName(AdvertUnavailableReason reason) {
    static const char* const names[] = {"None", "Disabled", "Experiment", "Unsupported", "Unavailable"};
    const auto index = static_cast<std::size_t>(reason);
    return index < std::size(names) ? names[index] : "";
}

} // namespace Template
