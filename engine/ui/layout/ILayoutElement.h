#pragma once
// What the layout system asks of a UI element: its minimum, preferred and flexible sizes per axis
// (-1 = no opinion), computed in the two input passes before any size is set, and the priority that
// decides which of several elements on one object is heard.

#include <cstdint>

namespace Engine::UI {

/// An element that reports sizes to the layout system.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    /// Compute the horizontal sizes (children first; called bottom-up).
    virtual void CalculateLayoutInputHorizontal() = 0;
    /// Compute the vertical sizes, after every width is set.
    virtual void CalculateLayoutInputVertical() = 0;

    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual std::int32_t layoutPriority() const = 0;
};

}  // namespace Engine::UI
