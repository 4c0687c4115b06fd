// The main menu's timed opportunities: the income multiplier offer and its timer, the boost offer
// with its progress, and the random reward behind a bouncing button; the express menu, which offers
// an opportunity for its rewarded placement or for hard currency; and the reward dialog that holds
// a random currency reward until the player collects it.
//
// The express menu and the reward dialog are dialog sessions: whatever path leaves them, their
// handlers go with them, so a replaced menu can never accept or charge again. The express menu
// charges its hard currency only after the acceptance has started, and the reward dialog credits a
// reward it could not show (or that was left without a collect), so no payment is lost.
#include <cctype>
#include <limits>
#include <memory>
#include <string>

#include "engine/lang/Exception.h"
#include "engine/log/Logger.h"
#include "engine/runtime/Time.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"
#include "template/idle/economy/MetaDataStorageIdleGlobals.h"
#include "template/idle/menus/MainMenuPanel.h"
#include "template/idle/menus/MainMenuPanelDialogSession.h"
#include "template/idle/menus/UiDataPanelIdleMainMenu.h"

namespace Template {

using Panel = IdleTemplateGameManager::MainMenuPanel;
using MenuState = IdleTemplateGameManager::MenuState;
using Mode = IdleTemplateInitialiser::ExperimentMode;
using Kestrune::Ui::UiDataStorageNodeResizableLayoutElement;

namespace {

constexpr const char* kOpportunityLogCategory = "Template.IdleTemplateGameManager+MainMenuPanel";

void SetExpanded(const Engine::Ref<UiDataStorageNodeResizableLayoutElement>& element, bool expanded) {
    if (UiDataStorageNodeResizableLayoutElement* node = element.TryGet()) node->expanded.SetValue(expanded);
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void SetKey(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeText>& node, const std::string& key) {
    if (Kestrune::Ui::UiDataStorageNodeText* text = node.TryGet()) text->text.SetValue(std::make_shared<Kestrune::LocalisationString>(key));
}

bool InMode(const std::optional<std::int64_t>& mode, Mode wanted) { return mode && *mode == static_cast<std::int64_t>(wanted); }

} // namespace

std::string Panel::GetTitlesLocalisationkey(const std::string& text) { return "loc_titles_" + Lower(text); }

// ---- Offers ----

void Panel::OnOpportunityOffer(OpportunityRef opportunity) {
    if (!opportunity || !PanelData) return;
    if (const auto multiplier = opportunity.As<MetaDataStorageIdleMultiplierOpportunity>()) {
        ShowMultiplierOffer(multiplier);
    } else if (const auto boost = opportunity.As<MetaDataStorageIdleBoostOpportunity>()) {
        ShowBoostOffer(boost);
    } else if (const auto reward = opportunity.As<MetaDataStorageIdleRewardOpportunity>()) {
        Engine::Logger::Default().Log(Engine::LogType::Log, "Offered " + Template::ToString(reward->type) + " " + std::to_string(Engine::Time::frameCount()));
        ShowRandomRewardOffer(reward);
    }
}

void Panel::OnOpportunityOfferRevoked(OpportunityRef opportunity) {
    if (!opportunity || !PanelData) return;
    if (opportunity.As<MetaDataStorageIdleMultiplierOpportunity>())
        SetExpanded(PanelData->multiplierAdvertLayoutElement, false);
    else if (opportunity.As<MetaDataStorageIdleBoostOpportunity>())
        SetExpanded(PanelData->boostAdvertLayoutElement, false);
    else if (opportunity.As<MetaDataStorageIdleRewardOpportunity>())
        EnableRandomAdvert(false);
}

void Panel::OnOpportunityOfferActivated(OpportunityRef opportunity) {
    if (!opportunity || !PanelData) return;
    if (opportunity.As<MetaDataStorageIdleMultiplierOpportunity>())
        ShowMultiplierTimer();
    else if (opportunity.As<MetaDataStorageIdleBoostOpportunity>() && PanelData->boostProgress)
        PanelData->boostProgress->SetProgress(0.0f);
}

void Panel::OnOpportunityComplete(OpportunityRef opportunity) {
    if (!opportunity || !PanelData) return;
    if (opportunity.As<MetaDataStorageIdleMultiplierOpportunity>()) SetExpanded(PanelData->multiplierTimerLayoutElement, false);
}

void Panel::OnOpportunityProgress(OpportunityRef opportunity, float progress, float remaining) {
    if (!opportunity || !PanelData) return;
    if (opportunity.As<MetaDataStorageIdleMultiplierOpportunity>()) return;
    if (opportunity.As<MetaDataStorageIdleBoostOpportunity>()) {
        if (PanelData->boostProgress) PanelData->boostProgress->SetProgress(progress);
        return;
    }
    if (!opportunity.As<MetaDataStorageIdleRewardOpportunity>() || remaining >= 3.0f) return;
    // The last seconds of the offer stop the bounce; the button stays pressable until the revocation.
    if (PanelData->bounceAdvertSelector) PanelData->bounceAdvertSelector->SetCurrentBooleanState(false);
    if (remaining <= 0.0f) SetExpanded(PanelData->randomAdvertLayoutElement, false);
}

void Panel::ShowMultiplierOffer(const Engine::Ref<MetaDataStorageIdleMultiplierOpportunity>& opportunity) {
    if (!opportunity || !PanelData) return;
    SetExpanded(PanelData->multiplierAdvertLayoutElement, true);
    if (PanelData->multiplierAdvertRewardText) PanelData->multiplierAdvertRewardText->SetNumber(opportunity->multiplier);
    if (PanelData->multiplierAdvertDuration) PanelData->multiplierAdvertDuration->SetDuration(opportunity->duration);
}

void Panel::ShowBoostOffer(const Engine::Ref<MetaDataStorageIdleBoostOpportunity>& boost) {
    if (!boost || !PanelData) return;
    if (PanelData->boostProgress) PanelData->boostProgress->SetProgress(0.0f);
    SetExpanded(PanelData->boostAdvertLayoutElement, true);
    if (PanelData->boostAdvertSelector) PanelData->boostAdvertSelector->SetCurrentState(boost->type);
    if (PanelData->boostMultiplierText) PanelData->boostMultiplierText->SetNumber(boost->multiplier);
}

void Panel::ShowRandomRewardOffer(const Engine::Ref<MetaDataStorageIdleRewardOpportunity>& reward) {
    if (!reward) return;
    currentReward = reward;
    currentRewardType = reward->type;
    EnableRandomAdvert(true);
}

void Panel::ShowMultiplierTimer() {
    const Engine::Ref<IdleTemplateOpportunityManager> opportunities = OpportunityManager();
    if (!PanelData || !opportunities) return;
    SetExpanded(PanelData->multiplierTimerLayoutElement, true);
    if (PanelData->multiplierTimer) PanelData->multiplierTimer->SetEndTime(static_cast<double>(opportunities->MultiplierEndTime()));
    if (PanelData->multiplierAdvertTimerRewardText) PanelData->multiplierAdvertTimerRewardText->SetNumber(opportunities->MultiplierValue());
}

void Panel::EnableRandomAdvert(bool enabled) {
    if (!PanelData || !gameManager) return;
    if (InMode(gameManager->ExperimentMode(), Mode::SlidersWithPopup))
        SetExpanded(PanelData->randomAdvertLayoutElement, enabled);
    else if (PanelData->bounceAdvertSelector)
        PanelData->bounceAdvertSelector->SetCurrentBooleanState(enabled);
    if (PanelData->bounceAdvertButton) PanelData->bounceAdvertButton->pressEnabled.SetValue(enabled);
}

// ---- Offer buttons ----

void Panel::OnMultiplierOpportunityPressed() {
    const Engine::Ref<IdleTemplateOpportunityManager> opportunities = OpportunityManager();
    if (PanelData && opportunities && opportunities->AcceptMultiplier()) SetExpanded(PanelData->multiplierAdvertLayoutElement, false);
}

void Panel::OnBoostOpportunityPressed() {
    const Engine::Ref<IdleTemplateOpportunityManager> opportunities = OpportunityManager();
    if (PanelData && opportunities && opportunities->AcceptBoost()) SetExpanded(PanelData->boostAdvertLayoutElement, false);
}

void Panel::OnRewardOpportunityPressed() {
    if (!gameManager) return;
    const std::optional<std::int64_t> mode = gameManager->ExperimentMode();
    if (InMode(mode, Mode::FloatersWithPopup) || InMode(mode, Mode::SlidersWithPopup)) {
        OnOpportunityPressed(OpportunityType::Random);
        return;
    }
    const Engine::Ref<IdleTemplateOpportunityManager> opportunities = OpportunityManager();
    if (opportunities && opportunities->AcceptReward(currentRewardType)) EnableRandomAdvert(false);
}

// ---- Express menu ----

bool Panel::AcceptOpportunity(OpportunityType type) {
    const Engine::Ref<IdleTemplateOpportunityManager> opportunities = OpportunityManager();
    if (!opportunities || !PanelData) return false;
    switch (type) {
        case OpportunityType::Multiplier:
            if (!opportunities->AcceptMultiplier()) return false;
            SetExpanded(PanelData->multiplierAdvertLayoutElement, false);
            return true;
        case OpportunityType::Boost:
            if (!opportunities->AcceptBoost()) return false;
            SetExpanded(PanelData->boostAdvertLayoutElement, false);
            return true;
        case OpportunityType::Random:
            if (!opportunities->AcceptReward(currentRewardType)) return false;
            EnableRandomAdvert(false);
            return true;
    }
    return false;
}

double Panel::ExpressMenuCost() const {
    try {
        const Engine::Ref<MetaDataStorageIdleGlobals> globals = gameManager ? gameManager->Globals() : Engine::Ref<MetaDataStorageIdleGlobals>();
        return globals ? globals->adSkipCost : 0.0;
    } catch (const Engine::Exception& error) {
        // Without the globals there is no price: the hard-currency choice stays closed.
        Engine::Logger::Default().Log(Engine::LogType::Error, kOpportunityLogCategory, error.what(), nullptr);
        return std::numeric_limits<double>::infinity();
    }
}

std::string Panel::ExpressMenuPlacement(OpportunityType type) const {
    const Engine::Ref<IdleTemplateOpportunityManager> opportunities = OpportunityManager();
    switch (type) {
        case OpportunityType::Multiplier: {
            const auto next = opportunities ? opportunities->NextMultiplier() : Engine::Ref<MetaDataStorageIdleMultiplierOpportunity>();
            if (next) return next->Placement();
            const auto current = opportunities ? opportunities->Multiplier() : Engine::Ref<MetaDataStorageIdleMultiplierOpportunity>();
            return current ? current->Placement() : std::string();
        }
        case OpportunityType::Boost: return opportunities && opportunities->Boost() ? opportunities->Boost()->Placement() : std::string();
        case OpportunityType::Random: return currentReward ? currentReward->Placement() : Lower(Template::ToString(currentRewardType));
    }
    return {};
}

void Panel::OnOpportunityPressed(OpportunityType type) {
    if (!PanelData || !gameManager) return;
    // One dialog at a time: a second press, or a press over another dialog, is ignored.
    const std::shared_ptr<DialogSession> session = BeginDialog(MenuState::ExpressMenu);
    if (!session) return;
    UiDataPanelIdleMainMenu& data = *PanelData;
    UiDataPanelIdleMainMenu::AdMenu& menu = data.AdvertMenu;
    const std::weak_ptr<DialogSession> weak = session;

    session->OnPressed(menu.multiplierButton, Engine::Action<>([this, type, weak]() { ExpressCollect(weak, type, false); }));
    session->OnPressed(menu.hardCurrencyButton, Engine::Action<>([this, type, weak]() { ExpressCollect(weak, type, true); }));
    session->OnPressed(menu.denyButton, Engine::Action<>([weak]() {
        if (const std::shared_ptr<DialogSession> open = weak.lock()) open->Close();
    }));

    if (menu.multiplierButton) {
        menu.multiplierButton->pressEnabled.SetValue(gameManager->CanShowVideoReward(ExpressMenuPlacement(type)));
        const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> button = menu.multiplierButton;
        session->Listen(gameManager, gameManager->VideoRewardAvailabilityHasChanged(), Engine::Action<bool>([button](bool available) {
                            if (button) button->pressEnabled.SetValue(available);
                        }));
    }
    const double cost = ExpressMenuCost();
    if (menu.hardCurrencyButton) menu.hardCurrencyButton->pressEnabled.SetValue(gameManager->HardCurrency() >= cost);

    if (type == OpportunityType::Random) {
        const std::string kind = Lower(Template::ToString(currentRewardType));
        SetKey(data.expressMenuButtonTitle, GetTitlesLocalisationkey("Bonus " + kind + " title"));
        if (currentRewardType == RewardType::Random && currentReward && data.expressMenuValue) {
            try {
                data.expressMenuValue->SetNumber(gameManager->GetRewardAmount(currentReward));
            } catch (const Engine::Exception& error) {
                // Economy data without a yield: the menu still opens, without its value.
                Engine::Logger::Default().Log(Engine::LogType::Error, kOpportunityLogCategory,
                                              std::string("The express reward has no amount: ") + error.what(), nullptr);
            }
        }
        SetKey(data.expressMenuButtonSubtitle, GetTitlesLocalisationkey("Bonus " + kind + " description"));
        SetKey(data.expressMenuButtonVideoInfo, GetTitlesLocalisationkey("Watch video description " + kind));
    }
    if (menu.expresslHardCurrencyCostText) menu.expresslHardCurrencyCostText->SetNumber(cost);

    gameManager->currentState = static_cast<std::int32_t>(MenuState::ExpressMenu);
    if (const Engine::Ref<IdleTemplateOpportunityManager> opportunities = OpportunityManager()) opportunities->TogglePause(true);
    // However the menu ends, the opportunity check runs again.
    const Engine::Ref<IdleTemplateGameManager> manager = gameManager;
    session->OnEnd(Engine::Action<>([this, manager]() {
        if (manager) manager->currentState = static_cast<std::int32_t>(MenuState::None);
        if (const Engine::Ref<IdleTemplateOpportunityManager> opportunities = OpportunityManager()) opportunities->TogglePause(false);
    }));
}

void Panel::ExpressCollect(const std::weak_ptr<DialogSession>& weak, OpportunityType type, bool hardCurrency) {
    const std::shared_ptr<DialogSession> session = weak.lock();
    if (!session || !session->Active() || !gameManager) return;
    if (hardCurrency) {
        const double cost = ExpressMenuCost();
        if (gameManager->HardCurrency() < cost) return;
        // The acceptance can be refused (nothing left on offer, another acceptance pending): the
        // player pays only for an acceptance that started.
        if (AcceptOpportunity(type))
            gameManager->SetHardCurrency(gameManager->HardCurrency() - cost);
        else
            Engine::Logger::Default().Log(Engine::LogType::Warning, kOpportunityLogCategory, "The express offer was not accepted; nothing was charged",
                                          nullptr);
    } else {
        AcceptOpportunity(type);
    }
    session->Close();
}

// ---- Reward dialog ----

void Panel::OnReward(RewardType type, DeferredChangePointer change) {
    if (type != RewardType::Random || !change || !(change->Amount() > std::numeric_limits<float>::denorm_min()) || !PanelData || !gameManager)
        return;
    const std::shared_ptr<DialogSession> session = BeginDialog(MenuState::Reward);
    if (!session) {
        // Another dialog is open: the reward is credited now rather than left pending unseen.
        CollectReward(type, change);
        return;
    }
    UiDataPanelIdleMainMenu::Menu& menu = PanelData->reward;
    if (menu.rewardText) menu.rewardText->SetNumber(change->Amount());
    const auto collected = std::make_shared<bool>(false);
    const std::weak_ptr<DialogSession> weak = session;
    session->OnPressed(menu.collectButton, Engine::Action<>([this, weak, type, change, collected]() {
        const std::shared_ptr<DialogSession> open = weak.lock();
        if (!open || !open->Active() || *collected) return;
        *collected = true;
        CollectReward(type, change);
        UiDataPanelIdleMainMenu::Menu& shown = PanelData->reward;
        if (shown.collectEffect) shown.collectEffect->Trigger();
        const float delay = shown.collectEffectDelay && shown.collectEffectDelay->Assigned() ? shown.collectEffectDelay->AssignedValue() : 0.0f;
        open->After(delay, Engine::Action<>([weak]() {
                        if (const std::shared_ptr<DialogSession> closing = weak.lock()) closing->Close();
                    }),
                    true);
    }));
    // A dialog left by another path (a menu button, shutdown) still pays what it showed.
    session->OnEnd(Engine::Action<>([this, type, change, collected]() {
        if (*collected) return;
        *collected = true;
        CollectReward(type, change);
    }));
}

void Panel::CollectReward(RewardType type, const DeferredChangePointer& change) {
    if (!change) return;
    const double amount = change->Amount();
    if (gameManager) gameManager->LogCurrencySource("Reward", Template::ToString(type), amount);
    change->Release();
}

} // namespace Template
