#pragma once
// One social service (login, friends, leaderboards, achievements) behind the social manager. A
// platform is made in two steps: constructed, then InitialiseSocialPlatform, which the manager calls
// once the object is complete (a virtual call from a constructor would never reach the derived class,
// and the platform's callbacks need the shared owner that only exists after construction).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Delegate.h"
#include "services/social/EngineSocialInterfaces.h"
#include "services/social/KestruneUserProfile.h"

namespace Kestrune::Social {

/// One social service (see the top of this header).
class SocialPlatform : public std::enable_shared_from_this<SocialPlatform> {
public:
    SocialPlatform(const SocialPlatform&) = delete;
    SocialPlatform& operator=(const SocialPlatform&) = delete;
    virtual ~SocialPlatform() = default;

    /// The platform's local user; null before set-up.
    std::shared_ptr<IKestruneLocalUser> LocalUser() const { return localUser; }

    /// Sets the platform up; called once, right after construction.
    virtual void InitialiseSocialPlatform() = 0;
    virtual bool HasScoreImplementation() const = 0;
    virtual bool CanPubliclyPost() const = 0;
    virtual void Authenticate(IKestruneLocalUser& user, Engine::Action<bool> callback) = 0;
    virtual std::shared_ptr<IAchievement> CreateAchievement() = 0;
    virtual std::shared_ptr<ILeaderboard> CreateLeaderboard() = 0;
    virtual bool GetLoading(const ILeaderboard& board) = 0;
    virtual void LoadAchievementDescriptions(Engine::Action<AchievementDescriptions> callback) = 0;
    virtual void LoadAchievements(Engine::Action<Achievements> callback) = 0;
    virtual void LoadFriends(IKestruneLocalUser& user, Engine::Action<bool> callback) = 0;
    virtual void LoadScores(ILeaderboard& board, Engine::Action<bool> callback) = 0;
    virtual void LoadScores(const std::string& leaderboardID, Engine::Action<Scores> callback) = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIDs, Engine::Action<KestruneUserProfiles> callback) = 0;
    virtual void ReportProgress(const std::string& achievementID, double progress, Engine::Action<bool> callback) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& board, Engine::Action<bool> callback) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
    /// Whether the player allows tracking (the GDPR choice).
    virtual void UpdateGdpr(bool allowTracking) = 0;
    /// Whether the player asks that their data is not sold (the CCPA choice).
    virtual void UpdateCcpa(bool doNotSell) = 0;

protected:
    SocialPlatform() = default;

    std::shared_ptr<IKestruneLocalUser> localUser;
};

} // namespace Kestrune::Social
