#pragma once
// The node behind a pressable button. The view calls OnPressedDown, OnPressedUp, OnHeld and
// OnPressed; game code subscribes to the events. A press (OnPressed), in order:
//   1. with singleTouch, only the first single-touch press of the frame in the node's UI manager
//      counts; any other does nothing at all;
//   2. feedback: the yesAudio request, the haptic, the UI sound;
//   3. pressedAction, pressedActionShared, pressedActionWithData (the last also with no pointer
//      data, a back-key press);
//   4. a UiButtonNotification when neither pressedAction nor pressedActionShared has a subscriber
//      and pressedActionWithData has none either.
// A failing feedback step is logged and the press goes on: a broken vibrator or sound must not
// swallow the player's press. A failing subscriber is logged and ends the press (the later events
// and the notification do not run); the game runs on and the next press works normally.

#include <cstdint>

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/events/PointerEventData.h"
#include "ui/data/UiDataStorageNodeAudioClip.h"
#include "ui/data/UiDataStorageNodeInteractable.h"
#include "ui/data/UiSoundManager.h"

namespace Kestrune::Ui {

/// The node behind a pressable button (see the top of this header).
class UiDataStorageNodeButton : public UiDataStorageNodeInteractable {
    ENGINE_REFLECTED(UiDataStorageNodeButton, UiDataStorageNodeInteractable)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeButton>& builder);

public:
    enum class Animation : std::int32_t { None = 0, LightClick = 1 };
    enum class BackButtonMode : std::int32_t { None = 0, Back = 1, BackOnly = 2 };
    enum class HapticMode : std::int32_t {
        None = 0,
        Selection = 1,
        LightImpact = 2,
        MediumImpact = 3,
        HeavyImpact = 4,
        SuccessNotification = 5,
        WarningNotification = 6,
        ErrorNotification = 7
    };

    /// The click animation, optionally shared through a UiDataStorageNodeButtonAnimationValue.
    class AnimationValue : public UiDataStorageNode::EnumerationValue<Animation> {};

    /// Pointer data as the view passes it on; null for a back-key press.
    using PointerData = const Engine::UI::PointerEventData*;

    /// Raises pressedDownAction, then pressedDownActionWithData when there is pointer data.
    virtual void OnPressedDown(PointerData data);
    /// Raises pressedUpAction, then pressedUpActionWithData when there is pointer data.
    virtual void OnPressedUp(PointerData data);
    /// Raises heldAction.
    virtual void OnHeld();
    /// The press (see the top of this header).
    virtual void OnPressed(PointerData data);
    /// The base remapping, then the sounds and the values' shared references.
    void RemapReferences(const ReferenceMap& map) override;

    /// This frame's single touch of the node's UI manager: true for the first request of a frame.
    bool AcquireSingleTouch();
    /// Plays hapticMode through the haptic service.
    void TriggerHaptic() const;
    /// Whether the view plays its click animation on press-down.
    bool UseClickAnimation() const { return animation.Assigned() && animation.Value() != Animation::None; }

    /// Clears pressedAction, pressedActionShared and pressedActionWithData.
    void ClearPressedActionList();
    void ClearHeldActionList() { heldAction.Clear(); }
    void ClearPressedDownActionList() { pressedDownAction.Clear(); }
    void ClearPressedUpActionList() { pressedUpAction.Clear(); }
    /// Clears every event but the down-with-data and up-with-data ones.
    void ClearAllActions();

    AnimationValue animation;
    /// Whether a press counts only as the frame's first single-touch press.
    bool singleTouch = true;
    /// Requested on every accepted press.
    Engine::Ref<UiDataStorageNodeAudioClip> yesAudio;
    /// Authored beside yesAudio; nothing reads it.
    Engine::Ref<UiDataStorageNodeAudioClip> noAudio;
    HapticMode hapticMode = HapticMode::None;
    UiSoundManager::ButtonSound pressedSound = UiSoundManager::ButtonSound::Click;
    BackButtonMode backButtonMode = BackButtonMode::None;
    /// Seconds before the view calls OnHeld; 0 or less: no holding.
    FloatValue holdDuration;

    Engine::Event<> pressedAction;
    Engine::Event<const Engine::Ref<UiDataStorageNodeButton>&> pressedActionShared;
    Engine::Event<> pressedDownAction;
    Engine::Event<> pressedUpAction;
    Engine::Event<> heldAction;
    Engine::Event<PointerData> pressedActionWithData;
    Engine::Event<PointerData> pressedUpActionWithData;
    Engine::Event<PointerData> pressedDownActionWithData;

private:
    void TriggerFeedback();
    void RaisePressEvents(PointerData data);
};

} // namespace Kestrune::Ui
