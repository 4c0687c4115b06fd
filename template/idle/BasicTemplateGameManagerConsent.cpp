// The live flavour's privacy consent: handing the choices to the services, opening and closing the
// consent panel, and the panel's own handlers (BasicTemplateGameManagerGdprPanel.h).

#include <exception>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/TypeOf.h"
#include "engine/log/Logger.h"
#include "engine/runtime/Time.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/async/IError.h"
#include "framework/services/device/DeviceSettings.h"
#include "services/adverts/TemplateAdvertManager.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "services/configuration/RuntimeConfiguration.h"
#include "services/social/SocialManager.h"
#include "template/idle/BasicTemplateGameManagerGdprPanel.h"
#include "template/idle/data/TemplateDataManager.h"
#include "template/idle/ui/GdprDataRequest.h"
#include "template/idle/ui/PanelNodeSetters.h"
#include "template/idle/ui/UiDataPanelGdpr.h"
#include "template/idle/ui/UiDataStorageNodeSelectorGdprMode.h"
#include "ui/data/UiDataStorageNodeAnimate.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiDataStorageNodeRawText.h"
#include "ui/data/UiDataStorageNodeSelectorToggle.h"
#include "ui/data/UiDataStorageNodeSwitch.h"
#include "ui/data/UiDataStorageNodeText.h"
#include "ui/data/UiDataStorageNodeTextEntryButton.h"
#include "ui/data/UiDataStorageNodeUrlButton.h"

namespace Template {

namespace {

using ConsentPanel = BasicTemplateGameManager::GdprPanel;
using GdprMode = BasicTemplateGameManager::GdprMode;
using Kestrune::Ui::UiDataStorageNodeButton;
using Kestrune::Ui::UiDataStorageNodeSwitch;
using Kestrune::Ui::UiDataStorageNodeUrlButton;

void Log(const std::string& message) { Engine::Debug::LogWarning("BasicTemplateGameManager: " + message); }

// A missing node or a state that was never assigned counts as off, so OnClose reads an absent ads
// switch as "ads not accepted".
bool SwitchOn(const Engine::Ref<UiDataStorageNodeSwitch>& node) { return node && node->state.Assigned() && node->state.Value(); }

void SetSwitch(const Engine::Ref<UiDataStorageNodeSwitch>& node, bool on) {
    if (node) node->state.SetValue(on);
}

} // namespace

// ---- Hand-over to the services ----

void BasicTemplateGameManager::UpdateGdpr() {
    // Where GDPR does not apply, analytics runs and the social service is told true, whatever was
    // stored. The advert service gets the stored answers as they are, with no regard to
    // applicability.
    const bool applicable = GdprApplicable();
    if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager()) {
        if (!applicable || AcceptedGdprAnalytics()) analytics->Activate();
        else analytics->Deactivate();
    }
    // The advert service refuses consent before it is available; without it there is no one to tell.
    if (const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager(); adverts && adverts->Available())
        adverts->UpdateConsent(GdprAgeConfirmed(), AcceptedGdprAds());
    // With GDPR applicable and ads declined this passes false; with GDPR not applicable it passes
    // true even if the stored ads answer is false.
    if (const Engine::Ref<Template::SocialManager> social = SocialManager()) social->UpdateGdpr(applicable ? AcceptedGdprAds() : true);
}

void BasicTemplateGameManager::UpdateCcpa() {
    if (const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager(); adverts && adverts->Available())
        adverts->UpdateCcpa(CcpaDoNotSell());
    if (const Engine::Ref<Template::SocialManager> social = SocialManager()) social->UpdateCcpa(CcpaDoNotSell());
}

// Gives an empty string when there is no configuration; OnSend hands the result straight to the
// mail request.
std::string BasicTemplateGameManager::PrivacyContactAddress() const {
    const Engine::Ref<Template::RuntimeConfiguration> configuration = RuntimeConfiguration();
    return configuration ? configuration->supportEmail : std::string();
}

// ---- Opening and closing the panel ----

