#include "ui/widgets/gui/BaseGuiElement.h"

#include "engine/gui/Gui.h"
#include "ui/widgets/gui/IGuiPositioning.h"

namespace Kestrune::Gui {

BaseGuiElement::BaseGuiElement(GuiFormat formatValue) : format(std::move(formatValue)) {}

const Engine::GuiStyle* BaseGuiElement::style() const { return format.style ? &*format.style : defaultStyle(); }

const Engine::GuiStyle& BaseGuiElement::StyleOrPlain() const {
    static const Engine::GuiStyle plain;
    const Engine::GuiStyle* chosen = style();
    return chosen != nullptr ? *chosen : plain;
}

Engine::Rect BaseGuiElement::CalculateBounds(IGuiPositioning& positioning) {
    const Engine::Vector2 content = StyleOrPlain().CalcSize(label());
    const Engine::Rect position = positioning.position();
    return Engine::Rect(position.position(), format.CalculatePaddedSize(content.x, content.y));
}

bool BaseGuiElement::Render(const Engine::Rect& rect) {
    struct Restore {
        bool saved;
        ~Restore() { Engine::Gui::SetEnabled(saved); }
    } restore{Engine::Gui::enabled()};
    Engine::Gui::SetEnabled(restore.saved && enabled_);
    return RenderElement(rect);
}

} // namespace Kestrune::Gui
