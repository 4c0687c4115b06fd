// The UI render-texture manager: the private scene made on the first request and gone with the last
// target, set-ups by kind (each releasing the texture of the one before), rendering with the
// target's camera settings, and the errors of a wrong set-up and of a project without the layer.

#include <gtest/gtest.h>

#include <string>

#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/world/camera/Camera.h"
#include "support/ExpectThrow.h"
#include "UiManagerFixture.h"

namespace {

using namespace UiManagerTesting;
using Kestrune::Ui::UiRenderTexture;
using Kestrune::Ui::UiRenderTextureManager;

// Adds the render-texture manager and a small model to the UI manager fixture. The model has an
// inactive child, so the tests can tell whether a set-up reaches inactive objects too.
class UiRenderTextureManagerTest : public UiManagerTest {
protected:
    void SetUp() override {
        // Must come first, because the initialiser used on the next line belongs to the base
        // fixture.
        UiManagerTest::SetUp();
        textures_ = initialiser()->GetManager<UiRenderTextureManager>();
        // A fatal failure in SetUp keeps the test body from running, so textures() can dereference
        // the reference without a check.
        ASSERT_TRUE(textures_);
        model = Engine::SceneObject::Create("Model");
        Engine::SceneObject::Create("Wheel")->transform()->SetParent(model->transform());
        // The wheel is the model's only child, hence index 0.
        model->transform()->GetChild(0)->sceneObject()->SetActive(false);
    }

    UiRenderTextureManager& textures() { return *textures_; }

