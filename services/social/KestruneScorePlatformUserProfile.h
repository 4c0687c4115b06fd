#pragma once
// Profiles of a score platform: each wraps one profile of the platform's social facade and reads its
// details from it; the local user also wraps the facade's local user, which authenticates and loads
// the friends (turned into the platform's own profiles by CastAndGetFriends and kept until the next
// load).

#include <memory>
#include <string>

#include "engine/lang/Delegate.h"
#include "services/social/KestruneUserProfile.h"

namespace Kestrune::Social {

/// A profile over one facade profile (see the top of this header).
class KestruneScorePlatformUserProfile : public KestruneUserProfile {
public:
    std::shared_ptr<IUserProfile> EngineDerivedUserProfile() const { return engineDerivedUserProfile; }

    std::string id() const override;
    bool isFriend() const override;
    Engine::Ref<Engine::Texture> image() const override;
    UserState state() const override;
    std::string userName() const override;
    bool HasImage() const override;

protected:
    /// ArgumentNullException without a facade profile.
    KestruneScorePlatformUserProfile(std::weak_ptr<SocialPlatform> initialSocialPlatform,
                                     std::shared_ptr<IUserProfile> initialEngineDerivedUserProfile);

    std::shared_ptr<IUserProfile> engineDerivedUserProfile;
};

/// The local user of a score platform (see the top of this header).
class KestruneScorePlatformLocalUser : public KestruneScorePlatformUserProfile, public virtual IKestruneLocalUser {
public:
    std::shared_ptr<ILocalUser> EngineDerivedLocalUser() const { return engineDerivedLocalUser; }

    KestruneUserProfiles GetFriends() const override { return cachedFriends; }
    UserProfiles friends() const override;
    bool authenticated() const override;
    bool underage() const override;
    void Authenticate(Engine::Action<bool> callback) override;
    void Authenticate(Engine::Action<bool, std::string> callback) override;
    /// Loads through the facade's local user; on success the friends are cast and kept first.
    void LoadFriends(Engine::Action<bool> callback) override;

protected:
    /// ArgumentNullException without a facade local user or profile.
    KestruneScorePlatformLocalUser(std::weak_ptr<SocialPlatform> initialSocialPlatform, std::shared_ptr<ILocalUser> initialEngineDerivedLocalUser,
                                   std::shared_ptr<IUserProfile> initialEngineDerivedUserProfile);

    /// Turns the facade's friend profiles into the platform's own.
    virtual KestruneUserProfiles CastAndGetFriends(const UserProfiles& commonUserProfiles) = 0;

    std::shared_ptr<ILocalUser> engineDerivedLocalUser;
    KestruneUserProfiles cachedFriends;
};

} // namespace Kestrune::Social
