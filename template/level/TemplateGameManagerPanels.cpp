// The level-based game manager's start-up, its panel loads and its panels.

#include "template/level/TemplateGameManagerPanels.h"

#include <exception>
#include <limits>
#include <utility>

#include "engine/log/Logger.h"
#include "engine/runtime/Time.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/async/IError.h"
#include "framework/services/localisation/LocalisationString.h"
#include "services/adverts/TemplateAdvertManager.h"
#include "services/configuration/RuntimeConfiguration.h"
#include "template/idle/BaseTemplateInitialiser.h"
#include "template/idle/GameSettingsConfiguration.h"
#include "template/idle/ui/UiDataPanelBusy.h"

namespace Template {

namespace {

/// A panel operation whose completion reaches the manager while it lives; a failed load is logged.
template <typename TPanel, typename TOnLoaded>
std::shared_ptr<Kestrune::DefaultAsynchronousOperation<std::shared_ptr<TPanel>>> PanelOperation(const Engine::Ref<TemplateGameManager>& self,
                                                                                                 const std::string& sceneName, TOnLoaded onLoaded) {
    using Operation = Kestrune::DefaultAsynchronousOperation<std::shared_ptr<TPanel>>;
    auto operation = std::make_shared<Operation>(typename Operation::CompletionAction([self, onLoaded](std::shared_ptr<TPanel> panel) {
        if (TemplateGameManager* manager = self.TryGet()) onLoaded(*manager, panel);
    }));
    operation->failedAction += Engine::Action<std::shared_ptr<Kestrune::IError>>([sceneName](std::shared_ptr<Kestrune::IError> error) {
        Engine::Debug::LogWarning("TemplateGameManager: the panel " + sceneName + " did not load");
        if (error) error->Log();
    });
    operation->exceptionAction += Engine::Action<std::exception_ptr>([sceneName](std::exception_ptr exception) {
        Engine::Debug::LogWarning("TemplateGameManager: the panel " + sceneName + " did not load");
        Engine::Debug::LogException(exception);
    });
    return operation;
}

} // namespace

// ---- Start-up ----

void TemplateGameManager::Startup(Engine::Action<> completionAction) {
    sessionStartTime = SecondsSinceStartup();
    LoadMainMenu(LaunchState(), false, std::move(completionAction));
}

void TemplateGameManager::LoadMainMenu(MenuState state, bool submenu, Engine::Action<> completionAction) {
    const Engine::Ref<Template::TemplateUiManager> ui = TemplateUiManager();
    const Engine::Ref<TemplateGameManager> self(this);
    Engine::Action<> finished([self, submenu, completionAction] {
        TemplateGameManager* manager = self.TryGet();
        if (!manager) return;
        manager->enterMenuTime = SecondsSinceStartup();
        Guarded(Engine::Action<>::Bind<&TemplateGameManager::OnMainMenuLoad>(manager));
        Guarded(completionAction);
        // Only the pause this manager took when it left the menu for a submenu is released.
        if (submenu) manager->TakePause(manager->submenuPause, false);
    });
    if (!ui) {
        finished();
        return;
    }
    auto operation = PanelOperation<MainMenuPanel>(self, MainMenuSceneName, [](TemplateGameManager& manager, const std::shared_ptr<MainMenuPanel>& panel) {
        manager.mainMenuPanel = panel;
    });
    ui->Load<MainMenuPanel, MainMenuPanelData>(MainMenuSceneName, self, std::make_shared<MainMenuPanelData>(state), operation, nullptr,
                                               std::move(finished));
}

std::optional<TemplateGameManager::MenuState> TemplateGameManager::CloseMainMenu(bool submenu) {
    if (!mainMenuPanel || !mainMenuPanel->IsSetUp()) {
        mainMenuPanel.reset();
        return std::nullopt;
    }
    const MenuState state = mainMenuPanel->State();
    if (const Engine::Ref<Template::TemplateUiManager> ui = TemplateUiManager()) ui->Close(mainMenuPanel);
    mainMenuPanel.reset();
    if (submenu) TakePause(submenuPause, true);
    return state;
}

void TemplateGameManager::LoadInGameMenu(MenuState state, bool submenu, Engine::Action<> completionAction) {
    const Engine::Ref<Template::TemplateUiManager> ui = TemplateUiManager();
    const Engine::Ref<TemplateGameManager> self(this);
    Engine::Action<> finished([self, submenu, completionAction] {
        TemplateGameManager* manager = self.TryGet();
        if (!manager) return;
        manager->enterMenuTime = SecondsSinceStartup();
        Guarded(completionAction);
        if (submenu) manager->TakePause(manager->submenuPause, false);
    });
    if (!ui) {
        finished();
        return;
    }
    auto operation = PanelOperation<InGamePanel>(self, InGameMenuSceneName, [](TemplateGameManager& manager, const std::shared_ptr<InGamePanel>& panel) {
        manager.inGamePanel = panel;
    });
    ui->Load<InGamePanel, InGamePanelData>(InGameMenuSceneName, self, std::make_shared<InGamePanelData>(state), operation, nullptr,
                                           std::move(finished));
}

void TemplateGameManager::LoadContinue(MenuState state, ContinueButton buttonsState, Engine::Action<> completionAction, Engine::Action<> continueAction,
                                       Engine::Action<SkipType> skipAction, Engine::Action<> bypassAction, std::optional<std::string> bypassText) {
    auto data = std::make_shared<ContinuePanelData>();
    data->State = state;
    data->ButtonsState = buttonsState;
    data->Continue = std::move(continueAction);
    data->Skip = std::move(skipAction);
    data->Bypass = std::move(bypassAction);
    data->BypassText = std::move(bypassText);
    const Engine::Ref<Template::TemplateUiManager> ui = TemplateUiManager();
    if (!ui) {
        // Nothing can show the offer: it is declined, so the game still ends.
        Guarded(data->Bypass);
        return;
    }
    const Engine::Ref<TemplateGameManager> self(this);
    auto operation = PanelOperation<ContinuePanel>(self, ContinueSceneName, [](TemplateGameManager& manager, const std::shared_ptr<ContinuePanel>& panel) {
        manager.continuePanel = panel;
    });
    // A panel that cannot load declines the offer rather than leave the game stopped for ever.
    const Engine::Action<> decline([data] { Guarded(data->Bypass); });
    operation->failedAction += Engine::Action<std::shared_ptr<Kestrune::IError>>([decline](std::shared_ptr<Kestrune::IError>) { decline(); });
    operation->exceptionAction += Engine::Action<std::exception_ptr>([decline](std::exception_ptr) { decline(); });
    ui->Load<ContinuePanel, ContinuePanelData>(ContinueSceneName, self, data, operation, nullptr, Engine::Action<>([completionAction] {
                                                   Guarded(completionAction);
                                               }));
}

void TemplateGameManager::CloseContinue() {
    if (!continuePanel) return;
    const std::shared_ptr<ContinuePanel> panel = std::exchange(continuePanel, nullptr);
    if (const Engine::Ref<Template::TemplateUiManager> ui = TemplateUiManager()) ui->Close(panel);
}

void TemplateGameManager::HideContinue(bool hide) {
    if (continuePanel) continuePanel->SceneSetActive(!hide);
}

bool TemplateGameManager::Busy() const { return busyPanel && busyPanel->Visible(); }

void TemplateGameManager::SetBusy(bool busy) {
    if (busyPanel) busyPanel->SetVisible(busy);
}

bool TemplateGameManager::IsTouchOverMainMenu(const Engine::Vector2& position) const {
    return mainMenuPanel && mainMenuPanel->IsSetUp() && mainMenuPanel->IsTouchOver(position);
}

bool TemplateGameManager::IsTouchOverContinue(const Engine::Vector2& position) const {
    return continuePanel && continuePanel->IsSetUp() && continuePanel->IsTouchOver(position);
}

bool TemplateGameManager::IsTouchOverBonus(const Engine::Vector2& position) const {
    return bonusPanel && bonusPanel->Visible() && bonusPanel->IsTouchOver(position);
}

bool TemplateGameManager::IsTouchOverUi(const Engine::Vector2& position) const {
    return IsTouchOverMainMenu(position) || IsTouchOverContinue(position) || IsTouchOverBonus(position);
}

// ---- Scene assets ----

void TemplateGameManager::OnLoadSceneAssets(const HandlePtr& parentHandle) {
    BaseTemplateGameManager::OnLoadSceneAssets(parentHandle);
    LoadBusy(parentHandle);
    LoadAssets(parentHandle);
    if (AllowBonus()) LoadBonus(parentHandle);
}

void TemplateGameManager::LoadBusy(const HandlePtr& parentHandle) {
    const Engine::Ref<Template::TemplateUiManager> ui = TemplateUiManager();
    if (!ui) return;
    const Engine::Ref<TemplateGameManager> self(this);
    auto operation = PanelOperation<BusyPanel>(self, BusySceneName, [](TemplateGameManager& manager, const std::shared_ptr<BusyPanel>& panel) {
        manager.busyPanel = panel;
    });
    ui->Load<BusyPanel>(BusySceneName, self, operation, parentHandle);
}

void TemplateGameManager::LoadBonus(const HandlePtr& parentHandle) {
    const Engine::Ref<Template::TemplateUiManager> ui = TemplateUiManager();
    if (!ui) return;
    const Engine::Ref<TemplateGameManager> self(this);
    auto operation = PanelOperation<BonusPanel>(self, BonusSceneName, [](TemplateGameManager& manager, const std::shared_ptr<BonusPanel>& panel) {
        manager.bonusPanel = panel;
    });
    ui->Load<BonusPanel>(BonusSceneName, self, operation, parentHandle);
}

void TemplateGameManager::OnAssetSceneLoaded(const ScenePtr& scene, const HandlePtr& parentHandle) {
    BaseTemplateGameManager::OnAssetSceneLoaded(scene, parentHandle);
    LoadAssetsAfterScene(scene, parentHandle);
}

void TemplateGameManager::OnAssetLoadingComplete(const ScenePtr& scene) {
    BaseTemplateGameManager::OnAssetLoadingComplete(scene);
    const Engine::RoutineHandle handle = StartRoutine(LoadActionsRoutine(scene));
    if (!sceneSetUp) loadActionsRoutine = handle;
}

Engine::Routine TemplateGameManager::LoadActionsRoutine(ScenePtr scene) {
    const float abortTime = SecondsSinceStartup() + MaximumAdvertWaitTime;
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    if (adverts && adverts->Available()) {
        while (adverts && !adverts->Activated() && !adverts->Failed() && SecondsSinceStartup() < abortTime) co_yield nullptr;
        bool loadingGdpr = false;
        if (GdprApplicable()) {
            if (adverts && !identifierReadyRegistered) {
                identifierReadyRegistered = true;
                adverts->RegisterIdentifierReadyAction(Engine::Action<>::Bind<&TemplateGameManager::OnAdvertIdentifierReady>(this));
            }
            if (CompletedGdpr()) {
                if (!AcceptedAllGdpr()) LoadGdprBanner(nullptr);
                UpdateGdpr();
                RequestAdverts(LaunchBannerVisible());
            } else {
                loadingGdpr = true;
                auto loading = std::make_shared<bool>(true);
                ShowGdpr(GdprWelcomeMode(), Engine::Action<>([loading] { *loading = false; }));
                while (*loading) co_yield nullptr;
                loadingGdpr = false;
            }
        } else {
            UpdateGdpr();
            RequestAdverts(LaunchBannerVisible());
        }
        static_cast<void>(loadingGdpr);
        // No limit: the player decides when the consent panel closes.
        while (ShowingGdpr()) co_yield nullptr;
        while (adverts && adverts->RequestCount() > 0 && SecondsSinceStartup() < abortTime) co_yield nullptr;
    }
    loadActionsRoutine.reset();
    if (const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser()) initialiser->UnloadLogoSplash();
    sceneSetUp = true;
    try {
        SetupScene(scene);
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
}

void TemplateGameManager::OnAdvertIdentifierReady() {
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    if (adverts && adverts->IdentifierSupported() && !adverts->TrackingEnabled()) SetAcceptedGdprAds(false);
}

void TemplateGameManager::ReleasePanels() {
    mainMenuPanel.reset();
    inGamePanel.reset();
    continuePanel.reset();
    busyPanel.reset();
    bonusPanel.reset();
    gdprPanel.reset();
    gdprBannerPanel.reset();
    storePanel.reset();
    gdprPanelLoading = false;
}

// ---- Data nodes ----

void UiDataPanelInGame::Reflect(Engine::TypeBuilder<UiDataPanelInGame>& builder) { builder.Field("bannerSelector", &UiDataPanelInGame::bannerSelector); }

void UiDataPanelInGame::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNodePanel::RemapReferences(map);
    bannerSelector = map.Remap(bannerSelector);
}

void UiDataPanelBonus::Reflect(Engine::TypeBuilder<UiDataPanelBonus>& builder) {
    builder.Field("rootCanvas", &UiDataPanelBonus::rootCanvas);
    builder.Field("bonusAnimate", &UiDataPanelBonus::bonusAnimate);
    builder.Field("closeButton", &UiDataPanelBonus::closeButton);
    builder.Field("proceedButton", &UiDataPanelBonus::proceedButton);
}

void UiDataPanelBonus::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNodePanel::RemapReferences(map);
    rootCanvas = map.Remap(rootCanvas);
    bonusAnimate = map.Remap(bonusAnimate);
    closeButton = map.Remap(closeButton);
    proceedButton = map.Remap(proceedButton);
}

