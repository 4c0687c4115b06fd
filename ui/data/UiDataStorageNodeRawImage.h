#pragma once

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// The texture a raw-image view shows; unassigned leaves the view's own texture.
class UiDataStorageNodeRawImage : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeRawImage, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeRawImage>& builder) { builder.Field("texture", &UiDataStorageNodeRawImage::texture); }

public:
    /// The base remapping, then the texture's shared reference.
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNode::RemapReferences(map);
        texture.RemapReference(map);
    }

    TextureValue texture;
};

} // namespace Kestrune::Ui
