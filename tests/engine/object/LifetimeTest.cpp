/*
 * Exercises how engine objects die and what the Refs, boxed Values and registered members that
 * point at them read afterwards. The tests build objects, destroy them at once or deferred, and
 * compare the entries that their steps write to the shared log. Application::Step drives one
 * frame: deferred destructions run at its end, and the memory of destroyed objects is given back
 * there too. An object therefore loses its identity first and its memory later, and several tests
 * look at the time between the two. The log gathers entries from creation on, so tests clear it
 * just before the part they measure.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/DataObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/EngineFixture.h"
#include "engine/scene/SceneRegistry.h"

namespace {

using namespace Engine;
using EngineTesting::EngineTest;
using EngineTesting::Log;
using EngineTesting::LogOf;
using EngineTesting::Recorder;
using Strings = std::vector<std::string>;

class Settings : public DataObject {
    ENGINE_REFLECTED(Settings, DataObject)

public:
    // Exists to be written through a dead Ref: the access has to throw before this member is
    // reached.
    int volume = 3;

protected:
    // Each step logs under the fixed label "Settings", so the entries of several instances look
    // alike and tests tell them apart by count alone.
    void EnableStep() override { EngineTesting::Record("Settings", "Enable"); }
    void DisableStep() override { EngineTesting::Record("Settings", "Disable"); }
    void DestructionStep() override { EngineTesting::Record("Settings", "Destruction"); }
};

// Counts its frees, to show who keeps an engine object's memory.
class Tracked : public DataObject {
    ENGINE_REFLECTED(Tracked, DataObject)

public:
    // Runs when the memory is really given back, which is a later moment than the destruction of
    // the object's identity.
    ~Tracked() override { ++freed; }
    // Static, because it is read once the instance is gone. It adds up over the whole process, so
    // a test sets it to 0 before creating its object.
    static inline int freed = 0;
};

// Holds engine objects in registered members, as data files and templates will write them.
class Holder : public Behaviour {
    ENGINE_COMPONENT(Holder, Behaviour)

public:
    Ref<Transform> target;
    Ref<Settings> settings;

private:
    // The strings are the names that FindMember looks up, so renaming the C++ member alone leaves
    // the lookup by "target" working.
    static void Reflect(TypeBuilder<Holder>& b) {
        b.Field("target", &Holder::target);
        b.Field("settings", &Holder::settings);
    }
};

class Lifetime : public EngineTest {
protected:
    // Covers the classes that tests fetch through registry_.Get. SelfDestroying, Destroyer and
    // Packed are added only through the AddComponent template and are not listed here.
    void RegisterTypes(Registry& registry) override {
        registry.Class<Settings>("Test.Settings");
        registry.Class<Holder>("Test.Holder");
        registry.Class<Tracked>("Test.Tracked");
    }
};

// Returns the text of the error so that a test can compare it whole. Only NullReferenceException
// is caught; another exception type passes through to the test. The text for a call that does not
// throw equals none of the expected messages, so a missing check shows up as a plain mismatch.
std::string NullReferenceMessage(const std::function<void()>& call) {
    try {
        call();
    } catch (const NullReferenceException& e) {
        return e.what();
    }
    return "no exception";
}

TEST_F(Lifetime, DestroyWaitsForTheEndOfTheFrameThenRefsReadAsNull) {
    Ref<Recorder> recorder = MakeRecorder("R");
    Ref<SceneObject> object = recorder->sceneObject();
    Ref<Transform> transform = object->transform();
    Object::Destroy(object);
    EXPECT_TRUE(object) << "usable until the end of the frame";
    // "R" is only the recorder's log label; the object made for it is named "Object".
    EXPECT_EQ(object->name(), "Object");
    // Drops the Creation and Enable entries written while the recorder was made.
    Log().clear();
    Application::Step(0.1);
    // The doomed object still gets its whole frame, first frame step included, before Disable and
    // Destruction run.
    EXPECT_EQ(Log(), (Strings{"R:FirstFrame", "R:Frame", "R:AfterFrame", "R:Disable", "R:Destruction"}));
    // Only the scene object was passed to Destroy; its transform and its component die with it.
    // Converting a dead Ref to Ref<Object> is allowed and gives another dead Ref.
    for (const Ref<Object>& dead : {Ref<Object>(object), Ref<Object>(transform), Ref<Object>(recorder)}) {
        EXPECT_FALSE(dead);
        EXPECT_TRUE(dead == nullptr);
        EXPECT_EQ(dead.TryGet(), nullptr);
    }
}

TEST_F(Lifetime, DereferencingADeadRefIsACheckedError) {
    Ref<Recorder> recorder = MakeRecorder("R");
    Ref<SceneObject> object = recorder->sceneObject();
    Ref<Transform> transform = object->transform();
    // The Ref's static type is Behaviour while the object is a Recorder, which lets the message
    // below show where the class name comes from.
    Ref<Behaviour> asBehaviour = recorder;
    Ref<Settings> settings = DataObject::CreateInstance<Settings>();
    Object::DestroyImmediate(object);
    // Data objects hang on no scene object, so this one needs a destruction of its own.
    Object::DestroyImmediate(settings);
    const std::string prefix = "The object of type '";
    const std::string suffix = "' has been destroyed but you are still trying to access it.";
    EXPECT_EQ(NullReferenceMessage([&] { object->name(); }), prefix + "SceneObject" + suffix);
    EXPECT_EQ(NullReferenceMessage([&] { (*transform).position(); }), prefix + "Transform" + suffix);
    EXPECT_EQ(NullReferenceMessage([&] { asBehaviour.Get(); }), prefix + "Recorder" + suffix) << "the object's own class";
    EXPECT_EQ(NullReferenceMessage([&] { settings->volume = 1; }), prefix + "Settings" + suffix);
    // A Ref that never pointed at anything gives another message than one whose object was
    // destroyed, and it has no class to name.
    EXPECT_EQ(NullReferenceMessage([] { Ref<SceneObject>().Get(); }), "Object reference not set to an instance of an object.");
}

TEST_F(Lifetime, DestroyImmediateRunsDisableThenDestructionStepsParentsFirst) {
    Ref<Recorder> parent = MakeRecorder("Parent");
    Ref<Recorder> child = MakeRecorder("Child");
    Ref<Recorder> grandchild = MakeRecorder("Grandchild");
    child->transform()->SetParent(parent->transform());
    grandchild->transform()->SetParent(child->transform());
    // Sits on the parent's own object, so it is a second component there and not a child in the
    // hierarchy.
    Ref<Recorder> sibling = AddRecorder(parent->sceneObject(), "Sibling");
    Log().clear();
    Object::DestroyImmediate(parent->sceneObject());
    // The tree is walked twice: each Disable comes before the first Destruction. Within a walk an
    // object's components go in the order they were added, then its children follow, which puts
    // Sibling ahead of Child.
    EXPECT_EQ(Log(), (Strings{"Parent:Disable", "Sibling:Disable", "Child:Disable", "Grandchild:Disable", "Parent:Destruction",
                              "Sibling:Destruction", "Child:Destruction", "Grandchild:Destruction"}));
    EXPECT_FALSE(grandchild);
    EXPECT_FALSE(sibling);
    // Child and Grandchild stopped being roots when they were given parents, so destroying the one
    // remaining root empties the scene.
    EXPECT_EQ(SceneRegistry::GetActiveScene().rootCount(), 0);
}

TEST_F(Lifetime, DestroyingAComponentLeavesItsObject) {
    Ref<Recorder> recorder = MakeRecorder("R");
    Ref<SceneObject> object = recorder->sceneObject();
    Object::DestroyImmediate(recorder);
    EXPECT_FALSE(recorder);
    EXPECT_TRUE(object);
    EXPECT_FALSE(object->GetComponent<Recorder>());
    // The one component left is the transform.
    EXPECT_EQ(object->GetComponents<Component>().size(), 1u);
    // A transform cannot be destroyed apart from its object. The deferred form throws right at the
    // call instead of waiting for the end of the frame.
    EXPECT_THROW(Object::Destroy(object->transform()), InvalidOperationException);
    EXPECT_THROW(Object::DestroyImmediate(object->transform()), InvalidOperationException);
}

TEST_F(Lifetime, DestroyingNullOrTwiceDoesNothing) {
    Ref<Recorder> recorder = MakeRecorder("R");
    Ref<SceneObject> object = recorder->sceneObject();
    // Three ways of passing nothing: a null literal to both functions, and an empty typed Ref.
    Object::Destroy(nullptr);
    Object::DestroyImmediate(nullptr);
    Object::Destroy(Ref<SceneObject>());
    Log().clear();
    // Mixes both forms on one object: two deferred requests are pending when the immediate one
    // carries out the destruction, and the later calls meet a dead Ref.
    Object::Destroy(object);
    Object::Destroy(object);
    Object::DestroyImmediate(object);
    Object::DestroyImmediate(object);
    Object::Destroy(object);
    Application::Step(0.1);
    // One Disable and one Destruction for five requests. No frame entries appear, because the
    // object was already gone when the frame began.
    EXPECT_EQ(Log(), (Strings{"R:Disable", "R:Destruction"}));
    // The stale requests still queued for the end of the frame must not be reported as errors
    // either.
    EXPECT_TRUE(Application::Errors().empty());
}

// Destroys itself in its frame step and goes on using its own memory.
class SelfDestroying : public Behaviour {
    ENGINE_COMPONENT(SelfDestroying, Behaviour)

public:
    // Both flags are static because the test reads them after the instance has been destroyed.
    static inline bool sawNull = false;
    static inline bool afterFrameRan = false;

protected:
    void FrameStep() override {
        // Copied before the destruction, so that the later name() call can be compared with a
        // value that does not depend on the object.
        std::string note = name();
        Object::DestroyImmediate(sceneObject());
        // Still inside its own step: the memory lives, the identity is gone.
        sawNull = !sceneObject() && name() == note;
    }
    // Belongs to a later pass of the same frame, which has to leave the destroyed behaviour out.
    void AfterFrameStep() override { afterFrameRan = true; }
};

TEST_F(Lifetime, ABehaviourThatDestroysItselfInAStepReturnsSafely) {
    Ref<SelfDestroying> self = SceneObject::Create("Self")->AddComponent<SelfDestroying>();
    Application::Step(0.1);
    EXPECT_FALSE(self);
    EXPECT_TRUE(SelfDestroying::sawNull);
    EXPECT_FALSE(SelfDestroying::afterFrameRan);
    EXPECT_TRUE(Application::Errors().empty());
}

// Destroys another object: at once from its frame step, or deferred from its destruction step.
class Destroyer : public Behaviour {
    ENGINE_COMPONENT(Destroyer, Behaviour)

public:
    // Each test sets just one of the two Refs. The other stays empty, and destroying an empty Ref
    // does nothing, so both steps may run in either test.
    Ref<SceneObject> now;
    Ref<SceneObject> later;

protected:
    void FrameStep() override { Object::DestroyImmediate(now); }
    void DestructionStep() override { Object::Destroy(later); }
};

TEST_F(Lifetime, ABehaviourDestroyedDuringAPassIsNotCalledAfterwards) {
    // Made before the victim, so its frame step comes first in the pass and strikes before the
    // victim's turn.
    Ref<Destroyer> destroyer = SceneObject::Create("Destroyer")->AddComponent<Destroyer>();
    Ref<Recorder> victim = MakeRecorder("Victim");
    MakeRecorder("Survivor");
    destroyer->now = victim->sceneObject();
    Application::Step(0.0);
    // The victim had its FirstFrame but has neither Frame nor AfterFrame: it was destroyed between
    // the first-frame steps and its own frame step.
    EXPECT_EQ(LogOf("Victim"), (Strings{"Victim:Creation", "Victim:Enable", "Victim:FirstFrame", "Victim:Disable", "Victim:Destruction"}));
    // Survivor comes after the victim in the pass, so this also shows that removing an entry
    // midway does not make the pass skip the next one.
    EXPECT_EQ(LogOf("Survivor").back(), "Survivor:AfterFrame");
}

TEST_F(Lifetime, DestructionsQueuedByDestructionStepsRunInTheSameFrame) {
    Ref<Destroyer> destroyer = SceneObject::Create("Destroyer")->AddComponent<Destroyer>();
    Ref<Recorder> next = MakeRecorder("Next");
    destroyer->later = next->sceneObject();
    // Deferred, so the destroyer's destruction step runs at the end of the frame and queues Next
    // while the queue is being worked off.
    Object::Destroy(destroyer->sceneObject());
    // One frame must be enough for both: the queue is drained until nothing is left, not just once
    // over what it held at the start. A time step of zero still makes a full frame.
    Application::Step(0.0);
    EXPECT_FALSE(destroyer);
    EXPECT_FALSE(next);
    EXPECT_EQ(LogOf("Next").back(), "Next:Destruction");
}

TEST_F(Lifetime, RefsCompareByIdentityAndKeepTheirHash) {
    Ref<SceneObject> a = SceneObject::Create("A");
    Ref<SceneObject> b = SceneObject::Create("B");
    const Ref<Object> aAsObject = a;
    EXPECT_TRUE(a == aAsObject);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == a.Get());
    std::unordered_set<Ref<SceneObject>> set{a, b};
    // The set keeps each Ref under its hash. If the hash changed on death, count(a) below could
    // miss an element that is still in the set.
    const std::size_t hashBefore = std::hash<Ref<SceneObject>>{}(a);
    Object::DestroyImmediate(a);
    Object::DestroyImmediate(b);
    EXPECT_FALSE(a == b) << "two dead objects are still two objects";
    // Equality is not transitive here: a and b each equal null, yet they do not equal each other.
    EXPECT_TRUE(a == nullptr && b == nullptr);
    EXPECT_EQ(std::hash<Ref<SceneObject>>{}(a), hashBefore);
    EXPECT_EQ(set.count(a), 1u);
    // A new object in the freed slot is not the old one.
    Application::Step(0.0);
    Ref<SceneObject> reborn = SceneObject::Create("C");
    EXPECT_FALSE(a == reborn);
    EXPECT_FALSE(a);
    // Empty Refs are equal even when their types differ.
    EXPECT_TRUE(Ref<SceneObject>() == Ref<Transform>());
}

TEST_F(Lifetime, RefMembersReadAndWriteThroughValue) {
    Ref<Holder> holder = SceneObject::Create("Holder")->AddComponent<Holder>();
    Ref<SceneObject> target = SceneObject::Create("Target");
    const Member* member = registry_.Get<Holder>().FindMember("target");
    ASSERT_NE(member, nullptr);
    // The member's type is reported as the class pointed at, Transform, and not as a Ref type of
    // its own.
    EXPECT_EQ(&member->MemberType(), &registry_.Get<Transform>());
    EXPECT_TRUE(member->Get(holder.Get()).IsNull());

    member->Set(holder.Get(), Value::From(target->transform()));
    EXPECT_TRUE(holder->target == target->transform());
    // Taken while the transform is alive and kept past its destruction, to compare an old box with
    // a freshly read one.
    Value boxed = member->Get(holder.Get());
    EXPECT_EQ(boxed.GetType(), &registry_.Get<Transform>());
    EXPECT_EQ(boxed.As<Ref<Transform>>(), target->transform());

    Object::DestroyImmediate(target);
    EXPECT_TRUE(member->Get(holder.Get()).IsNull()) << "a dead Ref boxes as null";
    EXPECT_FALSE(boxed.As<Ref<Transform>>()) << "a box taken earlier unboxes as a dead Ref";
    // Set checks the class of the boxed object: a scene object does not fit a member declared as
    // Ref<Transform>.
    EXPECT_THROW(member->Set(holder.Get(), Value::From(holder->sceneObject())), InvalidCastException);
    member->Set(holder.Get(), Value());
    // Generation 0 marks the empty Ref. Writing null therefore resets the member, which until now
    // held a dead Ref that merely read as null.
    EXPECT_EQ(holder->target.Identity().generation, 0u);
}

TEST_F(Lifetime, ABoxedEngineObjectDoesNotKeepItAliveAndReadsAsNullOnceDestroyed) {
    Tracked::freed = 0;
    const Ref<Tracked> tracked = DataObject::CreateInstance<Tracked>();
    const Value boxed = Value::From(tracked);
    EXPECT_TRUE(boxed.IsEngineObject());
    EXPECT_EQ(boxed.GetKind(), Value::Kind::Object);
    EXPECT_EQ(boxed.GetType(), &registry_.Get<Tracked>());
    // ObjectPointer gives the Reflected base, so the typed pointer is cast to that base before the
    // comparison.
    EXPECT_EQ(boxed.ObjectPointer(), static_cast<Reflected*>(tracked.Get()));
    EXPECT_EQ(boxed.SharedObject(), nullptr) << "the engine alone owns it";
    // A live box fits a Ref of the object's own class or of a base class, and refuses an unrelated
    // one such as Transform.
    EXPECT_TRUE(boxed.Is<Ref<Tracked>>());
    EXPECT_TRUE(boxed.Is<Ref<DataObject>>());
    EXPECT_FALSE(boxed.Is<Ref<Transform>>());
    EXPECT_EQ(boxed.As<Ref<Object>>(), tracked);
    EXPECT_FALSE(boxed.Is<std::shared_ptr<Tracked>>());
    try {
        (void)boxed.As<std::shared_ptr<Tracked>>();
        ADD_FAILURE() << "an engine object unboxed to a shared pointer";
    } catch (const InvalidCastException& e) {
        EXPECT_STREQ(e.what(), "Specified cast is not valid.");
    }

    Object::DestroyImmediate(tracked);
    EXPECT_TRUE(boxed.IsNull());
    EXPECT_EQ(boxed.GetKind(), Value::Kind::Null);
    EXPECT_EQ(boxed.GetType(), nullptr);
    EXPECT_EQ(boxed.ObjectPointer(), nullptr);
    EXPECT_EQ(boxed.ToString(), "");
    EXPECT_TRUE(boxed.Is<Ref<Tracked>>()) << "null fits any Ref";
    EXPECT_EQ(boxed.As<Ref<Tracked>>().Identity().generation, 0u) << "unboxes as the empty Ref";
    // While the object lived this cast was refused. The box now counts as null, and null fits a
    // shared pointer as well, coming out empty.
    EXPECT_TRUE(boxed.Is<std::shared_ptr<Tracked>>());
    EXPECT_EQ(boxed.As<std::shared_ptr<Tracked>>(), nullptr);

    // The count is read only after a frame has ended, since DestroyImmediate takes the identity at
    // once and leaves the memory until then.
    Application::Step(0.1);
    EXPECT_EQ(Tracked::freed, 1) << "freed at the end of the frame while the box still exists";
    EXPECT_TRUE(boxed.IsNull());
}

TEST_F(Lifetime, BoxesOfOneEngineObjectAreEqualAndDeadOnesEqualNull) {
    const Ref<SceneObject> object = SceneObject::Create("One");
    const Ref<SceneObject> other = SceneObject::Create("Other");
    // The same transform is boxed through Ref<Transform>, Ref<Component> and Ref<Object>.
    const Value first = Value::From(object->transform());
    const Value second = Value::From(Ref<Component>(object->transform()));
    const Value viaObject = Value::From(Ref<Object>(object->transform()));
    EXPECT_TRUE(first == second) << "the box's type is the object's own, whatever the Ref's";
    EXPECT_TRUE(first == viaObject);
    EXPECT_FALSE(first == Value::From(other->transform()));
    EXPECT_FALSE(first == Value::From(object)) << "a scene object is not its transform";
    EXPECT_FALSE(first == Value());

    // Takes the transform along, so both boxes of it turn null although neither was touched.
    Object::DestroyImmediate(object);
    EXPECT_TRUE(first == Value());
    EXPECT_TRUE(first == second);
    // A dead box equals null but not a box whose object is alive.
    EXPECT_FALSE(first == Value::From(other->transform()));
}

TEST_F(Lifetime, DataObjectsRunTheirStepsAndAreFoundByType) {
    Ref<Settings> settings = DataObject::CreateInstance<Settings>();
    Ref<DataObject> byType = DataObject::CreateInstance(registry_.Get<Settings>());
    EXPECT_TRUE(byType.As<Settings>());
    Ref<DataObject> loading = DataObject::CreateForLoading(registry_.Get<Settings>());
    // Three objects exist but only two were enabled: CreateForLoading holds the Enable step back.
    EXPECT_EQ(Log(), (Strings{"Settings:Enable", "Settings:Enable"}));
    EXPECT_FALSE(loading->IsEnabled());
    // Enables the object once its data is in place. Calling it a second time is allowed and leaves
    // the object enabled.
    DataObject::FinishLoading(loading);
    DataObject::FinishLoading(loading);
    EXPECT_TRUE(loading->IsEnabled());
    // Counts settings, byType and loading.
    EXPECT_EQ(Object::FindObjectsOfType<Settings>().size(), 3u);
    Log().clear();
    Object::DestroyImmediate(settings);
    EXPECT_EQ(Log(), (Strings{"Settings:Disable", "Settings:Destruction"}));
    EXPECT_EQ(Object::FindObjectsOfType(registry_.Get<Settings>()).size(), 2u);
    // Holder is a component, not a data object, and DataObject itself is only the base; both are
    // refused.
    EXPECT_THROW(DataObject::CreateInstance(registry_.Get<Holder>()), ArgumentException);
    EXPECT_THROW(DataObject::CreateInstance(registry_.Get<DataObject>()), ArgumentException);
}

TEST_F(Lifetime, FindObjectsOfTypeSkipsInactiveObjectsUnlessAsked) {
    Ref<Recorder> active = MakeRecorder("Active");
    Ref<Recorder> inactive = MakeRecorder("Inactive");
    inactive->sceneObject()->SetActive(false);
    Ref<Recorder> disabled = MakeRecorder("Disabled");
    disabled->SetEnabled(false);
    // A disabled component on an active object still counts, so only the activity of the object
    // decides. Results come in the order of creation.
    EXPECT_EQ(Object::FindObjectsOfType<Recorder>(), (std::vector<Ref<Recorder>>{active, disabled}));
    EXPECT_EQ(Object::FindObjectsOfType<Recorder>(true), (std::vector<Ref<Recorder>>{active, inactive, disabled}));
    EXPECT_EQ(Object::FindObjectsOfType(registry_.Get<Behaviour>(), true).size(), 3u);
    // Three scene objects exist, and the inactive one is left out here too.
    EXPECT_EQ(Object::FindObjectsOfType<SceneObject>().size(), 2u);
}

TEST_F(Lifetime, InstanceIdsAndNamesBelongToTheObject) {
    // The first argument is the log label, the second the name of the scene object.
    Ref<Recorder> recorder = MakeRecorder("R", "Named");
    EXPECT_EQ(recorder->name(), "Named");
    // A component has no name of its own: reading and writing go through to its scene object.
    // Instance ids, in contrast, are separate.
    recorder->SetName("Renamed");
    EXPECT_EQ(recorder->sceneObject()->name(), "Renamed");
    EXPECT_NE(recorder->GetInstanceID(), recorder->sceneObject()->GetInstanceID());
    EXPECT_EQ(recorder->sceneObject()->ToString(), "Renamed (Engine.SceneObject)");
}

// Components come from a pool per class: memory freed at the end of a frame is handed to the next
// component of that class, whichever way it is added, and the old Refs stay dead.
TEST_F(Lifetime, AFreedComponentsMemoryGoesToTheNextOfItsClassWhileItsRefsStayDead) {
    Ref<SceneObject> object = SceneObject::Create("Pooled");
    // Covers both ways of adding, by template argument and by registered type, which have to draw
    // on the same pool.
    const std::function<Ref<Component>()> adders[] = {
        [&] { return Ref<Component>(object->AddComponent<Holder>()); },
        [&] { return object->AddComponent(registry_.Get<Holder>()); },
    };
    Ref<Component> previous = object->AddComponent<Holder>();
    for (const auto& add : adders) {
        // Read now, because Get() on the Ref throws once the object is destroyed.
        const Component* address = previous.Get();
        Object::DestroyImmediate(previous);
        // The memory returns to the pool at the end of a frame, so the address can be reused only
        // after this step.
        Application::Step(0.1);
        Ref<Component> next = add();
        EXPECT_EQ(next.Get(), address);
        EXPECT_TRUE(next.As<Holder>());
        EXPECT_FALSE(previous);
        EXPECT_FALSE(previous == next);
        EXPECT_EQ(NullReferenceMessage([&] { previous->name(); }),
                  "The object of type 'Holder' has been destroyed but you are still trying to access it.");
        // Hands the new component to the next round, so the second way of adding has to reuse the
        // memory that the first one took.
        previous = next;
    }
}

class Packed : public Behaviour {
    ENGINE_COMPONENT(Packed, Behaviour)

public:
    std::int64_t count = 0;

protected:
    void FrameStep() override { ++count; }
};

// Scene objects and transforms are made between them, yet behaviours of one class added one after
// another lie side by side, nothing between them (what keeps a frame's pass over them cheap).
TEST_F(Lifetime, ComponentsOfOneClassAddedInARowLieSideBySide) {
    // Raw pointers, since the test is about addresses. They stay valid because nothing is
    // destroyed here.
    std::vector<const Packed*> packed;
    for (int i = 0; i < 6; ++i) packed.push_back(SceneObject::Create("Packed")->AddComponent<Packed>().Get());
    // Works on integers and takes the absolute distance, so it does not matter whether the pool
    // hands out rising or falling addresses.
    const auto gap = [&](std::size_t i) {
        const auto a = reinterpret_cast<std::uintptr_t>(packed[i - 1]);
        const auto b = reinterpret_cast<std::uintptr_t>(packed[i]);
        return a < b ? b - a : a - b;
    };
    // Six components give five gaps, and each must be exactly one Packed wide, with no header or
    // padding in between.
    for (std::size_t i = 1; i < packed.size(); ++i) EXPECT_EQ(gap(i), sizeof(Packed)) << i;
    Application::Step(0.1);
    for (const Packed* component : packed) EXPECT_EQ(component->count, 1);
}

} // namespace
