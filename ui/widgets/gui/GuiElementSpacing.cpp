#include "ui/widgets/gui/GuiElementSpacing.h"

#include "engine/gui/Gui.h"
#include "ui/widgets/gui/IGuiElementGroup.h"
#include "ui/widgets/gui/IGuiPositioning.h"

namespace Kestrune::Gui {

namespace {

template <typename T>
std::shared_ptr<T> AddTo(IGuiElementGroup& group, std::shared_ptr<T> element) {
    group.AddElement(element);
    return element;
}

} // namespace

GuiElementSpacing::GuiElementSpacing(const Engine::Vector2& spacingValue)
    : BaseGuiElement(GuiFormat(Engine::GuiContent::none(), std::nullopt, GuiPadding::zero(), GuiAlignment::FixedSize(spacingValue))),
      spacing(spacingValue) {}

std::shared_ptr<GuiElementSpacing> GuiElementSpacing::Create(IGuiElementGroup& group, float value) {
    return Create(group, Engine::Vector2(value, value));
}

std::shared_ptr<GuiElementSpacing> GuiElementSpacing::Create(IGuiElementGroup& group, float horizontal, float vertical) {
    return Create(group, Engine::Vector2(horizontal, vertical));
}

std::shared_ptr<GuiElementSpacing> GuiElementSpacing::Create(IGuiElementGroup& group, const Engine::Vector2& value) {
    return AddTo(group, std::make_shared<GuiElementSpacing>(value));
}

std::shared_ptr<GuiElementSpacing> GuiElementSpacing::CreateDefault(IGuiElementGroup& group) {
    return Create(group, defaultHorizontal, defaultVertical);
}

Engine::Rect GuiElementSpacing::CalculateBounds(IGuiPositioning& positioning) {
    return Engine::Rect(positioning.position().position(), spacing);
}

bool GuiElementSpacing::RenderElement(const Engine::Rect&) { return false; }

} // namespace Kestrune::Gui
