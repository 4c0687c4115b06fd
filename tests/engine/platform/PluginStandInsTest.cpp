#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/AdvertisingIdentifierPlugin.h"
#include "engine/platform/EngineMessages.h"
#include "engine/platform/InstallReferrerPlugin.h"
#include "engine/platform/Vibrator.h"
#include "engine/runtime/Application.h"
#include "support/TestEngine.h"

namespace {

using Engine::EngineMessages;

TEST(PluginStandIns, AnswerWithQueuedMessagesNeverInsideTheCall) {
    Engine::TestEngine engine;
    Engine::InstallReferrerPlugin::ResetToDefaults();
    Engine::AdvertisingIdentifierPlugin::ResetToDefaults();
    Engine::InstallReferrerPlugin::Activate();
    EXPECT_EQ(EngineMessages::PendingCount(), 2u) << "setup and answer, waiting for the next frame";
    Engine::AdvertisingIdentifierPlugin::Request();
    // Both plug-ins share one queue: two messages from the referrer plug-in and one from the
    // request make three.
    EXPECT_EQ(EngineMessages::PendingCount(), 3u);
    EXPECT_EQ(Engine::InstallReferrerPlugin::ActivateCount(), 1);
    EXPECT_EQ(Engine::AdvertisingIdentifierPlugin::RequestCount(), 1);

    // Drops the three waiting messages, which would otherwise be counted again below.
    Engine::Application::Reset();
    Engine::InstallReferrerPlugin::SetAnswers({});
    Engine::AdvertisingIdentifierPlugin::SetAnswers({{"OnLimited", "x"}, {"Log", "y"}});
    Engine::InstallReferrerPlugin::Activate();
    Engine::AdvertisingIdentifierPlugin::Request();
    // No answers from the referrer plug-in and two from the advertising one make 0 + 2 = 2.
    EXPECT_EQ(EngineMessages::PendingCount(), 2u);
    Engine::InstallReferrerPlugin::ResetToDefaults();
    Engine::AdvertisingIdentifierPlugin::ResetToDefaults();
    EXPECT_EQ(Engine::InstallReferrerPlugin::ActivateCount(), 0);
    Engine::Application::Reset();
}

TEST(VibratorStandIn, RecordsCallsAndFollowsItsScript) {
    Engine::Vibrator::ResetToDefaults();
    EXPECT_TRUE(Engine::Vibrator::HasVibrator());
    Engine::Vibrator::Vibrate(12);
    Engine::Vibrator::Vibrate({0, 1, 2}, 1);
    Engine::Vibrator::SetHasVibrator(false);
    EXPECT_FALSE(Engine::Vibrator::HasVibrator());
    using Call = Engine::Vibrator::Call;
    // A one-shot is recorded with its duration as the only element and -1 as the last field, while
    // the pattern keeps the 1 it was given.
    EXPECT_EQ(Engine::Vibrator::Calls(), (std::vector<Call>{{Call::Kind::OneShot, {12}, -1}, {Call::Kind::Pattern, {0, 1, 2}, 1}}));
    Engine::Vibrator::ResetToDefaults();
    EXPECT_TRUE(Engine::Vibrator::Calls().empty());
}

} // namespace
