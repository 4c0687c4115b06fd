// filled by the buttons work
#include "template/idle/menus/MainMenuPanel.h"

namespace Template {

using MenuPanel = IdleTemplateGameManager::MainMenuPanel;

// Gives four of the menu panel's handlers empty bodies, so calling any of them leaves the menu as
// it is.
void MenuPanel::SetupMenus() {}
void MenuPanel::OnLevelChange(IdleUpgrade, std::int32_t) {}
void MenuPanel::OnOrnamentLevelChange(std::pair<std::string, std::int32_t>, std::int32_t) {}
void MenuPanel::OnGameModifierChanged() {}

} // namespace Template
