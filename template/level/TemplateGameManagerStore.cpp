// The level-based flavour's store panel: opened from the main menu's store buttons.
#include "engine/lang/Exception.h"
#include "template/level/TemplateGameManager.h"

namespace Template {

void TemplateGameManager::LoadStore(TemplateStoreManager::ProductClass, Engine::Action<>, Engine::Action<>) {
    throw Engine::NotImplementedException("The store panel is not built yet");
}

void TemplateGameManager::CloseStore() {}

} // namespace Template
