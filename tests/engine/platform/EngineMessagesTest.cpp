/*
 * Checks messages sent by object name and method name with one string argument. Sending only
 * queues a message; the next Application::Step finds the object, looks up the method on its
 * components and calls it on the main thread. So the tests send first, step once, and then read
 * what the receivers noted down. Errors take two routes: missing targets and methods go to the
 * log, exceptions from a receiver to Application::Errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/platform/EngineMessages.h"
#include "engine/runtime/EngineFixture.h"
#include "support/RecordingLogHandler.h"

namespace {

using namespace Engine;
using EngineTesting::EngineTest;
using Strings = std::vector<std::string>;

// Answers plug-in messages: OnGet through a private registered method, Fail by throwing.
class Receiver : public Behaviour {
    ENGINE_COMPONENT(Receiver, Behaviour)
public:
    std::vector<std::string> received;
    void OnSetup(std::string text) { received.push_back("setup " + text); }
    void Fail(std::string text) { throw InvalidOperationException("refused " + text); }
    // Has a matching name but takes an int, so a message must not reach it.
    void Count(int) { received.push_back("count"); }

private:
    void OnGet(std::string text) { received.push_back("get " + text); }
    // Messages find methods by the names registered here, and a private one is reached as well.
    static void Reflect(TypeBuilder<Receiver>& b) {
        b.Method("OnSetup", &Receiver::OnSetup);
        b.Method("OnGet", &Receiver::OnGet, Visibility::Private);
        b.Method("Fail", &Receiver::Fail);
        b.Method("Count", &Receiver::Count);
    }
};

// Registers no methods of its own, so whatever it receives comes through the methods of its base.
class LoudReceiver : public Receiver {
    ENGINE_COMPONENT(LoudReceiver, Receiver)
};

class EngineMessagesTest : public EngineTest {
protected:
    // Both types have to be registered for the tests to add them as components.
    void RegisterTypes(Registry& registry) override {
        registry.Class<Receiver>("Test.Receiver");
        registry.Class<LoudReceiver>("Test.LoudReceiver");
    }
    TestSupport::RecordingLogHandler log_;
};

TEST_F(EngineMessagesTest, ReachEveryReceiverOfTheNamedObjectInTheNextFrame) {
    Ref<SceneObject> target = SceneObject::Create("KestruneInstallReferrer");
    Ref<Receiver> first = target->AddComponent<Receiver>();
    Ref<LoudReceiver> second = target->AddComponent<LoudReceiver>();
    // A component without the named methods on the same object must neither stop the delivery nor
    // cause an error.
    target->AddComponent<EngineTesting::Recorder>()->recordFrames = false;
    EngineMessages::SendMessageToObject("KestruneInstallReferrer", "OnSetup", "0");
    // The quotes and the equals sign have to arrive unchanged, as the text is passed on without
    // being parsed.
    EngineMessages::SendMessageToObject("KestruneInstallReferrer", "OnGet", "{\"referrerUrl\": \"a=b\"}");
    EXPECT_TRUE(first->received.empty()) << "never inside the call";
    EXPECT_EQ(EngineMessages::PendingCount(), 2u);
    Application::Step(0.1);
    EXPECT_EQ(first->received, (Strings{"setup 0", "get {\"referrerUrl\": \"a=b\"}"})) << "in the order sent";
    EXPECT_EQ(second->received, first->received) << "inherited methods count";
    EXPECT_EQ(EngineMessages::PendingCount(), 0u);
}

TEST_F(EngineMessagesTest, ArriveFromOtherThreadsOnTheMainThread) {
    Ref<Receiver> receiver = SceneObject::Create("AdvertisingIdentifier")->AddComponent<Receiver>();
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([] { EngineMessages::SendMessageToObject("AdvertisingIdentifier", "OnSetup", "from a thread"); });
    // All threads must be done before the step, or a message could miss it. They send the same
    // text because their order is not fixed.
    for (std::thread& thread : threads) thread.join();
    Application::Step(0.1);
    EXPECT_EQ(receiver->received, Strings(4, "setup from a thread"));
}

TEST_F(EngineMessagesTest, GoToTheFirstActiveObjectOfThatName) {
    Ref<SceneObject> hidden = SceneObject::Create("Target");
    Ref<Receiver> hiddenReceiver = hidden->AddComponent<Receiver>();
    // Created first, so it would be the one found if inactive objects counted.
    hidden->SetActive(false);
    Ref<SceneObject> parent = SceneObject::Create("Parent");
    Ref<SceneObject> child = SceneObject::Create("Target");
    // The roots are now the hidden object, Parent and the later Target. Searching depth first
    // reaches the child under Parent before that last root.
    child->transform()->SetParent(parent->transform());
    Ref<Receiver> childReceiver = child->AddComponent<Receiver>();
    Ref<Receiver> later = SceneObject::Create("Target")->AddComponent<Receiver>();
    EngineMessages::SendMessageToObject("Target", "OnSetup", "x");
    Application::Step(0.1);
    EXPECT_TRUE(hiddenReceiver->received.empty());
    EXPECT_EQ(childReceiver->received, Strings{"setup x"}) << "objects below the roots count, depth first";
    EXPECT_TRUE(later->received.empty());
}

TEST_F(EngineMessagesTest, UnknownTargetsAndMethodsAreLoggedAndThrowingReceiversReported) {
    // Kept in a variable so that it lasts until the end of the test, past the step that logs.
    auto installed = log_.Install();
    Ref<Receiver> receiver = SceneObject::Create("Plugin")->AddComponent<Receiver>();
    EngineMessages::SendMessageToObject("Nobody", "OnGet", "x");
    EngineMessages::SendMessageToObject("Plugin", "OnMissing", "x");
    EngineMessages::SendMessageToObject("Plugin", "Count", "1");
    EngineMessages::SendMessageToObject("Plugin", "Fail", "y");
    // Queued behind the one that throws, to show that an exception does not stop the rest of the
    // queue.
    EngineMessages::SendMessageToObject("Plugin", "OnSetup", "still delivered");
    Application::Step(0.1);
    // Compares the whole list, so the exception from Fail must not appear among the logged errors.
    EXPECT_EQ(log_.Texts(LogType::Error),
              (Strings{"Error: The message 'OnGet' cannot be delivered: no active scene object is named 'Nobody'.",
                       "Error: The message 'OnMissing' to 'Plugin' has no receiver: no component has a method of that name taking one string.",
                       "Error: The message 'Count' to 'Plugin' has no receiver: no component has a method of that name taking one string."}));
    ASSERT_EQ(Application::Errors().size(), 1u);
    EXPECT_EQ(Application::Errors()[0].message, "refused y");
    // The step of the reported error is the name of the method that threw.
    EXPECT_EQ(Application::Errors()[0].step, "Fail");
    EXPECT_EQ(receiver->received, Strings{"setup still delivered"});
}

TEST_F(EngineMessagesTest, ResetDropsWaitingMessages) {
    // No object of that name is needed, since the message is dropped before it is looked up.
    EngineMessages::SendMessageToObject("Plugin", "OnSetup", "x");
    Application::Reset();
    EXPECT_EQ(EngineMessages::PendingCount(), 0u);
}

} // namespace
