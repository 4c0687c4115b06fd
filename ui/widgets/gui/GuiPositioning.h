#pragma once
// The layout cursor: the free rectangle, consumed from the left or the top by each placed element,
// and an indentation level that shifts the left edge by 10 pixels per level. Changing the level
// shifts by the difference to the old level, so going back to a lower level moves the edge back.

#include <cstdint>

#include "ui/widgets/gui/IGuiPositioning.h"

namespace Kestrune::Gui {

/// A layout cursor (see the top of this header).
class GuiPositioning : public IGuiPositioning {
public:
    /// Pixels per indentation level.
    static constexpr float kIndentWidth = 10.0f;

    explicit GuiPositioning(const Engine::Rect& rectangle);
    GuiPositioning(const Engine::Vector2& position, const Engine::Vector2& size);
    GuiPositioning(float x, float y, float width, float height);
    /// At the other cursor's current position.
    explicit GuiPositioning(const IGuiPositioning& other);

    Engine::Rect position() const override { return position_; }
    void MoveHorizontal(float delta) override;
    void MoveVertical(float delta) override;
    void Move(const Engine::Vector2& delta) override;
    void Move(float deltaX, float deltaY) override;

    std::int32_t indentLevel() const { return internalIndentLevel; }
    /// Shifts the left edge by 10 x (new level - old level); nothing when the level is the same.
    void SetIndentLevel(std::int32_t value);
    /// Back to the initial position, level 0.
    void Reset();

    Engine::Rect initialPosition;
    std::int32_t internalIndentLevel = 0;

private:
    Engine::Rect position_;
};

} // namespace Kestrune::Gui
