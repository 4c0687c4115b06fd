#include "services/social/SocialManager.h"

#include <cstddef>
#include <exception>
#include <utility>

namespace Template {

namespace {

/// Calls `update` on every platform, then rethrows the first failure.
template <typename Update>
void EachPlatform(const std::vector<std::unique_ptr<SocialManager::Platform>>& platforms, Update update) {
    std::exception_ptr first;
    // A platform added by another's call waits for the next choice.
    const std::size_t count = platforms.size();
    for (std::size_t index = 0; index < count; ++index) {
        try {
            update(*platforms[index]);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

} // namespace

void SocialManager::AddPlatform(std::unique_ptr<Platform> platform) {
    if (platform) platforms.push_back(std::move(platform));
}

void SocialManager::UpdateGdpr(bool allowTracking) {
    EachPlatform(platforms, [allowTracking](Platform& platform) { platform.UpdateGdpr(allowTracking); });
}

void SocialManager::UpdateCcpa(bool doNotSell) {
    EachPlatform(platforms, [doNotSell](Platform& platform) { platform.UpdateCcpa(doNotSell); });
}

} // namespace Template
