#pragma once
// The distances of a view from its parent's edges, applied while assigned.

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// The distances of a view from its parent's edges, applied while assigned.
class UiDataStorageNodeTransformInset : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeTransformInset, UiDataStorageNode)

public:
    /// Distances from the parent's edges.
    TransformInsetValue inset;

    /// The base remapping, then the shared references of every value.
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNode::RemapReferences(map);
        inset.RemapReference(map);
    }

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeTransformInset>& builder) {
        builder.Field("inset", &UiDataStorageNodeTransformInset::inset);
    }
};

} // namespace Kestrune::Ui
