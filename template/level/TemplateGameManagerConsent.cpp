// The level-based game manager's own privacy choices, its consent panel and its consent banner.
//
// The consent panel shows the stored switches only once the advertising identifier is ready
// (RefreshOptions). Accepting stores a switch only when the player saw or set it; before that the
// stored choice stays, so an early accept never records a choice the player did not make. The
// choices are stored whatever the region. The panel fades out only when it closes: the welcome
// that moves on to the confirmation stays visible.

#include <exception>
#include <utility>

#include "engine/log/Logger.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/async/IError.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "services/adverts/TemplateAdvertManager.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "services/configuration/RuntimeConfiguration.h"
#include "template/idle/ui/GdprDataRequest.h"
#include "template/idle/ui/PanelNodeSetters.h"
#include "template/idle/ui/UiDataPanelGdpr.h"
#include "template/idle/ui/UiDataStorageNodeSelectorGdprMode.h"
#include "template/level/TemplateGameManagerPanels.h"
#include "ui/data/UiDataStorageNodeRawText.h"
#include "ui/data/UiDataStorageNodeTextEntryButton.h"
#include "ui/data/UiDataStorageNodeUrlButton.h"

namespace Template {

namespace {

template <typename TPanel>
std::shared_ptr<Kestrune::DefaultAsynchronousOperation<std::shared_ptr<TPanel>>> ConsentOperation(
    const std::string& sceneName, Engine::Action<std::shared_ptr<TPanel>> loaded) {
    using Operation = Kestrune::DefaultAsynchronousOperation<std::shared_ptr<TPanel>>;
    // The completion action gets the loaded panel, while the failure and exception actions only
    // write to the log. A panel that does not load therefore leaves the manager's panel pointer
    // unchanged.
    auto operation = std::make_shared<Operation>(typename Operation::CompletionAction(std::move(loaded)));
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

// ---- Stored choices ----

bool TemplateGameManager::AcceptedGdprAnalytics() const {
    // Until a value is stored, GdprBasicWelcome supplies the default, and it also answers when
    // there is no save manager. The age and advert choices below follow the same rule.
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    return save ? save->GetBoolean(GdprAnalyticsKey, GdprBasicWelcome()) : GdprBasicWelcome();
}

bool TemplateGameManager::GdprAgeConfirmed() const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    return save ? save->GetBoolean(GdprAgeKey, GdprBasicWelcome()) : GdprBasicWelcome();
}

bool TemplateGameManager::AcceptedGdprAds() const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    return save ? save->GetBoolean(GdprAdsKey, GdprBasicWelcome()) : GdprBasicWelcome();
}

bool TemplateGameManager::CompletedGdpr() const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    // Here the default is a plain false: without a save manager, or before the first accept, the
    // consent flow counts as not completed.
    return save && save->GetBoolean(GdprCompletedKey, false);
}

namespace {

// Writes to storage at once, so a choice survives the game being ended right afterwards. Without a
// save manager the value is dropped and the getters keep returning their defaults.
void StoreBoolean(const Engine::Ref<Kestrune::SaveGameManager>& save, const std::string& key, bool value) {
    if (!save) return;
    save->SetBoolean(key, value);
    save->Save();
}

} // namespace

void TemplateGameManager::SetAcceptedGdprAnalytics(bool value) { StoreBoolean(SaveGameManager(), GdprAnalyticsKey, value); }
void TemplateGameManager::SetGdprAgeConfirmed(bool value) { StoreBoolean(SaveGameManager(), GdprAgeKey, value); }
void TemplateGameManager::SetAcceptedGdprAds(bool value) { StoreBoolean(SaveGameManager(), GdprAdsKey, value); }
void TemplateGameManager::SetCompletedGdpr(bool value) { StoreBoolean(SaveGameManager(), GdprCompletedKey, value); }

