// The animator view on the virtual clock: node values reaching the animator on every assignment
// (values held before set-up once at set-up, the same trigger twice firing twice), the watched
// state's end reported once per rise of its normalised time to 1, and a watched layer the animator
// lacks skipped without a word.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "support/RecordingLogHandler.h"
#include "ui/view/UiAnimatorPopulator.h"
#include "ui/view/ViewFixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using namespace Kestrune::Ui;
using Strings = std::vector<std::string>;

/// "Idle" (10 s) and "Open" (0.5 s, holding its end) swapped by the trigger "toggle"; parameters
/// "lit", "level" and "count" of the three kinds.
Ref<Engine::AnimatorController> DoorController() {
    using Engine::AnimatorControllerParameterType;
    const auto parameter = [](const char* name, AnimatorControllerParameterType type) {
        Engine::AnimatorControllerParameter made;
        made.name = name;
        made.type = type;
        return made;
    };
    const auto state = [](const char* name, float length, const char* toggledTo) {
        Engine::AnimatorCondition toggled;
        toggled.parameter = "toggle";
        Engine::AnimatorStateTransition transition;
        transition.destination = toggledTo;
        transition.conditions = {toggled};
        Engine::AnimatorState made;
        made.name = name;
        made.length = length;
        made.transitions = {transition};
        return made;
    };
    const Ref<Engine::AnimatorController> controller = Engine::DataObject::CreateInstance<Engine::AnimatorController>();
    controller->parameters = {parameter("toggle", AnimatorControllerParameterType::Trigger), parameter("lit", AnimatorControllerParameterType::Bool),
                              parameter("level", AnimatorControllerParameterType::Float), parameter("count", AnimatorControllerParameterType::Int)};
    Engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    layer.defaultState = "Idle";
    layer.states = {state("Idle", 10.0f, "Open"), state("Open", 0.5f, "Idle")};
    controller->layers = {layer};
    return controller;
}

class UiAnimatorPopulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        asset->Initialise(manager);
        node->stateComplete += [this] { ++completions; };
    }

    /// An inactive door with its view bound to the fixture's node; activate it to start.
    Ref<UiAnimatorPopulator> MakeDoor() {
        const Ref<SceneObject> object = SceneObject::Create("Door");
        object->SetActive(false);
        const Ref<Engine::Animator> animator = object->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(DoorController());
        const Ref<UiAnimatorPopulator> view = object->AddComponent<UiAnimatorPopulator>();
        view->animatorData = node;
        view->animator = animator;
        return view;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Application::Step(0.1);
    }

    Engine::Registry::Scope scope{ViewTesting::TestRegistry()};
    Engine::TestEngine engine;
    Ref<UiDataTesting::TestUiManager> manager = SceneObject::Create("Ui")->AddComponent<UiDataTesting::TestUiManager>();
    Ref<UiDataTesting::TestAsset> asset = Engine::DataObject::CreateInstance<UiDataTesting::TestAsset>();
    Ref<UiDataStorageNodeAnimator> node = asset->Author<UiDataStorageNodeAnimator>("door");
    int completions = 0;
};

TEST_F(UiAnimatorPopulatorTest, ReportsTheWatchedStateEndOncePerRiseToOne) {
    node->triggerValue.SetValue("toggle");
    const Ref<UiAnimatorPopulator> view = MakeDoor();
    Engine::Animator& animator = *view->animator;
    view->sceneObject()->SetActive(true);
    Frames(1);
    ASSERT_TRUE(view->WasSetup());
    EXPECT_EQ(animator.GetCurrentStateName(0), "Open") << "the trigger held before set-up fired once";

    Frames(4);
    EXPECT_EQ(completions, 0) << "0.4 s into a 0.5 s state";
    Frames(2);
    EXPECT_EQ(completions, 1);
    Frames(20);
    EXPECT_EQ(completions, 1) << "a state holding its end reports it once";
    EXPECT_TRUE(view->StateReachedEnd());

    // The same name again is a new assignment: it fires again, back to Idle, and again to Open.
    node->triggerValue.SetValue("toggle");
    Frames(2);
    EXPECT_EQ(animator.GetCurrentStateName(0), "Idle");
    EXPECT_FALSE(view->StateReachedEnd()) << "a new state below its end clears the mark";
    node->triggerValue.SetValue("toggle");
    Frames(8);
    EXPECT_EQ(animator.GetCurrentStateName(0), "Open");
    EXPECT_EQ(completions, 2);
}

TEST_F(UiAnimatorPopulatorTest, AppliesParametersAndSpeedOnEveryAssignment) {
    node->stringIntValue.SetValue({"count", 3});
    const Ref<UiAnimatorPopulator> view = MakeDoor();
    Engine::Animator& animator = *view->animator;
    animator.SetSpeed(0.5f);
    view->sceneObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(animator.GetInteger("count"), 3) << "held before set-up";
    EXPECT_EQ(animator.speed(), 0.5f) << "an unassigned speed leaves the animator's";
    EXPECT_FALSE(animator.GetBool("lit"));

    node->stringBoolValue.SetValue({"lit", true});
    node->stringFloatValue.SetValue({"level", 0.25f});
    node->stringIntValue.SetValue({"count", 7});
    node->animatorSpeedValue.SetValue(2.0f);
    EXPECT_TRUE(animator.GetBool("lit"));
    EXPECT_EQ(animator.GetFloat("level"), 0.25f);
    EXPECT_EQ(animator.GetInteger("count"), 7);
    EXPECT_EQ(animator.speed(), 2.0f);

    // Code changed the animator behind the node's back: the same value again still applies.
    animator.SetBool("lit", false);
    animator.SetSpeed(1.0f);
    node->stringBoolValue.SetValue({"lit", true});
    node->animatorSpeedValue.SetValue(2.0f);
    EXPECT_TRUE(animator.GetBool("lit"));
    EXPECT_EQ(animator.speed(), 2.0f);

    // Destroyed: the node's values no longer reach the animator.
    Engine::Object::DestroyImmediate(view);
    node->stringIntValue.SetValue({"count", 9});
    EXPECT_EQ(animator.GetInteger("count"), 7);
}

TEST_F(UiAnimatorPopulatorTest, SkipsAWatchedLayerTheAnimatorLacks) {
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    node->layerToCheckValue.SetValue(3);
    const Ref<UiAnimatorPopulator> view = MakeDoor();
    view->sceneObject()->SetActive(true);
    node->triggerValue.SetValue("toggle");
    Frames(10);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(log.Texts(), Strings{}) << "no warning per frame";

    node->layerToCheckValue.SetValue(0);
    Frames(1);
    EXPECT_EQ(completions, 1) << "the layer that exists is watched again";

    const Ref<UiAnimatorPopulator> unbound = MakeDoor();
    unbound->animator = nullptr;
    unbound->sceneObject()->SetActive(true);
    Frames(1);
    EXPECT_FALSE(unbound->enabled());
    EXPECT_EQ(log.Texts(), Strings{"Warning: UiAnimatorPopulator on 'Door' is disabled: its set-up failed, missing reference 'animator'"});
}

} // namespace
