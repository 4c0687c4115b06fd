#pragma once
// Shared by the notification-object and controller tests: a clean engine per test with a registry of
// the engine's and framework's types, the manager fixtures' initialiser and notifications, and the
// notification objects, proxies and controllers below; a started first-scene initialiser gives
// them their notification manager. Controllers log "<tag>:OnInitialisationComplete" and
// "<tag>:onInitialisationComplete" (the event, when the test listens) into ManagerTesting::Log().

#include <gtest/gtest.h>

#include <string>

#include "engine/lang/Registry.h"
#include "engine/object/Behaviour.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "support/TestEngine.h"
#include "framework/core/CoreTestRegistry.h"
#include "framework/core/enginewrapper/BaseNotificationObject.h"
#include "framework/core/managers/ManagerFixture.h"
#include "framework/core/pattern/BaseNotificationController.h"
#include "framework/core/pattern/IProxy.h"
#include "support/LoggerStateGuard.h"

namespace NotificationObjectTesting {

using ManagerTesting::Log;

/// A plain notification object; `registrations` opens the protected notification manager.
class TestNotificationObject : public Kestrune::EngineWrapper::BaseNotificationObject<> {
    ENGINE_REFLECTED(TestNotificationObject, Kestrune::EngineWrapper::BaseNotificationObject<>)

public:
    /// Counts the Setup calls that reached this override.
    void Setup(const Engine::Ref<Kestrune::IInitialiser>& initialiser) override {
        ++setups;
        BaseNotificationObject::Setup(initialiser);
    }
    Engine::Ref<Kestrune::NotificationManagement::NotificationManager> registrations() const { return notificationManager; }

    int setups = 0;
};

/// What the proxied objects act for.
class ITestProxy : public Kestrune::Pattern::IProxy {
public:
    virtual std::string Label() const = 0;
};

/// A scene behaviour that serves as a proxy.
class ProxyBehaviour : public Engine::Behaviour, public ITestProxy {
    ENGINE_COMPONENT(ProxyBehaviour, Engine::Behaviour)

public:
    std::string Label() const override { return label; }
    std::string label = "proxy";
};

/// A notification object with a proxy; `CurrentProxy` opens the protected proxy.
class ProxiedObject : public Kestrune::EngineWrapper::BaseNotificationObject<ITestProxy> {
    ENGINE_REFLECTED(ProxiedObject, Kestrune::EngineWrapper::BaseNotificationObject<ITestProxy>)

public:
    Engine::Ref<ITestProxy> CurrentProxy() const { return proxy(); }
    /// The refused one-argument Create, as a caller of the class would reach it.
    static void CreateWithoutProxy(const Engine::Ref<Kestrune::IInitialiser>& initialiser) {
        static_cast<void>(Create<ProxiedObject>(initialiser));
    }
};

/// A controller whose subclass side the tests drive through Initialise(bool).
class TestController : public Kestrune::Pattern::BaseNotificationController<> {
    ENGINE_REFLECTED(TestController, Kestrune::Pattern::BaseNotificationController<>)

public:
    void Initialise(bool initialised) { SetIsInitialised(initialised); }
    std::string tag = "controller";

protected:
    void OnInitialisationComplete() override { Log().push_back(tag + ":OnInitialisationComplete"); }
};
/// Controllers of two more classes, for groups.
class SecondController : public TestController {
    ENGINE_REFLECTED(SecondController, TestController)
};
class ThirdController : public TestController {
    ENGINE_REFLECTED(ThirdController, TestController)
};

/// A controller with a proxy.
class ProxiedController : public Kestrune::Pattern::BaseNotificationController<ITestProxy> {
    ENGINE_REFLECTED(ProxiedController, Kestrune::Pattern::BaseNotificationController<ITestProxy>)

public:
    void Initialise(bool initialised) { SetIsInitialised(initialised); }
    Engine::Ref<ITestProxy> CurrentProxy() const { return proxy(); }

protected:
    void OnInitialisationComplete() override { Log().push_back("proxied:OnInitialisationComplete"); }
};

/// The engine's and framework's types plus the fixtures, sealed once for the whole run.
inline Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    static const bool ready = (TestSupport::SealCoreTestRegistry(registry, [](Engine::Registry& r) {
        using namespace ManagerTesting;
        r.Class<RecordingInitialiser>("Test.RecordingInitialiser");
        r.Class<FirstInitialiser>("Test.FirstInitialiser");
        r.Class<Ping>("Test.Ping");
        r.Class<Pong>("Test.Pong");
        r.Class<TestListener>("Test.TestListener");
        r.Class<TestNotificationObject>("Test.TestNotificationObject");
        r.Interface<ITestProxy>("Test.ITestProxy").Implements<Kestrune::Pattern::IProxy>();
        r.Class<ProxyBehaviour>("Test.ProxyBehaviour").Implements<ITestProxy>();
        r.Class<Kestrune::EngineWrapper::BaseNotificationObject<ITestProxy>>(
                    "Kestrune.EngineWrapper.BaseNotificationObject`1[Test.ITestProxy]")
            .GenericOf<ITestProxy>("Kestrune.EngineWrapper.BaseNotificationObject`1")
            .Abstract();
        r.Class<ProxiedObject>("Test.ProxiedObject");
        r.Class<TestController>("Test.TestController");
        r.Class<SecondController>("Test.SecondController");
        r.Class<ThirdController>("Test.ThirdController");
        r.Class<Kestrune::Pattern::BaseNotificationController<ITestProxy>>(
                    "Kestrune.Pattern.BaseNotificationController`1[Test.ITestProxy]")
            .GenericOf<ITestProxy>("Kestrune.Pattern.BaseNotificationController`1")
            .Implements<Kestrune::Pattern::IController<>>()
            .Abstract();
        r.Class<ProxiedController>("Test.ProxiedController");
    }), true);
    static_cast<void>(ready);
    return registry;
}

/// A clean engine with the test registry and a first-scene initialiser that has run its start.
class NotificationObjectTest : public ::testing::Test {
protected:
    NotificationObjectTest() {
        Log().clear();
        ManagerTesting::RecordingInitialiser::acquisitions.clear();
    }

    void SetUp() override {
        initialiser = Engine::SceneObject::Create("First Initialiser")->AddComponent<ManagerTesting::FirstInitialiser>();
        Frame();
        ASSERT_TRUE(initialiser->NotificationManager());
        Log().clear(); // the initialiser's own hooks
    }

    /// One frame: one every-frame pass of the update registry.
    static void Frame() { Engine::Application::Step(0.02); }
    /// The hub that the initialiser acquired.
    Engine::Ref<Kestrune::NotificationManagement::NotificationManager> Hub() const { return initialiser->NotificationManager(); }

    Engine::Registry::Scope scope_{TestRegistry()};
    TestSupport::LoggerStateGuard logger_;
    // Destroyed before the registry scope ends.
    Engine::TestEngine engine_;
    Engine::Ref<ManagerTesting::FirstInitialiser> initialiser;
};

} // namespace NotificationObjectTesting
