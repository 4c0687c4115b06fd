#pragma once
// The platform facade as the social login platform would give it: it has none, so every member
// refuses with NotImplementedException. Nothing creates one; it exists so the login platform could
// become a score platform without changing its callers.

#include "services/social/EngineSocialInterfaces.h"

namespace Kestrune::Social {

/// A facade that refuses everything (see the top of this header).
class FacebookEngineDerivedSocialPlatform : public ISocialPlatform {
public:
    std::shared_ptr<ILocalUser> localUser() const override;
    void LoadUsers(const std::vector<std::string>& userIDs, Engine::Action<UserProfiles> callback) override;
    void ReportProgress(const std::string& achievementID, double progress, Engine::Action<bool> callback) override;
    void LoadAchievementDescriptions(Engine::Action<AchievementDescriptions> callback) override;
    void LoadAchievements(Engine::Action<Achievements> callback) override;
    std::shared_ptr<IAchievement> CreateAchievement() override;
    void ReportScore(std::int64_t score, const std::string& board, Engine::Action<bool> callback) override;
    void LoadScores(const std::string& leaderboardID, Engine::Action<Scores> callback) override;
    std::shared_ptr<ILeaderboard> CreateLeaderboard() override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;
    void Authenticate(ILocalUser& user, Engine::Action<bool> callback) override;
    void Authenticate(ILocalUser& user, Engine::Action<bool, std::string> callback) override;
    void LoadFriends(ILocalUser& user, Engine::Action<bool> callback) override;
    void LoadScores(ILeaderboard& board, Engine::Action<bool> callback) override;
    bool GetLoading(const ILeaderboard& board) override;
};

} // namespace Kestrune::Social
