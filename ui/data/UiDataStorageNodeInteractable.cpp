/*
 * Keeps the shared references and the registered fields of a pressable node's values in step. Both
 * methods walk the same seven values in the same order; one added to only one of them would be
 * either registered but not remapped, or the reverse.
 */
#include "ui/data/UiDataStorageNodeInteractable.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

void UiDataStorageNodeInteractable::RemapReferences(const ReferenceMap& map) {
    // The base class remaps its own part first; the lines below cover only the values declared in
    // this class.
    UiDataStorageNode::RemapReferences(map);
    pressEnabled.RemapReference(map);
    colour.RemapReference(map);
    material.RemapReference(map);
    textMaterial.RemapReference(map);
    disabledColour.RemapReference(map);
    disabledMaterial.RemapReference(map);
    disabledTextMaterial.RemapReference(map);
}

void UiDataStorageNodeInteractable::Reflect(Engine::TypeBuilder<UiDataStorageNodeInteractable>& builder) {
    builder.Field("pressEnabled", &UiDataStorageNodeInteractable::pressEnabled);
    builder.Field("colour", &UiDataStorageNodeInteractable::colour);
    builder.Field("material", &UiDataStorageNodeInteractable::material);
    builder.Field("textMaterial", &UiDataStorageNodeInteractable::textMaterial);
    builder.Field("disabledColour", &UiDataStorageNodeInteractable::disabledColour);
    builder.Field("disabledMaterial", &UiDataStorageNodeInteractable::disabledMaterial);
    builder.Field("disabledTextMaterial", &UiDataStorageNodeInteractable::disabledTextMaterial);
}

} // namespace Kestrune::Ui
