#pragma once

#include "engine/lang/Attribute.h"

namespace Kestrune {

/// On a class (inherited by subclasses): its members are serialised only when they carry an include.
class SerialiseOptInAttribute : public Engine::Attribute {
    ENGINE_REFLECTED(SerialiseOptInAttribute, Engine::Attribute)
};

} // namespace Kestrune
