/*
 * Exercises an event as an ordered list of delegates: adding, removing, raising, copying and
 * changing the list while it is being raised. Most tests add handlers that write to a shared log,
 * raise the event and compare the log with the expected order. The rule behind the reentrancy
 * tests is that a raise walks the list as it stood when that raise began. The later part binds
 * handlers to engine objects, where a handler is skipped once its target is destroyed but stays in
 * the list.
 */
#include "engine/lang/Event.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/DataObject.h"
#include "engine/runtime/EngineFixture.h"

namespace {

using Engine::Action;
using Engine::Event;

// Handlers that write their name into a shared log, so the tests read the call order.
class EventTest : public ::testing::Test {
protected:
    // Keeps a pointer to the log, so several handlers append to one list and their relative order
    // can be read.
    struct Named {
        std::string name;
        std::vector<std::string>* log;
        void On() { log->push_back(name); }
    };

    // Declared before a, b and c, which keep its address, so it is built before them and destroyed
    // after them.
    std::vector<std::string> log;
    Named a{"A", &log};
    Named b{"B", &log};
    Named c{"C", &log};
    Event<> event;

    // Makes a new delegate on each call. Those made for the same Named compare equal, so a handler
    // added with Of(b) can be removed with another Of(b).
    static Action<> Of(Named& n) { return Action<>::Bind<&Named::On>(n); }

