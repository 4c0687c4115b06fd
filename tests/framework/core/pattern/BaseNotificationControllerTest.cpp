#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/DataObject.h"
#include "framework/core/enginewrapper/NotificationObjectFixture.h"
#include "framework/core/notifications/NotificationManager.h"
#include "framework/core/pattern/ControllerInitialisationWrapper.h"

namespace {

using namespace NotificationObjectTesting;
using Kestrune::EngineWrapper::BaseNotificationObject;
using Kestrune::Pattern::ControllerInitialisationWrapper;
using Kestrune::Pattern::IController;
using ManagerTesting::Ping;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

class NotificationController : public NotificationObjectTest {
protected:
    /// A new controller with that tag whose event logs "<tag>:onInitialisationComplete" and the controller it carries.
    Engine::Ref<TestController> MakeController(const std::string& tag) {
        const Engine::Ref<TestController> controller = BaseNotificationObject<>::Create<TestController>(initialiser);
        controller->tag = tag;
        TestController* const expected = controller.Get();
        controller->AddOnInitialisationComplete([tag, expected](IController<>* raised) {
            Log().push_back(tag + (raised == expected ? ":onInitialisationComplete" : ":onInitialisationComplete(other)"));
        });
        return controller;
    }
};

TEST_F(NotificationController, CompletesOnceOnTheNextPassHowEverOftenItIsSetInitialised) {
    const Engine::Ref<TestController> controller = MakeController("c");
    controller->Initialise(true);
    controller->Initialise(true);
    EXPECT_FALSE(controller->isInitialised());
    EXPECT_THAT(Log(), IsEmpty());

    Frame();
    EXPECT_TRUE(controller->isInitialised());
    EXPECT_THAT(Log(), ElementsAre("c:OnInitialisationComplete", "c:onInitialisationComplete"));

    controller->Initialise(true); // already initialised: nothing
    Frame();
    EXPECT_EQ(Log().size(), 2U);
}

TEST_F(NotificationController, SettingItUninitialisedBeforeThePassCancelsTheCompletion) {
    const Engine::Ref<TestController> controller = MakeController("c");
    controller->Initialise(true);
    controller->Initialise(false);
    Frame();
    EXPECT_FALSE(controller->isInitialised());
    EXPECT_THAT(Log(), IsEmpty());

    controller->Initialise(true);
    Frame();
    Frame();
    EXPECT_THAT(Log(), ElementsAre("c:OnInitialisationComplete", "c:onInitialisationComplete"));

    controller->Initialise(false); // an initialised controller can start over
    EXPECT_FALSE(controller->isInitialised());
}

TEST_F(NotificationController, ResetDropsThePendingCompletionButKeepsItsState) {
    const Engine::Ref<TestController> controller = MakeController("c");
    controller->Listen<Ping>(controller.Get(), [](Ping&) { Log().push_back("c:Ping"); });
    controller->Initialise(true);
    controller->Reset();
    Frame();
    Hub()->Trigger(Ping());
    EXPECT_THAT(Log(), IsEmpty());

    // Still initialising: setting it initialised again changes nothing until it is set back.
    controller->Initialise(true);
    Frame();
    EXPECT_THAT(Log(), IsEmpty());
    controller->Initialise(false);
    controller->Initialise(true);
    Frame();
    EXPECT_THAT(Log(), ElementsAre("c:OnInitialisationComplete", "c:onInitialisationComplete"));
}

TEST_F(NotificationController, DisposeEndsThePendingCompletionTheEventAndTheRegistrations) {
    const Engine::Ref<TestController> controller = MakeController("c");
    controller->Listen<Ping>(controller.Get(), [](Ping&) { Log().push_back("c:Ping"); });
    controller->Initialise(true);
    controller->Dispose();
    Frame();
    Hub()->Trigger(Ping());
    EXPECT_THAT(Log(), IsEmpty());
    EXPECT_FALSE(controller->isInitialised());
    EXPECT_THROW(controller->Initialise(true), Engine::NullReferenceException);
}

TEST_F(NotificationController, WithoutSetupItIsUninitialisedAndCannotBeSet) {
    const Engine::Ref<TestController> controller = Engine::DataObject::CreateInstance<TestController>();
    EXPECT_FALSE(controller->isInitialised());
    EXPECT_THROW(controller->Initialise(true), Engine::NullReferenceException);
}

TEST_F(NotificationController, DestroyedWhileInitialisingItNeverCompletes) {
    const Engine::Ref<TestController> controller = MakeController("c");
    controller->Initialise(true);
    Engine::Object::DestroyImmediate(controller.Get());
    Frame();
    Frame();
    EXPECT_THAT(Log(), IsEmpty());
}

TEST_F(NotificationController, WithAProxyCompletesLikeThePlainOneAndReportsItsProxy) {
    const Engine::Ref<ProxyBehaviour> proxy = Engine::SceneObject::Create("Proxy")->AddComponent<ProxyBehaviour>();
    const Engine::Ref<ProxiedController> controller = BaseNotificationObject<ITestProxy>::Create<ProxiedController>(initialiser, proxy);
    EXPECT_EQ(controller->CurrentProxy(), proxy);
    ProxiedController* const expected = controller.Get();
    controller->AddOnInitialisationComplete(
        [expected](IController<>* raised) { Log().push_back(raised == expected ? "proxied:event" : "proxied:event(other)"); });
    controller->Initialise(true);
    controller->Initialise(true);
    Frame();
    Frame();
    EXPECT_TRUE(controller->isInitialised());
    EXPECT_THAT(Log(), ElementsAre("proxied:OnInitialisationComplete", "proxied:event"));

    EXPECT_THAT([&] { controller->Setup(initialiser); },
                ThrowsMessage<Engine::InvalidOperationException>(StrEq("Incorrect version of Setup() called.")));
    controller->Dispose();
    EXPECT_FALSE(controller->CurrentProxy());
    EXPECT_FALSE(controller->isInitialised());
}

TEST_F(NotificationController, ResetLeavesAnInitialisedControllerInitialisedWithoutReportingAgain) {
    const Engine::Ref<TestController> controller = MakeController("c");
    controller->Initialise(true);
    Frame();
    Log().clear();
    controller->Reset();
    EXPECT_TRUE(controller->isInitialised());
    controller->Initialise(true);
    Frame();
    EXPECT_THAT(Log(), IsEmpty());
}

TEST_F(NotificationController, TheEventCarriesTheControllerAndHandlersCanBeRemoved) {
    const Engine::Ref<TestController> controller = BaseNotificationObject<>::Create<TestController>(initialiser);
    std::vector<IController<>*> raised;
    const IController<>::CompletionAction kept([&raised](IController<>* c) { raised.push_back(c); });
    const IController<>::CompletionAction removed([](IController<>*) { Log().push_back("removed handler ran"); });
    controller->AddOnInitialisationComplete(kept);
    controller->AddOnInitialisationComplete(removed);
    controller->RemoveOnInitialisationComplete(removed);
    controller->Initialise(true);
    Frame();
    EXPECT_THAT(raised, ElementsAre(static_cast<IController<>*>(controller.Get())));
    EXPECT_THAT(Log(), ElementsAre("controller:OnInitialisationComplete"));
}

/// The wrapper on its own: the state of a controller that it does not reach into.
using InitialisationWrapper = NotificationController;

TEST_F(InitialisationWrapper, CompletesWithoutAHandlerAndRefusesOnceDisposed) {
    const Engine::Ref<TestController> owner = Engine::DataObject::CreateInstance<TestController>();
    ControllerInitialisationWrapper<TestController> wrapper(owner.Get(), owner->GetAsynchronousExecutors(), nullptr);
    wrapper.SetIsInitialised(true);
    EXPECT_FALSE(wrapper.isInitialised());
    Frame();
    EXPECT_TRUE(wrapper.isInitialised());

    wrapper.Reset();
    EXPECT_FALSE(wrapper.isInitialised());
    wrapper.Dispose();
    EXPECT_THAT([&] { wrapper.SetIsInitialised(true); },
                ThrowsMessage<Engine::NullReferenceException>(StrEq("Object reference not set to an instance of an object.")));
    EXPECT_FALSE(wrapper.isInitialised());
    EXPECT_NO_THROW(wrapper.SetIsInitialised(false));
}

TEST_F(InitialisationWrapper, AWrapperThatIsGoneNeverReceivesItsPendingCompletion) {
    const Engine::Ref<TestController> owner = Engine::DataObject::CreateInstance<TestController>();
    auto wrapper = std::make_unique<ControllerInitialisationWrapper<TestController>>(
        owner.Get(), owner->GetAsynchronousExecutors(), [](TestController*) { Log().push_back("completed"); });
    wrapper->SetIsInitialised(true);
    wrapper.reset();
    Frame();
    EXPECT_THAT(Log(), IsEmpty());
}

} // namespace