void BasicTemplateGameManager::LoadGdpr(GdprMode mode, Engine::Action<> completionAction) {
    // The loading flag matters as much as the panel pointer: gdprPanel stays null until
    // OnGdprPanelLoaded stores it, so a second call during the load would otherwise start another
    // one.
    if (gdprPanel || gdprPanelLoading) {
        // One consent panel at a time; the caller still hears that its load is over.
        Log("a consent panel is already open; the second one is not loaded");
        if (completionAction) completionAction();
        return;
    }
    const Engine::Ref<Kestrune::Ui::UiManager> ui = UiManager();
    if (!ui) {
        Log("no UI manager to load the consent panel with");
        if (completionAction) completionAction();
        return;
    }
    using PanelOperation = Kestrune::DefaultAsynchronousOperation<std::shared_ptr<GdprPanel>>;
    // The callbacks hold this Ref and ask it with TryGet, so a load that ends after the manager is
    // gone skips the manager's state and still runs the caller's completionAction.
    const Engine::Ref<BasicTemplateGameManager> self(this);
    auto operation = std::make_shared<PanelOperation>(PanelOperation::CompletionAction([self, mode](std::shared_ptr<GdprPanel> panel) {
        if (BasicTemplateGameManager* manager = self.TryGet()) manager->OnGdprPanelLoaded(panel, mode);
    }));
    operation->failedAction += Engine::Action<std::shared_ptr<Kestrune::IError>>([](std::shared_ptr<Kestrune::IError> error) {
        Log("the consent panel " + GdprSceneName + " did not load");
        if (error) error->Log();
    });
    operation->exceptionAction += Engine::Action<std::exception_ptr>([](std::exception_ptr exception) {
        Log("the consent panel " + GdprSceneName + " did not load");
        Engine::Debug::LogException(exception);
    });
    // Ends the load whether or not a panel came of it. It must run after the completion callback:
    // it clears gdprCloseRequested, which OnGdprPanelLoaded still has to read, and drops the mode
    // only if no panel was stored.
    Engine::Action<> finalise([self, completionAction] {
        if (BasicTemplateGameManager* manager = self.TryGet()) {
            manager->gdprPanelLoading = false;
            manager->gdprCloseRequested = false;
            if (!manager->gdprPanel) manager->gdprPanelMode.reset();
        }
        if (completionAction) completionAction();
    });
    // The state is set before Load is called, so callbacks that run inside the call already see a
    // load in progress and their changes are not overwritten afterwards.
    gdprPanelLoading = true;
    gdprCloseRequested = false;
    gdprPanelMode = mode;
    try {
        ui->Load<GdprPanel>(GdprSceneName, operation, nullptr, std::move(finalise), false, true);
    } catch (...) {
        // A load that throws must not leave the loading flag set, or each later LoadGdpr would be
        // turned away as a duplicate.
        gdprPanelLoading = false;
        gdprPanelMode.reset();
        Log("the consent panel " + GdprSceneName + " could not be loaded");
        Engine::Debug::LogException(std::current_exception());
        if (completionAction) completionAction();
    }
}

// Takes over the loaded panel, or sends it away again if a close was asked for during the load or
// Initialiser() gives nothing. A panel sent away here is never stored in gdprPanel, so the load's
// final step also resets the mode.
void BasicTemplateGameManager::OnGdprPanelLoaded(const std::shared_ptr<GdprPanel>& panel, GdprMode mode) {
    if (!panel) return;
    if (gdprCloseRequested || !Initialiser()) {
        StartRoutine(GdprPanelFailedRoutine(panel));
        return;
    }
    // Stored before Setup, so code that runs during Setup already finds this panel as the current
    // one; the catch block takes it back.
    gdprPanel = panel;
    try {
        panel->Setup(false, Engine::Ref<BasicTemplateGameManager>(this), GdprPanelData{mode});
    } catch (...) {
        // A panel that cannot be set up would never close: it goes again (after the load's own steps).
        Log("the consent panel could not be set up");
        Engine::Debug::LogException(std::current_exception());
        gdprPanel.reset();
        gdprPanelMode.reset();
        StartRoutine(GdprPanelFailedRoutine(panel));
    }
}

// Closes a panel that is not, or is no longer, held in gdprPanel. The parameter is taken by value
// so that the coroutine keeps the panel alive across the frame it waits.
Engine::Routine BasicTemplateGameManager::GdprPanelFailedRoutine(std::shared_ptr<GdprPanel> panel) {
    co_yield nullptr;
    const Engine::Ref<Kestrune::Ui::UiManager> ui = UiManager();
    // The UI manager is looked up after the wait, since it may have gone in that frame; a panel
    // without a scene is left alone.
    if (ui && panel && panel->Scene) ui->Close(panel);
}

