#pragma once

#include "engine/lang/Reflected.h"
#include "framework/services/datastorage/MetaDataStorage.h"

namespace Template {

/// The changelog: a meta data sheet over a MetaDataStorageChangelogAsset.
class MetaDataStorageChangelog : public Kestrune::MetaDataStorage {
    ENGINE_COMPONENT(MetaDataStorageChangelog, Kestrune::MetaDataStorage)

public:
    /// MetaDataStorageChangelogAsset.
    const Engine::Type& AssetType() const override;
};

} // namespace Template
