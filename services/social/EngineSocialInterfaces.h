#pragma once
// The platform's own social facade that a score platform wraps: a local user, user profiles,
// achievements and their descriptions, leaderboards and scores. No platform of this game provides
// one (FacebookEngineDerivedSocialPlatform refuses every member); the score platform and its profile
// wrappers are written against these interfaces so that a platform which has one can plug it in.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/object/Ref.h"

namespace Engine {
class Texture;
}

namespace Kestrune::Social {

/// Presence of a user; the values are fixed.
enum class UserState { Online = 0, OnlineAndAway = 1, OnlineAndBusy = 2, Offline = 3, Playing = 4 };

class IUserProfile {
public:
    virtual ~IUserProfile() = default;
    virtual std::string userName() const = 0;
    virtual std::string id() const = 0;
    virtual bool isFriend() const = 0;
    virtual UserState state() const = 0;
    virtual Engine::Ref<Engine::Texture> image() const = 0;
};

class ILocalUser : public virtual IUserProfile {
public:
    virtual void Authenticate(Engine::Action<bool> callback) = 0;
    virtual void Authenticate(Engine::Action<bool, std::string> callback) = 0;
    virtual void LoadFriends(Engine::Action<bool> callback) = 0;
    virtual std::vector<std::shared_ptr<IUserProfile>> friends() const = 0;
    virtual bool authenticated() const = 0;
    virtual bool underage() const = 0;
};

class IAchievementDescription {
public:
    virtual ~IAchievementDescription() = default;
    virtual std::string id() const = 0;
    virtual std::string title() const = 0;
};

class IAchievement {
public:
    virtual ~IAchievement() = default;
    virtual std::string id() const = 0;
    virtual void SetId(const std::string& value) = 0;
    virtual double percentCompleted() const = 0;
    virtual void SetPercentCompleted(double value) = 0;
    virtual bool completed() const = 0;
    virtual void ReportProgress(Engine::Action<bool> callback) = 0;
};

class IScore {
public:
    virtual ~IScore() = default;
    virtual std::string leaderboardID() const = 0;
    virtual std::int64_t value() const = 0;
    virtual std::string userID() const = 0;
    virtual int rank() const = 0;
    virtual void ReportScore(Engine::Action<bool> callback) = 0;
};

class ILeaderboard {
public:
    virtual ~ILeaderboard() = default;
    virtual std::string id() const = 0;
    virtual void SetId(const std::string& value) = 0;
    virtual bool loading() const = 0;
    virtual void LoadScores(Engine::Action<bool> callback) = 0;
    /// The local user's score once scores are loaded; may be null.
    virtual std::shared_ptr<IScore> localUserScore() const = 0;
    virtual std::vector<std::shared_ptr<IScore>> scores() const = 0;
};

using UserProfiles = std::vector<std::shared_ptr<IUserProfile>>;
using Scores = std::vector<std::shared_ptr<IScore>>;
using Achievements = std::vector<std::shared_ptr<IAchievement>>;
using AchievementDescriptions = std::vector<std::shared_ptr<IAchievementDescription>>;

/// The facade itself.
class ISocialPlatform {
public:
    virtual ~ISocialPlatform() = default;
    virtual std::shared_ptr<ILocalUser> localUser() const = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIDs, Engine::Action<UserProfiles> callback) = 0;
    virtual void ReportProgress(const std::string& achievementID, double progress, Engine::Action<bool> callback) = 0;
    virtual void LoadAchievementDescriptions(Engine::Action<AchievementDescriptions> callback) = 0;
    virtual void LoadAchievements(Engine::Action<Achievements> callback) = 0;
    virtual std::shared_ptr<IAchievement> CreateAchievement() = 0;
    virtual void ReportScore(std::int64_t score, const std::string& board, Engine::Action<bool> callback) = 0;
    virtual void LoadScores(const std::string& leaderboardID, Engine::Action<Scores> callback) = 0;
    virtual std::shared_ptr<ILeaderboard> CreateLeaderboard() = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void Authenticate(ILocalUser& user, Engine::Action<bool> callback) = 0;
    virtual void Authenticate(ILocalUser& user, Engine::Action<bool, std::string> callback) = 0;
    virtual void LoadFriends(ILocalUser& user, Engine::Action<bool> callback) = 0;
    virtual void LoadScores(ILeaderboard& board, Engine::Action<bool> callback) = 0;
    virtual bool GetLoading(const ILeaderboard& board) = 0;
};

} // namespace Kestrune::Social
