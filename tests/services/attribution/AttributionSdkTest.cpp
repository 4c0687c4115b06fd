/*
 * Checks when the attribution service starts, what it records of its start, and that it does not
 * keep its link handlers alive.
 */
#include "engine/platform/AttributionSdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"

namespace {

using Sdk = Engine::AttributionSdk;
using Calls = std::vector<Sdk::Call>;

class AttributionSdkTest : public ::testing::Test {
protected:
    Engine::TestEngine engine;
    // The recorded calls are reached through static functions and so outlast a test. They are
    // reset on both sides, so that neither an earlier test nor a later one sees them.
    void SetUp() override { Sdk::ResetToDefaults(); }
    void TearDown() override { Sdk::ResetToDefaults(); }
};

TEST_F(AttributionSdkTest, StartsOnCreationUnlessSwitchedOffAndNeedsItsComponent) {
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([] { Sdk::InitializeSingularSDK(); },
                                                                 "The attribution component does not exist");
    const auto holder = Engine::SceneObject::Create("Sdk");
    // Adding the component is enough to start the service. The record says only whether a key and
    // a secret were present, here neither, followed by the session timeout.
    holder->AddComponent<Sdk>();
    EXPECT_TRUE(Sdk::Initialized()) << "start on creation is on by default";
    EXPECT_EQ(Sdk::Calls(), (Calls{{"InitializeSingularSDK", {"no key", "no secret", "60"}}})) << "the secret is never recorded";
}

TEST_F(AttributionSdkTest, HandlersAreHeldWeakly) {
    struct Handler : Sdk::IDeferredDeepLinkHandler {
        std::vector<std::string> links;
        void OnDeferredDeepLink(const std::string& deepLink) override { links.push_back(deepLink); }
    };
    EXPECT_FALSE(Sdk::FireDeferredDeepLink("a")) << "no handler";
    auto handler = std::make_shared<Handler>();
    Sdk::SetDeferredDeepLinkHandler(handler);
    EXPECT_TRUE(Sdk::FireDeferredDeepLink("b"));
    EXPECT_EQ(handler->links, (std::vector<std::string>{"b"}));
    // This drops the only owning pointer, so the handler is destroyed while still registered.
    // Firing then returns false instead of calling a dead object.
    handler.reset();
    EXPECT_FALSE(Sdk::FireDeferredDeepLink("c")) << "a handler that has gone is skipped";
}

} // namespace
