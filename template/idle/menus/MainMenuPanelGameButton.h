#pragma once
// A button of the game's own menu list: titled "Game Button", its press does nothing here.

#include <string>

#include "template/idle/menus/MainMenuPanelButton.h"

namespace Template {

class IdleTemplateGameManager::MainMenuPanel::GameButton : public IdleTemplateGameManager::MainMenuPanel::ButtonOf<std::string> {
public:
    using ButtonOf::ButtonOf;
};

} // namespace Template
