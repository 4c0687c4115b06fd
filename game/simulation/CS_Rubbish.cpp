#include "game/simulation/CS_Rubbish.h"

#include "engine/lang/Registry.h"

namespace Game {

void CS_Rubbish::Reflect(Engine::TypeBuilder<CS_Rubbish>&) {}

} // namespace Game
