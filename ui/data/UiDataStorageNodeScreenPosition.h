#pragma once
// A wanted screen position, applied while assigned.

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// A wanted screen position, applied while assigned.
class UiDataStorageNodeScreenPosition : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeScreenPosition, UiDataStorageNode)

public:
    Vector3Value screenPosition;

    /// The base remapping, then the shared references of every value.
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNode::RemapReferences(map);
        screenPosition.RemapReference(map);
    }

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeScreenPosition>& builder) {
        builder.Field("screenPosition", &UiDataStorageNodeScreenPosition::screenPosition);
    }
};

} // namespace Kestrune::Ui
