/*
 * Implements the whole facade as refusals: each member goes straight to one helper that throws. No
 * state is read or changed and no argument is looked at, so the outcome is the same whatever the
 * caller passes.
 */
#include "services/social/FacebookEngineDerivedSocialPlatform.h"

#include "engine/lang/Exception.h"

namespace Kestrune::Social {

namespace {
// Being [[noreturn]] lets the members below that return a value end without a return statement.
[[noreturn]] void Refuse() { throw Engine::NotImplementedException(); }
} // namespace

// Throws rather than returning null, so a null check on the result does not cover this platform.
std::shared_ptr<ILocalUser> FacebookEngineDerivedSocialPlatform::localUser() const { Refuse(); }
// The callback is dropped without being called, here and in the other members that take one; the
// exception is the caller's only answer.
void FacebookEngineDerivedSocialPlatform::LoadUsers(const std::vector<std::string>&, Engine::Action<UserProfiles>) { Refuse(); }
void FacebookEngineDerivedSocialPlatform::ReportProgress(const std::string&, double, Engine::Action<bool>) { Refuse(); }
void FacebookEngineDerivedSocialPlatform::LoadAchievementDescriptions(Engine::Action<AchievementDescriptions>) { Refuse(); }
void FacebookEngineDerivedSocialPlatform::LoadAchievements(Engine::Action<Achievements>) { Refuse(); }
std::shared_ptr<IAchievement> FacebookEngineDerivedSocialPlatform::CreateAchievement() { Refuse(); }
void FacebookEngineDerivedSocialPlatform::ReportScore(std::int64_t, const std::string&, Engine::Action<bool>) { Refuse(); }
void FacebookEngineDerivedSocialPlatform::LoadScores(const std::string&, Engine::Action<Scores>) { Refuse(); }
std::shared_ptr<ILeaderboard> FacebookEngineDerivedSocialPlatform::CreateLeaderboard() { Refuse(); }
void FacebookEngineDerivedSocialPlatform::ShowAchievementsUI() { Refuse(); }
void FacebookEngineDerivedSocialPlatform::ShowLeaderboardUI() { Refuse(); }
void FacebookEngineDerivedSocialPlatform::Authenticate(ILocalUser&, Engine::Action<bool>) { Refuse(); }
void FacebookEngineDerivedSocialPlatform::Authenticate(ILocalUser&, Engine::Action<bool, std::string>) { Refuse(); }
void FacebookEngineDerivedSocialPlatform::LoadFriends(ILocalUser&, Engine::Action<bool>) { Refuse(); }
void FacebookEngineDerivedSocialPlatform::LoadScores(ILeaderboard&, Engine::Action<bool>) { Refuse(); }
bool FacebookEngineDerivedSocialPlatform::GetLoading(const ILeaderboard&) { Refuse(); }

} // namespace Kestrune::Social
