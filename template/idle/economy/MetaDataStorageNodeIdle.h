#pragma once

#include "engine/lang/Reflected.h"
#include "framework/services/datastorage/MetaDataStorageNode.h"

namespace Template {

/// Base of every node of the idle economy's data and of the airport's own nodes.
class MetaDataStorageNodeIdle : public Kestrune::MetaDataStorageNode {
    ENGINE_REFLECTED(MetaDataStorageNodeIdle, Kestrune::MetaDataStorageNode)
};

} // namespace Template
