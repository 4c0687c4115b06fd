#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/lang/Text.h"
#include "engine/lang/Value.h"
#include "engine/log/Logger.h"
#include "engine/math/Rect.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/AndroidIntent.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "framework/core/versioning/VersionNumber.h"
#include "framework/services/device/DeviceHelper.h"
#include "framework/services/device/DeviceSettings.h"
#include "framework/services/device/ScreenSizeHelper.h"
#include "support/RecordingLogHandler.h"

namespace {

using Engine::AndroidBridge;
using Engine::AndroidIntent;
using Engine::Screen;
using Kestrune::DeviceSettings;
using Kestrune::VersionNumber;
using Kestrune::Helper::DeviceHelper;
using Kestrune::Helper::ScreenSizeHelper;
using AspectRatio = Kestrune::Helper::ScreenSizeHelper::AspectRatio;

/// Every device stand-in at its defaults before and after each test.
class DeviceTest : public ::testing::Test {
protected:
    // The reset before a test guards against state left by other code, and the one after it keeps
    // changed values from leaking into tests outside this fixture.
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
    static void ResetAll() {
        AndroidBridge::ResetToDefaults();
        Screen::ResetToDefaults();
        Engine::SystemInfo::ResetToDefaults();
    }
    // Resolution and density are set together because the size in inches depends on both; a
    // density of 0 stands for a device that does not report one.
    static void UseScreen(int width, int height, float dpi) {
        Screen::SetResolution(width, height);
        Screen::SetDpi(dpi);
    }
};

TEST_F(DeviceTest, AspectRatioIsHeightOverWidthWithExclusiveBounds) {
    const struct {
        int width;
        int height;
        AspectRatio expected;
    } rows[] = {
        {1024, 768, AspectRatio::FourByThree},
        {2048, 1536, AspectRatio::FourByThree},
        {1920, 1080, AspectRatio::SixteenByNine},
        {1280, 720, AspectRatio::SixteenByNine},
        {1280, 800, AspectRatio::SixteenByTen},
        {2560, 1600, AspectRatio::SixteenByTen},
        {1080, 1920, AspectRatio::Unlisted}, // portrait never matches
        {768, 1024, AspectRatio::Unlisted},
        {1000, 1000, AspectRatio::Unlisted},
        // The bounds themselves are outside; just inside them is in.
        {100, 74, AspectRatio::Unlisted},
        {1000, 741, AspectRatio::FourByThree},
        {1000, 759, AspectRatio::FourByThree},
        {100, 76, AspectRatio::Unlisted},
        {10000, 5525, AspectRatio::Unlisted},
        {10000, 5526, AspectRatio::SixteenByNine},
        {10000, 5724, AspectRatio::SixteenByNine},
        {10000, 5725, AspectRatio::Unlisted},
        {1000, 615, AspectRatio::Unlisted},
        {1000, 616, AspectRatio::SixteenByTen},
        {1000, 634, AspectRatio::SixteenByTen},
        {1000, 635, AspectRatio::Unlisted},
        {1000, 600, AspectRatio::Unlisted}, // between the bands
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Engine::Text::ToString(row.width) + "x" + Engine::Text::ToString(row.height));
        // The density is left unknown because the ratio needs only the pixel counts.
        UseScreen(row.width, row.height, 0.0f);
        EXPECT_EQ(ScreenSizeHelper::CurrentAspectRatio(), row.expected);
    }
}

TEST_F(DeviceTest, UnknownDensityAssumesAFiveAndAHalfInchScreenOnlyInTheScreenSizeHelper) {
    UseScreen(1080, 1920, 0.0f);
    // The diagonal is about 2203 pixels, so an assumed 5.5 inch screen gives a density of about
    // 400.5. Dividing the diagonal by that density leads back to 5.5 inches, which the next checks
    // confirm.
    const float diagonal = std::sqrt(1080.0f * 1080.0f + 1920.0f * 1920.0f);
    EXPECT_FLOAT_EQ(ScreenSizeHelper::ScreenDpi(), diagonal / 5.5f);
    EXPECT_FLOAT_EQ(ScreenSizeHelper::PhysicalScreenSizeInInches(), 5.5f);
    EXPECT_FLOAT_EQ(ScreenSizeHelper::ConvertPixelsToInches(diagonal), 5.5f);
    // DeviceHelper makes no such assumption: it passes on the raw 0 and reports a size of 0, and
    // so the device does not count as a tablet.
    EXPECT_EQ(DeviceHelper::ScreenDpi(), 0.0f);
    EXPECT_EQ(DeviceHelper::PhysicalScreenSize(), 0.0f);
    EXPECT_FALSE(DeviceHelper::IsTablet());
}

