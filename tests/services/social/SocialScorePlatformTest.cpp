// A score platform over a scripted social facade: its local user reads and loads through the facade's
// own, friends are cast and kept only after a good load, and the platform's operations reach the facade.

#include "services/social/SocialScorePlatform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SocialFixture.h"
#include "services/social/KestruneScorePlatformUserProfile.h"
#include "support/ExpectThrow.h"

namespace {

using namespace Kestrune::Social;
using Strings = std::vector<std::string>;

/// A facade profile with fixed details.
class EngineProfile : public virtual IUserProfile {
public:
    explicit EngineProfile(std::string name) : name_(std::move(name)) {}
    std::string userName() const override { return name_; }
    // The id is derived from the name, "ann" giving "id-ann", so a check can tell whether an id or
    // a name came through.
    std::string id() const override { return "id-" + name_; }
    bool isFriend() const override { return true; }
    UserState state() const override { return UserState::Playing; }
    Engine::Ref<Engine::Texture> image() const override { return {}; }

private:
    std::string name_;
};

/// The facade's local user; its friend loads answer with `loadSucceeds`.
class EngineLocalUser : public EngineProfile, public ILocalUser {
public:
    using EngineProfile::EngineProfile;
    // Every callback this user takes is answered inside the call itself, which lets the tests
    // check results on the next line without waiting.
    void Authenticate(Engine::Action<bool> callback) override { callback(true); }
    void Authenticate(Engine::Action<bool, std::string> callback) override { callback(true, "facade text"); }
    // Reads the flag at the moment of the call and leaves the list alone, so a test sets
    // `loadSucceeds` and `friendList` before it starts a load.
    void LoadFriends(Engine::Action<bool> callback) override { callback(loadSucceeds); }
    std::vector<std::shared_ptr<IUserProfile>> friends() const override { return friendList; }
    bool authenticated() const override { return true; }
    bool underage() const override { return true; }

    bool loadSucceeds = true;
    std::vector<std::shared_ptr<IUserProfile>> friendList;
};

/// A leaderboard whose load answers with `succeeds`.
class Board : public ILeaderboard {
public:
    std::string id() const override { return id_; }
    void SetId(const std::string& value) override { id_ = value; }
    bool loading() const override { return false; }
    // Only the answer is scripted: no score is stored, so even after a successful load
    // `localUserScore` is null and `scores` is empty.
    void LoadScores(Engine::Action<bool> callback) override { callback(succeeds); }
    std::shared_ptr<IScore> localUserScore() const override { return nullptr; }
    std::vector<std::shared_ptr<IScore>> scores() const override { return {}; }

    // Static because the board is created inside the platform's query, where a test has no
    // instance to set up. The value outlives a test: the loop over true and false below leaves it
    // false, so a test that needs a certain outcome must set it first.
    static inline bool succeeds = true;
    static inline std::string lastId;
    // The id is published when the board dies, so `lastId` is current only once the last reference
    // to the board has been released.
    ~Board() override { lastId = id_; }

private:
    std::string id_;
};

/// A facade that records what it is asked.
class ScriptedFacade : public ISocialPlatform {
public:
    std::shared_ptr<ILocalUser> localUser() const override { return own; }
    // Builds one profile per id, in the order asked, and answers before returning; an empty
    // request answers with an empty list.
    void LoadUsers(const std::vector<std::string>& userIDs, Engine::Action<UserProfiles> callback) override {
        UserProfiles profiles;
        for (const std::string& id : userIDs) profiles.push_back(std::make_shared<EngineProfile>(id));
        callback(profiles);
    }
    void ReportProgress(const std::string& id, double progress, Engine::Action<bool> callback) override {
        // The cast drops the fraction and keeps the record short: 50.0 is written as "50", where
        // to_string on the double would give "50.000000".
        asked.push_back("progress " + id + " " + std::to_string(static_cast<int>(progress)));
        callback(true);
    }
    // Drops the callback without answering, like the other loads with an empty body, so a caller
    // of these hears nothing.
    void LoadAchievementDescriptions(Engine::Action<AchievementDescriptions>) override {}
    void LoadAchievements(Engine::Action<Achievements>) override {}
    std::shared_ptr<IAchievement> CreateAchievement() override { return nullptr; }
    void ReportScore(std::int64_t score, const std::string& board, Engine::Action<bool> callback) override {
        asked.push_back("score " + std::to_string(score) + " " + board);
        callback(true);
    }
    void LoadScores(const std::string&, Engine::Action<Scores>) override {}
    // Each call makes a new board and the facade keeps no reference to it, so the caller's last
    // reference decides when the board's destructor records the id.
    std::shared_ptr<ILeaderboard> CreateLeaderboard() override { return std::make_shared<Board>(); }
    void ShowAchievementsUI() override { asked.push_back("achievements"); }
    void ShowLeaderboardUI() override { asked.push_back("leaderboard"); }
    void Authenticate(ILocalUser& user, Engine::Action<bool> callback) override {
        asked.push_back("authenticate " + user.userName());
        callback(true);
    }
    void Authenticate(ILocalUser&, Engine::Action<bool, std::string>) override {}
    // Records the request and hands the callback on to the user's own load, so the answer follows
    // that user's outcome, not one scripted here.
    void LoadFriends(ILocalUser& user, Engine::Action<bool> callback) override {
        asked.push_back("friends of " + user.userName());
        user.LoadFriends(callback);
    }
    void LoadScores(ILeaderboard&, Engine::Action<bool>) override {}
    bool GetLoading(const ILeaderboard&) override { return false; }

