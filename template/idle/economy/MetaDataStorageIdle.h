#pragma once

#include "engine/lang/Reflected.h"
#include "framework/services/datastorage/MetaDataStorage.h"

namespace Template {

/// The idle economy's data: a meta data sheet over a MetaDataStorageIdleAsset.
class MetaDataStorageIdle : public Kestrune::MetaDataStorage {
    ENGINE_COMPONENT(MetaDataStorageIdle, Kestrune::MetaDataStorage)

public:
    /// MetaDataStorageIdleAsset.
    const Engine::Type& AssetType() const override;
};

} // namespace Template
