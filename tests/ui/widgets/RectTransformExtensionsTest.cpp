// Screen rectangles of rect transforms in pixels, against hand-computed values at two screen sizes
// and canvas scales, through an overlay canvas and through a screen-space camera canvas; the setters
// placing a transform back; and the follower's glide.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/world/camera/Camera.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"
#include "support/ParamName.h"
#include "ui/UiTestRegistry.h"
#include "ui/widgets/RectTransformExtensions.h"
#include "ui/widgets/RectTransformFollower.h"
#include "ui/widgets/RectTransformInset.h"

namespace {

using Engine::Rect;
using Engine::Ref;
using Engine::Vector2;
using Kestrune::Ui::RectTransformExtensions;
using Alignment = RectTransformExtensions::Alignment;

// Lays rectangles out on a canvas, converts them to screen pixels and back, and compares the edges
// with computed ones; the follower tests use the same conversions to watch a rectangle move. Tests
// that depend on the screen set the resolution first, then create the canvas and its children, and
// force a canvas update before reading or placing anything. The base fixture owns the registry
// scope and engine and restores the screen after each test. One derived fixture repeats tests over
// screen rows, and another adds a follower with its canvas and moved rectangle.
void NoTestTypes(Engine::Registry&) {}

// Comparing all four edges also checks the size, and a failure shows which side is off.
void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.xMin(), expected.xMin(), tolerance);
    EXPECT_NEAR(actual.yMin(), expected.yMin(), tolerance);
    EXPECT_NEAR(actual.xMax(), expected.xMax(), tolerance);
    EXPECT_NEAR(actual.yMax(), expected.yMax(), tolerance);
}

class RectTransformExtensionsTest : public ::testing::Test {
protected:
    // The resolution is static state outside the fixture, so without this reset it would carry
    // over into later tests. TearDown runs before the members are destroyed, while the engine
    // still exists.
    void TearDown() override { Engine::Screen::ResetToDefaults(); }

    // The canvas has no settled size on return; the caller finishes its setup, such as naming a
    // camera, and then forces a canvas update.
    Ref<Engine::UI::Canvas> MakeCanvas(Engine::UI::RenderMode mode = Engine::UI::RenderMode::ScreenSpaceOverlay, float scale = 1.0f) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Canvas");
        object->AddComponent<Engine::UI::RectTransform>();
        const Ref<Engine::UI::Canvas> made = object->AddComponent<Engine::UI::Canvas>();
        made->SetRenderMode(mode);
        made->SetScaleFactor(scale);
        return made;
    }

    /// A child of the canvas stretched over it with the given offsets.
    static Ref<Engine::UI::RectTransform> Stretched(const Ref<Engine::UI::Canvas>& canvas, Vector2 offsetMin, Vector2 offsetMax) {
        const Ref<Engine::UI::RectTransform> rect = Engine::SceneObject::Create("Stretched")->AddComponent<Engine::UI::RectTransform>();
        rect->SetParent(canvas->rectTransform(), false);
        // With the anchors on the canvas corners the offsets are distances from those corners, so
        // a positive offsetMin and a negative offsetMax both shrink the rectangle inward, and zero
        // offsets cover the canvas.
        rect->SetAnchorMin(Vector2(0.0f, 0.0f));
        rect->SetAnchorMax(Vector2(1.0f, 1.0f));
        rect->SetOffsetMin(offsetMin);
        rect->SetOffsetMax(offsetMax);
        return rect;
    }

    Engine::Registry::Scope scope{UiTesting::RegistryWith<&NoTestTypes>()};
    Engine::TestEngine engine;
};

// Width and height are in pixels, and scale is the number of pixels per canvas unit: 720 x 1280 at
// scale 2 is a canvas of 360 x 640 units.
struct ScreenRow {
    const char* name;
    int width;
    int height;
    float scale;
};

// Adds the row parameter to the shared fixture, so that tests that need no row can stay on the
// base class and run once.
class RectTransformExtensionsScreens : public RectTransformExtensionsTest, public ::testing::WithParamInterface<ScreenRow> {};

