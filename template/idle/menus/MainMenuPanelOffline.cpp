// The main menu's offline earnings dialog, and the pieces the reward dialogs share: the collect
// effect with its delayed next step, the confirmation dialog of a multiplied reward and the way a
// dialog hands over to the state after it.
//
// Money rules every dialog here follows: a pending reward (a deferred change) is released exactly
// once. The offer's collects hand the reward on (released at once, or given to the economy for a
// multiplied take); an offer that ends any other way (replaced by another dialog, shut down)
// releases it unchanged, so a player who leaves the dialog keeps what was earned. A confirmation
// releases its final reward on its collect or, failing that, when it ends. A multiplied take is
// asked of the economy before the dialog closes, so a refusal leaves the offer open and charges
// nothing; its later-frame answer opens the confirmation only if no other dialog has opened
// meanwhile, and otherwise credits the final reward directly.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/log/Logger.h"
#include "engine/runtime/Routine.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "template/idle/menus/MainMenuPanel.h"
#include "template/idle/menus/MainMenuPanelDialogSession.h"
#include "template/idle/menus/UiDataPanelIdleMainMenu.h"
#include "ui/data/UiDataStorageNodeFloatValue.h"
#include "ui/data/UiDataStorageNodeParticleArchetype.h"
#include "ui/data/UiDataStorageNodeProgress.h"

