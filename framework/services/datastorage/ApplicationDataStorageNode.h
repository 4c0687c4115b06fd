#pragma once

#include <string>

#include "framework/services/datastorage/DataStorageNode.h"

namespace Kestrune {

/// Base of the nodes of application data sheets; the template and the game author the node classes.
class ApplicationDataStorageNode : public DataStorageNode {
    ENGINE_REFLECTED(ApplicationDataStorageNode, DataStorageNode)

public:
    /// The node's short class name.
    std::string StorageIdentifier() const override;
};

} // namespace Kestrune
