#include "template/idle/menus/MainMenuPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "engine/log/Logger.h"

#include "framework/core/savegame/SaveGameManager.h"
#include "services/adverts/AdvertEnums.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"
#include "template/idle/menus/MainMenuPanelDialogSession.h"
#include "template/idle/menus/UiDataPanelIdleMainMenu.h"
#include "template/idle/menus/UiDataPanelIdleMainMenuExperiment.h"

namespace Template {

using MenuPanel = IdleTemplateGameManager::MainMenuPanel;
using MenuState = IdleTemplateGameManager::MenuState;
using MenuLayout = IdleTemplateGameManager::MenuLayout;

namespace {

/// Runs one step of the set-up; an authoring error in it (a missing sprite, a short list) is logged
/// and the set-up goes on with the next step, so one bad entry never leaves a dead HUD.
template <typename Step>
void Guarded(const std::string& step, Step&& run) {
    try {
        run();
    } catch (const std::exception& error) {
        Engine::Debug::LogError("The main menu's set-up skipped " + step + ": " + error.what());
    }
}

} // namespace

void MenuPanel::Subscriptions::RemoveAll() {
    std::vector<Engine::Action<>> pending = std::exchange(removals, {});
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) (*it)();
}

MenuPanel::MainMenuPanel(std::shared_ptr<Kestrune::SceneManagement::IScene> scene, Engine::Ref<Kestrune::Ui::UiDataStorage> data,
                     std::vector<Engine::Ref<Kestrune::Ui::UiDataStorage>> secondaryDataList)
    : Kestrune::Ui::UiManager::Panel(std::move(scene), std::move(data), std::move(secondaryDataList)) {
    PanelData = GetPanelData<UiDataPanelIdleMainMenu>();
    ExperimentPanelData = GetSecondaryPanelData<UiDataPanelIdleMainMenuExperiment>();
}

MenuPanel::MainMenuPanel() : Kestrune::Ui::UiManager::Panel(nullptr, {}, {}) {}

MenuPanel::~MainMenuPanel() {
    // The session reaches back into the panel while it ends: end it while the panel is whole.
    EndDialog();
}

// ---- Set-up ----