TEST_F(DeviceTest, DensityThresholdsDifferBetweenTheTwoHelpers) {
    // ScreenSizeHelper needs at least 1 dpi; DeviceHelper anything above the smallest positive float.
    const float tiny = std::numeric_limits<float>::denorm_min();
    const struct {
        float dpi;
        bool screenSizeHelperUsesIt;
        bool deviceHelperUsesIt;
    } rows[] = {
        {0.0f, false, false}, {-3.0f, false, false}, {tiny, false, false},
        {0.5f, false, true},  {1.0f, true, true},    {160.0f, true, true},
    };
    // 800 by 600 has a diagonal of exactly 1000 pixels, which keeps the expected values easy to
    // follow. At 0.5 dpi DeviceHelper gives 1000 / 0.5 = 2000 inches, while ScreenSizeHelper
    // ignores that density and falls back to 1000 / 5.5, about 181.8 dpi.
    UseScreen(800, 600, 0.0f);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dpi);
        Screen::SetDpi(row.dpi);
        EXPECT_EQ(ScreenSizeHelper::ScreenDpi(), row.screenSizeHelperUsesIt ? row.dpi : 1000.0f / 5.5f);
        EXPECT_EQ(DeviceHelper::PhysicalScreenSize(), row.deviceHelperUsesIt ? 1000.0f / row.dpi : 0.0f);
        // DeviceHelper returns the reported density unchanged, even when it is negative or too
        // small for its own size calculation.
        EXPECT_EQ(DeviceHelper::ScreenDpi(), row.dpi);
    }
}

TEST_F(DeviceTest, SixAndAHalfInchesExactlyIsATablet) {
    // The pixel diagonal is 1040, and 1040 / 160 = 6.5 without rounding, so the limit can be
    // tested with plain equality. It counts as a tablet, so the limit is inclusive.
    UseScreen(400, 960, 160.0f); // 2.5 x 6 inches: a diagonal of exactly 6.5
    EXPECT_EQ(DeviceHelper::PhysicalScreenSize(), 6.5f);
    EXPECT_TRUE(DeviceHelper::IsTablet());
    EXPECT_EQ(ScreenSizeHelper::PhysicalScreenSizeInInches(), 6.5f);

    // One pixel less in width gives a diagonal of about 1039.6 pixels, or roughly 6.498 inches,
    // which falls just under the limit.
    UseScreen(399, 960, 160.0f);
    EXPECT_LT(DeviceHelper::PhysicalScreenSize(), 6.5f);
    EXPECT_FALSE(DeviceHelper::IsTablet());
}

TEST_F(DeviceTest, ConvertsBetweenPixelsAndInchesThroughTheDensity) {
    UseScreen(1200, 1600, 200.0f); // 6 x 8 inches
    EXPECT_EQ(ScreenSizeHelper::ScreenResolution(), Engine::Vector2(1200.0f, 1600.0f));
    // The diagonal is 2000 pixels, and 2000 / 200 gives the 10 inches of a 6 by 8 screen.
    EXPECT_EQ(ScreenSizeHelper::PhysicalScreenSizeInInches(), 10.0f);
    EXPECT_EQ(ScreenSizeHelper::ConvertInchesToPixels(1.5f), 300.0f);
    // The form with two arguments converts each axis separately with the same density: 2 x 200 =
    // 400 and 0.5 x 200 = 100.
    EXPECT_EQ(ScreenSizeHelper::ConvertInchesToPixels(2.0f, 0.5f), Engine::Vector2(400.0f, 100.0f));
    EXPECT_FLOAT_EQ(ScreenSizeHelper::ConvertPixelsToInches(300.0f), 1.5f);
    const Engine::Vector2 inches = ScreenSizeHelper::ConvertPixelsToInches(1200.0f, 1600.0f);
    EXPECT_FLOAT_EQ(inches.x, 6.0f);
    EXPECT_FLOAT_EQ(inches.y, 8.0f);
}

TEST_F(DeviceTest, FixedPlatformAnswers) {
    EXPECT_EQ(DeviceHelper::Platform(), "Android");
    EXPECT_TRUE(DeviceHelper::IsAndroid());
    EXPECT_FALSE(DeviceHelper::IsIos());
    EXPECT_FALSE(DeviceHelper::IsIPhoneX());
    EXPECT_EQ(DeviceHelper::PointDpi(), 160.0f);
    // These are the two constants the size tests rely on: the inclusive tablet limit and the
    // diagonal assumed when the density is unknown.
    EXPECT_EQ(DeviceHelper::MaximumPhoneScreenSize, 6.5f);
    EXPECT_EQ(ScreenSizeHelper::DefaultScreenSize, 5.5f);
}

