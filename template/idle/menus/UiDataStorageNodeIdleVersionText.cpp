/*
 * Finds the suffix of the version text by walking from the node's UI manager to its initialiser
 * and on to the game manager. Each step passes a null along, so a broken chain ends in an empty
 * suffix.
 */
#include "template/idle/menus/UiDataStorageNodeIdleVersionText.h"

#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "ui/data/UiManager.h"

namespace Template {

Engine::Ref<IdleTemplateInitialiser> UiDataStorageNodeIdleVersionText::Initialiser() const {
    const Engine::Ref<Kestrune::Ui::UiManager> manager = Manager();
    if (!manager) return {};
    return manager->Initialiser().As<IdleTemplateInitialiser>();
}

Engine::Ref<IdleTemplateGameManager> UiDataStorageNodeIdleVersionText::GameManager() const {
    const Engine::Ref<IdleTemplateInitialiser> initialiser = Initialiser();
    // The empty Ref is spelled out because a conditional expression cannot take a bare {}.
    return initialiser ? initialiser->GameManager() : Engine::Ref<IdleTemplateGameManager>();
}

std::string UiDataStorageNodeIdleVersionText::Suffix() const {
    const Engine::Ref<IdleTemplateGameManager> manager = GameManager();
    return manager ? manager->ExperimentModeHash() : std::string();
}

} // namespace Template
