#pragma once

#include "framework/services/datastorage/DataStorage.h"

namespace Kestrune {

/// Configuration data: a data storage over a ConfigurationDataStorageAsset.
class ConfigurationDataStorage : public DataStorage {
    ENGINE_COMPONENT(ConfigurationDataStorage, DataStorage)

public:
    /// ConfigurationDataStorageAsset.
    const Engine::Type& AssetType() const override;
};

} // namespace Kestrune
