#pragma once
// A world's button in the worlds menu: locked worlds show their unlock level and cannot be pressed;
// an unlocked world other than the active one switches to it.

#include <cstdint>

#include "template/idle/menus/MainMenuPanelButton.h"

namespace Template {

class IdleTemplateGameManager::MainMenuPanel::WorldButton : public IdleTemplateGameManager::MainMenuPanel::ButtonOf<std::int32_t> {
public:
    using ButtonOf::ButtonOf;

    std::int32_t World() const { return Upgrade; }
    /// Refreshes the button; whether the world can be switched to now.
    bool Update();
};

} // namespace Template
