/*
 * Stands in for a level-based game by throwing from every override, so a call ends in an exception
 * and never in a default result. Only StopGame reads its arguments, which it hands to the base
 * class.
 */
#include "game/scaffolds/GameManager.h"

#include "engine/lang/Exception.h"

namespace Game {

void GameManager::LoadAssets(const HandlePtr&) {
    throw Engine::NotImplementedException("Load assets here that do not depend on what's in the scene");
}

void GameManager::LoadAssetsAfterScene(const ScenePtr&, const HandlePtr&) {
    throw Engine::NotImplementedException("Load assets here that depend on what's in the scene");
}

void GameManager::SetupScene(const ScenePtr&) {
    throw Engine::NotImplementedException("Set up any objects in the scene here before the game is ready to start rendering");
}

void GameManager::StartGame(StartGameReason) { throw Engine::NotImplementedException("Start playing the game (interactive)"); }

// The base step runs before the throw, so whatever it did stands when the exception reaches the
// caller. With the two lines swapped, the base call could not be reached.
void GameManager::StopGame(StopGameReason reason, const std::string& reasonDescription) {
    TemplateGameManager::StopGame(reason, reasonDescription);
    throw Engine::NotImplementedException("Stop playing the game (leaving interactive state)");
}

void GameManager::ResetGame(StopGameReason) { throw Engine::NotImplementedException("Reset the state of the game back to the start"); }

bool GameManager::ContinueGameAllowed() const {
    throw Engine::NotImplementedException("Return 'true' if the game is allowed to show the continue button");
}

void GameManager::AddExtraLife() { throw Engine::NotImplementedException("Add an extra life to the game here"); }

} // namespace Game
