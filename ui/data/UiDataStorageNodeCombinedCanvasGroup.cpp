/*
 * Sends each valid tap out to the view and turns the finding that comes back through OnValidUiTap
 * into an inside or outside event. The node does no hit test itself and keeps no record of the tap
 * between the two steps.
 */
#include "ui/data/UiDataStorageNodeCombinedCanvasGroup.h"

#include "engine/lang/Delegate.h"
#include "ui/data/UiManager.h"
#include "ui/data/UiValidTapListening.h"

namespace Kestrune::Ui {

using ValidTapListening::Listen;
using ValidTapListening::StopListening;

void UiDataStorageNodeCombinedCanvasGroup::OnInitialise(const Engine::Ref<UiDataStorageNode>& source) {
    UiDataStorageNode::OnInitialise(source);
    Listen(*this, listenedModule, Manager());
}

void UiDataStorageNodeCombinedCanvasGroup::OnShutdown() {
    StopListening(*this, listenedModule);
    UiDataStorageNode::OnShutdown();
}

void UiDataStorageNodeCombinedCanvasGroup::ValidTapOnUiObjectListener(const TapInfo& info) {
    if (validTapOnUiObjectEventForPopulator) validTapOnUiObjectEventForPopulator.Raise(info);
}

void UiDataStorageNodeCombinedCanvasGroup::OnValidUiTap(bool hasTouchedCurrentGroup) {
    // The subscriber test is nested, so an inside tap without an inside subscriber raises nothing
    // instead of falling through to the outside event.
    if (hasTouchedCurrentGroup) {
        if (onCanvasGroupCombinedClicked) onCanvasGroupCombinedClicked.Raise();
    } else if (onOutsideCanvasGroupClicked) {
        onOutsideCanvasGroupClicked.Raise();
    }
}

} // namespace Kestrune::Ui
