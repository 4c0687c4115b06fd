// The screen-fitting widgets against window sizes and canvas scales: the full-screen rectangle
// covering the screen under scaled parents (and pausing under a parent scaled to 0), the camera
// viewport fitted to a panel frame, and the spinner turning with game time.

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/world/camera/Camera.h"
#include "support/TestEngine.h"
#include "ui/UiTestRegistry.h"
#include "ui/widgets/CameraViewportFitter.h"
#include "ui/widgets/FullScreenTransform.h"
#include "ui/widgets/UiSpinner.h"

namespace {

using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::RectTransform;
using namespace Kestrune::Ui;

// Runs the full-screen rectangle, the camera viewport fitter and the spinner through engine frames
// and compares the geometry they produce. Each test builds its own canvas, parents or camera,
// wires the widget by setting its fields after adding it, and then steps frames so that it can
// act. Screen size and time scale are global state shared by the tests, so the fixture resets both
// afterwards. Tests that loop over rows also destroy their objects at the end of each row. This
// empty function only fills the registry helper's parameter.
void NoTestTypes(Engine::Registry&) {}

class ScreenFittingTest : public ::testing::Test {
protected:
    // Runs after a failed check too, so a test that changed the resolution or stopped time cannot
    // disturb the next one. Tests that set no resolution rely on the default of 1080 x 1920.
    void TearDown() override {
        Engine::Screen::ResetToDefaults();
        Engine::Time::SetTimeScale(1.0f);
    }

    Ref<Engine::UI::Canvas> MakeCanvas(float scale = 1.0f) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Canvas");
        object->AddComponent<RectTransform>();
        const Ref<Engine::UI::Canvas> made = object->AddComponent<Engine::UI::Canvas>();
        made->SetScaleFactor(scale);
        return made;
    }
    static Ref<RectTransform> Child(const char* name, const Ref<Engine::Transform>& parent) {
        const Ref<RectTransform> rect = Engine::SceneObject::Create(name)->AddComponent<RectTransform>();
        rect->SetParent(parent, false);
        return rect;
    }
    // Corner 0 must sit at the origin and corner 2, diagonally opposite, at the screen's width and
    // height. A leftover offset, scale or rotation moves at least one of them. World positions are
    // compared, so scaled parents are already included.
    static void ExpectCorners(const RectTransform& rect, float width, float height) {
        Vector3 corners[4];
        rect.GetWorldCorners(corners);
        EXPECT_NEAR(corners[0].x, 0.0f, 0.01f);
        EXPECT_NEAR(corners[0].y, 0.0f, 0.01f);
        EXPECT_NEAR(corners[2].x, width, 0.01f);
        EXPECT_NEAR(corners[2].y, height, 0.01f);
    }
    static void Frame(double seconds = 0.02) { Engine::Application::Step(seconds); }

    Engine::Registry::Scope scope{UiTesting::RegistryWith<&NoTestTypes>()};
    Engine::TestEngine engine;
};

TEST_F(ScreenFittingTest, TheFullScreenRectangleCoversTheScreenWhateverTheParentsScale) {
    struct Row {
        const char* name;
        int width, height;
        float canvasScale, parentScale;
    };
    // The rows vary the canvas scale and the parent scale separately and then together, so an
    // error in one cannot hide behind the other.
    for (const Row& row : {Row{"PortraitPhone", 1080, 1920, 1.0f, 1.0f}, Row{"HalfScaledParent", 1080, 1920, 1.0f, 0.5f},
                           Row{"LandscapeTabletScaledCanvas", 2048, 1536, 2.0f, 1.0f}, Row{"ScaledCanvasAndParent", 1280, 720, 0.5f, 4.0f}}) {
        SCOPED_TRACE(row.name);
        Engine::Screen::SetResolution(row.width, row.height);
        const Ref<Engine::UI::Canvas> canvas = MakeCanvas(row.canvasScale);
        const Ref<RectTransform> holder = Child("Holder", canvas->rectTransform());
        holder->SetLocalScale(Vector3(row.parentScale, row.parentScale, row.parentScale));
        // This offset and the 30 degree turn below are disturbances the widget has to cancel;
        // without them an untouched position and rotation would pass.
        holder->SetAnchoredPosition(Vector2(37.0f, -12.0f));
        const Ref<RectTransform> rect = Child("Backdrop", holder);
        rect->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, 30.0f));
        const Ref<FullScreenTransform> fit = rect->sceneObject()->AddComponent<FullScreenTransform>();
        fit->canvas = canvas;
        Frame();
        Frame();
        ExpectCorners(*rect, static_cast<float>(row.width), static_cast<float>(row.height));
        // Only the direct parent's scale is undone: 0.5 gives 2, and 4 gives 0.25 even where the
        // canvas itself is scaled by 0.5.
        EXPECT_FLOAT_EQ(rect->localScale().x, 1.0f / row.parentScale);
        // The rectangle names the widget as the object driving it; the raw pointers are compared
        // to show it is this very component.
        EXPECT_EQ(rect->drivenByObject().TryGet(), fit.TryGet());
        // Takes the holder and the backdrop with it, so the next row starts without a second
        // full-screen rectangle in the scene.
        Engine::Object::DestroyImmediate(canvas->sceneObject());
        Frame();
    }
}

