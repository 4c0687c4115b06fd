/*
 * Identifies a node by its runtime class, so derived classes differ without overriding.
 */
#include "framework/services/datastorage/MetaDataStorageNode.h"

#include "engine/lang/Type.h"

namespace Kestrune {

std::string MetaDataStorageNode::StorageIdentifier() const { return GetType().Name(); }

} // namespace Kestrune
