#pragma once
// Immediate-mode debug messages, drawn from the GUI pass (Engine::Gui): a message over the whole
// screen, and a text above a point of the world. Both draw a box in a copy of the skin's box
// style with white text.

#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace Kestrune {

/// Immediate-mode debug messages (static; see the top of this header).
class GuiHelper {
public:
    GuiHelper() = delete;

    /// (0, 0, screen width, screen height) in pixels, taken once at first use.
    static const Engine::Rect& screenRect();

    /// A box over screenRect with the text centred both ways at the font size.
    static void RenderGuiFullscreenMessage(const std::string& message, int fontSize = 36);
    /// A box of the text's size whose bottom edge sits on the world position as the main camera
    /// sees it, centred on it horizontally, the text at its upper left. Nothing without a main
    /// camera (there is no point to put it at).
    static void RenderGuiMessageAboveObject(const std::string& text, const Engine::Vector3& worldPosition);
};

} // namespace Kestrune
