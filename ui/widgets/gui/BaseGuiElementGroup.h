#pragma once
// Elements laid out one after another inside the group's padding, with an optional box behind
// them (drawn when the group's format has a style; groups have no default style).
//
// CalculateBounds places every element through UpdatePositioning on an inner cursor (the area
// minus the padding) and keeps their rectangles; rendering draws each element at its kept
// rectangle. Elements added or removed since the last calculation are measured again, at the area
// of that calculation (the rectangle passed in when there was none), before the group draws, so
// every element is drawn where the layout puts it. When an element changed a value, the group
// raises onElementsChanged and reports true.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/math/Rect.h"
#include "ui/widgets/gui/BaseGuiElement.h"
#include "ui/widgets/gui/IGuiElementGroup.h"

namespace Kestrune::Gui {

/// A group of elements (see the top of this header).
class BaseGuiElementGroup : public BaseGuiElement, public IGuiElementGroup {
public:
    BaseGuiElementGroup(GuiFormat format, Engine::Action<> onElementsChangedHandler);
    /// With the blank format.
    explicit BaseGuiElementGroup(Engine::Action<> onElementsChangedHandler);

    Engine::Rect CalculateBounds(IGuiPositioning& positioning) override;
    void AddElement(std::shared_ptr<IGuiElement> element) override;
    /// Empties the group.
    void Reset();
    /// Disposes the elements and empties the group.
    void Dispose() override;

    std::size_t numElements() const { return elements.size(); }

    Engine::Event<> onElementsChanged;
    /// In insertion order.
    std::vector<std::shared_ptr<IGuiElement>> elements;
    /// One per element, from the last bounds calculation.
    std::vector<Engine::Rect> elementBounds;
    Engine::Rect bounds;

protected:
    /// Places one element at the cursor, moves the cursor past it and returns its rectangle.
    virtual Engine::Rect UpdatePositioning(IGuiPositioning& positioning, IGuiElement& element) = 0;
    bool RenderElement(const Engine::Rect& rect) override;

private:
    /// The elements changed since the last calculation.
    bool layoutStale_ = true;
    bool measured_ = false;
    Engine::Rect lastArea_;
};

} // namespace Kestrune::Gui
