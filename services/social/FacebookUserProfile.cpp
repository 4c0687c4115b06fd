/*
 * Fetches a user's picture through the SDK and keeps it in the profile. The id is checked before
 * it becomes part of the request path, and the answer is stored only if the profile still exists
 * and a texture came with it.
 */
#include "services/social/FacebookUserProfile.h"

#include <algorithm>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/log/Logger.h"
#include "engine/platform/SocialLoginSdk.h"
#include "engine/render/Texture.h"
#include "services/social/FacebookSocialPlatform.h"

namespace Kestrune::Social {

FacebookUserProfile::FacebookUserProfile(std::weak_ptr<SocialPlatform> initialSocialPlatform)
    : KestruneUserProfile(std::move(initialSocialPlatform)) {}

bool FacebookUserProfile::IsValidUserId(const std::string& id) {
    // The explicit range accepts ASCII digits whatever the locale: "1024" passes, "10/24" and "-5"
    // do not.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void FacebookUserProfile::FetchImage(Engine::Action<bool> complete) {
    if (!IsValidUserId(cachedId)) {
        // Not echoed: the id came from outside and may be anything.
        Engine::Logger::Default().Log(Engine::LogType::Warning, LogCategory, "Refused to fetch the picture of a user whose id is not all digits",
                                      nullptr);
        if (complete) complete(false);
        return;
    }
    const std::weak_ptr<KestruneUserProfile> self = weak_from_this();
    // An id of "42" requests "/42/picture". The profile is held weakly, so a pending request does
    // not keep it alive.
    Engine::SocialLoginSdk::API("/" + cachedId + "/picture", "GET", [self, complete](const Engine::SocialLoginSdk::GraphResult& result) {
        const auto profile = std::dynamic_pointer_cast<FacebookUserProfile>(self.lock());
        const bool came = profile && FacebookSocialPlatform::ValidateResult(&result) && static_cast<bool>(result.texture);
        // A failed fetch leaves an earlier picture in place, so complete(false) does not mean that
        // HasImage() is false.
        if (came) profile->cachedImage = result.texture;
        if (complete) complete(came);
    });
}

void FacebookUserProfile::Invite() { throw Engine::NotImplementedException(); }

} // namespace Kestrune::Social
