// The worlds and zones menus: one button per world and per zone, their lock, purchase and selection
// states, the top menu's worlds and zones badges and bounce hints (the bounce stops for good once the
// menu was opened, saved in the save game, and comes back for the worlds when a level-up reaches a
// world's unlock level), and the hint naming the next world to reach.
//
// A locked world or zone is never pressable, and a press re-checks what it may do, so a press that
// arrives before a refresh cannot select a locked world or buy a zone twice.

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/savegame/SaveGameManager.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "template/idle/economy/MetaDataStorageIdleGlobals.h"
#include "template/idle/economy/MetaDataStorageIdleModifier.h"
#include "template/idle/menus/MainMenuPanel.h"
#include "template/idle/menus/MainMenuPanelButton.h"
#include "template/idle/menus/MainMenuPanelWorldButton.h"
#include "template/idle/menus/MainMenuPanelZoneButton.h"
#include "template/idle/menus/UiDataPanelIdleMainMenu.h"
#include "template/idle/menus/UiDataStorageNodeSelectorIdleUnlock.h"
#include "ui/data/UiDataStorageNodeAnimate.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiDataStorageNodeNumberCountText.h"
#include "ui/data/UiDataStorageNodeNumberText.h"
#include "ui/data/UiDataStorageNodeSelectorIndex.h"
#include "ui/data/UiDataStorageNodeSelectorToggle.h"
#include "ui/data/UiDataStorageNodeSpriteValue.h"
#include "ui/data/UiDataStorageNodeText.h"
#include "framework/services/localisation/LocalisationString.h"
#include "ui/widgets/UiDataStorageNodeBadge.h"
#include "ui/widgets/UiDataStorageNodeBounce.h"

