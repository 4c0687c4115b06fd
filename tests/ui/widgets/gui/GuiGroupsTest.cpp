/*
 * Checks the layout and drawing of the GUI groups against exact rectangles. A test builds a group,
 * adds elements through their Create calls, measures it with CalculateBounds on a GuiPositioning
 * cursor, then calls Render and reads back what Gui recorded as drawn. Clicks are injected before
 * a Render and show up in its result. Text heights depend on the skin, so LabelHeight computes
 * them, while the other numbers follow from paddings and fixed widths.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/gui/Gui.h"
#include "support/TestEngine.h"
#include "ui/widgets/gui/GuiElementButton.h"
#include "ui/widgets/gui/GuiElementHorizontalGroup.h"
#include "ui/widgets/gui/GuiElementLabel.h"
#include "ui/widgets/gui/GuiElementSpacing.h"
#include "ui/widgets/gui/GuiElementToggle.h"
#include "ui/widgets/gui/GuiElementVerticalGroup.h"
#include "ui/widgets/gui/GuiPositioning.h"

namespace {

using Engine::Gui;
using Engine::GuiControl;
using Engine::Rect;
using Engine::Vector2;
using namespace Kestrune::Gui;

class GuiGroupsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so a test starts with its own engine,
    // and that engine outlives the groups declared in the test body.
    Engine::TestEngine engine_;

    /// The height of a label of that text in the skin's label style, with the default padding.
    static float LabelHeight(const char* text) { return Gui::skin().label.CalcSize(text).y + 2.0f; }
    // Returns the first entry whose text matches exactly, as a reference into the drawn list and
    // not a copy. The tests give their elements distinct texts so that the match is unambiguous.
    static const Engine::GuiDrawn& DrawnWithText(const std::string& text) {
        for (const Engine::GuiDrawn& drawn : Gui::Drawn())
            if (drawn.content.text == text) return drawn;
        // There is no entry to refer to here, so the helper throws, and GoogleTest reports the
        // exception as a failure of the running test.
        throw std::runtime_error("nothing drawn with the text " + text);
    }
};

TEST_F(GuiGroupsTest, TheCursorMovesItsNearEdgesAndIndentsByTheDifferenceOfLevels) {
    // The far edges stay put: x goes from 10 to 15 while the width drops from 100 to 95, so the
    // right edge remains 110. The bottom edge stays at 70 in the same way, and the negative move
    // gives the space back.
    GuiPositioning cursor(Vector2(10.0f, 20.0f), Vector2(100.0f, 50.0f));
    cursor.MoveHorizontal(5.0f);
    EXPECT_EQ(cursor.position(), Rect(15.0f, 20.0f, 95.0f, 50.0f));
    cursor.MoveVertical(10.0f);
    EXPECT_EQ(cursor.position(), Rect(15.0f, 30.0f, 95.0f, 40.0f));
    cursor.Move(Vector2(-5.0f, -10.0f));
    EXPECT_EQ(cursor.position(), Rect(10.0f, 20.0f, 100.0f, 50.0f));

    // One level is worth 10 units from the starting x of 10, so level 2 gives 10 + 2 * 10 = 30.
    // The repeated 2 shows that setting the current level again moves nothing.
    const struct {
        int level;
        float x;
    } steps[] = {{2, 30.0f}, {2, 30.0f}, {1, 20.0f}, {3, 40.0f}, {0, 10.0f}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.level);
        cursor.SetIndentLevel(step.level);
        EXPECT_EQ(cursor.indentLevel(), step.level);
        EXPECT_FLOAT_EQ(cursor.position().x(), step.x);
        EXPECT_FLOAT_EQ(cursor.position().xMax(), 110.0f);
    }

    cursor.SetIndentLevel(2);
    cursor.Move(1.0f, 1.0f);
    cursor.Reset();
    EXPECT_EQ(cursor.position(), Rect(10.0f, 20.0f, 100.0f, 50.0f));
    EXPECT_EQ(cursor.indentLevel(), 0);
    // A copy takes the source's current rectangle as its own starting point; after the reset that
    // is also where the source began.
    const GuiPositioning copy(cursor);
    EXPECT_EQ(copy.initialPosition, cursor.position());
}

TEST_F(GuiGroupsTest, AVerticalGroupStacksItsElementsInsideItsPadding) {
    GuiElementVerticalGroup column;
    GuiElementLabel::Create(column, "First");
    GuiElementLabel::Create(column, "Second line");
    GuiPositioning area(0.0f, 0.0f, 300.0f, 200.0f);
    const Rect bounds = column.CalculateBounds(area);

    ASSERT_EQ(column.elementBounds.size(), 2u);
    const float first = LabelHeight("First");
    const float second = LabelHeight("Second line");
    // The default padding is 1 above, 1 below and nothing at the sides, hence y = 1 and the full
    // width of 300. The second label starts exactly where the first ends.
    EXPECT_EQ(column.elementBounds[0], Rect(0.0f, 1.0f, 300.0f, first));
    EXPECT_EQ(column.elementBounds[1], Rect(0.0f, 1.0f + first, 300.0f, second));
    EXPECT_FLOAT_EQ(bounds.height(), first + second + 2.0f);
    EXPECT_FLOAT_EQ(bounds.y(), 0.0f);
    EXPECT_EQ(column.bounds, bounds);
    // The caller's cursor is not consumed by the group itself.
    EXPECT_EQ(area.position(), Rect(0.0f, 0.0f, 300.0f, 200.0f));
}

TEST_F(GuiGroupsTest, InARowAnElementWithoutAlignmentTakesTheRestOfTheRow) {
    GuiElementHorizontalGroup row;
    GuiElementButton::Create(row, GuiFormat("OK", std::nullopt, GuiFormat::defaultPadding, GuiAlignment::FixedWidth(120.0f)), {});
    GuiElementSpacing::Create(row, 10.0f);
    GuiElementLabel::Create(row, "Rest");
    GuiPositioning area(0.0f, 0.0f, 400.0f, 50.0f);
    row.CalculateBounds(area);

    ASSERT_EQ(row.elementBounds.size(), 3u);
    EXPECT_FLOAT_EQ(row.elementBounds[0].x(), 0.0f);
    EXPECT_FLOAT_EQ(row.elementBounds[0].width(), 120.0f);
    // The button ends at 120 and the spacing takes 120 to 130, which leaves 400 - 130 = 270 for
    // the label. The spacing's single size of 10 serves as both width and height.
    EXPECT_EQ(row.elementBounds[1], Rect(120.0f, 1.0f, 10.0f, 10.0f));
    EXPECT_FLOAT_EQ(row.elementBounds[2].x(), 130.0f);
    EXPECT_FLOAT_EQ(row.elementBounds[2].width(), 270.0f);
    EXPECT_FLOAT_EQ(row.elementBounds[2].height(), LabelHeight("Rest"));
    EXPECT_FLOAT_EQ(row.bounds.width(), 400.0f);
}

TEST_F(GuiGroupsTest, NestedGroupsComposeAndRenderAtTheirStoredRectangles) {
    Engine::GuiStyle panel("panel");
    // The padding of 5 on all sides moves the content from (100, 50) to (105, 55) and narrows it
    // to 200 - 5 - 5 = 190.
    GuiElementVerticalGroup column(GuiFormat("Title", panel, GuiPadding(5.0f, 5.0f, 5.0f, 5.0f), std::nullopt), {});
    GuiElementLabel::Create(column, "Header");
    const auto row = GuiElementHorizontalGroup::Create(column);
    GuiElementLabel::Create(*row, GuiFormat("A", std::nullopt, GuiFormat::defaultPadding, GuiAlignment::FixedWidth(30.0f)));
    GuiElementLabel::Create(*row, "B");
    GuiPositioning area(100.0f, 50.0f, 200.0f, 300.0f);
    const Rect bounds = column.CalculateBounds(area);

    // The rectangle passed in is not where the group draws.
    EXPECT_FALSE(column.Render(Rect(-1000.0f, -1000.0f, 1.0f, 1.0f)));
    const Engine::GuiDrawn& box = DrawnWithText("Title");
    EXPECT_EQ(box.control, GuiControl::Box);
    EXPECT_EQ(box.style.name, "panel");
    EXPECT_EQ(box.position, bounds);
    const float header = LabelHeight("Header");
    EXPECT_EQ(DrawnWithText("Header").position, Rect(105.0f, 55.0f, 190.0f, header));
    // The row sits below the header inside its own blank padding (1 above).
    EXPECT_EQ(DrawnWithText("A").position, Rect(105.0f, 55.0f + header + 1.0f, 30.0f, LabelHeight("A")));
    // A ends at 105 + 30 = 135, so B gets the remaining 190 - 30 = 160.
    EXPECT_EQ(DrawnWithText("B").position, Rect(135.0f, 55.0f + header + 1.0f, 160.0f, LabelHeight("B")));
    // Counted down from the content top at 55: the header, the row with 1 above and 1 below its
    // labels, then the column's own lower padding of 5.
    EXPECT_FLOAT_EQ(bounds.yMax(), 55.0f + header + LabelHeight("A") + 2.0f + 5.0f);

    // Groups without a style draw no box; groups without elements draw nothing.
    GuiElementVerticalGroup empty(GuiFormat("Nothing", panel), {});
    const std::size_t before = Gui::Drawn().size();
    EXPECT_FALSE(empty.Render(Rect(0.0f, 0.0f, 10.0f, 10.0f)));
    EXPECT_EQ(Gui::Drawn().size(), before);
}

TEST_F(GuiGroupsTest, AChangedToggleRaisesTheGroupsCallbackOncePerRender) {
    int changes = 0;
    // The callback holds the counter by reference, so the counter is declared before the group and
    // outlives it.
    GuiElementVerticalGroup column([&] { ++changes; });
    GuiElementLabel::Create(column, "Options");
    const auto toggle = GuiElementToggle::Create(column, "Music", true, {});
    GuiPositioning area(0.0f, 0.0f, 200.0f, 100.0f);
    column.CalculateBounds(area);
    const Rect toggleRect = column.elementBounds[1];

    // An empty rectangle will do because the column is already measured and draws at its stored
    // rectangles.
    EXPECT_FALSE(column.Render(Rect()));
    EXPECT_EQ(changes, 0);
    Gui::InjectClick(toggleRect.center());
    EXPECT_TRUE(column.Render(Rect()));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(toggle->value());
    // The previous render used up the click, so the same toggle is not flipped back.
    EXPECT_FALSE(column.Render(Rect()));
    EXPECT_EQ(changes, 1);

    // An outer group hears of a change deep inside.
    int outerChanges = 0;
    GuiElementVerticalGroup outer([&] { ++outerChanges; });
    const auto inner = GuiElementHorizontalGroup::Create(outer);
    const auto deep = GuiElementToggle::Create(*inner, "Deep", false, {});
    GuiPositioning outerArea(0.0f, 0.0f, 200.0f, 100.0f);
    outer.CalculateBounds(outerArea);
    // Measuring the outer group has also filled the inner group's elementBounds, which the click
    // position is taken from.
    Gui::InjectClick(inner->elementBounds[0].center());
    EXPECT_TRUE(outer.Render(Rect()));
    EXPECT_EQ(outerChanges, 1);
    EXPECT_TRUE(deep->value());
}

TEST_F(GuiGroupsTest, ElementsAddedAfterTheLayoutAreMeasuredBeforeTheyAreDrawn) {
    GuiElementVerticalGroup column;
    GuiElementLabel::Create(column, "One");
    GuiPositioning area(10.0f, 10.0f, 200.0f, 100.0f);
    column.CalculateBounds(area);
    GuiElementLabel::Create(column, "Two");

    EXPECT_FALSE(column.Render(Rect()));
    // Only one element was measured before the render. The second is laid out in the area of that
    // earlier layout, not in the empty rectangle passed in, so its y is 10 + 1 + the height of
    // "One".
    ASSERT_EQ(column.elementBounds.size(), 2u);
    EXPECT_EQ(DrawnWithText("Two").position, Rect(10.0f, 11.0f + LabelHeight("One"), 200.0f, LabelHeight("Two")));

    // A group never measured lays out at the rectangle it is drawn in.
    GuiElementVerticalGroup fresh;
    GuiElementLabel::Create(fresh, "Fresh");
    EXPECT_FALSE(fresh.Render(Rect(50.0f, 60.0f, 80.0f, 90.0f)));
    EXPECT_EQ(DrawnWithText("Fresh").position, Rect(50.0f, 61.0f, 80.0f, LabelHeight("Fresh")));

    // Emptied, it draws nothing.
    fresh.Reset();
    EXPECT_EQ(fresh.numElements(), 0u);
    const std::size_t before = Gui::Drawn().size();
    EXPECT_FALSE(fresh.Render(Rect()));
    EXPECT_EQ(Gui::Drawn().size(), before);
}

} // namespace
