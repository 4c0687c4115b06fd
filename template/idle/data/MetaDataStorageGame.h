#pragma once

#include "engine/lang/Reflected.h"
#include "framework/services/datastorage/MetaDataStorage.h"

namespace Template {

/// The level-based game's meta data: a meta data sheet over a MetaDataStorageGameAsset.
class MetaDataStorageGame : public Kestrune::MetaDataStorage {
    ENGINE_COMPONENT(MetaDataStorageGame, Kestrune::MetaDataStorage)

public:
    /// MetaDataStorageGameAsset.
    const Engine::Type& AssetType() const override;
};

} // namespace Template
