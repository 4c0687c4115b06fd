#pragma once

#include "framework/services/datastorage/DataStorageAsset.h"

namespace Kestrune {

/// The asset of an application data sheet; its name prefixes are the base's "DataStorage".
class ApplicationDataStorageAsset : public DataStorageAsset {
    ENGINE_REFLECTED(ApplicationDataStorageAsset, DataStorageAsset)

public:
    /// ApplicationDataStorageNode.
    const Engine::Type& BaseNodeType() const override;
};

} // namespace Kestrune
