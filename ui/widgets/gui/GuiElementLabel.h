#pragma once
// A text or image, drawn with the skin's label style unless the format has a style.

#include <memory>

#include "ui/widgets/gui/BaseGuiElement.h"

namespace Kestrune::Gui {

class IGuiElementGroup;

/// A label (see the top of this header).
class GuiElementLabel : public BaseGuiElement {
public:
    explicit GuiElementLabel(GuiFormat format) : BaseGuiElement(std::move(format)) {}

    /// A new label, added to `group`.
    static std::shared_ptr<GuiElementLabel> Create(IGuiElementGroup& group, GuiFormat format);

    const Engine::GuiStyle* defaultStyle() const override;

protected:
    bool RenderElement(const Engine::Rect& rect) override;
};

} // namespace Kestrune::Gui
