#pragma once
// The colour a particle view applies to its particles.

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// A particle colour (see the top of this header).
class UiDataStorageNodeParticles : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeParticles, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeParticles>& builder) { builder.Field("colour", &UiDataStorageNodeParticles::colour); }

public:
    /// The base remapping, then the colour's shared reference.
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNode::RemapReferences(map);
        colour.RemapReference(map);
    }

    ColourValue colour;
};

} // namespace Kestrune::Ui
