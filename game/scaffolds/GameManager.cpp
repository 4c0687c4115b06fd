#include "game/scaffolds/GameManager.h"

#include "engine/lang/Exception.h"
#include "template/idle/BaseTemplateInitialiser.h"
#include "template/idle/ui/TemplateUiManager.h"

namespace Game {

Engine::Ref<Kestrune::Ui::UiManager> GameManager::UiManager() const {
    const Engine::Ref<Template::BaseTemplateInitialiser> initialiser = TemplateInitialiser();
    const Engine::Ref<Template::TemplateUiManager> ui = initialiser ? initialiser->UiManager() : Engine::Ref<Template::TemplateUiManager>();
    return ui ? Engine::Ref<Kestrune::Ui::UiManager>(ui.TryGet()) : Engine::Ref<Kestrune::Ui::UiManager>();
}

void GameManager::LoadAssets(const HandlePtr&) {
    throw Engine::NotImplementedException("Load assets here that do not depend on what's in the scene");
}

void GameManager::LoadAssetsAfterScene(const ScenePtr&, const HandlePtr&) {
    throw Engine::NotImplementedException("Load assets here that depend on what's in the scene");
}

void GameManager::SetupScene(const ScenePtr&) {
    throw Engine::NotImplementedException("Set up any objects in the scene here before the game is ready to start rendering");
}

void GameManager::StartGame(std::int32_t) { throw Engine::NotImplementedException("Start playing the game (interactive)"); }

void GameManager::StopGame(StopGameReason, const std::string&) {
    // The flavour's bookkeeping of a stop comes with its manager; it has none to run yet.
    throw Engine::NotImplementedException("Stop playing the game (leaving interactive state)");
}

void GameManager::ResetGame(std::int32_t) { throw Engine::NotImplementedException("Reset the state of the game back to the start"); }

bool GameManager::ContinueGameAllowed() const {
    throw Engine::NotImplementedException("Return 'true' if the game is allowed to show the continue button");
}

void GameManager::AddExtraLife() { throw Engine::NotImplementedException("Add an extra life to the game here"); }

} // namespace Game