// Pushes the stored choices to the services. It reads them back through the getters, so it has to
// run after the setters, as OnAccept does.
void TemplateGameManager::UpdateGdpr() {
    const bool applicable = GdprApplicable();
    if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager()) {
        // Analytics runs without consent only where the rules do not apply. Where they do, a
        // stored refusal actively turns it off, so withdrawing consent takes effect in the running
        // game.
        if (!applicable || AcceptedGdprAnalytics()) analytics->Activate();
        else analytics->Deactivate();
    }
    // The advert manager gets both choices whether or not the rules apply here, and only once it
    // is available.
    if (const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager(); adverts && adverts->Available())
        adverts->UpdateConsent(GdprAgeConfirmed(), AcceptedGdprAds());
}

std::string TemplateGameManager::PrivacyContactAddress() const {
    const Engine::Ref<Template::RuntimeConfiguration> configuration = RuntimeConfiguration();
    return configuration ? configuration->supportEmail : std::string();
}

// ---- Consent panel ----

void TemplateGameManager::ShowGdpr(GdprMode mode, Engine::Action<> onComplete) {
    // Until the age is confirmed the requested page gives way to the welcome page. A request for
    // Settings, for example, opens GdprWelcomeMode() first.
    LoadGdpr(GdprAgeConfirmed() ? mode : GdprWelcomeMode(), std::move(onComplete));
}

void TemplateGameManager::ShowGdprSettings(Engine::Action<> onComplete) {
    // This path has no age check, so the settings open directly, in the variant that fits the
    // player's region.
    LoadGdpr(CcpaApplicable() ? GdprMode::CcpaSettings : GdprMode::Settings, std::move(onComplete));
}

void TemplateGameManager::LoadGdpr(GdprMode mode, Engine::Action<> completionAction) {
    const Engine::Ref<Template::TemplateUiManager> ui = TemplateUiManager();
    if (!ui) {
        // Without a UI manager no panel can open, so the completion action runs at once and a flow
        // waiting for it does not hang.
        Guarded(completionAction);
        return;
    }
    const Engine::Ref<TemplateGameManager> self(this);
    auto operation = ConsentOperation<GdprPanel>(GdprSceneName, Engine::Action<std::shared_ptr<GdprPanel>>([self](std::shared_ptr<GdprPanel> panel) {
        TemplateGameManager* manager = self.TryGet();
        if (!manager) return;
        manager->gdprPanel = panel;
        // A second open while a panel shows finds no menu: the state remembered the first time stays.
        if (const std::optional<MenuState> state = manager->CloseMainMenu(true)) manager->gdprMenuState = state;
        panel->menuState = manager->gdprMenuState;
    }));
    // Set before Load because the final action, which clears it, could already run inside that
    // call. Set afterwards, the flag could stay true with nothing loading.
    gdprPanelLoading = true;
    ui->Load<GdprPanel, GdprPanelData>(GdprSceneName, self, std::make_shared<GdprPanelData>(mode), operation, nullptr,
                                       Engine::Action<>([self, completionAction] {
                                           // The flag is cleared before the caller's action, so
                                           // that action no longer sees a panel as loading.
                                           if (TemplateGameManager* manager = self.TryGet()) manager->gdprPanelLoading = false;
                                           Guarded(completionAction);
                                       }));
}

void TemplateGameManager::CloseGdpr() {
    if (!gdprPanel) return;
    // Both members are emptied before anything is closed, so a second call made during closing
    // finds no panel and returns, and the remembered menu is restored only once.
    const std::shared_ptr<GdprPanel> panel = std::exchange(gdprPanel, nullptr);
    const std::optional<MenuState> state = std::exchange(gdprMenuState, std::nullopt);
    if (const Engine::Ref<Template::TemplateUiManager> ui = TemplateUiManager()) ui->Close(panel);
    // The main menu comes back only if opening the panel had closed one. Without a remembered
    // state nothing is loaded.
    if (state) LoadMainMenu(*state, true, nullptr);
}

