#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "framework/core/managers/ManagerFixture.h"
#include "framework/core/notifications/NotificationManager.h"
#include "framework/core/notifications/NotificationTriggerAction.h"
#include "framework/core/notifications/NotificationTriggerPredicate.h"
#include "support/ExceptionMessages.h"
#include "support/ParamName.h"

namespace {

using namespace ManagerTesting;
using Kestrune::NotificationManagement::INotification;
using Kestrune::NotificationManagement::INotificationListener;
using Kestrune::NotificationManagement::INotificationTrigger;
using Kestrune::NotificationManagement::NotificationClass;
using Kestrune::NotificationManagement::NotificationManager;
using Kestrune::NotificationManagement::NotificationTriggerAction;
using Kestrune::NotificationManagement::NotificationTriggerPredicate;
using Strings = std::vector<std::string>;

class Notifications : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        hub = Engine::SceneObject::Create("Notifications")->AddComponent<NotificationManager>();
    }

    /// Registers `listener` for Ping with an action that logs `name` (and runs `then`).
    void ListenPing(TestListener& listener, const std::string& name, std::function<void(Ping&)> then = {}) {
        hub->Listen<Ping>(&listener, [name, then](Ping& ping) {
            Log().push_back(name);
            if (then) then(ping);
        });
    }
    /// A trigger for Ping that logs `name` at that priority.
    static std::shared_ptr<INotificationTrigger<Ping>> PingTrigger(const std::string& name, int priority) {
        return std::make_shared<NotificationTriggerAction<Ping>>([name](Ping&) { Log().push_back(name); }, priority);
    }

    Engine::Ref<NotificationManager> hub;
    TestListener a, b, c, d, e;
};

using TestSupport::MessageOf;

/// An engine object that listens and does nothing when destroyed.
class ListeningComponent : public Engine::Component, public virtual INotificationListener {
    ENGINE_COMPONENT(ListeningComponent, Engine::Component)
};

struct OrderRow {
    const char* name;
    std::vector<int> priorities; // of listeners A, B, C, ... in registration order
    std::string expected;
};

void PrintTo(const OrderRow& row, std::ostream* out) { *out << row.name; }

class NotificationOrder : public Notifications, public ::testing::WithParamInterface<OrderRow> {};

