/*
 * Turns pointer, selection and canvas group events into one visible state for a pressable control.
 * The handlers set flags and then re-evaluate; currentSelectionState ranks the flags, and
 * DoStateTransition picks the colour, sprite and trigger for the result and hands one of them to
 * the active transition. Colour fades are started there but advanced by FrameStep, so they need
 * the control's frame updates to finish. The graphic's own colour and sprite are remembered at
 * first use, so that states are computed from them and they can be put back when the target
 * changes.
 */
#include "engine/ui/controls/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator/Animator.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/Sprite.h"

namespace Engine::UI {

namespace {

// Holds one list shared by the enabled controls. Entries whose reference tests false are dropped
// on each access, so callers don't meet them. It returns a reference because EnableStep and
// DisableStep edit the list in place.
std::vector<Ref<Selectable>>& Enabled() {
    static std::vector<Ref<Selectable>> list;
    std::erase_if(list, [](const Ref<Selectable>& selectable) { return !selectable; });
    return list;
}

bool IsLeft(const PointerEventData& data) { return data.button == PointerEventData::InputButton::Left; }

} // namespace

void ColorBlock::Reflect(TypeBuilder<ColorBlock>& builder) {
    builder.Field("m_NormalColor", &ColorBlock::m_NormalColor);
    builder.Field("m_HighlightedColor", &ColorBlock::m_HighlightedColor);
    builder.Field("m_PressedColor", &ColorBlock::m_PressedColor);
    builder.Field("m_SelectedColor", &ColorBlock::m_SelectedColor);
    builder.Field("m_DisabledColor", &ColorBlock::m_DisabledColor);
    builder.Field("m_ColorMultiplier", &ColorBlock::m_ColorMultiplier);
    builder.Field("m_FadeDuration", &ColorBlock::m_FadeDuration);
}

void SpriteState::Reflect(TypeBuilder<SpriteState>& builder) {
    builder.Field("m_HighlightedSprite", &SpriteState::m_HighlightedSprite);
    builder.Field("m_PressedSprite", &SpriteState::m_PressedSprite);
    builder.Field("m_SelectedSprite", &SpriteState::m_SelectedSprite);
    builder.Field("m_DisabledSprite", &SpriteState::m_DisabledSprite);
}

void AnimationTriggers::Reflect(TypeBuilder<AnimationTriggers>& builder) {
    builder.Field("m_NormalTrigger", &AnimationTriggers::m_NormalTrigger);
    builder.Field("m_HighlightedTrigger", &AnimationTriggers::m_HighlightedTrigger);
    builder.Field("m_PressedTrigger", &AnimationTriggers::m_PressedTrigger);
    builder.Field("m_SelectedTrigger", &AnimationTriggers::m_SelectedTrigger);
    builder.Field("m_DisabledTrigger", &AnimationTriggers::m_DisabledTrigger);
}

void Selectable::Reflect(TypeBuilder<Selectable>& builder) {
    builder.Field("m_Transition", &Selectable::m_Transition).Stored();
    builder.Field("m_Colors", &Selectable::m_Colors).Stored();
    builder.Field("m_SpriteState", &Selectable::m_SpriteState).Stored();
    builder.Field("m_AnimationTriggers", &Selectable::m_AnimationTriggers).Stored();
    builder.Field("m_Interactable", &Selectable::m_Interactable).Stored();
    builder.Field("m_TargetGraphic", &Selectable::m_TargetGraphic).Stored();
    builder.Method("Select", &Selectable::Select);
    builder.Method("SetInteractable", &Selectable::SetInteractable);
}

// Returns a copy, so a caller can enable or disable controls while walking the result without
// disturbing its iteration.
std::vector<Ref<Selectable>> Selectable::allSelectablesArray() { return Enabled(); }

void Selectable::SetInteractable(bool value) {
    if (m_Interactable == value) return;
    // The flag changes before the selection is cleared, so a deselect event raised by that call
    // already evaluates to Disabled.
    m_Interactable = value;
    // A control that stops being interactable gives up the selection.
    if (!value && hasSelection_) {
        if (const Ref<EventSystem> system = EventSystem::current();
            system && system->currentSelectedGameObject() == sceneObject() && !system->alreadySelecting())
            system->SetSelectedGameObject({});
    }
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const { return m_Interactable && groupsAllowInteraction_; }

void Selectable::SetTransition(Transition value) {
    m_Transition = value;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetColors(const ColorBlock& value) {
    // The comparison is negated to catch NaN: NaN >= 0 is false, so the negation throws. Infinity
    // passes the comparison and is stopped by isfinite. Both checks come before the assignment, so
    // a rejected block leaves m_Colors as it was.
    if (!(value.m_FadeDuration >= 0.0f) || !std::isfinite(value.m_FadeDuration))
        throw ArgumentOutOfRangeException("fadeDuration", "The fade duration must be a finite number of seconds, 0 or more.");
    if (!(value.m_ColorMultiplier >= 0.0f) || !std::isfinite(value.m_ColorMultiplier))
        throw ArgumentOutOfRangeException("colorMultiplier", "The colour multiplier must be finite, 0 or more.");
    m_Colors = value;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetSpriteState(const SpriteState& value) {
    m_SpriteState = value;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetAnimationTriggers(const AnimationTriggers& value) {
    m_AnimationTriggers = value;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTargetGraphic(const Ref<Graphic>& value) {
    if (value == m_TargetGraphic) return;
    // The old graphic gets its own colour and sprite back.
    if (tinted_) tinted_->SetColor(baseColour_);
    // Emptying these references makes ApplyTint and DoSpriteSwap record the new graphic's own
    // colour and sprite before they change it.
    tinted_ = {};
    if (swapped_) swapped_->SetSprite(baseSprite_);
    swapped_ = {};
    m_TargetGraphic = value;
    // Shown at once, because a new graphic has no earlier tint to fade from.
    if (isActiveAndEnabled()) DoStateTransition(currentSelectionState(), true);
}

Ref<Image> Selectable::image() const { return Ref<Image>(dynamic_cast<Image*>(m_TargetGraphic.TryGet())); }

Ref<Animator> Selectable::animator() const { return GetComponent<Animator>(); }

// The order of the tests is the precedence. A left press on an interactable control usually
// selects it too, so Pressed must come before Selected to be seen. After release the control shows
// Selected even with the pointer still over it, and Highlighted appears once the selection has
// gone elsewhere.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    const Ref<EventSystem> system = EventSystem::current();
    // A selection change already in progress is not interrupted by a nested one.
    if (!system || system->alreadySelecting()) return;
    system->SetSelectedGameObject(sceneObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (!IsLeft(eventData)) return;
    if (IsInteractable()) {
        if (const Ref<EventSystem> system = EventSystem::current(); system && !system->alreadySelecting())
            system->SetSelectedGameObject(sceneObject(), eventData);
    }
    // Recorded even when the control is not interactable. If it becomes interactable while the
    // button is still held, the next evaluation gives Pressed.
    isPointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Releasing another button must not end a press that the left button is still holding.
    if (!IsLeft(eventData)) return;
    isPointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnCanvasGroupChanged() {
    UIBehaviour::OnCanvasGroupChanged();
    const bool allowed = CanvasGroup::InheritedInteractable(*transform());
    // Without this test, each unrelated group change would restart the running colour fade.
    if (allowed == groupsAllowInteraction_) return;
    groupsAllowInteraction_ = allowed;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::CreationStep() {
    UIBehaviour::CreationStep();
    // Fills in a missing target only; a graphic that is already assigned is kept.
    if (!m_TargetGraphic) m_TargetGraphic = GetComponent<Graphic>();
}

// Brings the control back in step with its surroundings. The group flag is read afresh rather than
// trusted from before, and the selection flag, which DisableStep cleared, is restored if the event
// system still has this object selected. The state is then shown without a fade.
void Selectable::EnableStep() {
    UIBehaviour::EnableStep();
    Enabled().push_back(Ref<Selectable>(this));
    groupsAllowInteraction_ = CanvasGroup::InheritedInteractable(*transform());
    if (const Ref<EventSystem> system = EventSystem::current(); system && system->currentSelectedGameObject() == sceneObject())
        hasSelection_ = true;
    DoStateTransition(currentSelectionState(), true);
}

void Selectable::DisableStep() {
    auto& list = Enabled();
    const Ref<Selectable> self(this);
    list.erase(std::remove(list.begin(), list.end(), self), list.end());
    // The flags are cleared so that a control enabled again doesn't come back pressed or
    // highlighted from an earlier interaction.
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
    // Calls DoStateTransition directly, since evaluation could yield Disabled for a control that
    // is not interactable, and does nothing once the control is inactive. Normal is wanted in both
    // cases.
    DoStateTransition(SelectionState::Normal, true);
    UIBehaviour::DisableStep();
}

void Selectable::FrameStep() {
    UIBehaviour::FrameStep();
    if (!tweening_) return;
    tweenElapsed_ += Time::unscaledDeltaTime();
    // With a duration of 0.1 s and frames of 0.04 s, t runs 0.4, 0.8, then 1.2 clamped to 1. A
    // zero duration goes straight to 1 and avoids the division.
    const float t = tweenDuration_ > 0.0f ? std::clamp(tweenElapsed_ / tweenDuration_, 0.0f, 1.0f) : 1.0f;
    tint_ = Colour::Lerp(tweenFrom_, tweenTo_, t);
    // The flag drops before the tint is applied, so the last frame still draws the end colour.
    if (t >= 1.0f) tweening_ = false;
    ApplyTint();
}

// The shared last step of the handlers and setters. An inactive control keeps its updated flags
// but draws nothing; EnableStep shows the state later.
void Selectable::EvaluateAndTransitionToSelectionState() {
    if (!isActiveAndEnabled()) return;
    DoStateTransition(currentSelectionState(), false);
}

// Gathers the look of a state for the three kinds of transition and then uses the one selected by
// m_Transition. The initial values are those of Normal, where the empty sprite means the image's
// own. Only the colour tint honours instant; sprites and triggers change at once either way.
void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Colour colour = m_Colors.m_NormalColor;
    Ref<Sprite> sprite;
    const std::string* trigger = &m_AnimationTriggers.m_NormalTrigger;
    switch (state) {
    case SelectionState::Normal: break;
    case SelectionState::Highlighted:
        colour = m_Colors.m_HighlightedColor;
        sprite = m_SpriteState.m_HighlightedSprite;
        trigger = &m_AnimationTriggers.m_HighlightedTrigger;
        break;
    case SelectionState::Pressed:
        colour = m_Colors.m_PressedColor;
        sprite = m_SpriteState.m_PressedSprite;
        trigger = &m_AnimationTriggers.m_PressedTrigger;
        break;
    case SelectionState::Selected:
        colour = m_Colors.m_SelectedColor;
        sprite = m_SpriteState.m_SelectedSprite;
        trigger = &m_AnimationTriggers.m_SelectedTrigger;
        break;
    case SelectionState::Disabled:
        colour = m_Colors.m_DisabledColor;
        sprite = m_SpriteState.m_DisabledSprite;
        trigger = &m_AnimationTriggers.m_DisabledTrigger;
        break;
    }
    switch (m_Transition) {
    case Transition::None: break;
    case Transition::ColorTint: StartColorTween(colour * m_Colors.m_ColorMultiplier, instant); break;
    case Transition::SpriteSwap: DoSpriteSwap(sprite); break;
    case Transition::Animation: TriggerAnimation(*trigger); break;
    }
}

void Selectable::StartColorTween(const Colour& target, bool instant) {
    if (!m_TargetGraphic) return;
    if (instant || m_Colors.m_FadeDuration <= 0.0f) {
        tweening_ = false;
        tint_ = target;
        ApplyTint();
        return;
    }
    // A fade starts from the tint now showing, not from the previous target. If a fade from 1.0 to
    // 0.8 is interrupted halfway, the next one begins at 0.9, so the colour doesn't jump.
    tweenFrom_ = tint_;
    tweenTo_ = target;
    tweenElapsed_ = 0.0f;
    tweenDuration_ = m_Colors.m_FadeDuration;
    tweening_ = true;
}

void Selectable::ApplyTint() {
    Graphic* graphic = m_TargetGraphic.TryGet();
    if (graphic == nullptr) return;
    if (tinted_ != m_TargetGraphic) {
        // The first tint of a graphic takes its own colour as the one the tint multiplies.
        tinted_ = m_TargetGraphic;
        baseColour_ = graphic->color();
    }
    // Multiplies the remembered colour, not the current one, or tints would pile up frame by
    // frame: a base of 0.8 with tint 0.5 gives 0.4 each time, where reusing the result would give
    // 0.2 next.
    graphic->SetColor(baseColour_ * tint_);
}

void Selectable::DoSpriteSwap(const Ref<Sprite>& sprite) {
    const Ref<Image> target = image();
    if (!target) return;
    // The image's own sprite is recorded before the first swap. Later swaps skip this, or a
    // state's sprite would be taken for the original.
    if (swapped_ != target) {
        swapped_ = target;
        baseSprite_ = target->sprite();
    }
    target->SetSprite(sprite ? sprite : baseSprite_);
}

void Selectable::TriggerAnimation(const std::string& trigger) {
    const Ref<Animator> target = animator();
    // An empty trigger name leaves the animator untouched, including triggers set by earlier
    // states.
    if (!target || !target->isActiveAndEnabled() || !target->runtimeAnimatorController() || trigger.empty()) return;
    // A trigger stays set until a transition consumes it, so one left over from an earlier state
    // could fire late. Clearing the five first leaves just the new one pending.
    target->ResetTrigger(m_AnimationTriggers.m_NormalTrigger);
    target->ResetTrigger(m_AnimationTriggers.m_HighlightedTrigger);
    target->ResetTrigger(m_AnimationTriggers.m_PressedTrigger);
    target->ResetTrigger(m_AnimationTriggers.m_SelectedTrigger);
    target->ResetTrigger(m_AnimationTriggers.m_DisabledTrigger);
    target->SetTrigger(trigger);
}

} // namespace Engine::UI
