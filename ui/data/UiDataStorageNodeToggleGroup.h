/*
 * Holds one flag for a toggle group as a data value, registered for reflection and passed through
 * reference remapping because the value can carry a reference to a shared node.
 */
#pragma once

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// Whether the bound toggle group lets every toggle be off.
class UiDataStorageNodeToggleGroup : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeToggleGroup, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeToggleGroup>& builder) {
        builder.Field("allowSwitchOff", &UiDataStorageNodeToggleGroup::allowSwitchOff);
    }

public:
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNode::RemapReferences(map);
        allowSwitchOff.RemapReference(map);
    }

    BooleanValue allowSwitchOff;
};

} // namespace Kestrune::Ui
