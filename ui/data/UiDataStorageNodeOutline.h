#pragma once
// An outline effect's colour, applied while assigned.

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// An outline effect's colour, applied while assigned.
class UiDataStorageNodeOutline : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeOutline, UiDataStorageNode)

public:
    ColourValue colour;

    /// The base remapping, then the shared references of every value.
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNode::RemapReferences(map);
        colour.RemapReference(map);
    }

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeOutline>& builder) {
        builder.Field("colour", &UiDataStorageNodeOutline::colour);
    }
};

} // namespace Kestrune::Ui