TEST_P(NotificationOrder, FollowsTheHalvingInsertionSearch) {
    TestListener listeners[6];
    const std::vector<int>& priorities = GetParam().priorities;
    for (std::size_t i = 0; i < priorities.size(); ++i)
        hub->Listen<Ping>(&listeners[i], PingTrigger(std::string(1, static_cast<char>('A' + i)), priorities[i]));
    hub->Trigger(Ping());
    std::string order;
    for (const std::string& name : Log()) order += name;
    EXPECT_EQ(order, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, NotificationOrder,
                         ::testing::Values(OrderRow{"all at zero", {0, 0, 0, 0, 0}, "CEDBA"},
                                           OrderRow{"mixed", {0, 5, 0, -1, 5}, "EBCAD"}, OrderRow{"rising", {1, 2, 3}, "CBA"},
                                           OrderRow{"falling", {3, 2, 1}, "ABC"}, OrderRow{"one", {0}, "A"},
                                           OrderRow{"extremes", {INT_MAX, INT_MIN, 0}, "ACB"},
                                           OrderRow{"extremes reversed", {INT_MIN, INT_MAX}, "BA"}),
                         TestSupport::RowName{});

TEST_F(Notifications, DeliversToTheExactClassOnly) {
    ListenPing(a, "ping");
    hub->Listen<DerivedPing>(&b, [](DerivedPing&) { Log().push_back("derived"); });
    hub->Listen<INotification>(&c, [](INotification&) { Log().push_back("interface"); });

    hub->Trigger(DerivedPing());
    hub->Trigger(Ping());
    hub->Trigger(Pong()); // no listeners: nothing
    EXPECT_EQ(Log(), (Strings{"derived", "ping"}));

    // By the run-time class, whatever the static one.
    Log().clear();
    DerivedPing derived;
    Ping& derivedAsPing = derived;
    hub->Trigger(derivedAsPing);
    Ping ping;
    INotification& pingAsNotification = ping;
    hub->Trigger(pingAsNotification);
    static_cast<Kestrune::NotificationManagement::INotifier&>(*hub).Trigger(derived);
    EXPECT_EQ(Log(), (Strings{"derived", "ping", "derived"}));
}

// A class whose static id nobody has asked for yet: its listeners come in by its run-time id.
class KnownByItsTypeInfo : public INotification {};

TEST_F(Notifications, AClassListenedToByItsRunTimeIdIsDeliveredByItsStaticClass) {
    hub->ListenForType(NotificationClass::Of(typeid(KnownByItsTypeInfo)), &a,
                       std::make_shared<NotificationTriggerAction<KnownByItsTypeInfo>>(
                           [](KnownByItsTypeInfo&) { Log().push_back("heard"); }, 0));
    hub->Trigger(KnownByItsTypeInfo());
    hub->Trigger(KnownByItsTypeInfo());
    EXPECT_EQ(Log(), (Strings{"heard", "heard"}));
}

TEST_F(Notifications, TriggerForANamedClassCastsTheNotificationToIt) {
    ListenPing(a, "ping");
    DerivedPing derived;
    hub->Trigger(typeid(Ping), derived); // a Ping all the same
    EXPECT_EQ(Log(), Strings{"ping"});
    Pong pong;
    EXPECT_EQ(MessageOf<Engine::InvalidCastException>([&] { hub->Trigger(typeid(Ping), pong); }), "Specified cast is not valid.");
    EXPECT_NO_THROW(hub->Trigger(typeid(Pong), pong)); // no listeners
}

TEST_F(Notifications, ATriggerClassWithAnInvokeOfItsOwnIsCalledThroughIt) {
    // Derives from the action trigger, whose own calls skip the virtual Invoke.
    class Wrapping : public NotificationTriggerAction<Ping> {
    public:
        Wrapping() : NotificationTriggerAction<Ping>([](Ping&) { Log().push_back("action"); }, 0) {}
        void Invoke(INotification& notification) override {
            Log().push_back("wrapper");
            NotificationTriggerAction<Ping>::Invoke(notification);
        }
    };
    hub->Listen<Ping>(&a, std::static_pointer_cast<INotificationTrigger<Ping>>(std::make_shared<Wrapping>()));
    hub->Trigger(Ping());
    EXPECT_EQ(Log(), (Strings{"wrapper", "action"}));
}

// Trigger on the manager itself hands a notification of its static class straight to the actions;
// through INotifier every trigger goes by its direct call. Both deliver alike.
struct DeliveryPath {
    const char* name;
    void (*trigger)(NotificationManager& hub, Ping& ping);
};

void PrintTo(const DeliveryPath& path, std::ostream* out) { *out << path.name; }

class NotificationPaths : public Notifications, public ::testing::WithParamInterface<DeliveryPath> {
protected:
    void Deliver(Ping& ping) { GetParam().trigger(*hub, ping); }
};

TEST_P(NotificationPaths, EveryKindOfTriggerKeepsItsPlaceInThePass) {
    class Wrapping : public NotificationTriggerAction<Ping> {
    public:
        Wrapping() : NotificationTriggerAction<Ping>([](Ping&) { Log().push_back("wrapped"); }, 5) {}
        void Invoke(INotification& notification) override {
            Log().push_back("wrapper");
            NotificationTriggerAction<Ping>::Invoke(notification);
        }
    };
    const Engine::Ref<ListeningComponent> gone = Engine::SceneObject::Create("Gone")->AddComponent<ListeningComponent>();
    hub->Listen<Ping>(&a, PingTrigger("action", 0));
    hub->Listen<Ping>(&b, std::static_pointer_cast<INotificationTrigger<Ping>>(std::make_shared<Wrapping>()));
    hub->Listen<Ping>(&c, std::make_shared<NotificationTriggerPredicate<Ping, Ping>>(
                              [](Ping& ping) { Log().push_back("odd " + Engine::Text::ToString(ping.value)); },
                              [](Ping& ping) { return ping.value % 2 != 0; }, 2));
    hub->Listen<Ping>(gone.Get(), PingTrigger("gone", 1));
    Engine::Object::DestroyImmediate(gone->sceneObject());

    Ping odd(3), even(4);
    Deliver(odd);
    Deliver(even);
    EXPECT_EQ(Log(), (Strings{"wrapper", "wrapped", "odd 3", "action", "wrapper", "wrapped", "action"}));
}

INSTANTIATE_TEST_SUITE_P(Table, NotificationPaths,
                         ::testing::Values(DeliveryPath{"manager", [](NotificationManager& hub, Ping& ping) { hub.Trigger(ping); }},
                                           DeliveryPath{"notifier",
                                                        [](NotificationManager& hub, Ping& ping) {
                                                            static_cast<Kestrune::NotificationManagement::INotifier&>(hub).Trigger(ping);
                                                        }}),
                         TestSupport::RowName{});

TEST_F(Notifications, AnActionRegisteredUnderAnotherClassIsCastOnBothPaths) {
    Kestrune::NotificationManagement::INotifier& notifier = *hub;
    // A Ping action registered for Pong: the notification is no Ping, whichever way it comes.
    hub->ListenForType(NotificationClass::Of<Pong>(), &a, PingTrigger("never", 0));
    Pong pong;
    EXPECT_EQ(MessageOf<Engine::InvalidCastException>([&] { hub->Trigger(pong); }), "Specified cast is not valid.");
    EXPECT_EQ(MessageOf<Engine::InvalidCastException>([&] { notifier.Trigger(pong); }), "Specified cast is not valid.");
    // A Ping action registered for DerivedPing takes it as the Ping it is.
    hub->ListenForType(NotificationClass::Of<DerivedPing>(), &b, PingTrigger("as ping", 0));
    DerivedPing derived;
    hub->Trigger(derived);
    notifier.Trigger(derived);
    EXPECT_EQ(Log(), (Strings{"as ping", "as ping"}));
}

TEST_F(Notifications, ListenersSeeTheTriggeredObject) {
    Ping sent(7);
    hub->Listen<Ping>(&a, [](Ping& ping) { ping.value += 1; });
    hub->Listen<Ping>(&b, [](const Ping& ping) { Log().push_back(Engine::Text::ToString(ping.value)); });
    hub->Trigger(sent);
    EXPECT_EQ(sent.value, 8);
    EXPECT_EQ(Log().size(), 1u);
}

TEST_F(Notifications, PredicateSuppressesTheActionForThatNotificationOnly) {
    hub->Listen<Ping>(&a, [](Ping& ping) { Log().push_back("even " + Engine::Text::ToString(ping.value)); },
                      [](Ping& ping) { return ping.value % 2 == 0; });
    // The predicate may look at the notification through a base class.
    hub->Listen<DerivedPing, Ping>(&a, [](DerivedPing&) { Log().push_back("derived"); }, [](Ping& ping) { return ping.value > 0; });
    hub->Trigger(Ping(1));
    hub->Trigger(Ping(2));
    DerivedPing none;
    hub->Trigger(none);
    DerivedPing some;
    some.value = 3;
    hub->Trigger(some);
    EXPECT_EQ(Log(), (Strings{"even 2", "derived"}));
}

TEST_F(Notifications, ARemovedListenerIsStillCalledInThatPassButNotAfter) {
    ListenPing(a, "A");
    ListenPing(b, "B", [&](Ping&) {
        hub->StopListener<Ping>(&a); // A comes later in this pass
        EXPECT_FALSE(hub->IsListening<Ping>(&a));
        hub->StopListener(&b); // itself
    });
    // Delivery order for two at priority 0 is B, A.
    hub->Trigger(Ping());
    EXPECT_EQ(Log(), (Strings{"B", "A"}));
    Log().clear();
    hub->Trigger(Ping());
    EXPECT_TRUE(Log().empty());
    EXPECT_NO_THROW(hub->ValidateListenerRemoval(&a));
    EXPECT_NO_THROW(hub->ValidateListenerRemoval(&b));
}

TEST_F(Notifications, AListenerAddedDuringAPassWaitsForTheNextOne) {
    bool added = false;
    ListenPing(a, "A", [&](Ping&) {
        if (!added) ListenPing(b, "B");
        added = true;
    });
    hub->Trigger(Ping());
    EXPECT_EQ(Log(), Strings{"A"});
    EXPECT_TRUE(hub->IsListening<Ping>(&b));
    Log().clear();
    hub->Trigger(Ping());
    EXPECT_EQ(Log(), (Strings{"B", "A"}));
}

TEST_F(Notifications, AClassThatLosesItsLastListenerDuringItsPassStartsAfresh) {
    ListenPing(a, "A", [&](Ping&) {
        hub->StopListener(&a);
        ListenPing(b, "B");
        ListenPing(c, "C");
    });
    hub->Trigger(Ping());
    EXPECT_EQ(Log(), Strings{"A"});
    Log().clear();
    hub->Trigger(Ping());
    EXPECT_EQ(Log(), (Strings{"C", "B"}));
    EXPECT_FALSE(hub->IsListening<Ping>(&a));
}

TEST_F(Notifications, ANestedPassSeesChangesPendingFromTheOuterOne) {
    int depth = 0;
    ListenPing(a, "A", [&](Ping&) {
        if (depth++ > 0) return;
        ListenPing(b, "B");
        hub->Trigger(Ping()); // walks the pending B (inserted before A) and A
    });
    hub->Trigger(Ping());
    EXPECT_EQ(Log(), (Strings{"A", "B", "A"}));
}

TEST_F(Notifications, AThrowingListenerEndsThePassAndLaterRegistrationsStillWork) {
    ListenPing(a, "A");
    ListenPing(b, "thrower", [&](Ping&) {
        ListenPing(d, "added during the failed pass");
        throw std::runtime_error("listener failed");
    });
    ListenPing(c, "C");
    // Order: C, B (thrower), A.
    EXPECT_THROW(hub->Trigger(Ping()), std::runtime_error);
    EXPECT_EQ(Log(), (Strings{"C", "thrower"}));

    hub->StopListener(&b);
    ListenPing(e, "E");
    Log().clear();
    hub->Trigger(Ping());
    EXPECT_EQ(Log(), (Strings{"C", "E", "added during the failed pass", "A"}));
}

TEST_F(Notifications, OneTriggerPerListenerAndClass) {
    ListenPing(a, "first");
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([&] { ListenPing(a, "second"); }),
              "The key 'Test.TestListener' already exists in this dictionary.");
    hub->Listen<Pong>(&a, [](Pong&) { Log().push_back("pong"); }); // another class is fine
    hub->Trigger(Ping());
    hub->Trigger(Pong());
    EXPECT_EQ(Log(), (Strings{"first", "pong"}));
}

