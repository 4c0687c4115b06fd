/*
 * Fixes the asset class this storage expects to ConfigurationDataStorageAsset, leaving the
 * inherited queries unchanged.
 */
#include "framework/services/datastorage/ConfigurationDataStorage.h"

#include "framework/services/datastorage/ConfigurationDataStorageAsset.h"

namespace Kestrune {

const Engine::Type& ConfigurationDataStorage::AssetType() const { return Engine::TypeOf<ConfigurationDataStorageAsset>(); }

} // namespace Kestrune