void UiDataPanelContinue::Reflect(Engine::TypeBuilder<UiDataPanelContinue>& builder) {
    builder.Field("continueState", &UiDataPanelContinue::continueState);
    builder.Field("skipButton", &UiDataPanelContinue::skipButton);
    builder.Field("continueButton", &UiDataPanelContinue::continueButton);
    builder.Field("shareButton", &UiDataPanelContinue::shareButton);
    builder.Field("noThanksText", &UiDataPanelContinue::noThanksText);
    builder.Field("noThanksButton", &UiDataPanelContinue::noThanksButton);
    builder.Field("menuSelector", &UiDataPanelContinue::menuSelector);
    builder.Field("score", &UiDataPanelContinue::score);
    builder.Field("highScore", &UiDataPanelContinue::highScore);
    builder.Field("scoreSelector", &UiDataPanelContinue::scoreSelector);
    builder.Field("layoutSelector", &UiDataPanelContinue::layoutSelector);
    builder.Field("noThanksSelector", &UiDataPanelContinue::noThanksSelector);
    builder.Field("countdownText", &UiDataPanelContinue::countdownText);
    builder.Field("countdownProgress", &UiDataPanelContinue::countdownProgress);
}

void UiDataPanelContinue::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNodePanel::RemapReferences(map);
    continueState = map.Remap(continueState);
    skipButton = map.Remap(skipButton);
    continueButton = map.Remap(continueButton);
    shareButton = map.Remap(shareButton);
    noThanksText = map.Remap(noThanksText);
    noThanksButton = map.Remap(noThanksButton);
    menuSelector = map.Remap(menuSelector);
    score = map.Remap(score);
    highScore = map.Remap(highScore);
    scoreSelector = map.Remap(scoreSelector);
    layoutSelector = map.Remap(layoutSelector);
    noThanksSelector = map.Remap(noThanksSelector);
    countdownText = map.Remap(countdownText);
    countdownProgress = map.Remap(countdownProgress);
}

