// The camera rig: where it places itself on a sphere around a pivot, the camera it finds or makes,
// its queries and conversions, and the camera settings it can only switch off.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/math/Quaternion.h"
#include "engine/object/DataObject.h"
#include "support/ExpectThrow.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/world/camera/Camera.h"
#include "framework/core/maths/Angle.h"
#include "framework/core/maths/Normal.h"
#include "framework/services/cameramanagement/SphericalCameraControl.h"
#include "support/TestEngine.h"

namespace {

using Kestrune::CameraManagement::SphericalCameraControl;
using Kestrune::Maths::Angle;
using Kestrune::Maths::Normal;
using Engine::Vector3;

// Compares each component on its own within 1e-5, since the positions and directions come out of
// normalising and rotating and rarely land on exact floats. EXPECT rather than ASSERT lets one
// call report all three components.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// The direction is the way the rig looks, not the way from the pivot to the rig, and it need not
// have length 1. The expected position is the pivot minus the unit direction times the radius. For
// Diagonal, (1, 0, 1) becomes about (0.7071, 0, 0.7071), and twice that taken from (1, 2, 3) gives
// (1 - 1.4142, 2, 3 - 1.4142).
struct PlacementRow {
    const char* name;
    Vector3 pivot;
    Vector3 direction;
    float radius;
    Vector3 position;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// row type. Without it a failing row would be printed as raw bytes.
void PrintTo(const PlacementRow& row, std::ostream* out) { *out << row.name; }

class RigPlacement : public ::testing::TestWithParam<PlacementRow> {
protected:
    // GoogleTest builds a new fixture for each row, so the engine exists before the body creates
    // its first object and no row sees the objects of another.
    Engine::TestEngine engine;
};

TEST_P(RigPlacement, SitsOnTheSphereLookingAtThePivot) {
    const PlacementRow& row = GetParam();
    const auto rig = Engine::SceneObject::Create("Rig")->AddComponent<SphericalCameraControl>();
    const Normal direction = Normal::FromNonNormalisedVector(row.direction);
    rig->UpdateCamera(row.pivot, direction, row.radius);
    ExpectNear(rig->cameraPosition(), row.position);
    // With radius 0 the rig stands on the pivot and there is no line between them to look along,
    // so the rotation has to come from the direction passed in.
    ExpectNear(rig->transform()->forward(), direction.ToVector3());
    // The static calculation needs no rig and has to agree with where UpdateCamera put one.
    ExpectNear(SphericalCameraControl::CalculatePositionOnSphere(row.pivot, direction, row.radius), row.position);
    // The camera, its child, looks at the pivot too.
    ExpectNear(rig->cameraComponent()->transform()->forward(), direction.ToVector3());
}

// StraightDown and StraightUp look parallel to the world's up axis, where up no longer settles the
// roll, so the test checks position and forward but not up. The names become part of the test
// names and must be unique, made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Spheres, RigPlacement,
    ::testing::Values(PlacementRow{"AlongZ", {0, 0, 0}, {0, 0, 1}, 10, {0, 0, -10}},
                      PlacementRow{"StraightDown", {5, 0, 0}, {0, -1, 0}, 4, {5, 4, 0}},
                      PlacementRow{"StraightUp", {0, 0, 0}, {0, 1, 0}, 2, {0, -2, 0}},
                      PlacementRow{"Diagonal", {1, 2, 3}, {1, 0, 1}, 2, {1 - 1.4142135f, 2, 3 - 1.4142135f}},
                      PlacementRow{"ZeroRadiusIsThePivot", {7, 8, 9}, {0, 0, -1}, 0, {7, 8, 9}}),
    [](const ::testing::TestParamInfo<PlacementRow>& info) { return std::string(info.param.name); });

TEST(SphericalCameraControl, LookingAlongZKeepsWorldUp) {
    Engine::TestEngine engine;
    const auto rig = Engine::SceneObject::Create("Rig")->AddComponent<SphericalCameraControl>();
    rig->UpdateCamera(Vector3(0, 0, 0), Normal::forward, 10.0f, Angle::FromDegrees(45));
    // Forward alone leaves the roll about the view axis open; this pins it for the plain case.
    ExpectNear(rig->transform()->up(), Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(rig->cameraComponent()->fieldOfView, 45.0f);
}

TEST(SphericalCameraControl, MakesACameraChildWhenItsHierarchyHasNone) {
    Engine::TestEngine engine;
    const auto rig = Engine::SceneObject::Create("Rig")->AddComponent<SphericalCameraControl>();
    const Engine::Ref<Engine::Camera> camera = rig->cameraComponent();
    // Stops the test here if there is no camera, as the next lines dereference it.
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->sceneObject()->name(), "main_camera");
    // Being parented to the rig is what makes the new camera follow each later UpdateCamera.
    EXPECT_EQ(camera->transform()->parent(), rig->transform());
}

TEST(SphericalCameraControl, UsesTheCameraAlreadyBelowIt) {
    Engine::TestEngine engine;
    const auto root = Engine::SceneObject::Create("Rig");
    const auto child = Engine::SceneObject::Create("Eye");
    child->transform()->SetParent(root->transform());
    // Set after parenting, so the offset of 1 is measured from the rig.
    child->transform()->SetLocalPosition(Vector3(0, 1, 0));
    const auto existing = child->AddComponent<Engine::Camera>();
    // The rig is added last, when the camera is already in place below it for the rig to find.
    const auto rig = root->AddComponent<SphericalCameraControl>();
    EXPECT_EQ(rig->cameraComponent(), existing);
    // Still one child: no second camera object was made beside the existing one.
    EXPECT_EQ(root->transform()->childCount(), 1);

    // Its position is the rig's, not the camera object's with its offset.
    rig->UpdateCamera(Vector3(2, 0, 0), Engine::Quaternion::identity());
    ExpectNear(rig->cameraPosition(), Vector3(2, 0, 0));
    // The rig's (2, 0, 0) plus the local offset (0, 1, 0).
    ExpectNear(existing->transform()->position(), Vector3(2, 1, 0));
    // Conversions use the camera object's transform, not the rig's: (2, 1, 5) minus (2, 1, 0) is
    // (0, 0, 5), while measuring from the rig would leave a y of 1.
    ExpectNear(rig->WorldSpaceToLocalSpace(Vector3(2, 1, 5)), Vector3(0, 0, 5));
    ExpectNear(rig->LocalSpaceToWorldSpace(Vector3(0, 0, 5)), Vector3(2, 1, 5));
}

TEST(SphericalCameraControl, QueriesAndConversionsGoThroughTheCamera) {
    Engine::TestEngine engine;
    const auto rig = Engine::SceneObject::Create("Rig")->AddComponent<SphericalCameraControl>();
    // A camera starts at 60 degrees, which is 1.0471976 radians. The component's own field is in
    // degrees, as the check of 30 below shows.
    EXPECT_FLOAT_EQ(rig->cameraFieldOfView().ToRadians(), 1.0471976f);
    // A quarter turn about y carries +z onto +x, so local forward becomes world right and the
    // reverse conversion gives (0, 0, 1).
    const Engine::Quaternion quarter = Engine::Quaternion::Euler(0, 90, 0);
    rig->UpdateCamera(Vector3(0, 0, 0), quarter, Angle::FromDegrees(30));
    EXPECT_NEAR(rig->cameraComponent()->fieldOfView, 30.0f, 1e-4f);
    ExpectNear(rig->LocalSpaceToWorldSpace(Normal::forward).ToVector3(), Vector3(1, 0, 0));
    ExpectNear(rig->WorldSpaceToLocalSpace(Normal::right).ToVector3(), Vector3(0, 0, 1));
    // The point lies 10 units straight ahead. The screen value has to carry that depth as well as
    // the pixel, or the way back could not return the same distance.
    const Vector3 screen = rig->WorldSpaceToScreenSpace(Vector3(10, 0, 0));
    ExpectNear(rig->ScreenSpaceToWorldSpace(screen), Vector3(10, 0, 0));
    ExpectNear(rig->ViewportToWorldPoint(rig->WorldToViewportPoint(Vector3(10, 1, 1))), Vector3(10, 1, 1));
    // Only the pixel is passed, as a ray needs no depth. The pixel is that of a point on the view
    // axis, so the ray runs along the camera's forward.
    ExpectNear(rig->ScreenPointToRay(Engine::Vector2(screen.x, screen.y)).direction(), Vector3(1, 0, 0));

    const auto other = Engine::SceneObject::Create("Other")->AddComponent<Engine::Camera>();
    other->transform()->SetPosition(Vector3(3, 4, 5));
    other->fieldOfView = 70.0f;
    rig->CopyFromCamera(*other);
    // Copying moves the rig itself, whose position this is, and writes the field of view into the
    // rig's own camera; the rig does not switch over to the other one.
    ExpectNear(rig->cameraPosition(), Vector3(3, 4, 5));
    EXPECT_NEAR(rig->cameraComponent()->fieldOfView, 70.0f, 1e-4f);
}

TEST(SphericalCameraControl, SettingsCanOnlyBeSwitchedOff) {
    Engine::TestEngine engine;
    const auto rig = Engine::SceneObject::Create("Rig")->AddComponent<SphericalCameraControl>();
    Engine::Camera& camera = *rig->cameraComponent();
    EXPECT_TRUE(camera.allowHDR);
    // Each of these setters gets true and the flag still ends up false, so a caller cannot use
    // them to turn a setting back on.
    rig->SetHDREnabled(true);
    rig->SetMSAAEnabled(true);
    rig->SetOcclusionCullingEnabled(true);
    EXPECT_FALSE(camera.allowHDR);
    EXPECT_FALSE(camera.allowMSAA);
    EXPECT_FALSE(camera.useOcclusionCulling);
    // Unlike the three switches, the depth mode is passed through as given and can be read back
    // from both the rig and the camera.
    rig->SetDepthTextureMode(Engine::DepthTextureMode::Depth);
    EXPECT_EQ(rig->depthTextureMode(), Engine::DepthTextureMode::Depth);
    EXPECT_EQ(camera.depthTextureMode, Engine::DepthTextureMode::Depth);

    // Having a camera does not make it the main one, whatever its object is called; MarkAsMain has
    // to be called.
    EXPECT_FALSE(Engine::Camera::main());
    rig->MarkAsMain();
    EXPECT_EQ(Engine::Camera::main(), rig->cameraComponent());
}

TEST(SphericalCameraControl, AnimationNeedsAnAnimatorAndThenReachesIt) {
    Engine::TestEngine engine;
    const auto rig = Engine::SceneObject::Create("Rig")->AddComponent<SphericalCameraControl>();
    EXPECT_FALSE(rig->animator());
    // A trigger does not create the missing animator but throws, naming the rig's scene object.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { rig->SetAnimationTrigger(1); },
                                                                 "The camera rig 'Rig' has no animator: call MarkAsAnimatable first");

