#pragma once

#include "engine/lang/Attribute.h"

namespace Kestrune {

/// Never serialise the member, unless it also carries an include (include wins).
class SerialiseIgnoreAttribute : public Engine::Attribute {
    ENGINE_REFLECTED(SerialiseIgnoreAttribute, Engine::Attribute)
};

} // namespace Kestrune
