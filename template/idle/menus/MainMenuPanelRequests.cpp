// filled by the requests work
#include "template/idle/menus/MainMenuPanel.h"

namespace Template {

using MenuPanel = IdleTemplateGameManager::MainMenuPanel;

void MenuPanel::SetupSettings() {}
void MenuPanel::OnSoundPressed() {}
void MenuPanel::OnHapticPressed() {}

} // namespace Template
