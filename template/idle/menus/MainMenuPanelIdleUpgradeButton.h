#pragma once
// An upgrade button of the bottom menu, a side menu or an upgrade tab: it shows the upgrade's
// subtitle, level, level name and next price for the active world and zone, and buys the next level.

#include <cstdint>

#include "template/idle/economy/IdleEnumerations.h"
#include "template/idle/menus/MainMenuPanelButton.h"

namespace Template {

/// One upgrade kind's button (see the top of this header).
class IdleTemplateGameManager::MainMenuPanel::IdleUpgradeButton : public IdleTemplateGameManager::MainMenuPanel::ButtonOf<IdleUpgrade> {
public:
    using ButtonOf::ButtonOf;

    /// Every value read afresh for the active world and zone; the argument is not used.
    void Update(std::int32_t level = 0);
};

} // namespace Template
