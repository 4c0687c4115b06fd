#pragma once

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// The node behind a toggle control: its ticked state and the change the view reports.
class UiDataStorageNodeToggle : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeToggle, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeToggle>& builder);

public:
    /// Writes `value` to ticked, then raises tickedAction, or, with no subscriber, sends a
    /// UiToggleNotification through the node's UI manager.
    void OnTickedChanged(bool value);
    /// The base remapping, then the ticked value's shared reference.
    void RemapReferences(const ReferenceMap& map) override;

    BooleanValue ticked;
    Engine::Event<bool> tickedAction;
};

} // namespace Kestrune::Ui
