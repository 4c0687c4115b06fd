#pragma once

#include "engine/lang/Reflected.h"
#include "framework/services/datastorage/MetaDataStorageNode.h"

namespace Template {

/// Base of the level-based game's meta data nodes.
class MetaDataStorageNodeGame : public Kestrune::MetaDataStorageNode {
    ENGINE_REFLECTED(MetaDataStorageNodeGame, Kestrune::MetaDataStorageNode)
};

} // namespace Template
