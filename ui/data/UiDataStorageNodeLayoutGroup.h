#pragma once
// Where a layout group aligns its children, applied while assigned.

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// Where a layout group aligns its children, applied while assigned.
class UiDataStorageNodeLayoutGroup : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeLayoutGroup, UiDataStorageNode)

public:
    TextAnchorValue childAlignment;

    /// The base remapping, then the shared references of every value.
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNode::RemapReferences(map);
        childAlignment.RemapReference(map);
    }

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeLayoutGroup>& builder) {
        builder.Field("childAlignment", &UiDataStorageNodeLayoutGroup::childAlignment);
    }
};

} // namespace Kestrune::Ui
