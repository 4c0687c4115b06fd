/*
 * Turns the text asset into a mapping on demand and hands every caller the same shared object, so
 * changes one makes reach all.
 */
#include "framework/services/utilities/assetmanagement/AssetMappingStorage.h"

#include "engine/lang/Exception.h"

namespace Kestrune::Utilities::AssetManagement {

std::shared_ptr<AssetMapping> AssetMappingStorage::GetAssetMapping() {
    if (!asset) throw Engine::InvalidOperationException("TextData for the mapping file is null");
    // Parsing that throws leaves the cache empty, so the next call tries again.
    if (!cachedAssetMapping) cachedAssetMapping = std::make_shared<AssetMapping>(asset->text());
    return cachedAssetMapping;
}

} // namespace Kestrune::Utilities::AssetManagement