void BasicTemplateGameManager::CloseGdpr() {
    // While a load is running there may be no panel to close yet, so the wish is recorded and
    // OnGdprPanelLoaded acts on it when the panel arrives.
    if (gdprPanelLoading) gdprCloseRequested = true;
    // The member is emptied before the panel is closed. If closing leads to OnShutdown,
    // ForgetGdprPanel finds nothing to clear, while the local pointer keeps the panel alive until
    // this method returns.
    const std::shared_ptr<GdprPanel> panel = std::exchange(gdprPanel, nullptr);
    gdprPanelMode.reset();
    if (!panel) return;
    if (const Engine::Ref<Kestrune::Ui::UiManager> ui = UiManager()) {
        ui->Close(panel);
    } else {
        // Without a UI manager the panel is shut down directly, so that its subscriptions and
        // advert callbacks are still removed.
        panel->OnShutdown();
    }
}

// Called from the panel's OnShutdown. The comparison keeps a late shutdown of an old panel from
// wiping the pointer and mode of a newer one.
void BasicTemplateGameManager::ForgetGdprPanel(const GdprPanel* panel) {
    if (gdprPanel.get() != panel) return;
    gdprPanel.reset();
    gdprPanelMode.reset();
}

void BasicTemplateGameManager::StartGdprClose(const std::shared_ptr<GdprPanel>& panel, Engine::Action<> closeAction) {
    if (!isActiveAndEnabled()) {
        // No frames to wait on: close now, outside the panel's events as far as we can tell.
        if (gdprPanel == panel) CloseGdpr();
        if (closeAction) closeAction();
        return;
    }
    StartRoutine(GdprCloseRoutine(panel, std::move(closeAction)));
}

// Waits for the panel's closing transition, then closes it and runs closeAction. The wait ends
// when the panel is gone, when it reports closeTransitionDone, or when CloseTransitionLimit is
// reached, so a transition that never reports back cannot hold the panel open for good.
Engine::Routine BasicTemplateGameManager::GdprCloseRoutine(std::weak_ptr<GdprPanel> weakPanel, Engine::Action<> closeAction) {
    // Never inside the press that asked for it.
    co_yield nullptr;
    float waited = 0.0f;
    for (;;) {
        const std::shared_ptr<GdprPanel> panel = weakPanel.lock();
        if (!panel || panel->closeTransitionDone || waited >= GdprPanel::CloseTransitionLimit) break;
        // Unscaled time keeps the limit working while the game's time scale is zero.
        waited += Engine::Time::unscaledDeltaTime();
        co_yield nullptr;
    }
    // CloseGdpr closes whichever panel is current, so it is called only if that is still the panel
    // this routine was started for.
    if (const std::shared_ptr<GdprPanel> panel = weakPanel.lock(); panel && gdprPanel == panel) CloseGdpr();
    // Runs after the panel has been closed, and also when the panel was already gone, so the
    // caller's next step is not lost.
    if (closeAction) closeAction();
}

// ---- The panel ----

ConsentPanel::GdprPanel(std::shared_ptr<Kestrune::SceneManagement::IScene> scene, Engine::Ref<Kestrune::Ui::UiDataStorage> data,
                 std::vector<Engine::Ref<Kestrune::Ui::UiDataStorage>> secondaryDataList)
    : Kestrune::Ui::UiManager::Panel(std::move(scene), std::move(data), std::move(secondaryDataList)) {
    // May leave PanelData null; Setup throws in that case, and the other methods check it before
    // touching a node.
    PanelData = GetPanelData<UiDataPanelGdpr>();
}

ConsentPanel::~GdprPanel() = default;

