#pragma once
// A social platform whose operations map one to one onto the platform's own social facade
// (EngineSocialInterfaces.h). The facade comes from GetInstanceOfEngineDerivedSocialPlatform at
// set-up; loaded users come back as the facade's profiles and the concrete platform turns them into
// its own (CastLoadedUsers).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Delegate.h"
#include "services/social/SocialPlatform.h"

namespace Kestrune::Social {

/// A social platform over the platform's social facade (see the top of this header).
class SocialScorePlatform : public SocialPlatform {
public:
    /// The facade; null before set-up.
    std::shared_ptr<ISocialPlatform> EngineDerivedSocialPlatform() const { return engineDerivedSocialPlatform; }

    /// Takes the facade from GetInstanceOfEngineDerivedSocialPlatform.
    void InitialiseSocialPlatform() override;
    /// Authenticates the facade's local user wrapped by `user` (a KestruneScorePlatformLocalUser;
    /// ArgumentException for any other).
    void Authenticate(IKestruneLocalUser& user, Engine::Action<bool> callback) override;
    std::shared_ptr<IAchievement> CreateAchievement() override;
    std::shared_ptr<ILeaderboard> CreateLeaderboard() override;
    bool GetLoading(const ILeaderboard& board) override;
    void LoadAchievementDescriptions(Engine::Action<AchievementDescriptions> callback) override;
    void LoadAchievements(Engine::Action<Achievements> callback) override;
    /// Loads the friends of the facade's own local user; `user` is not used.
    void LoadFriends(IKestruneLocalUser& user, Engine::Action<bool> callback) override;
    void LoadScores(ILeaderboard& board, Engine::Action<bool> callback) override;
    void LoadScores(const std::string& leaderboardID, Engine::Action<Scores> callback) override;
    void LoadUsers(const std::vector<std::string>& userIDs, Engine::Action<KestruneUserProfiles> callback) override;
    void ReportProgress(const std::string& achievementID, double progress, Engine::Action<bool> callback) override;
    void ReportScore(std::int64_t score, const std::string& board, Engine::Action<bool> callback) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;

    /// Loads the scores of leaderboard `board`: on success `onGetScore` receives the local user's
    /// score (null when the board has none), on failure `onFailed` (when given) is called.
    void QueryPlayerHighScore(const std::string& board, Engine::Action<std::shared_ptr<IScore>> onGetScore,
                              Engine::Action<> onFailed = nullptr);

protected:
    SocialScorePlatform() = default;

    virtual std::shared_ptr<ISocialPlatform> GetInstanceOfEngineDerivedSocialPlatform() = 0;
    /// Turns the facade's loaded profiles into the platform's own and hands them to `callback`.
    virtual void CastLoadedUsers(const UserProfiles& loadedUsers, Engine::Action<KestruneUserProfiles> callback) = 0;

private:
    ISocialPlatform& Facade() const;

    std::shared_ptr<ISocialPlatform> engineDerivedSocialPlatform;
};

} // namespace Kestrune::Social
