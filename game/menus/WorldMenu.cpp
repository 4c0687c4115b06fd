#include "game/menus/WorldMenu.h"

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/sprites/Sprite.h"
#include "game/menus/CS_DragUp.h"
#include "game/menus/CS_UIManager.h"
#include "game/simulation/IdleGameManager.h"
#include "template/idle/economy/MetaDataStorageIdleModifier.h"

namespace Game {

void WorldMenu::Reflect(Engine::TypeBuilder<WorldMenu>& builder) {
    builder.Method("CloseMenu", &WorldMenu::CloseMenu);
}

void WorldMenu::Initialise(const Engine::Ref<IdleGameManager>& a_idleManager) {
    idleManager = a_idleManager;
    PopMenu = sceneObject()->GetComponentInParent<CS_DragUp>(true);
}

std::string WorldMenu::GetCurrentWorld() const {
    if (!idleManager) return {};
    const auto& worlds = idleManager->GetWorlds();
    const std::int32_t world = idleManager->World();
    if (world < 0 || world >= static_cast<std::int32_t>(worlds.size()) || !worlds[static_cast<std::size_t>(world)]) return {};
    return idleManager->GetWorldName(worlds[static_cast<std::size_t>(world)]->id);
}

void WorldMenu::CloseMenu() {
    if (PopMenu) PopMenu->SetTo(false);
    if (sceneObject()->activeInHierarchy()) StartRoutine(HideAfterDelay());
    if (const Engine::Ref<CS_UIManager> menus = CS_UIManager::Instance()) menus->CloseNo();
}

Engine::Routine WorldMenu::HideAfterDelay() {
    co_yield Engine::WaitForSeconds{HideSeconds};
    sceneObject()->SetActive(false);
    if (const Engine::Ref<CS_UIManager> menus = CS_UIManager::Instance()) menus->UpgradeAreasUpgraded();
}

} // namespace Game
