#pragma once
// Size limits of an immediate-mode element: a minimum and a maximum per axis, 0 meaning no limit.

#include "engine/math/Vector2.h"

namespace Kestrune::Gui {

/// Size limits of an element (see the top of this header).
struct GuiAlignment {
    Engine::Vector2 minSize;
    Engine::Vector2 maxSize;

    /// Exactly `width` wide, any height.
    static GuiAlignment FixedWidth(float width);
    /// Exactly `height` high, any width.
    static GuiAlignment FixedHeight(float height);
    /// `size` by `size`.
    static GuiAlignment FixedSize(float size);
    static GuiAlignment FixedSize(float horizontal, float vertical);
    static GuiAlignment FixedSize(const Engine::Vector2& size);

    /// At least minSize.x when that is positive, then at most maxSize.x when that is positive.
    float CalculateWidth(float width) const;
    /// The same with the y values.
    float CalculateHeight(float height) const;
};

} // namespace Kestrune::Gui
