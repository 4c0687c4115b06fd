#pragma once

#include "engine/lang/Attribute.h"

namespace Kestrune {

/// Marks a constructor for serialisation; declared for completeness, nothing reads it.
class SerialiseConstructorAttribute : public Engine::Attribute {
    ENGINE_REFLECTED(SerialiseConstructorAttribute, Engine::Attribute)
};

} // namespace Kestrune
