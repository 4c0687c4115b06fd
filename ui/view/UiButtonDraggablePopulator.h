#pragma once
// A button populator that also hands drags to a draggable button node: drag events are recorded
// (the last of a frame wins) and handed over in the every-frame pass, before the frame's Feedback.

#include <optional>

#include "ui/data/UiDataStorageNodeDraggableButton.h"
#include "ui/view/UiButtonPopulator.h"

namespace Kestrune::Ui {

/// Button input plus drags (see the top of this header).
class UiButtonDraggablePopulator : public UiButtonPopulator, public Engine::UI::IDragHandler {
    ENGINE_COMPONENT(UiButtonDraggablePopulator, UiButtonPopulator)

public:
    /// Records the drag.
    void OnDrag(Engine::UI::PointerEventData& eventData) override;
    /// The button set-up; on success forgets any recorded drag.
    bool Setup() override;
    /// The interactable refresh, then the recorded drag while interactable.
    void Refresh() override;

    bool WasDragged() const { return wasDragged; }

private:
    static void Reflect(Engine::TypeBuilder<UiButtonDraggablePopulator>& builder) { static_cast<void>(builder); }

    std::optional<Engine::UI::PointerEventData> dragData;
    bool wasDragged = false;
};

} // namespace Kestrune::Ui
