/*
 * Keeps the latest drag event until the next Refresh, which passes it to the node if the button is
 * interactable; of several drags between two refreshes, the last one counts.
 */
#include "ui/view/UiButtonDraggablePopulator.h"

#include "engine/lang/Registry.h"
#include "engine/ui/controls/Button.h"

namespace Kestrune::Ui {

void UiButtonDraggablePopulator::OnDrag(Engine::UI::PointerEventData& eventData) {
    wasDragged = true;
    dragData = eventData;
}

bool UiButtonDraggablePopulator::Setup() {
    if (!UiButtonPopulator::Setup()) return false;
    wasDragged = false;
    dragData.reset();
    return true;
}

void UiButtonDraggablePopulator::Refresh() {
    UiButtonPopulator::Refresh();
    if (wasDragged && button && button->IsInteractable())
        if (auto* node = dynamic_cast<UiDataStorageNodeDraggableButton*>(buttonData.TryGet())) node->OnDrag(dragData ? &*dragData : nullptr);
    // Cleared even when nothing was passed on, so a drag over a non-interactable button is not
    // delivered later.
    dragData.reset();
    wasDragged = false;
}

} // namespace Kestrune::Ui
