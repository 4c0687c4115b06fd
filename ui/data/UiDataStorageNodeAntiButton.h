#pragma once

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"

namespace Kestrune::Ui {

/// A press outside the bound object and its children (a menu closes when the player taps elsewhere).
class UiDataStorageNodeAntiButton : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeAntiButton, UiDataStorageNode)

public:
    virtual void OnPressedDown() {
        if (pressedDownAction) pressedDownAction.Raise();
    }
    virtual void OnPressedUp() {
        if (pressedUpAction) pressedUpAction.Raise();
    }
    void ClearPressedDownActionList() { pressedDownAction.Clear(); }
    void ClearPressedUpActionList() { pressedUpAction.Clear(); }
    void ClearAllActions() {
        pressedDownAction.Clear();
        pressedUpAction.Clear();
    }

    Engine::Event<> pressedDownAction;
    Engine::Event<> pressedUpAction;
};

} // namespace Kestrune::Ui