// Loads the small banner in the same way as the full panel, but closes no menu and remembers none,
// since the banner leaves the current screen in place.
void TemplateGameManager::LoadGdprBanner(Engine::Action<> completionAction) {
    const Engine::Ref<Template::TemplateUiManager> ui = TemplateUiManager();
    if (!ui) {
        Guarded(completionAction);
        return;
    }
    const Engine::Ref<TemplateGameManager> self(this);
    auto operation =
        ConsentOperation<GdprBannerPanel>(GdprBannerSceneName, Engine::Action<std::shared_ptr<GdprBannerPanel>>([self](std::shared_ptr<GdprBannerPanel> panel) {
                                              if (TemplateGameManager* manager = self.TryGet()) manager->gdprBannerPanel = panel;
                                          }));
    ui->Load<GdprBannerPanel, GdprBannerPanelData>(GdprBannerSceneName, self, std::make_shared<GdprBannerPanelData>(), operation, nullptr,
                                                   Engine::Action<>([completionAction] { Guarded(completionAction); }));
}

void TemplateGameManager::CloseGdprBanner() {
    if (!gdprBannerPanel) return;
    // The pointer is cleared first for the same reason as in CloseGdpr: a repeated call during
    // closing has nothing left to do.
    const std::shared_ptr<GdprBannerPanel> panel = std::exchange(gdprBannerPanel, nullptr);
    if (const Engine::Ref<Template::TemplateUiManager> ui = TemplateUiManager()) ui->Close(panel);
}

// ---- GdprPanel ----

TemplateGameManager::GdprPanel::GdprPanel(ScenePtr scene, TemplateUiManager::DataStoragePtr data,
                                          std::vector<TemplateUiManager::DataStoragePtr> secondaryDataList)
    : DataPanel(std::move(scene), std::move(data), std::move(secondaryDataList)) {
    // A scene without the expected data only causes a warning. The methods of this panel therefore
    // test PanelData before they use it.
    PanelData = GetPanelData<UiDataPanelGdpr>();
    if (!PanelData) Engine::Debug::LogWarning("GdprPanel: the panel " + Name() + " holds no UiDataPanelGdpr");
}

// The button and identifier actions are bound to this object's address, so they must be removed
// before the object goes away.
TemplateGameManager::GdprPanel::~GdprPanel() { Subscribe(false); }

Engine::Ref<TemplateAdvertManager> TemplateGameManager::GdprPanel::AdvertManager() const {
    return gameManager ? gameManager->AdvertManager() : Engine::Ref<TemplateAdvertManager>();
}

// Without a manager the age counts as unconfirmed, which keeps the accept button unpressable.
bool TemplateGameManager::GdprPanel::AgeConfirmed() const { return gameManager && gameManager->GdprAgeConfirmed(); }

bool TemplateGameManager::GdprPanel::TrackingEnabled() const {
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    return adverts && adverts->TrackingEnabled();
}