void UiDataPanelGdprBanner::Reflect(Engine::TypeBuilder<UiDataPanelGdprBanner>& builder) {
    builder.Field("rootCanvas", &UiDataPanelGdprBanner::rootCanvas);
    builder.Field("closeButton", &UiDataPanelGdprBanner::closeButton);
    builder.Field("settingsButton", &UiDataPanelGdprBanner::settingsButton);
}

void UiDataPanelGdprBanner::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNodePanel::RemapReferences(map);
    rootCanvas = map.Remap(rootCanvas);
    closeButton = map.Remap(closeButton);
    settingsButton = map.Remap(settingsButton);
}

// ---- InGamePanel ----

TemplateGameManager::InGamePanel::InGamePanel(ScenePtr scene, TemplateUiManager::DataStoragePtr data,
                                              std::vector<TemplateUiManager::DataStoragePtr> secondaryDataList)
    : DataPanel(std::move(scene), std::move(data), std::move(secondaryDataList)) {
    PanelData = GetPanelData<UiDataPanelInGame>();
}

TemplateGameManager::InGamePanel::~InGamePanel() { Unsubscribe(); }

void TemplateGameManager::InGamePanel::Unsubscribe() {
    if (TemplateAdvertManager* adverts = advertManager.TryGet())
        adverts->BannerAdvertHasToggled().Remove(Engine::Action<bool>::Bind<&InGamePanel::OnBannerToggled>(this));
    if (TemplateGameManager* manager = gameManager.TryGet())
        manager->OnBannerAvailable().Remove(Engine::Action<bool>::Bind<&InGamePanel::OnBannerAvailable>(this));
    advertManager = nullptr;
    gameManager = nullptr;
}

