#pragma once
// A row: each element at the cursor's x and y, as wide as its alignment allows of its measured
// width, or, without alignment, as wide as the rest of the row (or its measured width when that is
// wider); the cursor moves right by that width.

#include <memory>

#include "ui/widgets/gui/BaseGuiElementGroup.h"

namespace Kestrune::Gui {

/// A row of elements (see the top of this header).
class GuiElementHorizontalGroup : public BaseGuiElementGroup {
public:
    explicit GuiElementHorizontalGroup(Engine::Action<> onElementsChanged = {}) : BaseGuiElementGroup(std::move(onElementsChanged)) {}
    GuiElementHorizontalGroup(GuiFormat format, Engine::Action<> onElementsChanged)
        : BaseGuiElementGroup(std::move(format), std::move(onElementsChanged)) {}

    /// A new row without a callback, added to `group`.
    static std::shared_ptr<GuiElementHorizontalGroup> Create(IGuiElementGroup& group);
    static std::shared_ptr<GuiElementHorizontalGroup> Create(IGuiElementGroup& group, GuiFormat format);

protected:
    Engine::Rect UpdatePositioning(IGuiPositioning& positioning, IGuiElement& element) override;
};

} // namespace Kestrune::Gui
