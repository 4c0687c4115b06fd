#pragma once
// An editor aid's marker: the object that carries it destroys itself as soon as it is created, so
// aids placed in a scene never appear in the running game.

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"

namespace Game {

/// Destroys its own scene object on creation (see the top of this header).
class DebugObject : public Engine::Behaviour {
    ENGINE_COMPONENT(DebugObject, Engine::Behaviour)

protected:
    void CreationStep() override;
};

} // namespace Game
