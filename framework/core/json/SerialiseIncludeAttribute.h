#pragma once

#include "engine/lang/Attribute.h"

namespace Kestrune {

/// Always serialise the member, whatever its visibility, and read it back also into a read-only
/// field or through a non-public setter. Its subclasses count as an include too.
class SerialiseIncludeAttribute : public Engine::Attribute {
    ENGINE_REFLECTED(SerialiseIncludeAttribute, Engine::Attribute)
};

} // namespace Kestrune
