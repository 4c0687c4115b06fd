#include "template/idle/menus/MainMenuPanelOrnamentButton.h"

#include "template/idle/menus/UiDataStorageNodeSelectorIdleLevel.h"
#include "template/idle/menus/UiDataStorageNodeSelectorIdleUnlock.h"

namespace Template {

bool IdleTemplateGameManager::MainMenuPanel::OrnamentButton::Update() {
    try {
        using Unlock = UiDataStorageNodeSelectorIdleUnlock::State;
        using LevelState = UiDataStorageNodeSelectorIdleLevel::State;
        const bool here = World() == ActiveWorld();
        SetVisible(here);
        if (!here) return false;
        IdleTemplateGameManager& manager = GameManager();
        const std::int32_t level = manager.GetOrnamentLevel(Id(), World());
        SetCurrentLevel(level + 1);
        SetCurrentBaseLevel(level + 1);
        if (manager.GetOrnamentUnlocked(Id(), World())) {
            const bool maximum = level == manager.GetMaximumOrnamentUpgradeLevel(Id(), World());
            if (!maximum) SetUpgradeCost(manager.GetOrnamentUpgradeCost(Id(), World()));
            SetMaximum(maximum);
            const bool can = manager.CanUpgradeOrnament(Id(), World());
            SetEnabled(can);
            SetSelectorState(Unlock::Unlocked);
            SetCurrentLevelState(LevelState::Level);
            return can;
        }
        SetUnlockLevel(manager.GetOrnamentUnlockLevel(Id(), World()) + 1);
        SetSelectorState(Unlock::Locked);
        SetCurrentLevelState(LevelState::Unlock);
        SetEnabled(false);
        return false;
    } catch (const std::exception& e) {
        RefreshFailed(e);
        return false;
    }
}

} // namespace Template