TEST_F(Notifications, StopListenerRemovesEveryClassAndIgnoresStrangers) {
    ListenPing(a, "ping");
    hub->Listen<Pong>(&a, [](Pong&) { Log().push_back("pong"); });
    EXPECT_NO_THROW(hub->StopListener<Pong>(&b));
    EXPECT_NO_THROW(hub->StopListener(&b));
    EXPECT_THROW(hub->ValidateListenerRemoval(&a), Engine::InvalidOperationException);

    hub->StopListener(&a);
    EXPECT_FALSE(hub->IsListening<Ping>(&a));
    EXPECT_FALSE(hub->IsListening<Pong>(&a));
    hub->Trigger(Ping());
    hub->Trigger(Pong());
    EXPECT_TRUE(Log().empty());
    // A fresh registration after the class's map was dropped works as the first one did.
    ListenPing(a, "again");
    hub->Trigger(Ping());
    EXPECT_EQ(Log(), Strings{"again"});
}

TEST_F(Notifications, NullListenersAreRefusedByEveryForm) {
    const std::string message = "Specified notificationListener cannot be null";
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([&] { hub->Listen<Ping>(nullptr, [](Ping&) {}); }), message);
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([&] { hub->Listen<Ping>(nullptr, [](Ping&) {}, [](Ping&) { return true; }); }), message);
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([&] { hub->Listen<Ping>(nullptr, PingTrigger("x", 0)); }), message);
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([&] { hub->StopListener<Ping>(nullptr); }), message);
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([&] { hub->StopListener(nullptr); }), message);
}

