/*
 * Drives a canvas group from its node and answers whether a tap belongs to this element. Setup
 * wraps each node value with the group's current state as its default and subscribes to the tap
 * question; Refresh then writes those values every time it runs, fading only the alpha. Tap
 * questions arrive separately through the listener, which walks up the object hierarchy and
 * replies through the callback it was given.
 */
#include "ui/view/UiCanvasGroupPopulator.h"

#include <cmath>
#include <limits>

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

bool UiCanvasGroupPopulator::Setup() {
    if (!canvasGroup) return MissingReference("canvasGroup");
    if (!canvasGroupData) return MissingReference("canvasGroupData");
    const Engine::UI::CanvasGroup& group = *canvasGroup;
    // The defaults are read once, here, so later changes made directly to the group do not alter
    // them.
    alphaValue = std::make_unique<FloatValue>(canvasGroupData, &UiDataStorageNodeCanvasGroup::alpha, group.alpha());
    alphaChangeDurationValue = std::make_unique<FloatValue>(canvasGroupData, &UiDataStorageNodeCanvasGroup::alphaChangeDuration, 0.0f);
    interactableValue = std::make_unique<BooleanValue>(canvasGroupData, &UiDataStorageNodeCanvasGroup::interactable, group.interactable());
    blocksRaycastsValue = std::make_unique<BooleanValue>(canvasGroupData, &UiDataStorageNodeCanvasGroup::blocksRaycasts, group.blocksRaycasts());
    ignoreParentGroupsValue =
        std::make_unique<BooleanValue>(canvasGroupData, &UiDataStorageNodeCanvasGroup::ignoreParentGroups, group.ignoreParentGroups());
    listenedNode = canvasGroupData;
    listenedNode->processValidUiTapAction += TapCallback();
    return true;
}

void UiCanvasGroupPopulator::Shutdown() {
    // The node may have been rebound since set-up: remove the listener where it was added.
    if (listenedNode) listenedNode->processValidUiTapAction -= TapCallback();
    listenedNode = nullptr;
}

// Moves at constant speed, so a shorter distance takes proportionally less time. From 0.2 towards
// 1 with a duration of 0.5 and a step of 0.1 s, the alpha moves by 0.2 to 0.4; from 0.9 the same
// step would overshoot, so the target itself is returned.
float UiCanvasGroupPopulator::StepAlpha(float alpha, float target, float duration, float deltaTime) {
    if (std::isnan(target)) return alpha;
    // Written as a negated comparison so that a duration that is not a number also switches at
    // once, as zero and negative ones do, and the division below never sees them.
    if (!(duration > std::numeric_limits<float>::epsilon())) return target;
    const float difference = target - alpha;
    const float sign = difference > 0.0f ? 1.0f : (difference < 0.0f ? -1.0f : 0.0f);
    const float step = sign * (1.0f / duration) * deltaTime;
    return std::fabs(step) < std::fabs(difference) ? alpha + step : target;
}

void UiCanvasGroupPopulator::Refresh() {
    if (!canvasGroup) return;
    Engine::UI::CanvasGroup& group = *canvasGroup;
    // The group's own alpha is the only memory of the fade, so a new target continues from what is
    // shown now. The value objects exist only after a successful Setup.
    group.SetAlpha(StepAlpha(group.alpha(), alphaValue->Value(), alphaChangeDurationValue->Value(), UiDeltaTime()));
    group.SetInteractable(interactableValue->Value());
    group.SetBlocksRaycasts(blocksRaycastsValue->Value());
    group.SetIgnoreParentGroups(ignoreParentGroupsValue->Value());
}

float UiCanvasGroupPopulator::UiDeltaTime() const {
    if (const Engine::Ref<UiManager> manager = canvasGroupData ? canvasGroupData->Manager() : nullptr) return manager->DeltaTime();
    return Engine::Time::unscaledDeltaTime();
}

bool UiCanvasGroupPopulator::TappedOnElement(const UiDataStorageNodeCanvasGroup::TapInfo& info) const {
    const Engine::Ref<Engine::SceneObject> touched = info.relatedPressableObject ? info.relatedPressableObject : info.touchedObject;
    const Engine::Ref<Engine::SceneObject> own = sceneObject();
    if (!touched || !own) return false;
    // A direct hit is accepted before any allowTouchTraverse flag is looked at.
    if (touched.TryGet() == own.TryGet()) return true;
    // The climb starts at the parent, so a populator on the touched object itself is not asked.
    for (Engine::Ref<Engine::Transform> parent = touched->transform()->parent(); parent; parent = parent->parent()) {
        const Engine::Ref<Engine::SceneObject> object = parent->sceneObject();
        // The flags are checked before the match below, so this element's own flag can refuse a
        // touch on a descendant. If Row between Icon and this element forbids passing, a tap on
        // Icon ends at Row with false.
        for (const Engine::Ref<UiCanvasGroupPopulator>& populator : object->GetComponents<UiCanvasGroupPopulator>())
            if (populator && !populator->allowTouchTraverse) return false;
        if (object.TryGet() == own.TryGet()) return true;
    }
    return false;
}

void UiCanvasGroupPopulator::ValidTapOnElementListener(const UiDataStorageNodeCanvasGroup::TapInfo& touchedObjectInfo,
                                                       const UiDataStorageNodeCanvasGroup::Answer& tappedAction) {
    // With a callback present, the node gets an answer either way, including false when the
    // touched object is missing.
    if (tappedAction) tappedAction(TappedOnElement(touchedObjectInfo));
}

void UiCanvasGroupPopulator::Reflect(Engine::TypeBuilder<UiCanvasGroupPopulator>& builder) {
    builder.Field("canvasGroup", &UiCanvasGroupPopulator::canvasGroup);
    builder.Field("canvasGroupData", &UiCanvasGroupPopulator::canvasGroupData);
    builder.Field("allowTouchTraverse", &UiCanvasGroupPopulator::allowTouchTraverse);
}

} // namespace Kestrune::Ui
