/*
 * Checks the sizes that content size fitters and aspect ratio fitters give a rectangle, and the
 * properties they mark as driven. The tests build rectangles on the fixture's canvas, set the
 * layout inputs and step a frame, since sizes are read only after the layout has run; a changed
 * input needs another frame before the next reading. The aspect modes come from a table whose rows
 * hold the expected size before and after the parent grows. The last test loads a scene file from
 * the test data and checks fitter, padding and spacing together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <ostream>
#include <string>

#include "engine/lang/Exception.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "LayoutFixture.h"
#include "support/ExpectThrow.h"
#include "support/ParamName.h"
#include "support/TestData.h"

namespace {

using Engine::Rect;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::AspectRatioFitter;
using Engine::UI::ContentSizeFitter;
using Engine::UI::DrivenTransformProperties;
using Engine::UI::RectOffset;
using Engine::UI::RectTransform;
using Engine::UI::VerticalLayoutGroup;
using LayoutTesting::LayoutTest;

TEST_F(LayoutTest, ContentSizeFitterFollowsTheContentsSizes) {
    // A panel hanging from its top-left corner, sized by its column's sizes.
    const Ref<RectTransform> panel = UiTest::MakeRect("Panel", canvas_->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {10, 10});
    const Ref<VerticalLayoutGroup> column = panel->sceneObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding(RectOffset(10, 10, 10, 10));
    column->SetChildForceExpandHeight(false);
    // The fitter sits on the same object as the column: the column reports the sizes of its
    // content, and the fitter applies them to the rectangle they share.
    const Ref<ContentSizeFitter> fitter = panel->sceneObject()->AddComponent<ContentSizeFitter>();
    // A different fit on each axis shows that width and height are worked out independently.
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
    const Ref<RectTransform> child = Box("Child", {10, 10}, panel);
    // Each triple is minimum, preferred, flexible, with -1 for unset: width 30 and 120, height 20
    // and 50.
    const Ref<Engine::UI::LayoutElement> element = Element(child, {30, 120, -1}, {20, 50, -1});
    Frame();
    Vector3 corners[4];
    panel->GetWorldCorners(corners);
    // World corners run from the bottom left by way of the top left, so index 1 is the top-left
    // corner, where the panel's pivot is.
    const Vector3 topLeft = corners[1];
    EXPECT_EQ(panel->rect().size(), Vector2(140, 40)) << "preferred width 120 + 20, minimum height 20 + 20";
    EXPECT_TRUE(panel->drivenByObject() == Ref<Engine::Object>(fitter));
    EXPECT_EQ(panel->drivenProperties(), DrivenTransformProperties::SizeDeltaX | DrivenTransformProperties::SizeDeltaY);

    element->SetPreferredWidth(200);
    element->SetMinHeight(35);
    Frame();
    // 200 + 20 across and 35 + 20 down. The preferred height of 50 plays no part, as the vertical
    // fit takes the minimum.
    EXPECT_EQ(panel->rect().size(), Vector2(220, 55));
    panel->GetWorldCorners(corners);
    UiTest::ExpectNear(corners[1], topLeft, "the pivot corner stays put");
    ExpectRect(RectIn(*panel, *child), Rect(10, 10, 200, 35), "the child inside the padding");

    // Unconstrained leaves the size alone and drives nothing on that axis; disabling drives nothing.
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::Unconstrained);
    // The content now asks for 300 + 20, but the width stays at the 220 fitted last; it neither
    // follows nor returns to the 10 it was made with.
    element->SetPreferredWidth(300);
    Frame();
    EXPECT_EQ(panel->rect().width(), 220.0f);
    EXPECT_EQ(panel->drivenProperties(), DrivenTransformProperties::SizeDeltaY);
    fitter->SetEnabled(false);
    Frame();
    // Disabling the fitter releases the height as well, so the panel has no driver left.
    EXPECT_FALSE(panel->drivenByObject());
    EXPECT_EQ(panel->drivenProperties(), DrivenTransformProperties::None);
}

struct AspectCase {
    const char* name;
    AspectRatioFitter::AspectMode mode;
    // Expected size in the 400 x 200 parent. Width controlling gives 100 / 0.5 = 200 high, height
    // controlling 50 x 0.5 = 25 wide; fitting is limited by the height, 200 x 0.5 = 100 wide.
    Vector2 size;
    // Expected size once the parent is 400 x 600. Fitting grows to 600 x 0.5 = 300 wide.
    // Enveloping stays at 400 x 800: the width of 400 already needs 800 of height, which covers
    // 200 and 600 alike.
    Vector2 sizeInTallParent;
};

// Ratio 0.5 (twice as tall as wide); the child starts 100 x 50 in a 400 x 200 parent, which then
// becomes 400 x 600.
const AspectCase kAspectCases[] = {
    {"none", AspectRatioFitter::AspectMode::None, {100, 50}, {100, 50}},
    {"width controls height", AspectRatioFitter::AspectMode::WidthControlsHeight, {100, 200}, {100, 200}},
    {"height controls width", AspectRatioFitter::AspectMode::HeightControlsWidth, {25, 50}, {25, 50}},
    {"fit in parent", AspectRatioFitter::AspectMode::FitInParent, {100, 200}, {300, 600}},
    {"envelope parent", AspectRatioFitter::AspectMode::EnvelopeParent, {400, 800}, {400, 800}},
};

// googletest finds this by argument type and prints the row's name in failure messages instead of
// the bytes of the struct.
void PrintTo(const AspectCase& row, std::ostream* out) { *out << row.name; }

class AspectTable : public LayoutTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(AspectTable, KeepsTheRatioInEachMode) {
    const AspectCase& row = GetParam();
    const Ref<RectTransform> parent = Box("Parent", {400, 200});
    const Ref<RectTransform> child = Box("Child", {100, 50}, parent);
    const Ref<AspectRatioFitter> fitter = child->sceneObject()->AddComponent<AspectRatioFitter>();
    fitter->SetAspectRatio(0.5f);
    fitter->SetAspectMode(row.mode);
    Frame();
    UiTest::ExpectNear(child->rect().size(), row.size, "size");
    // Only these two modes measure the parent, so only they are checked for the child's position
    // too.
    const bool parentMode = row.mode == AspectRatioFitter::AspectMode::FitInParent || row.mode == AspectRatioFitter::AspectMode::EnvelopeParent;
    if (parentMode) UiTest::ExpectNear(child->position(), parent->position(), "centred on the parent");

    // Nothing on the child is touched here: the fitter has to notice the parent's new size by
    // itself.
    parent->SetSizeDelta(Vector2(400, 600));
    Frame();
    UiTest::ExpectNear(child->rect().size(), row.sizeInTallParent, "size in the taller parent");
    if (parentMode) UiTest::ExpectNear(child->position(), parent->position(), "still centred");
    // In mode None the fitter is present and enabled but must not claim the child.
    EXPECT_EQ(child->drivenByObject() == Ref<Engine::Object>(fitter), row.mode != AspectRatioFitter::AspectMode::None);
}

INSTANTIATE_TEST_SUITE_P(AspectRatioFitter, AspectTable, ::testing::ValuesIn(kAspectCases), TestSupport::RowName{});

TEST_F(LayoutTest, AspectRatioMustBePositiveAndFinite) {
    const Ref<RectTransform> rect = Box("Child", {100, 50});
    const Ref<AspectRatioFitter> fitter = rect->sceneObject()->AddComponent<AspectRatioFitter>();
    // Infinity is positive and NaN compares false with everything, so a plain test for "zero or
    // less" would let both through.
    for (const float bad : {0.0f, -1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { fitter->SetAspectRatio(bad); },
                                                                       "An aspect ratio must be positive and finite.", "value");
    }
    // The refused values leave the starting ratio of 1 in place.
    EXPECT_EQ(fitter->aspectRatio(), 1.0f);
}

TEST_F(LayoutTest, AnAuthoredToolbarFitsItsButtons) {
    const Engine::Scene scene = Engine::SceneRegistry::CreateScene("Toolbar");
    const std::filesystem::path file = TestSupport::TestData() / "engine" / "ui" / "layout" / "toolbar.scene.json";
    Engine::DataFileReader::PopulateScene(Engine::DataFileReader::ReadFile(file, "toolbar.scene.json"), scene);
    Frame();
    // The canvas has to be the first root object in the file; at() throws if the scene came out
    // empty.
    const Ref<Engine::Transform> canvas = scene.GetRootSceneObjects().at(0)->transform();
    const Ref<RectTransform> toolbar = canvas->Find("Toolbar")->sceneObject()->GetComponent<RectTransform>();
    auto child = [&](const char* name) { return toolbar->Find(name)->sceneObject()->GetComponent<RectTransform>(); };
    // 8 + 120 + 4 + 80 + 8; the badge is left out and keeps its own rectangle.
    UiTest::ExpectNear(toolbar->rect().size(), Vector2(220, 60), "fitted toolbar");
    ExpectRect(RectIn(*toolbar, *child("Ok")), Rect(8, 10, 120, 40), "Ok");
    // Cancel starts after the left padding, Ok and the spacing: 8 + 120 + 4 = 132. It ends at 212,
    // which leaves the right padding of 8. The height of 60 is the 40 of a button with 10 above
    // and below.
    ExpectRect(RectIn(*toolbar, *child("Cancel")), Rect(132, 10, 80, 40), "Cancel");
    UiTest::ExpectNear(child("Badge")->rect().size(), Vector2(20, 20), "badge");
    // The badge is a child of the toolbar like the buttons, yet no layout component may claim its
    // rectangle.
    EXPECT_FALSE(child("Badge")->drivenByObject());
}

} // namespace
