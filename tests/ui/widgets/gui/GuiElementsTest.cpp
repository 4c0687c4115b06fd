/*
 * Exercises the immediate-mode GUI elements together with the alignment, padding and format values
 * they are built from. An element takes its size from its format's content, style, padding and
 * alignment, and Render then draws it into a given rectangle. Tests inject clicks into a shared
 * queue before rendering and inspect the log of drawn controls afterwards. Render's result reports
 * a changed value, so a button press returns false and is seen only through its callback. The
 * GUI-wide enabled flag combines with each element's own, and both must be on for a click to be
 * taken.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/gui/Gui.h"
#include "support/TestEngine.h"
#include "ui/widgets/gui/GuiElementButton.h"
#include "ui/widgets/gui/GuiElementLabel.h"
#include "ui/widgets/gui/GuiElementSpacing.h"
#include "ui/widgets/gui/GuiElementToggle.h"
#include "ui/widgets/gui/GuiElementVerticalGroup.h"
#include "ui/widgets/gui/GuiFormatLayout.h"
#include "ui/widgets/gui/GuiPositioning.h"

namespace {

using Engine::Gui;
using Engine::GuiControl;
using Engine::Rect;
using Engine::Vector2;
using namespace Kestrune::Gui;

// The engine and the host group are new for each test, so element counts start at zero.
class GuiElementsTest : public ::testing::Test {
protected:
    Engine::TestEngine engine_;
    /// Hosts the elements made with Create.
    GuiElementVerticalGroup host_;
};

TEST_F(GuiElementsTest, AlignmentsLimitSizesAndPaddingsAddUp) {
    // A limit of zero on an axis means no limit there. With minimum (50, 0) and no maximum, an
    // input of 30 becomes 50 wide but stays 30 high; a fixed width turns both 30 and 500 into 120.
    const struct {
        const char* name;
        GuiAlignment alignment;
        float in;
        float width;
        float height;
    } rows[] = {
        {"fixed width", GuiAlignment::FixedWidth(120.0f), 30.0f, 120.0f, 30.0f},
        {"fixed width, wider", GuiAlignment::FixedWidth(120.0f), 500.0f, 120.0f, 500.0f},
        {"fixed height", GuiAlignment::FixedHeight(12.0f), 30.0f, 30.0f, 12.0f},
        {"fixed size", GuiAlignment::FixedSize(7.0f), 30.0f, 7.0f, 7.0f},
        {"fixed size per axis", GuiAlignment::FixedSize(Vector2(5.0f, 6.0f)), 30.0f, 5.0f, 6.0f},
        {"minimum only", GuiAlignment{Vector2(50.0f, 0.0f), Vector2()}, 30.0f, 50.0f, 30.0f},
        {"maximum only", GuiAlignment{Vector2(), Vector2(20.0f, 0.0f)}, 30.0f, 20.0f, 30.0f},
        {"none", GuiAlignment{}, 30.0f, 30.0f, 30.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(row.alignment.CalculateWidth(row.in), row.width);
        EXPECT_FLOAT_EQ(row.alignment.CalculateHeight(row.in), row.height);
    }

    // The arguments run top, left, bottom, right, while the vectors are x then y, so topLeft is
    // (2, 1). The total is (2 + 4, 1 + 3) = (6, 4), which turns 10 by 20 into 16 by 24.
    const GuiPadding padding(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_EQ(padding.topLeft(), Vector2(2.0f, 1.0f));
    EXPECT_EQ(padding.bottomRight(), Vector2(4.0f, 3.0f));
    EXPECT_EQ(padding.size(), Vector2(6.0f, 4.0f));
    EXPECT_EQ(padding.CalculatePaddedSize(10.0f, 20.0f), Vector2(16.0f, 24.0f));
    EXPECT_EQ(GuiPadding::zero().size(), Vector2());
}

TEST_F(GuiElementsTest, FormatsTakeTheirDefaults) {
    // Copy-initialised from a string literal, so this also requires the conversion from text to
    // stay implicit.
    const GuiFormat fromText = "Hello";
    EXPECT_FALSE(fromText.hasStyle());
    EXPECT_TRUE(fromText.hasContent());
    EXPECT_EQ(fromText.padding, GuiFormat::defaultPadding);
    // One unit above and one below, none at the sides. Measured heights further down depend on
    // this.
    EXPECT_EQ(GuiFormat::defaultPadding, GuiPadding(1.0f, 0.0f, 1.0f, 0.0f));
    EXPECT_FALSE(fromText.alignment.has_value());

    // The explicit optional picks the constructor that takes only a style; the format then has no
    // content but still gets the default padding.
    const GuiFormat styleOnly(std::optional<Engine::GuiStyle>(Gui::skin().button));
    EXPECT_TRUE(styleOnly.hasStyle());
    EXPECT_FALSE(styleOnly.hasContent());
    EXPECT_EQ(styleOnly.padding, GuiFormat::defaultPadding);

    const GuiFormat full("x", std::nullopt, GuiPadding::zero(), GuiAlignment::FixedWidth(3.0f));
    EXPECT_EQ(full.padding, GuiPadding::zero());
    // Zero padding has to replace the default rather than add to it, otherwise the height would
    // come out as 3.
    EXPECT_EQ(full.CalculatePaddedSize(1.0f, 1.0f), Vector2(1.0f, 1.0f));
    ASSERT_TRUE(full.alignment.has_value());

    EXPECT_FALSE(GuiFormat::blank().hasStyle());
    EXPECT_EQ(GuiFormat::box().style->name, "box");
    EXPECT_EQ(GuiFormat::button().style->name, "button");
    EXPECT_EQ(GuiFormat::label().style->name, "label");

    // The layout variant carries its sizing as layout options in place of an alignment, yet falls
    // back to the same default padding.
    const GuiFormatLayout layout("text", std::nullopt, {Engine::GuiLayoutOption::Width(40.0f)});
    EXPECT_EQ(layout.content.text, "text");
    EXPECT_EQ(layout.padding, GuiFormat::defaultPadding);
    EXPECT_EQ(layout.options, (std::vector<Engine::GuiLayoutOption>{Engine::GuiLayoutOption::Width(40.0f)}));
}

TEST_F(GuiElementsTest, ALabelMeasuresItsContentAndDrawsInItsKindsStyle) {
    const auto label = GuiElementLabel::Create(host_, "Hello");
    ASSERT_EQ(host_.numElements(), 1u);
    // The format has no style of its own, so the element supplies the skin's style for its kind.
    EXPECT_EQ(label->style()->name, "label");

    GuiPositioning cursor(5.0f, 7.0f, 300.0f, 100.0f);
    const Rect bounds = label->CalculateBounds(cursor);
    const Vector2 content = Gui::skin().label.CalcSize("Hello");
    // The height grows by 2, the default padding's 1 above plus 1 below; the width is the bare
    // content width.
    EXPECT_EQ(bounds, Rect(5.0f, 7.0f, content.x, content.y + 2.0f));
    // Measuring only reads the cursor. Moving it here would shift whatever is placed next.
    EXPECT_EQ(cursor.position(), Rect(5.0f, 7.0f, 300.0f, 100.0f));

    // A label has no value to change, so it reports false even though it did draw.
    EXPECT_FALSE(label->Render(bounds));
    // Stops the test if nothing was drawn, since the next lines index the first entry.
    ASSERT_EQ(Gui::Drawn().size(), 1u);
    EXPECT_EQ(Gui::Drawn()[0].control, GuiControl::Label);
    EXPECT_EQ(Gui::Drawn()[0].content.text, "Hello");
    EXPECT_EQ(Gui::Drawn()[0].position, bounds);

    // A format's own style wins over the kind's.
    Engine::GuiStyle big("big");
    big.fontSize = 40;
    GuiElementLabel styled(GuiFormat("Hello", big));
    EXPECT_EQ(styled.style()->name, "big");
    GuiPositioning again(0.0f, 0.0f, 10.0f, 10.0f);
    EXPECT_GT(styled.CalculateBounds(again).width(), bounds.width());
}

TEST_F(GuiElementsTest, AButtonRunsItsCallbackOnAPress) {
    int presses = 0;
    // The callback captures the counter by reference, so the counter has to outlive the renders
    // that may run it.
    const auto button = GuiElementButton::Create(host_, "Go", [&] { ++presses; });
    const Rect area(0.0f, 0.0f, 50.0f, 20.0f);
    EXPECT_FALSE(button->Render(area));
    EXPECT_EQ(presses, 0);
    // The click waits in the queue until a control under that point takes it; (10, 10) lies inside
    // the 50 by 20 area.
    Gui::InjectClick(Vector2(10.0f, 10.0f));
    // The press is delivered through the callback while the result stays false, because a button
    // holds no value.
    EXPECT_FALSE(button->Render(area));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(Gui::Drawn().back().style.name, "button");

    // Without a callback a press is harmless.
    GuiElementButton bare("Bare");
    Gui::InjectClick(Vector2(10.0f, 10.0f));
    EXPECT_FALSE(bare.Render(area));
}

TEST_F(GuiElementsTest, AToggleStoresItsValueBeforeTellingAndReportsTheChangeOnce) {
    std::vector<bool> heard;
    std::vector<bool> seenByListener;
    // Declared before creation because the callback captures it by reference. The pointer is
    // filled by the time a render runs the callback, so reading it there is valid.
    std::shared_ptr<GuiElementToggle> toggle;
    toggle = GuiElementToggle::Create(host_, "Sound", false, [&](bool value) {
        heard.push_back(value);
        // Records what the toggle itself holds during the callback, which shows whether the new
        // value was stored before the listener was told.
        seenByListener.push_back(toggle->value());
    });
    EXPECT_EQ(toggle->style()->name, "toggle");
    const Rect area(0.0f, 0.0f, 50.0f, 20.0f);

    EXPECT_FALSE(toggle->Render(area));
    EXPECT_TRUE(heard.empty());

    Gui::InjectClick(Vector2(1.0f, 1.0f));
    // For a toggle, true means that the value changed during this very render, not that the toggle
    // is on.
    EXPECT_TRUE(toggle->Render(area));
    EXPECT_TRUE(toggle->value());
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(seenByListener, std::vector<bool>{true});

    // The change was reported; later renders without a click report none.
    EXPECT_FALSE(toggle->Render(area));
    EXPECT_FALSE(toggle->Render(area));
    EXPECT_EQ(heard.size(), 1u);

    Gui::InjectClick(Vector2(1.0f, 1.0f));
    // Switching off is a change as well, so the result is true while the value becomes false.
    EXPECT_TRUE(toggle->Render(area));
    EXPECT_FALSE(toggle->value());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(GuiElementsTest, ADisabledElementIsGreyedTakesNoClickAndLeavesTheGuiStateAsItWas) {
    int presses = 0;
    const auto button = GuiElementButton::Create(host_, "Go", [&] { ++presses; });
    button->SetEnabled(false);
    const Rect area(0.0f, 0.0f, 50.0f, 20.0f);
    // Runs with the GUI on and off, so a render that restored a fixed state instead of the
    // previous one would fail in one of the passes.
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before);
        Gui::SetEnabled(before);
        // Taken before the click is added. A count of pending + 1 after the render shows the
        // disabled button left the click in the queue for others.
        const std::size_t pending = Gui::PendingClicks();
        Gui::InjectClick(Vector2(1.0f, 1.0f));
        EXPECT_FALSE(button->Render(area));
        EXPECT_FALSE(Gui::Drawn().back().enabled);
        EXPECT_EQ(Gui::enabled(), before);
        EXPECT_EQ(Gui::PendingClicks(), pending + 1);
    }
    EXPECT_EQ(presses, 0);

    // An enabled element drawn while the GUI is off stays off.
    button->SetEnabled(true);
    Gui::SetEnabled(false);
    // Both clicks from the loop are still queued here, and the element is enabled again, so only
    // the GUI-wide flag keeps the callback from running.
    EXPECT_FALSE(button->Render(area));
    EXPECT_FALSE(Gui::Drawn().back().enabled);
    EXPECT_EQ(presses, 0);

    // The state comes back when drawing throws.
    Gui::SetEnabled(true);
    GuiElementButton throwing("Throw", [] { throw std::runtime_error("pressed"); });
    throwing.SetEnabled(true);
    const auto disabledThrower = std::make_shared<GuiElementButton>("Inner", [] { throw std::runtime_error("pressed"); });
    Gui::InjectClick(Vector2(1.0f, 1.0f));
    // The callback runs inside Render, so its exception passes straight through to the caller.
    EXPECT_THROW(throwing.Render(area), std::runtime_error);
    EXPECT_TRUE(Gui::enabled());
    Gui::SetEnabled(false);
    disabledThrower->SetEnabled(true);
    Gui::InjectClick(Vector2(1.0f, 1.0f));
    // The element itself is enabled, but the GUI is off, so the click is not taken and the
    // throwing callback never starts.
    EXPECT_NO_THROW(disabledThrower->Render(area));
    EXPECT_FALSE(Gui::enabled());
}

TEST_F(GuiElementsTest, SpacingTakesItsSizeAndDrawsNothing) {
    // A single number serves as both width and height.
    const auto square = GuiElementSpacing::Create(host_, 6.0f);
    const auto wide = GuiElementSpacing::Create(host_, 8.0f, 2.0f);
    const auto standard = GuiElementSpacing::CreateDefault(host_);
    EXPECT_EQ(host_.numElements(), 3u);
    EXPECT_EQ(square->spacing, Vector2(6.0f, 6.0f));
    EXPECT_EQ(wide->spacing, Vector2(8.0f, 2.0f));
    EXPECT_EQ(standard->spacing, Vector2(GuiElementSpacing::defaultHorizontal, GuiElementSpacing::defaultVertical));
    EXPECT_EQ(standard->spacing, Vector2(4.0f, 4.0f));

    EXPECT_FALSE(wide->format.hasStyle());
    EXPECT_FALSE(wide->format.hasContent());
    // Spacing overrides the format's default padding with none; otherwise the 2-unit height would
    // be measured as 4.
    EXPECT_EQ(wide->padding(), GuiPadding::zero());
    // Stops the test when there is no alignment, because the following lines dereference it.
    ASSERT_TRUE(wide->alignment().has_value());
    // The size is enforced as a fixed alignment, so an input of 100 is cut down to the spacing's
    // own 8 by 2.
    EXPECT_FLOAT_EQ(wide->alignment()->CalculateWidth(100.0f), 8.0f);
    EXPECT_FLOAT_EQ(wide->alignment()->CalculateHeight(100.0f), 2.0f);

    GuiPositioning cursor(3.0f, 4.0f, 100.0f, 100.0f);
    // The cursor supplies only the corner here; its 100 by 100 extent has no effect on the size.
    EXPECT_EQ(wide->CalculateBounds(cursor), Rect(3.0f, 4.0f, 8.0f, 2.0f));
    EXPECT_FALSE(wide->Render(Rect(3.0f, 4.0f, 8.0f, 2.0f)));
    EXPECT_TRUE(Gui::Drawn().empty());
}

} // namespace
