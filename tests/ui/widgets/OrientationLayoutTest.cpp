// Orientation-aware layout and canvas scalers: a group whose axis follows the screen at every pass,
// grids, fitters and scalers that pick their portrait or landscape values when enabled, and a
// scaler that also scales by the physical screen size.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"
#include "ui/UiTestRegistry.h"
#include "ui/widgets/KestruneAspectRatioFitter.h"
#include "ui/widgets/KestruneCanvasScaler.h"
#include "ui/widgets/KestruneGridLayoutGroup.h"
#include "ui/widgets/KestruneLayoutGroup.h"
#include "ui/widgets/ZorviCanvasScaler.h"

namespace {

using Engine::Ref;
using Engine::Screen;
using Engine::Vector2;
using Kestrune::Ui::KestruneLayoutGroup;

/// A concrete physical-size scaler: x0.8 at 4 inches or less, x1 at 6, x1.2 at 10 or more.
class TabletCanvasScaler : public Kestrune::Ui::ZorviCanvasScaler {
    ENGINE_COMPONENT(TabletCanvasScaler, Kestrune::Ui::ZorviCanvasScaler)

public:
    // The order is smallest size and its factor, largest size and its factor, then the reference
    // size at which the factor is 1.
    ScaleValues DefaultScaleValues() const override { return ScaleValues(4.0f, 0.8f, 10.0f, 1.2f, 6.0f); }
    Vector2 DefaultReferenceResolution() const override { return Vector2(1080.0f, 1920.0f); }
};

// Adds the test-only scaler to the registry that the fixture's scope installs for the length of a
// test.
void AddOrientationTestTypes(Engine::Registry& registry) { registry.Class<TabletCanvasScaler>("Test.TabletCanvasScaler"); }

// The fixture supplies only a canvas and helpers. It sets no screen size, so a test whose result
// depends on one must set it before the enable or the layout pass that reads it.
class OrientationLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
    }

    Ref<Engine::UI::RectTransform> MakeRect(const std::string& name, const Ref<Engine::UI::RectTransform>& parent, Vector2 size) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        const Ref<Engine::UI::RectTransform> rect = object->AddComponent<Engine::UI::RectTransform>();
        // Passing false keeps the rectangle's local values instead of preserving its world
        // position under the new parent.
        rect->SetParent(parent, false);
        rect->SetSizeDelta(size);
        return rect;
    }

    /// A 400 x 400 group of that class with two 100 x 50 children.
    template <typename TGroup>
    Ref<TGroup> MakeGroup() {
        const Ref<Engine::UI::RectTransform> rect = MakeRect("Group", canvas->rectTransform(), Vector2(400, 400));
        const Ref<TGroup> group = rect->sceneObject()->template AddComponent<TGroup>();
        for (const char* name : {"First", "Second"}) {
            // The 10 x 10 size is only a starting value. The layout works from the preferred 100 x
            // 50 set below, which is what the expected positions are computed from.
            const Ref<Engine::UI::LayoutElement> element = MakeRect(name, rect, Vector2(10, 10))->sceneObject()->template AddComponent<Engine::UI::LayoutElement>();
            element->SetPreferredWidth(100);
            element->SetPreferredHeight(50);
        }
        return group;
    }

    // The index follows the group's own list of laid-out children, and at() throws when the group
    // has fewer of them than expected.
    static Vector2 PositionOf(const Ref<KestruneLayoutGroup>& group, int child) {
        return group->rectChildren().at(static_cast<std::size_t>(child))->anchoredPosition();
    }

    // Assigning a public field such as the mode is not a layout request by itself, so the rebuild
    // is asked for explicitly. The forced canvas update then runs it at once, without stepping a
    // frame.
    static void Relayout(const Ref<Engine::UI::RectTransform>& rect) {
        Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(rect);
        Engine::UI::Canvas::ForceUpdateCanvases();
    }

    Engine::Registry::Scope scope{UiTesting::RegistryWith<&AddOrientationTestTypes>()};
    Engine::TestEngine engine;
    Ref<Engine::UI::Canvas> canvas;
};

