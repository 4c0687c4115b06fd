#pragma once

#include <string>

#include "framework/services/datastorage/DataStorageNode.h"

namespace Kestrune {

/// Base of the nodes of a localisation table: its languages and its keys.
class LocalisationDataStorageBaseNode : public DataStorageNode {
    ENGINE_REFLECTED(LocalisationDataStorageBaseNode, DataStorageNode)

public:
    /// The node's short class name.
    std::string StorageIdentifier() const override;
};

} // namespace Kestrune
