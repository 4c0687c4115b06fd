#pragma once

#include <string>

#include "framework/services/datastorage/DataStorageNode.h"

namespace Kestrune {

/// Base of the nodes of configuration data; the template and the game author the node classes.
class ConfigurationDataStorageNode : public DataStorageNode {
    ENGINE_REFLECTED(ConfigurationDataStorageNode, DataStorageNode)

public:
    /// The node's short class name.
    std::string StorageIdentifier() const override;
};

} // namespace Kestrune
