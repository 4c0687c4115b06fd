#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutUtility.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "LayoutFixture.h"
#include "support/ParamName.h"

namespace {

using Engine::Rect;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::DrivenTransformProperties;
using Engine::UI::GridLayoutGroup;
using Engine::UI::HorizontalLayoutGroup;
using Engine::UI::LayoutUtility;
using Engine::UI::RectOffset;
using Engine::UI::RectTransform;
using Engine::UI::TextAnchor;
using Engine::UI::VerticalLayoutGroup;
using LayoutTesting::LayoutTest;

struct RowCase {
    const char* name;
    bool control;
    bool forceExpand;
    bool flexible;
    TextAnchor alignment;
    float groupWidth;
    Rect a, b, c;
    Vector2 groupMin, groupPreferred, groupFlexible;
};

// The group is 400 (or groupWidth) x 100 with padding left 10, right 20, top 5, bottom 15 and
// spacing 6: 370 x 80 inside. Children (min, preferred, flexible):
//   A: width 40, 60, 1   height 20, 30, -    own size 70 x 40
//   B: width 50, 100, 2  height 10, 50, 1    own size 80 x 45
//   C: width 30, 30, -   height -, -, -      own size 25 x 20
// Without `flexible` the children's flexible sizes are unset. Width totals: min 30 + 120 + 12 = 162,
// preferred 30 + 190 + 12 = 232. Rectangles are (x from the left edge, y from the top edge, w, h).
const RowCase kRowCases[] = {
    // 168 surplus over flexible 3: 56 each.
    {"controlled flexible", true, false, true, TextAnchor::UpperLeft, 400, {10, 5, 116, 30}, {132, 5, 212, 80}, {350, 5, 30, 0},
     {162, 40}, {232, 70}, {3, 1}},
    // Every child at least 1 flexible: 168 / 4 = 42; every child fills the height.
    {"controlled force expand", true, true, true, TextAnchor::UpperLeft, 400, {10, 5, 102, 80}, {118, 5, 184, 80}, {308, 5, 72, 80},
     {162, 40}, {232, 70}, {4, 1}},
    // No flexible child: the run of preferred sizes (202 wide) is centred, and so is each child across.
    {"controlled centred", true, false, false, TextAnchor::MiddleCenter, 400, {94, 30, 60, 30}, {160, 20, 100, 50}, {266, 45, 30, 0},
     {162, 40}, {232, 70}, {0, 0}},
    // Own sizes kept: the run of 175 + 12 goes to the right, each child to the bottom.
    {"not controlled lower right", false, false, true, TextAnchor::LowerRight, 400, {193, 45, 70, 40}, {269, 40, 80, 45},
     {355, 65, 25, 20}, {217, 65}, {217, 65}, {0, 0}},
    // Own sizes kept in cells of own size + 61 (183 / 3), each centred in its cell.
    {"not controlled force expand centred", false, true, true, TextAnchor::MiddleCenter, 400, {40.5f, 25, 70, 40},
     {177.5f, 22.5f, 80, 45}, {324.5f, 35, 25, 20}, {217, 65}, {217, 65}, {3, 1}},
    // 197 wide: half way from the minimum total to the preferred total.
    {"between minimum and preferred", true, false, true, TextAnchor::UpperLeft, 197, {10, 5, 50, 30}, {66, 5, 75, 80}, {147, 5, 30, 0},
     {162, 40}, {232, 70}, {3, 1}},
    // 100 wide: every child at its minimum, running past the edge.
    {"below minimum", true, false, true, TextAnchor::UpperLeft, 100, {10, 5, 40, 30}, {56, 5, 50, 80}, {112, 5, 30, 0}, {162, 40},
     {232, 70}, {3, 1}},
};

void PrintTo(const RowCase& row, std::ostream* out) { *out << row.name; }

class HorizontalGroupTable : public LayoutTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(HorizontalGroupTable, SharesTheRowByMinimumPreferredAndFlexibleSizes) {
    const RowCase& row = GetParam();
    const Ref<RectTransform> groupRect = Box("Row", {row.groupWidth, 100});
    const Ref<HorizontalLayoutGroup> group = groupRect->sceneObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding(RectOffset(10, 20, 5, 15));
    group->SetSpacing(6);
    group->SetChildControlWidth(row.control);
    group->SetChildControlHeight(row.control);
    group->SetChildForceExpandWidth(row.forceExpand);
    group->SetChildForceExpandHeight(row.forceExpand);
    group->SetChildAlignment(row.alignment);
    const float flex = row.flexible ? 1.0f : -1.0f;
    const Ref<RectTransform> a = Box("A", {70, 40}, groupRect);
    const Ref<RectTransform> b = Box("B", {80, 45}, groupRect);
    const Ref<RectTransform> c = Box("C", {25, 20}, groupRect);
    Element(a, {40, 60, flex}, {20, 30, -1});
    Element(b, {50, 100, 2 * flex}, {10, 50, flex});
    Element(c, {30, 30, -1}, {-1, -1, -1});
    Frame();

