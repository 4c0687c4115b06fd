#pragma once

#include <string>
#include <vector>

#include "framework/services/datastorage/DataStorageAsset.h"

namespace Kestrune {

/// The asset of a localisation table: language records and keys with their translations. A key
/// given by two nodes fails the load, naming the key.
class LocalisationDataStorageAsset : public DataStorageAsset {
    ENGINE_REFLECTED(LocalisationDataStorageAsset, DataStorageAsset)

public:
    /// LocalisationDataStorageBaseNode.
    const Engine::Type& BaseNodeType() const override;
    /// "DataStorage", "LocalisationDataStorage".
    std::vector<std::string> NamePrefixList() const override;
    /// Rebuilds the map, then refuses a key given twice.
    void OnAfterDeserialise() override;
};

} // namespace Kestrune
