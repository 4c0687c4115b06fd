#pragma once
// A wanted screen position and rotation, applied while assigned.

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// A wanted screen position and rotation, applied while assigned.
class UiDataStorageNodeScreenPositionAndRotation : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeScreenPositionAndRotation, UiDataStorageNode)

public:
    Vector3Value screenPosition;
    /// Degrees about the screen's depth axis.
    FloatValue rotation;

    /// The base remapping, then the shared references of every value.
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNode::RemapReferences(map);
        screenPosition.RemapReference(map);
        rotation.RemapReference(map);
    }

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeScreenPositionAndRotation>& builder) {
        builder.Field("screenPosition", &UiDataStorageNodeScreenPositionAndRotation::screenPosition);
        builder.Field("rotation", &UiDataStorageNodeScreenPositionAndRotation::rotation);
    }
};

} // namespace Kestrune::Ui
