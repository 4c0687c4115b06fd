/*
 * Exercises canvases on a simulated screen: how the scaler derives a scale factor, how a canvas
 * follows the screen or a camera, how nested canvases take values from their root, and how
 * graphics are found at a point. Each test starts its own engine, builds a small tree of rects and
 * changes properties. Some results are read at once and others after Application::Step, and that
 * difference is part of what is being checked. The engine is declared first in each test, so it is
 * destroyed after the references that point into it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/lang/Exception.h"
#include "engine/platform/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/sprites/Image.h"
#include "engine/world/camera/Camera.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"
#include "UiTestSupport.h"

namespace {

using Engine::Ref;
using Engine::Screen;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::Canvas;
using Engine::UI::CanvasScaler;
using Engine::UI::RectTransform;
using Engine::UI::ScaleMode;
using Engine::UI::ScreenMatchMode;
using UiTest::ExpectNear;
using UiTest::MakeCanvas;
using UiTest::MakeRect;

// One scaler case: the reference resolution, the weight between the axes (0 takes the width ratio,
// 1 the height ratio) and the scale factor expected from them.
struct ScalerRow {
    const char* name;
    Vector2 reference;
    float match;
    // Between the ends the blend is geometric, not linear: ratios of 1 and 2 at weight 0.5 give
    // the square root of 2, about 1.414, where an average would give 1.5.
    float scale;
};

// The screen is 1080 x 1920: the same as the first reference, 1.5 times the second on both axes.
const ScalerRow kScalerRows[] = {
    {"SameReferenceMatchWidth", {1080, 1920}, 0.0f, 1.0f},
    {"SameReferenceMatchHalf", {1080, 1920}, 0.5f, 1.0f},
    {"SameReferenceMatchHeight", {1080, 1920}, 1.0f, 1.0f},
    {"SmallerReferenceMatchWidth", {720, 1280}, 0.0f, 1.5f},
    {"SmallerReferenceMatchHalf", {720, 1280}, 0.5f, 1.5f},
    {"SmallerReferenceMatchHeight", {720, 1280}, 1.0f, 1.5f},
    // Axes that disagree show the blend: width 1080 / 1080 = 1, height 1920 / 960 = 2.
    {"WideReferenceMatchWidth", {1080, 960}, 0.0f, 1.0f},
    {"WideReferenceMatchHalf", {1080, 960}, 0.5f, std::sqrt(2.0f)},
    {"WideReferenceMatchHeight", {1080, 960}, 1.0f, 2.0f},
};

class ScalerTable : public ::testing::TestWithParam<ScalerRow> {};

// The scale and the canvas size must cancel out. For a 720 x 1280 reference the scale is 1.5, the
// rect measures 1080 / 1.5 = 720 by 1920 / 1.5 = 1280 units, and the local scale of 1.5 brings it
// back to the full screen.
TEST_P(ScalerTable, ScalesWithScreenSizeAndSizesTheCanvas) {
    Engine::TestEngine engine;
    const ScalerRow& row = GetParam();
    const Ref<Canvas> canvas = MakeCanvas(1080, 1920);
    const Ref<CanvasScaler> scaler = canvas->sceneObject()->AddComponent<CanvasScaler>();
    scaler->m_UiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->m_ReferenceResolution = row.reference;
    scaler->m_MatchWidthOrHeight = row.match;
    // The scaler's fields are set directly, and the canvas is read after a step has applied them.
    Engine::Application::Step(0.02);
    EXPECT_NEAR(canvas->scaleFactor(), row.scale, 1e-5f);
    const Ref<RectTransform> rect = canvas->rectTransform();
    // The tolerance is wider than for the scale, because dividing by a rounded factor such as the
    // square root of 2 leaves a larger error in values of this size.
    EXPECT_NEAR(rect->rect().width(), 1080.0f / row.scale, 1e-2f);
    EXPECT_NEAR(rect->rect().height(), 1920.0f / row.scale, 1e-2f);
    // The position is in screen pixels, so it stays at half of 1080 x 1920 whatever the scale.
    ExpectNear(rect->position(), Vector3(540, 960, 0), "canvas centre on the screen");
    EXPECT_NEAR(rect->localScale().x, row.scale, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(CanvasScaler, ScalerTable, ::testing::ValuesIn(kScalerRows),
                         [](const ::testing::TestParamInfo<ScalerRow>& info) { return std::string(info.param.name); });

// Goes through the remaining modes on one scaler. ComputeScaleFactor gives the result for the
// current fields straight away, while the canvas is checked after a step.
TEST(CanvasScaler, ExpandShrinkConstantPixelAndPhysicalSize) {
    Engine::TestEngine engine;
    const Ref<Canvas> canvas = MakeCanvas(1080, 1920);
    const Ref<CanvasScaler> scaler = canvas->sceneObject()->AddComponent<CanvasScaler>();
    scaler->m_UiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->m_ReferenceResolution = Vector2(1080, 960);
    scaler->m_ScreenMatchMode = ScreenMatchMode::Expand;
    // The axis ratios are 1080 / 1080 = 1 and 1920 / 960 = 2. Expand takes the smaller, so the
    // canvas is never smaller than the reference, and Shrink takes the larger.
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(), 1.0f);
    scaler->m_ScreenMatchMode = ScreenMatchMode::Shrink;
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(), 2.0f);

    scaler->m_UiScaleMode = ScaleMode::ConstantPixelSize;
    scaler->m_ScaleFactor = 3.0f;
    Engine::Application::Step(0.02);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 3.0f);

    // The headless screen reports no density: the fallback dpi stands in.
    scaler->m_UiScaleMode = ScaleMode::ConstantPhysicalSize;
    // A fallback of 144 gives 2, and the real density of 288 set below gives 4, so the scale is
    // the dpi divided by 72. Once the screen reports a density, the fallback no longer counts.
    scaler->m_FallbackScreenDPI = 144.0f;
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(), 2.0f);
    Screen::SetDpi(288.0f);
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(), 4.0f);
    Engine::Application::Step(0.02);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 4.0f);
    // Works out at 75, so this mode also changes the pixels per unit and not just the scale.
    EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit(), 100.0f * 72.0f / 96.0f);
}

TEST(Canvas, FollowsTheScreenAtOnceAndStretchedChildrenWithIt) {
    Engine::TestEngine engine;
    const Ref<Canvas> canvas = MakeCanvas(1080, 1920);
    Engine::Application::Step(0.02);
    // The anchors span the whole parent and the size delta is -40 on both axes, so the panel is
    // always 40 units smaller than the canvas: 1080 - 40 = 1040.
    const Ref<RectTransform> panel = MakeRect("Panel", canvas->rectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40});
    EXPECT_EQ(panel->rect().width(), 1040.0f);
    // No step follows. The sizes must be right as soon as they are read: 720 - 40 = 680 and 1280 -
    // 40 = 1240.
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(panel->rect().width(), 680.0f);
    EXPECT_EQ(panel->rect().height(), 1240.0f);
    ExpectNear(panel->position(), Vector3(360, 640, 0), "centred on the new screen");
}

// A lower order is drawn earlier, so the canvas called front, with -1, comes first in the list and
// back, with 5, comes second.
TEST(Canvas, NestedCanvasesSortingAndRootOrder) {
    Engine::TestEngine engine;
    const Ref<Canvas> back = MakeCanvas();
    back->SetSortingOrder(5);
    const Ref<Canvas> front = MakeCanvas();
    front->SetSortingOrder(-1);
    const Ref<RectTransform> holder = MakeRect("Nested", back->rectTransform());
    const Ref<Canvas> nested = holder->sceneObject()->AddComponent<Canvas>();
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_TRUE(nested->rootCanvas() == back);
    // Without an override the nested canvas reports its root's order. Its own value of 9 counts
    // once overriding is switched on.
    EXPECT_EQ(nested->effectiveSortingOrder(), 5);
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(9);
    EXPECT_EQ(nested->effectiveSortingOrder(), 9);
    back->SetScaleFactor(2.0f);
    // The scale factor always comes from the root, and the override above affects sorting alone.
    EXPECT_EQ(nested->scaleFactor(), 2.0f);
    const auto roots = Canvas::RootCanvasesInDrawOrder();
    // The nested canvas is not listed, even though it overrides its sorting. The size is asserted
    // because the indexing below needs two entries.
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_TRUE(roots[0] == front);
    EXPECT_TRUE(roots[1] == back);

    // A graphic belongs to the nearest canvas; disabling that moves it up.
    const Ref<RectTransform> item = MakeRect("Item", holder);
    const Ref<Engine::UI::Image> image = item->sceneObject()->AddComponent<Engine::UI::Image>();
    EXPECT_TRUE(image->canvas() == nested);
    nested->SetEnabled(false);
    EXPECT_TRUE(image->canvas() == back);
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { back->SetScaleFactor(0.0f); },
                                                                   "A canvas' scale factor must be positive and finite.");
}

TEST(Canvas, ACameraCanvasSitsOnItsPlaneAndAWorldCanvasWhereItIsPut) {
    Engine::TestEngine engine;
    const Ref<Canvas> canvas = MakeCanvas(1000, 2000);
    const Ref<Engine::Camera> camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->transform()->SetPosition(Vector3(0, 0, -10));
    camera->orthographic = true;
    // For an orthographic camera this is half the height of the view, so the view is 10 units
    // tall.
    camera->orthographicSize = 5.0f;
    canvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(20.0f);
    Engine::Application::Step(0.02);
    const Ref<RectTransform> rect = canvas->rectTransform();
    // The camera stands at z = -10 and the plane is 20 in front of it, which puts the canvas at z
    // = 10.
    ExpectNear(rect->position(), Vector3(0, 0, 10), "on the plane in front of the camera");
    // 2000 pixels tall fill the view's 10 units.
    EXPECT_NEAR(rect->localScale().y, 10.0f / 2000.0f, 1e-7f);
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // The width is 1000 pixels at 0.005 units each, or 5 units, so the right edge is at 2.5. The
    // corners run from bottom-left through top-left, which makes index 2 the top-right one.
    ExpectNear(corners[2], Vector3(2.5f, 5.0f, 10.0f), "top-right corner at the view's edge");

    // In world space neither the camera nor the screen drives the rect any more, so the size and
    // position set here must survive the step.
    canvas->SetRenderMode(Engine::UI::RenderMode::WorldSpace);
    rect->SetSizeDelta(Vector2(300, 200));
    rect->SetPosition(Vector3(1, 2, 3));
    Engine::Application::Step(0.02);
    EXPECT_EQ(rect->rect().width(), 300.0f);
    ExpectNear(rect->position(), Vector3(1, 2, 3), "left where it was put");
}

TEST(Canvas, TheHitIndexFollowsChangesBelowTheRootAndStaysWhenOnlyTheRootMoves) {
    Engine::TestEngine engine;
    const Ref<Canvas> canvas = MakeCanvas(1000, 1000);
    canvas->SetRenderMode(Engine::UI::RenderMode::WorldSpace);
    const Ref<RectTransform> root = canvas->rectTransform();
    root->SetSizeDelta(Vector2(100, 100));
    // Left covers x from -40 to -20 and Right from 20 to 40, so the two never overlap and a point
    // hits at most one of them.
    const Ref<RectTransform> left = MakeRect("Left", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-30, 0}, {20, 20});
    const Ref<RectTransform> right = MakeRect("Right", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 0}, {20, 20});
    const Ref<Engine::UI::Image> leftImage = left->sceneObject()->AddComponent<Engine::UI::Image>();
    const Ref<Engine::UI::Image> rightImage = right->sceneObject()->AddComponent<Engine::UI::Image>();
    Engine::Application::Step(0.02);
    // Gives the object's name when exactly one graphic is hit and a count otherwise, so a failure
    // shows whether the point missed or hit several.
    const auto at = [&](float x, float y) {
        const auto found = canvas->GraphicsAt(Vector3(x, y, 0));
        return found.size() == 1 ? found.front()->sceneObject()->name() : std::to_string(found.size()) + " graphics";
    };
    EXPECT_EQ(at(30, 0), "Right");

    // The root carries its hit index along.
    root->SetPosition(Vector3(500, 0, 0));
    Engine::Application::Step(0.02);
    // The root moved by 500, so Right is now centred at 530, and the old point at 30 must find
    // nothing.
    EXPECT_EQ(at(530, 0), "Right");
    EXPECT_EQ(at(30, 0), "0 graphics");

    // A child moved, and children reordered, below the root.
    right->SetLocalPosition(Vector3(0, 40, 0));
    Engine::Application::Step(0.02);
    // Right now sits at local (0, 40) below a root at x = 500. The old point at 530 must be empty,
    // which shows that the index was brought up to date and not merely added to.
    EXPECT_EQ(at(500, 40), "Right");
    EXPECT_EQ(at(530, 0), "0 graphics");
    // Asserted rather than expected, because calling front() on an empty list is undefined.
    ASSERT_EQ(canvas->graphicsInDrawOrder().size(), 2u);
    EXPECT_TRUE(canvas->graphicsInDrawOrder().front() == leftImage);
    // Left was created first and so was drawn first. Changing the sibling order alone, with
    // nothing moved, must also reach the draw order.
    right->SetAsFirstSibling();
    Engine::Application::Step(0.02);
    EXPECT_TRUE(canvas->graphicsInDrawOrder().front() == rightImage) << "the new order is drawn";
}

} // namespace