void MenuPanel::Setup(IdleTemplateGameManager& manager) {
    if (!PanelData) throw Engine::InvalidOperationException("The main menu panel " + Name() + " has no UiDataPanelIdleMainMenu");
    // A second set-up would add every handler again.
    if (gameManager) {
        Engine::Debug::LogWarning("The main menu panel " + Name() + " is set up already");
        return;
    }
    gameManager = Engine::Ref<IdleTemplateGameManager>(&manager);
    UiDataPanelIdleMainMenu& data = *PanelData;

    // 1. Selectors and the one-shot banner handler.
    if (data.hardCurrencySelector) data.hardCurrencySelector->SetCurrentBooleanState(manager.SupportsHardCurrency());
    if (data.newUISelector) data.newUISelector->SetCurrentBooleanState(false);
    if (data.bannerSelector) data.bannerSelector->SetCurrentBooleanState(manager.HasAdvert(Kestrune::Utilities::Adverts::AdType::Banner));
    bannerHandler = Engine::Action<bool>(this, &MenuPanel::OnBannerAvailabilityChanged);
    manager.BannerAvailabilityHasChanged().Add(bannerHandler);

    // 2. The balances, without counting.
    if (data.currencyText) data.currencyText->SetNumber(manager.Currency());
    if (data.hardCurrencyText) data.hardCurrencyText->SetNumber(manager.HardCurrency());

    // 3. The groups' set-ups.
    Guarded("SetupSettings", [this] { SetupSettings(); });
    Guarded("SetupExperiment", [this] { SetupExperiment(); });
    Guarded("SetupMenus", [this] { SetupMenus(); });
    if (!data.legacyUi) Guarded("SetupTabs", [this] { SetupTabs(); });

    // 4. The level-up button and the XP bar.
    if (data.levelUpButton) Listen(data.levelUpButton, data.levelUpButton->pressedAction, Engine::Action<>(this, &MenuPanel::OnLevelUpPressed));
    Listen(gameManager, manager.PlayerHasGainedXp(), Engine::Action<std::int32_t, std::int32_t>(this, &MenuPanel::UpdateLevelUp));

    // 5. Currency prefix and product value.
    Guarded("UpdateCurrencyPrefix", [this, &manager] { UpdateCurrencyPrefix(manager.World()); });
    Guarded("UpdateProductValue", [this] { UpdateProductValue(); });

    // 6. One button per world.
    for (std::int32_t world = 0; world < manager.WorldCount(); ++world)
        Guarded("the button of world " + Engine::Text::ToString(world), [this, world] { AddWorldButton(world); });

    // 7. The generic menus.
    if (data.topMenuSelector) {
        data.topMenuSelector->SetState(MenuLayout::Generic1, manager.SupportsGenericMenu1());
        data.topMenuSelector->SetState(MenuLayout::Generic2, manager.SupportsGenericMenu2());
    }

    // 8. One button per zone, when the zones have a menu.
    if (manager.HasZones() && manager.UseZonesMenu()) {
        for (std::int32_t zone = 0; zone < manager.ZoneCount(); ++zone)
            Guarded("the button of zone " + Engine::Text::ToString(zone), [this, zone] { AddZoneButton(zone); });
        if (data.topMenuSelector) data.topMenuSelector->SetState(MenuLayout::Zones);
    }

    // 9. The menu buttons.
    BindMenuButtons();

    // 10. The counting texts start where the balances are.
    if (data.currencyText) data.currencyText->SetCountValues(manager.Currency(), manager.Currency());
    if (data.hardCurrencyText) data.hardCurrencyText->SetCountValues(manager.HardCurrency(), manager.HardCurrency());

    // 11. The economy's events.
    Listen(gameManager, manager.UpgradeHasChangedLevel(), Engine::Action<IdleUpgrade, std::int32_t>(this, &MenuPanel::OnLevelChange));
    Listen(gameManager, manager.CurrencyHasChanged(), Engine::Action<double, double>(this, &MenuPanel::OnCurrencyChange));
    Listen(gameManager, manager.HardCurrencyHasChanged(), Engine::Action<double, double>(this, &MenuPanel::OnHardCurrencyChange));
    Listen(gameManager, manager.PlayerHasLevelledUp(), Engine::Action<std::int32_t>(this, &MenuPanel::OnLevelUp));
    // PlayerHasGainedXp: subscribed once, in step 4 (a second handler would only repeat the update).
    Listen(gameManager, manager.OrnamentLevelHasChanged(),
           Engine::Action<std::pair<std::string, std::int32_t>, std::int32_t>(this, &MenuPanel::OnOrnamentLevelChange));
    Listen(gameManager, manager.OfflineHasEnded(), Engine::Action<std::int32_t, DeferredChangePointer>(this, &MenuPanel::OnOnline));
    Listen(gameManager, manager.WorldHasChanged(), Engine::Action<std::int32_t, std::int32_t>(this, &MenuPanel::OnWorldChanged));
    Listen(gameManager, manager.ZoneHasUnlocked(), Engine::Action<std::int32_t>(this, &MenuPanel::OnZoneUnlocked));
    Listen(gameManager, manager.ZoneHasChanged(), Engine::Action<std::int32_t, std::int32_t>(this, &MenuPanel::OnZoneChanged));
    Listen(gameManager, manager.GameModifierHasChanged(), Engine::Action<>(this, &MenuPanel::OnGameModifierChanged));
    Listen(gameManager, manager.BoostHasStarted(), Engine::Action<BoostType>(this, &MenuPanel::OnBoost));
    Listen(gameManager, manager.BoostHasEnded(), Engine::Action<BoostType>(this, &MenuPanel::OnBoostEnded));
    Listen(gameManager, manager.RewardHasTriggered(), Engine::Action<RewardType, DeferredChangePointer>(this, &MenuPanel::OnReward));
    Listen(gameManager, manager.ProductHasProcessed(), Engine::Action<std::int32_t, double, Engine::Value>(this, &MenuPanel::OnProcessProduct));
    Listen(gameManager, manager.GemHasProcessed(), Engine::Action<std::int32_t, double, Engine::Value>(this, &MenuPanel::OnProcessGem));

    // 12. A running multiplier shows its timer.
    const Engine::Ref<IdleTemplateOpportunityManager> opportunities = manager.OpportunityManager();
    if (opportunities && opportunities->MultiplierAccepted()) Guarded("ShowMultiplierTimer", [this] { ShowMultiplierTimer(); });

    // 13. Sound and haptics.
    if (data.soundButton) Listen(data.soundButton, data.soundButton->pressedAction, Engine::Action<>(this, &MenuPanel::OnSoundPressed));
    if (data.hapticButton) Listen(data.hapticButton, data.hapticButton->pressedAction, Engine::Action<>(this, &MenuPanel::OnHapticPressed));

    // 14. The opportunity manager's events.
    if (opportunities) {
        Listen(opportunities, opportunities->OnOffer(), Engine::Action<OpportunityRef>(this, &MenuPanel::OnOpportunityOffer));
        Listen(opportunities, opportunities->OnOfferRevoked(), Engine::Action<OpportunityRef>(this, &MenuPanel::OnOpportunityOfferRevoked));
        Listen(opportunities, opportunities->OnOfferActivated(), Engine::Action<OpportunityRef>(this, &MenuPanel::OnOpportunityOfferActivated));
        Listen(opportunities, opportunities->OnComplete(), Engine::Action<OpportunityRef>(this, &MenuPanel::OnOpportunityComplete));
        Listen(opportunities, opportunities->OnOfferProgress(),
               Engine::Action<OpportunityRef, float, float>(this, &MenuPanel::OnOpportunityProgress));
    }

    // 15. The level and the balance as they are now.
    // Not a level-up: the saved hint that the worlds button was pressed stays as it is, or every
    // launch at a world's unlock level would make the button bounce again.
    Guarded("OnLevelUp", [this, &manager] {
        UpdateLevelUp(0, 0);
        UpdateUnlockableButtons();
        UpdateNextWorld(manager.Level(), false);
    });
    Guarded("OnCurrencyChange", [this, &manager] { OnCurrencyChange(manager.Currency(), manager.Currency()); });

    // 16. The bus-side prompt for a player past its level whose bus side is still closed.
    const Engine::Ref<Kestrune::SaveGameManager> save = manager.SaveGameManager();
    if (manager.Level() > iMinUnlockBusLevel && save && !save->HasKey(BusSectionUnlockedKey)) SetCurrentMenuState(MenuState::BusSideUnlock);
}

