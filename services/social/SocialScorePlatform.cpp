/*
 * Passes the platform operations on to one facade object, which InitialiseSocialPlatform must have
 * stored first. Every access goes through Facade(), which throws while there is none. Most calls
 * are forwarded unchanged; those that deal with users translate between the platform's own
 * profiles and the facade's, and the high score query works through a leaderboard it requests for
 * itself.
 */
#include "services/social/SocialScorePlatform.h"

#include <utility>

#include "engine/lang/Exception.h"
#include "services/social/KestruneScorePlatformUserProfile.h"

namespace Kestrune::Social {

// A null facade is accepted here and reported only by the first operation that needs it. The
// inherited localUser is not set by this step.
void SocialScorePlatform::InitialiseSocialPlatform() { engineDerivedSocialPlatform = GetInstanceOfEngineDerivedSocialPlatform(); }

ISocialPlatform& SocialScorePlatform::Facade() const {
    if (!engineDerivedSocialPlatform) throw Engine::InvalidOperationException("The score platform has no social facade");
    return *engineDerivedSocialPlatform;
}

void SocialScorePlatform::Authenticate(IKestruneLocalUser& user, Engine::Action<bool> callback) {
    // The cast must be dynamic because IKestruneLocalUser is a virtual base, from which
    // static_cast cannot go down. It comes before Facade(), so a foreign user is reported as such
    // even before set-up.
    auto* wrapper = dynamic_cast<KestruneScorePlatformLocalUser*>(&user);
    if (wrapper == nullptr) throw Engine::ArgumentException("The user is not a local user of a score platform", "user");
    Facade().Authenticate(*wrapper->EngineDerivedLocalUser(), std::move(callback));
}

std::shared_ptr<IAchievement> SocialScorePlatform::CreateAchievement() { return Facade().CreateAchievement(); }
std::shared_ptr<ILeaderboard> SocialScorePlatform::CreateLeaderboard() { return Facade().CreateLeaderboard(); }
bool SocialScorePlatform::GetLoading(const ILeaderboard& board) { return Facade().GetLoading(board); }

void SocialScorePlatform::LoadAchievementDescriptions(Engine::Action<AchievementDescriptions> callback) {
    Facade().LoadAchievementDescriptions(std::move(callback));
}

void SocialScorePlatform::LoadAchievements(Engine::Action<Achievements> callback) { Facade().LoadAchievements(std::move(callback)); }

void SocialScorePlatform::LoadFriends(IKestruneLocalUser& user, Engine::Action<bool> callback) {
    (void)user;
    ISocialPlatform& facade = Facade();
    // The local shared pointer keeps the facade's user alive for the length of the call.
    const std::shared_ptr<ILocalUser> own = facade.localUser();
    if (!own) throw Engine::InvalidOperationException("The social facade has no local user");
    facade.LoadFriends(*own, std::move(callback));
}

void SocialScorePlatform::LoadScores(ILeaderboard& board, Engine::Action<bool> callback) { Facade().LoadScores(board, std::move(callback)); }

void SocialScorePlatform::LoadScores(const std::string& leaderboardID, Engine::Action<Scores> callback) {
    Facade().LoadScores(leaderboardID, std::move(callback));
}

void SocialScorePlatform::LoadUsers(const std::vector<std::string>& userIDs, Engine::Action<KestruneUserProfiles> callback) {
    // Held weakly so that a pending load does not keep the platform alive.
    const std::weak_ptr<SocialPlatform> self = weak_from_this();
    Facade().LoadUsers(userIDs, Engine::Action<UserProfiles>([self, callback](UserProfiles loaded) {
        // A static cast is enough, as the weak pointer was taken from this very object.
        const auto platform = std::static_pointer_cast<SocialScorePlatform>(self.lock());
        // CastLoadedUsers takes over the duty to answer, and `callback` may be null there. With
        // the platform gone the caller gets an empty list, which looks the same as no users found.
        if (platform) platform->CastLoadedUsers(loaded, callback);
        else if (callback) callback(KestruneUserProfiles());
    }));
}

void SocialScorePlatform::ReportProgress(const std::string& achievementID, double progress, Engine::Action<bool> callback) {
    Facade().ReportProgress(achievementID, progress, std::move(callback));
}

void SocialScorePlatform::ReportScore(std::int64_t score, const std::string& board, Engine::Action<bool> callback) {
    Facade().ReportScore(score, board, std::move(callback));
}

void SocialScorePlatform::ShowAchievementsUI() { Facade().ShowAchievementsUI(); }
void SocialScorePlatform::ShowLeaderboardUI() { Facade().ShowLeaderboardUI(); }

void SocialScorePlatform::QueryPlayerHighScore(const std::string& board, Engine::Action<std::shared_ptr<IScore>> onGetScore,
                                               Engine::Action<> onFailed) {
    const std::shared_ptr<ILeaderboard> leaderboard = CreateLeaderboard();
    if (!leaderboard) throw Engine::InvalidOperationException("The social facade made no leaderboard");
    // The id must be set before the load, which is given no other hint of which board is meant.
    leaderboard->SetId(board);
    // The leaderboard is kept alive by the answer that reads it.
    leaderboard->LoadScores(Engine::Action<bool>([leaderboard, onGetScore, onFailed](bool success) {
        // Only one of the two callbacks can run; a successful load without a score still goes to
        // `onGetScore`.
        if (success) {
            if (onGetScore) onGetScore(leaderboard->localUserScore());
        } else if (onFailed) {
            onFailed();
        }
    }));
}

} // namespace Kestrune::Social