    Engine::Ref<UiRenderTextureManager> textures_;
    Engine::Ref<Engine::SceneObject> model;
};

// The private scene lives as long as there is at least one target: the first request builds it,
// and releasing the last target ends it, in whatever order the targets were made.
TEST_F(UiRenderTextureManagerTest, TheFirstTargetPreparesThePrivateSceneAndTheLastReleaseEndsIt) {
    EXPECT_FALSE(textures().Prepared());
    const Engine::Ref<UiRenderTexture> first = textures().CreateRenderTexture(false, false);
    // Fatal, because the scene, layer and camera read below exist only once the manager is
    // prepared.
    ASSERT_TRUE(textures().Prepared());
    EXPECT_EQ(textures().Scene()->Name(), "uirendertexturescene");
    const std::int32_t layer = textures().RenderLayer();
    EXPECT_EQ(layer, 8);
    const Engine::Ref<Engine::Camera> camera = textures().RenderCamera();
    EXPECT_FALSE(camera->enabled()) << "it renders on request only";
    // The mask has only the bit of the render layer, 1 << 8 or 256, so the camera draws nothing
    // that is on another layer.
    EXPECT_EQ(camera->cullingMask, 1 << layer);
    EXPECT_EQ(camera->clearFlags, Engine::CameraClearFlags::SolidColor);
    // Zero alpha leaves the parts of the texture that nothing covers transparent.
    EXPECT_EQ(camera->backgroundColor, Engine::Colour(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(textures().RenderCanvas()->renderMode(), Engine::UI::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(first->name(), "RenderTexture Target");
    // A target stays inactive between renders.
    EXPECT_FALSE(first->sceneObject()->activeSelf());
    EXPECT_EQ(first->sceneObject()->layer(), layer);
    // A world target hangs under the camera, while a UI target, made with true as the first
    // argument, hangs under the canvas.
    EXPECT_EQ(first->transform()->parent(), camera->transform());

    const Engine::Ref<UiRenderTexture> second = textures().CreateRenderTexture(true, false);
    EXPECT_TRUE(second->Ui());
    EXPECT_EQ(second->transform()->parent(), textures().RenderCanvas()->transform());
    textures().Release(first);
    EXPECT_TRUE(textures().Prepared()) << "one target is left";
    textures().Release(second);
    EXPECT_FALSE(textures().Prepared());
    // Prepared() turns false at once, but the scene itself needs a frame to unload.
    Frame();
    EXPECT_FALSE(Engine::SceneRegistry::GetSceneByName("uirendertexturescene").isLoaded());

    // The next request prepares a new scene.
    textures().CreateRenderTexture(false, false);
    EXPECT_TRUE(textures().Prepared());
}

// Each set-up makes a new texture and a new copy of the model. The earlier ones are gone after the
// next frame, while settings the new set-up does not take stay as they were.
TEST_F(UiRenderTextureManagerTest, SetUpReplacesTheInstanceAndReleasesThePreviousTexture) {
    const Engine::Ref<UiRenderTexture> target = textures().CreateRenderTexture(false, false);
    // After the rotation come the near plane, the far plane and the orthographic size.
    target->SetupOrthographic(64, 32, model, Engine::Vector3(0.0f, 0.0f, 5.0f), Engine::Quaternion::identity(), 0.1f, 20.0f, 3.0f);
    const Engine::Ref<Engine::RenderTexture> firstTexture = target->Texture();
    const Engine::Ref<Engine::SceneObject> firstInstance = target->ArchetypeInstance();
    ASSERT_TRUE(firstTexture && firstInstance);
    EXPECT_EQ(firstTexture->width, 64);
    EXPECT_EQ(firstTexture->height, 32);
    EXPECT_EQ(firstTexture->depth, 16);
    EXPECT_TRUE(target->Orthographic());
    EXPECT_EQ(firstInstance->transform()->parent(), target->transform());
    // The camera's mask draws this layer only, so the copy and its children have to be moved to it
    // to be visible.
    EXPECT_EQ(firstInstance->layer(), textures().RenderLayer());
    EXPECT_EQ(firstInstance->transform()->GetChild(0)->sceneObject()->layer(), textures().RenderLayer()) << "inactive children too";

    target->Setup(128, 128, model, Engine::Vector3(), Engine::Quaternion::identity(), 0.5f, 50.0f, 40.0f);
    // The size of 3 from the first set-up stays in force too, as the camera checks after Render
    // show.
    EXPECT_TRUE(target->Orthographic()) << "Setup does not reset the orthographic flag";
    EXPECT_NE(target->Texture(), firstTexture);
    EXPECT_NE(target->ArchetypeInstance(), firstInstance);
    // The replaced texture and copy are checked after a frame, when their removal has taken
    // effect.
    Frame();
    EXPECT_FALSE(firstTexture) << "the texture of the earlier set-up is released";
    EXPECT_FALSE(firstInstance);

    // One camera serves all targets, so Render first puts this target's texture, planes and
    // projection on it.
    target->Render();
    const Engine::Ref<Engine::Camera> camera = textures().RenderCamera();
    EXPECT_EQ(camera->targetTexture, target->Texture());
    EXPECT_EQ(camera->nearClipPlane, 0.5f);
    EXPECT_EQ(camera->farClipPlane, 50.0f);
    EXPECT_EQ(camera->fieldOfView, 40.0f);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_EQ(camera->orthographicSize, 3.0f);
    EXPECT_EQ(target->Texture()->renderCount, 1);
    EXPECT_FALSE(target->sceneObject()->activeSelf()) << "active only while rendering";

    // The texture of a render-and-release stays the caller's.
    const Engine::Ref<Engine::RenderTexture> kept = target->RenderAndRelease();
    Frame();
    EXPECT_TRUE(kept);
    EXPECT_EQ(kept->renderCount, 2);
    EXPECT_FALSE(textures().Prepared());
}

// The kind fixed at creation decides which set-up is allowed. A wrong call is refused before a
// texture or a copy of the model is made.
TEST_F(UiRenderTextureManagerTest, WrongSetUpsFailAndChangeNothing) {
    const Engine::Ref<UiRenderTexture> ui = textures().CreateRenderTexture(true, false);
    const Engine::Ref<UiRenderTexture> world = textures().CreateRenderTexture(false, false);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { ui->Setup(8, 8, model, Engine::Vector3(), Engine::Quaternion::identity(), 1.0f, 2.0f, 3.0f); },
        "Cannot call Setup() on a UI render texture");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { ui->SetupOrthographic(8, 8, model, Engine::Vector3(), Engine::Quaternion::identity(), 1.0f, 2.0f, 3.0f); },
        "Cannot call SetupOrthographic() on a UI render texture");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { world->SetupUi(8, 8, model); },
                                                                 "Cannot call SetupUi() on a non-UI render texture");
    EXPECT_FALSE(ui->Texture());
    EXPECT_FALSE(world->Texture());
    EXPECT_FALSE(world->ArchetypeInstance());

    // The refused calls did not spoil the target. This set-up takes only a size and a model; the
    // planes, field of view and offset checked below are its own fixed values.
    ui->SetupUi(16, 16, model);
    EXPECT_EQ(ui->Near(), 50.0f);
    EXPECT_EQ(ui->Far(), 150.0f);
    EXPECT_EQ(ui->Fov(), 45.0f);
    EXPECT_EQ(ui->Offset(), Engine::Vector3());
}

// Runs without the fixture, because it needs an engine whose resources come from a project that
// lacks the layer.
TEST(UiRenderTextureManagerLayer, AProjectWithoutTheLayerIsRefused) {
    const Engine::Registry::Scope scope(TestRegistry());
    Engine::TestEngine engine;
    Engine::Resources::Initialise(TestSupport::TestData() / "ui" / "norenderlayer");
    // Adding the component succeeds; the missing layer is reported only when the first target is
    // requested.
    const Engine::Ref<UiRenderTextureManager> manager = Engine::SceneObject::Create("Textures")->AddComponent<UiRenderTextureManager>();
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { manager->CreateRenderTexture(false, false); },
                                                                 "UiRenderTextureManager requires an assigned layer called \"RenderTexture\"");
    // The refused request leaves no private scene marked as ready.
    EXPECT_FALSE(manager->Prepared());
}

} // namespace
