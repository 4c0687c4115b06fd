#pragma once
// Shared by the social tests: recording platforms and local users whose friend loads answer when the
// test says, a social manager that creates them instead of the real platforms, and a fixture with the
// preference store in a folder of the test's own, the login SDK stand-in and the device locale reset
// around each test, and the log recorded.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/DeviceLocale.h"
#include "engine/platform/SocialLoginSdk.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/services/locale/Locale.h"
#include "services/ServicesTestRegistry.h"
#include "services/social/SocialManager.h"
#include "services/social/SocialPlatform.h"
#include "support/LoggerStateGuard.h"
#include "support/RecordingLogHandler.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"

namespace SocialTesting {

using Kestrune::Social::KestruneUserProfiles;
using Kestrune::Social::SocialPlatform;

/// A friend of a recording user.
class FakeProfile : public Kestrune::Social::KestruneUserProfile {
public:
    FakeProfile(std::weak_ptr<SocialPlatform> platform, std::string name) : KestruneUserProfile(std::move(platform)), name_(std::move(name)) {}
    void Invite() override {}
    std::string userName() const override { return name_; }
    std::string id() const override { return name_; }
    bool isFriend() const override { return true; }
    Kestrune::Social::UserState state() const override { return Kestrune::Social::UserState::Online; }
    Engine::Ref<Engine::Texture> image() const override { return {}; }
    bool HasImage() const override { return false; }
    void FetchImage(Engine::Action<bool> complete) override {
        if (complete) complete(false);
    }

private:
    std::string name_;
};

/// A local user that may be signed in; its friend loads are held until Answer.
class FakeLocalUser : public FakeProfile, public virtual Kestrune::Social::IKestruneLocalUser {
public:
    using FakeProfile::FakeProfile;
    KestruneUserProfiles GetFriends() const override { return friendList; }
    Kestrune::Social::UserProfiles friends() const override { return {friendList.begin(), friendList.end()}; }
    bool authenticated() const override { return signedIn; }
    bool underage() const override { return false; }
    void Authenticate(Engine::Action<bool> callback) override { callback(signedIn); }
    void Authenticate(Engine::Action<bool, std::string> callback) override { callback(signedIn, {}); }
    void LoadFriends(Engine::Action<bool> callback) override {
        if (throwsOnLoad) throw std::runtime_error(userName() + " cannot load");
        held.push_back(std::move(callback));
    }
    /// Answers the oldest held load.
    void Answer(bool success) {
        Engine::Action<bool> callback = held.front();
        held.erase(held.begin());
        if (success) friendList = {std::make_shared<FakeProfile>(cachedSocialPlatform, userName() + " friend")};
        callback(success);
    }

    bool signedIn = false;
    bool throwsOnLoad = false;
    std::vector<Engine::Action<bool>> held;
    KestruneUserProfiles friendList;
};

/// A platform that writes each consent choice into a shared list under its name; it can be made to fail.
class RecordingPlatform : public SocialPlatform {
public:
    RecordingPlatform(std::string name, std::shared_ptr<std::vector<std::string>> log) : name_(std::move(name)), log_(std::move(log)) {}

