/*
 * Ties the UI configuration storage to its asset class by answering AssetType with that class's
 * reflected type.
 */
#include "template/idle/data/UiConfigurationDataStorage.h"

#include "engine/lang/Registry.h"
#include "template/idle/data/UiConfigurationDataStorageAsset.h"

namespace Template {

const Engine::Type& UiConfigurationDataStorage::AssetType() const { return Engine::TypeOf<UiConfigurationDataStorageAsset>(); }

} // namespace Template
