#pragma once
// A column: each element at the cursor's x and y, as wide as the rest of the column (or its
// measured width when that is wider) and as high as measured; the cursor moves down by that height.

#include <memory>

#include "ui/widgets/gui/BaseGuiElementGroup.h"

namespace Kestrune::Gui {

/// A column of elements (see the top of this header).
class GuiElementVerticalGroup : public BaseGuiElementGroup {
public:
    explicit GuiElementVerticalGroup(Engine::Action<> onElementsChanged = {}) : BaseGuiElementGroup(std::move(onElementsChanged)) {}
    GuiElementVerticalGroup(GuiFormat format, Engine::Action<> onElementsChanged)
        : BaseGuiElementGroup(std::move(format), std::move(onElementsChanged)) {}

    /// A new column without a callback, added to `group`.
    static std::shared_ptr<GuiElementVerticalGroup> Create(IGuiElementGroup& group);
    static std::shared_ptr<GuiElementVerticalGroup> Create(IGuiElementGroup& group, GuiFormat format);

protected:
    Engine::Rect UpdatePositioning(IGuiPositioning& positioning, IGuiElement& element) override;
};

} // namespace Kestrune::Gui
