// The main menu's tab pages (the tab view road, taken unless the record sets legacyUi): the tabs of
// the economy data labelled once, one page at a time built into the shared tab list on each change of
// the view's current tab, and a badge per tab counting what can be bought there now. A page's buttons
// are entered into the panel's button maps while the page is shown and leave them, with their cells
// and handlers, when the page changes.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "framework/services/localisation/LocalisationString.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "template/idle/economy/MetaDataStorageIdleTab.h"
#include "template/idle/menus/MainMenuPanel.h"
#include "template/idle/menus/MainMenuPanelButton.h"
#include "template/idle/menus/MainMenuPanelIdleUpgradeButton.h"
#include "template/idle/menus/MainMenuPanelOrnamentButton.h"
#include "template/idle/menus/UiDataPanelIdleMainMenu.h"
#include "template/idle/menus/UiDataStorageNodeSelectorIdleTab.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiDataStorageNodeCell.h"
#include "ui/data/UiDataStorageNodeList.h"
#include "ui/data/UiDataStorageNodeText.h"
#include "ui/widgets/UiDataStorageNodeTabView.h"

namespace Template {

using MainMenuPanel = IdleTemplateGameManager::MainMenuPanel;

void MainMenuPanel::SetupTabs() {
    const std::vector<Engine::Ref<MetaDataStorageIdleTab>> tabs = gameManager->TabList();
    const std::int32_t size = static_cast<std::int32_t>(tabs.size());
    if (size == 0) return;
    UiDataStorageNodeTabView* view = PanelData->menuTabView.TryGet();
    if (view == nullptr) {
        LogMenuError("The main menu has no menuTabView: the tab pages are not shown");
        return;
    }
    view->count.SetValue(size);
    if (!tabsSubscribed) {
        tabsSubscribed = true;
        const std::weak_ptr<Kestrune::IManaged<void>> weakPanel = weak_from_this();
        Listen(PanelData->menuTabView, view->InstanceCurrentHasChanged, Engine::Action<const std::string&>([this, weakPanel](const std::string& identifier) {
                   if (!weakPanel.expired()) OnTabChanged(identifier);
               }));
    }
    const std::vector<UiDataPanelIdleMainMenu::Tab>& labels = PanelData->tabList;
    if (labels.size() < tabs.size())
        LogMenuError("The main menu's tabList has " + std::to_string(labels.size()) + " labels for " + std::to_string(size) +
                     " tabs: the others are left unlabelled");
    for (std::size_t k = 0; k < tabs.size() && k < labels.size(); ++k)
        if (Kestrune::Ui::UiDataStorageNodeText* text = labels[k].text.TryGet(); text != nullptr && tabs[k])
            text->text.SetValue(std::make_shared<Kestrune::LocalisationString>(tabs[k]->NameKey()));
    UpdateUpgradeBadges();
    UpdateOrnamentBadges();
    // The view reports the change back, which builds the first page.
    view->current.SetValue(0);
}

void MainMenuPanel::OnTabChanged(const std::string&) {
    UiDataStorageNodeTabView* view = PanelData->menuTabView.TryGet();
    if (view == nullptr) return;
    const std::int32_t index = view->FirstInstanceCurrent();
    if (index < 0) return;
    const std::vector<Engine::Ref<MetaDataStorageIdleTab>> tabs = gameManager->TabList();
    if (static_cast<std::size_t>(index) >= tabs.size() || !tabs[static_cast<std::size_t>(index)]) {
        LogMenuError("The tab view shows tab " + std::to_string(index) + " of " + std::to_string(tabs.size()) + ": no page is built");
        return;
    }
    const Engine::Ref<MetaDataStorageIdleTab>& tab = tabs[static_cast<std::size_t>(index)];
    if (UiDataStorageNodeSelectorIdleTab* selector = PanelData->menuTabSelector.TryGet()) selector->SetCurrentState(tab->type);
    ClearTabButtons(PanelData->menuTabList);
    const bool show = gameManager->CanShowTab(tab);
    view->minimised.SetValue(!show);
    if (show) {
        if (tab->type == MetaDataStorageIdleTab::TabType::Ornament)
            PopulateOrnament(tab);
        else if (tab->type == MetaDataStorageIdleTab::TabType::Upgrade)
            PopulateUpgrade(tab);
    }
    if (!gameManager->TabHasChanged().IsEmpty()) gameManager->TabHasChanged().Raise(tab);
}

void MainMenuPanel::PopulateUpgrade(const Engine::Ref<MetaDataStorageIdleTab>& tab) {
    for (const MetaDataStorageIdleTab::Item& item : tab->itemList) {
        try {
            SetupIdleUpgradeButton(PanelData->menuTabList, item.upgrade);
        } catch (const std::exception& e) {
            LogMenuError("The tab " + tab->id + " has an upgrade button that was not built: " + e.what());
        }
    }
}

void MainMenuPanel::PopulateOrnament(const Engine::Ref<MetaDataStorageIdleTab>& tab) {
    for (const OrnamentTuple& ornament : gameManager->OrnamentList()) {
        bool listed = false;
        for (const MetaDataStorageIdleTab::Item& item : tab->itemList) listed = listed || item.id == ornament.first;
        if (!listed) continue;
        try {
            SetupOrnamentButton(PanelData->menuTabList, ornament, true);
        } catch (const std::exception& e) {
            LogMenuError("The tab " + tab->id + " has an ornament button that was not built: " + e.what());
        }
    }
}

void MainMenuPanel::ClearTabButtons(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeList>& list) {
    // The buttons leave the maps and their handlers leave the cell nodes before the cells are retired
    // from the panel's data, so nothing of the old page can be pressed or refreshed again.
    const auto leaves = [&](const auto& button) {
        if (button->List != list) return false;
        if (button->UiButton) button->UiButton->ClearPressedActionList();
        return true;
    };
    for (auto& [kind, buttons] : upgradeButtonMap) std::erase_if(buttons, leaves);
    for (auto& [key, buttons] : ornamentButtonMap) std::erase_if(buttons, leaves);
    if (Kestrune::Ui::UiDataStorageNodeList* node = list.TryGet()) node->RemoveAll();
}

void MainMenuPanel::UpdateUpgradeBadges() {
    UiDataStorageNodeTabView* view = PanelData->menuTabView.TryGet();
    if (view == nullptr) return;
    IdleTemplateGameManager& manager = *gameManager;
    const std::vector<Engine::Ref<MetaDataStorageIdleTab>> tabs = manager.TabList();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i] || tabs[i]->type != MetaDataStorageIdleTab::TabType::Upgrade) continue;
        std::int32_t count = 0;
        for (const MetaDataStorageIdleTab::Item& item : tabs[i]->itemList)
            if (manager.CanUpgrade(item.upgrade, manager.World(), manager.Zone())) ++count;
        view->SetBadgeCount(static_cast<std::int32_t>(i), count);
    }
}

void MainMenuPanel::UpdateOrnamentBadges() {
    UiDataStorageNodeTabView* view = PanelData->menuTabView.TryGet();
    if (view == nullptr) return;
    IdleTemplateGameManager& manager = *gameManager;
    const std::vector<Engine::Ref<MetaDataStorageIdleTab>> tabs = manager.TabList();
    const std::vector<OrnamentTuple> ornaments = manager.OrnamentList();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i] || tabs[i]->type != MetaDataStorageIdleTab::TabType::Ornament) continue;
        std::int32_t count = 0;
        for (const MetaDataStorageIdleTab::Item& item : tabs[i]->itemList) {
            // An item that names no ornament of the current world counts as nothing to buy.
            const OrnamentTuple key{item.id, manager.World()};
            if (std::find(ornaments.begin(), ornaments.end(), key) == ornaments.end()) continue;
            if (manager.GetOrnamentUnlocked(item.id, manager.World()) && manager.CanUpgradeOrnament(item.id, manager.World())) ++count;
        }
        view->SetBadgeCount(static_cast<std::int32_t>(i), count);
    }
}

} // namespace Template
