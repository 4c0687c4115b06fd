/*
 * Refreshes an upgrade button from the economy for the active world and zone: first the texts,
 * levels and cost, then the enabled and lock states.
 */
#include "template/idle/menus/MainMenuPanelIdleUpgradeButton.h"

#include <string>

#include "template/idle/menus/UiDataStorageNodeSelectorIdleUnlock.h"

namespace Template {

void IdleTemplateGameManager::MainMenuPanel::IdleUpgradeButton::Update(std::int32_t) {
    try {
        IdleTemplateGameManager& manager = GameManager();
        const std::int32_t world = ActiveWorld();
        const std::int32_t zone = ActiveZone();
        std::string subtitle;
        if (manager.GetUpgradeSubtitle(Upgrade, subtitle))
            SetSubtitleString(subtitle);
        else
            ClearSubtitleString();
        const std::int32_t level = manager.GetUpgradeLevel(Upgrade, world, zone);
        SetCurrentLevel(manager.GetUpgradeLevelDisplay(Upgrade, world, zone));
        // The stored level counts from 0, so level 4 is shown as 5.
        SetCurrentBaseLevel(level + 1);
        SetCurrentLevelName(manager.GetUpgradeLevelDisplayName(Upgrade, world, zone));
        const bool maximum = level == manager.GetMaximumUpgradeLevel(Upgrade);
        // At the top level there is no next price to read: the cost shows its maxed label.
        if (!maximum) SetUpgradeCost(manager.GetUpgradeCost(Upgrade, world, zone));
        SetMaximum(maximum);
        SetEnabled(manager.CanUpgrade(Upgrade, world, zone));
        SetSelectorState(UiDataStorageNodeSelectorIdleUnlock::State::Unlocked);
    } catch (const std::exception& e) {
        // The refresh stops at the call that threw, so the setters after it are skipped and the
        // button is left to RefreshFailed.
        RefreshFailed(e);
    }
}

} // namespace Template
