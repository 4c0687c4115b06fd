// Persistent events: calls by name read from scene files and resolved through the method table,
// run before the run-time listeners.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/PersistentEvent.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/resources/ResourcesFixture.h"
#include "engine/scene/DataFileException.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/SceneRegistry.h"
#include "support/ExpectThrow.h"

namespace {

using namespace Engine;
using Strings = std::vector<std::string>;

// Serves as the target of the calls. Each method writes to the log, so the order and the arguments
// of the calls can be read off afterwards.
class Counter : public Behaviour {
    ENGINE_COMPONENT(Counter, Behaviour)
public:
    int total = 0;
    void Add(int amount) {
        total += amount;
        EngineTesting::Record("Counter", "Add " + std::to_string(amount));
    }
    void Rename(std::string label) { EngineTesting::Record("Counter", "Rename " + label); }
    // Logs before it destroys its own scene object, and touches no member after that.
    void Vanish() {
        EngineTesting::Record("Counter", "Vanish");
        Object::DestroyImmediate(Ref<Object>(sceneObject().Get()));
    }
    // Calls find their method by the string given here together with its parameter type, so a
    // method left out of this list cannot be called from a scene file.
    static void Reflect(TypeBuilder<Counter>& b) {
        b.Method("Add", &Counter::Add);
        b.Method("Rename", &Counter::Rename);
        b.Method("Vanish", &Counter::Vanish);
    }
};

class Clicker : public Behaviour {
    ENGINE_COMPONENT(Clicker, Behaviour)
public:
    PersistentEvent onClick;
    // Registering the event as a field lets a scene file fill it under "fields", with its calls in
    // "persistentCalls".
    static void Reflect(TypeBuilder<Clicker>& b) { b.Field("onClick", &Clicker::onClick); }
};

class PersistentEvents : public ResourcesTesting::ResourcesTest {
protected:
    void RegisterTypes(Registry& registry) override {
        // The override replaces the base's version, so the types that the base fixture registers
        // have to be added by calling it.
        ResourcesTest::RegisterTypes(registry);
        registry.Class<Counter>("Test.Counter");
        registry.Class<Clicker>("Test.Clicker");
    }

    // Looks at root objects only and returns the first with that name. Without a match the Ref is
    // empty, and going on through -> then throws.
    static Ref<SceneObject> Find(const Scene& scene, const std::string& name) {
        for (const Ref<SceneObject>& root : scene.GetRootSceneObjects())
            if (root->name() == name) return root;
        return {};
    }

