#include "ui/widgets/gui/GuiElementToggle.h"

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

std::shared_ptr<GuiElementToggle> GuiElementToggle::Create(IGuiElementGroup& group, GuiFormat format, bool initialValue,
                                                           Engine::Action<bool> onValueChanged) {
    return AddTo(group, std::make_shared<GuiElementToggle>(std::move(format), initialValue, std::move(onValueChanged)));
}

const Engine::GuiStyle* GuiElementToggle::defaultStyle() const { return &Engine::Gui::skin().toggle; }

bool GuiElementToggle::RenderElement(const Engine::Rect& rect) {
    SetValue(Engine::Gui::Toggle(rect, value(), label(), StyleOrPlain()));
    // Reported once: left set, every later render would report the same change again.
    const bool changed = valueHasChanged;
    valueHasChanged = false;
    return changed;
}

} // namespace Kestrune::Gui
