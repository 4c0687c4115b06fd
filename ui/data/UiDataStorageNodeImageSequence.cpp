/*
 * Gives a sprite-sequence node its two member lists: RemapReferences hands the reference map to
 * the base and then to the values, and Reflect registers the same values by name. Keep the lists
 * in step when a value is added or removed.
 */
#include "ui/data/UiDataStorageNodeImageSequence.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

void UiDataStorageNodeImageSequence::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNode::RemapReferences(map);
    spriteArray.RemapReference(map);
    colour.RemapReference(map);
    disabled.RemapReference(map);
    speed.RemapReference(map);
    index.RemapReference(map);
}

void UiDataStorageNodeImageSequence::Reflect(Engine::TypeBuilder<UiDataStorageNodeImageSequence>& builder) {
    builder.Field("spriteArray", &UiDataStorageNodeImageSequence::spriteArray);
    builder.Field("colour", &UiDataStorageNodeImageSequence::colour);
    builder.Field("disabled", &UiDataStorageNodeImageSequence::disabled);
    builder.Field("speed", &UiDataStorageNodeImageSequence::speed);
    builder.Field("index", &UiDataStorageNodeImageSequence::index);
}

} // namespace Kestrune::Ui