void TemplateGameManager::InGamePanel::Setup(bool, const Engine::Ref<BaseTemplateGameManager>& manager, const std::shared_ptr<InGamePanelData>& data) {
    // Kept for the panel's lifetime; a second set-up must not double them.
    Unsubscribe();
    state = data ? data->State : MenuState::None;
    gameManager = AsLevelManager(manager);
    advertManager = gameManager ? gameManager->AdvertManager() : Engine::Ref<TemplateAdvertManager>();
    if (TemplateAdvertManager* adverts = advertManager.TryGet())
        adverts->BannerAdvertHasToggled().Add(Engine::Action<bool>::Bind<&InGamePanel::OnBannerToggled>(this));
    if (TemplateGameManager* level = gameManager.TryGet()) level->OnBannerAvailable().Add(Engine::Action<bool>::Bind<&InGamePanel::OnBannerAvailable>(this));
}

void TemplateGameManager::InGamePanel::OnBannerToggled(bool on) {
    if (PanelData && PanelData->bannerSelector)
        PanelData->bannerSelector->SetCurrentBooleanState(on && advertManager && advertManager->HasAdvert(AdType::Banner));
}

void TemplateGameManager::InGamePanel::OnBannerAvailable(bool available) {
    if (PanelData && PanelData->bannerSelector)
        PanelData->bannerSelector->SetCurrentBooleanState(available && advertManager && !advertManager->BannerAdvertHidden());
}