// Adds or removes all handlers of the panel with one list, so both directions always cover the
// same nodes. A handler added here needs no second entry for its removal.
void TemplateGameManager::GdprPanel::Subscribe(bool subscribe) {
    // A repeated call in the same direction is ignored. Otherwise a second subscribe would add
    // each handler twice, and one press would run it twice.
    if (subscribe == subscribed) return;
    subscribed = subscribe;
    if (PanelData) {
        const auto button = [subscribe](const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton>& node, const Engine::Action<>& action) {
            if (!node) return;
            if (subscribe) node->pressedAction.Add(action);
            else node->pressedAction.Remove(action);
        };
        const auto toggle = [subscribe](const Engine::Ref<Kestrune::Ui::UiDataStorageNodeSwitch>& node, const Engine::Action<>& action) {
            if (!node) return;
            if (subscribe) node->toggledAction.Add(action);
            else node->toggledAction.Remove(action);
        };
        // Buttons and links that pass themselves to the handler.
        const auto shared = [subscribe](const auto& node, const auto& action) {
            if (!node) return;
            if (subscribe) node->pressedActionShared.Add(action);
            else node->pressedActionShared.Remove(action);
        };
        const auto changed = [subscribe](const Engine::Ref<Kestrune::Ui::UiDataStorageNodeTextEntryButton>& node,
                                         const Engine::Action<const std::string&>& action) {
            if (!node) return;
            if (subscribe) node->changedActionWithValue.Add(action);
            else node->changedActionWithValue.Remove(action);
        };
        // Removal works with freshly bound actions, so it relies on two actions bound to the same
        // method and object comparing equal. A capturing lambda in this place could not be removed
        // that way.
        button(PanelData->acceptButton, Engine::Action<>::Bind<&GdprPanel::OnAccept>(this));
        button(PanelData->closeButton, Engine::Action<>::Bind<&GdprPanel::OnClosePressed>(this));
        button(PanelData->rejectButton, Engine::Action<>::Bind<&GdprPanel::OnReject>(this));
        button(PanelData->settingsButton, Engine::Action<>::Bind<&GdprPanel::OnSettings>(this));
        button(PanelData->informationButton, Engine::Action<>::Bind<&GdprPanel::OnInformation>(this));
        button(PanelData->backButton, Engine::Action<>::Bind<&GdprPanel::OnBack>(this));
        button(PanelData->sendButton, Engine::Action<>::Bind<&GdprPanel::OnSend>(this));
        toggle(PanelData->analyticsSwitch, Engine::Action<>::Bind<&GdprPanel::OnAnalyticsToggled>(this));
        toggle(PanelData->adsSwitch, Engine::Action<>::Bind<&GdprPanel::OnAdsToggled>(this));
        toggle(PanelData->ageSwitch, Engine::Action<>::Bind<&GdprPanel::OnAgeToggled>(this));
        using Shared = Engine::Action<const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton>&>;
        // Both buttons share one handler. They use the event that passes the pressed button along,
        // which is how OnAccess tells a delete request from an access request.
        shared(PanelData->forgetButton, Shared::Bind<&GdprPanel::OnAccess>(this));
        shared(PanelData->accessButton, Shared::Bind<&GdprPanel::OnAccess>(this));
        using Text = Engine::Action<const std::string&>;
        changed(PanelData->nameButton, Text::Bind<&GdprPanel::OnNameChanged>(this));
        changed(PanelData->emailButton, Text::Bind<&GdprPanel::OnEmailChanged>(this));
        using Link = Engine::Action<const Engine::Ref<Kestrune::Ui::UiDataStorageNodeUrlButton>&>;
        for (const Engine::Ref<Kestrune::Ui::UiDataStorageNodeUrlButton>* node :
             {&PanelData->policyButton, &PanelData->partnerButton, &PanelData->iosResetButton, &PanelData->androidResetButton})
            shared(*node, Link::Bind<&GdprPanel::OnUrl>(this));
    }
    // When unsubscribing, the manager that was registered with is used and not the current one.
    // The game manager may have a different advert manager by then, or be gone.
    const Engine::Ref<TemplateAdvertManager> adverts = subscribe ? AdvertManager() : registeredAdvertManager;
    if (subscribe && adverts) {
        registeredAdvertManager = adverts;
        identifierActionsRegistered = true;
        // These three belong together: the first may leave a page that needs tracking, the second
        // fills in the identifier and the buttons, and the third shows the stored switches.
        adverts->RegisterIdentifierReadyAction(Engine::Action<>::Bind<&GdprPanel::RefreshAvailability>(this));
        adverts->RegisterIdentifierReadyAction(Engine::Action<>::Bind<&GdprPanel::RefreshAdvertIdentifier>(this));
        adverts->RegisterIdentifierReadyAction(Engine::Action<>::Bind<&GdprPanel::RefreshOptions>(this));
    } else if (!subscribe && identifierActionsRegistered) {
        // If the advert manager no longer exists there is nothing to unregister from, but the flag
        // and the reference are still reset so that the panel can subscribe again.
        if (TemplateAdvertManager* registered = registeredAdvertManager.TryGet()) {
            registered->UnregisterIdentifierReadyAction(Engine::Action<>::Bind<&GdprPanel::RefreshAvailability>(this));
            registered->UnregisterIdentifierReadyAction(Engine::Action<>::Bind<&GdprPanel::RefreshAdvertIdentifier>(this));
            registered->UnregisterIdentifierReadyAction(Engine::Action<>::Bind<&GdprPanel::RefreshOptions>(this));
        }
        identifierActionsRegistered = false;
        registeredAdvertManager = nullptr;
    }
}

