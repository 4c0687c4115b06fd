/*
 * Each test creates its own objects, adds the component or helper under test and reads back the
 * hierarchy, renderers or transform. SetUp first writes a two-object template to a temporary
 * folder and points the resources there, so "door" can be loaded by name. Frames pass only where a
 * test calls Application::Step; checks made without a step cover what happened during the call
 * itself. Handles double as liveness checks, turning false once their object or component is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/animation/clips/Animation.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/math/Vector4.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "framework/core/hierarchy/SceneNestedObject.h"
#include "framework/services/animation/AnimationHelper.h"
#include "framework/services/utilities/LightmapMerger.h"
#include "framework/services/virtualarchetype/VirtualArchetypeChild.h"
#include "support/LoggerStateGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"

namespace {

using Kestrune::VirtualArchetypeManagement::VirtualArchetypeChild;

class SceneContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An ofstream creates a file but not its directory, so the directory has to come first.
        std::filesystem::create_directories(folder / "resources");
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before Initialise runs.
        std::ofstream(folder / "resources" / "door.json") << R"({"objects": [{"id": 1, "name": "DoorRoot"}, {"id": 2, "name": "Handle", "parent": 1}]})";
        Engine::Resources::Initialise(folder.Path());
    }
    // Members are destroyed in reverse order: the engine goes first, while its resource folder
    // still exists, and the logger guard last.
    TestSupport::LoggerStateGuard logger;
    TestSupport::TemporaryFolder folder;
    Engine::TestEngine engine;
};

TEST_F(SceneContentTest, WithoutATemplateTheObjectSaysSo) {
    const Engine::Ref<Engine::SceneObject> holder = Engine::SceneObject::Create("Holder");
    const auto child = holder->AddComponent<VirtualArchetypeChild>();
    EXPECT_EQ(holder->name(), "Virtual_NoChildAssigned");
    EXPECT_FALSE(child->HasInstantiatedObject());
    EXPECT_EQ(holder->transform()->childCount(), 0);
}

TEST_F(SceneContentTest, TemplateBecomesTheOnlyChildScaledByTheAncestors) {
    const Engine::Ref<Engine::SceneObject> parent = Engine::SceneObject::Create("Parent");
    parent->transform()->SetLocalScale(Engine::Vector3(2, 2, 2));
    const Engine::Ref<Engine::SceneObject> holder = Engine::SceneObject::Create("Holder");
    holder->transform()->SetParent(parent->transform(), false);
    // A child that is already there: the count of 1 further down shows that the template's
    // instance replaces it instead of joining it.
    Engine::SceneObject::Create("Old")->transform()->SetParent(holder->transform(), false);
    const auto child = holder->AddComponent<VirtualArchetypeChild>();
    child->SetChildArchetype(Engine::Resources::Load<Engine::SceneObjectTemplate>("door"));
    child->InstantiateVirtualChild();
    Engine::Application::Step(0.02);
    EXPECT_EQ(holder->name(), "Virtual_door");
    ASSERT_EQ(holder->transform()->childCount(), 1);
    const Engine::Ref<Engine::SceneObject> instance = holder->transform()->GetChild(0)->sceneObject();
    EXPECT_EQ(instance, child->InstantiatedObject());
    // The file calls its root DoorRoot, so this name comes from the template, not from the object
    // inside it.
    EXPECT_EQ(instance->name(), "door");
    EXPECT_TRUE(instance->GetComponent<Kestrune::Hierarchy::SceneNestedObject>());
    // The parent's scale of 2 is repeated in the instance's local scale, not cancelled out, which
    // would give 0.5.
    EXPECT_EQ(instance->transform()->localScale(), Engine::Vector3(2, 2, 2));
    EXPECT_EQ(instance->transform()->localPosition(), Engine::Vector3::zero());
    // No step follows, so the instance must be gone by the time this call returns.
    child->DestroyInstantiatedObject();
    EXPECT_FALSE(instance);
    EXPECT_FALSE(child->HasInstantiatedObject());
}

TEST_F(SceneContentTest, LightmapMergerAppliesOnceAndRemovesItself) {
    for (int index : {-1, 3}) {
        SCOPED_TRACE(index);
        const Engine::Ref<Engine::SceneObject> root = Engine::SceneObject::Create("Root");
        // Kept inactive until the index and offset are assigned, so the merger cannot act on its
        // default fields.
        root->SetActive(false);
        const auto own = root->AddComponent<Engine::MeshRenderer>();
        const Engine::Ref<Engine::SceneObject> inner = Engine::SceneObject::Create("Inner");
        inner->transform()->SetParent(root->transform(), false);
        const auto below = inner->AddComponent<Engine::MeshRenderer>();
        const auto merger = root->AddComponent<Kestrune::Utilities::LightmapMerger>();
        merger->lightMapIndex = index;
        merger->lightmapScaleOffset = Engine::Vector4(0.5f, 0.5f, 0.25f, 0);
        root->SetActive(true);
        Engine::Application::Step(0.02);
        Engine::Application::Step(0.02);
        EXPECT_FALSE(merger);
        // One renderer shares the merger's object and the other sits on a child, so descendants
        // are covered too.
        for (const auto& renderer : {own, below}) {
            EXPECT_EQ(renderer->lightmapIndex(), index);
            // With -1 the merger's offset is ignored and the renderer keeps (1, 1, 0, 0) with no
            // material update; with 3 the offset is copied and updated once over both frames.
            EXPECT_EQ(renderer->lightmapScaleOffset(), index == -1 ? Engine::Vector4(1, 1, 0, 0) : Engine::Vector4(0.5f, 0.5f, 0.25f, 0));
            EXPECT_EQ(renderer->GIMaterialUpdateCount(), index == -1 ? 0 : 1);
        }
    }
}

TEST_F(SceneContentTest, SamplingAnimationSetsTheTimeAndStops) {
    const Engine::Ref<Engine::SceneObject> actor = Engine::SceneObject::Create("Actor");
    const auto animation = actor->AddComponent<Engine::Animation>();
    const auto clip = Engine::AnimationClip::Create("wave");
    // The curve rises from 0 to 4 over 2 seconds, so x is twice the time in seconds.
    clip->SetCurve("", "Engine.Transform", "localPosition.x", Engine::AnimationCurve::Linear(0, 0, 2, 4), Engine::CurveInterpolation::Linear);
    animation->AddClip(clip, "wave");
    // Half of the 2-second length is 1 second, hence x = 2.
    Kestrune::AnimationHelper::SampleAnimationNormalizedTime(animation, *animation->GetState("wave"), 0.5f);
    EXPECT_FLOAT_EQ(actor->transform()->localPosition().x, 2.0f);
    EXPECT_FALSE(animation->isPlaying());
    // Here 0.5 is in seconds, hence x = 1. The final false leaves the clip playing, whereas the
    // call above, without that argument, ends stopped.
    Kestrune::AnimationHelper::SampleAnimationTime(animation, *animation->GetState("wave"), 0.5f, false);
    EXPECT_FLOAT_EQ(actor->transform()->localPosition().x, 1.0f);
    EXPECT_TRUE(animation->IsPlaying("wave"));
}

} // namespace
