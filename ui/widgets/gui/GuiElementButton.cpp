#include "ui/widgets/gui/GuiElementButton.h"

#include "engine/gui/Gui.h"
#include "ui/widgets/gui/IGuiElementGroup.h"

namespace Kestrune::Gui {

namespace {

template <typename T>
std::shared_ptr<T> AddTo(IGuiElementGroup& group, std::shared_ptr<T> element) {
    group.AddElement(element);
    return element;
}

} // namespace

GuiElementButton::GuiElementButton(GuiFormat format, Engine::Action<> onPressedHandler) : BaseGuiElement(std::move(format)) {
    if (onPressedHandler) onPressed.Add(std::move(onPressedHandler));
}

std::shared_ptr<GuiElementButton> GuiElementButton::Create(IGuiElementGroup& group, GuiFormat format, Engine::Action<> onPressed) {
    return AddTo(group, std::make_shared<GuiElementButton>(std::move(format), std::move(onPressed)));
}

const Engine::GuiStyle* GuiElementButton::defaultStyle() const { return &Engine::Gui::skin().button; }

bool GuiElementButton::RenderElement(const Engine::Rect& rect) {
    if (Engine::Gui::Button(rect, label(), StyleOrPlain())) onPressed.Raise();
    return false;
}

} // namespace Kestrune::Gui
