#pragma once

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeButton.h"

namespace Kestrune::Ui {

/// A button that also reports drags.
class UiDataStorageNodeDraggableButton : public UiDataStorageNodeButton {
    ENGINE_REFLECTED(UiDataStorageNodeDraggableButton, UiDataStorageNodeButton)

public:
    /// Raises dragAction with the pointer data.
    virtual void OnDrag(PointerData data) {
        if (dragAction) dragAction.Raise(data);
    }

    Engine::Event<PointerData> dragAction;
};

} // namespace Kestrune::Ui
