#include "ui/widgets/gui/BaseGuiElementGroup.h"

#include <algorithm>

#include "engine/gui/Gui.h"
#include "ui/widgets/gui/GuiPositioning.h"

namespace Kestrune::Gui {

namespace {

Engine::Rect Union(const Engine::Rect& a, const Engine::Rect& b) {
    return Engine::Rect::MinMaxRect(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()), std::max(a.xMax(), b.xMax()),
                                    std::max(a.yMax(), b.yMax()));
}

} // namespace

BaseGuiElementGroup::BaseGuiElementGroup(GuiFormat formatValue, Engine::Action<> onElementsChangedHandler)
    : BaseGuiElement(std::move(formatValue)) {
    if (onElementsChangedHandler) onElementsChanged.Add(std::move(onElementsChangedHandler));
}

BaseGuiElementGroup::BaseGuiElementGroup(Engine::Action<> onElementsChangedHandler)
    : BaseGuiElementGroup(GuiFormat::blank(), std::move(onElementsChangedHandler)) {}

Engine::Rect BaseGuiElementGroup::CalculateBounds(IGuiPositioning& positioning) {
    const Engine::Vector2 topLeft = format.padding.topLeft();
    const Engine::Vector2 bottomRight = format.padding.bottomRight();
    const Engine::Rect area = positioning.position();
    GuiPositioning inner(area.position(), area.size() - bottomRight);
    inner.Move(topLeft);
    elementBounds.assign(elements.size(), Engine::Rect());
    bounds = Engine::Rect(area.position(), topLeft);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Engine::Rect placed = UpdatePositioning(inner, *elements[i]);
        bounds = Union(bounds, placed);
        elementBounds[i] = placed;
    }
    bounds.SetSize(bounds.size() + bottomRight);
    lastArea_ = area;
    measured_ = true;
    layoutStale_ = false;
    return bounds;
}

void BaseGuiElementGroup::AddElement(std::shared_ptr<IGuiElement> element) {
    elements.push_back(std::move(element));
    layoutStale_ = true;
}

void BaseGuiElementGroup::Reset() {
    elements.clear();
    layoutStale_ = true;
}

void BaseGuiElementGroup::Dispose() {
    onElementsChanged.Clear();
    for (const std::shared_ptr<IGuiElement>& element : elements)
        if (auto* disposable = dynamic_cast<BaseGuiElement*>(element.get())) disposable->Dispose();
    Reset();
}

bool BaseGuiElementGroup::RenderElement(const Engine::Rect& rect) {
    if (elements.empty()) return false;
    if (layoutStale_ || elementBounds.size() != elements.size()) {
        GuiPositioning area(measured_ ? lastArea_ : rect);
        CalculateBounds(area);
    }
    if (format.style) Engine::Gui::Box(bounds, format.content, *format.style);
    bool changed = false;
    // A callback may add elements; those are measured and drawn from the next render.
    const std::vector<std::shared_ptr<IGuiElement>> drawing = elements;
    const std::vector<Engine::Rect> placed = elementBounds;
    for (std::size_t i = 0; i < drawing.size(); ++i)
        if (drawing[i]->Render(placed[i])) changed = true;
    if (changed) onElementsChanged.Raise();
    return changed;
}

} // namespace Kestrune::Gui
