// filled by the level-up work
#include "template/idle/menus/MainMenuPanel.h"

namespace Template {

using MenuPanel = IdleTemplateGameManager::MainMenuPanel;

void MenuPanel::OnLevelUpPressed() {}

} // namespace Template
