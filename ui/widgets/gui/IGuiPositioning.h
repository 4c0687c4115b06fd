#pragma once
// The cursor of an immediate-mode layout: the rectangle still free for the next element. A move
// shifts the near edges and keeps the far ones where they are.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Kestrune::Gui {

/// A layout cursor (see the top of this header).
class IGuiPositioning {
public:
    virtual ~IGuiPositioning() = default;
    /// The free rectangle.
    virtual Engine::Rect position() const = 0;
    /// x + delta, width - delta.
    virtual void MoveHorizontal(float delta) = 0;
    /// y + delta, height - delta.
    virtual void MoveVertical(float delta) = 0;
    virtual void Move(const Engine::Vector2& delta) = 0;
    virtual void Move(float deltaX, float deltaY) = 0;
};

} // namespace Kestrune::Gui
