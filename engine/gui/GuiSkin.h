#pragma once
// The styles of the immediate-mode controls. The default skin's styles are named after their
// controls ("box", "button", "label", "toggle"); Gui::skin() is the skin the controls draw with
// when they are given no style.

#include "engine/gui/GuiStyle.h"

namespace Engine {

/// The styles of the controls (see the top of this header).
class GuiSkin {
public:
    /// The default skin.
    GuiSkin();

    GuiStyle box;
    GuiStyle button;
    GuiStyle label;
    GuiStyle toggle;
};

} // namespace Engine
