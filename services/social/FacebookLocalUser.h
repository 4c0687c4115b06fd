#pragma once
// The player signed in to the social login platform: authenticated when the SDK reports a signed-in
// user; logs in through its platform and loads its friends with a graph request. The friends of the
// last good answer are kept; a failed or malformed answer leaves them as they were.

#include <memory>
#include <string>

#include "engine/lang/Delegate.h"
#include "services/social/FacebookUserProfile.h"

namespace Kestrune::Social {

/// The player signed in to the social login platform (see the top of this header).
class FacebookLocalUser : public FacebookUserProfile, public virtual IKestruneLocalUser {
public:
    explicit FacebookLocalUser(std::weak_ptr<SocialPlatform> initialSocialPlatform);

    KestruneUserProfiles GetFriends() const override { return cachedFriends; }
    UserProfiles friends() const override;
    bool authenticated() const override;
    /// NotImplementedException.
    bool underage() const override;
    /// Logs in through the platform; `callback(false)` when the platform has gone.
    void Authenticate(Engine::Action<bool> callback) override;
    void Authenticate(Engine::Action<bool, std::string> callback) override;
    /// Requests "/me/friends"; `callback(true)` only for a good answer, read whole.
    void LoadFriends(Engine::Action<bool> callback) override;

    /// The last friend profile built; null before any.
    std::shared_ptr<FacebookUserProfile> UserProfile() const { return userProfile; }

protected:
    /// Reads the friends of a graph answer's JSON text: its "data" is a list of objects, each with an
    /// "id" and a "name" given as text (or an integer id). False, friends unchanged, for anything else.
    bool FriendDeserialize(const std::string& rawResult);

    KestruneUserProfiles cachedFriends;
    std::shared_ptr<FacebookUserProfile> userProfile;
};

} // namespace Kestrune::Social
