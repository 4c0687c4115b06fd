#pragma once
// A button, drawn with the skin's button style unless the format has a style; a press raises
// onPressed.

#include <memory>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "ui/widgets/gui/BaseGuiElement.h"

namespace Kestrune::Gui {

class IGuiElementGroup;

/// A button (see the top of this header).
class GuiElementButton : public BaseGuiElement {
public:
    explicit GuiElementButton(GuiFormat format, Engine::Action<> onPressedHandler = {});

    /// A new button, added to `group`.
    static std::shared_ptr<GuiElementButton> Create(IGuiElementGroup& group, GuiFormat format, Engine::Action<> onPressed);

    const Engine::GuiStyle* defaultStyle() const override;
    void Dispose() override { onPressed.Clear(); }

    Engine::Event<> onPressed;

protected:
    bool RenderElement(const Engine::Rect& rect) override;
};

} // namespace Kestrune::Gui
