#include "game/menus/CS_HCManager.h"

#include "engine/lang/Registry.h"

namespace Game {

void CS_HCManager::Reflect(Engine::TypeBuilder<CS_HCManager>& builder) { (void)builder; }

} // namespace Game
