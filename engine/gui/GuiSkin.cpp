/*
 * Builds the default skin: four styles, each with its own name, alignment and padding.
 */
#include "engine/gui/GuiSkin.h"

namespace Engine {

namespace {

GuiStyle MakeStyle(const char* name, UI::TextAnchor alignment, UI::RectOffset padding) {
    // Only alignment and padding are set; the style's other members keep what its constructor gave
    // them.
    GuiStyle style(name);
    style.alignment = alignment;
    style.padding = padding;
    return style;
}

} // namespace

// A toggle's left padding leaves room for its check mark.
GuiSkin::GuiSkin()
    : box(MakeStyle("box", UI::TextAnchor::UpperCenter, UI::RectOffset(4, 4, 4, 4))),
      button(MakeStyle("button", UI::TextAnchor::MiddleCenter, UI::RectOffset(6, 6, 3, 3))),
      label(MakeStyle("label", UI::TextAnchor::UpperLeft, UI::RectOffset(2, 2, 3, 3))),
      toggle(MakeStyle("toggle", UI::TextAnchor::UpperLeft, UI::RectOffset(16, 0, 3, 3))) {}

} // namespace Engine
