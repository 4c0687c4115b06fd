#pragma once

#include <string>

#include "engine/scene/ISerialisationCallbackReceiver.h"
#include "framework/services/datastorage/DataStorage.h"

namespace Kestrune {

/// A meta data sheet: a data storage over a MetaDataStorageAsset that carries the authored hash of
/// its source. The template's economy, level, changelog, sale and template storages derive from it.
class MetaDataStorage : public DataStorage, public Engine::ISerialisationCallbackReceiver {
    ENGINE_COMPONENT(MetaDataStorage, DataStorage)

public:
    /// MetaDataStorageAsset.
    const Engine::Type& AssetType() const override;
    /// The authored hash of the source asset.
    const std::string& Hash() const { return assetHash; }
    /// Nothing to prepare before saving.
    void OnBeforeSerialise() override;
    /// Nothing to rebuild after loading.
    void OnAfterDeserialise() override;

protected:
    /// The authored hash of the source asset.
    std::string assetHash;

private:
    static void Reflect(Engine::TypeBuilder<MetaDataStorage>& builder);
};

} // namespace Kestrune
