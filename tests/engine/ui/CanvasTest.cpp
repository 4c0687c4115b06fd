#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/lang/Exception.h"
#include "engine/platform/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/sprites/Image.h"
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

struct ScalerRow {
    const char* name;
    Vector2 reference;
    float match;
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

TEST_P(ScalerTable, ScalesWithScreenSizeAndSizesTheCanvas) {
    Engine::TestEngine engine;
    const ScalerRow& row = GetParam();
    const Ref<Canvas> canvas = MakeCanvas(1080, 1920);
    const Ref<CanvasScaler> scaler = canvas->sceneObject()->AddComponent<CanvasScaler>();
    scaler->m_UiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->m_ReferenceResolution = row.reference;
    scaler->m_MatchWidthOrHeight = row.match;
    Engine::Application::Step(0.02);
    EXPECT_NEAR(canvas->scaleFactor(), row.scale, 1e-5f);
    const Ref<RectTransform> rect = canvas->rectTransform();
    EXPECT_NEAR(rect->rect().width(), 1080.0f / row.scale, 1e-2f);
    EXPECT_NEAR(rect->rect().height(), 1920.0f / row.scale, 1e-2f);
    ExpectNear(rect->position(), Vector3(540, 960, 0), "canvas centre on the screen");
    EXPECT_NEAR(rect->localScale().x, row.scale, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(CanvasScaler, ScalerTable, ::testing::ValuesIn(kScalerRows),
                         [](const ::testing::TestParamInfo<ScalerRow>& info) { return std::string(info.param.name); });

TEST(CanvasScaler, ExpandShrinkConstantPixelAndPhysicalSize) {
    Engine::TestEngine engine;
    const Ref<Canvas> canvas = MakeCanvas(1080, 1920);
    const Ref<CanvasScaler> scaler = canvas->sceneObject()->AddComponent<CanvasScaler>();
    scaler->m_UiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->m_ReferenceResolution = Vector2(1080, 960);
    scaler->m_ScreenMatchMode = ScreenMatchMode::Expand;
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(), 1.0f);
    scaler->m_ScreenMatchMode = ScreenMatchMode::Shrink;
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(), 2.0f);

    scaler->m_UiScaleMode = ScaleMode::ConstantPixelSize;
    scaler->m_ScaleFactor = 3.0f;
    Engine::Application::Step(0.02);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 3.0f);

    // The headless screen reports no density: the fallback dpi stands in.
    scaler->m_UiScaleMode = ScaleMode::ConstantPhysicalSize;
    scaler->m_FallbackScreenDPI = 144.0f;
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(), 2.0f);
    Screen::SetDpi(288.0f);
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(), 4.0f);
    Engine::Application::Step(0.02);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 4.0f);
    EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit(), 100.0f * 72.0f / 96.0f);
}

TEST(Canvas, FollowsTheScreenAtOnceAndStretchedChildrenWithIt) {
    Engine::TestEngine engine;
    const Ref<Canvas> canvas = MakeCanvas(1080, 1920);
    Engine::Application::Step(0.02);
    const Ref<RectTransform> panel = MakeRect("Panel", canvas->rectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40});
    EXPECT_EQ(panel->rect().width(), 1040.0f);
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(panel->rect().width(), 680.0f);
    EXPECT_EQ(panel->rect().height(), 1240.0f);
    ExpectNear(panel->position(), Vector3(360, 640, 0), "centred on the new screen");
}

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
    EXPECT_EQ(nested->effectiveSortingOrder(), 5);
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(9);
    EXPECT_EQ(nested->effectiveSortingOrder(), 9);
    back->SetScaleFactor(2.0f);
    EXPECT_EQ(nested->scaleFactor(), 2.0f);
    const auto roots = Canvas::RootCanvasesInDrawOrder();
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

} // namespace
