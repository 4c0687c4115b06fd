/*
 * Exercises the persistent root object, the helpers that create and destroy scene objects around
 * it, and the root's subscription to the unhandled exception event. The tests start without a
 * root, so the first helper call that needs one creates it. Scene layout is checked through
 * parents, child counts and the names of the active scene's root objects. Deferred destruction is
 * observed by stepping one frame, and failures inside components are read back from the collected
 * error messages or a recording log handler.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/UnhandledException.h"
#include "engine/scene/SceneRegistry.h"
#include "framework/core/execution/EngineAsyncExecution.h"
#include "framework/core/execution/ExecutionFixture.h"
#include "framework/core/hierarchy/DummyLocator.h"
#include "framework/core/hierarchy/HierarchyHelper.h"
#include "framework/core/hierarchy/KestruneRoot.h"
#include "framework/core/hierarchy/SceneNestedObject.h"
#include "framework/core/hierarchy/UnhandledExceptionHandler.h"
#include "support/RecordingLogHandler.h"

namespace {

using namespace ExecutionTesting;
using Engine::Quaternion;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;
using Kestrune::KestruneRoot;
using Kestrune::Execution::EngineAsyncExecution;
using Kestrune::Hierarchy::DummyLocator;
using Kestrune::Hierarchy::HierarchyHelper;
using Kestrune::Hierarchy::SceneNestedObject;

// A fresh engine without the fixture's warm-up: the root does not exist yet.
class Hierarchy : public ExecutionTest {
protected:
    void SetUp() override {}

    // Names come back in the order in which the scene lists its root objects, and the tests
    // compare that order too.
    static std::vector<std::string> RootNames(const Engine::Scene& scene) {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& root : scene.GetRootSceneObjects()) names.push_back(root->name());
        return names;
    }
    // Compares each axis with a tolerance of 1e-4, because positions that pass through a rotated
    // parent pick up float rounding.
    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }
};

TEST_F(Hierarchy, RootIsMadeOnceAndKeptAcrossSceneLoads) {
    // Instance() only looks the root up, whereas kestruneRoot() creates it on demand, so this
    // check has to come before the first kestruneRoot() call.
    EXPECT_FALSE(KestruneRoot::Instance());
    const Ref<KestruneRoot> root = HierarchyHelper::kestruneRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(KestruneRoot::Instance(), root);
    EXPECT_EQ(root->name(), "Kestrune");
    EXPECT_EQ(root->sceneObject()->scene(), Engine::SceneRegistry::KeptAcrossLoadsScene());
    EXPECT_EQ(HierarchyHelper::kestruneRoot(), root);
}

TEST_F(Hierarchy, RootIsMadeAgainAfterItWasDestroyed) {
    const Ref<KestruneRoot> first = HierarchyHelper::kestruneRoot();
    // The immediate form takes effect within the call, so Instance() already reads as empty on the
    // next line without a frame in between.
    Engine::Object::DestroyImmediate(first->sceneObject());
    EXPECT_FALSE(KestruneRoot::Instance());
    const Ref<KestruneRoot> second = HierarchyHelper::kestruneRoot();
    ASSERT_TRUE(second);
    // The old reference still points at the destroyed root, so the inequality shows that a new
    // component was made rather than the old one revived.
    EXPECT_FALSE(second == first);
    EXPECT_EQ(KestruneRoot::Instance(), second);
}

TEST_F(Hierarchy, SecondRootIsRefusedAndLeavesTheFirstInPlace) {
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    const Ref<KestruneRoot> first = HierarchyHelper::kestruneRoot();
    // The refusal does not reach the caller as an exception: AddComponent still returns the
    // component, and the failure appears in the error list and the log instead.
    const Ref<KestruneRoot> second = SceneObject::Create("Another")->AddComponent<KestruneRoot>();
    EXPECT_EQ(ErrorMessages(), (std::vector<std::string>{"You can only ever instantiate one KestruneRoot."}));
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"InvalidOperationException: You can only ever instantiate one KestruneRoot."}));
    EXPECT_EQ(KestruneRoot::Instance(), first);
    // Removing the refused component must not clear Instance(), which still belongs to the first
    // root.
    Engine::Object::DestroyImmediate(second->sceneObject());
    EXPECT_EQ(KestruneRoot::Instance(), first);
    EXPECT_EQ(HierarchyHelper::kestruneRoot(), first);
}

TEST_F(Hierarchy, ChildOfTheRootIsMadeOnceAndNamedAfterItsType) {
    const Ref<EngineAsyncExecution> execution = HierarchyHelper::GetChildOfKestruneRoot<EngineAsyncExecution>();
    const Ref<SceneNestedObject> marker = HierarchyHelper::GetChildOfKestruneRoot<SceneNestedObject>();
    ASSERT_TRUE(execution);
    ASSERT_TRUE(marker);
    EXPECT_EQ(HierarchyHelper::GetChildOfKestruneRoot<EngineAsyncExecution>(), execution);
    EXPECT_EQ(HierarchyHelper::GetChildOfKestruneRoot<SceneNestedObject>(), marker);
    EXPECT_EQ(execution->name(), "EngineAsyncExecution");
    EXPECT_EQ(marker->name(), "SceneNestedObject");
    const Ref<Transform> rootTransform = KestruneRoot::Instance()->transform();
    EXPECT_EQ(execution->transform()->parent(), rootTransform);
    // One child per requested type: the repeated lookups above found the existing children and
    // added none.
    EXPECT_EQ(rootTransform->childCount(), 2);
    // The root and its children live in the scene kept across loads, so the active scene has no
    // root objects.
    EXPECT_EQ(RootNames(Engine::SceneRegistry::GetActiveScene()), std::vector<std::string>{});
}

TEST_F(Hierarchy, ChildOfTheRootIsFoundOnlyOnActiveObjects) {
    const Ref<SceneNestedObject> hidden = HierarchyHelper::GetChildOfKestruneRoot<SceneNestedObject>();
    // The lookup skips inactive objects, so the next request finds nothing and makes a second
    // child. The hidden one stays in place, which gives the count of 2 below.
    hidden->sceneObject()->SetActive(false);
    const Ref<SceneNestedObject> found = HierarchyHelper::GetChildOfKestruneRoot<SceneNestedObject>();
    EXPECT_FALSE(found == hidden);
    EXPECT_EQ(KestruneRoot::Instance()->transform()->childCount(), 2);
}

TEST_F(Hierarchy, SceneObjectsShareOneGameObjectsRootOfTheActiveScene) {
    const Ref<SceneObject> a = HierarchyHelper::CreateSceneObject("A");
    const Ref<SceneObject> b = HierarchyHelper::CreateSceneObject("B");
    const Ref<Transform> parent = a->transform()->parent();
    ASSERT_TRUE(parent);
    EXPECT_EQ(b->transform()->parent(), parent);
    EXPECT_EQ(parent->name(), "Game Objects");
    EXPECT_EQ(RootNames(Engine::SceneRegistry::GetActiveScene()), std::vector<std::string>{"Game Objects"});
}

TEST_F(Hierarchy, GameObjectsRootIsMatchedExactlyAndOnlyAtTheRootLevel) {
    // Two decoys are set up: this one differs from the wanted name only in case, and the next has
    // the exact name but is moved under another object.
    SceneObject::Create("game objects");
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    SceneObject::Create("Game Objects")->transform()->SetParent(holder->transform());

    const Ref<SceneObject> made = HierarchyHelper::CreateSceneObject("Made");
    const Ref<Transform> parent = made->transform()->parent();
    ASSERT_TRUE(parent);
    EXPECT_EQ(parent->name(), "Game Objects");
    EXPECT_FALSE(parent->parent());
    // The nested decoy is missing here because it hangs under "Holder"; the third entry is the
    // root object that CreateSceneObject had to make.
    EXPECT_EQ(RootNames(Engine::SceneRegistry::GetActiveScene()),
              (std::vector<std::string>{"game objects", "Holder", "Game Objects"}));
}

TEST_F(Hierarchy, CreateSceneObjectPlacesAndPosesAsEachFormSays) {
    const Ref<SceneObject> parentObject = SceneObject::Create("Parent");
    const Ref<Transform> parent = parentObject->transform();
    // The parent is both moved and turned so that local and world values differ; with an identity
    // parent the checks below could not tell them apart.
    parent->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    parent->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    const Vector3 position(1.0f, 2.0f, 3.0f);
    const Quaternion rotation = Quaternion::Euler(0.0f, 0.0f, 45.0f);

    const Ref<SceneObject> underParent = HierarchyHelper::CreateSceneObject("UnderParent", parent);
    EXPECT_EQ(underParent->transform()->parent(), parent);
    // The form without a pose leaves the local position at zero, so the world position equals the
    // parent's, (10, 0, 0).
    ExpectNear(underParent->transform()->localPosition(), Vector3::zero());
    ExpectNear(underParent->transform()->position(), Vector3(10.0f, 0.0f, 0.0f));

    const Ref<SceneObject> posed = HierarchyHelper::CreateSceneObject("Posed", position, rotation);
    // A pose without a parent leaves the object at the root level; unlike the form that takes only
    // a name, it does not go under "Game Objects".
    EXPECT_FALSE(posed->transform()->parent());
    ExpectNear(posed->transform()->position(), position);
    // A quaternion and its negation describe the same rotation, so the absolute dot product is
    // compared, which is 1 for equal rotations.
    EXPECT_GT(std::abs(Quaternion::Dot(posed->transform()->rotation(), rotation)), 0.9999f);

    const Ref<SceneObject> posedUnderParent = HierarchyHelper::CreateSceneObject("PosedUnderParent", position, rotation, parent);
    EXPECT_EQ(posedUnderParent->transform()->parent(), parent);
    // The given pose is in world space: although the parent sits at x = 10, the object's world
    // position remains (1, 2, 3).
    ExpectNear(posedUnderParent->transform()->position(), position);
    EXPECT_GT(std::abs(Quaternion::Dot(posedUnderParent->transform()->rotation(), rotation)), 0.9999f);
}

TEST_F(Hierarchy, WithComponentFormsAddTheComponentBeforeOrAfterParentingAsEachFormSays) {
    const Ref<Transform> parent = SceneObject::Create("Parent")->transform();
    const Ref<ParentProbe> underGameObjects = HierarchyHelper::CreateSceneObjectWithComponent<ParentProbe>("A");
    const Ref<ParentProbe> underParent = HierarchyHelper::CreateSceneObjectWithComponent<ParentProbe>("B", parent);
    const Ref<ParentProbe> posed =
        HierarchyHelper::CreateSceneObjectWithComponent<ParentProbe>("C", Vector3(1.0f, 0.0f, 0.0f), Quaternion::identity());
    const Ref<ParentProbe> posedUnderParent = HierarchyHelper::CreateSceneObjectWithComponent<ParentProbe>(
        "D", Vector3(0.0f, 5.0f, 0.0f), Quaternion::identity(), parent);

    // The form that takes only a name parents the object first, so the component already sees its
    // parent when it is created.
    EXPECT_EQ(underGameObjects->parentAtCreation, "Game Objects");
    // With an explicit parent the order is reversed: the component is added first and the object
    // parented afterwards, so start-up code in a component cannot rely on the parent. The next
    // line shows that the parent is set once the call returns.
    EXPECT_EQ(underParent->parentAtCreation, "");
    EXPECT_EQ(underParent->transform()->parent(), parent);
    EXPECT_EQ(posed->parentAtCreation, "");
    ExpectNear(posed->transform()->position(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(posedUnderParent->parentAtCreation, "");
    EXPECT_EQ(posedUnderParent->transform()->parent(), parent);
    ExpectNear(posedUnderParent->transform()->position(), Vector3(0.0f, 5.0f, 0.0f));
}

TEST_F(Hierarchy, DestroyIsNullSafeAndDeferredToTheEndOfTheFrame) {
    // Null references of both kinds are passed first; the empty error list at the end covers these
    // calls as well.
    HierarchyHelper::Destroy(Ref<SceneObject>());
    HierarchyHelper::Destroy(Ref<Engine::Component>());
    const Ref<SceneObject> object = SceneObject::Create("Doomed");
    const Ref<ParentProbe> component = SceneObject::Create("Holder")->AddComponent<ParentProbe>();
    HierarchyHelper::Destroy(object);
    HierarchyHelper::Destroy(component);
    // Destroy only schedules the removal, so both references stay valid until the frame has run.
    EXPECT_TRUE(object);
    EXPECT_TRUE(component);
    Frame();
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    // The reference now points at a destroyed object, which Destroy must accept just as it accepts
    // null.
    HierarchyHelper::Destroy(object);
    EXPECT_TRUE(ErrorMessages().empty());
}

TEST_F(Hierarchy, DestroyMaterialIsNullSafeAndDeferredToTheEndOfTheFrame) {
    HierarchyHelper::Destroy(Ref<Engine::Material>());
    const Ref<Engine::Material> material = Engine::Material::Create("Glow");
    // A renderer's instance material, the usual thing code destroys this way.
    const Ref<Engine::MeshRenderer> renderer = SceneObject::Create("Lamp")->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    const Ref<Engine::Material> instance = renderer->material();
    HierarchyHelper::Destroy(material);
    HierarchyHelper::Destroy(instance);
    EXPECT_TRUE(material);
    EXPECT_TRUE(instance);
    Frame();
    EXPECT_FALSE(material);
    EXPECT_FALSE(instance);
    // Both materials are gone by now, so whichever of them the renderer held reads as empty
    // instead of dangling.
    EXPECT_FALSE(renderer->sharedMaterial());
    HierarchyHelper::Destroy(material);
    EXPECT_TRUE(ErrorMessages().empty());
}

TEST_F(Hierarchy, RootListensForUnhandledExceptionsWhileItLives) {
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    Engine::Event<const Engine::Object*, const Engine::UnhandledExceptionEventArgs&>& event =
        Engine::UnhandledException::Raised();
    // The event is shared by the whole process, so the checks compare against the count found here
    // and not against a fixed number.
    const std::size_t before = event.Count();
    const Ref<KestruneRoot> root = HierarchyHelper::kestruneRoot();
    EXPECT_EQ(event.Count(), before + 1);

    // The engine raises the event for an exception that escaped a step; the frame goes on.
    std::vector<std::string> seen;
    // Kept as a named object because the same handler has to be passed to both Add and Remove.
    const Engine::UnhandledException::Handler recorder(
        [&](const Engine::Object* sender, const Engine::UnhandledExceptionEventArgs& arguments) {
            try {
                // An exception pointer can only be inspected by rethrowing it, hence the throw and
                // catch inside the handler.
                std::rethrow_exception(arguments.ExceptionObject);
            } catch (const std::exception& error) {
                seen.push_back((sender != nullptr ? sender->name() : std::string("?")) + ": " + error.what());
            }
        });
    event.Add(recorder);
    SceneObject::Create("Thrower")->AddComponent<ThrowingBehaviour>();
    Frame();
    // The recorder captures a local vector by reference, so it must leave the shared event before
    // the test ends. It would also add one to the final count check.
    event.Remove(recorder);
    EXPECT_EQ(seen, (std::vector<std::string>{"Thrower: frame step failed"}));
    // This entry comes from the root's own subscription, which logs the type name in front of the
    // message, while the recorder saw the message alone.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"InvalidOperationException: frame step failed"}));

    Engine::Object::DestroyImmediate(root->sceneObject());
    EXPECT_EQ(event.Count(), before);
}

TEST_F(Hierarchy, HandlerThatIsNotDisposedStillUnsubscribes) {
    const std::size_t before = Engine::UnhandledException::Raised().Count();
    {
        Kestrune::UnhandledExceptionHandler handler;
        EXPECT_EQ(Engine::UnhandledException::Raised().Count(), before + 1);
        handler.Dispose();
        // A second Dispose must have no effect; the count has to return to its starting value and
        // not drop below it.
        handler.Dispose();
        EXPECT_EQ(Engine::UnhandledException::Raised().Count(), before);
    }
    { Kestrune::UnhandledExceptionHandler forgotten; }
    // The second handler was never disposed explicitly, so its destructor at the closing brace did
    // the unsubscribing.
    EXPECT_EQ(Engine::UnhandledException::Raised().Count(), before);
    EXPECT_EQ(Kestrune::UnhandledExceptionHandler::logCategory, "Unhandled Exception Handler");
}

TEST(DummyLocator, DefaultsAndForward) {
    const DummyLocator atPosition(Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(atPosition.position(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(atPosition.rotation(), Quaternion::identity());
    EXPECT_EQ(atPosition.scale(), Vector3::one());
    EXPECT_EQ(atPosition.forward().ToVector3(), Vector3::forward());

    DummyLocator turned(Vector3::zero(), Quaternion::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(turned.scale(), Vector3::one());
    // A turn of 90 degrees about y carries the forward direction from the z axis to the x axis, so
    // x is about 1 and z about 0, within float rounding.
    EXPECT_NEAR(turned.forward().x(), 1.0f, 1e-5f);
    EXPECT_NEAR(turned.forward().z(), 0.0f, 1e-5f);

    turned.SetScale(Vector3(2.0f, 2.0f, 2.0f));
    turned.SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    turned.SetRotation(Quaternion::identity());
    // Serves as the reference: a locator built in one step must match the one changed through its
    // setters. The rotation is compared through the forward direction.
    const DummyLocator full(Vector3(0.0f, 1.0f, 0.0f), Quaternion::identity(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(turned.position(), full.position());
    EXPECT_EQ(turned.scale(), full.scale());
    EXPECT_EQ(turned.forward().ToVector3(), Vector3::forward());
}

} // namespace