// The raw text is always returned as reported, but the version needs the whole text to be numeric.
// "4.4W" therefore becomes 0 and is not cut down to 4.4, and a code name or an empty text becomes
// 0 as well.
TEST_F(DeviceTest, OsVersionFromTheReleaseText) {
    const struct {
        const char* release;
        const char* version;
    } rows[] = {
        {"14", "14"}, {"8.1.0", "8.1.0"}, {"UpsideDownCake", "0"}, {"", "0"}, {"4.4W", "0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.release);
        AndroidBridge::SetBuildVersionRelease(row.release);
        EXPECT_EQ(DeviceHelper::OsVersionString(), row.release);
        EXPECT_EQ(DeviceHelper::OsVersion().ToString(), row.version);
    }
    AndroidBridge::SetBuildVersionRelease("UpsideDownCake");
    // The fallback is a version with the single component 0, not one without components.
    EXPECT_EQ(DeviceHelper::OsVersion().Length(), 1);
}

TEST_F(DeviceTest, UnreadableReleaseGivesEmptyTextAndVersionZero) {
    // A failing platform call surfaces as an empty text and not as an exception, and the version
    // then takes the same route to 0 as an empty release does.
    AndroidBridge::SetFailing(AndroidBridge::Call::BuildVersionRelease);
    EXPECT_EQ(DeviceHelper::OsVersionString(), "");
    EXPECT_EQ(DeviceHelper::OsVersion(), VersionNumber(0));
    EXPECT_EQ(DeviceHelper::OsVersion().ToString(), "0");
}

TEST_F(DeviceTest, DataListsTheDeviceFactsInOrderWithTheirKinds) {
    // At 320 dpi this is 5 by 8 inches, so the diagonal is the square root of 25 + 64 = 89, about
    // 9.43 inches. That is above 6.5, which is why the Tablet row expects True.
    UseScreen(1600, 2560, 320.0f); // 5 x 8 inches
    Screen::SetSafeArea(Engine::Rect(0.0f, 48.0f, 1600.0f, 2452.5f));
    Engine::SystemInfo::SetDeviceModel("Test Phone 2");
    Engine::SystemInfo::SetBattery(Engine::BatteryStatus::Charging, 0.75f);

    using Kind = Engine::Value::Kind;
    // The rows follow the order in which the data is listed, since entries are compared by index.
    // The kinds matter as much as the texts: screen width and height are integers, while the safe
    // area is in floats and can hold 2452.5.
    const struct {
        const char* key;
        Kind kind;
        std::string text;
    } expected[] = {
        {"Platform", Kind::String, "Android"},
        {"Model", Kind::String, "Test Phone 2"},
        {"BatteryStatus", Kind::String, "Charging"},
        {"BatteryLevel", Kind::Single, "0.75"},
        {"ScreenSize", Kind::Single, Engine::Value(DeviceHelper::PhysicalScreenSize()).ToString()},
        {"Tablet", Kind::Boolean, "True"},
        {"ScreenWidth", Kind::Int32, "1600"},
        {"ScreenHeight", Kind::Int32, "2560"},
        {"ScreenSafeWidth", Kind::Single, "1600"},
        {"ScreenSafeHeight", Kind::Single, "2452.5"},
    };
    const DeviceHelper::Dictionary data = DeviceHelper::Data();
    // The sizes must agree before the loop runs, because it indexes both lists with the same
    // counter.
    ASSERT_EQ(data.size(), std::size(expected));
    for (std::size_t i = 0; i < data.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(data[i].first, expected[i].key);
        EXPECT_EQ(data[i].second.GetKind(), expected[i].kind);
        EXPECT_EQ(data[i].second.ToString(), expected[i].text);
    }
    // The ScreenSize row takes its expected text from the helper itself, so the value is checked
    // here once more against an independently worked result.
    EXPECT_FLOAT_EQ(data[4].second.As<float>(), std::sqrt(89.0f));
}

TEST_F(DeviceTest, DataOfAHeadlessRunAndEveryBatteryStatus) {
    const std::pair<Engine::BatteryStatus, const char*> statuses[] = {
        {Engine::BatteryStatus::Unknown, "Unknown"},         {Engine::BatteryStatus::Charging, "Charging"},
        {Engine::BatteryStatus::Discharging, "Discharging"}, {Engine::BatteryStatus::NotCharging, "NotCharging"},
        {Engine::BatteryStatus::Full, "Full"},
    };
    for (const auto& [status, name] : statuses) {
        Engine::SystemInfo::SetBattery(status, 0.5f);
        // Index 2 is the BatteryStatus entry, as the order test establishes; the indices used
        // further down rely on the same order.
        EXPECT_EQ(DeviceHelper::Data()[2].second.ToString(), name);
    }

    // Clears the battery values set in the loop, so the data read next shows the defaults: a
    // battery level of -1 and no screen density.
    Engine::SystemInfo::ResetToDefaults();
    const DeviceHelper::Dictionary data = DeviceHelper::Data();
    EXPECT_EQ(data[1].second.ToString(), "Headless");
    EXPECT_EQ(data[3].second.ToString(), "-1");
    EXPECT_EQ(data[4].second.ToString(), "0"); // no density: no size in inches
    EXPECT_EQ(data[5].second.ToString(), "False");
}

TEST_F(DeviceTest, OpenSettingsStartsTheExactIntents) {
    // The package name must be set before the call, because the application settings intent
    // carries it in its "package:" address.
    AndroidBridge::SetPackageName("com.example.game");
    TestSupport::RecordingLogHandler log;
    auto installed = log.Install();

    DeviceSettings::OpenSettings(DeviceSettings::Category::Application);
    DeviceSettings::OpenSettings(DeviceSettings::Category::Advertising);

    // The two intents differ in shape: application details carry a data address, a category and
    // flags, while the advertising one has only an action. Comparing the complete list also proves
    // the order and that nothing else was started.
    AndroidIntent details("android.settings.APPLICATION_DETAILS_SETTINGS", "package:com.example.game");
    details.categories = {"android.intent.category.DEFAULT"};
    details.flags = 0x10000000;
    const AndroidIntent privacy("com.google.android.gms.settings.ADS_PRIVACY");
    EXPECT_EQ(AndroidBridge::RequestedIntents(), (std::vector<AndroidIntent>{details, privacy}));
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(DeviceTest, OpenSettingsOfAnUnknownCategoryDoesNothing) {
    TestSupport::RecordingLogHandler log;
    auto installed = log.Install();
    // The value 2 is cast in because it matches neither of the two categories, so the branch that
    // handles no category can be reached.
    DeviceSettings::OpenSettings(static_cast<DeviceSettings::Category>(2));
    EXPECT_TRUE(AndroidBridge::RequestedIntents().empty());
    // The activity is fetched once even for an unknown category, so that happens before the
    // category is examined. The package name is not fetched at all.
    EXPECT_EQ(AndroidBridge::CallCount(AndroidBridge::Call::CurrentActivity), 1);
    EXPECT_EQ(AndroidBridge::CallCount(AndroidBridge::Call::PackageName), 0);
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(DeviceTest, OpenSettingsLogsAPlatformFailureInsteadOfThrowing) {
    const struct {
        AndroidBridge::Call failing;
        DeviceSettings::Category category;
        std::size_t intentsAsked;
    } rows[] = {
        {AndroidBridge::Call::CurrentActivity, DeviceSettings::Category::Application, 0},
        {AndroidBridge::Call::CurrentActivity, DeviceSettings::Category::Advertising, 0},
        {AndroidBridge::Call::PackageName, DeviceSettings::Category::Application, 0},
        {AndroidBridge::Call::StartActivity, DeviceSettings::Category::Application, 1},
        {AndroidBridge::Call::StartActivity, DeviceSettings::Category::Advertising, 1},
    };
    for (const auto& row : rows) {
        // Packs both enumeration values into one number, the failing call in the tens and the
        // category in the units, so a failed check names its row.
        SCOPED_TRACE(static_cast<int>(row.failing) * 10 + static_cast<int>(row.category));
        // The reset must come before the new failure is set; otherwise the failure and the
        // recorded intents of the previous row would carry over and spoil the counts.
        AndroidBridge::ResetToDefaults();
        AndroidBridge::SetFailing(row.failing);
        TestSupport::RecordingLogHandler log;
        auto installed = log.Install();

        EXPECT_NO_THROW(DeviceSettings::OpenSettings(row.category));

        EXPECT_EQ(AndroidBridge::RequestedIntents().size(), row.intentsAsked);
        const std::vector<TestSupport::RecordingLogHandler::Entry> entries = log.Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].type, Engine::LogType::Exception);
        EXPECT_TRUE(entries[0].exception);
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // logged text begins with the exception's type name and leaves the rest of the message
        // open.
        EXPECT_EQ(entries[0].text.rfind("InvalidOperationException: ", 0), 0u) << entries[0].text;
    }
}

} // namespace