    rig->MarkAsAnimatable();
    ASSERT_TRUE(rig->animator());
    // The animator goes on the camera's object, which here is a child of the rig.
    EXPECT_EQ(rig->animator()->sceneObject(), rig->cameraComponent()->sceneObject());
    // The controller is built in code with one parameter for each value type the rig can set. It
    // is assigned before the values, because it declares the parameters they are written to.
    const auto controller = Engine::DataObject::CreateInstance<Engine::AnimatorController>();
    Engine::AnimatorControllerParameter speed;
    speed.name = "speed";
    speed.type = Engine::AnimatorControllerParameterType::Float;
    Engine::AnimatorControllerParameter level;
    level.name = "level";
    level.type = Engine::AnimatorControllerParameterType::Int;
    Engine::AnimatorControllerParameter open;
    open.name = "open";
    open.type = Engine::AnimatorControllerParameterType::Bool;
    controller->parameters = {speed, level, open};
    Engine::AnimatorState idle;
    idle.name = "Idle";
    idle.length = 1.0f;
    controller->layers = {Engine::AnimatorControllerLayer{"Base", "", {idle}, {}}};
    rig->SetRuntimeAnimatorController(controller);
    EXPECT_EQ(rig->animator()->runtimeAnimatorController(), controller);
    // Values are written by hash and read back by name, so both have to reach the same parameter.
    // The argument's type picks the kind of value, hence the explicit 32-bit integer below.
    rig->SetAnimationValue(Engine::Animator::StringToHash("speed"), 2.5f);
    rig->SetAnimationValue(Engine::Animator::StringToHash("level"), std::int32_t{3});
    rig->SetAnimationValue(Engine::Animator::StringToHash("open"), true);
    EXPECT_EQ(rig->animator()->GetFloat("speed"), 2.5f);
    EXPECT_EQ(rig->animator()->GetInteger("level"), 3);
    EXPECT_TRUE(rig->animator()->GetBool("open"));
}

TEST(SphericalCameraControl, FindsTheAnimatorOnAnExistingCamera) {
    Engine::TestEngine engine;
    const auto root = Engine::SceneObject::Create("Rig");
    // Camera and animator sit on the rig's own object here, so the search has to cover that object
    // as well as its children.
    root->AddComponent<Engine::Camera>();
    const auto animator = root->AddComponent<Engine::Animator>();
    const auto rig = root->AddComponent<SphericalCameraControl>();
    // An animator that is already there is used without a call to MarkAsAnimatable.
    EXPECT_EQ(rig->animator(), animator);
}

} // namespace