// ---- ContinuePanel ----

TemplateGameManager::ContinuePanel::ContinuePanel(ScenePtr scene, TemplateUiManager::DataStoragePtr data,
                                                  std::vector<TemplateUiManager::DataStoragePtr> secondaryDataList)
    : DataPanel(std::move(scene), std::move(data), std::move(secondaryDataList)) {
    PanelData = GetPanelData<UiDataPanelContinue>();
    if (!PanelData) Engine::Debug::LogWarning("ContinuePanel: the panel " + Name() + " holds no UiDataPanelContinue");
}

void TemplateGameManager::ContinuePanel::Subscribe(bool subscribe) {
    if (subscribe == subscribed || !PanelData) return;
    subscribed = subscribe;
    const auto link = [subscribe](const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton>& button, const Engine::Action<>& action) {
        if (!button) return;
        if (subscribe) button->pressedAction.Add(action);
        else button->pressedAction.Remove(action);
    };
    link(PanelData->continueButton, Engine::Action<>::Bind<&ContinuePanel::Continue>(this));
    link(PanelData->skipButton, Engine::Action<>::Bind<&ContinuePanel::Skip>(this));
    link(PanelData->noThanksButton, Engine::Action<>::Bind<&ContinuePanel::Bypass>(this));
    link(PanelData->shareButton, Engine::Action<>::Bind<&ContinuePanel::Share>(this));
}

void TemplateGameManager::ContinuePanel::Setup(bool, const Engine::Ref<BaseTemplateGameManager>& manager, const std::shared_ptr<ContinuePanelData>& data) {
    continueData = data ? data : std::make_shared<ContinuePanelData>();
    gameManager = AsLevelManager(manager);
    if (PanelData) {
        if (PanelData->continueState) {
            PanelData->continueState->Clear();
            PanelData->continueState->SetFlags(continueData->ButtonsState);
        }
        if (PanelData->noThanksText) {
            if (!continueData->BypassText || continueData->BypassText->empty()) PanelData->noThanksText->text.Unset();
            else PanelData->noThanksText->text.SetValue(std::make_shared<Kestrune::LocalisationString>(*continueData->BypassText));
        }
    }
    Subscribe(true);
    TemplateGameManager* level = gameManager.TryGet();
    if (!level) return;
    if (PanelData) {
        if (PanelData->score) PanelData->score->SetNumber(level->Score());
        if (PanelData->highScore) PanelData->highScore->SetNumber(level->HighScore());
        if (PanelData->menuSelector) PanelData->menuSelector->SetCurrentState(continueData->State);
        if (PanelData->scoreSelector) {
            const Engine::Ref<Template::RuntimeConfiguration> configuration = level->RuntimeConfiguration();
            PanelData->scoreSelector->SetCurrentBooleanState(
                !(configuration && configuration->gameSettings && configuration->gameSettings->disableScoreDisplay));
        }
        if (PanelData->layoutSelector) PanelData->layoutSelector->SetCurrentState(level->ContinueUiLayout());
    }
    const float smallest = std::numeric_limits<float>::denorm_min();
    if (const float duration = level->ContinueCountdownDuration(); duration > smallest) {
        const Engine::RoutineHandle handle = level->StartRoutine(Countdown(duration));
        countdownRoutine = handle;
    }
    if (const float delay = level->ContinueRejectDelay(); delay > smallest) rejectDelayRoutine = level->StartRoutine(RejectDelay(delay));
}