TEST_F(Notifications, DiagnosticsReportWithTheirTexts) {
    ListenPing(a, "A");
    EXPECT_NO_THROW(hub->ValidateMaps(typeid(Ping), &a, true, true));
    EXPECT_EQ(MessageOf<Engine::InvalidOperationException>([&] { hub->ValidateMaps(typeid(Ping), &b, true, true); }),
              "Map validation failed");
    EXPECT_EQ(MessageOf<Engine::InvalidOperationException>([&] { hub->ValidateListenerRemoval(&a); }),
              "Listener Test.TestListener is still present in listener-map");

    const std::shared_ptr<NotificationManager::TriggerMap> map = NotificationManager::TriggerMap::Create(NotificationClass::Of<Ping>());
    const std::shared_ptr<INotificationTrigger<>> trigger = PingTrigger("t", 0);
    map->Add(&a, trigger);
    EXPECT_EQ(map->ToString(), "[TriggerMap: numListeners=1]");
    EXPECT_NO_THROW(map->ValidateListener(&a, true));
    EXPECT_EQ(MessageOf<Engine::InvalidOperationException>([&] { map->ValidateListener(&b, true); }),
              "Listener mismatch in [TriggerMap: numListeners=1] (expectedListener=True, listenerPresent=False, listener=Test.TestListener)");
    EXPECT_EQ(map->GetListener(trigger), &a);
    EXPECT_EQ(MessageOf<Engine::ArgumentOutOfRangeException>([&] { map->GetListener(PingTrigger("other", 0)); }),
              "Cannot find the specified trigger.");
}

