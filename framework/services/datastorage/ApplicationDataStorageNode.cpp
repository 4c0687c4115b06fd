/*
 * Identifies a node by the short name of its runtime class, so each derived class gets its own.
 */
#include "framework/services/datastorage/ApplicationDataStorageNode.h"

#include "engine/lang/Type.h"

namespace Kestrune {

std::string ApplicationDataStorageNode::StorageIdentifier() const { return GetType().Name(); }

} // namespace Kestrune
