/*
 * Lists an image node's values twice, once to pass a reference map to them and once to register
 * them by name. A value added to the class needs a line in both, since one left out of
 * RemapReferences is not handed the map.
 */
#include "ui/data/UiDataStorageNodeImage.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

void UiDataStorageNodeImage::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNode::RemapReferences(map);
    sprite.RemapReference(map);
    colour.RemapReference(map);
    disabled.RemapReference(map);
    material.RemapReference(map);
    fillAmount.RemapReference(map);
}

void UiDataStorageNodeImage::Reflect(Engine::TypeBuilder<UiDataStorageNodeImage>& builder) {
    builder.Field("sprite", &UiDataStorageNodeImage::sprite);
    builder.Field("colour", &UiDataStorageNodeImage::colour);
    builder.Field("disabled", &UiDataStorageNodeImage::disabled);
    builder.Field("material", &UiDataStorageNodeImage::material);
    builder.Field("fillAmount", &UiDataStorageNodeImage::fillAmount);
}

} // namespace Kestrune::Ui
