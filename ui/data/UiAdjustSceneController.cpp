/*
 * Collects the adjustment components of a scene once, then drives them by polling: the first frame
 * adjusts unconditionally, and later frames adjust when the orientation differs from the last
 * recorded one.
 */
#include "ui/data/UiAdjustSceneController.h"

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "framework/services/device/DeviceHelper.h"

namespace Kestrune::Ui {

bool UiAdjustSceneController::DeviceIsIPhoneX() { return Helper::DeviceHelper::IsIPhoneX(); }

void UiAdjustSceneController::Refresh() {
    UiAdjustDisplayType displayType = forceAdjustType;
    if (displayType == UiAdjustDisplayType::None) {
        // Leaves the elements untouched, without even restoring their authored values.
        if (!DeviceIsIPhoneX()) return;
        displayType = UiAdjustDisplayType::iPhoneX;
    }
    const Engine::ScreenOrientation orientation = Engine::Screen::orientation();
    // The list is not updated after creation, so a component that no longer resolves is skipped
    // here.
    for (const Engine::Ref<UiAdjustComponent>& component : cachedUiAdjustComponents)
        if (UiAdjustComponent* live = component.TryGet()) live->AdjustUi(displayType, orientation);
}

void UiAdjustSceneController::CreationStep() {
    EngineBehaviour::CreationStep();
    hasForcedScreenOrientation = false;
    lastRecordedScreenOrientation = Engine::Screen::orientation();
    cachedUiAdjustComponents.clear();
    for (const Engine::Ref<Engine::SceneObject>& root : sceneObject()->scene().GetRootSceneObjects())
        for (const Engine::Ref<UiAdjustComponent>& component : root->GetComponentsInChildren<UiAdjustComponent>(true))
            cachedUiAdjustComponents.push_back(component);
}

Engine::Routine UiAdjustSceneController::FirstFrameStep() {
    Refresh();
    // Recorded after the adjustment so that the next FrameStep does not repeat it for the same
    // orientation.
    lastRecordedScreenOrientation = Engine::Screen::orientation();
    return Engine::Routine();
}

void UiAdjustSceneController::FrameStep() {
    // The record is not updated while forced, so once the flag is cleared, an orientation that
    // differs from the old record triggers an adjustment on the next frame.
    if (hasForcedScreenOrientation) return;
    const Engine::ScreenOrientation orientation = Engine::Screen::orientation();
    if (orientation == lastRecordedScreenOrientation) return;
    Refresh();
    lastRecordedScreenOrientation = orientation;
}

void UiAdjustSceneController::Reflect(Engine::TypeBuilder<UiAdjustSceneController>& builder) {
    builder.Field("forceAdjustType", &UiAdjustSceneController::forceAdjustType);
}

} // namespace Kestrune::Ui