TEST_F(OrientationLayoutTest, TheGroupsAxisFollowsItsModeAndTheScreenAtEveryPass) {
    using Mode = KestruneLayoutGroup::Mode;
    struct Row {
        Mode mode;
        int width;
        int height;
        bool vertical;
    };
    // The two fixed modes are paired with the screen that would suggest the other axis, to show
    // that they ignore it. The unrotated modes keep their named axis in portrait and swap it in
    // landscape. A square screen counts as portrait, so at 1500 x 1500 neither of them swaps.
    const std::vector<Row> rows = {
        {Mode::Vertical, 1920, 1080, true},           {Mode::Horizontal, 1080, 1920, false},
        {Mode::VerticalUnrotated, 1080, 1920, true},  {Mode::VerticalUnrotated, 1920, 1080, false},
        {Mode::VerticalUnrotated, 1500, 1500, true},  {Mode::HorizontalUnrotated, 1080, 1920, false},
        {Mode::HorizontalUnrotated, 1920, 1080, true}, {Mode::HorizontalUnrotated, 1500, 1500, false},
    };
    const Ref<KestruneLayoutGroup> group = MakeGroup<KestruneLayoutGroup>();
    // With forced expansion the spare room of the 400 x 400 group would be shared out between the
    // children, and the second child's position would no longer follow from the 100 x 50 sizes
    // alone.
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    for (const Row& row : rows) {
        const std::string name = std::to_string(static_cast<int>(row.mode)) + " on " + std::to_string(row.width) + "x" + std::to_string(row.height);
        Screen::SetResolution(row.width, row.height);
        group->mode = row.mode;
        Relayout(group->rectTransform());
        EXPECT_EQ(group->Vertical(), row.vertical) << name;
        const Vector2 second = PositionOf(group, 1);
        // Positions are child centres measured from the group's top left corner, with y pointing
        // up. Stacked, the second centre is at x = 100 / 2 = 50 and y = -(50 + 25) = -75. Side by
        // side it is at x = 100 + 50 = 150 and y = -50 / 2 = -25.
        EXPECT_EQ(second, row.vertical ? Vector2(50, -75) : Vector2(150, -25)) << name << ": the second child is below or beside the first";
    }
}

TEST_F(OrientationLayoutTest, TheGroupAnswersItsPriorityAndRejectsAnUnknownMode) {
    const Ref<KestruneLayoutGroup> group = MakeGroup<KestruneLayoutGroup>();
    group->priority = 3;
    EXPECT_EQ(group->layoutPriority(), 3);
    // A number that no mode has, forced in by the cast. Asking for the axis must throw and name
    // the number instead of silently choosing a direction.
    group->mode = static_cast<KestruneLayoutGroup::Mode>(9);
    TestSupport::ExpectThrows<Engine::NotImplementedException>([&] { static_cast<void>(group->Vertical()); }, "Unsupported layout group mode: 9");
}

TEST_F(OrientationLayoutTest, GridsAndFittersTakeTheirOrientationsValuesWhenEnabled) {
    Screen::SetResolution(1920, 1080);
    const Ref<Engine::UI::RectTransform> rect = MakeRect("Grid", canvas->rectTransform(), Vector2(400, 400));
    // The object is switched off before the grid is added, so the grid's first enable waits until
    // its mode and both sets of values are filled in.
    rect->sceneObject()->SetActive(false);
    const Ref<Kestrune::Ui::KestruneGridLayoutGroup> grid = rect->sceneObject()->AddComponent<Kestrune::Ui::KestruneGridLayoutGroup>();
    grid->mode = Kestrune::Ui::KestruneGridLayoutGroup::Mode::Orientation;
    grid->portraitCellSize = Vector2(80, 120);
    grid->landscapeCellSize = Vector2(120, 80);
    grid->portraitSpacing = Vector2(2, 4);
    grid->landscapeSpacing = Vector2(4, 2);
    const Ref<Kestrune::Ui::KestruneAspectRatioFitter> fitter = MakeRect("Fitter", canvas->rectTransform(), Vector2(100, 100))
                                                                    ->sceneObject()
                                                                    ->AddComponent<Kestrune::Ui::KestruneAspectRatioFitter>();
    // The fitter's object is active, so the component is already enabled when it is added. It is
    // switched off while its fields are set, and the enable further down is the one that reads
    // them.
    fitter->SetEnabled(false);
    fitter->mode = Kestrune::Ui::KestruneAspectRatioFitter::Mode::Orientation;
    fitter->portraitAspectRatio = 0.5f;
    fitter->landscapeAspectRatio = 2.0f;

    // Both enables happen on the 1920 x 1080 screen, so the landscape values are the ones to
    // expect.
    rect->sceneObject()->SetActive(true);
    fitter->SetEnabled(true);
    EXPECT_EQ(grid->cellSize(), Vector2(120, 80));
    EXPECT_EQ(grid->spacing(), Vector2(4, 2));
    EXPECT_EQ(fitter->aspectRatio(), 2.0f);

    Screen::SetResolution(1080, 1920);
    EXPECT_EQ(grid->cellSize(), Vector2(120, 80)) << "a rotation waits for the next enable";
    // Switching the component off and on is enough to pick again; the object itself stays active.
    grid->SetEnabled(false);
    grid->SetEnabled(true);
    fitter->SetEnabled(false);
    fitter->SetEnabled(true);
    EXPECT_EQ(grid->cellSize(), Vector2(80, 120));
    EXPECT_EQ(grid->spacing(), Vector2(2, 4));
    EXPECT_EQ(fitter->aspectRatio(), 0.5f);

    // Default keeps the authored values; an unusable authored ratio does not fail the enable.
    grid->mode = Kestrune::Ui::KestruneGridLayoutGroup::Mode::Default;
    // Set through the base setter while the portrait fields still hold 80 x 120. If Default mode
    // also picked by orientation, the next enable would overwrite this 10 x 10.
    grid->SetCellSize(Vector2(10, 10));
    // The screen is in portrait here, so this zero is the ratio the next enable meets. The test
    // asks only that the fitter ends up enabled, not which ratio it then holds.
    fitter->portraitAspectRatio = 0.0f;
    grid->SetEnabled(false);
    grid->SetEnabled(true);
    fitter->SetEnabled(false);
    fitter->SetEnabled(true);
    EXPECT_EQ(grid->cellSize(), Vector2(10, 10));
    EXPECT_TRUE(fitter->enabled());
    // Runs a layout pass with the zero ratio still authored, so that a failure there would show up
    // as well.
    Engine::UI::Canvas::ForceUpdateCanvases();
}

