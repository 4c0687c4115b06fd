/*
 * Tests a manager that lets one on-screen keyboard request run at a time. A test opens a request,
 * plays the user through TouchScreenKeyboard::current(), then steps a frame, because the outcome
 * of an accepted request reaches its callback only there. A refused request is different: its
 * cancel callback runs inside the call. The callbacks write to one log, which the tests compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/TouchScreenKeyboard.h"
#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/services/ServicesTestRegistry.h"
#include "framework/services/input/KeyboardManager.h"
#include "support/LoggerStateGuard.h"
#include "support/TestEngine.h"

namespace {

using Engine::TouchScreenKeyboard;
using Kestrune::KeyboardManager;

class KeyboardInitialiser : public Kestrune::Initialiser {
    ENGINE_COMPONENT(KeyboardInitialiser, Kestrune::Initialiser)

protected:
    void OnInitialise() override {
        // The base set-up runs first, then the manager under test is added; SetUp looks it up by
        // type later.
        Initialiser::OnInitialise();
        AcquireManager<KeyboardManager>();
    }
};

Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    // The comma expression turns the call into a bool, so static initialisation fills and seals
    // the registry exactly once for all tests.
    static const bool ready =
        (TestSupport::SealServicesTestRegistry(registry, [](Engine::Registry& r) { r.Class<KeyboardInitialiser>("Test.KeyboardInitialiser"); }), true);
    static_cast<void>(ready);
    return registry;
}

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<KeyboardInitialiser>();
        // The manager is looked up only after this first frame, which gives the initialiser its
        // chance to run OnInitialise.
        Frame();
        manager = initialiser->GetManager<KeyboardManager>();
        ASSERT_TRUE(manager);
    }
    static void Frame() { Engine::Application::Step(0.02); }

    /// A request that logs its outcome under `tag`.
    bool Open(const std::string& tag, bool withCancel = true) {
        // The text begins as "start", so typing "!" ends in "start!". The tag is captured by value
        // because the callbacks can run in a later frame.
        return manager->OpenKeyboard(
            "start", Engine::Action<const std::string&>([this, tag](const std::string& text) { log.push_back(tag + " done: " + text); }),
            withCancel ? Engine::Action<>([this, tag] { log.push_back(tag + " cancelled"); }) : Engine::Action<>());
    }

    // Members are built in this order and destroyed in reverse: the registry scope is in place
    // before the engine starts, and the references below are released before the engine goes.
    Engine::Registry::Scope scope{TestRegistry()};
    TestSupport::LoggerStateGuard logger;
    Engine::TestEngine engine;
    Engine::Ref<KeyboardInitialiser> initialiser;
    Engine::Ref<KeyboardManager> manager;
    std::vector<std::string> log;
};

TEST_F(KeyboardTest, OneRequestAtATime) {
    ASSERT_TRUE(Open("first"));
    EXPECT_FALSE(Open("second"));
    EXPECT_EQ(log, std::vector<std::string>{"second cancelled"});
    TouchScreenKeyboard::current()->Type("!");
    TouchScreenKeyboard::current()->Done();
    EXPECT_EQ(log.size(), 1u);  // reported on the next frame, not inside the player's action
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"second cancelled", "first done: start!"}));
    // Accepted only because the first request has ended; the frame after it shows that an
    // untouched request stays open.
    EXPECT_TRUE(Open("third"));
    Frame();
    EXPECT_TRUE(manager->IsOpen());
}

TEST_F(KeyboardTest, OptionsReachThePlatformKeyboard) {
    // The four flags are autocorrection, multiline, secure and alert, in that order. Adjacent
    // bools are easy to swap, though only the first differs here.
    ASSERT_TRUE(manager->OpenKeyboard("x", TouchScreenKeyboard::KeyboardType::EmailAddress, false, true, true, true,
                                      Engine::Action<const std::string&>([](const std::string&) {})));
    const auto keyboard = TouchScreenKeyboard::current();
    EXPECT_EQ(keyboard->keyboardType(), TouchScreenKeyboard::KeyboardType::EmailAddress);
    EXPECT_FALSE(keyboard->autocorrection());
    EXPECT_TRUE(keyboard->multiline());
    EXPECT_TRUE(keyboard->secure());
    EXPECT_TRUE(keyboard->alert());
}

TEST_F(KeyboardTest, CancelWithoutActionEndsSilently) {
    ASSERT_TRUE(Open("first", false));
    TouchScreenKeyboard::current()->Cancel();
    Frame();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(manager->IsOpen());
}

TEST_F(KeyboardTest, LostFocusWaitsWhileTheKeyboardIsStillOnScreen) {
    ASSERT_TRUE(Open("first"));
    const auto keyboard = TouchScreenKeyboard::current();
    keyboard->LoseFocus();
    Frame();
    // Two frames without focus must not end the request, as the refusal of the second one shows;
    // Done can still confirm it afterwards.
    Frame();
    EXPECT_FALSE(Open("second"));
    keyboard->Done();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"second cancelled", "first done: start"}));
}

TEST_F(KeyboardTest, KeyboardTakenOffTheScreenWithoutConfirmationReportsCancelled) {
    ASSERT_TRUE(Open("first"));
    // Another keyboard takes the focus for good: ours can never be confirmed any more.
    TouchScreenKeyboard::Open("elsewhere");
    Frame();
    EXPECT_EQ(log, std::vector<std::string>{"first cancelled"});
    // A cancelled request must free the manager for the next one.
    EXPECT_TRUE(Open("second"));
}

} // namespace
