/*
 * Makes the airport's IdleGameManager the manager the template's start-up gets, through the
 * inherited AcquireManager.
 */
#include "game/scaffolds/GameIdleTemplateInitialiser.h"

#include "game/simulation/IdleGameManager.h"

namespace Game {

Engine::Ref<Template::BaseTemplateGameManager> GameIdleTemplateInitialiser::AcquireGameManager() {
    return AcquireManager<IdleGameManager>();
}

} // namespace Game
