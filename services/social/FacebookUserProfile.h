#pragma once
// A user of the social login platform: the signed-in player (FacebookLocalUser) or one of their
// friends. The details are what the platform's graph answers said; the picture is fetched on demand.

#include <string>

#include "engine/lang/Delegate.h"
#include "engine/object/Ref.h"
#include "services/social/KestruneUserProfile.h"

namespace Kestrune::Social {

/// A user of the social login platform (see the top of this header).
class FacebookUserProfile : public KestruneUserProfile {
public:
    static inline const std::string LogCategory = "Social/Facebook";

    explicit FacebookUserProfile(std::weak_ptr<SocialPlatform> initialSocialPlatform);

    void SetId(std::string value) { cachedId = std::move(value); }
    void SetUserName(std::string value) { cachedUserName = std::move(value); }
    void SetAsFriend() { cachedIsFriend = true; }

    std::string id() const override { return cachedId; }
    std::string userName() const override { return cachedUserName; }
    bool isFriend() const override { return cachedIsFriend; }
    Engine::Ref<Engine::Texture> image() const override { return cachedImage; }
    bool HasImage() const override { return static_cast<bool>(cachedImage); }
    /// Always offline: the platform reports no presence.
    UserState state() const override { return UserState::Offline; }
    /// Asks for the user's picture. Only an id of digits goes into the request path; any other id
    /// (which could reach another path of the service) gets `complete(false)` at once.
    void FetchImage(Engine::Action<bool> complete = nullptr) override;
    /// NotImplementedException.
    void Invite() override;

    /// Whether `id` is a non-empty run of ASCII digits, the only form the service gives.
    static bool IsValidUserId(const std::string& id);

protected:
    std::string cachedId;
    std::string cachedUserName;
    bool cachedIsFriend = false;
    Engine::Ref<Engine::Texture> cachedImage;
};

} // namespace Kestrune::Social
