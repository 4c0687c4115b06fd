#pragma once
// An element that holds and lays out other elements.

#include <memory>

#include "ui/widgets/gui/IGuiElement.h"

namespace Kestrune::Gui {

/// An element of elements (see the top of this header).
class IGuiElementGroup : public virtual IGuiElement {
public:
    /// Appends an element; the group owns it from then on.
    virtual void AddElement(std::shared_ptr<IGuiElement> element) = 0;
};

} // namespace Kestrune::Gui
