#pragma once

#include "engine/object/Ref.h"
#include "framework/services/datastorage/ApplicationDataStorageAsset.h"
#include "framework/services/datastorage/DataStorage.h"

namespace Kestrune {

/// An application data sheet: a data storage over an ApplicationDataStorageAsset.
class ApplicationDataStorage : public DataStorage {
    ENGINE_COMPONENT(ApplicationDataStorage, DataStorage)

public:
    /// ApplicationDataStorageAsset.
    const Engine::Type& AssetType() const override;
    /// The storage's asset seen as an application asset; empty without an asset.
    /// InvalidCastException when the asset is of another kind.
    Engine::Ref<ApplicationDataStorageAsset> ApplicationAsset() const;
};

} // namespace Kestrune
