// The main menu's list buttons: building the upgrade, ornament and game buttons of the bottom and
// side menus, the ornament menu and the game list, pressing them, and keeping their values and the
// top menu's counts in step with the economy. A refusal of the economy (a purchase that can no longer
// be paid) is logged and changes nothing; no exception leaves a press or a refresh.

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/log/Logger.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "template/idle/economy/MetaDataStorageIdleTab.h"
#include "template/idle/menus/MainMenuPanel.h"
#include "template/idle/menus/MainMenuPanelButton.h"
#include "template/idle/menus/MainMenuPanelGameButton.h"
#include "template/idle/menus/MainMenuPanelIdleUpgradeButton.h"
#include "template/idle/menus/MainMenuPanelOrnamentButton.h"
#include "template/idle/menus/UiDataPanelIdleMainMenu.h"
#include "template/idle/menus/UiDataStorageNodeSelectorIdleLevel.h"
#include "template/idle/menus/UiDataStorageNodeSelectorIdleMenu.h"
#include "template/idle/menus/UiDataStorageNodeSelectorIdleMenuState.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiDataStorageNodeCell.h"
#include "ui/data/UiDataStorageNodeFloatValue.h"
#include "ui/data/UiDataStorageNodeImage.h"
#include "ui/data/UiDataStorageNodeList.h"
#include "ui/data/UiDataStorageNodeSelectorToggle.h"
#include "ui/data/UiDataStorageNodeSpriteValue.h"
#include "ui/data/UiManager.h"
#include "ui/widgets/UiDataStorageNodeBadge.h"

