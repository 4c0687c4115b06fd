#pragma once
// A canvas's active flag and sorting, applied while assigned.

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// A canvas's active flag and sorting, applied while assigned.
class UiDataStorageNodeCanvas : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeCanvas, UiDataStorageNode)

public:
    /// The canvas object is inactive while true.
    BooleanValue disabled;
    /// The canvas overrides its sorting.
    BooleanValue enableSorting;
    /// Its sorting order.
    IntegerValue sortOrder;

    /// The base remapping, then the shared references of every value.
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNode::RemapReferences(map);
        disabled.RemapReference(map);
        enableSorting.RemapReference(map);
        sortOrder.RemapReference(map);
    }

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeCanvas>& builder) {
        builder.Field("disabled", &UiDataStorageNodeCanvas::disabled);
        builder.Field("enableSorting", &UiDataStorageNodeCanvas::enableSorting);
        builder.Field("sortOrder", &UiDataStorageNodeCanvas::sortOrder);
    }
};

} // namespace Kestrune::Ui
