#pragma once
// The framework's button: the engine button whose states are shown by switching child objects by
// name instead of tinting, and which raises repeat events while it is held.
//
// State objects: at creation the object and every descendant (inactive ones too) whose name ends
// with "_on", "_off" or "_down" are gathered once. Normal, highlighted and selected show the "_on"
// objects (the "_off" ones while not interactable), disabled the "_off" ones, pressed the "_down"
// ones (a button without "_down" objects keeps its on/off objects while pressed).
//
// Hold repeat: a primary press starts a routine on the button's object (a second press while it
// runs starts nothing). While the pointer is over the button it counts unscaled time: the first
// repeat comes after `repeatDelay`, then the interval moves from `repeatDelayMininum` to
// `repeatDelayMaximum` over `repeatRateDuration` seconds of intervals served. At most one repeat is
// raised per frame, so a delay of 0 or less repeats once a frame and never spins. Releasing, and
// also disabling or deactivating the button while it is held, stops the routine and raises
// PressHasEnded; otherwise a held button that lost its routine would ignore every later press.

#include <vector>

#include "engine/lang/Event.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"
#include "engine/ui/controls/Button.h"

namespace Kestrune::Ui {

/// A button with state objects and hold repeat (see the top of this header).
class KestruneButton : public Engine::UI::Button {
    ENGINE_COMPONENT(KestruneButton, Engine::UI::Button)
    static void Reflect(::Engine::TypeBuilder<KestruneButton>& builder);

public:
    static constexpr const char* kOnSuffix = "_on";
    static constexpr const char* kOffSuffix = "_off";
    static constexpr const char* kDownSuffix = "_down";

    KestruneButton() = default;

    /// Seconds before the first repeat.
    float repeatDelay = 0.5f;
    /// The interval after the first repeat.
    float repeatDelayMininum = 0.25f;
    /// The interval reached at the end of the acceleration.
    float repeatDelayMaximum = 0.05f;
    /// Seconds of repeating over which the interval moves from the first value to the second.
    float repeatRateDuration = 2.0f;

    /// A press began (whether the button was interactable).
    Engine::Event<bool> PressHasStarted;
    /// The press repeated (valid and interactable).
    Engine::Event<bool> PressHasRepeated;
    /// The press ended (valid, interactable and over the button).
    Engine::Event<bool> PressHasEnded;

    /// The "_on" objects shown, the "_off" ones hidden when `on` (the reverse otherwise); the
    /// "_down" ones hidden. Nothing before creation. (`SetEnabled` of the behaviour keeps its name.)
    void SetEnabledState(bool on);
    /// The "_down" objects shown, the others hidden; nothing without "_down" objects.
    void SetPressed();
    void SetSelected() { SetEnabledState(interactable()); }
    void SetHighlighted() { SetEnabledState(interactable()); }
    /// Stops a running repeat and raises PressHasEnded; nothing when none runs.
    void StopRepeat();

    bool awake() const { return m_Awake; }
    bool valid() const { return m_Valid; }
    bool hasFocus() const { return m_HasFocus; }
    bool repeating() const { return static_cast<bool>(repeatRoutine); }
    const std::vector<Engine::Ref<Engine::SceneObject>>& onList() const { return m_OnList; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& offList() const { return m_OffList; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& downList() const { return m_DownList; }

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::UI::PointerEventData& eventData) override;
    void OnPointerExit(Engine::UI::PointerEventData& eventData) override;

protected:
    void CreationStep() override;
    Engine::Routine FirstFrameStep() override;
    void DisableStep() override;
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    Engine::Routine Repeat();

    bool m_Awake = false;
    std::vector<Engine::Ref<Engine::SceneObject>> m_OnList;
    std::vector<Engine::Ref<Engine::SceneObject>> m_OffList;
    std::vector<Engine::Ref<Engine::SceneObject>> m_DownList;
    Engine::RoutineHandle repeatRoutine;
    bool m_Valid = false;
    bool m_HasFocus = false;
};

} // namespace Kestrune::Ui
