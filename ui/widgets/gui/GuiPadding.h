#pragma once
// Space around an immediate-mode element, in pixels.

#include "engine/math/Vector2.h"

namespace Kestrune::Gui {

/// Space around an element (see the top of this header).
struct GuiPadding {
    constexpr GuiPadding() = default;
    constexpr GuiPadding(float topValue, float leftValue, float bottomValue, float rightValue)
        : top(topValue), left(leftValue), bottom(bottomValue), right(rightValue) {}

    float top = 0.0f;
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;

    /// All 0.
    static constexpr GuiPadding zero() { return {}; }

    /// (left, top).
    Engine::Vector2 topLeft() const { return {left, top}; }
    /// (right, bottom).
    Engine::Vector2 bottomRight() const { return {right, bottom}; }
    /// (left + right, top + bottom).
    Engine::Vector2 size() const { return {left + right, top + bottom}; }
    /// (x + left + right, y + top + bottom).
    Engine::Vector2 CalculatePaddedSize(float x, float y) const { return {x + left + right, y + top + bottom}; }

    friend bool operator==(const GuiPadding&, const GuiPadding&) = default;
};

} // namespace Kestrune::Gui
