// The main menu's bank collect panel, in the experiment record: the bank balance beside the
// currency, its offer (collect unchanged or multiplied for a rewarded placement) and the
// confirmation of the multiplied amount. Bound at every set-up; shown only when the game has a bank.
//
// The offer opens only while there is something to collect and no other dialog is open. The
// collected bank is a pending reward released exactly once (see MainMenuPanelOffline.cpp).

#include <memory>
#include <string>
#include <utility>

#include "engine/lang/Exception.h"
#include "template/idle/menus/MainMenuPanel.h"
#include "template/idle/menus/MainMenuPanelDialogSession.h"
#include "template/idle/menus/UiDataPanelIdleMainMenuExperiment.h"
#include "ui/data/UiDataStorageNodeAnimate.h"

namespace Template {

using Panel = IdleTemplateGameManager::MainMenuPanel;
using MenuState = IdleTemplateGameManager::MenuState;
using Animate = Kestrune::Ui::UiDataStorageNodeAnimate;

namespace {

void SetAnimate(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberCountText>& text, Animate::State state) {
    if (text && text->animateCountDataStorage) text->animateCountDataStorage->SetAnimateState(state);
}

} // namespace

void Panel::SetupExperiment() {
    if (!gameManager) return;
    if (!ExperimentPanelData) {
        LogDialogError("The main menu panel " + Name() + " has no UiDataPanelIdleMainMenuExperiment: the bank is not shown");
        return;
    }
    IdleTemplateGameManager& manager = *gameManager;
    UiDataPanelIdleMainMenuExperiment& data = *ExperimentPanelData;
    if (data.experimentSelector) data.experimentSelector->SetCurrentBooleanState(manager.SupportsBank());
    if (data.bankButton) {
        Listen(data.bankButton, data.bankButton->pressedAction, Engine::Action<>(this, &MainMenuPanel::OnBankPressed));
        data.bankButton->pressEnabled.SetValue(manager.BankCollectAvailable());
    }
    if (data.bankRewardMultipier) data.bankRewardMultipier->SetNumber(manager.BankCollectAdvertMultiplier());
    const double bank = manager.BankCurrency();
    if (data.bankCurrencyText) data.bankCurrencyText->SetCountValues(bank, bank);
    SetAnimate(data.bankCurrencyText, Animate::State::End);
    Listen(gameManager, manager.BankCurrencyHasChanged(), Engine::Action<double, double>(this, &MainMenuPanel::OnBankCurrencyChange));
}

void Panel::OnBankCurrencyChange(double, double current) {
    if (!gameManager || !ExperimentPanelData) return;
    UiDataPanelIdleMainMenuExperiment& data = *ExperimentPanelData;
    if (data.bankButton) data.bankButton->pressEnabled.SetValue(gameManager->BankCollectAvailable());
    if (!data.bankCurrencyText) return;
    data.bankCurrencyText->SetCountValues(data.bankCurrencyText->RawCurrentValue(), current);
    // A bank that was emptied jumps to 0 instead of counting down.
    if (current > 0) {
        SetAnimate(data.bankCurrencyText, Animate::State::Start);
        SetAnimate(data.bankCurrencyText, Animate::State::Forward);
    } else {
        SetAnimate(data.bankCurrencyText, Animate::State::End);
    }
}

void Panel::ReleaseBankReward(const DeferredChangePointer& reward) {
    if (!reward) return;
    reward->Release();
    if (ExperimentPanelData && ExperimentPanelData->bankCollectBounce) ExperimentPanelData->bankCollectBounce->Trigger();
}

void Panel::OnBankPressed() {
    if (!CanShowDialogs() || !ExperimentPanelData) return;
    // Nothing to collect: an offer could only be refused.
    if (!gameManager->BankCollectAvailable()) return;
    const std::shared_ptr<DialogSession> session = BeginDialog(MenuState::BankCollect1);
    if (!session) return;
    const UiDataPanelIdleMainMenuExperiment& data = *ExperimentPanelData;
    auto busy = std::make_shared<bool>(false);
    const std::weak_ptr<DialogSession> weak = session;
    session->OnPressed(data.bankCollectButton, Engine::Action<>([this, weak, busy]() { BankPlainCollect(weak.lock(), busy); }));
    session->OnPressed(data.bankCollectRewardedButton, Engine::Action<>([this, weak, busy]() { BankMultipliedCollect(weak.lock(), busy); }));
    if (data.bankCollectRewardedButton) {
        data.bankCollectRewardedButton->pressEnabled.SetValue(gameManager->BankCollectAdvertAvailable());
        const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> button = data.bankCollectRewardedButton;
        session->Listen(gameManager, gameManager->BankCollectAvailabilityHasChanged(), Engine::Action<bool>([button](bool available) {
                            if (button) button->pressEnabled.SetValue(available);
                        }));
    }
}

void Panel::BankPlainCollect(const std::shared_ptr<DialogSession>& session, const std::shared_ptr<bool>& busy) {
    if (!session || !session->Active() || *busy || !gameManager) return;
    *busy = true;
    const std::weak_ptr<DialogSession> weak = session;
    const std::weak_ptr<int> alive = dialogLifetime;
    try {
        gameManager->BankCollect(Engine::Action<DeferredChangePointer>([this, weak, alive](DeferredChangePointer reward) {
            if (alive.expired()) {
                if (reward) reward->Release();
                return;
            }
            // Credited whatever became of the dialog meanwhile: the bank is already empty.
            ReleaseBankReward(reward);
            const std::shared_ptr<DialogSession> open = weak.lock();
            if (!open || !open->Active()) return;
            const UiDataPanelIdleMainMenuExperiment& data = *ExperimentPanelData;
            DisplayEffect(data.bankCollectCoins, data.bankCollectCoinsDelay,
                          Engine::Action<>([this, weak]() { FinishDialog(weak.lock(), MenuState::None); }), open);
        }));
    } catch (const Engine::Exception& error) {
        LogDialogError(std::string("The bank cannot be collected: ") + error.what());
        FinishDialog(session, MenuState::None);
    }
}

void Panel::BankMultipliedCollect(const std::shared_ptr<DialogSession>& session, const std::shared_ptr<bool>& busy) {
    if (!session || !session->Active() || *busy || !gameManager) return;
    *busy = true;
    const std::weak_ptr<DialogSession> offer = session;
    const std::weak_ptr<int> alive = dialogLifetime;
    try {
        gameManager->BankCollectAdvert(Engine::Action<bool, DeferredChangePointer>([this, offer, alive](bool success, DeferredChangePointer reward) {
            if (!reward) return;
            if (alive.expired()) {
                reward->Release();
                return;
            }
            FinishDialog(offer.lock(), MenuState::None);
            if (!success) {
                ReleaseBankReward(reward);
                return;
            }
            const std::shared_ptr<DialogSession> confirmation = BeginConfirmation(MenuState::BankCollect2, reward);
            if (!confirmation) return;
            const UiDataPanelIdleMainMenuExperiment& data = *ExperimentPanelData;
            if (data.bankRewardedCurrencyText) data.bankRewardedCurrencyText->SetNumber(reward->Amount());
            const std::weak_ptr<DialogSession> weak = confirmation;
            confirmation->OnPressed(data.bankCollectButton, Once(Engine::Action<>([this, weak, reward]() {
                                        const std::shared_ptr<DialogSession> open = weak.lock();
                                        if (!open || !open->Active()) return;
                                        const UiDataPanelIdleMainMenuExperiment& nodes = *ExperimentPanelData;
                                        DisplayEffect(nodes.bankCollectCoins, nodes.bankCollectCoinsDelay,
                                                      Engine::Action<>([this, weak]() { FinishDialog(weak.lock(), MenuState::None); }), open);
                                        ReleaseBankReward(reward);
                                    })));
        }));
    } catch (const Engine::Exception& error) {
        LogDialogError(std::string("The bank cannot be multiplied: ") + error.what());
        FinishDialog(session, MenuState::None);
        return;
    }
    FinishDialog(offer.lock(), MenuState::None);
}

} // namespace Template