    // Puts one call, given as JSON, into the clicker of the object with id 1. The counter has id
    // 2, which is why the calls in the tests say "ref": 2.
    static std::string SceneWithCall(const std::string& call) {
        return R"({"objects": [{"id": 1, "name": "Button", "components": [{"class": "Test.Clicker", "fields": {"onClick": {"persistentCalls": [)" +
               call + R"(]}}}]}, {"id": 2, "name": "Counter", "components": [{"class": "Test.Counter"}]}]})";
    }
};

TEST_F(PersistentEvents, SceneFileCallsByNameWithTheirArgumentsThenTheListeners) {
    auto operation = SceneRegistry::LoadSceneAsync("PersistentCalls", LoadSceneMode::Additive);
    Application::Step(0.1);
    // Asserted together with the next line because everything below goes through objects that
    // exist only after a successful load.
    ASSERT_TRUE(operation->isDone());
    ASSERT_FALSE(operation->failed()) << operation->error();
    const Scene scene = SceneRegistry::GetSceneByName("PersistentCalls");
    Ref<Clicker> clicker = Find(scene, "Button")->GetComponent<Clicker>();
    Ref<Counter> counter = Find(scene, "Counter")->GetComponent<Counter>();
    Ref<SceneObject> banner = Find(scene, "Banner");
    ASSERT_TRUE(clicker && counter && banner);
    PersistentEvent& onClick = clicker->onClick;
    // Two of the three calls log something. The third shows only in the banner, which is inactive
    // after Invoke.
    ASSERT_EQ(onClick.GetPersistentEventCount(), 3u);
    EXPECT_EQ(onClick.GetPersistentMethodName(0), "Add");
    EXPECT_EQ(onClick.GetPersistentTarget(0), Ref<Object>(counter.Get()));

    onClick.AddListener([] { EngineTesting::Record("Listener", "first"); });
    onClick.AddListener([] { EngineTesting::Record("Listener", "second"); });
    EngineTesting::Log().clear();
    onClick.Invoke();
    // The calls from the file run first, in file order, then the listeners in the order they were
    // added.
    EXPECT_EQ(EngineTesting::Log(), (Strings{"Counter:Add 5", "Counter:Rename gate", "Listener:first", "Listener:second"}));
    EXPECT_EQ(counter->total, 5);
    EXPECT_FALSE(banner->activeSelf());

    // Removing the run-time listeners leaves the authored calls.
    onClick.RemoveAllListeners();
    EngineTesting::Log().clear();
    onClick.Invoke();
    EXPECT_EQ(EngineTesting::Log(), (Strings{"Counter:Add 5", "Counter:Rename gate"}));
    // The second Invoke adds another 5 to the 5 of the first.
    EXPECT_EQ(counter->total, 10);
}

TEST_F(PersistentEvents, CallsThatDoNotResolveFailTheLoadNamingFileObjectAndMethod) {
    struct Row {
        const char* name;
        std::string call;
        std::string message;
    };
    // The expected prefix leads from the file through class and field to the index of the call.
    const std::string at = "calls.scene.json: Test.Clicker.onClick: persistentCalls[0]: ";
    // The first row misses by name. The second has a known name but the wrong argument kind, and
    // fails the same way, because a method is looked up by both. The last two lack a part that is
    // needed before any lookup.
    const Row rows[] = {
        {"unknown method", R"({"target": {"ref": 2, "component": "Test.Counter"}, "methodName": "Ad", "argument": "Int", "intArgument": 5})",
         at + "the target \"Counter\" (Test.Counter) has no method \"Ad\" taking one int"},
        {"wrong argument kind", R"({"target": {"ref": 2, "component": "Test.Counter"}, "methodName": "Add", "argument": "String"})",
         at + "the target \"Counter\" (Test.Counter) has no method \"Add\" taking one string"},
        {"no target", R"({"methodName": "Add", "argument": "Int"})", at + "the call of \"Add\" has no target"},
        {"no method name", R"({"target": {"ref": 2, "component": "Test.Counter"}})", at + "the call names no method"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a scene of its own, so what a failed load may leave behind cannot affect
        // the next row.
        const Scene target = SceneRegistry::CreateScene(std::string("Target ") + row.name);
        TestSupport::ExpectThrows<DataFileException>(
            [&] { DataFileReader::PopulateScene(DataFileReader::Parse(SceneWithCall(row.call), "calls.scene.json"), target); },
            row.message);
    }
}

TEST_F(PersistentEvents, DestroyedTargetsAreSkippedAndACallMayDestroyItsOwnEvent) {
    auto counterObject = SceneObject::Create("Counter");
    Ref<Counter> counter = counterObject->AddComponent<Counter>();
    Ref<Counter> spare = SceneObject::Create("Spare")->AddComponent<Counter>();

    PersistentEvent event;
    PersistentCall add;
    add.target = Ref<Object>(spare.Get());
    add.methodName = "Add";
    add.argument = CallArgument::Int;
    add.intArgument = 2;
    event.AddPersistentCall(add);
    // The struct is reused for a second call. The event keeps the first one as it was added: if
    // both pointed at the counter, the log below would show two entries.
    add.target = Ref<Object>(counter.Get());
    event.AddPersistentCall(add);
    Object::DestroyImmediate(Ref<Object>(spare.Get()));
    EngineTesting::Log().clear();
    event.Invoke();
    // The first call lost its target and is passed over without an error, and the one after it
    // still runs.
    EXPECT_EQ(EngineTesting::Log(), Strings{"Counter:Add 2"});

    // The event lives in a clicker on the object that the first call destroys: the walk is over a
    // snapshot, the second call's target is gone by then and the listener still runs.
    Ref<Clicker> clicker = counterObject->AddComponent<Clicker>();
    PersistentCall vanish;
    vanish.target = Ref<Object>(counter.Get());
    vanish.methodName = "Vanish";
    clicker->onClick.AddPersistentCall(vanish);
    PersistentCall hide;
    // Targets the scene object itself, whose SetActive can be called by name without being
    // registered by this fixture.
    hide.target = Ref<Object>(counterObject.Get());
    hide.methodName = "SetActive";
    hide.argument = CallArgument::Bool;
    clicker->onClick.AddPersistentCall(hide);
    clicker->onClick.AddListener([] { EngineTesting::Record("Listener", "called"); });
    EngineTesting::Log().clear();
    clicker->onClick.Invoke();
    EXPECT_EQ(EngineTesting::Log(), (Strings{"Counter:Vanish", "Listener:called"}));
    EXPECT_FALSE(counterObject);

    // A call added by code that does not resolve fails when invoked.
    PersistentEvent broken;
    PersistentCall missing;
    // The target is alive, which is the difference from the skipped calls above: a dead target is
    // passed over, a missing method on a live one is an error.
    missing.target = Ref<Object>(SceneObject::Create("Plain").Get());
    missing.methodName = "Explode";
    broken.AddPersistentCall(missing);
    // The message starts at the call index, since an event built in code has no file or field to
    // name.
    TestSupport::ExpectThrows<InvalidOperationException>(
        [&] { broken.Invoke(); }, "persistentCalls[0]: the target \"Plain\" (Engine.SceneObject) has no method \"Explode\" taking no argument");
}

} // namespace
