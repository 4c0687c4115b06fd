/*
 * Identifies a localisation node by the type GetType() reports, so subclasses need no override.
 */
#include "framework/services/localisation/LocalisationDataStorageBaseNode.h"

#include "engine/lang/Type.h"

namespace Kestrune {

std::string LocalisationDataStorageBaseNode::StorageIdentifier() const { return GetType().Name(); }

} // namespace Kestrune
