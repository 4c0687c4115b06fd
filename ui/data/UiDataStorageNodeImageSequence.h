#pragma once

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// What a sprite-sequence view plays: the frames, their colour, the playback speed and the frame
/// shown, or nothing while `disabled`.
class UiDataStorageNodeImageSequence : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeImageSequence, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeImageSequence>& builder);

public:
    /// The base remapping, then the values' shared references.
    void RemapReferences(const ReferenceMap& map) override;

    SpriteArrayValue spriteArray;
    ColourValue colour;
    BooleanValue disabled;
    FloatValue speed;
    IntegerValue index;
};

} // namespace Kestrune::Ui