void TemplateGameManager::GdprPanel::Setup(bool, const Engine::Ref<BaseTemplateGameManager>& manager, const std::shared_ptr<GdprPanelData>& data) {
    // A panel can be set up more than once. Old handlers are removed first, while the state they
    // were registered with is still there, and the new ones are added only at the end.
    Subscribe(false);
    gameManager = AsLevelManager(manager);
    SetMode(data ? data->Mode : GdprMode::None);
    // An empty choice means the player has neither seen nor set the switch. It must not be
    // replaced by false here, because OnAccept would then store a refusal.
    analyticsChoice.reset();
    adsChoice.reset();
    menuState.reset();
    closing = false;
    delete_ = false;
    name.clear();
    email.clear();
    if (PanelData && PanelData->fadeAnimate) PanelData->fadeAnimate->SetAnimateState(Kestrune::Ui::UiDataStorageNodeAnimate::State::Forward);
    // Needs the new gameManager, since the accept button depends on the stored age confirmation.
    // That is why the manager is assigned near the top.
    RefreshAccept();
    RefreshSend();
    ClearIdentifier();
    // Comes last, so a handler or an identifier action that fires from here on finds the fields
    // already reset and cannot have its result wiped by them.
    Subscribe(true);
}

void TemplateGameManager::GdprPanel::OnClose(bool recycle) {
    // Handlers go before the base class closes the panel, so a press or an identifier action
    // arriving during closing does not reach it.
    Subscribe(false);
    DataPanel::OnClose(recycle);
}

void TemplateGameManager::GdprPanel::OnPause(bool paused) {
    DataPanel::OnPause(paused);
    // The shown identifier may be out of date after a pause, as tracking can be changed in the
    // system settings meanwhile. Resuming restores nothing here; the identifier-ready actions fill
    // the fields in.
    if (paused) ClearIdentifier();
}

// Shows the state before the identifier is known: no text, no notice of limited tracking, and no
// way to press the advert switch or the two data requests.
void TemplateGameManager::GdprPanel::ClearIdentifier() {
    if (!PanelData) return;
    if (PanelData->idfaText) PanelData->idfaText->text.Unset();
    SetToggle(PanelData->limitedSelector, false);
    SetPressable(PanelData->adsSwitch, false);
    SetPressable(PanelData->forgetButton, false);
    SetPressable(PanelData->accessButton, false);
}

void TemplateGameManager::GdprPanel::SetMode(GdprMode value) {
    mode = value;
    // The two enums are converted by number, so they have to keep the same values in the same
    // order. The mode is stored even when the panel has no selector.
    if (PanelData && PanelData->modeSelector) PanelData->modeSelector->SetCurrentState(static_cast<BasicTemplateGameManager::GdprMode>(value));
}

// Button and text handlers ask this first. It turns false as soon as Close begins, so a press
// during the fade cannot store a choice or change the page.
bool TemplateGameManager::GdprPanel::Live() const { return IsSetUp() && !closing && gameManager; }

void TemplateGameManager::GdprPanel::RefreshAccept() {
    if (PanelData) SetPressable(PanelData->acceptButton, AgeConfirmed());
}

