/*
 * A left click and a submit both end in Press, which checks the button's state before raising the
 * event. A submit has no pointer release to end its pressed look, so OnSubmit starts a countdown
 * that FrameStep runs down.
 */
#include "engine/ui/controls/Button.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/runtime/Time.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine::UI {

void Button::Reflect(TypeBuilder<Button>& builder) {
    builder.Field("m_OnClick", &Button::m_OnClick).Stored();
    builder.Method("Press", &Button::Press);
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    m_OnClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    // The click may have disabled or deactivated the button.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    DoStateTransition(SelectionState::Pressed, false);
    // With a fade duration of 0 the countdown is not negative yet, so FrameStep still ends the
    // pressed look on its next run.
    submitPressLeft_ = colors().m_FadeDuration;
}

void Button::FrameStep() {
    Selectable::FrameStep();
    if (submitPressLeft_ < 0.0f) return;
    submitPressLeft_ -= Time::unscaledDeltaTime();
    if (submitPressLeft_ > 0.0f) return;
    submitPressLeft_ = -1.0f;
    // Asks for the state anew, as it may have changed since the submit.
    DoStateTransition(currentSelectionState(), false);
}

void Button::OnAfterDeserialise() {
    try {
        m_OnClick.Resolve();
    } catch (const InvalidOperationException& e) {
        const Ref<SceneObject> object = sceneObject();
        throw InvalidOperationException("the object \"" + (object ? object->name() : std::string()) + "\": m_OnClick." + e.what());
    }
}

} // namespace Engine::UI