TEST_F(ScreenFittingTest, TheFullScreenRectangleFollowsAWindowChangeAndPausesUnderAParentScaledToZero) {
    const Ref<Engine::UI::Canvas> canvas = MakeCanvas();
    const Ref<RectTransform> holder = Child("Holder", canvas->rectTransform());
    const Ref<RectTransform> rect = Child("Backdrop", holder);
    const Ref<FullScreenTransform> fit = rect->sceneObject()->AddComponent<FullScreenTransform>();
    fit->canvas = canvas;
    Frame();
    Frame();
    ExpectCorners(*rect, 1080.0f, 1920.0f);
    // Nothing is told about the change; the widget has to notice the new resolution in the frames
    // that follow.
    Engine::Screen::SetResolution(1920, 1080);
    Frame();
    Frame();
    ExpectCorners(*rect, 1920.0f, 1080.0f);

    // One zero axis is enough: no finite local scale can undo it. Fit reports false and leaves the
    // last good scale of 1 and size of 1920 x 1080 in place.
    holder->SetLocalScale(Vector3(0.0f, 1.0f, 1.0f));
    EXPECT_FALSE(fit->Fit());
    Frame();
    EXPECT_FLOAT_EQ(rect->localScale().x, 1.0f);
    EXPECT_EQ(rect->sizeDelta(), Vector2(1920.0f, 1080.0f));
    holder->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    // The direct call takes effect without a frame: a parent scaled by 2 needs a local scale of
    // 0.5.
    EXPECT_TRUE(fit->Fit());
    EXPECT_FLOAT_EQ(rect->localScale().x, 0.5f);

    // Disabled, it drives nothing.
    fit->SetEnabled(false);
    // Disabling releases the rectangle, and Fit then refuses to work even when called directly.
    EXPECT_FALSE(rect->drivenByObject());
    EXPECT_FALSE(fit->Fit());
}

TEST_F(ScreenFittingTest, TheCameraViewportFollowsAPanelFrame) {
    struct Row {
        const char* name;
        Vector2 anchorMin, anchorMax;
        Engine::Rect viewport;
    };
    for (const Row& row : {Row{"RightHalf", Vector2(0.5f, 0.0f), Vector2(1.0f, 1.0f), Engine::Rect(0.5f, 0.0f, 0.5f, 1.0f)},
                           Row{"TopLeftQuarter", Vector2(0.0f, 0.5f), Vector2(0.5f, 1.0f), Engine::Rect(0.0f, 0.5f, 0.5f, 0.5f)}}) {
        SCOPED_TRACE(row.name);
        // The canvas is scaled by 2 to show that the scale cancels out: the viewport is a share of
        // the screen, so the right half is 0.5 wide at any scale.
        const Ref<Engine::UI::Canvas> canvas = MakeCanvas(2.0f);
        const Ref<RectTransform> frame = Child("Frame", canvas->rectTransform());
        frame->SetAnchorMin(row.anchorMin);
        frame->SetAnchorMax(row.anchorMax);
        // With no size of its own the frame matches its anchors exactly, which lets the expected
        // viewport be read off them.
        frame->SetSizeDelta(Vector2(0.0f, 0.0f));
        const Ref<Engine::Camera> camera = Engine::SceneObject::Create("ModelCamera")->AddComponent<Engine::Camera>();
        const Ref<CameraViewportFitter> fitter = frame->sceneObject()->AddComponent<CameraViewportFitter>();
        fitter->rectTransform = frame;
        fitter->canvas = canvas;
        fitter->targetCamera = camera;
        Frame();
        Frame();
        EXPECT_NEAR(camera->rect.x(), row.viewport.x(), 1e-4f);
        EXPECT_NEAR(camera->rect.y(), row.viewport.y(), 1e-4f);
        EXPECT_NEAR(camera->rect.width(), row.viewport.width(), 1e-4f);
        EXPECT_NEAR(camera->rect.height(), row.viewport.height(), 1e-4f);
        Engine::Object::DestroyImmediate(canvas->sceneObject());
        // The camera is a root object of its own and does not go with the canvas.
        Engine::Object::DestroyImmediate(camera->sceneObject());
        Frame();
    }
}

TEST_F(ScreenFittingTest, ACameraViewportFitterMissingAReferenceDisablesItself) {
    const Ref<Engine::UI::Canvas> canvas = MakeCanvas();
    const Ref<Engine::Camera> camera = Engine::SceneObject::Create("ModelCamera")->AddComponent<Engine::Camera>();
    // Its rectTransform field is left unset although its object has one: the fitter does not look
    // it up, but switches itself off and leaves the camera's full viewport alone.
    const Ref<CameraViewportFitter> fitter = Child("Frame", canvas->rectTransform())->sceneObject()->AddComponent<CameraViewportFitter>();
    fitter->canvas = canvas;
    fitter->targetCamera = camera;
    Frame();
    EXPECT_FALSE(fitter->enabled());
    EXPECT_EQ(camera->rect, Engine::Rect(0.0f, 0.0f, 1.0f, 1.0f));
}

TEST_F(ScreenFittingTest, TheSpinnerTurnsByItsSpeedInGameTimeAndStopsWhileTimeStands) {
    const Ref<UiSpinner> spinner = Engine::SceneObject::Create("Spinner")->AddComponent<UiSpinner>();
    spinner->speed = -90.0f;
    // A frame of no length comes first, so that the four frames after it account for all the
    // turning: 4 x 0.25 s x -90 = -90 degrees, read back as 270.
    Frame(0.0);
    for (int frame = 0; frame < 4; ++frame) Frame(0.25);
    // A quarter turn clockwise, seen from the front.
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 270.0f, 0.01f);
    // Frames keep running, but scaled time no longer advances, so the angle must hold.
    Engine::Time::SetTimeScale(0.0f);
    Frame(0.25);
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 270.0f, 0.01f);
    Engine::Time::SetTimeScale(1.0f);
    // The turn goes on from where it stood: 270 + 45 = 315 after one more second at the new speed.
    spinner->speed = 45.0f;
    for (int frame = 0; frame < 4; ++frame) Frame(0.25);
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 315.0f, 0.01f);
}

} // namespace
