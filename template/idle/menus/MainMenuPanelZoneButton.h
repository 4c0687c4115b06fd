#pragma once
// A zone's button in the zones menu: a bought zone other than the active one is selected by a press;
// a zone in reach offers its price (pressable when affordable); a zone out of reach shows its unlock
// level and cannot be pressed.

#include <cstdint>

#include "template/idle/menus/MainMenuPanelButton.h"

namespace Template {

class IdleTemplateGameManager::MainMenuPanel::ZoneButton : public IdleTemplateGameManager::MainMenuPanel::ButtonOf<std::int32_t> {
public:
    using ButtonOf::ButtonOf;

    std::int32_t Zone() const { return Upgrade; }
    /// Refreshes the button; whether the zone can be bought (is in reach and not yet bought).
    bool Update();
};

} // namespace Template