    ExpectRect(RectIn(*groupRect, *a), row.a, "A");
    ExpectRect(RectIn(*groupRect, *b), row.b, "B");
    ExpectRect(RectIn(*groupRect, *c), row.c, "C");
    const Vector2 min(LayoutUtility::GetMinWidth(groupRect), LayoutUtility::GetMinHeight(groupRect));
    const Vector2 preferred(LayoutUtility::GetPreferredWidth(groupRect), LayoutUtility::GetPreferredHeight(groupRect));
    const Vector2 flexible(LayoutUtility::GetFlexibleWidth(groupRect), LayoutUtility::GetFlexibleHeight(groupRect));
    UiTest::ExpectNear(min, row.groupMin, "group minimum");
    UiTest::ExpectNear(preferred, row.groupPreferred, "group preferred");
    UiTest::ExpectNear(flexible, row.groupFlexible, "group flexible");

    const DrivenTransformProperties placed = DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::AnchoredPositionY;
    const DrivenTransformProperties sized = DrivenTransformProperties::SizeDeltaX | DrivenTransformProperties::SizeDeltaY;
    EXPECT_TRUE(a->drivenByObject() == Ref<Engine::Object>(group));
    EXPECT_EQ(a->drivenProperties() & placed, placed);
    EXPECT_EQ(a->drivenProperties() & sized, row.control ? sized : DrivenTransformProperties::None);
}

INSTANTIATE_TEST_SUITE_P(HorizontalLayoutGroup, HorizontalGroupTable, ::testing::ValuesIn(kRowCases), TestSupport::RowName{});

TEST_F(LayoutTest, VerticalGroupReversesAndScalesItsChildren) {
    const Ref<RectTransform> groupRect = Box("Column", {200, 300});
    const Ref<VerticalLayoutGroup> group = groupRect->sceneObject()->AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(10);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetReverseArrangement(true);
    std::vector<Ref<RectTransform>> children;
    for (const auto& [name, height] : {std::pair{"A", 50.0f}, std::pair{"B", 60.0f}, std::pair{"C", 70.0f}}) {
        children.push_back(Box(name, {10, 10}, groupRect));
        Element(children.back(), {-1, 100, -1}, {-1, height, -1});
    }
    Frame();
    // Last child on top.
    ExpectRect(RectIn(*groupRect, *children[2]), Rect(0, 0, 100, 70), "C first");
    ExpectRect(RectIn(*groupRect, *children[1]), Rect(0, 80, 100, 60), "B second");
    ExpectRect(RectIn(*groupRect, *children[0]), Rect(0, 150, 100, 50), "A last");

    // Back in order, with B's extent counted at its scale of 2.
    group->SetReverseArrangement(false);
    children[1]->SetLocalScale(Vector3(1, 2, 1));
    group->SetChildScaleHeight(true);
    Frame();
    ExpectRect(RectIn(*groupRect, *children[0]), Rect(0, 0, 100, 50), "A first");
    ExpectRect(RectIn(*groupRect, *children[1]), Rect(0, 60, 100, 120), "B scaled");
    ExpectRect(RectIn(*groupRect, *children[2]), Rect(0, 190, 100, 70), "C after the scaled B");
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(groupRect), 50 + 120 + 70 + 20);
}

