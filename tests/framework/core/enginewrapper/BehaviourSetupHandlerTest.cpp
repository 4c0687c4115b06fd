#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "framework/core/enginewrapper/BehaviourSetupHandler.h"
#include "framework/core/enginewrapper/NotificationObjectFixture.h"

namespace {

using Kestrune::EngineWrapper::BehaviourSetupHandler;
using testing::StrEq;
using testing::ThrowsMessage;

class BehaviourSetup : public ::testing::Test {
protected:
    ~BehaviourSetup() override { BehaviourSetupHandler::enableValidation = true; }

    Engine::Registry::Scope scope_{NotificationObjectTesting::TestRegistry()};
    const Engine::Type& first = Engine::TypeOf<NotificationObjectTesting::ProxyBehaviour>();
    const Engine::Type& second = Engine::TypeOf<NotificationObjectTesting::TestController>();
    BehaviourSetupHandler handler;
};

TEST_F(BehaviourSetup, ASecondSetupIsRefusedAndTheFirstStays) {
    handler.RegisterSetup(nullptr, first);
    EXPECT_THAT([&] { handler.RegisterSetup(nullptr, second); },
                ThrowsMessage<Engine::InvalidOperationException>(StrEq("Cannot call Setup() more than once for TestController.")));
    EXPECT_EQ(handler.type, &first);
    EXPECT_EQ(handler.setupCount, 1);
}

TEST_F(BehaviourSetup, AShutdownNeedsASetupAndPairsMayRepeat) {
    EXPECT_THAT([&] { handler.UnregisterSetup(); },
                ThrowsMessage<Engine::InvalidOperationException>(StrEq("Cannot call Shutdown() while not initialised")));
    handler.RegisterSetup(nullptr, first);
    handler.UnregisterSetup();
    EXPECT_EQ(handler.type, nullptr);
    EXPECT_THROW(handler.UnregisterSetup(), Engine::InvalidOperationException);
    handler.RegisterSetup(nullptr, second);
    EXPECT_EQ(handler.type, &second);
    EXPECT_EQ(handler.setupCount, 1);
}

TEST_F(BehaviourSetup, ValidateRefusesOnlyAMissingSetupWhileValidating) {
    // No class is recorded before setup, so its name in the message is empty.
    EXPECT_THAT([&] { handler.Validate("Gate Panel"); },
                ThrowsMessage<Engine::InvalidOperationException>(StrEq("Setup() hasn't been called for  with name Gate Panel.")));
    BehaviourSetupHandler::enableValidation = false;
    EXPECT_NO_THROW(handler.Validate("Gate Panel"));
    BehaviourSetupHandler::enableValidation = true;
    handler.RegisterSetup(nullptr, first);
    EXPECT_NO_THROW(handler.Validate("Gate Panel"));
}

} // namespace
