/*
 * Ties the application data sheet to its own asset type and gives typed access to the asset that
 * the base class holds untyped.
 */
#include "framework/services/datastorage/ApplicationDataStorage.h"

#include "engine/lang/Exception.h"

namespace Kestrune {

const Engine::Type& ApplicationDataStorage::AssetType() const { return Engine::TypeOf<ApplicationDataStorageAsset>(); }

Engine::Ref<ApplicationDataStorageAsset> ApplicationDataStorage::ApplicationAsset() const {
    DataStorageAsset* raw = asset.TryGet();
    if (raw == nullptr) return {};
    // A missing asset has already returned an empty reference, so a null result here can only mean
    // an asset of another type.
    auto* typed = dynamic_cast<ApplicationDataStorageAsset*>(raw);
    if (typed == nullptr)
        throw Engine::InvalidCastException("Unable to cast object of type '" + raw->GetType().FullName() + "' to type '" +
                                           Engine::TypeOf<ApplicationDataStorageAsset>().FullName() + "'.");
    return Engine::Ref<ApplicationDataStorageAsset>(typed);
}

} // namespace Kestrune