void TemplateGameManager::GdprPanel::RefreshSend() {
    // Called after each change of name or email, so the send button follows what is typed. Setup
    // calls it with both fields empty.
    if (PanelData) SetPressable(PanelData->sendButton, GdprRequestReady(name, email));
}

void TemplateGameManager::GdprPanel::RefreshAvailability() {
    // The access page depends on tracking. If tracking turns out to be off while that page is
    // open, the player is taken back to the information page.
    if (!TrackingEnabled() && mode == GdprMode::Access) SetMode(GdprMode::Information);
}

void TemplateGameManager::GdprPanel::RefreshAdvertIdentifier() {
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    if (!PanelData || !adverts) return;
    // A missing identifier is shown as an empty text. Both this and the unset text of
    // ClearIdentifier are handled by the node.
    if (PanelData->idfaText) PanelData->idfaText->text.SetValue(adverts->Identifier().value_or(std::string()));
    const bool tracking = adverts->TrackingEnabled();
    SetToggle(PanelData->limitedSelector, !tracking);
    // The advert switch needs tracking and a confirmed age. OnAgeToggled therefore calls this
    // method again once the identifier is ready.
    SetPressable(PanelData->adsSwitch, tracking && AgeConfirmed());
    // Outside the authoring editor the data requests need tracking.
    SetPressable(PanelData->forgetButton, tracking);
    SetPressable(PanelData->accessButton, tracking);
}

void TemplateGameManager::GdprPanel::RefreshOptions() {
    if (!gameManager) return;
    // From here on both choices hold a value, so the next accept stores them. The switches are set
    // from the same values, and the player sees what would be stored.
    analyticsChoice = gameManager->AcceptedGdprAnalytics();
    // With tracking off the advert choice becomes false even if true is stored. The switch then
    // shows off, and accepting stores that.
    adsChoice = TrackingEnabled() && gameManager->AcceptedGdprAds();
    if (!PanelData) return;
    if (PanelData->analyticsSwitch) PanelData->analyticsSwitch->state.SetValue(*analyticsChoice);
    if (PanelData->adsSwitch) PanelData->adsSwitch->state.SetValue(*adsChoice);
}

void TemplateGameManager::GdprPanel::OnAnalyticsToggled() {
    // Only the pending choice changes here. Nothing is stored until OnAccept, unlike the age
    // switch, which is stored at once.
    if (PanelData && PanelData->analyticsSwitch) analyticsChoice = PanelData->analyticsSwitch->state.Value();
}

void TemplateGameManager::GdprPanel::OnAdsToggled() {
    if (PanelData && PanelData->adsSwitch) adsChoice = PanelData->adsSwitch->state.Value();
}

void TemplateGameManager::GdprPanel::OnAgeToggled() {
    if (!Live() || !PanelData || !PanelData->ageSwitch) return;
    // A switch that was never given a value counts as not confirmed, and the assigned test comes
    // first so that no unset value is read.
    gameManager->SetGdprAgeConfirmed(PanelData->ageSwitch->state.Assigned() && PanelData->ageSwitch->state.Value());
    // The accept button and the advert switch both depend on the age just stored, so they are
    // refreshed after it. The advert part waits until the identifier is known.
    RefreshAccept();
    if (const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager(); adverts && adverts->IdentifierReady()) RefreshAdvertIdentifier();
}

