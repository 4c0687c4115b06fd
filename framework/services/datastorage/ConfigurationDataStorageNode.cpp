/*
 * Identifies a configuration node by its run-time class, so nodes of one class share an
 * identifier.
 */
#include "framework/services/datastorage/ConfigurationDataStorageNode.h"

#include "engine/lang/Type.h"

namespace Kestrune {

std::string ConfigurationDataStorageNode::StorageIdentifier() const { return GetType().Name(); }

} // namespace Kestrune