Engine::Ref<TemplateAdvertManager> ConsentPanel::AdvertManager() const {
    return gameManager ? gameManager->AdvertManager() : Engine::Ref<TemplateAdvertManager>();
}
// These forwarders read and write through the manager, so the panel keeps no copy of the stored
// choices. With no manager, before Setup or after OnShutdown, the getters return false and the
// setters do nothing.
bool ConsentPanel::GdprApplicable() const { return gameManager && gameManager->GdprApplicable(); }
bool ConsentPanel::CcpaApplicable() const { return gameManager && gameManager->CcpaApplicable(); }
bool ConsentPanel::AcceptedAllGdpr() const { return gameManager && gameManager->AcceptedAllGdpr(); }
bool ConsentPanel::GdprAgeConfirmed() const { return gameManager && gameManager->GdprAgeConfirmed(); }
void ConsentPanel::SetGdprAgeConfirmed(bool value) {
    if (gameManager) gameManager->SetGdprAgeConfirmed(value);
}
bool ConsentPanel::AcceptedGdprAnalytics() const { return gameManager && gameManager->AcceptedGdprAnalytics(); }
void ConsentPanel::SetAcceptedGdprAnalytics(bool value) {
    if (gameManager) gameManager->SetAcceptedGdprAnalytics(value);
}
bool ConsentPanel::AcceptedGdprAds() const { return gameManager && gameManager->AcceptedGdprAds(); }
void ConsentPanel::SetAcceptedGdprAds(bool value) {
    if (gameManager) gameManager->SetAcceptedGdprAds(value);
}
bool ConsentPanel::CcpaDoNotSell() const { return gameManager && gameManager->CcpaDoNotSell(); }
void ConsentPanel::SetCcpaDoNotSell(bool value) {
    if (gameManager) gameManager->SetCcpaDoNotSell(value);
}
bool ConsentPanel::CompletedGdpr() const { return gameManager && gameManager->CompletedGdpr(); }
void ConsentPanel::SetCompletedGdpr(bool value) {
    if (gameManager) gameManager->SetCompletedGdpr(value);
}

// Without a mode selector the panel reports None, so the page checks in OnReject, OnBack and
// OnClose match none of their named pages.
GdprMode ConsentPanel::Mode() const { return PanelData && PanelData->modeSelector ? PanelData->modeSelector->CurrentState() : GdprMode::None; }

void ConsentPanel::SetMode(GdprMode mode) {
    if (PanelData && PanelData->modeSelector) PanelData->modeSelector->SetCurrentState(mode);
}

// The gate for the input handlers: false until Setup has finished, from the moment Close begins,
// and after OnShutdown has dropped the manager.
bool ConsentPanel::Live() const { return setUp && !closing && gameManager; }

bool ConsentPanel::TrackingEnabled() const {
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    return adverts && adverts->TrackingEnabled();
}

// Throws if the scene has no panel data; OnGdprPanelLoaded catches that and sends the panel away.
// The manager has to be set before the switches are filled, because the forwarders return false
// without it.
void ConsentPanel::Setup(bool, Engine::Ref<BasicTemplateGameManager> owner, const GdprPanelData& data) {
    if (!PanelData)
        throw Engine::InvalidOperationException("The consent panel '" + Name() + "' has no " + Engine::TypeOf<UiDataPanelGdpr>().FullName());
    gameManager = owner;
    UiDataPanelGdpr& nodes = *PanelData;
    SetMode(data.Mode);
    if (nodes.fadeAnimate) nodes.fadeAnimate->SetAnimateState(Kestrune::Ui::UiDataStorageNodeAnimate::State::Forward);
    // Handlers are attached before the switches get their first values, but setUp is still false,
    // so a toggle raised by those writes is ignored through Live().
    Subscribe(true);
    SetSwitch(nodes.analyticsSwitch, AcceptedGdprAnalytics());
    SetSwitch(nodes.adsSwitch, AcceptedGdprAds());
    // The age switch shows the stored confirmation too, so toggling it always flips what is stored.
    SetSwitch(nodes.ageSwitch, GdprAgeConfirmed());
    // Start with the identifier blank and the request buttons disabled; RefreshAdvertIdentifier
    // fills them in once the advert service has an identifier.
    ClearIdentifier();
    if (const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager()) {
        // The service is remembered so that OnShutdown unregisters from the same object, even if
        // the manager would by then return another one or none.
        registeredAdvertManager = adverts;
        identifierActionsRegistered = true;
        adverts->RegisterIdentifierReadyAction(Engine::Action<>::Bind<&ConsentPanel::RefreshAvailability>(this));
        adverts->RegisterIdentifierReadyAction(Engine::Action<>::Bind<&ConsentPanel::RefreshAdvertIdentifier>(this));
    }
    RefreshAccept();
    RefreshSend();
    // The switch means "allow sale" while the stored value means "do not sell", so it is inverted
    // here and again in OnClose: stored true shows the switch off, and leaving it off stores true.
    SetSwitch(nodes.ccpaAllowSaleSwitch, !CcpaDoNotSell());
    // Set last, because it opens the handlers through Live(). If anything above throws, the panel
    // never becomes live.
    setUp = true;
}

