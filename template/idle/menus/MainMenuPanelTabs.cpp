// filled by the tabs work
#include "template/idle/menus/MainMenuPanel.h"

namespace Template {

using MenuPanel = IdleTemplateGameManager::MainMenuPanel;

void MenuPanel::SetupTabs() {}

} // namespace Template
