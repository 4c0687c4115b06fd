// The main menu's level-up dialog and the prompts after it: an unlock offer when the economy has
// one, else the left-side prompt at level iMinUnlockLeftLevel and the bus-side prompt at level
// iMinUnlockBusLevel.
//
// The dialog opens only while a level-up is available and no other dialog is open, so a second
// press of the level-up button does nothing and every collect meets a level-up it can pay. Each
// collect asks the economy first; a refusal closes the offer without any change. The multiplied
// and hard-currency takes end in a confirmation whose reward is released exactly once (see
// MainMenuPanelOffline.cpp for the rules every reward dialog follows).

#include <memory>
#include <string>
#include <utility>

#include "engine/lang/Exception.h"
#include "template/idle/economy/MetaDataStorageIdleUnlocks.h"
#include "template/idle/menus/MainMenuPanel.h"
#include "template/idle/menus/MainMenuPanelDialogSession.h"
#include "template/idle/menus/UiDataPanelIdleMainMenu.h"

namespace Template {

using Panel = IdleTemplateGameManager::MainMenuPanel;
using MenuState = IdleTemplateGameManager::MenuState;

MenuState Panel::SideUnlockState(std::int32_t level) const {
    if (level == iMinUnlockLeftLevel) return MenuState::LeftSideUnlock;
    if (level == iMinUnlockBusLevel) return MenuState::BusSideUnlock;
    return MenuState::None;
}

void Panel::SetManagerState(MenuState state) {
    if (gameManager) gameManager->currentState = static_cast<std::int32_t>(state);
}

bool Panel::ShowUnlocks() {
    if (!gameManager || !PanelData) return false;
    Engine::Ref<MetaDataStorageIdleUnlocks> unlocks;
    if (!gameManager->GetUnlocks(unlocks) || !unlocks) return false;
    if (PanelData->unlocksSelector) PanelData->unlocksSelector->SetCurrentState(unlocks->type);
    SetCurrentMenuState(MenuState::Unlocks);
    return true;
}

void Panel::OnLevelUpPressed() {
    if (!CanShowDialogs()) return;
    // Without a level-up to pay, every collect would be refused and the dialog could never close.
    if (!gameManager->LevelUpAvailable()) return;
    const std::shared_ptr<DialogSession> session = BeginDialog(MenuState::LevelUp1);
    if (!session) return;
    IdleTemplateGameManager& manager = *gameManager;
    const UiDataPanelIdleMainMenu& data = *PanelData;
    const UiDataPanelIdleMainMenu::Menu& menu = data.levelUp;

    // Set while a collect waits for the economy: the other buttons do nothing meanwhile.
    auto busy = std::make_shared<bool>(false);
    const std::weak_ptr<DialogSession> weak = session;
    session->OnPressed(menu.collectButton, Engine::Action<>([this, weak, busy]() { LevelUpCollect(weak.lock(), busy); }));
    session->OnPressed(menu.multiplierButton, Engine::Action<>([this, weak, busy]() { LevelUpMultipliedCollect(weak.lock(), busy); }));
    session->OnPressed(menu.hardCurrencyButton, Engine::Action<>([this, weak, busy]() { LevelUpHardCurrencyCollect(weak.lock(), busy); }));

    const double reward = manager.LevelUpReward();
    if (menu.rewardText) menu.rewardText->SetNumber(reward);
    if (menu.rewardVideoText) menu.rewardVideoText->SetNumber(reward * manager.LevelUpAdvertMultiplier());
    if (menu.rewardHardCurrencyText) menu.rewardHardCurrencyText->SetNumber(reward * manager.LevelUpHardCurrencyMultiplier());
    if (data.levelMultiplierText) data.levelMultiplierText->SetNumber(manager.LevelUpAdvertMultiplier());
    if (data.levelHardCurrencyMultiplierText) data.levelHardCurrencyMultiplierText->SetNumber(manager.LevelUpHardCurrencyMultiplier());
    if (data.levelHardCurrencyCostText) data.levelHardCurrencyCostText->SetNumber(manager.LevelUpHardCurrencyCost());

    SetManagerState(MenuState::LevelUp1);

    if (menu.multiplierButton) {
        menu.multiplierButton->pressEnabled.SetValue(manager.LevelUpAdvertAvailable());
        const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> button = menu.multiplierButton;
        session->Listen(gameManager, manager.LevelUpAvailabilityHasChanged(), Engine::Action<bool>([button](bool available) {
                            if (button) button->pressEnabled.SetValue(available);
                        }));
    }
}

void Panel::LevelUpCollect(const std::shared_ptr<DialogSession>& session, const std::shared_ptr<bool>& busy) {
    if (!session || !session->Active() || *busy || !gameManager) return;
    *busy = true;
    const std::weak_ptr<DialogSession> weak = session;
    try {
        // The economy raises the level and releases the reward itself, then completes.
        gameManager->LevelUp(Engine::Action<>([this, weak]() {
            const std::shared_ptr<DialogSession> open = weak.lock();
            if (!open || !open->Active()) return;
            const UiDataPanelIdleMainMenu::Menu& menu = PanelData->levelUp;
            DisplayEffect(menu.collectEffect, menu.collectEffectDelay, Engine::Action<>([this, weak]() {
                              const std::shared_ptr<DialogSession> ending = weak.lock();
                              if (!ending || !ending->Active() || !gameManager) return;
                              // The unlock offer replaces the dialog; else the prompt of the new level.
                              if (ShowUnlocks()) {
                                  ending->End();
                                  return;
                              }
                              FinishDialog(ending, SideUnlockState(gameManager->Level()));
                          }),
                          open);
        }));
    } catch (const Engine::Exception& error) {
        LogDialogError(std::string("The level-up cannot be collected: ") + error.what());
        FinishDialog(session, MenuState::None);
    }
}

void Panel::LevelUpMultipliedCollect(const std::shared_ptr<DialogSession>& session, const std::shared_ptr<bool>& busy) {
    if (!session || !session->Active() || *busy || !gameManager) return;
    *busy = true;
    const std::weak_ptr<DialogSession> offer = session;
    const std::weak_ptr<int> alive = dialogLifetime;
    try {
        gameManager->LevelUpAdvert(Engine::Action<bool, DeferredChangePointer>([this, offer, alive](bool, DeferredChangePointer finalReward) {
            // The economy hands no reward when the level-up was gone by the time the placement
            // answered: there is nothing to confirm.
            if (alive.expired()) {
                if (finalReward) finalReward->Release();
                return;
            }
            FinishDialog(offer.lock(), MenuState::None);
            if (finalReward) ShowLevelUpConfirmation(finalReward);
        }));
    } catch (const Engine::Exception& error) {
        LogDialogError(std::string("The level-up cannot be multiplied: ") + error.what());
        FinishDialog(session, MenuState::None);
        return;
    }
    // Closed at once; the placement is granted on a later frame (unless it answered already).
    FinishDialog(offer.lock(), MenuState::None);
}

void Panel::LevelUpHardCurrencyCollect(const std::shared_ptr<DialogSession>& session, const std::shared_ptr<bool>& busy) {
    if (!session || !session->Active() || *busy || !gameManager) return;
    if (gameManager->HardCurrency() < gameManager->LevelUpHardCurrencyCost()) return;
    *busy = true;
    // The prompt of the level before the level-up shows until the confirmation replaces it.
    const MenuState before = SideUnlockState(gameManager->Level());
    const std::weak_ptr<DialogSession> offer = session;
    const std::weak_ptr<int> alive = dialogLifetime;
    try {
        gameManager->LevelUpHardCurrency(Engine::Action<DeferredChangePointer>([this, offer, alive, before](DeferredChangePointer finalReward) {
            if (alive.expired()) {
                if (finalReward) finalReward->Release();
                return;
            }
            if (const std::shared_ptr<DialogSession> open = offer.lock(); open && open->Active()) {
                FinishDialog(open, before);
                SetManagerState(before);
            }
            if (finalReward) ShowLevelUpConfirmation(finalReward);
        }));
    } catch (const Engine::Exception& error) {
        // Refused before anything was taken: the offer stays as it was.
        *busy = false;
        LogDialogError(std::string("The level-up cannot be bought: ") + error.what());
    }
}

void Panel::ShowLevelUpConfirmation(const DeferredChangePointer& finalReward) {
    const std::shared_ptr<DialogSession> session = BeginConfirmation(MenuState::LevelUp2, finalReward);
    if (!session) return;
    SetManagerState(MenuState::LevelUp2);
    const UiDataPanelIdleMainMenu::Menu& menu = PanelData->levelUp;
    if (menu.rewardText) menu.rewardText->SetNumber(finalReward->LinkedAmount());
    const std::weak_ptr<DialogSession> weak = session;
    session->OnPressed(menu.collectButton, Once(Engine::Action<>([this, weak, finalReward]() {
                           const std::shared_ptr<DialogSession> open = weak.lock();
                           if (!open || !open->Active() || !gameManager) return;
                           finalReward->Release();
                           const MenuState next = SideUnlockState(gameManager->Level());
                           const UiDataPanelIdleMainMenu::Menu& effect = PanelData->levelUp;
                           DisplayEffect(effect.collectEffect, effect.collectEffectDelay,
                                         Engine::Action<>([this, weak, next]() { FinishDialog(weak.lock(), next); }), open);
                           SetManagerState(CurrentMenuState());
                       })));
}

} // namespace Template
