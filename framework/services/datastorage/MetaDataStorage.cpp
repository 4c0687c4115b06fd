/*
 * A storage that names MetaDataStorageAsset as its asset type and keeps a stored hash; both
 * serialisation callbacks are empty because the hash needs no conversion.
 */
#include "framework/services/datastorage/MetaDataStorage.h"

#include "engine/lang/Registry.h"
#include "framework/services/datastorage/MetaDataStorageAsset.h"

namespace Kestrune {

const Engine::Type& MetaDataStorage::AssetType() const { return Engine::TypeOf<MetaDataStorageAsset>(); }

void MetaDataStorage::OnBeforeSerialise() {}

void MetaDataStorage::OnAfterDeserialise() {}

void MetaDataStorage::Reflect(Engine::TypeBuilder<MetaDataStorage>& builder) {
    // Hash() returns this field as it was loaded; nothing in this class computes it.
    builder.Field("assetHash", &MetaDataStorage::assetHash).Protected().Stored();
}

} // namespace Kestrune
