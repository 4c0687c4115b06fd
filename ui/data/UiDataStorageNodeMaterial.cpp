/*
 * Registers a material node's two value lists for reflection and carries a reference remapping
 * through to each listed value.
 */
#include "ui/data/UiDataStorageNodeMaterial.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

void UiDataStorageNodeMaterial::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNode::RemapReferences(map);
    // Iterates by reference so that the stored elements are remapped; a loop over copies would
    // leave the list unchanged.
    for (ColourShaderValue& value : colourShaderValue) value.RemapReference(map);
    for (FloatShaderValue& value : floatShaderValue) value.RemapReference(map);
}

void UiDataStorageNodeMaterial::Reflect(Engine::TypeBuilder<UiDataStorageNodeMaterial>& builder) {
    builder.Field("colourShaderValue", &UiDataStorageNodeMaterial::colourShaderValue);
    builder.Field("floatShaderValue", &UiDataStorageNodeMaterial::floatShaderValue);
}

} // namespace Kestrune::Ui