// Attaches or detaches the node handlers through one shared list, so both directions cover the
// same nodes. A repeated call with the same value does nothing, which prevents handlers from being
// attached twice. A node added here must go through one of the helpers to be detached too.
void ConsentPanel::Subscribe(bool subscribe) {
    if (!PanelData || subscribed == subscribe) return;
    subscribed = subscribe;
    UiDataPanelGdpr& nodes = *PanelData;
    const auto press = [subscribe](const Engine::Ref<UiDataStorageNodeButton>& button, Engine::Action<> handler) {
        if (!button) return;
        // Removal passes a newly bound action for the same method and object, so it relies on such
        // actions comparing equal.
        if (subscribe) button->pressedAction += handler;
        else button->pressedAction -= handler;
    };
    const auto pressShared = [subscribe](const Engine::Ref<UiDataStorageNodeButton>& button,
                                         Engine::Action<const Engine::Ref<UiDataStorageNodeButton>&> handler) {
        if (!button) return;
        if (subscribe) button->pressedActionShared += handler;
        else button->pressedActionShared -= handler;
    };
    const auto toggled = [subscribe](const Engine::Ref<UiDataStorageNodeSwitch>& node, Engine::Action<> handler) {
        if (!node) return;
        if (subscribe) node->toggledAction += handler;
        else node->toggledAction -= handler;
    };
    const auto changed = [subscribe](const Engine::Ref<Kestrune::Ui::UiDataStorageNodeTextEntryButton>& node,
                                     Engine::Action<const std::string&> handler) {
        if (!node) return;
        if (subscribe) node->changedActionWithValue += handler;
        else node->changedActionWithValue -= handler;
    };
    const auto link = [subscribe](const Engine::Ref<UiDataStorageNodeUrlButton>& node,
                                  Engine::Action<const Engine::Ref<UiDataStorageNodeUrlButton>&> handler) {
        if (!node) return;
        if (subscribe) node->pressedActionShared += handler;
        else node->pressedActionShared -= handler;
    };
    // Accept and close share OnClose: both store the switches as they stand. The analytics and
    // CCPA switches get no handler here because they are only read when OnClose runs.
    press(nodes.acceptButton, Engine::Action<>::Bind<&ConsentPanel::OnClose>(this));
    press(nodes.closeButton, Engine::Action<>::Bind<&ConsentPanel::OnClose>(this));
    press(nodes.rejectButton, Engine::Action<>::Bind<&ConsentPanel::OnReject>(this));
    press(nodes.settingsButton, Engine::Action<>::Bind<&ConsentPanel::OnSettings>(this));
    press(nodes.informationButton, Engine::Action<>::Bind<&ConsentPanel::OnInformation>(this));
    press(nodes.backButton, Engine::Action<>::Bind<&ConsentPanel::OnBack>(this));
    toggled(nodes.ageSwitch, Engine::Action<>::Bind<&ConsentPanel::OnAgeToggled>(this));
    toggled(nodes.adsSwitch, Engine::Action<>::Bind<&ConsentPanel::OnAdsToggled>(this));
    using Shared = Engine::Action<const Engine::Ref<UiDataStorageNodeButton>&>;
    // Both buttons open the same request page; OnAccess tells them apart by the node it is handed.
    pressShared(nodes.forgetButton, Shared::Bind<&ConsentPanel::OnAccess>(this));
    pressShared(nodes.accessButton, Shared::Bind<&ConsentPanel::OnAccess>(this));
    using Text = Engine::Action<const std::string&>;
    changed(nodes.nameButton, Text::Bind<&ConsentPanel::OnNameChanged>(this));
    changed(nodes.emailButton, Text::Bind<&ConsentPanel::OnEmailChanged>(this));
    using Link = Engine::Action<const Engine::Ref<UiDataStorageNodeUrlButton>&>;
    for (const Engine::Ref<UiDataStorageNodeUrlButton>* node : {&nodes.policyButton, &nodes.partnerButton, &nodes.iosResetButton, &nodes.androidResetButton})
        link(*node, Link::Bind<&ConsentPanel::OnUrl>(this));
    press(nodes.sendButton, Engine::Action<>::Bind<&ConsentPanel::OnSend>(this));
    press(nodes.deviceSettingsButton, Engine::Action<>::Bind<&ConsentPanel::OnDeviceSettings>(this));
}

void ConsentPanel::ClearIdentifier() {
    if (!PanelData) return;
    UiDataPanelGdpr& nodes = *PanelData;
    if (nodes.idfaText) nodes.idfaText->text.Unset();
    SetToggle(nodes.limitedSelector, false);
    SetToggle(nodes.attSelector, false);
    SetPressable(nodes.forgetButton, false);
    SetPressable(nodes.accessButton, false);
}

