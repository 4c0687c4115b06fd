#pragma once

#include <string>

#include "framework/services/datastorage/DataStorageNode.h"

namespace Kestrune {

/// Base of the nodes of meta data sheets; the template and the game author the node classes.
class MetaDataStorageNode : public DataStorageNode {
    ENGINE_REFLECTED(MetaDataStorageNode, DataStorageNode)

public:
    /// The node's short class name.
    std::string StorageIdentifier() const override;
};

} // namespace Kestrune