void MenuPanel::BindMenuButtons() {
    UiDataPanelIdleMainMenu& data = *PanelData;
    const auto bind = [this](const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton>& button, Engine::Action<> action) {
        if (button) Listen(button, button->pressedAction, std::move(action));
    };
    const auto state = [this](MenuState next) { return Engine::Action<>([this, next]() { SetCurrentMenuState(next); }); };
    bind(data.upgradeMenu1Button, state(MenuState::UpgradeMenu1));
    bind(data.upgradeMenu2Button, state(MenuState::UpgradeMenu2));
    bind(data.ornamentsMenuButton, state(MenuState::Ornaments));
    bind(data.worldsMenuButton, Engine::Action<>([this]() {
             SetCurrentMenuState(MenuState::Worlds);
             SetCancelWorldsButtonBounce(true);
             UpdateWorldButtons();
         }));
    bind(data.zonesMenuButton, Engine::Action<>([this]() {
             SetCurrentMenuState(MenuState::Zones);
             SetCancelZonesButtonBounce(true);
             UpdateZoneButtons();
         }));
    bind(data.settingsButton, state(MenuState::Settings));
    bind(data.closeMenuButton, state(MenuState::None));
    bind(data.genericMenu1Button, state(MenuState::Generic1));
    bind(data.genericMenu2Button, state(MenuState::Generic2));
    bind(data.multiplierAdvertButton, Engine::Action<>(this, &MenuPanel::OnMultiplierOpportunityPressed));
    bind(data.boostAdvertButton, Engine::Action<>(this, &MenuPanel::OnBoostOpportunityPressed));
    bind(data.bounceAdvertButton, Engine::Action<>(this, &MenuPanel::OnRewardOpportunityPressed));
}

