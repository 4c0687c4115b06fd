/*
 * Covers two process-wide sources of application facts: a configuration asset loaded through the
 * engine's resources, and a build number read from the Android bridge. Both keep what they
 * obtained, so the tests concentrate on when a value is reused, when it is fetched again and what
 * a failure leaves behind. The configuration is loaded again after a failed load or once the kept
 * asset is destroyed, whereas the build number is read a single time, even if that read fails.
 * Since this state is static, each fixture resets it before and after every test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/lang/Exception.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/resources/ApplicationFolders.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "support/TestEngine.h"
#include "framework/services/application/ApplicationConfiguration.h"
#include "framework/services/application/ApplicationHelper.h"
#include "framework/services/application/ApplicationInfo.h"
#include "support/ExpectThrow.h"
#include "support/TemporaryFolder.h"

namespace {

using Engine::AndroidBridge;
using Kestrune::ApplicationHelper;
using Kestrune::ApplicationInfo;
using Kestrune::Helper::ApplicationConfiguration;

/// A clean engine on the repository's assets, a default bridge and no kept configuration.
class ApplicationHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        AndroidBridge::ResetToDefaults();
        ApplicationHelper::ResetForTesting();
    }
    // Runs while the engine member is still alive, since the fixture's members are destroyed only
    // after TearDown. The kept configuration is therefore dropped before the engine that loaded it
    // goes away.
    void TearDown() override {
        ApplicationHelper::ResetForTesting();
        AndroidBridge::ResetToDefaults();
    }

    Engine::TestEngine engine;
};

TEST_F(ApplicationHelperTest, ReadsTheShippedConfiguration) {
    EXPECT_EQ(ApplicationHelper::CurrentPlatform(), ApplicationConfiguration::Platform::Android);
    // Pins the number behind the enumerator as well as its name, so reordering the enumeration
    // fails here.
    EXPECT_EQ(static_cast<int>(ApplicationHelper::CurrentPlatform()), 2);
    EXPECT_EQ(ApplicationHelper::CurrentPlatformIndex(), 2);
    EXPECT_EQ(ApplicationHelper::CurrentPlatformName(), "Android");
    EXPECT_EQ(ApplicationHelper::CurrentBranch(), "main");
    EXPECT_EQ(ApplicationHelper::CurrentCommitHash(), "0000000000000000000000000000000000000000");
    EXPECT_EQ(ApplicationHelper::configuration()->ToString(), "[ApplicationConfiguration]");
}

TEST_F(ApplicationHelperTest, KeepsTheLoadedConfiguration) {
    const Engine::Ref<ApplicationConfiguration> first = ApplicationHelper::configuration();
    // Compares addresses, not contents: a second load producing an equal configuration would still
    // fail.
    EXPECT_EQ(ApplicationHelper::configuration().Get(), first.Get());
    EXPECT_EQ(ApplicationHelper::cachedConfiguration.Get(), first.Get());

    // Nothing but the kept field refers to it, and unloading unused assets must not take it.
    Engine::Resources::UnloadUnusedAssets();
    // A frame runs before the check, so a removal carried out during the step would be noticed
    // too.
    Engine::Application::Step(0.1);
    ASSERT_TRUE(first);
    EXPECT_EQ(ApplicationHelper::configuration().Get(), first.Get());
}

TEST_F(ApplicationHelperTest, LoadsAgainWhenTheKeptConfigurationWasDestroyed) {
    const Engine::Ref<ApplicationConfiguration> first = ApplicationHelper::configuration();
    // Destroys the asset while the helper's static field still refers to it. The local reference
    // then tests false without being reassigned, so the helper has to test its field for a live
    // object and not just for having been set once.
    Engine::Resources::UnloadAsset(first);
    ASSERT_FALSE(first);

    const Engine::Ref<ApplicationConfiguration> second = ApplicationHelper::configuration();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->CurrentPlatformName, "Android");
}

TEST_F(ApplicationHelperTest, MissingConfigurationThrowsAndIsRetriedOnTheNextUse) {
    TestSupport::TemporaryFolder empty;
    // The load can fail only because SetUp emptied the kept field; a configuration kept from
    // earlier would be returned without looking in this folder.
    Engine::Resources::Initialise(empty.Path());
    TestSupport::ExpectThrows<Engine::MissingComponentException>(
        [&] { ApplicationHelper::CurrentPlatformName(); },
        "Failed to load application-configuration 'Configuration/AppConfig'.");
    // The failure must leave nothing behind in the field, or the call after the folder is restored
    // would not load again.
    EXPECT_FALSE(ApplicationHelper::cachedConfiguration);

    Engine::Resources::Initialise(Engine::ApplicationFolders::DataPath());
    EXPECT_EQ(ApplicationHelper::CurrentPlatformName(), "Android");
}

TEST_F(ApplicationHelperTest, BundleIdentityComesFromTheEngine) {
    AndroidBridge::SetPackageName("com.example.game");
    AndroidBridge::SetApplicationVersion("3.2");
    EXPECT_EQ(ApplicationHelper::BundleIdentifier(), "com.example.game");
    EXPECT_EQ(ApplicationHelper::BundleVersion(), "3.2");
}

TEST_F(ApplicationHelperTest, BuildNumberIsNotImplemented) {
    TestSupport::ExpectThrows<Engine::NotImplementedException>(
        [&] { ApplicationHelper::BuildNumber(); },
        "This needs to be recovered correctly from the runtime. The version entered in Engine cannot be "
        "trusted as it's possible to change it in Xcode");
}

/// A default bridge and a process that has not read its build number yet.
class ApplicationInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        AndroidBridge::ResetToDefaults();
        ApplicationInfo::ResetForTesting();
    }
    void TearDown() override {
        ApplicationInfo::ResetForTesting();
        AndroidBridge::ResetToDefaults();
    }
};

// Keeping the low 32 bits turns 0x100000005 into 5, and INT64_MIN, which has only its top bit set,
// into 0. The rows from 4294967295 and -1 would both print as -1 if that half were treated as
// signed.
TEST_F(ApplicationInfoTest, BuildNumberIsTheVersionCodesLowHalfUnsigned) {
    const struct {
        std::int64_t versionCode;
        const char* text;
    } rows[] = {
        {0, "0"},
        {1, "1"},
        {2147483647, "2147483647"},
        {4294967295, "4294967295"},
        {0x100000005, "5"},                // the major part above 32 bits is left out
        {0x7FFFFFFF00000010, "16"},
        {-1, "4294967295"},                // low half of all ones
        {INT64_MIN, "0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        AndroidBridge::SetVersionCode(row.versionCode);
        // Needed for every row: without it the "0" read for the first row would be returned for
        // all the others.
        ApplicationInfo::ResetForTesting();
        EXPECT_EQ(ApplicationInfo::BuildNumber(), row.text);
        EXPECT_EQ(ApplicationInfo::BuildNumberSuffix(), std::string(".") + row.text);
    }
}

TEST_F(ApplicationInfoTest, BuildNumberIsReadOncePerProcess) {
    AndroidBridge::SetVersionCode(41);
    EXPECT_EQ(ApplicationInfo::BuildNumber(), "41");
    // Changes the platform's answer after the first read; the suffix must also come from the kept
    // 41, not from a new read.
    AndroidBridge::SetVersionCode(42);
    EXPECT_EQ(ApplicationInfo::BuildNumber(), "41");
    EXPECT_EQ(ApplicationInfo::BuildNumberSuffix(), ".41");
    EXPECT_EQ(AndroidBridge::CallCount(AndroidBridge::Call::CurrentActivity), 1);
    EXPECT_EQ(AndroidBridge::CallCount(AndroidBridge::Call::VersionCode), 1);
}

TEST_F(ApplicationInfoTest, FailedReadGivesEmptyTextForTheRestOfTheProcess) {
    // The read has two steps, getting the activity and then asking for its version code, and
    // either one may fail.
    for (const AndroidBridge::Call failing : {AndroidBridge::Call::CurrentActivity, AndroidBridge::Call::VersionCode}) {
        SCOPED_TRACE(static_cast<int>(failing));
        // Also starts the call counts afresh, which the count of 1 at the end of each round
        // depends on.
        AndroidBridge::ResetToDefaults();
        ApplicationInfo::ResetForTesting();
        AndroidBridge::SetFailing(failing);

        EXPECT_EQ(ApplicationInfo::BuildNumber(), "");
        // The suffix is wholly empty after a failure, without the leading dot it has in front of a
        // number.
        EXPECT_EQ(ApplicationInfo::BuildNumberSuffix(), "");

        // The platform recovers, but the read is not retried.
        AndroidBridge::SetFailing(failing, false);
        EXPECT_EQ(ApplicationInfo::BuildNumber(), "");
        EXPECT_EQ(ApplicationInfo::BuildNumberSuffix(), "");
        // Holds in both rounds, because the activity is requested even when it is the version code
        // that fails. A second request would mean the failed read had been tried again.
        EXPECT_EQ(AndroidBridge::CallCount(AndroidBridge::Call::CurrentActivity), 1);
    }
}

} // namespace