    // Held by its concrete type so that tests can reach `loadSucceeds` and `friendList`, which the
    // ILocalUser from `localUser` does not offer.
    std::shared_ptr<EngineLocalUser> own = std::make_shared<EngineLocalUser>("own");
    // One entry per recorded request, in call order. The tests compare the whole list, so an
    // extra, missing or reordered request fails them.
    Strings asked;
};

class ScoreProfile : public KestruneScorePlatformUserProfile {
public:
    ScoreProfile(std::weak_ptr<SocialPlatform> platform, std::shared_ptr<IUserProfile> profile)
        : KestruneScorePlatformUserProfile(std::move(platform), std::move(profile)) {}
    void Invite() override {}
    // Answers false at once, so a caller is never left waiting for an image.
    void FetchImage(Engine::Action<bool> complete) override { complete(false); }
};

class ScoreLocalUser : public KestruneScorePlatformLocalUser {
public:
    ScoreLocalUser(std::weak_ptr<SocialPlatform> platform, std::shared_ptr<ILocalUser> user, std::shared_ptr<IUserProfile> profile)
        : KestruneScorePlatformLocalUser(std::move(platform), std::move(user), std::move(profile)) {}
    void Invite() override {}
    void FetchImage(Engine::Action<bool> complete) override { complete(false); }

protected:
    // Wraps each facade profile in the same order and hands it the platform, which is what the
    // friend's `socialPlatform` is checked against. The list is only returned here; whether it
    // replaces the earlier friends is decided by the caller.
    KestruneUserProfiles CastAndGetFriends(const UserProfiles& profiles) override {
        KestruneUserProfiles cast;
        for (const auto& profile : profiles) cast.push_back(std::make_shared<ScoreProfile>(cachedSocialPlatform, profile));
        return cast;
    }
};

class ScorePlatform : public SocialScorePlatform {
public:
    // Must run after the platform is owned by a shared_ptr: in a constructor `weak_from_this`
    // would still be empty and the local user would have no platform. The facade's user is passed
    // twice because it serves both as the local user and as its profile.
    void InitialiseSocialPlatform() override {
        SocialScorePlatform::InitialiseSocialPlatform();
        localUser = std::make_shared<ScoreLocalUser>(weak_from_this(), facade->own, facade->own);
    }
    bool HasScoreImplementation() const override { return true; }
    bool CanPubliclyPost() const override { return false; }
    void UpdateGdpr(bool) override {}
    void UpdateCcpa(bool) override {}

