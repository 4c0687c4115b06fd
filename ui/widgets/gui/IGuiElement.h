#pragma once
// One element of the retained immediate-mode kit: measured against a layout cursor, then rendered
// in a rectangle each GUI pass.

#include <optional>

#include "engine/math/Rect.h"
#include "ui/widgets/gui/GuiAlignment.h"
#include "ui/widgets/gui/GuiPadding.h"

namespace Kestrune::Gui {

class IGuiPositioning;

/// An element of the kit (see the top of this header).
class IGuiElement {
public:
    virtual ~IGuiElement() = default;
    virtual bool enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    /// The rectangle the element takes at the cursor's position.
    virtual Engine::Rect CalculateBounds(IGuiPositioning& positioning) = 0;
    virtual GuiPadding padding() const = 0;
    /// Its size limits, when it has any.
    virtual std::optional<GuiAlignment> alignment() const = 0;
    /// Draws the element; true when it changed a value.
    virtual bool Render(const Engine::Rect& rect) = 0;
};

} // namespace Kestrune::Gui