// Works in a fixed order: compare the choices with what is stored, store them, pass them to the
// services, then pick the next page or close.
void TemplateGameManager::GdprPanel::OnAccept() {
    if (!Live()) return;
    const Engine::Ref<TemplateGameManager> manager = gameManager;
    // A switch the player neither saw nor set counts as the stored choice: nothing is rejected or stored for it.
    const bool a = analyticsChoice.value_or(manager->AcceptedGdprAnalytics());
    const bool b = adsChoice.value_or(manager->AcceptedGdprAds());
    // A rejection is a change from accepted to refused, so it must be worked out before the
    // setters run. With true stored and the switch off the result is true; with false already
    // stored it is false.
    const bool rejectedAnalytics = !a && manager->AcceptedGdprAnalytics();
    const bool rejectedAds = !b && manager->AcceptedGdprAds();
    if (analyticsChoice) manager->SetAcceptedGdprAnalytics(a);
    if (adsChoice) manager->SetAcceptedGdprAds(b);
    manager->SetCompletedGdpr(true);
    manager->UpdateGdpr();
    // When everything is accepted there is nothing left to ask and no banner is needed. Otherwise
    // the mode decides, with Welcome the one case that keeps the panel open.
    if (manager->AcceptedAllGdpr()) Close(false);
    // The welcome stays open, visible, for the confirmation.
    else if (mode == GdprMode::Welcome) SetMode(GdprMode::Confirm);
    else if (mode == GdprMode::Confirm) Close(true);
    else Close(rejectedAnalytics || rejectedAds);
}

// Closing counts as accepting the switches as they stand, so there is no way out of the panel that
// skips storing them.
void TemplateGameManager::GdprPanel::OnClosePressed() { OnAccept(); }

// Ends the panel and optionally leaves the banner behind. From the settings page the banner
// follows only a choice withdrawn just now; from Confirm it always follows, because the refusal
// was already stored at the welcome step and no longer shows as a change.
void TemplateGameManager::GdprPanel::Close(bool banner) {
    // Set first, so Live is false for whatever the following calls set off.
    closing = true;
    // Kept in a local because CloseGdpr drops the manager's pointer to this panel, which may be
    // the last one. After that call no member of the panel may be touched.
    const Engine::Ref<TemplateGameManager> manager = gameManager;
    if (PanelData && PanelData->fadeAnimate) PanelData->fadeAnimate->SetAnimateState(Kestrune::Ui::UiDataStorageNodeAnimate::State::Backward);
    SetMode(GdprMode::None);
    manager->CloseGdpr();
    if (banner) manager->LoadGdprBanner(nullptr);
}

void TemplateGameManager::GdprPanel::OnReject() {
    // Rejecting has a meaning only on the basic welcome, where it leads to a confirmation page.
    // Nothing is stored at this point.
    if (Live() && mode == GdprMode::BasicWelcome) SetMode(GdprMode::BasicConfirm);
}

void TemplateGameManager::GdprPanel::OnSettings() {
    if (Live()) SetMode(GdprMode::Settings);
}

void TemplateGameManager::GdprPanel::OnInformation() {
    if (Live()) SetMode(GdprMode::Information);
}

void TemplateGameManager::GdprPanel::OnBack() {
    if (!Live()) return;
    // Steps back one page at a time, from Access to Information and from there to Settings. In
    // other modes the press has no effect.
    if (mode == GdprMode::Access) SetMode(GdprMode::Information);
    else if (mode == GdprMode::Information) SetMode(GdprMode::Settings);
}

void TemplateGameManager::GdprPanel::OnAccess(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton>& button) {
    if (!Live() || !PanelData) return;
    // Only the forget button makes this a delete request; a null button counts as an access
    // request. The flag is kept because OnSend needs it later, when the button is no longer known.
    delete_ = button && button == PanelData->forgetButton;
    SetMode(GdprMode::Access);
    ShowGdprRequestTitle(*PanelData, delete_);
}

void TemplateGameManager::GdprPanel::OnNameChanged(const std::string& text) {
    if (!Live()) return;
    // The text is copied into the panel, because RefreshSend and later OnSend work from the stored
    // fields and not from the entry node.
    name = text;
    RefreshSend();
}

void TemplateGameManager::GdprPanel::OnEmailChanged(const std::string& text) {
    if (!Live()) return;
    email = text;
    RefreshSend();
}

