// filled by the offline work
#include "template/idle/menus/MainMenuPanel.h"

namespace Template {

using MenuPanel = IdleTemplateGameManager::MainMenuPanel;

void MenuPanel::OnOnline(std::int32_t, DeferredChangePointer) {}

} // namespace Template