namespace Template {

using MainMenuPanel = IdleTemplateGameManager::MainMenuPanel;
using Kestrune::Ui::UiDataStorageNodeCell;
using Kestrune::Ui::UiDataStorageNodeList;

namespace {

constexpr const char* kLogCategory = "Template.IdleTemplateGameManager+MainMenuPanel";

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

void MainMenuPanel::LogMenuError(const std::string& message) const {
    Engine::Logger::Default().Log(Engine::LogType::Error, kLogCategory, message, nullptr);
}

void MainMenuPanel::ReportMissingButtonNode(const std::string& field) {
    if (std::find(reportedButtonNodes.begin(), reportedButtonNodes.end(), field) != reportedButtonNodes.end()) return;
    reportedButtonNodes.push_back(field);
    LogMenuError("The menu button cell has no " + field + " node: its value is not shown");
}

Engine::Ref<UiDataStorageNodeCell> MainMenuPanel::CloneButtonCell(const Engine::Ref<UiDataStorageNodeList>& list, const std::string& cellIdentifier,
                                                                 const Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue>& sprite) {
    const std::shared_ptr<Kestrune::Ui::UiManager::Panel> self = std::dynamic_pointer_cast<Kestrune::Ui::UiManager::Panel>(shared_from_this());
    Engine::Ref<UiDataStorageNodeCell> cell = Kestrune::Ui::UiManager::CloneListElement<UiDataStorageNodeCell>(self, list, cellIdentifier, false);
    const Engine::Ref<Kestrune::Ui::UiDataStorageNodeImage> icon =
        cell && PanelData ? cell->FindNode<Kestrune::Ui::UiDataStorageNodeImage>(PanelData->menuButtonIcon) : Engine::Ref<Kestrune::Ui::UiDataStorageNodeImage>();
    if (!icon) ReportMissingButtonNode("menuButtonIcon");
    if (icon && sprite && sprite->Assigned()) icon->sprite.SetValue(sprite->AssignedValue());
    return cell;
}

// ---- Building ----

void MainMenuPanel::SetupMenus() {
    const UiDataPanelIdleMainMenu& data = *PanelData;
    IdleTemplateGameManager& manager = *gameManager;
    std::int32_t ornamentMenuButtons = 0;
    // One item that cannot be built (a kind without a sprite, data the economy refuses) is logged and
    // skipped: the rest of the menus are still built.
    const auto build = [this](const std::string& what, auto&& action) {
        try {
            action();
        } catch (const std::exception& e) {
            LogMenuError("The menu button " + what + " was not built: " + e.what());
        }
    };
    for (const auto& [list, kinds] : {std::pair{data.bottomMenuList, manager.BottomButtonList()}, std::pair{data.sideMenu1List, manager.UpgradeButton1List()},
                                      std::pair{data.sideMenu2List, manager.UpgradeButton2List()}})
        for (const IdleUpgrade kind : kinds) build(Template::ToString(kind), [&] { SetupIdleUpgradeButton(list, kind); });

    const std::vector<Engine::Ref<MetaDataStorageIdleTab>> tabs = manager.TabList();
    for (const OrnamentTuple& ornament : manager.OrnamentList()) {
        if (!LegacyUi() && OrnamentOnTab(tabs, ornament.first)) continue;
        build(ornament.first, [&] {
            SetupOrnamentButton(data.ornamentMenuList, ornament, false);
            ++ornamentMenuButtons;
        });
    }
    for (const std::string& id : manager.GameButtonList()) build(id, [&] { SetupGameButton(data.gameMenuList, id); });

    if (UiDataStorageNodeSelectorIdleMenu* top = data.topMenuSelector.TryGet()) {
        top->SetState(MenuLayout::UpgradeMenu1, manager.CanShowUpgradeButton1());
        top->SetState(MenuLayout::UpgradeMenu2, manager.CanShowUpgradeButton2());
        top->SetState(MenuLayout::Ornaments, manager.CanShowOrnamentButton() && ornamentMenuButtons > 0);
    }
}

bool MainMenuPanel::OrnamentOnTab(const std::vector<Engine::Ref<MetaDataStorageIdleTab>>& tabs, const std::string& id) {
    for (const Engine::Ref<MetaDataStorageIdleTab>& tab : tabs) {
        if (!tab || tab->type != MetaDataStorageIdleTab::TabType::Ornament) continue;
        for (const MetaDataStorageIdleTab::Item& item : tab->itemList)
            if (item.id == id) return true;
    }
    return false;
}

std::shared_ptr<MainMenuPanel::IdleUpgradeButton> MainMenuPanel::SetupIdleUpgradeButton(const Engine::Ref<UiDataStorageNodeList>& list, IdleUpgrade kind) {
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue> sprite;
    try {
        sprite = PanelData->GetUpgradeSprite(kind);
    } catch (const Engine::Exception& e) {
        // An authoring error of the economy data: the button keeps the cell's authored icon.
        LogMenuError(std::string("No icon for the upgrade button: ") + e.what());
    }
    const std::shared_ptr<IdleUpgradeButton> button = SetupButton<IdleUpgradeButton>(list, kind, Template::ToString(kind), sprite);
    button->SetCurrentLevelState(static_cast<UiDataStorageNodeSelectorIdleLevel::State>(static_cast<std::int32_t>(UiDataStorageNodeSelectorIdleLevel::State::Level) |
                                                                                        static_cast<std::int32_t>(UiDataStorageNodeSelectorIdleLevel::State::Value)));
    button->SetTitleKey("loc_idle_" + Lower(Template::ToString(kind)));
    upgradeButtonMap[kind].push_back(button);
    if (button->UiButton) {
        const std::weak_ptr<IdleUpgradeButton> weak = button;
        button->UiButton->pressedAction.Add([this, weak] {
            if (const std::shared_ptr<IdleUpgradeButton> pressed = weak.lock()) OnUpgradePressed(*pressed);
        });
    }
    button->Update();
    return button;
}

void MainMenuPanel::OnUpgradePressed(IdleUpgradeButton& button) {
    try {
        gameManager->Upgrade(button.Upgrade, gameManager->World(), gameManager->Zone());
    } catch (const std::exception& e) {
        LogMenuError(std::string("The upgrade was refused: ") + e.what());
        UpdateUpgradeButtons();
    }
}

std::shared_ptr<MainMenuPanel::OrnamentButton> MainMenuPanel::SetupOrnamentButton(const Engine::Ref<UiDataStorageNodeList>& list,
                                                                                 const OrnamentTuple& ornament, bool tabButton) {
    const std::shared_ptr<OrnamentButton> button = SetupButton<OrnamentButton>(list, ornament, ornament.first, PanelData->GetOrnamentSprite(ornament.first));
    button->SetTitleKey("loc_ornaments_" + Lower(ornament.first));
    ornamentButtonMap[gameManager->GetOrnamentTuple(ornament.first, ornament.second)].push_back(button);
    if (button->UiButton) {
        const std::weak_ptr<OrnamentButton> weak = button;
        button->UiButton->pressedAction.Add([this, weak, tabButton] {
            if (const std::shared_ptr<OrnamentButton> pressed = weak.lock()) OnOrnamentPressed(*pressed, tabButton);
        });
    }
    button->Update();
    return button;
}

void MainMenuPanel::OnOrnamentPressed(OrnamentButton& button, bool tabButton) {
    if (tabButton) {
        BuyOrnament(button.Id(), button.World());
        return;
    }
    // The menu closes first and the purchase lands once the closing transition has finished; while
    // one purchase waits, a second press is ignored so one press can never buy twice.
    if (!pendingOrnament.empty()) return;
    Kestrune::Ui::UiDataStorageNodeSelector* selector = PanelData->menuStateSelector.TryGet();
    const float delay = PanelData->ornamentUpgradeEffectDelay && PanelData->ornamentUpgradeEffectDelay->Assigned()
                            ? PanelData->ornamentUpgradeEffectDelay->AssignedValue()
                            : 0.0f;
    pendingOrnament = button.Id();
    pendingOrnamentWorld = button.World();
    const std::weak_ptr<Kestrune::IManaged<void>> weakPanel = weak_from_this();
    if (selector != nullptr) {
        pendingOrnamentHandler = Engine::Action<const std::string&>([this, weakPanel](const std::string& state) {
            if (weakPanel.expired() || state != Template::ToString(MenuState::None)) return;
            CompletePendingOrnament();
        });
        // Through Listen, so a shutdown while the purchase waits removes the handler too.
        Listen(PanelData->menuStateSelector, selector->stateCompleteAction, pendingOrnamentHandler);
    }
    DelayedActionBlocked(delay, [this, weakPanel] {
        if (weakPanel.expired() || pendingOrnament.empty()) return;
        // Another path may have left the ornament menu meanwhile: then no closing transition will
        // come, and the purchase lands at once rather than never.
        if (CurrentMenuState() != MenuState::Ornaments || !PanelData->menuStateSelector) {
            CompletePendingOrnament();
            return;
        }
        SetCurrentMenuState(MenuState::None);
        // A panel whose selector no view shows never reports the closing transition: the purchase
        // then lands after the longest closing time a view may take.
        DelayedAction(OrnamentCloseFallbackTime, [this, weakPanel] {
            if (!weakPanel.expired()) CompletePendingOrnament();
        });
    });
}

void MainMenuPanel::CompletePendingOrnament() {
    if (pendingOrnament.empty()) return;
    const std::string id = std::exchange(pendingOrnament, std::string());
    if (pendingOrnamentHandler) {
        if (Kestrune::Ui::UiDataStorageNodeSelector* selector = PanelData->menuStateSelector.TryGet())
            selector->stateCompleteAction.Remove(pendingOrnamentHandler);
        pendingOrnamentHandler = nullptr;
    }
    // The ornament that was pressed, even when the world changed while the menu closed.
    BuyOrnament(id, pendingOrnamentWorld);
}

void MainMenuPanel::BuyOrnament(const std::string& id, std::int32_t world) {
    try {
        gameManager->UpgradeOrnament(id, world);
    } catch (const std::exception& e) {
        LogMenuError(std::string("The ornament upgrade was refused: ") + e.what());
        UpdateOrnamentButtons();
    }
}

std::shared_ptr<MainMenuPanel::GameButton> MainMenuPanel::SetupGameButton(const Engine::Ref<UiDataStorageNodeList>& list, const std::string& id) {
    const std::shared_ptr<GameButton> button = SetupButton<GameButton>(list, id, id, {});
    button->SetTitleKey("Game Button");
    gameButtonList.push_back(button);
    return button;
}

// ---- Refresh ----

void MainMenuPanel::OnLevelChange(IdleUpgrade upgrade, std::int32_t) {
    UpdateUpgradeButtons();
    if (upgrade == IdleUpgrade::Product) UpdateProductValue();
}

void MainMenuPanel::OnGameModifierChanged() {
    UpdateUpgradeButtons();
    UpdateProductValue();
}

void MainMenuPanel::OnOrnamentLevelChange(std::pair<std::string, std::int32_t> ornament, std::int32_t) {
    if (const auto found = ornamentButtonMap.find(ornament); found != ornamentButtonMap.end())
        for (const std::shared_ptr<OrnamentButton>& button : std::vector(found->second)) button->Update();
    UpdateProductValue();
    UpdateUpgradeButtons();
}

void MainMenuPanel::UpdateUpgradeButtonsEnabled() {
    for (const auto& [kind, buttons] : upgradeButtonMap)
        for (const std::shared_ptr<IdleUpgradeButton>& button : buttons)
            button->SetEnabled(gameManager->CanUpgrade(kind, gameManager->World(), gameManager->Zone()));
}

void MainMenuPanel::UpdateUpgradeButtons() {
    for (const auto& [kind, buttons] : upgradeButtonMap)
        for (const std::shared_ptr<IdleUpgradeButton>& button : buttons) button->Update();
    if (!LegacyUi()) UpdateUpgradeBadges();
}

void MainMenuPanel::UpdateOrnamentButtons() {
    bool any = false;
    for (const auto& [key, buttons] : ornamentButtonMap)
        for (const std::shared_ptr<OrnamentButton>& button : buttons) any = button->Update() || any;
    if (!LegacyUi()) UpdateOrnamentBadges();
    if (Kestrune::Ui::UiDataStorageNodeSelectorToggle* active = PanelData->ornamentsMenuActiveSelector.TryGet()) active->SetCurrentBooleanState(any);
}

void MainMenuPanel::UpdateUpgradeMenuButtons() {
    IdleTemplateGameManager& manager = *gameManager;
    const std::int32_t first = manager.GetUpgradeCount(manager.UpgradeButton1List(), manager.World(), manager.Zone());
    const std::int32_t second = manager.GetUpgradeCount(manager.UpgradeButton2List(), manager.World(), manager.Zone());
    if (auto* selector = PanelData->upgradeMenu1ActiveSelector.TryGet()) selector->SetCurrentBooleanState(first > 0);
    if (auto* selector = PanelData->upgradeMenu2ActiveSelector.TryGet()) selector->SetCurrentBooleanState(second > 0);
    if (LegacyUi()) return;
    if (auto* badge = PanelData->upgradeMenu1ButtonBadge.TryGet()) badge->count.SetValue(first);
    if (auto* badge = PanelData->upgradeMenu2ButtonBadge.TryGet()) badge->count.SetValue(second);
}

void MainMenuPanel::UpdateButtons() {
    UpdateUpgradeButtons();
    UpdateUnlockableButtons();
    UpdateUpgradeMenuButtons();
}

void MainMenuPanel::UpdateUnlockableButtons() {
    UpdateOrnamentButtons();
    UpdateWorldButtons();
    UpdateZoneButtons();
}

} // namespace Template
