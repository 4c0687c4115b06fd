#include "ui/widgets/gui/GuiElementVerticalGroup.h"

#include <algorithm>

#include "ui/widgets/gui/IGuiPositioning.h"

namespace Kestrune::Gui {

std::shared_ptr<GuiElementVerticalGroup> GuiElementVerticalGroup::Create(IGuiElementGroup& group) {
    auto created = std::make_shared<GuiElementVerticalGroup>();
    group.AddElement(created);
    return created;
}

std::shared_ptr<GuiElementVerticalGroup> GuiElementVerticalGroup::Create(IGuiElementGroup& group, GuiFormat format) {
    auto created = std::make_shared<GuiElementVerticalGroup>(std::move(format), Engine::Action<>());
    group.AddElement(created);
    return created;
}

Engine::Rect GuiElementVerticalGroup::UpdatePositioning(IGuiPositioning& positioning, IGuiElement& element) {
    const Engine::Rect free = positioning.position();
    const Engine::Rect measured = element.CalculateBounds(positioning);
    const float width = std::max(free.width(), measured.width());
    positioning.MoveVertical(measured.height());
    return Engine::Rect(free.x(), free.y(), width, measured.height());
}

} // namespace Kestrune::Gui