// Offsets (10, 20) and (-30, -40) in canvas units are those times the scale in pixels, from the
// screen's lower-left and upper-right corners.
TEST_P(RectTransformExtensionsScreens, ScreenRectangleCornersAndPositionsOfAStretchedRectangle) {
    const ScreenRow& row = GetParam();
    Engine::Screen::SetResolution(row.width, row.height);
    const Ref<Engine::UI::Canvas> canvas = MakeCanvas(Engine::UI::RenderMode::ScreenSpaceOverlay, row.scale);
    const Ref<Engine::UI::RectTransform> rect = Stretched(canvas, Vector2(10.0f, 20.0f), Vector2(-30.0f, -40.0f));
    // Must come after the resolution, scale and offsets are set, since the expected pixels assume
    // a canvas that already fills this screen.
    Engine::UI::Canvas::ForceUpdateCanvases();

    const float s = row.scale, w = static_cast<float>(row.width), h = static_cast<float>(row.height);
    // At scale 2 on 720 x 1280 this gives (20, 40) to (720 - 60, 1280 - 80) = (660, 1200).
    const Rect expected = Rect::MinMaxRect(10 * s, 20 * s, w - 30 * s, h - 40 * s);
    ExpectRect(RectTransformExtensions::GetScreenRectangle(*rect, canvas.TryGet()), expected);

    const std::array<Engine::Vector3, 4> corners = RectTransformExtensions::GetScreenCorners(*rect, canvas.TryGet());
    // Corners run clockwise from the lower left: lower left, upper left, upper right, lower right.
    // Callers that index the array depend on this order.
    const Vector2 order[4] = {expected.min(), Vector2(expected.xMin(), expected.yMax()), expected.max(), Vector2(expected.xMax(), expected.yMin())};
    for (int index = 0; index < 4; ++index) {
        EXPECT_NEAR(corners[index].x, order[index].x, 0.01f) << "corner " << index;
        EXPECT_NEAR(corners[index].y, order[index].y, 0.01f) << "corner " << index;
    }
    const Vector2 centre = RectTransformExtensions::GetScreenPosition(*rect, canvas.TryGet());
    EXPECT_NEAR(centre.x, expected.center().x, 0.01f);
    EXPECT_NEAR(centre.y, expected.center().y, 0.01f);
    // The last argument is a normalised point in the rectangle, (0, 0) being the lower left and
    // (1, 1) the upper right, so (1, 0) takes its x from the right edge and its y from the bottom.
    const Vector2 lowerRight = RectTransformExtensions::GetScreenPosition(*rect, canvas.TryGet(), Vector2(1.0f, 0.0f));
    EXPECT_NEAR(lowerRight.x, w - 30 * s, 0.01f);
    EXPECT_NEAR(lowerRight.y, 20 * s, 0.01f);

    // The inset is the offsets in canvas units, whatever the screen.
    const Kestrune::Ui::RectTransformInset inset(*rect);
    EXPECT_EQ(inset.left, 10.0f);
    EXPECT_EQ(inset.top, 20.0f);
    EXPECT_EQ(inset.right, -30.0f);
    EXPECT_EQ(inset.bottom, -40.0f);
}

