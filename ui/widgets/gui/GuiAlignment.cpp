#include "ui/widgets/gui/GuiAlignment.h"

#include <algorithm>

namespace Kestrune::Gui {

namespace {

float Limit(float value, float minimum, float maximum) {
    if (minimum > 0.0f) value = std::max(value, minimum);
    if (maximum > 0.0f) value = std::min(value, maximum);
    return value;
}

} // namespace

GuiAlignment GuiAlignment::FixedWidth(float width) { return {{width, 0.0f}, {width, 0.0f}}; }
GuiAlignment GuiAlignment::FixedHeight(float height) { return {{0.0f, height}, {0.0f, height}}; }
GuiAlignment GuiAlignment::FixedSize(float size) { return FixedSize(size, size); }
GuiAlignment GuiAlignment::FixedSize(float horizontal, float vertical) {
    return {{horizontal, vertical}, {horizontal, vertical}};
}
GuiAlignment GuiAlignment::FixedSize(const Engine::Vector2& size) { return FixedSize(size.x, size.y); }

float GuiAlignment::CalculateWidth(float width) const { return Limit(width, minSize.x, maxSize.x); }
float GuiAlignment::CalculateHeight(float height) const { return Limit(height, minSize.y, maxSize.y); }

} // namespace Kestrune::Gui
