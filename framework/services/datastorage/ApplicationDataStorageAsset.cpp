/*
 * Names the application node class as the base type for nodes of this asset.
 */
#include "framework/services/datastorage/ApplicationDataStorageAsset.h"

#include "framework/services/datastorage/ApplicationDataStorageNode.h"

namespace Kestrune {

const Engine::Type& ApplicationDataStorageAsset::BaseNodeType() const { return Engine::TypeOf<ApplicationDataStorageNode>(); }

} // namespace Kestrune
