/*
 * Exercises scene objects: their starting state, when components get their steps, how activity
 * passes down the hierarchy, and how components are queried and added. The tests on steps attach
 * Recorders, change activity, parent or scene, and compare the shared log with the exact order
 * expected. The tests on queries use a small family of classes, Square with the interface IShape,
 * SmallSquare derived from it, and Circle outside it. Most queries come in two forms, by template
 * argument and by registered type, and both have to agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Exception.h"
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

// Has no engine base class, so a query for it can succeed only through the registered link between
// class and interface.
class IShape {
public:
    virtual ~IShape() = default;
    virtual int Corners() const = 0;
};

class Square : public Behaviour, public IShape {
    ENGINE_COMPONENT(Square, Behaviour)

public:
    int Corners() const override { return 4; }
};

// Takes Corners() and the interface from Square, and has to be found by queries for Square and for
// IShape.
class SmallSquare : public Square {
    ENGINE_COMPONENT(SmallSquare, Square)
};

class Circle : public Behaviour {
    ENGINE_COMPONENT(Circle, Behaviour)
};

// Declares no ENGINE_COMPONENT of its own.
class Undeclared : public Circle {};

// Reflected and registered but not a component, so AddComponent has to refuse it.
class Plain : public Reflected {
    ENGINE_REFLECTED(Plain, Reflected)
};

class SceneObjects : public EngineTest {
protected:
    void RegisterTypes(Registry& registry) override {
        registry.Interface<IShape>("Test.IShape");
        // Implements is stated for Square alone. SmallSquare gets no such entry and still counts
        // as an IShape in the queries below.
        registry.Class<Square>("Test.Square").Implements<IShape>();
        registry.Class<SmallSquare>("Test.SmallSquare");
        registry.Class<Circle>("Test.Circle");
        registry.Class<Plain>("Test.Plain");
    }
};

TEST_F(SceneObjects, StartWithATransformInTheActiveScene) {
    Ref<SceneObject> object = SceneObject::Create("Thing");
    EXPECT_EQ(object->name(), "Thing");
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(object->activeInHierarchy());
    EXPECT_EQ(object->tag(), "Untagged");
    EXPECT_TRUE(object->CompareTag("Untagged"));
    EXPECT_EQ(object->layer(), 0);
    // Layer 32 is already out of range, while 5 is accepted.
    EXPECT_THROW(object->SetLayer(32), ArgumentOutOfRangeException);
    object->SetLayer(5);
    EXPECT_EQ(object->layer(), 5);
    ASSERT_TRUE(object->transform());
    // The transform is present from creation and comes first among the components.
    EXPECT_EQ(object->GetComponents<Component>().front(), object->transform());
    EXPECT_TRUE(object->scene() == SceneRegistry::GetActiveScene());
    EXPECT_EQ(object->scene().GetRootSceneObjects(), (std::vector<Ref<SceneObject>>{object}));
}

TEST_F(SceneObjects, CreationWaitsForTheObjectsFirstActivation) {
    Ref<SceneObject> object = SceneObject::Create("Object");
    // Deactivated before any component is added, so the recorders meet an object that has never
    // been active with them on it.
    object->SetActive(false);
    Ref<Recorder> enabled = AddRecorder(object, "Enabled");
    Ref<Recorder> disabled = AddRecorder(object, "Disabled");
    disabled->SetEnabled(false);
    EXPECT_TRUE(Log().empty()) << "nothing runs on an inactive object";
    EXPECT_FALSE(enabled->isActiveAndEnabled());

    object->SetActive(true);
    // Each component is finished before the next begins. The disabled one still gets its Creation
    // step, because that depends on the object being active and not on the component being
    // enabled.
    EXPECT_EQ(Log(), (Strings{"Enabled:Creation", "Enabled:Enable", "Disabled:Creation"}));
    EXPECT_TRUE(enabled->isActiveAndEnabled());
    Log().clear();
    // The disabled recorder logs nothing while the object goes off and on again; its first Enable
    // comes from SetEnabled below.
    object->SetActive(false);
    object->SetActive(true);
    disabled->SetEnabled(true);
    EXPECT_EQ(Log(), (Strings{"Enabled:Disable", "Enabled:Enable", "Disabled:Enable"})) << "creation only once";
}

TEST_F(SceneObjects, ActivityFollowsTheHierarchyParentsFirst) {
    Ref<Recorder> parent = MakeRecorder("Parent");
    Ref<Recorder> child = MakeRecorder("Child");
    Ref<Recorder> grandchild = MakeRecorder("Grandchild");
    child->transform()->SetParent(parent->transform());
    grandchild->transform()->SetParent(child->transform());
    Log().clear();
    parent->sceneObject()->SetActive(false);
    EXPECT_FALSE(grandchild->sceneObject()->activeInHierarchy());
    // activeSelf is the object's own setting and stays true; only activeInHierarchy takes the
    // ancestors into account.
    EXPECT_TRUE(grandchild->sceneObject()->activeSelf());
    // Logs nothing, as the child is already inactive through its parent, but it changes what the
    // next line brings back.
    child->sceneObject()->SetActive(false);
    parent->sceneObject()->SetActive(true);
    // Switching the parent on enables the parent alone: the child is now off by its own setting,
    // and that keeps the grandchild off as well.
    EXPECT_EQ(Log(), (Strings{"Parent:Disable", "Child:Disable", "Grandchild:Disable", "Parent:Enable"}));
    Log().clear();
    // Moving an active object under an inactive parent deactivates it, and back.
    grandchild->transform()->SetParent(parent->transform());
    EXPECT_EQ(Log(), (Strings{"Grandchild:Enable"}));
    grandchild->transform()->SetParent(child->transform());
    // The log was not cleared in between, so it holds the entries of both moves.
    EXPECT_EQ(Log(), (Strings{"Grandchild:Enable", "Grandchild:Disable"}));
}

TEST_F(SceneObjects, TheFirstFrameStepRunsOnceAcrossSceneMovesAndReactivation) {
    Ref<Recorder> recorder = MakeRecorder("R");
    // Keeps the Frame and AfterFrame entries out of the log, leaving the one-time and the enable
    // steps.
    recorder->recordFrames = false;
    Application::Step(0.1);
    const Scene other = SceneRegistry::CreateScene("Other");
    SceneRegistry::MoveSceneObjectToScene(recorder->sceneObject(), other);
    recorder->sceneObject()->SetActive(false);
    // A frame passes while the object is inactive in its new scene, and it must log nothing.
    Application::Step(0.1);
    recorder->sceneObject()->SetActive(true);
    recorder->SetEnabled(false);
    recorder->SetEnabled(true);
    Object::DontDestroyOnLoad(recorder->sceneObject());
    Application::Step(0.1);
    // FirstFrame comes from the first Step and is not repeated after two scene changes. The first
    // Disable and Enable pair stems from SetActive, the second from SetEnabled.
    EXPECT_EQ(Log(), (Strings{"R:Creation", "R:Enable", "R:FirstFrame", "R:Disable", "R:Enable", "R:Disable", "R:Enable"}));
}

TEST_F(SceneObjects, ComponentQueriesCountDerivedClassesAndInterfaces) {
    Ref<SceneObject> object = SceneObject::Create("Object");
    Ref<Square> square = object->AddComponent<Square>();
    Ref<SmallSquare> small = object->AddComponent<SmallSquare>();
    Ref<Circle> circle = object->AddComponent<Circle>();
    // Two components match, and the one added first is returned.
    EXPECT_EQ(object->GetComponent<Square>(), square);
    EXPECT_EQ(object->GetComponents<Square>(), (std::vector<Ref<Square>>{square, small}));
    EXPECT_EQ(object->GetComponents<IShape>().size(), 2u);
    EXPECT_EQ(object->GetComponent<IShape>()->Corners(), 4);
    // Square, SmallSquare and Circle are behaviours. The transform is not, so the query for
    // Component further down finds four.
    EXPECT_EQ(object->GetComponents<Behaviour>().size(), 3u);
    EXPECT_FALSE(object->GetComponent<Recorder>());
    EXPECT_EQ(circle->GetComponent<SmallSquare>(), small) << "components forward to their object";

    EXPECT_EQ(object->GetComponent(registry_.Get<Square>()), square);
    EXPECT_EQ(object->GetComponents(registry_.Get<IShape>()).size(), 2u);
    EXPECT_EQ(object->GetComponents(registry_.Get<Behaviour>()).size(), 3u);
    EXPECT_EQ(object->GetComponents(registry_.Get<Component>()).size(), 4u);
    EXPECT_FALSE(object->GetComponent(registry_.Get<Recorder>()));
}

TEST_F(SceneObjects, ChildrenAndParentQueriesSkipInactiveObjectsUnlessAsked) {
    Ref<SceneObject> root = SceneObject::Create("Root");
    Ref<SceneObject> middle = SceneObject::Create("Middle");
    Ref<SceneObject> leaf = SceneObject::Create("Leaf");
    middle->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(middle->transform());
    Ref<Circle> rootCircle = root->AddComponent<Circle>();
    Ref<Square> middleSquare = middle->AddComponent<Square>();
    Ref<Circle> leafCircle = leaf->AddComponent<Circle>();
    Ref<SmallSquare> leafSquare = leaf->AddComponent<SmallSquare>();

    EXPECT_EQ(root->GetComponentInChildren<Square>(), middleSquare);
    // The search starts with the object itself and then goes down through the children.
    EXPECT_EQ(root->GetComponentsInChildren<Circle>(), (std::vector<Ref<Circle>>{rootCircle, leafCircle}));
    EXPECT_EQ(leaf->GetComponentInParent<Circle>(), leafCircle) << "the object itself first";
    // Going up, the nearest object comes first, so the leaf's square precedes the middle one's.
    EXPECT_EQ(leaf->GetComponentsInParent<Square>(), (std::vector<Ref<Square>>{leafSquare, middleSquare}));

    // Takes the leaf out of the hierarchy's activity too, although the leaf's own setting is
    // untouched.
    middle->SetActive(false);
    EXPECT_FALSE(root->GetComponentInChildren<Square>());
    EXPECT_EQ(root->GetComponentInChildren<Square>(true), middleSquare);
    EXPECT_EQ(root->GetComponentsInChildren<Circle>(), (std::vector<Ref<Circle>>{rootCircle}));
    EXPECT_EQ(root->GetComponentsInChildren<Circle>(true).size(), 2u);
    // The leaf's own circle was the answer before. Now leaf and middle are both inactive, so the
    // search climbs on to the root.
    EXPECT_EQ(leaf->GetComponentInParent<Circle>(), rootCircle) << "inactive objects are passed over";
    EXPECT_EQ(leaf->GetComponentInParent<Circle>(true), leafCircle);
    EXPECT_EQ(leaf->GetComponentsInParent<Square>(true).size(), 2u);
    EXPECT_EQ(leaf->GetComponents<Square>().size(), 1u) << "the object's own components whatever its state";
    EXPECT_EQ(root->GetComponentsInChildren(registry_.Get<IShape>(), true).size(), 2u);
    EXPECT_EQ(leaf->GetComponentInParent(registry_.Get<Circle>()), rootCircle);
}

TEST_F(SceneObjects, AddComponentByTypeUsesTheRegistryFactory) {
    Ref<SceneObject> object = SceneObject::Create("Object");
    Ref<Component> made = object->AddComponent(registry_.Get<SmallSquare>());
    ASSERT_TRUE(made.As<SmallSquare>());
    EXPECT_EQ(made->sceneObject(), object);
    // The component made by type is found through its base class, so it is a full SmallSquare and
    // not a bare Component.
    EXPECT_EQ(Object::FindObjectsOfType<Square>().size(), 1u);

    // Refused by type for different reasons: Plain is no component, Behaviour is only a base,
    // IShape is an interface, and a transform exists once per object from its creation.
    EXPECT_THROW(object->AddComponent(registry_.Get<Plain>()), ArgumentException);
    EXPECT_THROW(object->AddComponent(registry_.Get<Behaviour>()), ArgumentException);
    EXPECT_THROW(object->AddComponent(registry_.Get<IShape>()), ArgumentException);
    EXPECT_THROW(object->AddComponent(registry_.Get<Transform>()), ArgumentException);
    // The template form reports the same refusal with another exception type than the form that
    // takes a registered type.
    EXPECT_THROW(object->AddComponent<Transform>(), InvalidOperationException);
    try {
        // Undeclared inherits what ENGINE_COMPONENT put into Circle, so without this check it
        // could pass for a Circle.
        object->AddComponent<Undeclared>();
        FAIL() << "added a class without ENGINE_COMPONENT";
    } catch (const InvalidOperationException& e) {
        // Only part of the message is compared, so the words around it may change.
        EXPECT_NE(std::string(e.what()).find("does not declare itself with ENGINE_COMPONENT"), std::string::npos);
    }
    // The transform and the one SmallSquare: none of the refused calls left a component behind.
    EXPECT_EQ(object->GetComponents<Component>().size(), 2u);
}

TEST_F(SceneObjects, DontDestroyOnLoadTakesRootObjectsOnly) {
    Ref<SceneObject> root = SceneObject::Create("Root");
    Ref<SceneObject> child = SceneObject::Create("Child");
    child->transform()->SetParent(root->transform());
    // A child cannot leave its parent's scene by itself, so only roots are taken.
    EXPECT_THROW(Object::DontDestroyOnLoad(child), ArgumentException);
    Ref<Circle> circle = root->AddComponent<Circle>();
    // Passing a component moves the object it sits on, and the children go along.
    Object::DontDestroyOnLoad(circle);
    EXPECT_EQ(root->scene().name(), "DontDestroyOnLoad");
    EXPECT_TRUE(child->scene() == root->scene());
    // An empty Ref is accepted and must not throw.
    Object::DontDestroyOnLoad(Ref<SceneObject>());
}

} // namespace
