#pragma once
// An element that edits a value. Setting a different value stores it and sets the changed flag
// before the listeners hear of it, so a listener that reads the element sees the new value.
// Setting the current value does nothing. Subclasses report the flag from their render and clear
// it there, so a change is reported once.

#include <utility>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "ui/widgets/gui/BaseGuiElement.h"

namespace Kestrune::Gui {

/// An element with a value (see the top of this header).
template <typename T>
class BaseGuiElementValue : public BaseGuiElement {
public:
    BaseGuiElementValue(GuiFormat format, T initialValue) : BaseGuiElement(std::move(format)), internalValue(std::move(initialValue)) {}
    BaseGuiElementValue(GuiFormat format, T initialValue, Engine::Action<T> onValueChangedHandler)
        : BaseGuiElementValue(std::move(format), std::move(initialValue)) {
        if (onValueChangedHandler) onValueChanged.Add(std::move(onValueChangedHandler));
    }

    const T& value() const { return internalValue; }

    void Dispose() override { onValueChanged.Clear(); }

    /// Raised with the new value after it was stored.
    Engine::Event<T> onValueChanged;

protected:
    /// Stores a different value, sets the changed flag, then tells the listeners.
    void SetValue(T newValue) {
        if (newValue == internalValue) return;
        internalValue = std::move(newValue);
        valueHasChanged = true;
        onValueChanged.Raise(internalValue);
    }

    T internalValue;
    bool valueHasChanged = false;
};

} // namespace Kestrune::Gui