void MenuPanel::OnBannerAvailabilityChanged(bool available) {
    if (PanelData && PanelData->bannerSelector) PanelData->bannerSelector->SetCurrentBooleanState(available);
    if (gameManager && bannerHandler) gameManager->BannerAvailabilityHasChanged().Remove(bannerHandler);
    bannerHandler = {};
}

// ---- Menu states ----

MenuState MenuPanel::CurrentMenuState() const {
    return PanelData && PanelData->menuStateSelector ? PanelData->menuStateSelector->CurrentState() : MenuState::None;
}

void MenuPanel::SetCurrentMenuState(MenuState value) {
    if (!PanelData || !PanelData->menuStateSelector) return;
    if (value == PanelData->menuStateSelector->CurrentState()) return;
    // The dialog ends before the new state shows, so its handlers are gone before anyone reacts.
    if (dialog && !dialog->Owns(value)) {
        EndDialog();
        // A closing action opened the next dialog, which now shows instead.
        if (dialog) return;
    }
    PanelData->menuStateSelector->SetCurrentState(value);
    if (gameManager && gameManager->CurrentMenuStateHasChanged().Count() > 0) gameManager->CurrentMenuStateHasChanged()();
}

bool MenuPanel::OpenMenu(MenuState state) {
    if (CurrentMenuState() != MenuState::None) return false;
    SetCurrentMenuState(state);
    return true;
}

void MenuPanel::CloseGeneric() {
    const MenuState state = CurrentMenuState();
    if (state == MenuState::Generic1 || state == MenuState::Generic2) SetCurrentMenuState(MenuState::None);
}

// ---- Dialogs ----

std::shared_ptr<MenuPanel::DialogSession> MenuPanel::BeginDialog(MenuState state) {
    if (DialogOpen()) return nullptr;
    auto session = std::make_shared<DialogSession>(*this, state);
    // Leaving the current state may end nothing else; the new session is current before it shows.
    dialog = session;
    if (CurrentMenuState() == state) return session;
    SetCurrentMenuState(state);
    return session;
}

bool MenuPanel::DialogOpen() const { return dialog && dialog->Active(); }

std::shared_ptr<MenuPanel::DialogSession> MenuPanel::CurrentDialog() const { return DialogOpen() ? dialog : nullptr; }

void MenuPanel::EndDialog() {
    // Forgotten first: an end action that opens the next dialog must find none open.
    const std::shared_ptr<DialogSession> ending = std::exchange(dialog, nullptr);
    if (ending) ending->End();
}

// ---- Shutdown ----

void MenuPanel::OnShutdown() {
    EndDialog();
    subscriptions.RemoveAll();
    if (gameManager && bannerHandler) gameManager->BannerAvailabilityHasChanged().Remove(bannerHandler);
    bannerHandler = {};
    Kestrune::Ui::UiManager::Panel::OnShutdown();
}

// ---- Properties ----

Engine::Ref<Kestrune::SaveGameManager> MenuPanel::SaveGameManager() const {
    return gameManager ? gameManager->SaveGameManager() : Engine::Ref<Kestrune::SaveGameManager>();
}

Engine::Ref<IdleTemplateOpportunityManager> MenuPanel::OpportunityManager() const {
    return gameManager ? gameManager->OpportunityManager() : Engine::Ref<IdleTemplateOpportunityManager>();
}

Engine::Ref<TemplateAnalyticsManager> MenuPanel::AnalyticsManager() const {
    return gameManager ? gameManager->AnalyticsManager() : Engine::Ref<TemplateAnalyticsManager>();
}

Engine::Ref<TemplateAdvertManager> MenuPanel::AdvertManager() const {
    return gameManager ? gameManager->AdvertManager() : Engine::Ref<TemplateAdvertManager>();
}

std::int32_t MenuPanel::ActiveWorld() const { return gameManager ? gameManager->World() : 0; }

std::int32_t MenuPanel::ActiveZone() const { return gameManager ? gameManager->Zone() : 0; }

double MenuPanel::RealEpochSeconds() const { return gameManager ? gameManager->RealEpochSeconds() : 0.0; }

bool MenuPanel::LegacyUi() const { return PanelData && PanelData->legacyUi; }

} // namespace Template
