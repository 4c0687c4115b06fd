/*
 * Signs the player in and keeps their friend list. Login is passed on to the owning platform,
 * while the friend request goes directly to the SDK, and its answer is parsed into new profiles
 * that replace the old list in one step. SDK callbacks hold the user weakly, so an answer may
 * arrive after the user has been destroyed.
 */
#include "services/social/FacebookLocalUser.h"

#include <utility>

#include "engine/lang/Exception.h"
#include "engine/log/Logger.h"
#include "engine/platform/SocialLoginSdk.h"
#include "services/social/FacebookSocialPlatform.h"

namespace Kestrune::Social {

FacebookLocalUser::FacebookLocalUser(std::weak_ptr<SocialPlatform> initialSocialPlatform)
    : FacebookUserProfile(std::move(initialSocialPlatform)) {}

// Builds a new vector on each call, but its pointers share the cached profiles.
UserProfiles FacebookLocalUser::friends() const { return {cachedFriends.begin(), cachedFriends.end()}; }

bool FacebookLocalUser::authenticated() const { return Engine::SocialLoginSdk::IsLoggedIn(); }

bool FacebookLocalUser::underage() const { throw Engine::NotImplementedException(); }

void FacebookLocalUser::Authenticate(Engine::Action<bool> callback) {
    // The local shared pointer keeps the platform alive for the length of the call.
    const std::shared_ptr<SocialPlatform> platform = socialPlatform();
    if (!platform) {
        if (callback) callback(false);
        return;
    }
    platform->Authenticate(*this, std::move(callback));
}

void FacebookLocalUser::Authenticate(Engine::Action<bool, std::string> callback) {
    // Wraps the two-argument callback for the overload above. The text is empty on failure too, so
    // it gives no reason.
    Authenticate(Engine::Action<bool>([callback](bool success) {
        if (callback) callback(success, std::string());
    }));
}

void FacebookLocalUser::LoadFriends(Engine::Action<bool> callback) {
    const std::weak_ptr<KestruneUserProfile> self = weak_from_this();
    Engine::SocialLoginSdk::API("/me/friends", "GET", [self, callback](const Engine::SocialLoginSdk::GraphResult& result) {
        const auto user = std::dynamic_pointer_cast<FacebookLocalUser>(self.lock());
        // The order matters: the user must still exist and the result be valid before the text is
        // parsed. A user that has gone yields callback(false).
        const bool success = user && FacebookSocialPlatform::ValidateResult(&result) && user->FriendDeserialize(result.rawResult);
        if (callback) callback(success);
    });
}

bool FacebookLocalUser::FriendDeserialize(const std::string& rawResult) {
    const std::optional<nlohmann::ordered_json> answer = FacebookSocialPlatform::ReadAnswerObject(rawResult, "the friend list");
    if (!answer) return false;
    const auto data = answer->find("data");
    const auto refuse = [](const std::string& why) {
        Engine::Logger::Default().Log(Engine::LogType::Warning, LogCategory, "Ignored the friend list: " + why, nullptr);
        return false;
    };
    if (data == answer->end() || !data->is_array()) return refuse("\"data\" is not a list");
    // Profiles gather here first, so a bad entry discards the whole answer: with a good entry 0
    // and no name in entry 1, the result is false and cachedFriends is untouched.
    KestruneUserProfiles loaded;
    std::shared_ptr<FacebookUserProfile> last;
    loaded.reserve(data->size());
    for (std::size_t index = 0; index < data->size(); ++index) {
        const nlohmann::ordered_json& entry = (*data)[index];
        const std::string where = "entry " + std::to_string(index);
        if (!entry.is_object()) return refuse(where + " is not an object");
        std::optional<std::string> id = FacebookSocialPlatform::TextMember(entry, "id");
        std::optional<std::string> name = FacebookSocialPlatform::TextMember(entry, "name");
        if (!id || !name) return refuse(where + " has no text \"id\" and \"name\"");
        auto profile = std::make_shared<FacebookUserProfile>(cachedSocialPlatform);
        profile->SetAsFriend();
        profile->SetId(std::move(*id));
        profile->SetUserName(std::move(*name));
        loaded.push_back(profile);
        last = std::move(profile);
    }
    cachedFriends = std::move(loaded);
    // An empty list succeeds and clears cachedFriends, but userProfile then keeps its earlier
    // value.
    if (last) userProfile = std::move(last);
    return true;
}

} // namespace Kestrune::Social
