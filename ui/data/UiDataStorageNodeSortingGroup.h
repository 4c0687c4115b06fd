#pragma once
// A sorting group's order, applied while assigned.

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// A sorting group's order, applied while assigned.
class UiDataStorageNodeSortingGroup : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeSortingGroup, UiDataStorageNode)

public:
    IntegerValue sortingOrder;

    /// The base remapping, then the shared references of every value.
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNode::RemapReferences(map);
        sortingOrder.RemapReference(map);
    }

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSortingGroup>& builder) {
        builder.Field("sortingOrder", &UiDataStorageNodeSortingGroup::sortingOrder);
    }
};

} // namespace Kestrune::Ui
