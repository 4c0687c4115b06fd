/*
 * Getters forward to the wrapped facade object on every call, so a change in the facade shows at
 * once and nothing is copied here. The one exception is the friend list, a snapshot that
 * LoadFriends replaces after a successful answer and that both friend getters read. The
 * constructors refuse null facade objects, which is why the getters dereference without a check.
 */
#include "services/social/KestruneScorePlatformUserProfile.h"

#include <utility>

#include "engine/lang/Exception.h"
#include "engine/render/Texture.h"

namespace Kestrune::Social {

KestruneScorePlatformUserProfile::KestruneScorePlatformUserProfile(std::weak_ptr<SocialPlatform> initialSocialPlatform,
                                                                   std::shared_ptr<IUserProfile> initialEngineDerivedUserProfile)
    : KestruneUserProfile(std::move(initialSocialPlatform)), engineDerivedUserProfile(std::move(initialEngineDerivedUserProfile)) {
    // Tests the member, not the parameter: the parameter was moved from in the initialiser list
    // and would be null here even for a valid argument.
    if (!engineDerivedUserProfile) throw Engine::ArgumentNullException("initialEngineDerivedUserProfile");
}

std::string KestruneScorePlatformUserProfile::id() const { return engineDerivedUserProfile->id(); }
bool KestruneScorePlatformUserProfile::isFriend() const { return engineDerivedUserProfile->isFriend(); }
Engine::Ref<Engine::Texture> KestruneScorePlatformUserProfile::image() const { return engineDerivedUserProfile->image(); }
UserState KestruneScorePlatformUserProfile::state() const { return engineDerivedUserProfile->state(); }
std::string KestruneScorePlatformUserProfile::userName() const { return engineDerivedUserProfile->userName(); }
// Asks the facade for the image on each call.
bool KestruneScorePlatformUserProfile::HasImage() const { return static_cast<bool>(image()); }

KestruneScorePlatformLocalUser::KestruneScorePlatformLocalUser(std::weak_ptr<SocialPlatform> initialSocialPlatform,
                                                               std::shared_ptr<ILocalUser> initialEngineDerivedLocalUser,
                                                               std::shared_ptr<IUserProfile> initialEngineDerivedUserProfile)
    : KestruneScorePlatformUserProfile(std::move(initialSocialPlatform), std::move(initialEngineDerivedUserProfile)),
      engineDerivedLocalUser(std::move(initialEngineDerivedLocalUser)) {
    // The base constructor has already run, so when both facade objects are null the missing
    // profile is the one reported.
    if (!engineDerivedLocalUser) throw Engine::ArgumentNullException("initialEngineDerivedLocalUser");
}

// Builds a new list of base-type pointers to the same profiles; it is empty until a load has
// succeeded.
UserProfiles KestruneScorePlatformLocalUser::friends() const { return {cachedFriends.begin(), cachedFriends.end()}; }
bool KestruneScorePlatformLocalUser::authenticated() const { return engineDerivedLocalUser->authenticated(); }
bool KestruneScorePlatformLocalUser::underage() const { return engineDerivedLocalUser->underage(); }

void KestruneScorePlatformLocalUser::Authenticate(Engine::Action<bool> callback) { engineDerivedLocalUser->Authenticate(std::move(callback)); }

void KestruneScorePlatformLocalUser::Authenticate(Engine::Action<bool, std::string> callback) {
    // The facade answers with a bare bool, so the text handed on is empty even on failure.
    engineDerivedLocalUser->Authenticate(Engine::Action<bool>([callback](bool success) {
        if (callback) callback(success, std::string());
    }));
}

void KestruneScorePlatformLocalUser::LoadFriends(Engine::Action<bool> callback) {
    // The facade may answer after this user has gone; the caller still hears back.
    const std::weak_ptr<KestruneUserProfile> self = weak_from_this();
    const std::shared_ptr<ILocalUser> facade = engineDerivedLocalUser;
    facade->LoadFriends(Engine::Action<bool>([self, facade, callback](bool success) {
        // The lock keeps the user alive until the callback has returned. A user not owned by a
        // shared pointer has an empty weak pointer, so its loads report failure.
        const auto user = std::dynamic_pointer_cast<KestruneScorePlatformLocalUser>(self.lock());
        // A failed load leaves the previously cached friends in place.
        if (!user) success = false;
        else if (success) user->cachedFriends = user->CastAndGetFriends(facade->friends());
        if (callback) callback(success);
    }));
}

} // namespace Kestrune::Social
