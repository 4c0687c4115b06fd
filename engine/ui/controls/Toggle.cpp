/*
 * Keeps an on/off flag, shows it through the alpha of a graphic, and lets an active group rule on
 * changes. Clicks and submits flip the flag if the control is active and interactable. Set asks
 * the group first, then stores, notifies the group, starts the effect and raises the event. Group
 * membership lasts while the toggle is enabled.
 */
#include "engine/ui/controls/Toggle.h"

#include <algorithm>

#include "engine/lang/Registry.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine::UI {

void Toggle::Reflect(TypeBuilder<Toggle>& builder) {
    builder.Field("toggleTransition", &Toggle::toggleTransition_).Stored();
    builder.Field("graphic", &Toggle::graphic_).Stored();
    builder.Field("m_Group", &Toggle::m_Group).Stored();
    builder.Field("onValueChanged", &Toggle::onValueChanged_).Stored();
    builder.Field("m_IsOn", &Toggle::m_IsOn).Stored();
    builder.Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (m_IsOn == value) return;
    ToggleGroup* group = m_Group.TryGet();
    const Ref<Toggle> self(this);
    // The group has a say only while both are active and this toggle is registered with it;
    // otherwise the flag changes freely.
    const bool ruled = group != nullptr && group->isActiveAndEnabled() && isActiveAndEnabled() &&
                       std::find(group->toggles_.begin(), group->toggles_.end(), self) != group->toggles_.end();
    // The group's last toggle on stays on.
    if (ruled && !value && !group->allowSwitchOff() && !group->AnyOtherToggleOn(this)) return;
    m_IsOn = value;
    // The flag is already stored, so whatever the group does in response sees this toggle as on.
    if (ruled && m_IsOn) group->NotifyToggleOn(self, sendCallback);
    PlayEffect(toggleTransition_ == ToggleTransition::None);
    if (sendCallback) onValueChanged_.Invoke(m_IsOn);
}

void Toggle::InternalToggle() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::SetGraphic(const Ref<Graphic>& value) {
    graphic_ = value;
    PlayEffect(true);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& value) { JoinGroup(value, true); }

void Toggle::JoinGroup(const Ref<ToggleGroup>& group, bool setMember) {
    const Ref<Toggle> self(this);
    // Leaving must come before m_Group is overwritten, or the old group would keep this toggle.
    if (m_Group) m_Group->UnregisterToggle(self);
    if (setMember) m_Group = group;
    if (!group || !isActiveAndEnabled()) return;
    group->RegisterToggle(self);
    if (m_IsOn && group->isActiveAndEnabled()) group->NotifyToggleOn(self);
}

void Toggle::PlayEffect(bool instant) {
    Graphic* target = graphic_.TryGet();
    if (target == nullptr) return;
    const float alpha = m_IsOn ? 1.0f : 0.0f;
    if (instant) {
        fading_ = false;
        Colour colour = target->color();
        colour.a = alpha;
        target->SetColor(colour);
        return;
    }
    fading_ = true;
    // Starting from the current alpha lets a toggle reversed mid-fade, say at 0.4, continue from
    // there.
    fadeFrom_ = target->color().a;
    fadeTo_ = alpha;
    fadeElapsed_ = 0.0f;
}

void Toggle::EnableStep() {
    Selectable::EnableStep();
    JoinGroup(m_Group, false);
    PlayEffect(true);
}

void Toggle::DisableStep() {
    // Leaves the group but keeps m_Group, which EnableStep uses to join again.
    JoinGroup({}, false);
    fading_ = false;
    Selectable::DisableStep();
}

void Toggle::FrameStep() {
    Selectable::FrameStep();
    if (!fading_) return;
    Graphic* target = graphic_.TryGet();
    if (target == nullptr) {
        fading_ = false;
        return;
    }
    fadeElapsed_ += Time::unscaledDeltaTime();
    const float t = Mathf::Clamp01(fadeElapsed_ / kFadeDuration);
    // Takes the current colour and replaces just its alpha, so colour changes made during the fade
    // survive.
    Colour colour = target->color();
    colour.a = Mathf::Lerp(fadeFrom_, fadeTo_, t);
    target->SetColor(colour);
    if (t >= 1.0f) fading_ = false;
}

void Toggle::OnAfterDeserialise() { onValueChanged_.ResolveCalls(sceneObject(), "onValueChanged"); }

} // namespace Engine::UI
