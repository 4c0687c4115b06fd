#pragma once

#include "engine/lang/Reflected.h"
#include "framework/services/datastorage/MetaDataStorageNode.h"

namespace Template {

/// Base of the template's own meta data nodes (player segments and their tiers).
class MetaDataStorageNodeTemplate : public Kestrune::MetaDataStorageNode {
    ENGINE_REFLECTED(MetaDataStorageNodeTemplate, Kestrune::MetaDataStorageNode)
};

} // namespace Template
