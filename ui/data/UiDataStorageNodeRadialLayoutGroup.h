#pragma once
// A radial layout group's rotation; its view applies nothing from it.

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// A radial layout group's rotation; its view applies nothing from it.
class UiDataStorageNodeRadialLayoutGroup : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeRadialLayoutGroup, UiDataStorageNode)

public:
    FloatValue rotation;

    /// The base remapping, then the shared references of every value.
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNode::RemapReferences(map);
        rotation.RemapReference(map);
    }

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeRadialLayoutGroup>& builder) {
        builder.Field("rotation", &UiDataStorageNodeRadialLayoutGroup::rotation);
    }
};

} // namespace Kestrune::Ui