TEST_F(Notifications, ADestroyedListenerReadsAsGoneUntilItsRegistrationsAreDropped) {
    const Engine::Ref<ListeningComponent> early = Engine::SceneObject::Create("Early")->AddComponent<ListeningComponent>();
    const Engine::Ref<ListeningComponent> late = Engine::SceneObject::Create("Late")->AddComponent<ListeningComponent>();
    INotificationListener* const lateKey = late.Get();
    hub->Listen<Ping>(late.Get(), [](Ping&) { Log().push_back("late"); });
    hub->Listen<Pong>(late.Get(), [](Pong&) { Log().push_back("late pong"); });
    // Called first (added last): destroys the other one, which is then not called in this pass.
    hub->Listen<Ping>(early.Get(), [&](Ping&) {
        Log().push_back("early");
        Engine::Object::DestroyImmediate(late->sceneObject());
    });

    hub->Trigger(Ping());
    hub->Trigger(Pong());
    EXPECT_EQ(Log(), Strings{"early"});
    EXPECT_FALSE(hub->IsListening<Ping>(lateKey));
    EXPECT_FALSE(hub->IsListening<Pong>(lateKey));
    EXPECT_TRUE(hub->IsListening<Ping>(early.Get()));
    EXPECT_THROW(hub->ValidateListenerRemoval(lateKey), Engine::InvalidOperationException);

    // A new registration for Ping drops the dead one's; its last class goes with its StopListener.
    ListenPing(a, "A");
    EXPECT_FALSE(hub->IsListening<Pong>(lateKey));
    EXPECT_THROW(hub->ValidateListenerRemoval(lateKey), Engine::InvalidOperationException);
    hub->StopListener<Pong>(lateKey);
    EXPECT_NO_THROW(hub->ValidateListenerRemoval(lateKey));
}

TEST_F(Notifications, ManagersListenAndNotifyThroughTheirInitialisersHub) {
    const Engine::Ref<FirstInitialiser> initialiser = StartFirstScene([](RecordingInitialiser& self) {
        self.AcquireManager<AlphaManager>();
        self.AcquireManager<BetaManager>();
    });
    const Engine::Ref<AlphaManager> alpha = initialiser->GetManager<AlphaManager>();
    const Engine::Ref<BetaManager> beta = initialiser->GetManager<BetaManager>();
    alpha->Listen<Ping>(alpha.Get(), [](Ping& ping) { Log().push_back("alpha heard " + Engine::Text::ToString(ping.value)); });
    Log().clear();
    beta->Trigger(Ping(4));
    EXPECT_EQ(Log(), Strings{"alpha heard 4"});
    EXPECT_TRUE(initialiser->NotificationManager()->IsListening<Ping>(alpha.Get()));

    // Alpha is not taken over by the next scene: its shutdown removes its registrations.
    LoadSecondScene();
    EXPECT_FALSE(initialiser->NotificationManager()->IsListening<Ping>(alpha.Get()));
}

} // namespace