TEST_F(OrientationLayoutTest, TheCanvasScalerPicksItsReferenceResolutionByOrientation) {
    using Mode = Kestrune::Ui::KestruneCanvasScaler::Mode;
    struct Row {
        Mode mode;
        int width;
        int height;
        Vector2 reference;
        float factor;
    };
    // Expanding takes the smaller of the two axis ratios. For 1440 x 3040 against 1080 x 1920
    // these are 1.333 and 1.583, so 1440 / 1080 wins, and the rotated screen with the rotated
    // reference gives the same. For 1920 x 1080 against 2560 x 1440 both are 0.75. Default leaves
    // the 800 x 600 reference and a factor of 1.
    const std::vector<Row> rows = {
        {Mode::Auto1080p, 1440, 3040, Vector2(1080, 1920), 1440.0f / 1080.0f},
        {Mode::Auto1080p, 3040, 1440, Vector2(1920, 1080), 1440.0f / 1080.0f},
        {Mode::Auto1440p, 1440, 2560, Vector2(1440, 2560), 1.0f},
        {Mode::Auto1440p, 1920, 1080, Vector2(2560, 1440), 0.75f},
        {Mode::Default, 1080, 1920, Vector2(800, 600), 1.0f},
    };
    for (const Row& row : rows) {
        const std::string name = std::to_string(static_cast<int>(row.mode)) + " on " + std::to_string(row.width) + "x" + std::to_string(row.height);
        Screen::SetResolution(row.width, row.height);
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Scaled canvas");
        // Kept inactive until the mode is set, because the scaler chooses its reference when it is
        // enabled.
        object->SetActive(false);
        const Ref<Engine::UI::Canvas> scaled = object->AddComponent<Engine::UI::Canvas>();
        const Ref<Kestrune::Ui::KestruneCanvasScaler> scaler = object->AddComponent<Kestrune::Ui::KestruneCanvasScaler>();
        scaler->mode = row.mode;
        object->SetActive(true);
        Engine::UI::Canvas::ForceUpdateCanvases();
        EXPECT_EQ(scaler->m_ReferenceResolution, row.reference) << name;
        EXPECT_FLOAT_EQ(scaled->scaleFactor(), row.factor) << name;
        // The automatic modes also switch the match mode to Expand. Nothing is claimed about the
        // match mode in Default.
        if (row.mode != Mode::Default) {
            EXPECT_EQ(scaler->m_ScreenMatchMode, Engine::UI::ScreenMatchMode::Expand) << name;
        }
        // Destroyed at once, so that each row starts without the previous row's scaled canvas.
        Engine::Object::DestroyImmediate(object);
    }
}