// Brings the identifier text, the hints and the pressable states in line with the advert service.
// It does nothing until the identifier is ready, so the cleared state from ClearIdentifier stays
// until then.
void ConsentPanel::RefreshAdvertIdentifier() {
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    if (!PanelData || !adverts || !adverts->IdentifierReady()) return;
    UiDataPanelGdpr& nodes = *PanelData;
    if (nodes.idfaText) nodes.idfaText->text.SetValue(adverts->Identifier().value_or(std::string()));
    if (adverts->TrackingEnabled()) {
        SetToggle(nodes.limitedSelector, false);
        SetToggle(nodes.attSelector, false);
        // With tracking on, the ads switch can be used only once the age is confirmed and GDPR
        // applies. OnAgeToggled runs this method again, so confirming the age unlocks the switch
        // at once.
        SetPressable(nodes.adsSwitch, GdprAgeConfirmed() && GdprApplicable());
        SetPressable(nodes.forgetButton, true);
        SetPressable(nodes.accessButton, true);
    } else {
        // With tracking off the switch shows off whatever was stored, yet it stays pressable:
        // pressing it on is how OnAdsToggled gets to ask for tracking or open the device settings.
        SetSwitch(nodes.adsSwitch, false);
        SetPressable(nodes.adsSwitch, true);
        SetToggle(nodes.attSelector, adverts->UsingTransparencyTracking());
        SetToggle(nodes.limitedSelector, adverts->IdentifierSupported());
        // Only inside the editor; never in a build.
        SetPressable(nodes.forgetButton, false);
        SetPressable(nodes.accessButton, false);
    }
}

// The request page is of use only with tracking on, so the player is moved back to the information
// page if tracking turns out to be off. The closing check keeps this from replacing the None mode
// that Close has set.
void ConsentPanel::RefreshAvailability() {
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    if (!adverts || !adverts->IdentifierReady() || closing) return;
    if (!adverts->TrackingEnabled() && Mode() == GdprMode::Access) SetMode(GdprMode::Information);
}

void ConsentPanel::RefreshAccept() {
    if (PanelData) SetPressable(PanelData->acceptButton, GdprAgeConfirmed());
}

void ConsentPanel::RefreshSend() {
    if (PanelData) SetPressable(PanelData->sendButton, GdprRequestReady(name, email));
}

// Stores the switches, informs the services, then decides whether to close and whether the banner
// follows. For example, on Welcome with analytics on and ads off the answers are stored and the
// page becomes Confirm; a second press there closes the panel and loads the banner.
void ConsentPanel::OnClose() {
    if (!Live() || !PanelData) return;
    UiDataPanelGdpr& nodes = *PanelData;
    const bool a = SwitchOn(nodes.analyticsSwitch);
    const bool b = SwitchOn(nodes.adsSwitch);
    const bool d = SwitchOn(nodes.ccpaAllowSaleSwitch);
    // Worked out before the new answers are stored, since it compares them with the old ones: ads
    // on before and off now gives true, off before and off now gives false. After the setters have
    // run it would be false every time.
    const bool rejectedAnalytics = !a && AcceptedGdprAnalytics();
    const bool rejectedAds = !b && AcceptedGdprAds();
    const bool gdpr = GdprApplicable();
    if (gdpr) {
        SetAcceptedGdprAnalytics(a);
        SetAcceptedGdprAds(b);
        SetCompletedGdpr(true);
    } else if (CcpaApplicable()) {
        SetCcpaDoNotSell(!d);
        gameManager->UpdateCcpa();
    }
    // Runs after the setters, as it passes on what is stored. It also runs when GDPR does not
    // apply, where analytics is simply activated.
    gameManager->UpdateGdpr();
    // A missing advert service counts as tracking being off too.
    const bool trackingOff = !TrackingEnabled();
    // The banner action runs after the panel has been closed, when OnShutdown may already have
    // cleared gameManager, so it holds its own reference to the manager instead of the panel.
    const Engine::Ref<BasicTemplateGameManager> manager = gameManager;
    const Engine::Action<> banner([manager] {
        if (BasicTemplateGameManager* owner = manager.TryGet()) owner->LoadGdprBanner(nullptr);
    });
    if (gdpr) {
        if (AcceptedAllGdpr()) {
            Close(nullptr);
        } else if (Mode() == GdprMode::Welcome) {
            // Stays open (and visible) for the confirmation.
            SetMode(GdprMode::Confirm);
        } else if (Mode() == GdprMode::Confirm) {
            Close(banner);
        } else {
            // On other pages the banner follows only if a choice was withdrawn just now or
            // tracking is off. Leaving settings with ads still declined, as before, and tracking
            // on closes without it.
            Close(rejectedAnalytics || rejectedAds || trackingOff ? banner : Engine::Action<>());
        }
    } else {
        Close(trackingOff ? banner : Engine::Action<>());
    }
}

