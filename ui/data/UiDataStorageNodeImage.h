#pragma once

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// What an image view shows: a sprite with colour, material and fill amount (0 to 1), or nothing
/// while `disabled`. Each unassigned value leaves the view's own look.
class UiDataStorageNodeImage : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeImage, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeImage>& builder);

public:
    /// The base remapping, then the values' shared references.
    void RemapReferences(const ReferenceMap& map) override;

    SpriteValue sprite;
    ColourValue colour;
    BooleanValue disabled;
    MaterialValue material;
    FloatValue fillAmount;
};

} // namespace Kestrune::Ui
