/*
 * Checks how cameras are chosen, how they map points between world, viewport and screen, and how
 * the screen's size reaches their aspect. Cameras are made on new tagged objects inside a shared
 * physics fixture. The mapping tests fix the resolution before making the camera, since the
 * expected numbers depend on it. One parameterised test sends points out and back for several
 * poses, while the others compare against values worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/lang/Type.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Screen.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/physics/PhysicsFixture.h"

namespace {

using Engine::Camera;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Screen;
using Engine::Vector3;

using CameraTest = TestSupport::PhysicsTest;

// The tag is set before the component is added, so the camera's object already carries it when the
// camera arrives.
Ref<Camera> MakeCamera(const std::string& name, const std::string& tag) {
    const Ref<SceneObject> object = SceneObject::Create(name);
    object->SetTag(tag);
    return object->AddComponent<Camera>();
}

// Compares component by component, so a failure shows which axis is off. The tolerance is absolute
// and has to suit the unit, pixels or world units.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The order of steps matters, since the choice depends on when a camera was enabled as well as on
// its tag. Disabling, deactivating and destroying are each tried as ways of leaving the list.
TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_TRUE(Camera::main() == nullptr);
    const Ref<Camera> side = MakeCamera("Side", "Untagged");
    EXPECT_TRUE(Camera::main() == nullptr);
    EXPECT_TRUE(Camera::allCameras().front() == side);
    const Ref<Camera> first = MakeCamera("First", "MainCamera");
    const Ref<Camera> second = MakeCamera("Second", "MainCamera");
    EXPECT_TRUE(Camera::main() == first);
    // The untagged camera counts here although it can't be main.
    EXPECT_EQ(Camera::allCamerasCount(), 3);
    first->SetEnabled(false);
    EXPECT_TRUE(Camera::main() == second);
    first->SetEnabled(true); // enabled again: now behind the second
    EXPECT_TRUE(Camera::main() == second);
    second->sceneObject()->SetActive(false);
    EXPECT_TRUE(Camera::main() == first);
    Engine::Object::DestroyImmediate(first->sceneObject());
    EXPECT_TRUE(Camera::main() == nullptr);
    // Only the untagged camera is left: the second is still inactive and the first is gone.
    EXPECT_EQ(Camera::allCamerasCount(), 1);
}

struct Pose {
    const char* name;
    bool orthographic;
    Vector3 position;
    Vector3 eulerAngles;
};

// Joins the fixture to gtest's parameter interface, which TEST_P needs for GetParam().
class WorldScreenRoundTrip : public CameraTest, public ::testing::WithParamInterface<Pose> {};

TEST_P(WorldScreenRoundTrip, PointsComeBackWhereTheyWere) {
    const Pose& pose = GetParam();
    Screen::SetResolution(1080, 1920);
    const Ref<Camera> camera = MakeCamera("Eye", "MainCamera");
    camera->orthographic = pose.orthographic;
    // Both sizes are set for all poses; the orthographic flag decides which of the two shapes the
    // view.
    camera->orthographicSize = 8.0f;
    camera->fieldOfView = 50.0f;
    camera->transform()->SetPosition(pose.position);
    camera->transform()->SetEulerAngles(pose.eulerAngles);
    const Vector3 forward = camera->transform()->forward();
    // Offsets are in the camera's own axes, so their z adds straight to the base depth of 12: the
    // three points lie at depths 12, 12.5 and 22.
    for (const Vector3& offset : {Vector3(0.0f, 0.0f, 0.0f), Vector3(2.0f, -3.0f, 0.5f), Vector3(-4.0f, 6.0f, 10.0f)}) {
        const Vector3 world = pose.position + forward * 12.0f + camera->transform()->rotation() * offset;
        const Vector3 screen = camera->WorldToScreenPoint(world);
        ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f);
        EXPECT_NEAR(screen.z, 12.0f + offset.z, 1e-3f); // depth along forward
        const Vector3 viewport = camera->WorldToViewportPoint(world);
        // Looser than the world checks because the result is in pixels: scaling by up to 1920
        // enlarges the rounding error of a viewport value between 0 and 1.
        ExpectNear(camera->ViewportToScreenPoint(viewport), screen, 1e-2f);
        // The ray through the point's screen position passes through the point.
        const Engine::Ray ray = camera->ScreenPointToRay(screen);
        // The dot product is the distance along the ray to the spot nearest the point, which holds
        // for a direction of unit length. If the ray misses the point, that spot differs from it.
        const Vector3 along = ray.GetPoint(Vector3::Dot(world - ray.origin(), ray.direction()));
        ExpectNear(along, world, 1e-3f);
    }
    // The middle of the view, and its top right corner at depth d.
    ExpectNear(camera->WorldToViewportPoint(pose.position + forward * 5.0f), Vector3(0.5f, 0.5f, 5.0f), 1e-5f);
    ExpectNear(camera->ViewportToScreenPoint(Vector3(1.0f, 1.0f, 5.0f)), Vector3(1080.0f, 1920.0f, 5.0f), 1e-3f);
}

// The generator turns the pose's name into the last part of the test's name, so names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, WorldScreenRoundTrip,
                         ::testing::Values(Pose{"PerspectiveAtTheOrigin", false, Vector3::zero(), Vector3::zero()},
                                           Pose{"PerspectiveTurnedAndMoved", false, Vector3(3.0f, 10.0f, -7.0f), Vector3(20.0f, -35.0f, 5.0f)},
                                           Pose{"OrthographicTurnedAndMoved", true, Vector3(-2.0f, 4.0f, 1.0f), Vector3(-10.0f, 80.0f, 0.0f)}),
                         [](const ::testing::TestParamInfo<Pose>& info) { return std::string(info.param.name); });

TEST_F(CameraTest, ProjectionMatchesTheFieldOfViewAndTheScreenAspect) {
    Screen::SetResolution(1000, 2000);
    const Ref<Camera> camera = MakeCamera("Eye", "MainCamera");
    camera->fieldOfView = 90.0f;
    // At depth 10 a 90 degree view is 20 high and, at aspect 0.5, 10 wide.
    ExpectNear(camera->WorldToViewportPoint(Vector3(5.0f, 10.0f, 10.0f)), Vector3(1.0f, 1.0f, 10.0f), 1e-5f);
    camera->orthographic = true;
    // This is half the view's height: 4 gives a view 8 high and, at aspect 0.5, 4 wide. The point
    // (2, -4) is therefore the bottom right corner, (1, 0) in the viewport.
    camera->orthographicSize = 4.0f;
    ExpectNear(camera->WorldToViewportPoint(Vector3(2.0f, -4.0f, 3.0f)), Vector3(1.0f, 0.0f, 3.0f), 1e-5f);
    // The top right pixel of an orthographic view: the ray starts at that corner, 0.3 ahead of the
    // camera, and runs parallel to forward instead of fanning out.
    const Engine::Ray ray = camera->ScreenPointToRay(Vector3(1000.0f, 2000.0f, 0.0f));
    ExpectNear(ray.origin(), Vector3(2.0f, 4.0f, 0.3f), 1e-5f);
    ExpectNear(ray.direction(), Vector3::forward(), 1e-6f);
}

TEST_F(CameraTest, ScreenChangesReachTheAspectUnlessItWasSet) {
    const Ref<Camera> camera = MakeCamera("Eye", "MainCamera");
    // The test relies on starting with a 1080 by 1920 screen, which it does not set itself.
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
    int raised = 0;
    // Kept in a variable because the same action is handed to Remove later. It refers to the local
    // counter, so it must not stay subscribed after the test returns.
    const Engine::Action<> count([&raised] { ++raised; });
    Screen::Changed().Add(count);
    Screen::SetResolution(2000, 1000);
    Screen::SetResolution(2000, 1000); // nothing changed: not raised
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    // The right half of a 2000 by 1000 screen: 2000 * 0.5 = 1000 pixels wide, starting at x 1000,
    // so the aspect is 1000 / 1000.
    camera->rect = Engine::Rect(0.5f, 0.0f, 0.5f, 1.0f);
    EXPECT_EQ(camera->pixelWidth(), 1000);
    EXPECT_FLOAT_EQ(camera->pixelRect().x(), 1000.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    camera->SetAspect(0.75f);
    Screen::SetResolution(500, 1000);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.75f);
    camera->ResetAspect();
    // The automatic aspect uses the current screen and still respects the rect: 500 * 0.5 / 1000 =
    // 0.25.
    EXPECT_FLOAT_EQ(camera->aspect(), 0.25f);
    Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    Screen::SetCutouts({Engine::Rect(200.0f, 950.0f, 100.0f, 50.0f)});
    Screen::SetDpi(0.0f); // unchanged
    // Counted since subscribing: two resolution changes, the orientation and the cutouts. The
    // repeated resolution and the unchanged dpi add nothing.
    EXPECT_EQ(raised, 4);
    EXPECT_EQ(Screen::orientation(), Engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::cutouts().size(), 1u);
    Screen::Changed().Remove(count);
    Screen::SetResolution(0, 0); // an empty screen leaves the aspect at 1 rather than dividing by 0
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
}

TEST_F(CameraTest, SettingsArePlainFields) {
    const Ref<Camera> camera = MakeCamera("Eye", "MainCamera");
    // As a bit mask, -1 has all bits set, so a new camera leaves out no layer.
    EXPECT_EQ(camera->cullingMask, -1);
    EXPECT_EQ(camera->clearFlags, Engine::CameraClearFlags::Skybox);
    camera->cullingMask = 0;
    camera->depth = 3.0f;
    EXPECT_EQ(camera->cullingMask, 0);
    EXPECT_EQ(camera->depth, 3.0f);
    // Rendering settings start on, with no extra textures, and are stored in data files.
    EXPECT_TRUE(camera->allowHDR);
    EXPECT_TRUE(camera->allowMSAA);
    EXPECT_TRUE(camera->useOcclusionCulling);
    EXPECT_EQ(camera->depthTextureMode, Engine::DepthTextureMode::None);
    for (const char* member : {"allowHDR", "allowMSAA", "useOcclusionCulling", "depthTextureMode"}) {
        SCOPED_TRACE(member);
        const Engine::Member* found = camera->GetType().FindMember(member);
        // Ends the test if the member is missing, since the next line dereferences it.
        ASSERT_NE(found, nullptr);
        EXPECT_TRUE(found->IsStored());
    }
}

} // namespace
