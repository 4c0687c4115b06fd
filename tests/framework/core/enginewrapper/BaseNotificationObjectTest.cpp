#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "engine/object/DataObject.h"
#include "framework/core/enginewrapper/NotificationObjectFixture.h"
#include "framework/core/execution/AsyncExecutorCollection.h"
#include "framework/core/notifications/NotificationManager.h"

namespace {

using namespace NotificationObjectTesting;
using Kestrune::EngineWrapper::BaseNotificationObject;
using Kestrune::Execution::UpdateType;
using ManagerTesting::Ping;
using ManagerTesting::Pong;
using ManagerTesting::TestListener;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

class NotificationObject : public NotificationObjectTest {
protected:
    /// Registers the object for Ping and Pong with actions that log "<name>:Ping(<value>)" and "<name>:Pong".
    static void ListenBoth(BaseNotificationObject<>& object, const std::string& name) {
        object.Listen<Ping>(&object, [name](Ping& ping) { Log().push_back(name + ":Ping(" + Engine::Text::ToString(static_cast<std::int64_t>(ping.value)) + ")"); });
        object.Listen<Pong>(&object, [name](Pong&) { Log().push_back(name + ":Pong"); });
    }
};

TEST_F(NotificationObject, CreateSetsUpThroughTheMostDerivedSetupAndTriggersAtOnce) {
    const Engine::Ref<TestNotificationObject> object = BaseNotificationObject<>::Create<TestNotificationObject>(initialiser);
    EXPECT_EQ(object->setups, 1);
    EXPECT_TRUE(object->IsEnabled());
    EXPECT_EQ(object->initialiser(), initialiser);
    EXPECT_EQ(object->registrations(), Hub());

    TestListener listener;
    Hub()->Listen<Ping>(&listener, [](Ping& ping) { Log().push_back("listener:Ping(" + Engine::Text::ToString(static_cast<std::int64_t>(ping.value)) + ")"); });
    object->Trigger(Ping(7));
    EXPECT_THAT(Log(), ElementsAre("listener:Ping(7)"));
}

TEST_F(NotificationObject, ListensAndStopsThroughTheInitialisersManager) {
    const Engine::Ref<TestNotificationObject> object = BaseNotificationObject<>::Create<TestNotificationObject>(initialiser);
    ListenBoth(*object, "object");
    EXPECT_TRUE(Hub()->IsListening<Ping>(object.Get()));
    EXPECT_TRUE(object->IsListening<Pong>(object.Get()));

    Hub()->Trigger(Ping(1));
    object->Trigger(Pong());
    object->StopListener<Ping>(object.Get());
    Hub()->Trigger(Ping(2));
    Hub()->Trigger(Pong());
    EXPECT_THAT(Log(), ElementsAre("object:Ping(1)", "object:Pong", "object:Pong"));

    object->StopListener(object.Get());
    EXPECT_FALSE(Hub()->IsListening<Pong>(object.Get()));
}

TEST_F(NotificationObject, ResetCancelsItsExecutorsAndEndsItsRegistrationsButStaysUsable) {
    const Engine::Ref<TestNotificationObject> object = BaseNotificationObject<>::Create<TestNotificationObject>(initialiser);
    ListenBoth(*object, "object");
    static_cast<void>(object->GetAsynchronousExecutors()->DeferExecution([] { Log().push_back("deferred"); }, UpdateType::Update));

    object->Reset();
    Frame();
    Hub()->Trigger(Ping(1));
    EXPECT_THAT(Log(), IsEmpty());
    EXPECT_FALSE(Hub()->IsListening<Ping>(object.Get()));

    ListenBoth(*object, "again");
    Hub()->Trigger(Pong());
    EXPECT_THAT(Log(), ElementsAre("again:Pong"));
}

TEST_F(NotificationObject, DisposeAndTheEnginesDestructionEndItsRegistrations) {
    const Engine::Ref<TestNotificationObject> disposed = BaseNotificationObject<>::Create<TestNotificationObject>(initialiser);
    const Engine::Ref<TestNotificationObject> destroyed = BaseNotificationObject<>::Create<TestNotificationObject>(initialiser);
    ListenBoth(*disposed, "disposed");
    ListenBoth(*destroyed, "destroyed");
    Kestrune::NotificationManagement::INotificationListener* const destroyedKey = destroyed.Get();

    disposed->Dispose();
    Engine::Object::Destroy(destroyed);
    Frame();
    Hub()->Trigger(Ping(1));
    Hub()->Trigger(Pong());
    EXPECT_THAT(Log(), IsEmpty());
    EXPECT_FALSE(Hub()->IsListening<Ping>(disposed.Get()));
    EXPECT_FALSE(Hub()->IsListening<Pong>(destroyedKey));
}

TEST_F(NotificationObject, WithoutItsManagerItRefusesToForwardButResetsAndEndsQuietly) {
    const Engine::Ref<TestNotificationObject> unset = Engine::DataObject::CreateInstance<TestNotificationObject>();
    EXPECT_THROW(unset->Trigger(Ping()), Engine::NullReferenceException);
    EXPECT_THROW(static_cast<void>(unset->IsListening<Ping>(unset.Get())), Engine::NullReferenceException);
    EXPECT_NO_THROW(unset->Reset());
    EXPECT_NO_THROW(unset->Dispose());

    // A manager destroyed before the object: the object's end has nothing left to unregister from.
    const Engine::Ref<TestNotificationObject> orphan = BaseNotificationObject<>::Create<TestNotificationObject>(initialiser);
    ListenBoth(*orphan, "orphan");
    Engine::Object::DestroyImmediate(Hub()->sceneObject().Get());
    EXPECT_NO_THROW(orphan->Dispose());
    EXPECT_NO_THROW(Engine::Object::DestroyImmediate(orphan.Get()));
}

TEST_F(NotificationObject, WithAProxyReportsItUntilDisposed) {
    const Engine::Ref<ProxyBehaviour> proxy = Engine::SceneObject::Create("Proxy")->AddComponent<ProxyBehaviour>();
    proxy->label = "gate";
    const Engine::Ref<ProxiedObject> object = BaseNotificationObject<ITestProxy>::Create<ProxiedObject>(initialiser, proxy);
    ASSERT_TRUE(object->CurrentProxy());
    EXPECT_EQ(object->CurrentProxy()->Label(), "gate");
    EXPECT_EQ(object->initialiser(), initialiser);

    object->Listen<Ping>(object.Get(), [](Ping&) { Log().push_back("proxied:Ping"); });
    object->Trigger(Ping());
    EXPECT_THAT(Log(), ElementsAre("proxied:Ping"));

    object->Dispose();
    EXPECT_FALSE(object->CurrentProxy());
    EXPECT_FALSE(Hub()->IsListening<Ping>(object.Get()));
}

TEST_F(NotificationObject, WithAProxyRefusesTheFormsWithoutOne) {
    EXPECT_THAT([&] { ProxiedObject::CreateWithoutProxy(initialiser); },
                ThrowsMessage<Engine::InvalidOperationException>(StrEq("Call Create(initialiser, proxy) instead.")));
    EXPECT_THAT([&] { static_cast<void>(BaseNotificationObject<>::Create<ProxiedObject>(initialiser)); },
                ThrowsMessage<Engine::InvalidOperationException>(StrEq("Incorrect version of Setup() called.")));

    const Engine::Ref<ProxyBehaviour> proxy = Engine::SceneObject::Create("Proxy")->AddComponent<ProxyBehaviour>();
    const Engine::Ref<ProxiedObject> object = BaseNotificationObject<ITestProxy>::Create<ProxiedObject>(initialiser, proxy);
    EXPECT_THAT([&] { object->Setup(initialiser); },
                ThrowsMessage<Engine::InvalidOperationException>(StrEq("Incorrect version of Setup() called.")));
    EXPECT_EQ(object->CurrentProxy(), proxy);
}

TEST_F(NotificationObject, ACreateWhoseSetupFailsLeavesNoObjectBehind) {
    const Engine::Ref<ProxyBehaviour> proxy = Engine::SceneObject::Create("Proxy")->AddComponent<ProxyBehaviour>();
    EXPECT_THROW(static_cast<void>(BaseNotificationObject<>::Create<ProxiedObject>(initialiser)), Engine::InvalidOperationException);
    EXPECT_THROW(static_cast<void>(BaseNotificationObject<>::Create<TestNotificationObject>(nullptr)), Engine::NullReferenceException);
    EXPECT_THROW(static_cast<void>(BaseNotificationObject<ITestProxy>::Create<ProxiedObject>(nullptr, proxy)),
                 Engine::NullReferenceException);
    EXPECT_THROW(ProxiedObject::CreateWithoutProxy(initialiser), Engine::InvalidOperationException);
    EXPECT_THAT(Engine::Object::FindObjectsOfType<BaseNotificationObject<>>(), IsEmpty());

    // A successful Create is the one that stays.
    const Engine::Ref<ProxiedObject> kept = BaseNotificationObject<ITestProxy>::Create<ProxiedObject>(initialiser, proxy);
    EXPECT_THAT(Engine::Object::FindObjectsOfType<BaseNotificationObject<>>(), ElementsAre(Engine::Ref<BaseNotificationObject<>>(kept)));
}

} // namespace