Engine::Routine TemplateGameManager::ContinuePanel::Countdown(float duration) {
    float timer = duration;
    while (timer > 0.0f) {
        if (PanelData && PanelData->countdownText) PanelData->countdownText->SetNumber(timer);
        if (PanelData && PanelData->countdownProgress) PanelData->countdownProgress->SetProgress(timer / duration);
        timer -= Engine::Time::unscaledDeltaTime();
        co_yield nullptr;
    }
    countdownRoutine.reset();
    Bypass();
}

Engine::Routine TemplateGameManager::ContinuePanel::RejectDelay(float delay) {
    if (PanelData && PanelData->noThanksSelector) PanelData->noThanksSelector->SetCurrentBooleanState(false);
    co_yield Engine::WaitForSecondsRealtime(delay);
    rejectDelayRoutine.reset();
    if (PanelData && PanelData->noThanksSelector) PanelData->noThanksSelector->SetCurrentBooleanState(true);
}

void TemplateGameManager::ContinuePanel::OnClose(bool recycle) {
    Subscribe(false);
    if (TemplateGameManager* level = gameManager.TryGet()) {
        if (countdownRoutine) level->StopRoutine(*std::exchange(countdownRoutine, std::nullopt));
        if (rejectDelayRoutine) level->StopRoutine(*std::exchange(rejectDelayRoutine, std::nullopt));
    }
    countdownRoutine.reset();
    rejectDelayRoutine.reset();
    DataPanel::OnClose(recycle);
}

void TemplateGameManager::ContinuePanel::Continue() {
    // Taken before the close, which drops the panel's hold on them.
    const std::shared_ptr<ContinuePanelData> data = continueData;
    if (TemplateGameManager* level = gameManager.TryGet()) level->CloseContinue();
    if (data) Guarded(data->Continue);
}

void TemplateGameManager::ContinuePanel::Skip() {
    const std::shared_ptr<ContinuePanelData> data = continueData;
    if (TemplateGameManager* level = gameManager.TryGet()) level->CloseContinue();
    if (data && data->Skip) {
        const Engine::Action<SkipType> skip = data->Skip;
        Guarded(Engine::Action<>([skip] { skip(SkipType::Default); }));
    }
}

void TemplateGameManager::ContinuePanel::Bypass() {
    const std::shared_ptr<ContinuePanelData> data = continueData;
    if (TemplateGameManager* level = gameManager.TryGet()) level->CloseContinue();
    if (data) Guarded(data->Bypass);
}

void TemplateGameManager::ContinuePanel::Share() {
    if (TemplateGameManager* level = gameManager.TryGet()) level->ContinueShare();
}

// ---- BusyPanel ----

TemplateGameManager::BusyPanel::BusyPanel(ScenePtr scene, TemplateUiManager::DataStoragePtr data,
                                          std::vector<TemplateUiManager::DataStoragePtr> secondaryDataList)
    : Panel(std::move(scene), std::move(data), std::move(secondaryDataList)) {
    PanelData = GetPanelData<UiDataPanelBusy>();
}

void TemplateGameManager::BusyPanel::Setup(bool, const Engine::Ref<BaseTemplateGameManager>&) { SetVisible(false); }

void TemplateGameManager::BusyPanel::SetVisible(bool visible) {
    disabled = !visible;
    if (!PanelData) return;
    if (PanelData->rootCanvas) PanelData->rootCanvas->disabled.SetValue(disabled);
    if (!visible && PanelData->messageText) PanelData->messageText->text.Unset();
}

