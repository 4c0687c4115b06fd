#pragma once
// A toggle, drawn with the skin's toggle style unless the format has a style. Its render reports
// a change of its value once (true), then clears the flag.

#include <memory>

#include "ui/widgets/gui/BaseGuiElementValue.h"

namespace Kestrune::Gui {

class IGuiElementGroup;

/// A toggle (see the top of this header).
class GuiElementToggle : public BaseGuiElementValue<bool> {
public:
    using BaseGuiElementValue<bool>::BaseGuiElementValue;

    /// A new toggle, added to `group`.
    static std::shared_ptr<GuiElementToggle> Create(IGuiElementGroup& group, GuiFormat format, bool initialValue,
                                                    Engine::Action<bool> onValueChanged);

    const Engine::GuiStyle* defaultStyle() const override;

protected:
    bool RenderElement(const Engine::Rect& rect) override;
};

} // namespace Kestrune::Gui
