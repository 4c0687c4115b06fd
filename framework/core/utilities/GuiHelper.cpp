/*
 * Draws text boxes with a white-text style derived from the skin's box, either over the cached
 * screen rectangle or at a world point projected through the main camera.
 */
#include "framework/core/utilities/GuiHelper.h"

#include "engine/gui/Gui.h"
#include "engine/platform/Screen.h"
#include "engine/world/camera/Camera.h"

namespace Kestrune {

namespace {

Engine::GuiStyle MessageStyle(Engine::UI::TextAnchor alignment) {
    Engine::GuiStyle style = Engine::Gui::skin().box;
    style.alignment = alignment;
    style.textColour = Engine::Colour::white();
    return style;
}

} // namespace

const Engine::Rect& GuiHelper::screenRect() {
    // Later changes of the screen size do not reach this rectangle.
    static const Engine::Rect rect(0.0f, 0.0f, static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()));
    return rect;
}

void GuiHelper::RenderGuiFullscreenMessage(const std::string& message, int fontSize) {
    Engine::GuiStyle style = MessageStyle(Engine::UI::TextAnchor::MiddleCenter);
    style.fontSize = fontSize;
    Engine::Gui::Box(screenRect(), Engine::GuiContent(message), style);
}

void GuiHelper::RenderGuiMessageAboveObject(const std::string& text, const Engine::Vector3& worldPosition) {
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::main();
    if (!camera) return;
    const Engine::GuiStyle style = MessageStyle(Engine::UI::TextAnchor::UpperLeft);
    const Engine::GuiContent content(text);
    // Measured with the same style that draws the box, so the text fits it.
    const Engine::Vector2 size = style.CalcSize(content);
    const Engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    const float screenHeight = static_cast<float>(Engine::Screen::height());
    // Screen points count y upwards, the GUI downwards. On a screen 1080 high, a point at (500,
    // 700) with a 100 x 20 text gives left 450 and top 360, so the bottom edge is at 380 = 1080 -
    // 700.
    Engine::Gui::Box(Engine::Rect(screen.x - size.x / 2.0f, screenHeight - screen.y - size.y, size.x, size.y), content, style);
}

} // namespace Kestrune