namespace Template {

using Panel = IdleTemplateGameManager::MainMenuPanel;
using MenuState = IdleTemplateGameManager::MenuState;
using UiManagerRef = Engine::Ref<Kestrune::Ui::UiManager>;

namespace {

constexpr const char* kLogCategory = "Template.MainMenuPanel";

/// Writes managerEarningsProgress from minimum towards maximum over `length` seconds of UI time; ends
/// without a further write once the time is up.
Engine::Routine ManagerProgressFill(UiManagerRef manager, Engine::Ref<Kestrune::Ui::UiDataStorageNodeProgress> progress, float minimum,
                                    float maximum, float length) {
    float elapsed = 0.0f;
    while (elapsed < length) {
        if (!progress || !manager) co_return;
        progress->SetProgress(minimum + (maximum - minimum) * (elapsed / length));
        co_yield nullptr;
        if (!manager) co_return;
        elapsed += manager->DeltaTime();
    }
}

} // namespace

// ---- Shared by the reward dialogs ----

void Panel::LogDialogError(const std::string& message) const {
    Engine::Logger::Default().Log(Engine::LogType::Error, kLogCategory, message, this);
}

bool Panel::CanShowDialogs() const { return PanelData && gameManager && Manager(); }

void Panel::DisplayEffect(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeParticleArchetype>& particle,
                          const Engine::Ref<Kestrune::Ui::UiDataStorageNodeFloatValue>& delay, Engine::Action<> action,
                          const std::shared_ptr<DialogSession>& session) {
    if (particle) {
        try {
            particle->Trigger();
        } catch (const Engine::Exception& error) {
            // A missing effect must not keep the dialog from its next step.
            LogDialogError(std::string("The collect effect cannot play: ") + error.what());
        }
    }
    const float seconds = delay && delay->Assigned() ? delay->AssignedValue() : 0.0f;
    if (session) {
        session->After(seconds, std::move(action), true);
        return;
    }
    DelayedActionBlocked(seconds, std::move(action));
}

void Panel::FinishDialog(const std::shared_ptr<DialogSession>& session, MenuState next) {
    if (!session || !session->Active()) return;
    if (next == MenuState::None) {
        session->Close();
        return;
    }
    SetCurrentMenuState(next);
    // Ended also when the panel has no state selector to leave the dialog's state.
    session->End();
}

std::shared_ptr<Panel::DialogSession> Panel::BeginConfirmation(MenuState state, const DeferredChangePointer& finalReward) {
    if (!finalReward) return nullptr;
    std::shared_ptr<DialogSession> session = CanShowDialogs() ? BeginDialog(state) : nullptr;
    if (!session) {
        // Another dialog opened while the economy answered (or the menu is gone): the player has
        // paid for this reward, so it is credited without the confirmation.
        finalReward->Release();
        return nullptr;
    }
    session->OnEnd(Engine::Action<>([finalReward]() { finalReward->Release(); }));
    return session;
}

Engine::Action<> Panel::Once(Engine::Action<> action) {
    auto done = std::make_shared<bool>(false);
    return Engine::Action<>([done, action]() {
        if (*done) return;
        *done = true;
        if (action) action();
    });
}

// ---- Offline earnings ----

MenuState Panel::OfflineClosingState() const {
    if (!gameManager) return MenuState::None;
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    return gameManager->Level() > iMinUnlockBusLevel && save && !save->HasKey(BusSectionUnlockedKey) ? MenuState::BusSideUnlock : MenuState::None;
}

void Panel::OnOnline(std::int32_t duration, DeferredChangePointer reward) {
    if (!reward) return;
    if (!CanShowDialogs()) {
        reward->Release();
        return;
    }
    // One dialog at a time: the open one ends first (an earlier offline offer releases its reward
    // unchanged), so no two dialogs' handlers ever share the buttons.
    if (const std::shared_ptr<DialogSession> open = CurrentDialog()) open->End();
    const std::shared_ptr<DialogSession> session = BeginDialog(MenuState::OfflineRewards1);
    if (!session) {
        reward->Release();
        return;
    }
    UiDataPanelIdleMainMenu& data = *PanelData;
    const UiDataPanelIdleMainMenu::Menu& menu = data.offlineReward;
    IdleTemplateGameManager& manager = *gameManager;

    // Set when a collect has taken the reward over; until then, ending the offer credits it.
    auto handedOver = std::make_shared<bool>(false);
    session->OnEnd(Engine::Action<>([reward, handedOver]() {
        if (!*handedOver) reward->Release();
    }));

    if (data.offlineSelector) data.offlineSelector->SetCurrentState(OfflineState::Manager);
    const double amount = reward->LinkedAmount();
    if (menu.rewardText) menu.rewardText->SetNumber(amount);
    if (menu.rewardVideoText) menu.rewardVideoText->SetNumber(amount * manager.OfflineAdvertMultiplier());
    if (menu.rewardHardCurrencyText) menu.rewardHardCurrencyText->SetNumber(amount * manager.OfflineHardCurrencyMultiplier());

    const std::weak_ptr<DialogSession> weak = session;
    session->OnPressed(menu.hardCurrencyButton, Engine::Action<>([this, weak, reward, handedOver]() {
        OfflineHardCurrencyCollect(weak.lock(), reward, handedOver);
    }));
    session->OnPressed(menu.multiplierButton, Engine::Action<>([this, weak, reward, handedOver]() {
        OfflineMultipliedCollect(weak.lock(), reward, handedOver);
    }));
    session->OnPressed(menu.collectButton, Engine::Action<>([this, weak, reward, handedOver]() {
        const std::shared_ptr<DialogSession> open = weak.lock();
        if (!open || !open->Active() || *handedOver) return;
        *handedOver = true;
        const UiDataPanelIdleMainMenu::Menu& offer = PanelData->offlineReward;
        DisplayEffect(offer.collectEffect, offer.collectEffectDelay, Engine::Action<>([this, weak]() {
                          FinishDialog(weak.lock(), OfflineClosingState());
                      }),
                      open);
        reward->Release();
    }));

    if (menu.multiplierButton) {
        menu.multiplierButton->pressEnabled.SetValue(manager.OfflineEarningsAdvertAvailable());
        const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> button = menu.multiplierButton;
        session->Listen(gameManager, manager.OfflineEarningsAvailabilityHasChanged(), Engine::Action<bool>([button](bool available) {
                            if (button) button->pressEnabled.SetValue(available);
                        }));
    }
    if (data.offlineMultiplierText) data.offlineMultiplierText->SetNumber(manager.OfflineAdvertMultiplier());
    if (data.offlineHardCurrencyMultiplierText) data.offlineHardCurrencyMultiplierText->SetNumber(manager.OfflineHardCurrencyMultiplier());
    if (data.offlineHardCurrencyCostText) data.offlineHardCurrencyCostText->SetNumber(manager.OfflineHardCurrencyCost());

    // The fill starts once the dialog's transition has finished showing, once.
    if (data.menuStateSelector) {
        auto filled = std::make_shared<bool>(false);
        session->Listen(data.menuStateSelector, data.menuStateSelector->stateCompleteAction,
                        Engine::Action<const std::string&>([this, filled, duration](const std::string&) {
                            if (*filled || !gameManager) return;
                            *filled = true;
                            const std::int32_t managed = gameManager->MaximumManagedOfflineTime();
                            if (managed <= 0) {
                                // No managed time to divide by: the bar is simply full.
                                if (PanelData->managerEarningsProgress) PanelData->managerEarningsProgress->SetProgress(1.0f);
                                return;
                            }
                            const std::int32_t counted = std::min(duration, gameManager->MaximumOfflineTime());
                            UpdateManagerProgress(0.0f, static_cast<float>(counted) / static_cast<float>(managed));
                        }));
    }
}

void Panel::OfflineMultipliedCollect(const std::shared_ptr<DialogSession>& session, const DeferredChangePointer& reward,
                                     const std::shared_ptr<bool>& handedOver) {
    if (!session || !session->Active() || *handedOver || !gameManager) return;
    *handedOver = true;
    const std::weak_ptr<DialogSession> offer = session;
    const std::weak_ptr<int> alive = dialogLifetime;
    try {
        gameManager->OfflineRewardAdvert(reward, Engine::Action<bool, DeferredChangePointer>([this, offer, alive, reward](bool, DeferredChangePointer finalReward) {
            if (alive.expired()) {
                if (finalReward) finalReward->Release();
                else reward->Release();
                return;
            }
            FinishDialog(offer.lock(), OfflineClosingState());
            ShowOfflineConfirmation(finalReward ? finalReward : reward);
        }));
    } catch (const Engine::Exception& error) {
        *handedOver = false;
        LogDialogError(std::string("The offline reward cannot be multiplied: ") + error.what());
        return;
    }
    // Closed at once; the economy's answer comes on a later frame (unless it came already).
    FinishDialog(offer.lock(), OfflineClosingState());
}

void Panel::OfflineHardCurrencyCollect(const std::shared_ptr<DialogSession>& session, const DeferredChangePointer& reward,
                                       const std::shared_ptr<bool>& handedOver) {
    if (!session || !session->Active() || *handedOver || !gameManager) return;
    if (gameManager->HardCurrency() < gameManager->OfflineHardCurrencyCost()) return;
    *handedOver = true;
    const std::weak_ptr<DialogSession> offer = session;
    const std::weak_ptr<int> alive = dialogLifetime;
    try {
        // The economy is asked first: it may still refuse, and then the offer stays open.
        gameManager->OfflineRewardHardCurrency(reward, Engine::Action<DeferredChangePointer>([this, offer, alive, reward](DeferredChangePointer bonus) {
            if (alive.expired()) {
                (bonus ? bonus : reward)->Release();
                return;
            }
            FinishDialog(offer.lock(), OfflineClosingState());
            ShowOfflineConfirmation(bonus ? bonus : reward);
        }));
    } catch (const Engine::Exception& error) {
        *handedOver = false;
        LogDialogError(std::string("The offline reward cannot be bought: ") + error.what());
        return;
    }
    FinishDialog(offer.lock(), OfflineClosingState());
}

void Panel::ShowOfflineConfirmation(const DeferredChangePointer& finalReward) {
    const std::shared_ptr<DialogSession> session = BeginConfirmation(MenuState::OfflineRewards2, finalReward);
    if (!session) return;
    const UiDataPanelIdleMainMenu::Menu& menu = PanelData->offlineReward;
    if (menu.rewardText) menu.rewardText->SetNumber(finalReward->LinkedAmount());
    const std::weak_ptr<DialogSession> weak = session;
    session->OnPressed(menu.collectButton, Once(Engine::Action<>([this, weak, finalReward]() {
                           const std::shared_ptr<DialogSession> open = weak.lock();
                           if (!open || !open->Active()) return;
                           const MenuState next = OfflineClosingState();
                           const UiDataPanelIdleMainMenu::Menu& offer = PanelData->offlineReward;
                           DisplayEffect(offer.collectEffect, offer.collectEffectDelay,
                                         Engine::Action<>([this, weak, next]() { FinishDialog(weak.lock(), next); }), open);
                           finalReward->Release();
                       })));
}

void Panel::UpdateManagerProgress(float minimum, float maximum) {
    const UiManagerRef manager = Manager();
    if (managerProgressRoutine.IsRunning() && manager) manager->StopRoutine(managerProgressRoutine);
    managerProgressRoutine = {};
    if (!manager || !PanelData || !PanelData->managerEarningsProgress) return;
    const float length = (maximum - minimum) * ManagerProgressFillTime;
    Engine::Routine fill = ManagerProgressFill(manager, PanelData->managerEarningsProgress, minimum, maximum, length);
    // Tied to the open dialog, so the fill never outlives it.
    const std::shared_ptr<DialogSession> session = CurrentDialog();
    managerProgressRoutine = session ? session->StartRoutine(std::move(fill)) : manager->StartRoutine(std::move(fill));
}

} // namespace Template
