/*
 * Answers typed queries by scanning the nodes of the one asset it refers to. The header's
 * templates filter with dynamic_cast, and the single-node query ends in the throw helper here.
 */
#include "framework/services/datastorage/DataStorage.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"

namespace Kestrune {

const Engine::Type& DataStorage::AssetType() const { return Engine::TypeOf<DataStorageAsset>(); }

bool DataStorage::IsOwner(const Engine::Ref<DataStorageAsset>& checkAsset) const { return asset == checkAsset; }

void DataStorage::Unload() { asset->Unload(); }

// Reached for none as well as for several: two matching nodes give "(currently 2)".
void DataStorage::ThrowNotExactlyOne(const Engine::Type& type, std::size_t count) {
    throw Engine::InvalidOperationException("There must be exactly 1: " + type.Name() + " data entry (currently " +
                                            Engine::Text::ToString(count) + ")");
}

void DataStorage::Reflect(Engine::TypeBuilder<DataStorage>& builder) {
    builder.Field("asset", &DataStorage::asset).Protected().Stored();
}

} // namespace Kestrune