    // Clears the log before raising and leaves it empty afterwards, so two calls in a row show two
    // separate raises. If a handler throws, the exchange is not reached and the entries stay in
    // log.
    std::vector<std::string> RaiseAndTakeLog() {
        log.clear();
        event.Raise();
        return std::exchange(log, {});
    }
};

using Log = std::vector<std::string>;

TEST_F(EventTest, RaisesInOrderOfAdditionKeepingDuplicates) {
    event += Of(a);
    event += Of(b);
    // Add and += must do the same, and a second A is kept as an entry of its own, not merged with
    // the first.
    event.Add(Of(a));
    EXPECT_EQ(event.Count(), 3u);
    EXPECT_EQ(RaiseAndTakeLog(), (Log{"A", "B", "A"}));
}

TEST_F(EventTest, RemoveTakesTheLastEqualHandler) {
    struct Row {
        const char* name;
        // In the first row, A B A minus A gives A B. Removing the first match instead would give B
        // A, and removing all matches would give just B.
        std::vector<Named*> added;
        Named* removed;
        Log expected;
    };
    const std::vector<Row> rows = {
        {"A B A minus A", {&a, &b, &a}, &a, {"A", "B"}},
        {"A B A B minus A", {&a, &b, &a, &b}, &a, {"A", "B", "B"}},
        {"B A A minus A", {&b, &a, &a}, &a, {"B", "A"}},
        {"A B C minus A", {&a, &b, &c}, &a, {"B", "C"}},
        {"A minus A", {&a}, &a, {}},
        {"A B minus C (absent)", {&a, &b}, &c, {"A", "B"}},
        {"empty minus A", {}, &a, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share the fixture's event, so what the previous row left in it has to go first.
        event.Clear();
        for (Named* n : row.added) event += Of(*n);
        // A delegate made afresh for the same (object, method) pair finds the added one.
        event -= Action<>(row.removed, &Named::On);
        EXPECT_EQ(event.Count(), row.expected.size());
        EXPECT_EQ(RaiseAndTakeLog(), row.expected);
    }
}

TEST_F(EventTest, LambdaIsRemovedOnlyByItsOwnCopies) {
    Action<> handler = [this] { log.push_back("L"); };
    event += handler;
    // Has the same body as handler but is a separate delegate, so nothing matches and the count
    // stays at 1.
    event -= Action<>([this] { log.push_back("L"); });
    EXPECT_EQ(event.Count(), 1u);
    EXPECT_TRUE(event.Contains(handler));
    event -= handler;
    EXPECT_TRUE(event.IsEmpty());
    EXPECT_FALSE(event.Contains(handler));
}

TEST_F(EventTest, EmptyHandlersAreIgnored) {
    event += Action<>();
    event += nullptr;
    EXPECT_TRUE(event.IsEmpty());
    event += Of(a);
    // Removing an empty delegate must match nothing and must leave A in place.
    event -= Action<>();
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(EventTest, EmptyEventRaisesNothing) {
    EXPECT_FALSE(event);
    EXPECT_NO_THROW(event.Raise());
    EXPECT_NO_THROW(event());
}

TEST_F(EventTest, CountContainsAndClear) {
    event += Of(a);
    event += Of(b);
    EXPECT_TRUE(event);
    EXPECT_FALSE(event.IsEmpty());
    // Finds the handler added through Bind with a delegate made by the constructor, so membership
    // rests on object and method.
    EXPECT_TRUE(event.Contains(Action<>(&b, &Named::On)));
    EXPECT_FALSE(event.Contains(Of(c)));
    event.Clear();
    EXPECT_EQ(event.Count(), 0u);
    EXPECT_TRUE(event.IsEmpty());
    EXPECT_EQ(RaiseAndTakeLog(), Log{});
}

// The first raise still calls B, because its walk began before the removal. In the second raise B
// is gone, and removing it once more has no effect.
TEST_F(EventTest, HandlerRemovedDuringRaiseStillRunsInThatRaiseOnly) {
    event += [this] {
        log.push_back("remover");
        event -= Of(b);
    };
    event += Of(b);
    EXPECT_EQ(RaiseAndTakeLog(), (Log{"remover", "B"}));
    EXPECT_EQ(RaiseAndTakeLog(), (Log{"remover"}));
}

TEST_F(EventTest, HandlerAddedDuringRaiseRunsFromTheNextRaise) {
    // The adder runs in both raises; without this flag it would append another C each time.
    bool added = false;
    event += [this, &added] {
        log.push_back("adder");
        if (!added) event += Of(c);
        added = true;
    };
    event += Of(a);
    EXPECT_EQ(RaiseAndTakeLog(), (Log{"adder", "A"}));
    EXPECT_EQ(RaiseAndTakeLog(), (Log{"adder", "A", "C"}));
}

TEST_F(EventTest, HandlerRemovingItselfRunsOnce) {
    // Declared before it is assigned so that the lambda can capture it by reference. The event
    // holds a copy, which equals once and is therefore found when the handler removes it.
    Action<> once;
    once = [this, &once] {
        log.push_back("once");
        event -= once;
    };
    event += once;
    event += Of(a);
    EXPECT_EQ(RaiseAndTakeLog(), (Log{"once", "A"}));
    EXPECT_EQ(RaiseAndTakeLog(), (Log{"A"}));
}

TEST_F(EventTest, ThrowingHandlerStopsTheRaiseAndStaysRegistered) {
    event += Of(a);
    event += [this] {
        log.push_back("thrower");
        throw std::runtime_error("handler failed");
    };
    event += Of(b);
    // The second round shows that the exception left the list unchanged and the event usable: A
    // and the thrower run again, and B is not reached in either round.
    for (int round = 0; round < 2; ++round) {
        log.clear();
        try {
            event.Raise();
            ADD_FAILURE() << "the handler's exception did not leave Raise";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "handler failed");
        }
        EXPECT_EQ(log, (Log{"A", "thrower"}));
    }
    EXPECT_EQ(event.Count(), 3u);
}

// The outer raise walks the handler and A. The handler adds C and raises again, and that inner
// raise walks the handler, A and C. Then the outer walk resumes with A, which gives outer, inner,
// A, C, A.
TEST_F(EventTest, ReentrantRaiseWalksTheListCurrentAtItsStart) {
    int depth = 0;
    event += [this, &depth] {
        log.push_back(depth == 0 ? "outer" : "inner");
        // Ends the recursion: in the inner raise the handler only logs and returns.
        if (depth > 0) return;
        ++depth;
        event += Of(c);  // seen by the inner raise, not by this one
        event.Raise();
        --depth;
    };
    event += Of(a);
    EXPECT_EQ(RaiseAndTakeLog(), (Log{"outer", "inner", "A", "C", "A"}));
}

TEST_F(EventTest, HandlerMayDestroyTheEventDuringRaise) {
    auto owned = std::make_unique<Event<>>();
    *owned += [&owned, this] {
        log.push_back("destroyer");
        owned.reset();
    };
    *owned += Of(a);
    // The first handler deletes the event in the middle of this call, and A must still run. So the
    // walk cannot depend on the event object itself once a handler has been called.
    owned->Raise();
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(log, (Log{"destroyer", "A"}));
}

TEST_F(EventTest, PassesArgumentsToEveryHandler) {
    Event<int, const std::string&> withArgs;
    std::vector<std::string> seen;
    // With n = 2 and s = "hey" this gives "hey!!". The next handler logs the string it receives,
    // which shows that the arguments reach it unchanged.
    withArgs += [&seen](int n, const std::string& s) { seen.push_back(s + std::string(static_cast<std::size_t>(n), '!')); };
    withArgs += [&seen](int, const std::string& s) { seen.push_back(s); };
    withArgs(2, "hey");
    EXPECT_EQ(seen, (Log{"hey!!", "hey"}));

    Event<int&> byReference;
    // Handlers share the caller's variable and run in order: 3 * 2 = 6, then 6 + 1 = 7. The
    // opposite order would give 8.
    byReference += [](int& v) { v *= 2; };
    byReference += [](int& v) { v += 1; };
    int value = 3;
    byReference.Raise(value);
    EXPECT_EQ(value, 7);
}

TEST_F(EventTest, CopyIsIndependentOfTheOriginal) {
    event += Of(a);
    // From here on the lists are separate: removing A empties event, while copy keeps its A and
    // gains B.
    Event<> copy = event;
    copy += Of(b);
    event -= Of(a);
    EXPECT_TRUE(event.IsEmpty());
    log.clear();
    copy.Raise();
    EXPECT_EQ(log, (Log{"A", "B"}));
}

// Handlers bound to engine objects: one handler destroys the target of a later one.
class Listener : public Engine::Behaviour {
    ENGINE_COMPONENT(Listener, Engine::Behaviour)

public:
    // Goes into the log entry, so the listeners can be told apart.
    std::string tag;
    void Heard() { EngineTesting::Record(tag, "Heard"); }
};

class ListeningData : public Engine::DataObject {
    ENGINE_REFLECTED(ListeningData, Engine::DataObject)

public:
    // Const, so that the test can bind it through a pointer to const.
    void Heard() const { EngineTesting::Record("Data", "Heard"); }
};

// One way of destroying a target. sameRaise is the log of the raise in which destroy is first
// called, nextFrame the log of a second raise after the engine has stepped.
struct DeadTargetCase {
    const char* name;
    std::function<void(const Engine::Ref<Listener>& target, const Engine::Ref<ListeningData>& data)> destroy;
    Log sameRaise;
    Log nextFrame;
};

class EventTargets : public EngineTesting::EngineTest, public ::testing::WithParamInterface<DeadTargetCase> {
protected:
    // Each listener gets its own scene object, so destroying the scene object of one leaves the
    // others alone.
    static Engine::Ref<Listener> MakeListener(const std::string& tag) {
        Engine::Ref<Listener> listener = Engine::SceneObject::Create(tag)->AddComponent<Listener>();
        listener->tag = tag;
        return listener;
    }
};

const DeadTargetCase kDeadTargets[] = {
    {"DestroyImmediateOfTheComponent",
     [](const Engine::Ref<Listener>& target, const Engine::Ref<ListeningData>&) { Engine::Object::DestroyImmediate(target); },
     {"A:Heard", "Data:Heard", "C:Heard"},
     {"A:Heard", "Data:Heard", "C:Heard"}},
    {"DestroyImmediateOfItsSceneObject",
     [](const Engine::Ref<Listener>& target, const Engine::Ref<ListeningData>&) {
         // The destroying handler runs again in the second raise, when the target is already gone,
         // so the handle is tested before sceneObject is read through it.
         if (target) Engine::Object::DestroyImmediate(target->sceneObject());
     },
     {"A:Heard", "Data:Heard", "C:Heard"},
     {"A:Heard", "Data:Heard", "C:Heard"}},
    {"DestroyImmediateOfADataObject",
     [](const Engine::Ref<Listener>&, const Engine::Ref<ListeningData>& data) { Engine::Object::DestroyImmediate(data); },
     {"A:Heard", "B:Heard", "C:Heard"},
     {"A:Heard", "B:Heard", "C:Heard"}},
    // Destroy leaves the object live (and called) until the end of the frame.
    {"DestroyAtTheEndOfTheFrame",
     [](const Engine::Ref<Listener>& target, const Engine::Ref<ListeningData>&) { Engine::Object::Destroy(target); },
     {"A:Heard", "B:Heard", "Data:Heard", "C:Heard"},
     {"A:Heard", "Data:Heard", "C:Heard"}},
};

TEST_P(EventTargets, SkipsAHandlerWhoseTargetAnEarlierHandlerDestroyed) {
    const DeadTargetCase& row = GetParam();
    const Engine::Ref<Listener> a = MakeListener("A");
    const Engine::Ref<Listener> b = MakeListener("B");
    const Engine::Ref<Listener> c = MakeListener("C");
    const Engine::Ref<ListeningData> data = Engine::DataObject::CreateInstance<ListeningData>();
    Event<> event;
    event += Action<>::Bind<&Listener::Heard>(a.Get());
    // Placed after A and before the other targets: A is heard before the destruction, and B, Data
    // and C have their turn after it.
    event += [&] { row.destroy(b, data); };
    event += Action<>(b.Get(), &Listener::Heard);
    event += Action<>::Bind<&ListeningData::Heard>(static_cast<const ListeningData*>(data.Get()));
    event += Action<>::Bind<&Listener::Heard>(c.Get());

    event.Raise();
    EXPECT_EQ(EngineTesting::Log(), row.sameRaise);
    // The four bound handlers and the destroying one are all still counted. Skipping a dead target
    // does not shorten the list.
    EXPECT_EQ(event.Count(), 5u) << "a dead target's handler stays registered until its owner removes it";

    // Runs a frame so that a deferred Destroy takes effect. The log is cleared after the step, so
    // the last comparison sees the second raise alone.
    Engine::Application::Step(0.1);
    EngineTesting::Log().clear();
    event.Raise();
    EXPECT_EQ(EngineTesting::Log(), row.nextFrame);
}

// The row name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Event, EventTargets, ::testing::ValuesIn(kDeadTargets),
                         [](const ::testing::TestParamInfo<DeadTargetCase>& info) { return std::string(info.param.name); });

TEST(DelegateTarget, WatchesOnlyEngineObjectsThatTheTableKnows) {
    // A plain target and an engine object made outside the table have no liveness to read.
    struct Plain {
        void On() {}
    } plain;
    EXPECT_TRUE(Action<>::Bind<&Plain::On>(plain).TargetAlive());
    // Made with make_shared and not with CreateInstance as above, so it is an engine object by
    // type only. With no liveness to read, its delegate must report the target as alive, or its
    // handler would be skipped.
    auto loose = std::make_shared<ListeningData>();
    EXPECT_TRUE(Action<>::Bind<&ListeningData::Heard>(static_cast<const ListeningData*>(loose.get())).TargetAlive());
    EXPECT_TRUE(Action<>([] {}).TargetAlive());
}

} // namespace
