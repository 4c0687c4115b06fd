#include "ui/data/UiDataStorageNodeButton.h"

#include <exception>
#include <memory>

#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "framework/core/audio/NotificationPlayAudioClip.h"
#include "framework/services/device/HapticFeedback.h"
#include "ui/data/UiButtonNotification.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

void UiDataStorageNodeButton::OnPressedDown(PointerData data) {
    if (pressedDownAction) pressedDownAction.Raise();
    if (data != nullptr && pressedDownActionWithData) pressedDownActionWithData.Raise(data);
}

void UiDataStorageNodeButton::OnPressedUp(PointerData data) {
    if (pressedUpAction) pressedUpAction.Raise();
    if (data != nullptr && pressedUpActionWithData) pressedUpActionWithData.Raise(data);
}

void UiDataStorageNodeButton::OnHeld() {
    if (heldAction) heldAction.Raise();
}

void UiDataStorageNodeButton::OnPressed(PointerData data) {
    if (singleTouch && !AcquireSingleTouch()) return;
    TriggerFeedback();
    try {
        RaisePressEvents(data);
    } catch (...) {
        Engine::Debug::LogException(std::current_exception(), this);
    }
}

void UiDataStorageNodeButton::TriggerFeedback() {
    // Each step on its own: one failing does not keep the others or the press's events from running.
    // A node of an asset nobody initialised has no manager to play its sounds through.
    const Engine::Ref<UiManager> manager = Manager();
    if (yesAudio && manager) {
        try {
            manager->Trigger(AudioManagement::NotificationPlayAudioClip(
                std::make_shared<AudioManagement::AudioClipProperties>(yesAudio->audioClipProperties), Engine::Ref<Engine::SceneObject>(), 0.0f));
        } catch (...) {
            Engine::Debug::LogException(std::current_exception(), this);
        }
    }
    try {
        TriggerHaptic();
    } catch (...) {
        Engine::Debug::LogException(std::current_exception(), this);
    }
    if (!manager) return;
    try {
        manager->TriggerSound(pressedSound, identifier);
    } catch (...) {
        Engine::Debug::LogException(std::current_exception(), this);
    }
}

void UiDataStorageNodeButton::RaisePressEvents(PointerData data) {
    bool raised = false;
    if (pressedAction) {
        pressedAction.Raise();
        raised = true;
    }
    if (pressedActionShared) {
        pressedActionShared.Raise(Engine::Ref<UiDataStorageNodeButton>(this));
        raised = true;
    }
    if (pressedActionWithData) {
        pressedActionWithData.Raise(data);
    } else if (!raised) {
        const Engine::Ref<UiManager> manager = Manager();
        if (!manager) {
            Engine::Debug::LogError("The node '" + identifier + "' has no UI manager: its asset is not initialised, so its press notification is not sent", this);
            return;
        }
        manager->Trigger(UiButtonNotification(Engine::Ref<UiDataStorageNodeButton>(this)));
    }
}

void UiDataStorageNodeButton::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNodeInteractable::RemapReferences(map);
    yesAudio = map.Remap(yesAudio);
    noAudio = map.Remap(noAudio);
    animation.RemapReference(map);
    holdDuration.RemapReference(map);
}

// Without a manager there is no frame's touch to share with other buttons: the press goes on.
bool UiDataStorageNodeButton::AcquireSingleTouch() {
    const Engine::Ref<UiManager> manager = Manager();
    return !manager || manager->AcquireSingleTouch();
}

void UiDataStorageNodeButton::TriggerHaptic() const {
    using Style = HapticFeedback::ImpactStyle;
    using Type = HapticFeedback::NotificationType;
    switch (hapticMode) {
    case HapticMode::None: return;
    case HapticMode::Selection: HapticFeedback::SelectionVibrate(); return;
    case HapticMode::LightImpact: HapticFeedback::ImpactVibrate(Style::Light); return;
    case HapticMode::MediumImpact: HapticFeedback::ImpactVibrate(Style::Medium); return;
    case HapticMode::HeavyImpact: HapticFeedback::ImpactVibrate(Style::Heavy); return;
    case HapticMode::SuccessNotification: HapticFeedback::NotificationVibrate(Type::Success); return;
    case HapticMode::WarningNotification: HapticFeedback::NotificationVibrate(Type::Warning); return;
    case HapticMode::ErrorNotification: HapticFeedback::NotificationVibrate(Type::Error); return;
    }
}

void UiDataStorageNodeButton::ClearPressedActionList() {
    pressedAction.Clear();
    pressedActionShared.Clear();
    pressedActionWithData.Clear();
}

void UiDataStorageNodeButton::ClearAllActions() {
    pressedAction.Clear();
    pressedActionShared.Clear();
    pressedDownAction.Clear();
    pressedUpAction.Clear();
    heldAction.Clear();
    pressedActionWithData.Clear();
}

void UiDataStorageNodeButton::Reflect(Engine::TypeBuilder<UiDataStorageNodeButton>& builder) {
    builder.Field("animation", &UiDataStorageNodeButton::animation);
    builder.Field("singleTouch", &UiDataStorageNodeButton::singleTouch);
    builder.Field("yesAudio", &UiDataStorageNodeButton::yesAudio);
    builder.Field("noAudio", &UiDataStorageNodeButton::noAudio);
    builder.Field("hapticMode", &UiDataStorageNodeButton::hapticMode);
    builder.Field("pressedSound", &UiDataStorageNodeButton::pressedSound);
    builder.Field("backButtonMode", &UiDataStorageNodeButton::backButtonMode);
    builder.Field("holdDuration", &UiDataStorageNodeButton::holdDuration);
}

} // namespace Kestrune::Ui
