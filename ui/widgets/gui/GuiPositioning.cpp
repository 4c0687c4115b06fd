#include "ui/widgets/gui/GuiPositioning.h"

namespace Kestrune::Gui {

GuiPositioning::GuiPositioning(const Engine::Rect& rectangle) : initialPosition(rectangle), position_(rectangle) {}
GuiPositioning::GuiPositioning(const Engine::Vector2& position, const Engine::Vector2& size)
    : GuiPositioning(Engine::Rect(position, size)) {}
GuiPositioning::GuiPositioning(float x, float y, float width, float height) : GuiPositioning(Engine::Rect(x, y, width, height)) {}
GuiPositioning::GuiPositioning(const IGuiPositioning& other) : GuiPositioning(other.position()) {}

void GuiPositioning::MoveHorizontal(float delta) {
    position_.SetX(position_.x() + delta);
    position_.SetWidth(position_.width() - delta);
}

void GuiPositioning::MoveVertical(float delta) {
    position_.SetY(position_.y() + delta);
    position_.SetHeight(position_.height() - delta);
}

void GuiPositioning::Move(const Engine::Vector2& delta) { Move(delta.x, delta.y); }

void GuiPositioning::Move(float deltaX, float deltaY) {
    MoveHorizontal(deltaX);
    MoveVertical(deltaY);
}

void GuiPositioning::SetIndentLevel(std::int32_t value) {
    if (value == internalIndentLevel) return;
    MoveHorizontal(kIndentWidth * static_cast<float>(value - internalIndentLevel));
    internalIndentLevel = value;
}

void GuiPositioning::Reset() {
    position_ = initialPosition;
    internalIndentLevel = 0;
}

} // namespace Kestrune::Gui