// Starts the closing transition; the manager does the actual closing later. A second call returns
// at once, and its closeAction is dropped.
void ConsentPanel::Close(Engine::Action<> closeAction) {
    if (closing || !gameManager) return;
    // Set first, so that Live() turns false and input during the transition cannot change the page
    // or the stored answers.
    closing = true;
    closeTransitionDone = false;
    if (PanelData && PanelData->fadeAnimate) PanelData->fadeAnimate->SetAnimateState(Kestrune::Ui::UiDataStorageNodeAnimate::State::Backward);
    // Subscribed before the mode changes to None, so a transition that completes at once is not
    // missed. Without a selector closeTransitionDone stays false and the routine waits out its
    // time limit.
    if (PanelData && PanelData->modeSelector)
        PanelData->modeSelector->stateCompleteAction += Engine::Action<const std::string&>::Bind<&ConsentPanel::OnModeStateComplete>(this);
    SetMode(GdprMode::None);
    const std::shared_ptr<GdprPanel> self = std::dynamic_pointer_cast<GdprPanel>(weak_from_this().lock());
    gameManager->StartGdprClose(self, std::move(closeAction));
}

void ConsentPanel::OnModeStateComplete(const std::string& state) {
    // Other states may still complete while the panel is closing; only the arrival at None ends
    // the wait. The text has to match the selector's name for that state.
    if (state != "None") return;
    closeTransitionDone = true;
    if (PanelData && PanelData->modeSelector)
        PanelData->modeSelector->stateCompleteAction -= Engine::Action<const std::string&>::Bind<&ConsentPanel::OnModeStateComplete>(this);
}

void ConsentPanel::OnReject() {
    if (Live() && Mode() == GdprMode::BasicWelcome) SetMode(GdprMode::BasicConfirm);
}

void ConsentPanel::OnSettings() {
    if (Live()) SetMode(GdprMode::Settings);
}

void ConsentPanel::OnInformation() {
    if (Live()) SetMode(GdprMode::Information);
}

// Steps back one page: Access to Information, then Information to Settings, or to CcpaSettings
// where GDPR does not apply. On other pages it does nothing.
void ConsentPanel::OnBack() {
    if (!Live()) return;
    if (Mode() == GdprMode::Access) SetMode(GdprMode::Information);
    else if (Mode() == GdprMode::Information) SetMode(GdprApplicable() ? GdprMode::Settings : GdprMode::CcpaSettings);
}

void ConsentPanel::OnAccess(const Engine::Ref<UiDataStorageNodeButton>& button) {
    if (!Live() || !PanelData) return;
    // Remembered beyond this call, because OnSend uses it later to choose between a deletion and
    // an access request.
    delete_ = button && button == PanelData->forgetButton;
    SetMode(GdprMode::Access);
    ShowGdprRequestTitle(*PanelData, delete_);
}

void ConsentPanel::OnNameChanged(const std::string& text) {
    if (!Live()) return;
    name = text;
    RefreshSend();
}

void ConsentPanel::OnEmailChanged(const std::string& text) {
    if (!Live()) return;
    email = text;
    RefreshSend();
}

// Stores the confirmation at once instead of waiting for OnClose, because the accept button and
// the ads switch both depend on it.
void ConsentPanel::OnAgeToggled() {
    if (!Live() || !PanelData) return;
    SetGdprAgeConfirmed(SwitchOn(PanelData->ageSwitch));
    RefreshAccept();
    if (const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager(); adverts && adverts->IdentifierReady()) RefreshAdvertIdentifier();
}