    void InitialiseSocialPlatform() override {
        log_->push_back(name_ + " initialise");
        if (failsInitialise) throw std::runtime_error(name_ + " cannot start");
        localUser = user = std::make_shared<FakeLocalUser>(weak_from_this(), name_);
    }
    bool HasScoreImplementation() const override { return false; }
    bool CanPubliclyPost() const override { return false; }
    void Authenticate(Kestrune::Social::IKestruneLocalUser& who, Engine::Action<bool> callback) override { who.Authenticate(callback); }
    std::shared_ptr<Kestrune::Social::IAchievement> CreateAchievement() override { return nullptr; }
    std::shared_ptr<Kestrune::Social::ILeaderboard> CreateLeaderboard() override { return nullptr; }
    bool GetLoading(const Kestrune::Social::ILeaderboard&) override { return false; }
    void LoadAchievementDescriptions(Engine::Action<Kestrune::Social::AchievementDescriptions>) override {}
    void LoadAchievements(Engine::Action<Kestrune::Social::Achievements>) override {}
    void LoadFriends(Kestrune::Social::IKestruneLocalUser& who, Engine::Action<bool> callback) override { who.LoadFriends(callback); }
    void LoadScores(Kestrune::Social::ILeaderboard&, Engine::Action<bool>) override {}
    void LoadScores(const std::string&, Engine::Action<Kestrune::Social::Scores>) override {}
    void LoadUsers(const std::vector<std::string>&, Engine::Action<KestruneUserProfiles>) override {}
    void ReportProgress(const std::string&, double, Engine::Action<bool>) override {}
    void ReportScore(std::int64_t, const std::string&, Engine::Action<bool>) override {}
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI() override {}
    void UpdateGdpr(bool allowTracking) override { Record("gdpr", allowTracking); }
    void UpdateCcpa(bool doNotSell) override { Record("ccpa", doNotSell); }

    bool failsInitialise = false;
    bool failsConsent = false;
    std::shared_ptr<FakeLocalUser> user;

private:
    void Record(const char* what, bool flag) {
        log_->push_back(name_ + " " + what + " " + (flag ? "true" : "false"));
        if (failsConsent) throw std::runtime_error(name_ + " failed");
    }
    std::string name_;
    std::shared_ptr<std::vector<std::string>> log_;
};

/// A second platform class, for the look-up by exact type.
class OtherPlatform : public RecordingPlatform {
public:
    using RecordingPlatform::RecordingPlatform;
};

/// What the next test manager creates.
struct Setup {
    static inline std::vector<std::shared_ptr<SocialPlatform>> platforms;
};

/// A social manager that creates Setup::platforms instead of the real ones.
class TestSocialManager : public Template::SocialManager {
    ENGINE_COMPONENT(TestSocialManager, Template::SocialManager)

protected:
    std::vector<std::shared_ptr<SocialPlatform>> CreateSocialPlatforms() override { return Setup::platforms; }
};

inline Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    static const bool ready = (TestSupport::SealServiceLibrariesTestRegistry(
                                   registry, [](Engine::Registry& r) { r.Class<TestSocialManager>("Test.TestSocialManager"); }),
                               true);
    (void)ready;
    return registry;
}

class SocialFixture : public ::testing::Test {
protected:
    Engine::Registry::Scope scope{TestRegistry()};
    Engine::TestEngine engine;
    TestSupport::LoggerStateGuard loggerState;
    TestSupport::TemporaryFolder folder;
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
    TestSupport::RecordingLogHandler log;
    TestSupport::RecordingLogHandler::Installation installed = log.Install();
    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();

    void SetUp() override {
        Engine::SocialLoginSdk::ResetToDefaults();
        store.Open(folder.Path());
        ASSERT_TRUE(store.IsOpen());
        Device("US");
        Setup::platforms.clear();
    }
    void TearDown() override {
        Engine::SocialLoginSdk::ResetToDefaults();
        store.DeleteAll();
        Engine::DeviceLocale::UseEnvironment();
        Kestrune::Locale::ResetForTesting();
        Setup::platforms.clear();
    }

    /// The device is in `country`, from a fresh start of the process.
    static void Device(const std::string& country) {
        Engine::DeviceLocale::SetDefault(Engine::DeviceLocale("en", country));
        Kestrune::Locale::ResetForTesting();
    }

    /// A test manager over `platforms`, its platforms created.
    static Engine::Ref<TestSocialManager> Manager(std::vector<std::shared_ptr<SocialPlatform>> platforms) {
        Setup::platforms = std::move(platforms);
        Engine::Ref<TestSocialManager> manager = Engine::SceneObject::Create("Social")->AddComponent<TestSocialManager>();
        manager->InstantiateAvailableSocialPlatforms();
        return manager;
    }
    std::shared_ptr<RecordingPlatform> Platform(const std::string& name) { return std::make_shared<RecordingPlatform>(name, lines); }
};

} // namespace SocialTesting
