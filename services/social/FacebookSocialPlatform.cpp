/*
 * Connects the game to the social login SDK: set-up, login, the player's details, consent flags
 * and the checks on graph answers. Set-up creates the local user and then starts the SDK; once
 * that is ready, or after a good login, a "/me" request fills in the user's id and name. Answers
 * pass through ValidateResult, ReadAnswerObject and TextMember in that order, and the friend list
 * read by FacebookLocalUser uses the same three. SDK callbacks hold the platform weakly, so it
 * must be owned by a shared_ptr for them to reach it.
 */
#include "services/social/FacebookSocialPlatform.h"

#include <utility>

#include "engine/lang/Exception.h"
#include "engine/log/Logger.h"
#include "engine/scene/JsonTreeBuilder.h"
#include "framework/core/savegame/PreferencesHelper.h"
#include "framework/services/locale/Locale.h"
#include "services/social/FacebookLocalUser.h"

namespace Kestrune::Social {

namespace {

using Sdk = Engine::SocialLoginSdk;
using Json = nlohmann::ordered_json;

// Thrown from inside the parser to stop it at the first problem; ReadAnswerObject catches it, so
// it does not reach callers.
struct AnswerRefused {
    std::string reason;
};

/// Builds the answer's tree under the depth limit; a failure is thrown as AnswerRefused.
class AnswerBuilder : public Engine::JsonTreeBuilder<AnswerBuilder> {
public:
    using JsonTreeBuilder::JsonTreeBuilder;
    [[noreturn]] void TooDeep(int maxDepth) { throw AnswerRefused{"nested deeper than " + std::to_string(maxDepth) + " levels"}; }
    [[noreturn]] void Invalid(const std::string& message) { throw AnswerRefused{"not JSON (" + message + ")"}; }
};

void Warn(const std::string& message) {
    Engine::Logger::Default().Log(Engine::LogType::Warning, FacebookUserProfile::LogCategory, message, nullptr);
}

} // namespace

const std::vector<std::string>& FacebookSocialPlatform::ReadPermissions() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> permissions{"public_profile", "email", "user_friends"};
    return permissions;
}

bool FacebookSocialPlatform::AdvertiserTrackingEnabled() {
    // The region only supplies the fallback; a stored choice wins over it.
    return PreferencesHelper::GetBoolean(AdvertiserTrackingEnabledKey, !Locale::GdprRegion());
}

void FacebookSocialPlatform::StoreAdvertiserTrackingEnabled(bool enabled) { PreferencesHelper::SetBoolean(AdvertiserTrackingEnabledKey, enabled); }

std::string FacebookSocialPlatform::AccessToken() { return Sdk::CurrentAccessToken(); }

std::shared_ptr<FacebookLocalUser> FacebookSocialPlatform::LocalUser() const {
    // The base call is qualified because this method hides the base one of the same name. The cast
    // gives null when there is no user or it is of another type.
    return std::dynamic_pointer_cast<FacebookLocalUser>(SocialPlatform::LocalUser());
}

void FacebookSocialPlatform::InitialiseSocialPlatform() {
    // The user must exist before any details arrive, since HandleRetrieveLocalUserDetails drops
    // them when there is none. A repeated call keeps the same user, and asks for initialisation
    // again only if the SDK is still not ready.
    if (!localUser) {
        localUser = std::make_shared<FacebookLocalUser>(weak_from_this());
        if (Sdk::IsInitialized() && Sdk::IsLoggedIn()) RetrieveAndSetLocalUserDetails();
    }
    if (!Sdk::IsInitialized()) {
        const std::weak_ptr<SocialPlatform> self = weak_from_this();
        Sdk::Init(
            [self] {
                // Does nothing if the platform was destroyed while the SDK was starting.
                if (const auto platform = std::static_pointer_cast<FacebookSocialPlatform>(self.lock())) platform->OnInitComplete();
            },
            [](bool) {});
    }
}

void FacebookSocialPlatform::OnInitComplete() {
    if (Sdk::IsLoggedIn()) RetrieveAndSetLocalUserDetails();
    Sdk::FetchDeferredAppLinkData([](const std::string&) {});
    // The flag is read from the preferences at this moment, so a choice stored while the SDK was
    // starting is the one handed over.
    SetAdvertiserTrackingEnabled(AdvertiserTrackingEnabled());
}

void FacebookSocialPlatform::RetrieveAndSetLocalUserDetails() {
    const std::weak_ptr<SocialPlatform> self = weak_from_this();
    Sdk::API("/me", "GET", [self](const Sdk::GraphResult& result) {
        if (const auto platform = std::static_pointer_cast<FacebookSocialPlatform>(self.lock()))
            platform->HandleRetrieveLocalUserDetails(result);
    });
}

void FacebookSocialPlatform::HandleRetrieveLocalUserDetails(const Sdk::GraphResult& result) {
    if (!ValidateResult(&result)) return;
    const std::optional<Json> answer = ReadAnswerObject(result.rawResult, "the signed-in user's details");
    if (!answer) return;
    std::optional<std::string> id = TextMember(*answer, "id");
    std::optional<std::string> name = TextMember(*answer, "name");
    // Both members are checked before either is set, so the user never ends up with the id of one
    // answer and the name of another.
    if (!id || !name) {
        Warn("Ignored the signed-in user's details: \"id\" and \"name\" must be text");
        return;
    }
    const std::shared_ptr<FacebookLocalUser> user = LocalUser();
    if (!user) return;
    user->SetId(std::move(*id));
    user->SetUserName(std::move(*name));
}

