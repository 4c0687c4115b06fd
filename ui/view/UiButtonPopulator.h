#pragma once
// Pointer input on an engine button and the device's back key, handed to a button node once per
// frame after all regular updates: pointer-down, pointer-up and click are queued as they arrive and
// handed over in Feedback in queue order, all with the event data recorded last.
//
// Beyond that:
// - hold: a press lasting holdDuration seconds (0 or less: never) is reported once with OnHeld, and
//   its click is then not reported as pressed;
// - swipe filter: with preventAccidentalSwipeTouch, a click that moved further than
//   accidentalSwipeMinDistance pixels within accidentalSwipeMaxTime seconds of its press is dropped;
// - second touch: with multiTouchCancelsButtonInteraction, a second finger cancels the press;
// - back key (the node's backButtonMode): acts only when the button is on top at its centre, found
//   without delivering any event; BackOnly hands no pointer input over.
// A press that ends without its release (a second touch, the button losing interactability, the
// populator being disabled) hands the node an OnPressedUp without pointer data, stops its hold
// timing, and the late release and click of that press are dropped.
// Presses are timed on UI time (the node's UI manager's DeltaTime), so a stopped game clock does
// not stop holds or the swipe filter.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/events/EventHandlers.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/view/UiInteractablePopulator.h"

namespace Engine {
class Animation;
class AnimationClip;
} // namespace Engine

namespace Kestrune::Ui {

/// Button input handed to a button node (see the top of this header).
class UiButtonPopulator : public UiInteractablePopulator,
                          public Engine::UI::IPointerDownHandler,
                          public Engine::UI::IPointerUpHandler {
    ENGINE_COMPONENT(UiButtonPopulator, UiInteractablePopulator)

public:
    enum class ClickState : std::int32_t { PressedUp = 0, PressedDown = 1, Clicked = 2 };
    using Animation = UiDataStorageNodeButton::Animation;

    /// The resources path of a click animation's clip: "Animation/animation_button_" and the
    /// lower-case name of the kind.
    static std::string ClipPath(Animation animation);

    Engine::Ref<UiDataStorageNode> Node() const override { return buttonData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override;
    Engine::Ref<UiDataStorageNodeInteractable> InteractableData() const override { return buttonData; }
    /// The interactable initialise, the hold duration and the back key's pointer data.
    void Initialise() override;
    /// Queues a click (see the swipe filter at the top of this header).
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
    /// Queues a press.
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    /// Queues a release.
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;

    /// The interactable set-up, then the click animation clips when the node asks for them.
    bool Setup() override;
    /// The hand-over (see the top of this header).
    void Feedback() override;

    bool HasButtonData() const { return static_cast<bool>(buttonData); }
    Engine::Ref<Engine::UI::Button> ButtonComponent() const { return button; }
    void SetButtonComponent(const Engine::Ref<Engine::UI::Button>& value) { button = value; }
    /// Whether the button is what a press at its centre would reach (no event is delivered).
    bool Accessible();
    /// Stops the running clip, then plays `clip` (none: nothing more).
    void StartAnimation(const Engine::Ref<Engine::AnimationClip>& clip);
    /// Rewinds and stops a playing clip at its first frame.
    void StopAnimation();
    /// Plays the clip of the node's animation value; forgets it when the value is unassigned.
    void PrepareAnimation();

    /// The states queued since the last hand-over.
    const std::vector<ClickState>& ClickStates() const { return clickStates; }
    /// Whether a handed-over press is being timed for a hold.
    bool PressTimed() const { return pressTimed; }
    /// The populator's UI clock: seconds of UI time its hand-overs have seen.
    double UiTime() const { return uiTime; }

    Engine::Ref<UiDataStorageNodeButton> buttonData;
    std::optional<Animation> currentAnimation;
    std::map<Animation, Engine::Ref<Engine::AnimationClip>> animationMap;
    std::unique_ptr<FloatValue> holdDuration;
    bool multiTouchCancelsButtonInteraction = false;
    bool preventAccidentalSwipeTouch = false;
    float accidentalSwipeMaxTime = 0.25f;
    float accidentalSwipeMinDistance = 10.0f;
    float holdDownDuration = 0.0f;
    Engine::Ref<Engine::Animation> animationBehaviour;

protected:
    const char* NodeFieldName() const override { return "buttonData"; }
    /// Ends an open press (see the top of this header), then the base's disable step.
    void DisableStep() override;
    /// The UI time step of this frame.
    float UiDeltaTime() const;
    /// Hands over the release of an open press without pointer data and stops its timing.
    void CancelPress();

    std::vector<ClickState> clickStates;
    std::vector<ClickState> checkClickStates;
    std::unique_ptr<Engine::UI::PointerEventData> backButtonPointerData;
    bool hasBeenTouchedDown = false;
    bool cancelButtonInteractionsAfterTouchedDown = false;
    /// UI time of the last pointer-down.
    double timeOnTouchDown = 0.0;
    /// UI time of the pressed-down hand-over; meaningful while pressTimed.
    double pressedTime = 0.0;
    bool pressTimed = false;
    bool wasHeld = false;
    /// A pressed-down was handed over and its release not yet.
    bool pressOpen = false;
    /// The open press was cancelled: its late release and click are dropped.
    bool pressCancelled = false;
    double uiTime = 0.0;

private:
    static void Reflect(Engine::TypeBuilder<UiButtonPopulator>& builder);
    void HandOver(const std::vector<ClickState>& states);
};

} // namespace Kestrune::Ui
