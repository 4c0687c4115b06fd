#pragma once

#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "framework/services/datastorage/MetaDataStorageAsset.h"

namespace Template {

/// The asset of the idle economy's data, one per experiment.
class MetaDataStorageIdleAsset : public Kestrune::MetaDataStorageAsset {
    ENGINE_REFLECTED(MetaDataStorageIdleAsset, Kestrune::MetaDataStorageAsset)

public:
    /// MetaDataStorageNodeIdle.
    const Engine::Type& BaseNodeType() const override;
    /// "DataStorage", "MetaDataStorageIdle".
    std::vector<std::string> NamePrefixList() const override;
};

} // namespace Template
