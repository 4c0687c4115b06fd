#include "ui/widgets/gui/GuiElementHorizontalGroup.h"

#include <algorithm>

#include "ui/widgets/gui/IGuiPositioning.h"

namespace Kestrune::Gui {

std::shared_ptr<GuiElementHorizontalGroup> GuiElementHorizontalGroup::Create(IGuiElementGroup& group) {
    auto created = std::make_shared<GuiElementHorizontalGroup>();
    group.AddElement(created);
    return created;
}

std::shared_ptr<GuiElementHorizontalGroup> GuiElementHorizontalGroup::Create(IGuiElementGroup& group, GuiFormat format) {
    auto created = std::make_shared<GuiElementHorizontalGroup>(std::move(format), Engine::Action<>());
    group.AddElement(created);
    return created;
}

Engine::Rect GuiElementHorizontalGroup::UpdatePositioning(IGuiPositioning& positioning, IGuiElement& element) {
    const Engine::Rect free = positioning.position();
    const Engine::Rect measured = element.CalculateBounds(positioning);
    const std::optional<GuiAlignment> limits = element.alignment();
    const float width = limits ? limits->CalculateWidth(measured.width()) : std::max(free.width(), measured.width());
    positioning.MoveHorizontal(width);
    return Engine::Rect(free.x(), free.y(), width, measured.height());
}

} // namespace Kestrune::Gui
