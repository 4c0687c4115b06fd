#include "game/simulation/CS_Pigeon.h"

#include "engine/lang/Registry.h"

namespace Game {

void CS_Pigeon::Reflect(Engine::TypeBuilder<CS_Pigeon>&) {}

} // namespace Game
