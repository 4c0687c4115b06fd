#pragma once
// Marks the new-world pop-up's scene object; it has no behaviour of its own.

#include "engine/lang/Reflected.h"
#include "engine/lang/Registry.h"
#include "engine/object/Behaviour.h"

namespace Game {

/// The new-world pop-up's marker (see the top of this header).
class WorldPopUp : public Engine::Behaviour {
    ENGINE_COMPONENT(WorldPopUp, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<WorldPopUp>& builder) { (void)builder; }
};

} // namespace Game