namespace Template {

using MainMenuPanel = IdleTemplateGameManager::MainMenuPanel;
using Unlock = UiDataStorageNodeSelectorIdleUnlock::State;

namespace {

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// ---- Buttons ----

bool MainMenuPanel::WorldButton::Update() {
    try {
        IdleTemplateGameManager& manager = GameManager();
        if (!manager.GetWorldUnlocked(World())) {
            SetUnlockLevel(manager.GetWorldUnlockLevel(World()) + 1);
            SetSelectorState(Unlock::Locked);
            SetEnabled(false);
            return false;
        }
        SetSelectorState(Unlock::Unlocked);
        const bool pressable = World() != ActiveWorld();
        SetEnabled(pressable);
        return pressable;
    } catch (const std::exception& e) {
        RefreshFailed(e);
        return false;
    }
}

bool MainMenuPanel::ZoneButton::Update() {
    try {
        IdleTemplateGameManager& manager = GameManager();
        if (manager.GetZoneUnlocked(Zone())) {
            SetSelectorState(Unlock::Unlocked);
            SetEnabled(Zone() != ActiveZone());
            return false;
        }
        if (manager.CanUnlockZone(Zone(), true)) {
            SetEnabled(manager.CanUnlockZone(Zone(), false));
            SetUpgradeCost(manager.GetZoneUnlockCost(Zone()));
            SetSelectorState(Unlock::Purchase);
            return true;
        }
        SetUnlockLevel(manager.GetZoneUnlockLevel(Zone()) + 1);
        SetSelectorState(Unlock::Locked);
        SetEnabled(false);
        return false;
    } catch (const std::exception& e) {
        RefreshFailed(e);
        return false;
    }
}

// ---- Names ----

std::string MainMenuPanel::GetWorldLocalisationKey(std::int32_t world) const {
    const bool useWorldId = gameManager->Globals()->useWorldId;
    const std::string name = useWorldId ? gameManager->GetWorld(world)->id : "world_" + std::to_string(world + 1);
    return "loc_worlds_" + Lower(name);
}

std::string MainMenuPanel::GetZoneLocalisationKey(std::int32_t zone) { return "loc_zones_zone" + std::to_string(zone + 1); }

// ---- Building ----

std::shared_ptr<MainMenuPanel::WorldButton> MainMenuPanel::SetupWorldButton(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeList>& list,
                                                                          std::int32_t world) {
    const std::shared_ptr<WorldButton> button =
        SetupButton<WorldButton>(list, world, std::to_string(world), PanelData->FindWorldSprite(world));
    button->SetTitleKey(GetWorldLocalisationKey(world));
    if (button->UiButton) {
        const std::weak_ptr<WorldButton> weak = button;
        button->UiButton->pressedAction.Add([this, weak] {
            if (const std::shared_ptr<WorldButton> pressed = weak.lock()) OnWorldPressed(*pressed);
        });
    }
    button->Update();
    worldButtonList.push_back(button);
    return button;
}

void MainMenuPanel::AddWorldButton(std::int32_t world) {
    SetupWorldButton(PanelData->worldMenuList, world);
    // Written with the buttons as well as on every world change, so the selector shows the world the
    // game starts in.
    UpdateWorldSelector();
}

void MainMenuPanel::OnWorldPressed(WorldButton& button) {
    const std::int32_t world = button.World();
    try {
        // Selecting a locked world would save it and read back as world 0.
        if (!gameManager->GetWorldUnlocked(world) || world == gameManager->World()) {
            button.Update();
            return;
        }
        gameManager->SelectWorld(world);
    } catch (const std::exception& e) {
        LogMenuError(std::string("The world was not selected: ") + e.what());
        return;
    }
    SetCurrentMenuState(MenuState::None);
}

std::shared_ptr<MainMenuPanel::ZoneButton> MainMenuPanel::SetupZoneButton(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeList>& list, std::int32_t zone) {
    const std::shared_ptr<ZoneButton> button =
        SetupButton<ZoneButton>(list, zone, std::to_string(zone), PanelData->FindZoneSprite(zone));
    button->SetTitleKey(GetZoneLocalisationKey(zone));
    if (button->UiButton) {
        const std::weak_ptr<ZoneButton> weak = button;
        button->UiButton->pressedAction.Add([this, weak] {
            if (const std::shared_ptr<ZoneButton> pressed = weak.lock()) OnZonePressed(*pressed);
        });
    }
    button->Update();
    zoneButtonList.push_back(button);
    return button;
}

void MainMenuPanel::AddZoneButton(std::int32_t zone) { SetupZoneButton(PanelData->zoneMenuList, zone); }

void MainMenuPanel::OnZonePressed(ZoneButton& button) {
    const std::int32_t zone = button.Zone();
    try {
        if (!gameManager->GetZoneUnlocked(zone)) {
            // The menu stays open; the purchase shows through ZoneHasUnlocked.
            if (gameManager->CanUnlockZone(zone, false))
                gameManager->UnlockZone(zone);
            else
                button.Update();
            return;
        }
        if (zone == gameManager->Zone()) {
            button.Update();
            return;
        }
        gameManager->SelectZone(zone);
    } catch (const std::exception& e) {
        LogMenuError(std::string("The zone was not unlocked or selected: ") + e.what());
        UpdateZoneButtons();
        return;
    }
    SetCurrentMenuState(MenuState::None);
}

// ---- Refresh ----

void MainMenuPanel::UpdateWorldButtons() {
    bool active = false;
    for (const std::shared_ptr<WorldButton>& button : worldButtonList) active = button->Update() || active;
    if (auto* selector = PanelData->worldsMenuActiveSelector.TryGet()) selector->SetCurrentBooleanState(active);
    if (!LegacyUi())
        if (auto* badge = PanelData->worldsMenuButtonBadge.TryGet()) badge->count.SetValue(gameManager->UnusedWorldCount());
    if (UiDataStorageNodeBounce* bounce = PanelData->worldsMenuButtonBounce.TryGet()) {
        if (active && !CancelWorldsButtonBounce())
            bounce->animation.Unset();
        else
            bounce->animation.SetValue(UiDataStorageNodeBounce::Animation::None);
    }
}

void MainMenuPanel::UpdateZoneButtons() {
    bool active = false;
    for (const std::shared_ptr<ZoneButton>& button : zoneButtonList) active = button->Update() || active;
    if (auto* selector = PanelData->zonesMenuActiveSelector.TryGet()) selector->SetCurrentBooleanState(active);
    if (!LegacyUi())
        if (auto* badge = PanelData->zonesMenuButtonBadge.TryGet()) badge->count.SetValue(gameManager->UnusedZoneCount());
    if (UiDataStorageNodeBounce* bounce = PanelData->zonesMenuButtonBounce.TryGet()) {
        if (active && !CancelZonesButtonBounce())
            bounce->animation.Unset();
        else
            bounce->animation.SetValue(UiDataStorageNodeBounce::Animation::None);
    }
}

void MainMenuPanel::UpdateNextWorld(std::int32_t level, bool levelReached) {
    const std::vector<Engine::Ref<MetaDataStorageIdleWorld>>& worlds = gameManager->WorldList();
    if (worlds.empty()) return;
    if (levelReached)
        for (const Engine::Ref<MetaDataStorageIdleWorld>& world : worlds)
            if (world && world->unlockLevel == level) SetCancelWorldsButtonBounce(false);
    // One choice for the level, the index and the name: the first world in list order with the
    // lowest unlock level above the player's. A world that unlocks at the current level is reached
    // already and is no longer the next one.
    std::optional<std::size_t> next;
    for (std::size_t i = 0; i < worlds.size(); ++i)
        if (worlds[i] && worlds[i]->unlockLevel > level && (!next || worlds[i]->unlockLevel < worlds[*next]->unlockLevel)) next = i;
    if (!next) return;
    if (auto* text = PanelData->nextWorldLevel.TryGet()) text->SetNumber(worlds[*next]->unlockLevel + 1);
    if (auto* selector = PanelData->nextWorldSelector.TryGet()) selector->index.SetValue(static_cast<std::int32_t>(*next) + 1);
    if (auto* text = PanelData->nextWorldName.TryGet())
        text->text.SetValue(std::make_shared<Kestrune::LocalisationString>(GetWorldLocalisationKey(static_cast<std::int32_t>(*next))));
}

void MainMenuPanel::UpdateWorldSelector() {
    if (auto* selector = PanelData->worldSelector.TryGet()) selector->index.SetValue(gameManager->World() + 1);
}

// ---- Saved bounce flags ----

bool MainMenuPanel::CancelWorldsButtonBounce() const { return gameManager->SaveGameManager()->GetBoolean(GameManagerMainMenuPanelWorldBounceKey, false); }
void MainMenuPanel::SetCancelWorldsButtonBounce(bool value) { gameManager->SaveGameManager()->SetBoolean(GameManagerMainMenuPanelWorldBounceKey, value); }
bool MainMenuPanel::CancelZonesButtonBounce() const { return gameManager->SaveGameManager()->GetBoolean(GameManagerMainMenuPanelZoneBounceKey, false); }
void MainMenuPanel::SetCancelZonesButtonBounce(bool value) { gameManager->SaveGameManager()->SetBoolean(GameManagerMainMenuPanelZoneBounceKey, value); }

// ---- Handlers ----

void MainMenuPanel::OnWorldChanged(std::int32_t, std::int32_t world) {
    UpdateCurrencyPrefix(world);
    UpdateButtons();
    UpdateProductValue();
    ResetCurrency(gameManager->Currency());
    if (auto* selector = PanelData->worldSelector.TryGet()) selector->index.SetValue(world + 1);
}


void MainMenuPanel::OnZoneUnlocked(std::int32_t) { UpdateZoneButtons(); }

void MainMenuPanel::OnZoneChanged(std::int32_t, std::int32_t) {
    UpdateButtons();
    UpdateProductValue();
}

} // namespace Template
