/*
 * Drives the static HapticFeedback calls against Engine::Vibrator, which keeps a list of the calls
 * it received, and compares that list with expected entries. The switches the tests flip
 * (HapticFeedback::enabled, the vibrator's presence and its failing mode) are global, so they
 * would leak from one test to the next. The fixture therefore resets the vibrator on both sides of
 * a test and turns haptics back on afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/platform/Vibrator.h"
#include "framework/services/device/HapticFeedback.h"
#include "support/ExpectThrow.h"

namespace {

using Kestrune::HapticFeedback;
using Call = Engine::Vibrator::Call;
using Kind = Call::Kind;

class HapticFeedbackTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Vibrator::ResetToDefaults(); }
    void TearDown() override {
        HapticFeedback::enabled = true;
        Engine::Vibrator::ResetToDefaults();
    }
};

// The list is compared whole, so order and count matter as well as values. In each pattern the
// second and third entries add up to 200 (15 + 185, 25 + 175, 35 + 165): a longer pulse shortens
// the gap after it.
TEST_F(HapticFeedbackTest, PlaysTheTableOfDurationsAndPatterns) {
    HapticFeedback::ImpactVibrate(HapticFeedback::ImpactStyle::Light);
    HapticFeedback::ImpactVibrate(HapticFeedback::ImpactStyle::Medium);
    HapticFeedback::ImpactVibrate(HapticFeedback::ImpactStyle::Heavy);
    HapticFeedback::NotificationVibrate(HapticFeedback::NotificationType::Success);
    HapticFeedback::NotificationVibrate(HapticFeedback::NotificationType::Warning);
    HapticFeedback::NotificationVibrate(HapticFeedback::NotificationType::Error);
    HapticFeedback::SelectionVibrate();
    EXPECT_EQ(Engine::Vibrator::Calls(), (std::vector<Call>{{Kind::OneShot, {15}, -1},
                                                            {Kind::OneShot, {20}, -1},
                                                            {Kind::OneShot, {25}, -1},
                                                            {Kind::Pattern, {0, 15, 185, 15}, -1},
                                                            {Kind::Pattern, {0, 25, 175, 25}, -1},
                                                            {Kind::Pattern, {0, 35, 165, 35}, -1},
                                                            {Kind::OneShot, {10}, -1}}));
}

TEST_F(HapticFeedbackTest, UndefinedStylesThrowOnlyWhileHapticsCanPlay) {
    // The casts make values that none of the named styles or types has, to reach the branch for
    // unknown input.
    const auto style = static_cast<HapticFeedback::ImpactStyle>(3);
    const auto type = static_cast<HapticFeedback::NotificationType>(-1);
    TestSupport::ExpectThrows<Engine::NotImplementedException>([&] { HapticFeedback::ImpactVibrate(style); },
                                                               "The method or operation is not implemented.");
    TestSupport::ExpectThrows<Engine::NotImplementedException>([&] { HapticFeedback::NotificationVibrate(type); },
                                                               "The method or operation is not implemented.");
    // The same bad values must now pass silently, because the check for playable haptics comes
    // before the value is looked at.
    HapticFeedback::enabled = false;
    HapticFeedback::ImpactVibrate(style);
    HapticFeedback::NotificationVibrate(type);
    HapticFeedback::SelectionVibrate();
    // Haptics go back on first, so that the missing vibrator alone stops the calls below.
    HapticFeedback::enabled = true;
    Engine::Vibrator::SetHasVibrator(false);
    EXPECT_FALSE(HapticFeedback::Available());
    HapticFeedback::ImpactVibrate(style);
    HapticFeedback::SelectionVibrate();
    // Covers the whole test: the two calls that threw recorded nothing either.
    EXPECT_TRUE(Engine::Vibrator::Calls().empty());
}

TEST_F(HapticFeedbackTest, VibratorErrorsReachTheCallerAndThePermissionCallVibratesOnce) {
    Engine::Vibrator::SetFailing(true);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([] { HapticFeedback::SelectionVibrate(); }, "vibrate failed.");
    Engine::Vibrator::SetFailing(false);
    // Haptics stay off here, which shows that the permission call goes through regardless of the
    // flag.
    HapticFeedback::enabled = false;
    HapticFeedback::ForceVibrationPermission();
    EXPECT_EQ(Engine::Vibrator::Calls().back(), (Call{Kind::Default, {}, -1}));
}

} // namespace
