#pragma once
// An ornament button of the ornament menu or an ornament tab: shown only in its own world, it offers
// the next level while the ornament is unlocked and shows the unlock level while it is not.

#include <cstdint>
#include <string>

#include "template/idle/menus/MainMenuPanelButton.h"

namespace Template {

/// One ornament's button; the item is the ornament's (id, world) key.
class IdleTemplateGameManager::MainMenuPanel::OrnamentButton : public IdleTemplateGameManager::MainMenuPanel::ButtonOf<IdleTemplateGameManager::OrnamentTuple> {
public:
    using ButtonOf::ButtonOf;

    const std::string& Id() const { return Upgrade.first; }
    std::int32_t World() const { return Upgrade.second; }
    /// Refreshes the button; whether the ornament can be bought now (never in another world).
    bool Update();
};

} // namespace Template
