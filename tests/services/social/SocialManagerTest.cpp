// The social manager hands the player's privacy choices to every social platform it owns, in order,
// and a failing platform keeps the choice from none of the others.

#include "services/social/SocialManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "support/TestEngine.h"

namespace {

using Template::SocialManager;

/// A platform that records each choice it is given, under its name; it can be made to fail.
class RecordingPlatform : public SocialManager::Platform {
public:
    RecordingPlatform(std::string name, std::vector<std::string>& log, bool fails = false) : name_(std::move(name)), log_(log), fails_(fails) {}
    void UpdateGdpr(bool allowTracking) override { Record("gdpr", allowTracking); }
    void UpdateCcpa(bool doNotSell) override { Record("ccpa", doNotSell); }

private:
    void Record(const char* what, bool flag) {
        log_.push_back(name_ + " " + what + " " + (flag ? "true" : "false"));
        if (fails_) throw std::runtime_error(name_ + " failed");
    }
    std::string name_;
    std::vector<std::string>& log_;
    bool fails_;
};

class SocialManagerConsent : public ::testing::Test {
protected:
    Engine::TestEngine engine;
    Engine::Ref<SocialManager> manager = Engine::SceneObject::Create("Social")->AddComponent<SocialManager>();
    std::vector<std::string> log;
};

TEST_F(SocialManagerConsent, EveryPlatformReceivesEachFlagInOrder) {
    manager->UpdateGdpr(true);  // no platform yet: nothing to tell
    manager->AddPlatform(std::make_unique<RecordingPlatform>("login", log));
    manager->AddPlatform(nullptr);
    manager->AddPlatform(std::make_unique<RecordingPlatform>("share", log));
    EXPECT_EQ(manager->Platforms().size(), 2u);
    manager->UpdateGdpr(false);
    manager->UpdateCcpa(true);
    EXPECT_EQ(log, (std::vector<std::string>{"login gdpr false", "share gdpr false", "login ccpa true", "share ccpa true"}));
}

TEST_F(SocialManagerConsent, AFailingPlatformDoesNotKeepTheFlagFromTheOthers) {
    manager->AddPlatform(std::make_unique<RecordingPlatform>("first", log, true));
    manager->AddPlatform(std::make_unique<RecordingPlatform>("second", log, true));
    manager->AddPlatform(std::make_unique<RecordingPlatform>("third", log));
    try {
        manager->UpdateCcpa(false);
        ADD_FAILURE() << "the failure was not passed on";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "first failed");
    }
    EXPECT_EQ(log, (std::vector<std::string>{"first ccpa false", "second ccpa false", "third ccpa false"}));
}

} // namespace
