#pragma once
// The game's social platform, over the social login SDK. Its set-up initialises the SDK (when nothing
// has), fetches the signed-in user's details, asks for deferred app-link data and hands the SDK the
// advertiser-tracking flag; later the player's consent choices go to the SDK. It offers login with
// read permissions, the friend list and profile pictures; leaderboards and achievements are not
// supported.
//
// The tracking flag lives in the preference store (not the save game), so it is known before the save
// loads; until the player's first choice it follows the device region. Graph answers come from the
// network and are read defensively: size and depth limits, and every field type checked. The access
// token is a secret and is never logged.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/lang/Delegate.h"
#include "engine/platform/SocialLoginSdk.h"
#include "services/social/SocialPlatform.h"

namespace Kestrune::Social {

class FacebookLocalUser;

/// The game's social platform (see the top of this header).
class FacebookSocialPlatform : public SocialPlatform {
public:
    static inline const std::string AdvertiserTrackingEnabledKey = "FacebookSocialPlatform_AdvertiserTrackingEnabled";
    /// The read permissions a login asks for.
    static const std::vector<std::string>& ReadPermissions();
    /// The largest graph answer read, and its deepest nesting.
    static constexpr std::size_t MaxAnswerBytes = 1u << 20;
    static constexpr int MaxAnswerDepth = 32;

    FacebookSocialPlatform() = default;

    /// The stored flag; by default true outside the GDPR region and false inside it.
    static bool AdvertiserTrackingEnabled();
    /// Stores the flag (the SDK is not told; see SetAdvertiserTrackingEnabled).
    static void StoreAdvertiserTrackingEnabled(bool enabled);
    /// The SDK's current token text. A secret: never log it.
    static std::string AccessToken();

    /// The local user as the platform's own; null before set-up.
    std::shared_ptr<FacebookLocalUser> LocalUser() const;

    void InitialiseSocialPlatform() override;
    bool HasScoreImplementation() const override { return false; }
    bool CanPubliclyPost() const override { return true; }
    /// Logs in with the read permissions. Exactly one callback: false at once when the SDK is not
    /// initialised; otherwise true after a good login (the user's details are then fetched), false
    /// after a failed or cancelled one.
    void Authenticate(IKestruneLocalUser& user, Engine::Action<bool> callback) override;
    /// Asks `user` to load its friends.
    void LoadFriends(IKestruneLocalUser& user, Engine::Action<bool> callback) override;
    /// Stores the flag and hands the stored value to the SDK.
    void UpdateGdpr(bool allowTracking) override;
    /// Limited data use ("LDU", country 0, state 0) when true, no options when false.
    void UpdateCcpa(bool doNotSell) override;
    /// Hands the flag to the SDK.
    void SetAdvertiserTrackingEnabled(bool enabled);

    // Leaderboards and achievements: NotSupportedException naming the operation.
    std::shared_ptr<IAchievement> CreateAchievement() override;
    std::shared_ptr<ILeaderboard> CreateLeaderboard() override;
    bool GetLoading(const ILeaderboard& board) override;
    void LoadAchievementDescriptions(Engine::Action<AchievementDescriptions> callback) override;
    void LoadAchievements(Engine::Action<Achievements> callback) override;
    void LoadScores(ILeaderboard& board, Engine::Action<bool> callback) override;
    void LoadScores(const std::string& leaderboardID, Engine::Action<Scores> callback) override;
    void LoadUsers(const std::vector<std::string>& userIDs, Engine::Action<KestruneUserProfiles> callback) override;
    void ReportProgress(const std::string& achievementID, double progress, Engine::Action<bool> callback) override;
    void ReportScore(std::int64_t score, const std::string& board, Engine::Action<bool> callback) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;

    /// A result exists, has no error text and was not cancelled.
    static bool ValidateResult(const Engine::SocialLoginSdk::GraphResult* result);
    static bool ValidateResult(const Engine::SocialLoginSdk::LoginResult* result);
    /// A graph answer's JSON text as an object, within the limits above; empty (with a warning naming
    /// `what`) for anything else.
    static std::optional<nlohmann::ordered_json> ReadAnswerObject(const std::string& rawResult, const std::string& what);
    /// A member given as text, or an integer given as a number, as text; empty for anything else.
    static std::optional<std::string> TextMember(const nlohmann::ordered_json& answer, const char* name);

protected:
    /// The SDK is ready: the signed-in user's details, deferred app-link data, the tracking flag.
    void OnInitComplete();
    /// Requests "/me".
    void RetrieveAndSetLocalUserDetails();
    /// A good answer with a text "id" and "name" sets both; anything else leaves both.
    void HandleRetrieveLocalUserDetails(const Engine::SocialLoginSdk::GraphResult& result);

private:
    [[noreturn]] static void Unsupported(const char* operation);
};

} // namespace Kestrune::Social
