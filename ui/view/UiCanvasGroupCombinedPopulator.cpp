/*
 * Listens for valid taps on a combined node and reports back whether each one hit any of several
 * canvas groups. Setup subscribes and remembers the node, the listener climbs from the touched
 * object towards the root, and Shutdown unsubscribes from the remembered node.
 */
#include "ui/view/UiCanvasGroupCombinedPopulator.h"

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace Kestrune::Ui {

bool UiCanvasGroupCombinedPopulator::Setup() {
    // Both checks come before the subscription, so a set-up that fails here adds no listener.
    if (combinedCanvasGroup.empty()) return MissingReference("combinedCanvasGroup");
    if (!canvasGroupCombinedData) return MissingReference("canvasGroupCombinedData");
    listenedNode = canvasGroupCombinedData;
    listenedNode->validTapOnUiObjectEventForPopulator += TapCallback();
    return true;
}

void UiCanvasGroupCombinedPopulator::Shutdown() {
    // Uses the remembered node because Register may have replaced canvasGroupCombinedData since.
    // TapCallback builds a new binding each time, so removal relies on equal bindings matching.
    if (listenedNode) listenedNode->validTapOnUiObjectEventForPopulator -= TapCallback();
    listenedNode = nullptr;
}

void UiCanvasGroupCombinedPopulator::ValidTapOnUiObjectListener(const UiDataStorageNodeCombinedCanvasGroup::TapInfo& touchedObjectInfo) {
    const Engine::Ref<Engine::SceneObject> touched =
        touchedObjectInfo.relatedPressableObject ? touchedObjectInfo.relatedPressableObject : touchedObjectInfo.touchedObject;
    bool inside = false;
    if (touched) {
        // With a group on Panel and a touch on Icon below Row below Panel, the climb tests Icon,
        // Row, then Panel and stops there. The touched object itself is tested too.
        for (Engine::Ref<Engine::Transform> at = touched->transform(); at && !inside; at = at->parent())
            for (const Engine::Ref<Engine::UI::CanvasGroup>& group : combinedCanvasGroup)
                // A destroyed group is skipped rather than matched against.
                if (group && group->sceneObject().TryGet() == at->sceneObject().TryGet()) {
                    inside = true;
                    break;
                }
    }
    // A tap without any object is reported as well, as outside.
    if (canvasGroupCombinedData) canvasGroupCombinedData->OnValidUiTap(inside);
}

void UiCanvasGroupCombinedPopulator::Reflect(Engine::TypeBuilder<UiCanvasGroupCombinedPopulator>& builder) {
    builder.Field("combinedCanvasGroup", &UiCanvasGroupCombinedPopulator::combinedCanvasGroup);
    builder.Field("canvasGroupCombinedData", &UiCanvasGroupCombinedPopulator::canvasGroupCombinedData);
}

} // namespace Kestrune::Ui
