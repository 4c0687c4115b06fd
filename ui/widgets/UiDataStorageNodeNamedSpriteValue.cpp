/*
 * Adds the authored sprite name to the label that the base sprite value builds.
 */
#include "ui/widgets/UiDataStorageNodeNamedSpriteValue.h"

namespace Template {

void UiDataStorageNodeNamedSpriteValue::Reflect(Engine::TypeBuilder<UiDataStorageNodeNamedSpriteValue>& builder) {
    builder.Field("spriteName", &UiDataStorageNodeNamedSpriteValue::spriteName);
}

std::string UiDataStorageNodeNamedSpriteValue::GetDisplayName(int index,
                                                              const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const {
    // A base label "Icon" with spriteName "star" gives "Icon (star)"; an empty spriteName leaves
    // "Icon ()".
    return UiDataStorageNodeSpriteValue::GetDisplayName(index, nodeList) + " (" + spriteName + ")";
}

} // namespace Template
