/*
 * Checks two GUI helpers that draw a text box, one over the whole screen and one above a point in
 * the world. The GUI keeps a list of drawn controls, and the tests read position, text and style
 * back from it. The second helper projects its point through the main camera and turns the result
 * from bottom-up screen coordinates into top-down GUI coordinates.
 */
#include <gtest/gtest.h>

#include "engine/gui/Gui.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/world/camera/Camera.h"
#include "framework/core/utilities/GuiHelper.h"
#include "support/TestEngine.h"

namespace {

using Engine::Gui;
using Engine::Rect;
using Engine::UI::TextAnchor;
using Kestrune::GuiHelper;

class GuiHelperTest : public ::testing::Test {
protected:
    Engine::TestEngine engine_;
};

TEST_F(GuiHelperTest, AFullscreenMessageIsACentredWhiteBoxOverTheScreen) {
    EXPECT_EQ(GuiHelper::screenRect(),
              Rect(0.0f, 0.0f, static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())));
    // The first row leaves the font size out of the call and so pins the default of 36; the second
    // passes its own.
    const struct {
        int fontSize;
        bool defaulted;
    } rows[] = {{36, true}, {20, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fontSize);
        // Empties the list of drawn controls, so that each pass finds exactly its own box.
        Gui::Reset();
        if (row.defaulted) GuiHelper::RenderGuiFullscreenMessage("Paused");
        else GuiHelper::RenderGuiFullscreenMessage("Paused", row.fontSize);
        ASSERT_EQ(Gui::Drawn().size(), 1u);
        const Engine::GuiDrawn& box = Gui::Drawn()[0];
        EXPECT_EQ(box.control, Engine::GuiControl::Box);
        EXPECT_EQ(box.position, GuiHelper::screenRect());
        EXPECT_EQ(box.content.text, "Paused");
        EXPECT_EQ(box.style.name, "box");
        EXPECT_EQ(box.style.fontSize, row.fontSize);
        EXPECT_EQ(box.style.alignment, TextAnchor::MiddleCenter);
        EXPECT_TRUE(box.style.textColour.Equals(Engine::Colour::white()));
    }
    // The skin's own style is left as it was.
    EXPECT_EQ(Gui::skin().box.fontSize, 0);
    EXPECT_EQ(Gui::skin().box.alignment, TextAnchor::UpperCenter);
}

TEST_F(GuiHelperTest, AMessageAboveAnObjectSitsOnItsScreenPointCentredAcross) {
    // No main camera exists yet, so the point cannot be projected and nothing may be drawn.
    GuiHelper::RenderGuiMessageAboveObject("Gate 3", Engine::Vector3(0.0f, 0.0f, 10.0f));
    EXPECT_TRUE(Gui::Drawn().empty());

    const Engine::Ref<Engine::SceneObject> eye = Engine::SceneObject::Create("Main Camera");
    // The tag is what makes this camera count as the main one for the second call.
    eye->SetTag(Engine::Camera::kMainCameraTag);
    const Engine::Ref<Engine::Camera> camera = eye->AddComponent<Engine::Camera>();
    const Engine::Vector3 world(2.0f, 1.0f, 10.0f);
    GuiHelper::RenderGuiMessageAboveObject("Gate 3", world);

    ASSERT_EQ(Gui::Drawn().size(), 1u);
    const Engine::GuiDrawn& box = Gui::Drawn()[0];
    const Engine::Vector2 size = Gui::skin().box.CalcSize("Gate 3");
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    // Screen points count from the bottom, the GUI from the top.
    const float bottom = static_cast<float>(Engine::Screen::height()) - screen.y;
    EXPECT_FLOAT_EQ(box.position.center().x, screen.x);
    // The point marks the middle of the bottom edge, so the box extends upwards from it by the
    // height of the text.
    EXPECT_FLOAT_EQ(box.position.yMax(), bottom);
    EXPECT_FLOAT_EQ(box.position.width(), size.x);
    EXPECT_FLOAT_EQ(box.position.height(), size.y);
    // The point is right of and above the view's centre. A mirrored axis would put the box in the
    // wrong half and fail here.
    EXPECT_GT(screen.x, static_cast<float>(Engine::Screen::width()) / 2.0f);
    EXPECT_LT(bottom, static_cast<float>(Engine::Screen::height()) / 2.0f);
    EXPECT_EQ(box.content.text, "Gate 3");
    EXPECT_EQ(box.style.alignment, TextAnchor::UpperLeft);
    EXPECT_TRUE(box.style.textColour.Equals(Engine::Colour::white()));
}

} // namespace
