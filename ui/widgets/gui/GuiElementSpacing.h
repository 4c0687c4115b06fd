#pragma once
// Empty space of a fixed size between elements: nothing drawn, no padding, sized by its spacing.

#include <memory>

#include "engine/math/Vector2.h"
#include "ui/widgets/gui/BaseGuiElement.h"

namespace Kestrune::Gui {

class IGuiElementGroup;

/// Empty space (see the top of this header).
class GuiElementSpacing : public BaseGuiElement {
public:
    static constexpr float defaultHorizontal = 4.0f;
    static constexpr float defaultVertical = 4.0f;

    explicit GuiElementSpacing(const Engine::Vector2& spacing);

    /// New spacing, added to `group`: `spacing` by `spacing`.
    static std::shared_ptr<GuiElementSpacing> Create(IGuiElementGroup& group, float spacing);
    static std::shared_ptr<GuiElementSpacing> Create(IGuiElementGroup& group, float horizontal, float vertical);
    static std::shared_ptr<GuiElementSpacing> Create(IGuiElementGroup& group, const Engine::Vector2& spacing);
    /// 4 by 4.
    static std::shared_ptr<GuiElementSpacing> CreateDefault(IGuiElementGroup& group);

    /// The rectangle at the cursor's position of the spacing's size.
    Engine::Rect CalculateBounds(IGuiPositioning& positioning) override;

    Engine::Vector2 spacing;

protected:
    bool RenderElement(const Engine::Rect& rect) override;
};

} // namespace Kestrune::Gui
