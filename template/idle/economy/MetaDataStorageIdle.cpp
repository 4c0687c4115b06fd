/*
 * Ties the idle economy's sheet to its asset class, keeping that include out of the header.
 */
#include "template/idle/economy/MetaDataStorageIdle.h"

#include "template/idle/economy/MetaDataStorageIdleAsset.h"

namespace Template {

const Engine::Type& MetaDataStorageIdle::AssetType() const { return Engine::TypeOf<MetaDataStorageIdleAsset>(); }

} // namespace Template