    // Created with the object, so it already exists when `InitialiseSocialPlatform` reads
    // `facade->own`.
    std::shared_ptr<ScriptedFacade> facade = std::make_shared<ScriptedFacade>();

protected:
    // Hands out the same facade the tests script and inspect, not a fresh one.
    std::shared_ptr<ISocialPlatform> GetInstanceOfEngineDerivedSocialPlatform() override { return facade; }
    void CastLoadedUsers(const UserProfiles& loaded, Engine::Action<KestruneUserProfiles> callback) override {
        KestruneUserProfiles cast;
        for (const auto& profile : loaded) cast.push_back(std::make_shared<ScoreProfile>(weak_from_this(), profile));
        callback(cast);
    }
};

class SocialScorePlatformTest : public SocialTesting::SocialFixture {
protected:
    // Creation and initialisation are two steps because initialising needs the owning shared_ptr
    // from make_shared. Each test has its own fixture, hence its own platform, facade and records.
    std::shared_ptr<ScorePlatform> platform = [] {
        auto made = std::make_shared<ScorePlatform>();
        made->InitialiseSocialPlatform();
        return made;
    }();
    Strings answers;
    // All recorders of a test append to the same `answers`, so the order of the entries is the
    // order of the callbacks. The action captures the fixture and must not be called after it is
    // gone.
    Engine::Action<bool> Recorder() {
        return [this](bool success) { answers.push_back(success ? "true" : "false"); };
    }
};

TEST_F(SocialScorePlatformTest, TheLocalUserReadsAndLoadsThroughTheFacade) {
    const std::shared_ptr<IKestruneLocalUser> user = platform->LocalUser();
    EXPECT_EQ(user->id(), "id-own");
    EXPECT_EQ(user->state(), UserState::Playing);
    EXPECT_TRUE(user->underage());
    EXPECT_EQ(user->socialPlatform(), platform);
    // Starts with a value other than the expected one, so the check below also fails when the
    // callback never runs.
    std::string text = "unset";
    user->Authenticate(Engine::Action<bool, std::string>([&](bool success, std::string message) {
        answers.push_back(success ? "true" : "false");
        text = std::move(message);
    }));
    EXPECT_EQ(text, "");  // the wrapper passes no text of its own

    platform->facade->own->friendList = {std::make_shared<EngineProfile>("ann")};
    platform->LoadFriends(*user, Recorder());  // the facade's own user loads; the wrapper's list is its own load's
    EXPECT_TRUE(user->GetFriends().empty());
    // This load goes from the wrapper straight to the facade's user, not through the facade's
    // `LoadFriends`, so it adds an answer but no entry to `asked`.
    user->LoadFriends(Recorder());
    ASSERT_EQ(user->GetFriends().size(), 1u);
    EXPECT_EQ(user->GetFriends()[0]->userName(), "ann");
    EXPECT_EQ(user->GetFriends()[0]->socialPlatform(), platform);
    // The list is emptied along with the failure: a wrapper that read it again regardless of the
    // answer would end with 0 friends instead of 1.
    platform->facade->own->loadSucceeds = false;
    platform->facade->own->friendList = {};
    user->LoadFriends(Recorder());
    EXPECT_EQ(user->GetFriends().size(), 1u);  // a failed load keeps the last friends
    // In order: the authentication, the platform's load, the user's own load, and the failed one.
    EXPECT_EQ(answers, (Strings{"true", "true", "true", "false"}));
    EXPECT_EQ(platform->facade->asked, (Strings{"friends of own"}));
}

TEST_F(SocialScorePlatformTest, OperationsReachTheFacade) {
    platform->Authenticate(*platform->LocalUser(), Recorder());
    platform->ReportScore(120, "daily", Recorder());
    platform->ReportProgress("first-flight", 50.0, Recorder());
    platform->ShowLeaderboardUI();
    EXPECT_EQ(platform->facade->asked, (Strings{"authenticate own", "score 120 daily", "progress first-flight 50", "leaderboard"}));
    KestruneUserProfiles loaded;
    platform->LoadUsers({"a", "b"}, Engine::Action<KestruneUserProfiles>([&](KestruneUserProfiles users) { loaded = std::move(users); }));
    // An assertion that ends the test, because the next line indexes the second element.
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1]->id(), "id-b");

    // A local user of another class, belonging to no platform; the platform has to refuse it with
    // an exception that names the parameter.
    SocialTesting::FakeLocalUser stranger(std::weak_ptr<SocialPlatform>(), "stranger");
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { platform->Authenticate(stranger, Recorder()); },
                                                         "The user is not a local user of a score platform", "user");

    for (const bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds);
        // Set before the query, since the board is created and loaded within that one call.
        Board::succeeds = succeeds;
        Strings heard;
        platform->QueryPlayerHighScore(
            "weekly", Engine::Action<std::shared_ptr<IScore>>([&](std::shared_ptr<IScore> score) { heard.push_back(score ? "score" : "none"); }),
            [&] { heard.push_back("failed"); });
        // Comparing the whole list shows that exactly one of the two callbacks ran, and ran once.
        // A successful load gives "none" because the board has no score for the local user.
        EXPECT_EQ(heard, (Strings{succeeds ? "none" : "failed"}));
        // Holds only if the query gave the board its id and has let go of it by now, as the id is
        // recorded on destruction.
        EXPECT_EQ(Board::lastId, "weekly");
    }
}

} // namespace