void ConsentPanel::OnAdsToggled() {
    // Only switching on needs work here; switching off is picked up when OnClose reads the switch.
    if (!Live() || !PanelData || !SwitchOn(PanelData->adsSwitch)) return;
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    if (!adverts) return;
    if (!adverts->IdentifierSupported()) {
        adverts->RequestTracking(nullptr);
    } else if (!adverts->TrackingEnabled()) {
        // The acceptance is stored before the player is sent to the device settings, so it does
        // not depend on OnClose being reached afterwards.
        SetAcceptedGdprAds(true);
        Kestrune::DeviceSettings::OpenSettings(Kestrune::DeviceSettings::Category::Advertising);
    }
}

void ConsentPanel::OnDeviceSettings() {
    if (Live()) Kestrune::DeviceSettings::OpenSettings(Kestrune::DeviceSettings::Category::Advertising);
}

void ConsentPanel::OnUrl(const Engine::Ref<UiDataStorageNodeUrlButton>& urlData) {
    if (Live() && urlData && PanelData) OpenGdprLink(*PanelData, *urlData, gameManager->DataManager());
}

void ConsentPanel::OnSend() {
    if (!Live() || !PanelData) return;
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    // The request needs the advert identifier, and OnPause may have blanked the page since it was
    // opened, so readiness is checked again at the moment of sending.
    if (!adverts || !adverts->IdentifierReady()) return;
    if (!SendGdprDataRequest(*PanelData, *adverts, delete_, name, email, gameManager->PrivacyContactAddress())) {
        Log("the data request mail could not be opened; the request page stays open");
        return;
    }
    // Sending happens from the request page, so going back leads to the information page.
    OnBack();
}

void ConsentPanel::OnPause(bool paused) {
    Kestrune::Ui::UiManager::Panel::OnPause(paused);
    // Blanks the identifier and disables the request buttons on pause; they stay so until
    // RefreshAdvertIdentifier runs again.
    if (paused) ClearIdentifier();
}

// Answers the panel from code, one step per call, and returns true if a step was taken, not that
// the panel has closed. Accepting with the age unconfirmed presses the age switch first; a later
// call, once it is confirmed, goes to OnClose. Declining with both switches on presses analytics,
// then ads, then reaches OnClose, which may still move to Confirm and need another call.
bool ConsentPanel::AnswerConsent(bool accept) {
    if (!Live() || !PanelData) return false;
    UiDataPanelGdpr& nodes = *PanelData;
    // The node is used without a null check, so each caller tests it first.
    const auto pressSwitch = [](const Engine::Ref<UiDataStorageNodeSwitch>& node) { node->OnPressed(nullptr); };
    if (accept) {
        if (!GdprAgeConfirmed() && nodes.ageSwitch) {
            pressSwitch(nodes.ageSwitch);
            return true;
        }
        OnClose();
        return true;
    }
    if (Mode() == GdprMode::BasicWelcome) {
        OnReject();
        return true;
    }
    if (nodes.analyticsSwitch && SwitchOn(nodes.analyticsSwitch)) {
        pressSwitch(nodes.analyticsSwitch);
        return true;
    }
    if (nodes.adsSwitch && SwitchOn(nodes.adsSwitch)) {
        pressSwitch(nodes.adsSwitch);
        return true;
    }
    OnClose();
    return true;
}

// Undoes what Setup and Close attached, then tells the manager to forget this panel. The actions
// are bound to this object, so any left behind would call into a destroyed panel.
void ConsentPanel::OnShutdown() {
    Subscribe(false);
    // Needed when the panel is shut down before the transition to None has completed; otherwise
    // OnModeStateComplete has removed it already.
    if (PanelData && PanelData->modeSelector)
        PanelData->modeSelector->stateCompleteAction -= Engine::Action<const std::string&>::Bind<&ConsentPanel::OnModeStateComplete>(this);
    if (identifierActionsRegistered && registeredAdvertManager) {
        registeredAdvertManager->UnregisterIdentifierReadyAction(Engine::Action<>::Bind<&ConsentPanel::RefreshAdvertIdentifier>(this));
        registeredAdvertManager->UnregisterIdentifierReadyAction(Engine::Action<>::Bind<&ConsentPanel::RefreshAvailability>(this));
    }
    // Cleared so that a second shutdown does not unregister again.
    identifierActionsRegistered = false;
    registeredAdvertManager = nullptr;
    setUp = false;
    // Has to come before gameManager is cleared. TryGet covers a manager that is already gone.
    if (BasicTemplateGameManager* manager = gameManager.TryGet()) manager->ForgetGdprPanel(this);
    gameManager = nullptr;
    Kestrune::Ui::UiManager::Panel::OnShutdown();
}

} // namespace Template
