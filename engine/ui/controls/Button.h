#pragma once
// A pressable button: a click (or submit while selected) invokes `onClick` while the button is
// active and interactable. `onClick` is a PersistentEvent, so scene files bind it to methods by name;
// a bound call that does not resolve fails the file's load naming the button's object, the event,
// the target object and the method. A submit shows the pressed state for the fade duration.

#include "engine/object/PersistentEvent.h"
#include "engine/scene/ISerialisationCallbackReceiver.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine::UI {

/// A pressable button (see the top of this header).
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ISerialisationCallbackReceiver {
    ENGINE_COMPONENT(Button, Selectable)
    static void Reflect(::Engine::TypeBuilder<Button>& builder);

public:
    /// The click event. Its calls are resolved by the button once the file is read, so the error
    /// can name the button's object.
    class ButtonClickedEvent : public PersistentEvent {
        ENGINE_REFLECTED(ButtonClickedEvent, PersistentEvent)

    public:
        void OnAfterDeserialise() override {}
    };

    Button() = default;

    ButtonClickedEvent& onClick() { return m_OnClick; }
    /// Invokes `onClick` when active and interactable.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    void OnBeforeSerialise() override {}
    void OnAfterDeserialise() override;

protected:
    void FrameStep() override;

private:
    ButtonClickedEvent m_OnClick;
    /// Unscaled seconds left of a submit's pressed state (negative: none).
    float submitPressLeft_ = -1.0f;
};

} // namespace Engine::UI
