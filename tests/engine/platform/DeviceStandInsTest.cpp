#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Value.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/AndroidIntent.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"

namespace {

using Engine::AndroidBridge;
using Engine::AndroidIntent;
using Call = Engine::AndroidBridge::Call;

/// Every stand-in at its defaults before and after each test.
class DeviceStandIns : public ::testing::Test {
protected:
    // Resetting before the test as well clears what tests outside this fixture may have left
    // behind.
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
    static void ResetAll() {
        AndroidBridge::ResetToDefaults();
        Engine::Screen::ResetToDefaults();
        Engine::SystemInfo::ResetToDefaults();
    }
};

TEST_F(DeviceStandIns, AnswerAsTheInstalledGameOnAHeadlessPhone) {
    const AndroidBridge::Activity activity = AndroidBridge::CurrentActivity();
    EXPECT_EQ(activity.PackageName(), "com.kestrune.airport");
    EXPECT_EQ(AndroidBridge::ApplicationIdentifier(), "com.kestrune.airport");
    EXPECT_EQ(AndroidBridge::ApplicationVersion(), "1.0");
    EXPECT_EQ(activity.LongVersionCode("com.kestrune.airport"), 1);
    EXPECT_EQ(AndroidBridge::BuildVersionRelease(), "14");

    EXPECT_EQ(Engine::Screen::width(), 1080);
    EXPECT_EQ(Engine::Screen::height(), 1920);
    EXPECT_EQ(Engine::Screen::dpi(), 0.0f);
    // By default the safe area is the full 1080 by 1920 screen, starting at the origin.
    EXPECT_EQ(Engine::Screen::safeArea(), Engine::Rect(0.0f, 0.0f, 1080.0f, 1920.0f));

    EXPECT_EQ(Engine::SystemInfo::deviceModel(), "Headless");
    EXPECT_EQ(Engine::SystemInfo::batteryStatus(), Engine::BatteryStatus::Unknown);
    // A full battery is 1.0, so -1 cannot be mistaken for a charge. It goes with the Unknown
    // status.
    EXPECT_EQ(Engine::SystemInfo::batteryLevel(), -1.0f);
}

TEST_F(DeviceStandIns, ScriptedAnswersLastUntilReset) {
    // One setting feeds three answers: the activity's package name, the application identifier,
    // and the package whose version code can be asked for.
    AndroidBridge::SetPackageName("com.example.other");
    AndroidBridge::SetApplicationVersion("2.3.1");
    // Needs more than 32 bits: it is 2^32 + 7, and cut to 32 bits it would read back as 7.
    AndroidBridge::SetVersionCode(0x100000007);
    AndroidBridge::SetBuildVersionRelease("UpsideDownCake");
    Engine::Screen::SetResolution(2048, 1536);
    Engine::Screen::SetDpi(264.0f);
    Engine::SystemInfo::SetDeviceModel("Tablet 9");
    Engine::SystemInfo::SetBattery(Engine::BatteryStatus::Full, 1.0f);

    const AndroidBridge::Activity activity = AndroidBridge::CurrentActivity();
    EXPECT_EQ(activity.PackageName(), "com.example.other");
    EXPECT_EQ(AndroidBridge::ApplicationIdentifier(), "com.example.other");
    EXPECT_EQ(AndroidBridge::ApplicationVersion(), "2.3.1");
    EXPECT_EQ(activity.LongVersionCode("com.example.other"), 0x100000007);
    EXPECT_EQ(AndroidBridge::BuildVersionRelease(), "UpsideDownCake");
    // A new resolution makes the whole screen safe; a cut-out is set after it.
    EXPECT_EQ(Engine::Screen::safeArea(), Engine::Rect(0.0f, 0.0f, 2048.0f, 1536.0f));
    // Takes 40 pixels off both ends of the height: 40 + 1456 = 1496, which leaves 40 of the 1536.
    Engine::Screen::SetSafeArea(Engine::Rect(0.0f, 40.0f, 2048.0f, 1456.0f));
    EXPECT_EQ(Engine::Screen::safeArea(), Engine::Rect(0.0f, 40.0f, 2048.0f, 1456.0f));
    EXPECT_EQ(Engine::Screen::dpi(), 264.0f);
    EXPECT_EQ(Engine::SystemInfo::deviceModel(), "Tablet 9");
    EXPECT_EQ(Engine::SystemInfo::batteryStatus(), Engine::BatteryStatus::Full);
    EXPECT_EQ(Engine::SystemInfo::batteryLevel(), 1.0f);

    // Called in the middle of the test, to see the scripted values give way to the defaults.
    ResetAll();
    EXPECT_EQ(AndroidBridge::ApplicationIdentifier(), "com.kestrune.airport");
    EXPECT_EQ(Engine::Screen::width(), 1080);
    EXPECT_EQ(Engine::Screen::safeArea(), Engine::Rect(0.0f, 0.0f, 1080.0f, 1920.0f));
    EXPECT_EQ(Engine::SystemInfo::deviceModel(), "Headless");
}

TEST_F(DeviceStandIns, PackageManagerKnowsOnlyTheInstalledPackage) {
    const AndroidBridge::Activity activity = AndroidBridge::CurrentActivity();
    // An unknown package throws; there is no zero or other placeholder version to check for.
    EXPECT_THROW(activity.LongVersionCode("com.example.absent"), Engine::InvalidOperationException);
}

TEST_F(DeviceStandIns, FailingCallsThrowAndAreStillCounted) {
    AndroidBridge::SetFailing(Call::CurrentActivity);
    AndroidBridge::SetFailing(Call::BuildVersionRelease);
    EXPECT_THROW(AndroidBridge::CurrentActivity(), Engine::InvalidOperationException);
    EXPECT_THROW(AndroidBridge::BuildVersionRelease(), Engine::InvalidOperationException);
    EXPECT_EQ(AndroidBridge::CallCount(Call::CurrentActivity), 1);
    EXPECT_EQ(AndroidBridge::CallCount(Call::BuildVersionRelease), 1);

    // Passing false switches the failure off again. That is needed here, because the activity's
    // own methods can be tried only once an activity has been obtained.
    AndroidBridge::SetFailing(Call::CurrentActivity, false);
    const AndroidBridge::Activity activity = AndroidBridge::CurrentActivity();
    // Set after the activity was fetched, and still in force for it.
    for (const Call call : {Call::PackageName, Call::VersionCode, Call::StartActivity}) AndroidBridge::SetFailing(call);
    EXPECT_THROW(activity.PackageName(), Engine::InvalidOperationException);
    EXPECT_THROW(activity.LongVersionCode("com.kestrune.airport"), Engine::InvalidOperationException);
    EXPECT_THROW(activity.StartActivity(AndroidIntent("a")), Engine::InvalidOperationException);
    // One call that threw and one that succeeded. The calls made on the activity are counted under
    // their own names.
    EXPECT_EQ(AndroidBridge::CallCount(Call::CurrentActivity), 2);
    EXPECT_EQ(AndroidBridge::CallCount(Call::PackageName), 1);
    EXPECT_EQ(AndroidBridge::CallCount(Call::VersionCode), 1);
    EXPECT_EQ(AndroidBridge::CallCount(Call::StartActivity), 1);

    ResetAll();
    // Has to come before the next line, which calls CurrentActivity again. That line then shows
    // that the failure switches were cleared along with the counts.
    EXPECT_EQ(AndroidBridge::CallCount(Call::CurrentActivity), 0);
    EXPECT_NO_THROW(AndroidBridge::CurrentActivity().PackageName());
}

TEST_F(DeviceStandIns, RecordsEveryIntentAskedToStartInOrder) {
    AndroidIntent details("android.settings.APPLICATION_DETAILS_SETTINGS",
                          AndroidBridge::UriFromParts("package", "com.x", std::nullopt));
    // AddCategory hands back the same intent, so the flags set in the chain end up on details, as
    // the check of its flags below shows.
    details.AddCategory("android.intent.category.DEFAULT").SetFlags(AndroidIntent::FLAG_ACTIVITY_NEW_TASK);
    const AndroidIntent privacy("com.google.android.gms.settings.ADS_PRIVACY");

    const AndroidBridge::Activity activity = AndroidBridge::CurrentActivity();
    activity.StartActivity(details);
    // The first intent starts normally and the second fails. Both must be recorded, since the list
    // holds what was asked for and not what succeeded.
    AndroidBridge::SetFailing(Call::StartActivity);
    EXPECT_THROW(activity.StartActivity(privacy), Engine::InvalidOperationException);

    const std::vector<AndroidIntent> intents = AndroidBridge::RequestedIntents();
    // Stops the test here if the size is wrong, since the lines below index both entries.
    ASSERT_EQ(intents.size(), 2u);
    EXPECT_EQ(intents[0].action, "android.settings.APPLICATION_DETAILS_SETTINGS");
    EXPECT_EQ(intents[0].data, "package:com.x");
    EXPECT_EQ(intents[0].categories, (std::vector<std::string>{"android.intent.category.DEFAULT"}));
    // The value of Android's FLAG_ACTIVITY_NEW_TASK, written out so that a changed constant is
    // noticed.
    EXPECT_EQ(intents[0].flags, 0x10000000);
    EXPECT_EQ(intents[1], privacy);
    EXPECT_TRUE(intents[1].data.empty());
    EXPECT_TRUE(intents[1].categories.empty());
    EXPECT_EQ(intents[1].flags, 0);

    ResetAll();
    EXPECT_TRUE(AndroidBridge::RequestedIntents().empty());
}

TEST_F(DeviceStandIns, UriFromPartsJoinsSchemeSchemeSpecificPartAndFragment) {
    // Without a fragment the '#' is left out too.
    EXPECT_EQ(AndroidBridge::UriFromParts("package", "com.kestrune.airport"), "package:com.kestrune.airport");
    EXPECT_EQ(AndroidBridge::UriFromParts("package", "com.x", "top"), "package:com.x#top");
}

TEST_F(DeviceStandIns, BatteryStatusNamesAreRegistered) {
    const std::pair<Engine::BatteryStatus, const char*> rows[] = {
        {Engine::BatteryStatus::Unknown, "Unknown"},         {Engine::BatteryStatus::Charging, "Charging"},
        {Engine::BatteryStatus::Discharging, "Discharging"}, {Engine::BatteryStatus::NotCharging, "NotCharging"},
        {Engine::BatteryStatus::Full, "Full"},
    };
    // Converts through Value, so the text comes from the registered enum names. A new status is
    // covered only once it has a row above.
    for (const auto& [status, name] : rows) EXPECT_EQ(Engine::Value::From(status).ToString(), name);
}

} // namespace
