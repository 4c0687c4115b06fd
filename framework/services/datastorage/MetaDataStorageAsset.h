#pragma once

#include <string>
#include <vector>

#include "framework/services/datastorage/DataStorageAsset.h"

namespace Kestrune {

/// The asset of a meta data sheet.
class MetaDataStorageAsset : public DataStorageAsset {
    ENGINE_REFLECTED(MetaDataStorageAsset, DataStorageAsset)

public:
    /// MetaDataStorageNode.
    const Engine::Type& BaseNodeType() const override;
    /// "DataStorage", "MetaDataStorage".
    std::vector<std::string> NamePrefixList() const override;
};

} // namespace Kestrune
