// The launch side of the device stand-ins: the address the activity was started with, the product
// name, and the system's deep-link activation while the game runs.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Exception.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/DeepLinkActivation.h"

namespace {

using Engine::AndroidBridge;
using Engine::DeepLinkActivation;

class LaunchStandIns : public ::testing::Test {
protected:
    void TearDown() override {
        AndroidBridge::ResetToDefaults();
        DeepLinkActivation::ResetToDefaults();
    }
};

TEST_F(LaunchStandIns, IntentDataIsEmptyUntilScriptedAndFailsWithoutAnActivity) {
    EXPECT_EQ(AndroidBridge::CurrentActivity().IntentData(), "");
    EXPECT_EQ(AndroidBridge::ApplicationProductName(), "Airport");
    AndroidBridge::SetIntentData("kestruneairport://shop");
    EXPECT_EQ(AndroidBridge::CurrentActivity().IntentData(), "kestruneairport://shop");
    AndroidBridge::SetFailing(AndroidBridge::Call::CurrentActivity);
    // The failure is set for one kind of call: fetching the activity itself throws, so IntentData
    // is not reached.
    EXPECT_THROW(AndroidBridge::CurrentActivity(), Engine::InvalidOperationException);
    // One reset clears both the failure and the scripted address, so the activity can be fetched
    // again and its data is empty.
    AndroidBridge::ResetToDefaults();
    EXPECT_EQ(AndroidBridge::CurrentActivity().IntentData(), "");
}

TEST_F(LaunchStandIns, DeepLinkActivationReachesEachListenerInOrderUntilReset) {
    std::vector<std::string> heard;
    // The listeners hold heard by reference, so neither may be activated once this body has ended;
    // the reset below drops them first.
    DeepLinkActivation::Activated().Add(Engine::Action<const std::string&>([&heard](const std::string& url) { heard.push_back("a " + url); }));
    DeepLinkActivation::Activated().Add(Engine::Action<const std::string&>([&heard](const std::string& url) { heard.push_back("b " + url); }));
    DeepLinkActivation::Activate("x://1");
    EXPECT_EQ(heard, (std::vector<std::string>{"a x://1", "b x://1"}));
    DeepLinkActivation::ResetToDefaults();
    DeepLinkActivation::Activate("x://2");
    // Still two entries: the second activation found no listeners.
    EXPECT_EQ(heard.size(), 2u);
}

} // namespace
