/*
 * Shows selection states by switching child objects and turns a held primary press into start,
 * repeat and end events. Creation fills three object lists, which SetEnabledState and SetPressed
 * then toggle. A press runs from OnPointerDown, which fixes m_Valid and starts Repeat, to
 * StopRepeat, reached from pointer up or from disabling. The routine handle marks a press in
 * progress, and m_HasFocus, kept by enter and exit, gates both the repeats and the final result.
 */
#include "ui/widgets/KestruneButton.h"

#include <string_view>

#include "engine/lang/Registry.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/ui/events/PointerEventData.h"

namespace Kestrune::Ui {

namespace {

bool EndsWith(std::string_view name, std::string_view suffix) {
    // The length test must come first: for a name shorter than the suffix the unsigned subtraction
    // would wrap round (2 - 4 for a two-letter name against "_off").
    return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool IsPrimary(const Engine::UI::PointerEventData& data) { return data.button == Engine::UI::PointerEventData::InputButton::Left; }

void SetAllActive(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool active) {
    for (const Engine::Ref<Engine::SceneObject>& object : objects)
        if (object) object->SetActive(active);
}

} // namespace

void KestruneButton::CreationStep() {
    Button::CreationStep();
    for (const Engine::Ref<Engine::Transform>& t : GetComponentsInChildren<Engine::Transform>(true)) {
        const Engine::Ref<Engine::SceneObject> object = t->sceneObject();
        const std::string& name = object->name();
        if (EndsWith(name, kOnSuffix)) m_OnList.push_back(object);
        if (EndsWith(name, kOffSuffix)) m_OffList.push_back(object);
        if (EndsWith(name, kDownSuffix)) m_DownList.push_back(object);
    }
    // Set only once the lists are full. Until then SetEnabledState does nothing, so an early state
    // change cannot act on half-filled lists.
    m_Awake = true;
}

Engine::Routine KestruneButton::FirstFrameStep() {
    Engine::Routine routine = Button::FirstFrameStep();
    SetEnabledState(interactable());
    return routine;
}

void KestruneButton::DisableStep() {
    // The engine ends the routine with the object; without this the button would wait for a
    // release that never comes and ignore every later press. The pointer leaves with the button,
    // so the press ends as not counted.
    m_HasFocus = false;
    StopRepeat();
    Button::DisableStep();
}

void KestruneButton::SetEnabledState(bool on) {
    if (!m_Awake) return;
    SetAllActive(m_OnList, on);
    SetAllActive(m_OffList, !on);
    SetAllActive(m_DownList, false);
}

void KestruneButton::SetPressed() {
    if (m_DownList.empty()) return;
    SetAllActive(m_OnList, false);
    SetAllActive(m_OffList, false);
    SetAllActive(m_DownList, true);
}

void KestruneButton::DoStateTransition(SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    switch (state) {
    case SelectionState::Normal: SetEnabledState(true); break;
    case SelectionState::Highlighted: SetHighlighted(); break;
    case SelectionState::Selected: SetSelected(); break;
    case SelectionState::Pressed: SetPressed(); break;
    case SelectionState::Disabled: SetEnabledState(false); break;
    }
}

void KestruneButton::OnPointerEnter(Engine::UI::PointerEventData& eventData) {
    Button::OnPointerEnter(eventData);
    m_HasFocus = true;
}

void KestruneButton::OnPointerExit(Engine::UI::PointerEventData& eventData) {
    Button::OnPointerExit(eventData);
    m_HasFocus = false;
}

void KestruneButton::OnPointerDown(Engine::UI::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    if (!IsPrimary(eventData)) return;
    if (repeatRoutine) {
        // A live routine means a press is in progress; the handle of a finished one is dropped so
        // that a new press can start.
        if (repeatRoutine.IsRunning()) return;
        repeatRoutine = {};
    }
    // Fixed for the whole press: one begun while not interactable reports false in all its events,
    // even if the button becomes interactable while held.
    m_Valid = interactable();
    PressHasStarted.Raise(m_Valid);
    // A listener may have disabled or deactivated the button, which ends any press.
    if (!isActiveAndEnabled()) return;
    repeatRoutine = StartRoutine(Repeat());
}

void KestruneButton::OnPointerUp(Engine::UI::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    if (!IsPrimary(eventData)) return;
    StopRepeat();
}

void KestruneButton::StopRepeat() {
    if (!repeatRoutine) return;
    StopRoutine(repeatRoutine);
    // Cleared before the event, so a listener that disables the button re-enters StopRepeat, finds
    // nothing running and raises no second end.
    repeatRoutine = {};
    PressHasEnded.Raise(m_Valid && interactable() && m_HasFocus);
}

Engine::Routine KestruneButton::Repeat() {
    float delay = repeatDelay;
    float elapsed = 0.0f;
    float accelerated = 0.0f;
    for (;;) {
        // Off the button the count pauses and is not reset, so coming back continues the same
        // wait.
        if (m_HasFocus) {
            elapsed += Engine::Time::unscaledDeltaTime();
            // One repeat at most per step: a delay of 0 or less repeats once a frame.
            if (elapsed > delay) {
                elapsed -= delay;
                // Progress is taken before the served delay is added. With the defaults the first
                // repeat comes after 0.5 s and sets 0.25 s; the second has progress 0.5 / 2 = 0.25
                // and sets 0.2 s; the third has 0.75 / 2 = 0.375 and sets 0.175 s. A duration of
                // zero or less goes straight to the last interval.
                const float progress = repeatRateDuration > Engine::Mathf::Epsilon ? accelerated / repeatRateDuration : 1.0f;
                const float served = delay;
                delay = Engine::Mathf::Lerp(repeatDelayMininum, repeatDelayMaximum, Engine::Mathf::Clamp01(progress));
                accelerated += served;
                PressHasRepeated.Raise(m_Valid && interactable());
            }
        }
        co_yield nullptr;
    }
}

void KestruneButton::Reflect(Engine::TypeBuilder<KestruneButton>& builder) {
    builder.Field("repeatDelay", &KestruneButton::repeatDelay);
    builder.Field("repeatDelayMininum", &KestruneButton::repeatDelayMininum);
    builder.Field("repeatDelayMaximum", &KestruneButton::repeatDelayMaximum);
    builder.Field("repeatRateDuration", &KestruneButton::repeatRateDuration);
}

} // namespace Kestrune::Ui
