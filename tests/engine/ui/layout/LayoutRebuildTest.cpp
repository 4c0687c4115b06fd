/*
 * Checks when layout roots are marked dirty, how often they are rebuilt and which rectangles come
 * out. A test typically builds a group with children, runs Frame() to settle it, changes one
 * property, asks LayoutRebuilder which root is marked, and runs another frame before comparing
 * positions. The rebuild count and the pass counters are static, so tests that use them record or
 * zero them after the first frame; otherwise the work of building the objects would be counted
 * too. Expected positions are sums of child widths, so a changed size in the shared helper shifts
 * the numbers in several tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/lang/Exception.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/sprites/Image.h"
#include "LayoutFixture.h"
#include "support/ExpectThrow.h"

namespace {

using Engine::Rect;
using Engine::Ref;
using Engine::Vector2;
using Engine::UI::Canvas;
using Engine::UI::HorizontalLayoutGroup;
using Engine::UI::ILayoutElement;
using Engine::UI::Image;
using Engine::UI::LayoutElement;
using Engine::UI::LayoutRebuilder;
using Engine::UI::LayoutUtility;
using Engine::UI::RectTransform;
using Engine::UI::VerticalLayoutGroup;
using LayoutTesting::CountingElement;
using LayoutTesting::LayoutTest;

/// A row of two counting children of preferred size 100 x 50, not expanded.
struct Row {
    Ref<RectTransform> rect;
    Ref<HorizontalLayoutGroup> group;
    Ref<CountingElement> first;
    Ref<CountingElement> second;
};

class LayoutRebuild : public LayoutTest {
protected:
    // Creates the group before its children, which start at 10 x 10 and take their real size in
    // the first layout. The triples are minimum, preferred and flexible size, with -1 for no
    // opinion. With force expand off, the children end up at x 0 and 100 and the remaining 200
    // units of the row stay empty, so positions are plain sums of preferred widths.
    Row MakeRow(const std::string& name, Ref<RectTransform> parent = {}) {
        Row row;
        row.rect = Box(name, {400, 100}, parent);
        row.group = row.rect->sceneObject()->AddComponent<HorizontalLayoutGroup>();
        row.group->SetChildForceExpandWidth(false);
        row.group->SetChildForceExpandHeight(false);
        row.first = Element<CountingElement>(Box(name + "First", {10, 10}, row.rect), {-1, 100, -1}, {-1, 50, -1});
        row.second = Element<CountingElement>(Box(name + "Second", {10, 10}, row.rect), {-1, 100, -1}, {-1, 50, -1});
        return row;
    }
    // Measures the child's left edge inside the row's own rectangle, so the row's place on the
    // canvas has no effect. The value is that of the last layout: run a frame after a change
    // before reading it.
    static float X(const Row& row, const Ref<CountingElement>& element) { return RectIn(*row.rect, *element->rectTransform()).x(); }
};

// The first frame does the layout that building the row asked for, and the check of 100 proves it
// ran. Only then are the counters reset, so work in the three idle frames would show up as a
// difference.
TEST_F(LayoutRebuild, AFrameWithoutChangesDoesNoLayoutWork) {
    const Row row = MakeRow("Row");
    Frame();
    EXPECT_EQ(X(row, row.second), 100.0f);
    const std::uint64_t rebuilds = LayoutRebuilder::rebuildCount();
    CountingElement::horizontalPasses = 0;
    CountingElement::verticalPasses = 0;
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), rebuilds);
    EXPECT_EQ(CountingElement::horizontalPasses, 0);
    EXPECT_EQ(CountingElement::verticalPasses, 0);
    EXPECT_EQ(LayoutRebuilder::dirtyRootCount(), 0);
}

// Two independent roots show that marking is per root. The counters are shared by all counting
// elements, so 2 horizontal and 2 vertical passes mean the two children of the left row once each;
// a rebuild of the right row would make it 4.
TEST_F(LayoutRebuild, OnlyDirtyRootsAreRebuiltOncePerFrameInTheirPassOrder) {
    const Row left = MakeRow("Left");
    const Row right = MakeRow("Right");
    Frame();
    const std::uint64_t rebuilds = LayoutRebuilder::rebuildCount();
    CountingElement::horizontalPasses = 0;
    CountingElement::verticalPasses = 0;
    // Several changes in one root: one rebuild of it, none of the other.
    left.first->SetPreferredWidth(150);
    // The second change falls on a root that is already marked, so it must not add another
    // rebuild.
    left.second->SetPreferredHeight(60);
    EXPECT_TRUE(LayoutRebuilder::IsDirty(left.rect));
    EXPECT_FALSE(LayoutRebuilder::IsDirty(right.rect));
    Frame();
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), rebuilds + 1);
    EXPECT_EQ(CountingElement::horizontalPasses, 2);
    EXPECT_EQ(CountingElement::verticalPasses, 2);
    EXPECT_EQ(X(left, left.second), 150.0f);
    EXPECT_EQ(X(right, right.second), 100.0f);
}

// The column controls its rows, so a change in a row can move that row's siblings. Marking the
// inner row alone would leave the bottom row where it was, which is why the mark has to climb to
// the outermost group.
TEST_F(LayoutRebuild, TheMarkGoesToTheOutermostGroupAndNestedGroupsFollow) {
    // A column of two rows: a change deep inside rebuilds from the column.
    const Ref<RectTransform> columnRect = Box("Column", {400, 400});
    const Ref<VerticalLayoutGroup> column = columnRect->sceneObject()->AddComponent<VerticalLayoutGroup>();
    column->SetChildForceExpandHeight(false);
    column->SetChildForceExpandWidth(false);
    const Row top = MakeRow("Top", columnRect);
    const Row bottom = MakeRow("Bottom", columnRect);
    Frame();
    // Each row asks for 100 + 100 = 200 wide and 50 high, the larger of its children's heights, so
    // the second row starts at y 50.
    ExpectRect(RectIn(*columnRect, *bottom.rect), Rect(0, 50, 200, 50), "rows sized by their children");

    // The top row's height becomes max(50, 80) = 80, which pushes the bottom row from y 50 to y
    // 80.
    top.second->SetPreferredHeight(80);
    EXPECT_TRUE(LayoutRebuilder::IsDirty(columnRect));
    EXPECT_FALSE(LayoutRebuilder::IsDirty(top.rect));
    Frame();
    ExpectRect(RectIn(*columnRect, *top.rect), Rect(0, 0, 200, 80), "top row");
    ExpectRect(RectIn(*columnRect, *bottom.rect), Rect(0, 80, 200, 50), "bottom row");
    EXPECT_EQ(LayoutRebuilder::dirtyRootCount(), 0) << "the rows' own resizes were part of the rebuild";
}

// Child width control is off, so the group positions the children by the widths they already have.
// Aligned to the right, they start at 400 - (50 + 70) = 280, and the second begins at 280 + 50 =
// 330.
TEST_F(LayoutRebuild, SizeChangesOfAGroupOrOfItsChildMarkTheGroup) {
    const Ref<RectTransform> rowRect = Box("Row", {400, 100});
    const Ref<HorizontalLayoutGroup> group = rowRect->sceneObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetChildControlWidth(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildAlignment(Engine::UI::TextAnchor::UpperRight);
    const Ref<RectTransform> first = Box("First", {50, 10}, rowRect);
    const Ref<RectTransform> second = Box("Second", {70, 10}, rowRect);
    Frame();
    EXPECT_EQ(RectIn(*rowRect, *second).x(), 330.0f);

    // A plain child (no layout component) resized by code: its siblings move up.
    first->SetSizeDelta(Vector2(80, 10));
    // The total is now 80 + 70 = 150, so the first child must start at 400 - 150 = 250. The second
    // stays at 330, which is why the first one is measured here.
    EXPECT_TRUE(LayoutRebuilder::IsDirty(rowRect));
    Frame();
    EXPECT_EQ(RectIn(*rowRect, *first).x(), 250.0f);

    // The group resized: everything follows the right edge.
    rowRect->SetSizeDelta(Vector2(500, 100));
    Frame();
    // 500 - 150 = 350 for the first child, plus its width of 80, gives 430.
    EXPECT_EQ(RectIn(*rowRect, *second).x(), 430.0f);

    // A child moved to another parent: the group lays out without it.
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(rowRect), 150.0f);
    first->SetParent(canvas_->rectTransform(), false);
    Frame();
    EXPECT_EQ(group->rectChildren().size(), 1u);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(rowRect), 70.0f);
    EXPECT_FALSE(first->drivenByObject()) << "a child that left is no longer driven";
}

// Two elements on one object give different opinions, and each property is resolved on its own.
// Negative values are no opinion, and an element whose priority is not set takes part at priority
// 1.
TEST_F(LayoutRebuild, HighestPriorityWithAnOpinionDecidesAndTheLargestOfEqualPriority) {
    const Ref<RectTransform> rect = Box("Sized", {10, 10});
    const Ref<LayoutElement> low = Element(rect, {-1, 50, 2}, {-1, 30, -1});
    const Ref<LayoutElement> high = Element(rect, {-1, 80, -1}, {-1, -1, -1});
    high->SetLayoutPriority(2);
    ILayoutElement* source = nullptr;
    // The raw query also reports which element supplied the value; the 0 is the default to return
    // when no element has an opinion.
    EXPECT_EQ(LayoutUtility::GetLayoutProperty(rect, &ILayoutElement::preferredWidth, 0, &source), 80.0f);
    EXPECT_EQ(source, static_cast<ILayoutElement*>(high.Get()));
    EXPECT_EQ(LayoutUtility::GetPreferredHeight(rect), 30.0f) << "no opinion at priority 2: priority 1 decides";
    EXPECT_EQ(LayoutUtility::GetFlexibleWidth(rect), 2.0f);
    EXPECT_EQ(LayoutUtility::GetMinWidth(rect), 0.0f) << "nobody's opinion: 0";

    high->SetLayoutPriority(1);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(rect), 80.0f) << "equal priority: the largest";
    // The larger preferred width is now max(50, 20) = 50, already above the minimum of 45.
    // Lowering the other to 10 leaves max(10, 20) = 20, which the minimum raises to 45.
    high->SetPreferredWidth(20);
    high->SetMinWidth(45);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(rect), 50.0f);
    low->SetPreferredWidth(10);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(rect), 45.0f) << "never below the minimum";
    // Disabling this element removes its minimum of 45 as well as its preferred 20, so the other
    // element's 10 stands alone.
    high->SetEnabled(false);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(rect), 10.0f) << "a disabled element is not heard";
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(Ref<RectTransform>()), 0.0f);
}

// The extra child sits between the two counting children, so the second one's position tells
// whether it takes part: 100 without it, 100 + 60 = 160 with it.
TEST_F(LayoutRebuild, IgnoredAndInactiveChildrenAreLeftOutAndBackIn) {
    const Row row = MakeRow("Row");
    const Ref<RectTransform> middle = Box("Middle", {30, 30}, row.rect);
    middle->SetSiblingIndex(1);
    const Ref<LayoutElement> ignorer = Element(middle, {-1, 60, -1}, {-1, 60, -1});
    ignorer->SetIgnoreLayout(true);
    Frame();
    EXPECT_EQ(X(row, row.second), 100.0f);
    EXPECT_EQ(middle->rect().size(), Vector2(30, 30)) << "an ignored child keeps its own rectangle";
    EXPECT_FALSE(middle->drivenByObject());

    ignorer->SetIgnoreLayout(false);
    Frame();
    EXPECT_EQ(X(row, row.second), 160.0f);
    ExpectRect(RectIn(*row.rect, *middle), Rect(100, 0, 60, 60), "middle");

    middle->sceneObject()->SetActive(false);
    Frame();
    EXPECT_EQ(X(row, row.second), 100.0f);
    middle->sceneObject()->SetActive(true);
    Frame();
    EXPECT_EQ(X(row, row.second), 160.0f);

    // A disabled ignorer does not take its object out.
    ignorer->SetIgnoreLayout(true);
    Frame();
    EXPECT_EQ(X(row, row.second), 100.0f);
    // A second element on the same object asks for 40. The result of 140 shows two things about
    // the disabled ignorer: it no longer excludes the object, and its own preferred 60 is not
    // heard either, since that would give 160.
    Element(middle, {-1, 40, -1}, {-1, 40, -1});
    ignorer->SetEnabled(false);
    Frame();
    EXPECT_EQ(X(row, row.second), 140.0f);
}

// Force expand is left on here, so the picture must grow from 10 x 10 to the row's 400 x 100. Had
// the mesh been built before the layout, its vertices would still span the old rectangle.
TEST_F(LayoutRebuild, TheCanvasUpdateLaysOutBeforeItBuildsGraphics) {
    const Ref<RectTransform> rowRect = Box("Row", {400, 100});
    rowRect->sceneObject()->AddComponent<HorizontalLayoutGroup>();
    const Ref<RectTransform> picture = Box("Picture", {10, 10}, rowRect);
    const Ref<Image> image = picture->sceneObject()->AddComponent<Image>();
    Element(picture, {-1, 120, -1}, {-1, 40, -1});
    Canvas::ForceUpdateCanvases();
    // The mesh is built in the laid-out rectangle (force expand: the whole row).
    const auto& vertices = image->canvasRenderer()->vertices();
    // Vertices 0 and 2 are opposite corners of the quad, so their difference is its width and
    // height. The size is asserted first because the next lines index into the vector.
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_FLOAT_EQ(vertices[2].position.x - vertices[0].position.x, 400.0f);
    EXPECT_FLOAT_EQ(vertices[2].position.y - vertices[0].position.y, 100.0f);

    // A graphic's layout change reaches the rebuilder and its flag is handed over.
    const std::uint64_t marks = image->layoutDirtyCount();
    image->SetLayoutDirty();
    EXPECT_EQ(image->layoutDirtyCount(), marks + 1);
    // The flag is already clear although no frame has run: the pending work is now held by the
    // rebuilder as a mark on the row.
    EXPECT_FALSE(image->layoutDirty());
    EXPECT_TRUE(LayoutRebuilder::IsDirty(rowRect));
    Canvas::ForceUpdateCanvases();
    EXPECT_FALSE(LayoutRebuilder::IsDirty(rowRect));

    // Disabling a graphic marks the group around it (a text leaves the layout that way).
    image->SetEnabled(false);
    EXPECT_TRUE(LayoutRebuilder::IsDirty(rowRect));
}

// The exception leaves the canvas update in the middle of the work. The failing root has lost its
// mark by then, while the root not yet reached keeps its own, so the next update picks up there.
TEST_F(LayoutRebuild, AFailingRootLeavesTheOthersDirtyAndTheRebuilderUsable) {
    const Row failing = MakeRow("Failing");
    const Row waiting = MakeRow("Waiting");
    failing.first->fail = true;
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([] { Canvas::ForceUpdateCanvases(); }, "Element failed.");
    EXPECT_FALSE(LayoutRebuilder::IsRebuildingLayout());
    EXPECT_FALSE(LayoutRebuilder::IsDirty(failing.rect)) << "not retried every frame until it changes again";
    EXPECT_TRUE(LayoutRebuilder::IsDirty(waiting.rect));
    // The element would still throw if it were laid out, so this update succeeds only because the
    // failing root is no longer marked.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(X(waiting, waiting.second), 100.0f);

    failing.first->fail = false;
    // Clearing the flag on the element marks nothing; it takes a real property change to bring the
    // root back into the next rebuild.
    failing.first->SetPreferredWidth(120);
    Frame();
    EXPECT_EQ(X(failing, failing.second), 120.0f);
}

// Runs the rebuild by direct call, with no frame and no canvas update. Only width expansion is
// switched off, so the child gets its preferred 70 across but the full 100 of the row down, not
// its preferred 20.
TEST_F(LayoutRebuild, ForceRebuildLaysOutAtOnceWithoutACanvas) {
    const Ref<RectTransform> rowRect = UiTest::MakeRect("Loose");
    rowRect->SetSizeDelta(Vector2(300, 100));
    const Ref<HorizontalLayoutGroup> group = rowRect->sceneObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetChildForceExpandWidth(false);
    const Ref<RectTransform> child = Box("Child", {10, 10}, rowRect);
    Element(child, {-1, 70, -1}, {-1, 20, -1});
    EXPECT_TRUE(LayoutRebuilder::IsDirty(rowRect));
    LayoutRebuilder::ForceRebuildLayoutImmediate(rowRect);
    EXPECT_FALSE(LayoutRebuilder::IsDirty(rowRect));
    EXPECT_EQ(child->rect().size(), Vector2(70, 100));
    TestSupport::ExpectThrows<Engine::ArgumentNullException>([] { LayoutRebuilder::ForceRebuildLayoutImmediate(Ref<RectTransform>()); },
                                                             "Value cannot be null.", "layoutRoot");
}

// Neither an explicit mark nor a resize may add a root when no layout component is involved, and a
// null rectangle is ignored rather than thrown on, unlike in the immediate rebuild.
TEST_F(LayoutRebuild, AnObjectWithoutLayoutComponentsIsNoRoot) {
    const Ref<RectTransform> plain = Box("Plain", {100, 100});
    LayoutRebuilder::MarkLayoutForRebuild(plain);
    plain->SetSizeDelta(Vector2(200, 200));
    EXPECT_EQ(LayoutRebuilder::dirtyRootCount(), 0);
    LayoutRebuilder::MarkLayoutForRebuild(Ref<RectTransform>());
    EXPECT_EQ(LayoutRebuilder::dirtyRootCount(), 0);
}

} // namespace
