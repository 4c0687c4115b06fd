#pragma once
// The menu buttons', tabs' and worlds' tests: the real "uiscene_idle" panel set up by an idle economy
// over the shared test economy with the nodes below added: three upgrade levels of InputRate, two of
// InputCapacity1 (a bottom button; InputRate is the first side button), Product, seven levels, three
// worlds (unlocked at levels 0, 2 and 4) and three zones (0, 3 and 5), four ornaments (fountain and
// bench in world 0, lounge in world 1, statue in world 0 on the ornament tab with bench) and three
// tabs (security: InputRate and InputCapacity1; decor: statue, bench and an id of no ornament; gems).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Logger.h"
#include "support/RecordingLogHandler.h"
#include "template/IdleEconomyFixture.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "template/idle/menus/MainMenuPanel.h"
#include "template/idle/menus/MainMenuPanelButton.h"
#include "template/idle/menus/MainMenuPanelIdleUpgradeButton.h"
#include "template/idle/menus/MainMenuPanelOrnamentButton.h"
#include "template/idle/menus/MainMenuPanelWorldButton.h"
#include "template/idle/menus/MainMenuPanelZoneButton.h"
#include "template/idle/menus/UiDataPanelIdleMainMenu.h"
#include "template/menus/MainMenuFixture.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiDataStorageNodeCell.h"
#include "ui/data/UiDataStorageNodeList.h"
#include "ui/data/UiDataStorageNodeNumberText.h"
#include "ui/data/UiDataStorageNodeText.h"

namespace MenuButtonsTesting {

using Panel = Template::IdleTemplateGameManager::MainMenuPanel;
using MenuState = Template::IdleTemplateGameManager::MenuState;
using Template::IdleUpgrade;

inline nlohmann::ordered_json MenuEconomyNodes() {
    return nlohmann::ordered_json::parse(R"([
        {"class": "Template.MetaDataStorageIdleInputRate", "fields": {"cost": 25.0, "display": 20.0, "multiplier": 1.0}},
        {"class": "Template.MetaDataStorageIdleInputRate", "fields": {"cost": 32.0, "display": 22.0, "multiplier": 0.95}},
        {"class": "Template.MetaDataStorageIdleInputRate", "fields": {"cost": 40.0, "display": 24.0, "multiplier": 0.9}},
        {"class": "Template.MetaDataStorageIdleInputCapacity1", "fields": {"cost": 40.0, "display": 1.0, "amount": 1}},
        {"class": "Template.MetaDataStorageIdleInputCapacity1", "fields": {"cost": 80.0, "display": 2.0, "amount": 2}},
        {"class": "Template.MetaDataStorageIdleProduct", "fields": {"cost": 50.0, "display": 2.0, "value": 1.0}},
        {"class": "Template.MetaDataStorageIdleProduct", "fields": {"cost": 90.0, "display": 3.0, "value": 2.0}},
        {"class": "Template.MetaDataStorageIdleBottomButton", "fields": {"type": "InputCapacity1"}},
        {"class": "Template.MetaDataStorageIdleLevelUp", "fields": {"xp": 100, "reward": 10}},
        {"class": "Template.MetaDataStorageIdleLevelUp", "fields": {"xp": 100, "reward": 10}},
        {"class": "Template.MetaDataStorageIdleLevelUp", "fields": {"xp": 100, "reward": 10}},
        {"class": "Template.MetaDataStorageIdleLevelUp", "fields": {"xp": 100, "reward": 10}},
        {"class": "Template.MetaDataStorageIdleWorld", "fields": {"world": "Peak", "id": "w3", "unlockLevel": 4, "initialCurrency": 5}},
        {"class": "Template.MetaDataStorageIdleZone", "fields": {"unlockLevel": 5, "cost": 9000}},
        {"class": "Template.MetaDataStorageIdleOrnament", "fields": {"id": "fountain", "unlockLevel": 1, "world": 0, "modify": "Product",
            "upgradeList": [{"cost": 100.0, "modifyMultiplier": 1.0}, {"cost": 300.0, "modifyMultiplier": 1.1}]}},
        {"class": "Template.MetaDataStorageIdleOrnament", "fields": {"id": "lounge", "unlockLevel": 0, "world": 1, "modify": "Product",
            "upgradeList": [{"cost": 50.0, "modifyMultiplier": 1.0}, {"cost": 70.0, "modifyMultiplier": 1.1}]}},
        {"class": "Template.MetaDataStorageIdleOrnament", "fields": {"id": "statue", "unlockLevel": 0, "world": 0, "modify": "Product",
            "upgradeList": [{"cost": 10.0, "modifyMultiplier": 1.0}, {"cost": 20.0, "modifyMultiplier": 1.1}]}},
        {"class": "Template.MetaDataStorageIdleOrnament", "fields": {"id": "bench", "unlockLevel": 5, "world": 0, "modify": "Product",
            "upgradeList": [{"cost": 1.0, "modifyMultiplier": 1.0}, {"cost": 2.0, "modifyMultiplier": 1.1}]}},
        {"class": "Template.MetaDataStorageIdleTab", "fields": {"id": "security", "type": "Upgrade",
            "itemList": [{"upgrade": "InputRate", "id": "inputrate"}, {"upgrade": "InputCapacity1", "id": "inputcapacity1"}]}},
        {"class": "Template.MetaDataStorageIdleTab", "fields": {"id": "decor", "type": "Ornament",
            "itemList": [{"id": "statue"}, {"id": "bench"}, {"id": "nowhere"}]}},
        {"class": "Template.MetaDataStorageIdleTab", "fields": {"id": "gems", "type": "Custom", "itemList": []}}
    ])");
}

/// The text's localisation key; "" while it has none.
inline std::string Key(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeText>& text) {
    if (!text || !text->text.Assigned() || !text->text.Value()) return {};
    return text->text.Value()->Key();
}

/// The panel over the menu economy, with the log recorded from the start.
class MenuButtonsFixture : public MainMenuTesting::MainMenuFixture {
protected:
    Engine::Ref<Kestrune::DataStorageAsset> EconomyData() override { return TemplateTesting::EconomyFileWith(MenuEconomyNodes()); }

    Panel& Menu() { return *panel; }
    const std::shared_ptr<Panel::IdleUpgradeButton>& UpgradeButton(IdleUpgrade kind, std::size_t index = 0) { return Menu().upgradeButtonMap.at(kind).at(index); }
    const std::shared_ptr<Panel::OrnamentButton>& OrnamentButton(const std::string& id, std::int32_t world) {
        return Menu().ornamentButtonMap.at({id, world}).at(0);
    }
    /// The panel's error line of that message.
    static std::string MenuError(const std::string& message) { return "Error: Template.IdleTemplateGameManager+MainMenuPanel: " + message; }
    /// The panel's error lines whose message starts with `prefix`.
    std::vector<std::string> Logged(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const std::string& line : log.Texts())
            if (line.rfind(MenuError(prefix), 0) == 0) lines.push_back(line);
        return lines;
    }

    /// The log is recorded from the first playable frame on.
    void AfterStart() override {
        MainMenuFixture::AfterStart();
        installed.emplace(Engine::Logger::Default(), log);
    }
    void TearDown() override {
        installed.reset();
        MainMenuFixture::TearDown();
    }

    TestSupport::RecordingLogHandler log;
    std::optional<TestSupport::RecordingLogHandler::Installation> installed;
};

} // namespace MenuButtonsTesting
