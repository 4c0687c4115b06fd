#pragma once
// An on/off control: a click (or submit while selected) flips `isOn` while the toggle is active and
// interactable, and `onValueChanged` is raised with the new state whenever it really changes
// (SetIsOnWithoutNotify changes it silently). Its graphic (the tick) shows the state: at once with
// no transition, or fading its alpha to 1 or 0 over 0.1 s of unscaled time with Fade. In a toggle
// group at most one toggle is on: turning one on turns the others off, and a group that does not
// allow switching off refuses to turn its last one off (the state and the event stay as they were).

#include "engine/scene/ISerialisationCallbackReceiver.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/ValueChangedEvent.h"

namespace Engine::UI {

class Graphic;
class ToggleGroup;

/// An on/off control (see the top of this header).
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ISerialisationCallbackReceiver {
    ENGINE_COMPONENT(Toggle, Selectable)
    static void Reflect(::Engine::TypeBuilder<Toggle>& builder);

public:
    enum class ToggleTransition { None = 0, Fade = 1 };

    /// The state event, with the new state.
    class ToggleEvent : public ValueChangedEvent<bool> {
        ENGINE_REFLECTED(ToggleEvent, PersistentEvent)
    };

    /// Seconds of the graphic's fade.
    static constexpr float kFadeDuration = 0.1f;

    Toggle() = default;

    bool isOn() const { return m_IsOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleTransition toggleTransition() const { return toggleTransition_; }
    void SetToggleTransition(ToggleTransition value) { toggleTransition_ = value; }
    Ref<Graphic> graphic() const { return graphic_; }
    void SetGraphic(const Ref<Graphic>& value);
    Ref<ToggleGroup> group() const { return m_Group; }
    /// Leaves the old group and joins the new one (which may turn this toggle on, or others off).
    void SetGroup(const Ref<ToggleGroup>& value);
    ToggleEvent& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    void OnBeforeSerialise() override {}
    void OnAfterDeserialise() override;

protected:
    void EnableStep() override;
    void DisableStep() override;
    void FrameStep() override;

private:
    friend class ToggleGroup;

    void Set(bool value, bool sendCallback);
    void InternalToggle();
    void JoinGroup(const Ref<ToggleGroup>& group, bool setMember);
    void PlayEffect(bool instant);

    bool m_IsOn = false;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> m_Group;
    ToggleEvent onValueChanged_;

    // The graphic's alpha fade.
    bool fading_ = false;
    float fadeFrom_ = 0.0f;
    float fadeTo_ = 0.0f;
    float fadeElapsed_ = 0.0f;
};

} // namespace Engine::UI