struct GridCase {
    const char* name;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    TextAnchor alignment;
    std::vector<Vector2> places;
};

// Seven 50 x 40 cells, spacing 5 x 4, three fixed columns in a 300 x 200 group with padding left 10
// and top 20: a block of 160 x 128. Places are the cells' top-left corners from the group's.
const GridCase kGridCases[] = {
    {"rows from lower right", GridLayoutGroup::Corner::LowerRight, GridLayoutGroup::Axis::Horizontal, TextAnchor::UpperLeft,
     {{120, 108}, {65, 108}, {10, 108}, {120, 64}, {65, 64}, {10, 64}, {120, 20}}},
    // The block centred: 65 more to the right, 26 lower.
    {"columns from upper right centred", GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Vertical, TextAnchor::MiddleCenter,
     {{185, 46}, {185, 90}, {185, 134}, {130, 46}, {130, 90}, {130, 134}, {75, 46}}},
};

void PrintTo(const GridCase& row, std::ostream* out) { *out << row.name; }

class GridTable : public LayoutTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridTable, FixedColumnCountFillsFromTheStartCorner) {
    const GridCase& row = GetParam();
    const Ref<RectTransform> groupRect = Box("Grid", {300, 200});
    const Ref<GridLayoutGroup> grid = groupRect->sceneObject()->AddComponent<GridLayoutGroup>();
    grid->SetPadding(RectOffset(10, 0, 20, 0));
    grid->SetCellSize(Vector2(50, 40));
    grid->SetSpacing(Vector2(5, 4));
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetStartCorner(row.corner);
    grid->SetStartAxis(row.axis);
    grid->SetChildAlignment(row.alignment);
    std::vector<Ref<RectTransform>> cells;
    for (std::size_t i = 0; i < row.places.size(); ++i) {
        cells.push_back(Box("Cell" + std::to_string(i), {10, 10}, groupRect));
        // An inactive child takes no cell.
        if (i == 3) Box("Hidden", {10, 10}, groupRect)->sceneObject()->SetActive(false);
    }
    Frame();
    for (std::size_t i = 0; i < cells.size(); ++i)
        ExpectRect(RectIn(*groupRect, *cells[i]), Rect(row.places[i].x, row.places[i].y, 50, 40), "cell " + std::to_string(i));
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinWidth(groupRect), 10 + 3 * 55 - 5);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(groupRect), 10 + 3 * 55 - 5);
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinHeight(groupRect), 20 + 3 * 44 - 4);
    EXPECT_EQ(grid->rectChildren().size(), 7u);
}

INSTANTIATE_TEST_SUITE_P(GridLayoutGroup, GridTable, ::testing::ValuesIn(kGridCases), TestSupport::RowName{});

TEST_F(LayoutTest, GridConstraintCountBelowOneCountsAsOne) {
    const Ref<RectTransform> groupRect = Box("Grid", {300, 200});
    const Ref<GridLayoutGroup> grid = groupRect->sceneObject()->AddComponent<GridLayoutGroup>();
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    grid->SetConstraintCount(0);
    EXPECT_EQ(grid->constraintCount(), 1);
    const Ref<RectTransform> first = Box("First", {10, 10}, groupRect);
    const Ref<RectTransform> second = Box("Second", {10, 10}, groupRect);
    Frame();
    // One row: side by side.
    ExpectRect(RectIn(*groupRect, *first), Rect(0, 0, 100, 100), "first");
    ExpectRect(RectIn(*groupRect, *second), Rect(100, 0, 100, 100), "second");
}

} // namespace
