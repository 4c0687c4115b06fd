/*
 * Checks the immediate-mode GUI: what is recorded for each control, which control takes a click,
 * when the drawing pass runs within a frame, and how text is measured. Some tests call the
 * controls directly, others hang a lambda on a drawer component and let a frame step run the pass.
 * Enabled flag, waiting clicks, skin and draw record are static state shared by these calls, so
 * the order of calls within a test matters, and a reset must clear them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/gui/Gui.h"
#include "engine/gui/GuiBehaviour.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/EngineFixture.h"
#include "engine/ui/text/FontAsset.h"

namespace {

using namespace Engine;

/// Draws whatever the test hands it, every GUI pass.
class GuiTestDrawer : public GuiBehaviour {
    ENGINE_COMPONENT(GuiTestDrawer, GuiBehaviour)

public:
    std::function<void()> draw;

protected:
    void GuiStep() override {
        // A drawer exists before its function is assigned, and calling an empty std::function
        // throws, so one without a function draws nothing.
        if (draw) draw();
    }
};

class EngineGuiTest : public EngineTesting::EngineTest {
protected:
    void RegisterTypes(Registry& registry) override { registry.Class<GuiTestDrawer>("Test.GuiTestDrawer"); }

    // Gives each drawer an object of its own. Lambdas that capture a test's locals by reference
    // need those locals to live for as long as frames are stepped.
    static Ref<GuiTestDrawer> MakeDrawer(const std::string& name, std::function<void()> draw) {
        Ref<GuiTestDrawer> drawer = SceneObject::Create(name)->AddComponent<GuiTestDrawer>();
        drawer->draw = std::move(draw);
        return drawer;
    }
};

TEST_F(EngineGuiTest, RecordsEveryControlWithItsStyleAndState) {
    const Rect area(10.0f, 20.0f, 100.0f, 30.0f);
    Gui::Box(area, "box");
    Gui::Label(area, "label");
    // Applies to the controls that follow until it is set back, which is why only the button is
    // recorded as disabled.
    Gui::SetEnabled(false);
    EXPECT_FALSE(Gui::Button(area, "button"));
    Gui::SetEnabled(true);
    // A toggle returns its value after the call; with no click waiting, that is the value passed
    // in.
    EXPECT_TRUE(Gui::Toggle(area, true, "toggle"));

    const std::vector<GuiDrawn>& drawn = Gui::Drawn();
    // The loop below indexes both lists by the size of the record, so the test has to end here if
    // the counts differ.
    ASSERT_EQ(drawn.size(), 4u);
    const struct {
        GuiControl control;
        const char* text;
        const char* style;
        bool enabled;
    } rows[] = {{GuiControl::Box, "box", "box", true},
                {GuiControl::Label, "label", "label", true},
                {GuiControl::Button, "button", "button", false},
                {GuiControl::Toggle, "toggle", "toggle", true}};
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(rows[i].text);
        EXPECT_EQ(drawn[i].control, rows[i].control);
        EXPECT_EQ(drawn[i].content.text, rows[i].text);
        EXPECT_EQ(drawn[i].style.name, rows[i].style);
        EXPECT_EQ(drawn[i].enabled, rows[i].enabled);
        EXPECT_EQ(drawn[i].position, area);
    }
    EXPECT_TRUE(drawn[3].value);
}

TEST_F(EngineGuiTest, AClickGoesToTheFirstEnabledButtonOrToggleThatHoldsIt) {
    const Rect left(0.0f, 0.0f, 50.0f, 20.0f);
    const Rect right(50.0f, 0.0f, 50.0f, 20.0f);
    // Both clicks wait in the queue: x = 60 lies in the right rectangle, x = 10 in the left one. A
    // control takes only a click inside its own area, so the left click is still waiting while the
    // right-hand controls are drawn.
    Gui::InjectClick(Vector2(60.0f, 10.0f));
    Gui::InjectClick(Vector2(10.0f, 10.0f));

    Gui::Box(right, "box takes nothing");
    Gui::Label(right, "label takes nothing");
    Gui::SetEnabled(false);
    EXPECT_FALSE(Gui::Button(right, "disabled"));
    Gui::SetEnabled(true);
    EXPECT_TRUE(Gui::Button(right, "first"));
    EXPECT_FALSE(Gui::Button(right, "second: the click is used up"));
    // The left click flips true to false. The next toggle covers the same area but finds no click
    // left, so its value stays.
    EXPECT_FALSE(Gui::Toggle(left, true, "flips off"));
    EXPECT_FALSE(Gui::Toggle(left, false, "stays off"));
    EXPECT_EQ(Gui::PendingClicks(), 0u);
    // The record counts the box, the label and the disabled button too, so index 3 is the "first"
    // button and index 5 the toggle that flipped.
    EXPECT_TRUE(Gui::Drawn()[3].clicked);
    EXPECT_TRUE(Gui::Drawn()[5].clicked);

    // The right and bottom edges belong to the neighbour.
    Gui::InjectClick(Vector2(50.0f, 5.0f));
    EXPECT_FALSE(Gui::Button(left, "left"));
    EXPECT_TRUE(Gui::Button(right, "right"));
}

TEST_F(EngineGuiTest, ThePassDrawsLiveDrawersInOrderAndEndsCleanly) {
    std::vector<std::string> order;
    MakeDrawer("A", [&] {
        order.push_back("A");
        Gui::Label(Rect(), "a");
    });
    MakeDrawer("Thrower", [&] {
        order.push_back("Thrower");
        Gui::SetEnabled(false);
        // Throws with the GUI still disabled, so the test sees both that the pass goes on to the
        // next drawer and that the flag does not leak into it.
        throw std::runtime_error("drawing failed");
    });
    Ref<GuiTestDrawer> disabled = MakeDrawer("Disabled", [&] { order.push_back("Disabled"); });
    disabled->SetEnabled(false);
    bool pressed = false;
    MakeDrawer("B", [&] {
        order.push_back("B");
        pressed = Gui::Button(Rect(0.0f, 0.0f, 10.0f, 10.0f), "b");
    });
    // The disabled drawer is not counted.
    EXPECT_EQ(Gui::DrawerCount(), 3u);

    Gui::InjectClick(Vector2(5.0f, 5.0f));
    // Lies in no control, so it would wait forever if the pass did not drop unused clicks at its
    // end.
    Gui::InjectClick(Vector2(500.0f, 500.0f));
    Application::Step(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "Thrower", "B"}));
    ASSERT_EQ(Application::Errors().size(), 1u);
    EXPECT_EQ(Application::Errors()[0].step, "GuiStep");
    EXPECT_EQ(Application::Errors()[0].message, "drawing failed");
    // The thrower left the GUI disabled; B still drew enabled and took its click.
    EXPECT_TRUE(pressed);
    // A's label and B's button; the thrower fails before drawing anything.
    ASSERT_EQ(Gui::Drawn().size(), 2u);
    EXPECT_TRUE(Gui::Drawn()[1].enabled);
    // After the pass: enabled again, the unused clicks gone, the record kept for reading.
    EXPECT_TRUE(Gui::enabled());
    EXPECT_EQ(Gui::PendingClicks(), 0u);
    EXPECT_FALSE(Gui::IsInPass());

    // Each pass starts with an empty record; a click of an earlier pass is gone.
    order.clear();
    Application::Step(0.1);
    EXPECT_FALSE(pressed);
    // Still 2 and not 4: the record was emptied before the second pass.
    EXPECT_EQ(Gui::Drawn().size(), 2u);

    disabled->SetEnabled(true);
    // Enabled and destroyed between two passes, the drawer must leave no entry behind for the next
    // one to call.
    Object::DestroyImmediate(disabled->sceneObject());
    order.clear();
    Application::Step(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "Thrower", "B"}));
}

Routine RecordEndOfFrames() {
    // Waits first and records afterwards, so each end of frame adds one entry and starting the
    // routine adds none. The loop never finishes by itself.
    for (;;) {
        co_yield WaitForEndOfFrame();
        EngineTesting::Record("R", "EndOfFrame");
    }
}

TEST_F(EngineGuiTest, ThePassRunsAfterTheAfterFramePassAndBeforeEndOfFrameRoutines) {
    Ref<EngineTesting::Recorder> recorder = MakeRecorder("R");
    recorder->StartRoutine(RecordEndOfFrames());
    MakeDrawer("Drawer", [] {
        EXPECT_TRUE(Gui::IsInPass());
        EngineTesting::Record("G", "Gui");
    });
    // This frame only gets the recorder and the routine going; its entries are thrown away, so the
    // log compared below holds one settled frame.
    Application::Step(0.1);
    EngineTesting::Log().clear();
    Application::Step(0.1);
    // A copy, so that removing the physics entries, whose place is not under test here, leaves the
    // shared log alone.
    std::vector<std::string> log = EngineTesting::Log();
    std::erase(log, "R:Physics");
    EXPECT_EQ(log, (std::vector<std::string>{"R:Frame", "R:AfterFrame", "G:Gui", "R:EndOfFrame"}));
}

TEST_F(EngineGuiTest, ContentSizeIsTheMeasuredTextPlusThePadding) {
    GuiStyle style("measured");
    style.fontSize = 20;
    const Vector2 bare = style.CalcSize("Hello");
    const UI::SizedFace face = UI::FontAsset::Default()->Sized(20.0f);
    EXPECT_NEAR(bare.y, face.lineHeight(), 1e-4f);
    EXPECT_GT(bare.x, 0.0f);

    const Vector2 twoLines = style.CalcSize("Hello\nHi");
    // The width is that of the widest line, "Hello"; the height grows by one line height per line.
    EXPECT_FLOAT_EQ(twoLines.x, bare.x);
    EXPECT_NEAR(twoLines.y, 2.0f * face.lineHeight(), 1e-4f);

    // Left 3, right 5, top 7, bottom 11: the width grows by 3 + 5 = 8 and the height by 7 + 11 =
    // 18.
    style.padding = UI::RectOffset(3, 5, 7, 11);
    const Vector2 padded = style.CalcSize("Hello");
    EXPECT_FLOAT_EQ(padded.x, bare.x + 8.0f);
    EXPECT_FLOAT_EQ(padded.y, bare.y + 18.0f);
    // Empty content measures as the padding alone, without even one line's height.
    EXPECT_EQ(style.CalcSize(GuiContent::none()), Vector2(8.0f, 18.0f));

    // Bigger type, wider text; size 0 is the default size.
    GuiStyle defaultSize;
    GuiStyle explicitDefault;
    explicitDefault.fontSize = GuiStyle::kDefaultFontSize;
    EXPECT_EQ(defaultSize.CalcSize("Hello"), explicitDefault.CalcSize("Hello"));
    // The default size is therefore smaller than the 20 used for the bare text.
    EXPECT_LT(defaultSize.CalcSize("Hello").x, bare.x);
}

TEST_F(EngineGuiTest, AResetDropsRecordClicksAndSkin) {
    Gui::skin().label.fontSize = 99;
    // A label takes no clicks, so this one is still waiting when the reset comes.
    Gui::InjectClick(Vector2());
    Gui::Label(Rect(), "x");
    Gui::SetEnabled(false);
    Application::Reset();
    EXPECT_EQ(Gui::skin().label.fontSize, 0);
    EXPECT_EQ(Gui::PendingClicks(), 0u);
    EXPECT_TRUE(Gui::Drawn().empty());
    EXPECT_TRUE(Gui::enabled());
}

} // namespace
