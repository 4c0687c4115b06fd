#include "ui/widgets/gui/GuiElementLabel.h"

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

std::shared_ptr<GuiElementLabel> GuiElementLabel::Create(IGuiElementGroup& group, GuiFormat format) {
    return AddTo(group, std::make_shared<GuiElementLabel>(std::move(format)));
}

const Engine::GuiStyle* GuiElementLabel::defaultStyle() const { return &Engine::Gui::skin().label; }

bool GuiElementLabel::RenderElement(const Engine::Rect& rect) {
    Engine::Gui::Label(rect, label(), StyleOrPlain());
    return false;
}

} // namespace Kestrune::Gui