TEST_F(OrientationLayoutTest, ThePhysicalSizeScalerMultipliesByItsCurveAndKeepsItsFactorForEmptySizes) {
    // 1536 x 2048 pixels at 256 dpi: a 10-inch diagonal; expand against 1080 x 1920 gives 2048 / 1920.
    Screen::SetResolution(1536, 2048);
    Screen::SetDpi(256.0f);
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Scaled canvas");
    const Ref<Engine::UI::Canvas> scaled = object->AddComponent<Engine::UI::Canvas>();
    const Ref<TabletCanvasScaler> scaler = object->AddComponent<TabletCanvasScaler>();
    scaler->m_ScreenMatchMode = Engine::UI::ScreenMatchMode::Expand;
    // The object was active when the scaler was added, so the set-up with default values has
    // already run and these values are there without any further call.
    EXPECT_EQ(scaler->m_UiScaleMode, Engine::UI::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->m_ReferenceResolution, Vector2(1080, 1920));
    // One key each for the smallest, the reference and the largest size.
    EXPECT_EQ(scaler->scaleScreenSizeCurve.length(), 3);
    Engine::UI::Canvas::ForceUpdateCanvases();
    // The width ratio is 1536 / 1080 = 1.422 and the height ratio 2048 / 1920 = 1.067; expanding
    // takes the smaller one. The curve's factor is multiplied on top of it.
    const float expand = 2048.0f / 1920.0f;
    EXPECT_FLOAT_EQ(scaled->scaleFactor(), expand * 1.2f) << "a tablet's UI is 20 percent larger";

    // The diagonal of 1536 x 2048 is 2560 pixels, and dividing by the dpi gives the inches looked
    // up in the curve: 128 dpi makes 20, 2560 / 6 makes 6, and 1024 makes 2.5. The last row reads
    // its expected value from the curve itself, because 5.5 falls between the keys at 4 and 6 and
    // depends on the interpolation.
    struct Row {
        const char* name;
        int width;
        int height;
        float dpi;
        float curve;
    };
    // The curve holds its end values; a screen without a usable dpi counts as 5.5 inches.
    const std::vector<Row> rows = {
        {"beyond the largest key", 1536, 2048, 128.0f, 1.2f},
        {"at the reference size", 1536, 2048, 2560.0f / 6.0f, 1.0f},
        {"below the smallest key", 1536, 2048, 1024.0f, 0.8f},
        {"dpi below 1", 1536, 2048, 0.5f, scaler->scaleScreenSizeCurve.Evaluate(5.5f)},
    };
    for (const Row& row : rows) {
        Screen::SetResolution(row.width, row.height);
        Screen::SetDpi(row.dpi);
        Engine::UI::Canvas::ForceUpdateCanvases();
        EXPECT_FLOAT_EQ(scaled->scaleFactor(), expand * row.curve) << row.name;
    }

    // This is the factor left by the last row, at 0.5 dpi. Both empty sizes below must leave
    // exactly this value, hence the comparison without tolerance.
    const float last = scaled->scaleFactor();
    Screen::SetResolution(0, 0);
    Engine::UI::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(scaled->scaleFactor(), last) << "a window of size 0 keeps the factor";
    // The screen is usable again, so the zero width of the reference is now the only empty size.
    // Dividing 1536 by it would give no finite factor.
    Screen::SetResolution(1536, 2048);
    scaler->m_ReferenceResolution = Vector2(0, 1920);
    Engine::UI::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(scaled->scaleFactor(), last) << "a reference of size 0 keeps the factor";

    scaler->m_ReferenceResolution = Vector2(1080, 1920);
    // The dpi is still 0.5 here, but with the adjustment off the curve plays no part and only 2048
    // / 1920 remains.
    scaler->adjustScaleFromPhysicalScreenSize = false;
    Engine::UI::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(scaled->scaleFactor(), expand) << "without the adjustment the engine's own factor";
}

TEST_F(OrientationLayoutTest, ThePhysicalSizeScalerKeepsAuthoredSettingsWithoutTheSetUpOnCreation) {
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Authored canvas");
    // Activating the object is what triggers the set-up, so it stays inactive until the flag is
    // cleared. In an active object the defaults would already be written when the component is
    // added.
    object->SetActive(false);
    object->AddComponent<Engine::UI::Canvas>();
    const Ref<TabletCanvasScaler> scaler = object->AddComponent<TabletCanvasScaler>();
    scaler->setupWithDefaultValuesOnAwake = false;
    scaler->m_ReferenceResolution = Vector2(720, 1280);
    object->SetActive(true);
    EXPECT_EQ(scaler->m_UiScaleMode, Engine::UI::ScaleMode::ConstantPixelSize);
    EXPECT_EQ(scaler->m_ReferenceResolution, Vector2(720, 1280));
    // The curve is filled by the same set-up, so it stays without keys when that is turned off.
    EXPECT_EQ(scaler->scaleScreenSizeCurve.length(), 0);
}

} // namespace
