#pragma once

#include "engine/object/Behaviour.h"

namespace Kestrune::Hierarchy {

/// Marks an object-template instance that another object placed under itself.
class SceneNestedObject : public Engine::Behaviour {
    ENGINE_COMPONENT(SceneNestedObject, Engine::Behaviour)
};

} // namespace Kestrune::Hierarchy
