#include "framework/services/datastorage/DataStorageNode.h"

#include "engine/lang/Registry.h"
#include "framework/core/json/SerialiseIgnoreAttribute.h"
#include "framework/services/datastorage/DataStorageAsset.h"

namespace Kestrune {

bool DataStorageNode::NicifyDisplayName() const { return false; }

void DataStorageNode::OnValidate() {
    if (DataStorageAsset* owner = asset.TryGet()) owner->OnEditorNodeChanged(Engine::Ref<DataStorageNode>(this));
}

void DataStorageNode::Reflect(Engine::TypeBuilder<DataStorageNode>& builder) {
    // The owner is stored (a file may name it) but kept out of JSON: it would lead back to the asset.
    builder.Field("asset", &DataStorageNode::asset).With<SerialiseIgnoreAttribute>();
    builder.Property("StorageIdentifier", &DataStorageNode::StorageIdentifier).With<SerialiseIgnoreAttribute>();
}

} // namespace Kestrune
