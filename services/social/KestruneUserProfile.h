#pragma once
// The framework's user profiles: a profile belongs to one social platform and extends the platform
// facade's profile with invitations and an image fetched on demand; a local user also has the friends
// its platform loaded. KestruneUserProfile is the base of the concrete profiles; the platform it names
// is held weakly, since a profile (a friend handed out to a caller) may outlive its platform. Profiles
// are owned by shared pointers: an answer that comes after its profile has gone reports failure.

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/object/Ref.h"
#include "services/social/EngineSocialInterfaces.h"

namespace Kestrune::Social {

class SocialPlatform;
class IKestruneUserProfile;

using KestruneUserProfiles = std::vector<std::shared_ptr<IKestruneUserProfile>>;

class IKestruneUserProfile : public virtual IUserProfile {
public:
    /// The owning platform; null once it has gone.
    virtual std::shared_ptr<SocialPlatform> socialPlatform() const = 0;
    virtual void Invite() = 0;
};

class IKestruneLocalUser : public virtual IKestruneUserProfile, public virtual ILocalUser {
public:
    /// The friends of the last successful load.
    virtual KestruneUserProfiles GetFriends() const = 0;
};

/// Base of the concrete profiles (see the top of this header).
class KestruneUserProfile : public virtual IKestruneUserProfile, public std::enable_shared_from_this<KestruneUserProfile> {
public:
    std::shared_ptr<SocialPlatform> socialPlatform() const override { return cachedSocialPlatform.lock(); }
    void Invite() override = 0;
    std::string userName() const override = 0;
    std::string id() const override = 0;
    bool isFriend() const override = 0;
    UserState state() const override = 0;
    Engine::Ref<Engine::Texture> image() const override = 0;
    virtual bool HasImage() const = 0;
    /// Fetches the image; `complete` (when given) hears whether one came.
    virtual void FetchImage(Engine::Action<bool> complete = nullptr) = 0;

protected:
    explicit KestruneUserProfile(std::weak_ptr<SocialPlatform> initialSocialPlatform)
        : cachedSocialPlatform(std::move(initialSocialPlatform)) {}

    std::weak_ptr<SocialPlatform> cachedSocialPlatform;
};

} // namespace Kestrune::Social
