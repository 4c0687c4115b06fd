#pragma once

#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "framework/services/datastorage/MetaDataStorageAsset.h"

namespace Template {

/// The asset of the level-based game's meta data.
class MetaDataStorageGameAsset : public Kestrune::MetaDataStorageAsset {
    ENGINE_REFLECTED(MetaDataStorageGameAsset, Kestrune::MetaDataStorageAsset)

public:
    /// MetaDataStorageNodeGame.
    const Engine::Type& BaseNodeType() const override;
    /// "DataStorage", "MetaDataStorageNodeGame".
    std::vector<std::string> NamePrefixList() const override;
};

} // namespace Template