// Each setter is checked by reading back through the matching getter, starting from a stretched
// rectangle so that the change of anchors shows.
TEST_P(RectTransformExtensionsScreens, SettersPlaceATransformOnScreenPixels) {
    const ScreenRow& row = GetParam();
    Engine::Screen::SetResolution(row.width, row.height);
    const Ref<Engine::UI::Canvas> canvas = MakeCanvas(Engine::UI::RenderMode::ScreenSpaceOverlay, row.scale);
    const Ref<Engine::UI::RectTransform> rect = Stretched(canvas, Vector2(5.0f, 5.0f), Vector2(-5.0f, -5.0f));
    Engine::UI::Canvas::ForceUpdateCanvases();

    // The last two arguments are a size, so the rectangle spans 100 to 400 across and 200 to 350
    // up. At scale 2 that is 150 x 75 canvas units.
    const Rect wanted(100.0f, 200.0f, 300.0f, 150.0f);
    RectTransformExtensions::SetScreenRectangle(*rect, canvas.TryGet(), wanted);
    ExpectRect(RectTransformExtensions::GetScreenRectangle(*rect, canvas.TryGet()), wanted);
    // Placing a rectangle gives up the stretch: both anchors and pivot end at the middle, so the
    // size no longer comes from the canvas.
    EXPECT_EQ(rect->anchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(rect->pivot(), Vector2(0.5f, 0.5f));

    // The alignment picks the corner that lands on the point and moves the pivot there. With 300 x
    // 150 kept, the rectangle then spans 340 to 640 and 750 to 900.
    RectTransformExtensions::SetScreenPosition(*rect, canvas.TryGet(), Vector2(640.0f, 900.0f), Alignment::TopRight);
    const Rect placed = RectTransformExtensions::GetScreenRectangle(*rect, canvas.TryGet());
    EXPECT_NEAR(placed.xMax(), 640.0f, 0.01f);
    EXPECT_NEAR(placed.yMax(), 900.0f, 0.01f);
    EXPECT_NEAR(placed.width(), 300.0f, 0.01f) << "moving keeps the size";
    EXPECT_EQ(rect->pivot(), Vector2(1.0f, 1.0f));

    // With the alignment left out here and the point left out of the getter, both must mean the
    // same spot of the rectangle, or (50, 60) would not read back.
    RectTransformExtensions::SetScreenPosition(*rect, canvas.TryGet(), Vector2(50.0f, 60.0f));
    const Vector2 pivotPoint = RectTransformExtensions::GetScreenPosition(*rect, canvas.TryGet());
    EXPECT_NEAR(pivotPoint.x, 50.0f, 0.01f);
    EXPECT_NEAR(pivotPoint.y, 60.0f, 0.01f);
}

// The second row has a scale other than 1, so a conversion that forgot to multiply or divide by it
// would pass the first row and fail this one.
INSTANTIATE_TEST_SUITE_P(Screens, RectTransformExtensionsScreens,
                         ::testing::Values(ScreenRow{"Portrait1080x1920", 1080, 1920, 1.0f}, ScreenRow{"Portrait720x1280Scale2", 720, 1280, 2.0f}),
                         TestSupport::RowName{});

// An orthographic size of 7 shows 14 world units over 1920 pixels, about 137 pixels per unit, and
// the camera stands away from the origin. World corners taken for pixels would therefore miss by
// far.
TEST_F(RectTransformExtensionsTest, ACameraCanvasProjectsThroughItsCamera) {
    Engine::Screen::SetResolution(1080, 1920);
    const Ref<Engine::Camera> camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 7.0f;
    camera->transform()->SetPosition(Engine::Vector3(3.0f, -2.0f, -50.0f));
    const Ref<Engine::UI::Canvas> canvas = MakeCanvas(Engine::UI::RenderMode::ScreenSpaceCamera, 2.0f);
    // The camera is named before the canvas update, which needs it to fit the canvas to the view.
    canvas->SetWorldCamera(camera);
    const Ref<Engine::UI::RectTransform> rect = Stretched(canvas, Vector2(10.0f, 20.0f), Vector2(-30.0f, -40.0f));
    Engine::UI::Canvas::ForceUpdateCanvases();

    EXPECT_EQ(RectTransformExtensions::GetWorldCamera(canvas.TryGet()), camera);
    // The canvas fills the camera's view, so the pixels are those of an overlay canvas, although
    // the world corners are a few world units around the camera.
    ExpectRect(RectTransformExtensions::GetScreenRectangle(*rect, canvas.TryGet()), Rect::MinMaxRect(20.0f, 40.0f, 1020.0f, 1840.0f), 0.05f);
    const Rect wanted(100.0f, 200.0f, 300.0f, 150.0f);
    RectTransformExtensions::SetScreenRectangle(*rect, canvas.TryGet(), wanted);
    ExpectRect(RectTransformExtensions::GetScreenRectangle(*rect, canvas.TryGet()), wanted, 0.05f);

    // An overlay canvas has no camera even with one named.
    canvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
    // The camera is still assigned, so the render mode alone decides here; a null canvas is
    // accepted and also gives no camera.
    EXPECT_FALSE(RectTransformExtensions::GetWorldCamera(canvas.TryGet()));
    EXPECT_FALSE(RectTransformExtensions::GetWorldCamera(nullptr));
}

// The value 7 names no alignment, and the message must carry the number so that a bad cast can be
// traced.
TEST_F(RectTransformExtensionsTest, AnAlignmentOutsideTheEnumerationIsRefused) {
    const Ref<Engine::UI::Canvas> canvas = MakeCanvas();
    const Ref<Engine::UI::RectTransform> rect = Stretched(canvas, Vector2(), Vector2());
    TestSupport::ExpectThrows<Engine::NotImplementedException>(
        [&] { RectTransformExtensions::SetScreenPosition(*rect, canvas.TryGet(), Vector2(), static_cast<Alignment>(7)); },
        "Alignment 7 is not implemented");
}

// Sets up a 100 x 100 pixel rectangle in the lower-left corner and a follower on an object of its
// own, with no target chosen yet. The base TearDown still applies and resets the resolution.
class RectTransformFollowerTest : public RectTransformExtensionsTest {
protected:
    void SetUp() override {
        Engine::Screen::SetResolution(1080, 1920);
        canvas = MakeCanvas();
        moved = Stretched(canvas, Vector2(), Vector2());
        Engine::UI::Canvas::ForceUpdateCanvases();
        // Placed only after the canvas update, because the conversion from pixels needs the
        // canvas's final size and scale.
        RectTransformExtensions::SetScreenRectangle(*moved, canvas.TryGet(), Rect(0.0f, 0.0f, 100.0f, 100.0f));
        follower = Engine::SceneObject::Create("Follower")->AddComponent<Kestrune::Ui::RectTransformFollower>();
        follower->canvas = canvas;
        follower->rectTransform = moved;
    }

    Rect Now() const { return RectTransformExtensions::GetScreenRectangle(*moved, canvas.TryGet()); }

    // The tests pass this step to Follow themselves instead of stepping the engine, so the elapsed
    // time is exact.
    static constexpr float kSixtieth = 1.0f / 60.0f;
    Ref<Engine::UI::Canvas> canvas;
    Ref<Engine::UI::RectTransform> moved;
    Ref<Kestrune::Ui::RectTransformFollower> follower;
};

TEST_F(RectTransformFollowerTest, EachEdgeClosesTheSmoothedFractionAndDisplacementSwingsSideways) {
    // Each step closes the fraction 1 - 0.01^dt of the remaining distance, which leaves 1 % after
    // one second however the second is divided. For a sixtieth that is about 0.0739.
    const float a = 1.0f - Engine::Mathf::Pow(0.01f, kSixtieth);
    ASSERT_NEAR(a, 0.0739f, 0.0001f);
    // The target lies 1000 pixels to the right at the same height and size, so both vertical edges
    // move 73.9 and the horizontal ones stay put.
    follower->rectangle = Rect(1000.0f, 0.0f, 100.0f, 100.0f);
    follower->Follow(kSixtieth);
    ExpectRect(Now(), Rect(1000.0f * a, 0.0f, 100.0f, 100.0f), 0.05f);

    // With displacement 1 the remaining 1000 - 73.9 across x swings the centre up by that times a,
    // and then y closes a of the way back toward 0.
    follower->displacement = 1.0f;
    const float x = 1000.0f * a;
    const float swung = (1000.0f - x) * a;
    follower->Follow(kSixtieth);
    // In numbers, x goes from 73.9 to about 142.3. The swing is 926.1 * 0.0739, about 68.4, of
    // which 63.4 remains in y after the vertical closing.
    ExpectRect(Now(), Rect(x + (1000.0f - x) * a, swung * (1.0f - a), 100.0f, 100.0f), 0.05f);
}

TEST_F(RectTransformFollowerTest, FollowsAnotherTransformOrShrinksTowardTheEmptyRectangle) {
    const float a = 1.0f - Engine::Mathf::Pow(0.01f, kSixtieth);
    // With neither a rectangle nor a transform given, the target is the empty rectangle at the
    // origin: the lower-left corner stays and the far edges shrink from 100 to about 92.6.
    follower->Follow(kSixtieth);
    ExpectRect(Now(), Rect(0.0f, 0.0f, 100.0f * (1.0f - a), 100.0f * (1.0f - a)), 0.05f);

    const Ref<Engine::UI::RectTransform> target = Stretched(canvas, Vector2(), Vector2());
    RectTransformExtensions::SetScreenRectangle(*target, canvas.TryGet(), Rect(500.0f, 500.0f, 200.0f, 200.0f));
    // From here the transform supplies the target, although the follower's rectangle is still the
    // empty one.
    follower->followTransform = target;
    // These 600 steps make ten seconds, leaving 0.01^10 of the distance, far below the tolerance,
    // so the rectangle must have arrived.
    for (int frame = 0; frame < 600; ++frame) follower->Follow(kSixtieth);
    ExpectRect(Now(), Rect(500.0f, 500.0f, 200.0f, 200.0f), 0.05f);
}

} // namespace