void FacebookSocialPlatform::Authenticate(IKestruneLocalUser& user, Engine::Action<bool> callback) {
    (void)user;  // the SDK signs in its own user, the platform's local user
    if (!Sdk::IsInitialized()) {
        if (callback) callback(false);
        return;
    }
    const std::weak_ptr<SocialPlatform> self = weak_from_this();
    // The callback does not wait for the "/me" answer: on true, the id and name may still be
    // missing or old. If the platform has gone, the caller gets false whatever the login result
    // was.
    Sdk::LogInWithReadPermissions(ReadPermissions(), [self, callback](const Sdk::LoginResult& result) {
        const auto platform = std::static_pointer_cast<FacebookSocialPlatform>(self.lock());
        const bool success = platform && ValidateResult(&result);
        if (success) platform->RetrieveAndSetLocalUserDetails();
        if (callback) callback(success);
    });
}

// The user object does the work and keeps the list; the platform stores nothing.
void FacebookSocialPlatform::LoadFriends(IKestruneLocalUser& user, Engine::Action<bool> callback) { user.LoadFriends(std::move(callback)); }

void FacebookSocialPlatform::UpdateGdpr(bool allowTracking) {
    // Store first: the next line reads the value back, and in the other order the SDK would
    // receive the previous choice.
    StoreAdvertiserTrackingEnabled(allowTracking);
    SetAdvertiserTrackingEnabled(AdvertiserTrackingEnabled());
}

void FacebookSocialPlatform::UpdateCcpa(bool doNotSell) {
    if (doNotSell) Sdk::SetDataProcessingOptions({"LDU"}, 0, 0);
    else Sdk::SetDataProcessingOptions({}, 0, 0);
}

void FacebookSocialPlatform::SetAdvertiserTrackingEnabled(bool enabled) { Sdk::SetAdvertiserTrackingEnabled(enabled); }

bool FacebookSocialPlatform::ValidateResult(const Sdk::GraphResult* result) {
    // The null test comes first because the rest dereferences the pointer. A cancelled request
    // fails even when it has no error text.
    return result != nullptr && result->error.empty() && !result->cancelled;
}

bool FacebookSocialPlatform::ValidateResult(const Sdk::LoginResult* result) {
    return result != nullptr && result->error.empty() && !result->cancelled;
}

std::optional<Json> FacebookSocialPlatform::ReadAnswerObject(const std::string& rawResult, const std::string& what) {
    std::string reason;
    // Checked before parsing, so an oversized answer costs no tree building. The limit is 1 << 20
    // = 1,048,576 bytes; an answer of exactly that size is still read.
    if (rawResult.size() > MaxAnswerBytes) {
        reason = "larger than " + std::to_string(MaxAnswerBytes) + " bytes";
    } else {
        Json answer;
        AnswerBuilder builder(answer, MaxAnswerDepth);
        try {
            // The returned bool is not needed, because AnswerBuilder reports failure by throwing.
            Json::sax_parse(rawResult, &builder);
            // Well-formed JSON can still be refused here: [1, 2] parses but is not an object.
            if (answer.is_object()) return answer;
            reason = "not a JSON object";
        } catch (const AnswerRefused& refused) {
            reason = refused.reason;
        }
    }
    Warn("Ignored the graph answer for " + what + ": " + reason);
    return std::nullopt;
}

std::optional<std::string> FacebookSocialPlatform::TextMember(const Json& answer, const char* name) {
    const auto found = answer.find(name);
    if (found == answer.end()) return std::nullopt;
    if (found->is_string()) return found->get<std::string>();
    // An id may come as a number: 42 becomes "42", while 1.5, true and null give an empty result.
    // An empty string counts as present and is returned as it is.
    if (found->is_number_integer()) return found->dump();
    return std::nullopt;
}

void FacebookSocialPlatform::Unsupported(const char* operation) {
    // For CreateAchievement the message reads "FacebookSocialPlatform does not support
    // CreateAchievement".
    throw Engine::NotSupportedException(std::string("FacebookSocialPlatform does not support ") + operation);
}

// These throw at once and never call the callback they were given. HasScoreImplementation returns
// false, which lets callers find out beforehand.
std::shared_ptr<IAchievement> FacebookSocialPlatform::CreateAchievement() { Unsupported("CreateAchievement"); }
std::shared_ptr<ILeaderboard> FacebookSocialPlatform::CreateLeaderboard() { Unsupported("CreateLeaderboard"); }
bool FacebookSocialPlatform::GetLoading(const ILeaderboard&) { Unsupported("GetLoading"); }
void FacebookSocialPlatform::LoadAchievementDescriptions(Engine::Action<AchievementDescriptions>) { Unsupported("LoadAchievementDescriptions"); }
void FacebookSocialPlatform::LoadAchievements(Engine::Action<Achievements>) { Unsupported("LoadAchievements"); }
void FacebookSocialPlatform::LoadScores(ILeaderboard&, Engine::Action<bool>) { Unsupported("LoadScores"); }
void FacebookSocialPlatform::LoadScores(const std::string&, Engine::Action<Scores>) { Unsupported("LoadScores"); }
void FacebookSocialPlatform::LoadUsers(const std::vector<std::string>&, Engine::Action<KestruneUserProfiles>) { Unsupported("LoadUsers"); }
void FacebookSocialPlatform::ReportProgress(const std::string&, double, Engine::Action<bool>) { Unsupported("ReportProgress"); }
void FacebookSocialPlatform::ReportScore(std::int64_t, const std::string&, Engine::Action<bool>) { Unsupported("ReportScore"); }
void FacebookSocialPlatform::ShowAchievementsUI() { Unsupported("ShowAchievementsUI"); }
void FacebookSocialPlatform::ShowLeaderboardUI() { Unsupported("ShowLeaderboardUI"); }

} // namespace Kestrune::Social