void TemplateGameManager::GdprPanel::OnUrl(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeUrlButton>& urlData) {
    if (Live() && urlData && PanelData) OpenGdprLink(*PanelData, *urlData, gameManager->DataManager());
}

void TemplateGameManager::GdprPanel::OnSend() {
    if (!Live() || !PanelData) return;
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    // The request is built with the advert manager's data, so it cannot be sent before the
    // identifier is ready. The press is then ignored and the page stays.
    if (!adverts || !adverts->IdentifierReady()) return;
    if (!SendGdprDataRequest(*PanelData, *adverts, delete_, name, email, gameManager->PrivacyContactAddress())) {
        Engine::Debug::LogWarning("TemplateGameManager: the data request mail could not be opened; the request page stays open");
        return;
    }
    // Once the mail was opened this goes back from Access to Information. After a failure the
    // typed name and email stay for another try.
    OnBack();
}

// ---- GdprBannerPanel ----

TemplateGameManager::GdprBannerPanel::GdprBannerPanel(ScenePtr scene, TemplateUiManager::DataStoragePtr data,
                                                      std::vector<TemplateUiManager::DataStoragePtr> secondaryDataList)
    : DataPanel(std::move(scene), std::move(data), std::move(secondaryDataList)) {
    PanelData = GetPanelData<UiDataPanelGdprBanner>();
    if (!PanelData) Engine::Debug::LogWarning("GdprBannerPanel: the panel " + Name() + " holds no UiDataPanelGdprBanner");
}

void TemplateGameManager::GdprBannerPanel::Subscribe(bool subscribe) {
    // Without panel data the flag is left alone, since no handler was added and there is none to
    // remove later.
    if (subscribe == subscribed || !PanelData) return;
    subscribed = subscribe;
    const Engine::Action<> settings = Engine::Action<>::Bind<&GdprBannerPanel::OnSettings>(this);
    // OnClose has two overloads, and the cast picks the one without arguments for the button. The
    // one with the recycle flag is the closing step of the panel itself.
    const Engine::Action<> close = Engine::Action<>::Bind<static_cast<void (GdprBannerPanel::*)()>(&GdprBannerPanel::OnClose)>(this);
    if (PanelData->settingsButton) {
        if (subscribe) PanelData->settingsButton->pressedAction.Add(settings);
        else PanelData->settingsButton->pressedAction.Remove(settings);
    }
    if (PanelData->closeButton) {
        if (subscribe) PanelData->closeButton->pressedAction.Add(close);
        else PanelData->closeButton->pressedAction.Remove(close);
    }
}

void TemplateGameManager::GdprBannerPanel::Setup(bool, const Engine::Ref<BaseTemplateGameManager>& manager, const std::shared_ptr<GdprBannerPanelData>&) {
    // As in the consent panel, old handlers are removed first, so setting the banner up again does
    // not leave a button with two of them.
    Subscribe(false);
    gameManager = AsLevelManager(manager);
    Subscribe(true);
}

void TemplateGameManager::GdprBannerPanel::OnClose(bool recycle) {
    Subscribe(false);
    DataPanel::OnClose(recycle);
}

void TemplateGameManager::GdprBannerPanel::OnClose() {
    // The button does not close the panel directly. It goes through the manager, which also clears
    // its pointer, so the next banner starts from a clean state.
    if (TemplateGameManager* manager = gameManager.TryGet()) manager->CloseGdprBanner();
}

void TemplateGameManager::GdprBannerPanel::OnSettings() {
    // The local copy is needed because closing the banner may destroy this object, and the manager
    // is still used afterwards to open the settings.
    const Engine::Ref<TemplateGameManager> manager = gameManager;
    if (!manager) return;
    manager->CloseGdprBanner();
    // Goes through ShowGdpr, so a player whose age is not confirmed gets the welcome page instead
    // of the settings.
    manager->ShowGdpr(GdprMode::Settings, nullptr);
}

} // namespace Template
