#include "engine/lang/Registry.h"
#include "template/TemplateTypeLists.h"
#include "template/idle/menus/MainMenuPanel.h"
#include "template/idle/menus/UiDataPanelIdleMainMenu.h"
#include "template/idle/menus/UiDataPanelIdleMainMenuExperiment.h"
#include "template/idle/menus/UiDataStorageNodeIdleVersionText.h"

namespace Template {

void RegisterMenusTypes(Engine::Registry& registry) {
    // The main menu's enumerations (the menu states come with the economy).
    registry.Enum<IdleTemplateGameManager::MenuLayout>(ENGINE_ENUM_NAMES(UpgradeMenu1, UpgradeMenu2, Ornaments, Worlds, Manager, Generic1, Generic2, Zones, Game))
        .FlagsEnum();
    registry.Enum<IdleTemplateGameManager::SettingsLayout>(ENGINE_ENUM_NAMES(Haptic, Sound, Gdpr, Privacy, Discord)).FlagsEnum();
    registry.Enum<IdleTemplateGameManager::OfflineState>(ENGINE_ENUM_NAMES(Normal, ManagerAdvert, Manager));
    registry.Enum<IdleTemplateGameManager::RequestType>(ENGINE_ENUM_NAMES(Review, Notifications));

    // The panel.
    registry.Class<IdleTemplateGameManager::MainMenuPanel>();

    // The selectors.
    registry.Class<UiDataStorageNodeSelectorIdleMenuState>();
    registry.Class<UiDataStorageNodeSelectorIdleMenu>();
    registry.Class<UiDataStorageNodeSelectorIdleSettings>();
    registry.Class<UiDataStorageNodeSelectorIdleOfflineState>();
    registry.Class<UiDataStorageNodeSelectorIdleRequestType>();
    registry.Class<UiDataStorageNodeSelectorIdleTab>();
    registry.Class<UiDataStorageNodeSelectorIdleUnlocksType>();
    registry.Class<UiDataStorageNodeSelectorIdleUnlock>();
    registry.Enum<UiDataStorageNodeSelectorIdleUnlock::State>(Engine::OwnName("Template.UiDataStorageNodeSelectorIdleUnlock+State"),
                                                              ENGINE_ENUM_NAMES(Locked, Purchase, Unlocked));
    registry.Class<UiDataStorageNodeSelectorIdleLevel>();
    registry.Enum<UiDataStorageNodeSelectorIdleLevel::State>(Engine::OwnName("Template.UiDataStorageNodeSelectorIdleLevel+State"),
                                                             ENGINE_ENUM_NAMES(Level, Value, Unlock))
        .FlagsEnum();
    registry.Class<UiDataStorageNodeSelectorTimedAdvert>();

    // The records and the version text.
    registry.Struct<UiDataPanelIdleMainMenu::Menu>();
    registry.Struct<UiDataPanelIdleMainMenu::AdMenu>();
    registry.Struct<UiDataPanelIdleMainMenu::Tab>();
    registry.Struct<UiDataPanelIdleMainMenu::UpgradeSprites>();
    registry.Class<UiDataPanelIdleMainMenu>();
    registry.Class<UiDataPanelIdleMainMenuExperiment>();
    registry.Class<UiDataStorageNodeIdleVersionText>();
}

} // namespace Template