void TemplateGameManager::BusyPanel::Show(const std::string& message) {
    SetVisible(true);
    if (PanelData && PanelData->messageText) PanelData->messageText->text.SetValue(std::make_shared<Kestrune::LocalisationString>(message));
}

// ---- BonusPanel ----

TemplateGameManager::BonusPanel::BonusPanel(ScenePtr scene, TemplateUiManager::DataStoragePtr data,
                                            std::vector<TemplateUiManager::DataStoragePtr> secondaryDataList)
    : Panel(std::move(scene), std::move(data), std::move(secondaryDataList)) {
    PanelData = GetPanelData<UiDataPanelBonus>();
    if (!PanelData) Engine::Debug::LogWarning("BonusPanel: the panel " + Name() + " holds no UiDataPanelBonus");
}

TemplateGameManager::BonusPanel::~BonusPanel() { Unsubscribe(); }

void TemplateGameManager::BonusPanel::Unsubscribe() {
    if (!subscribed || !PanelData) return;
    subscribed = false;
    if (PanelData->bonusAnimate) PanelData->bonusAnimate->reachedStartOfPlaybackEvent.Remove(Engine::Action<>::Bind<&BonusPanel::Hide>(this));
    if (PanelData->closeButton) PanelData->closeButton->pressedAction.Remove(Engine::Action<>::Bind<&BonusPanel::OnCloseButton>(this));
    if (PanelData->proceedButton) PanelData->proceedButton->pressedAction.Remove(Engine::Action<>::Bind<&BonusPanel::OnProceedButton>(this));
}

void TemplateGameManager::BonusPanel::Setup(bool recycled, const Engine::Ref<BaseTemplateGameManager>& manager) {
    gameManager = AsLevelManager(manager);
    if (recycled || subscribed) return;
    Hide();
    if (!PanelData) return;
    subscribed = true;
    if (PanelData->bonusAnimate) PanelData->bonusAnimate->reachedStartOfPlaybackEvent.Add(Engine::Action<>::Bind<&BonusPanel::Hide>(this));
    if (PanelData->closeButton) PanelData->closeButton->pressedAction.Add(Engine::Action<>::Bind<&BonusPanel::OnCloseButton>(this));
    if (PanelData->proceedButton) PanelData->proceedButton->pressedAction.Add(Engine::Action<>::Bind<&BonusPanel::OnProceedButton>(this));
}

void TemplateGameManager::BonusPanel::Hide() {
    if (PanelData && PanelData->rootCanvas) PanelData->rootCanvas->disabled.SetValue(true);
}

bool TemplateGameManager::BonusPanel::Visible() const {
    return PanelData && PanelData->rootCanvas && PanelData->rootCanvas->disabled.Assigned() && !PanelData->rootCanvas->disabled.Value();
}

void TemplateGameManager::BonusPanel::Show(Engine::Action<> onSuccess, Engine::Action<> onFailure, const std::string& offerPlacement) {
    if (PanelData && PanelData->bonusAnimate) PanelData->bonusAnimate->SetAnimateState(Kestrune::Ui::UiDataStorageNodeAnimate::State::Forward);
    if (PanelData && PanelData->rootCanvas) PanelData->rootCanvas->disabled.SetValue(false);
    successAction = std::move(onSuccess);
    failureAction = std::move(onFailure);
    placement = offerPlacement;
}

void TemplateGameManager::BonusPanel::OnCloseButton() {
    if (PanelData && PanelData->bonusAnimate) PanelData->bonusAnimate->SetAnimateState(Kestrune::Ui::UiDataStorageNodeAnimate::State::Backward);
    // One offer, one answer: a second press has nothing left to run.
    Guarded(std::exchange(failureAction, nullptr));
    successAction = nullptr;
}

void TemplateGameManager::BonusPanel::OnProceedButton() {
    if (PanelData && PanelData->bonusAnimate) PanelData->bonusAnimate->SetAnimateState(Kestrune::Ui::UiDataStorageNodeAnimate::State::Backward);
    const Engine::Action<> success = std::exchange(successAction, nullptr);
    const Engine::Action<> failure = std::exchange(failureAction, nullptr);
    if (!success && !failure) return;
    if (TemplateGameManager* level = gameManager.TryGet()) level->ShowRewardedAdvert(AdvertServedReason::Bonus, success, failure, true);
}

} // namespace Template
