/*
 * Looks up the idle game manager once, at initialisation, and later passes the menu's close
 * request through it to the main menu panel.
 */
#include "template/idle/menus/IdleTemplateGenericMenu.h"

#include "engine/log/Logger.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "template/idle/menus/MainMenuPanel.h"
#include "ui/data/UiManager.h"

namespace Template {

void IdleTemplateGenericMenu::OnInitialise() {
    UiArchetypeInstance::OnInitialise();
    // Cleared first, so a repeated initialisation that finds no manager does not keep the earlier
    // one.
    gameManager = {};
    const Kestrune::Ui::UiManager* manager = Manager().TryGet();
    // The cast yields null for a missing initialiser and for one of another type, so one test
    // covers both.
    const auto* initialiser = manager != nullptr ? dynamic_cast<const IdleTemplateInitialiser*>(manager->Initialiser().TryGet()) : nullptr;
    if (initialiser != nullptr) gameManager = initialiser->GameManager();
    if (!gameManager)
        Engine::Logger::Default().Log(Engine::LogType::Warning, "Template.IdleTemplateGenericMenu",
                                      "The generic menu found no idle game manager: it cannot close itself", this);
}

void IdleTemplateGenericMenu::Close() {
    IdleTemplateGameManager* manager = gameManager.TryGet();
    if (manager == nullptr) return;
    // CloseGeneric acts only while a generic menu is showing, so a late call leaves other menus
    // open.
    if (const std::shared_ptr<IdleTemplateGameManager::MainMenuPanel>& panel = manager->GetMainMenuPanel()) panel->CloseGeneric();
}

} // namespace Template
