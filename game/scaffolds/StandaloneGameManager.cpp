/*
 * Throws from both the getter and the setter, so no sound state is kept here.
 */
#include "game/scaffolds/StandaloneGameManager.h"

#include "engine/lang/Exception.h"

namespace Game {

bool StandaloneGameManager::SoundEnabled() const { throw Engine::NotImplementedException(); }

void StandaloneGameManager::SetSoundEnabled(bool) { throw Engine::NotImplementedException(); }

} // namespace Game
