#pragma once

#include "engine/lang/Attribute.h"

namespace Kestrune {

/// Marks the identifier field of a data node for authoring tools; nothing reads it at run time.
class DataStorageNodeIdentifierAttribute : public Engine::Attribute {
    ENGINE_REFLECTED(DataStorageNodeIdentifierAttribute, Engine::Attribute)
};

} // namespace Kestrune
